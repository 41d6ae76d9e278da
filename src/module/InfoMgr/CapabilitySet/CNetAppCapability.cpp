/*
 * Turns a "NetAppAbility" text into nested records. CNetAppCapability::Parse opens the text, names
 * its root and asks the reader for one section after another; a nested record opens a reader of
 * its own on the content it is given. Results travel back up as flags: a level becomes valid as
 * soon as one thing below it was read. Every Parse here leaves its record untouched on empty text,
 * and the flags are only ever set, so judging a second text by itself takes a fresh record.
 */
#include "CNetAppCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

CNtpCapability::CNtpCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CNtpCapability::Parse(const std::string& strContent)
{
    // The constructor's default argument is an empty string, so a default-constructed record ends
    // here without building a reader.
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Text("intervalUnit", intervalUnit);
}

CNetworkInterfaceEntryCapability::CNetworkInterfaceEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CNetworkInterfaceEntryCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Number("id", id);
    // The compound assignment evaluates its right side even when valid is already true; a
    // short-circuiting || would leave the type unread once an id was found.
    valid |= reader.Options("type", type);
    // Two conditions have to hold: Bounds reports success and the range it filled is itself valid.
    // A range that stays invalid does not make the entry valid.
    if (reader.Bounds("MTU", MTU))
        valid |= MTU.valid;
}

CNetworkInterfaceCapability::CNetworkInterfaceCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CNetworkInterfaceCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // Read first, because this number is the limit handed to Repeated below. Without the element a
    // new record passes 0.
    valid |= reader.Number("networkInterfaceNum", networkInterfaceNum);
    // Entries beyond the announced number are not read.
    reader.Repeated("NetworkInterfaceEntry", entries, CCapabilityReader::Keep::Any, networkInterfaceNum);
    // Looks at the number of entries only; their own valid flags are not consulted, so an entry
    // needs its own check.
    valid |= !entries.empty();
}

CNetCapability::CNetCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CNetCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("NetworkInterface", NetworkInterface);
    valid |= reader.Options("multicastIpAddr", multicastIpAddr);
}

CEmailCapability::CEmailCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CEmailCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    std::string strText;
    valid |= reader.Number("receiverNum", receiverNum);
    // Presence makes the record valid, the wording only sets the value: "false", "True" and "1"
    // all give emailTest false with valid true. A missing element leaves emailTest as it was.
    if (reader.Text("emailTest", strText))
    {
        emailTest = strText == "true";
        valid = true;
    }
}

CBonjourCapability::CBonjourCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CBonjourCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    std::string strText;
    if (reader.Text("enabled", strText))
    {
        enabled = strText == "true";
        valid = true;
    }
}

CSocksCapability::CSocksCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CSocksCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Options("SOCKSVersion", SOCKSVersion);
    valid |= reader.Options("proxyIP", proxyIP);
    if (reader.Bounds("proxyPort", proxyPort))
        valid |= proxyPort.valid;
    if (reader.Bounds("userNameLength", userNameLength))
        valid |= userNameLength.valid;
    if (reader.Bounds("passwordLength", passwordLength))
        valid |= passwordLength.valid;
}

CQosCapability::CQosCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CQosCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    if (reader.Bounds("manageDscp", manageDscp))
        valid |= manageDscp.valid;
    if (reader.Bounds("alarmDscp", alarmDscp))
        valid |= alarmDscp.valid;
    if (reader.Bounds("videoDscp", videoDscp))
        valid |= videoDscp.valid;
    if (reader.Bounds("audioDscp", audioDscp))
        valid |= audioDscp.valid;
    valid |= reader.Options("flagType", flagType);
}

CHttpsCertificateCapability::CHttpsCertificateCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CHttpsCertificateCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Options("certtype", certtype);
    valid |= reader.Options("fileType", fileType);
    valid |= reader.Options("keyAlgorithm", keyAlgorithm);
    valid |= reader.Options("keyLen", keyLen);
    valid |= reader.Options("SignatureAlgorithm", SignatureAlgorithm);
}

CHttpsCapability::CHttpsCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CHttpsCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    if (reader.Bounds("HTTPSPort", HTTPSPort))
        valid |= HTTPSPort.valid;
    valid |= reader.Content("Certificate", Certificate);
}

CNetAppCapability::CNetAppCapability(const std::string& strText)
{
    Parse(strText);
}

void CNetAppCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    reader.Root("NetAppAbility");
    // The sections are independent: one that cannot be read does not stop the next, and a single
    // successful one is enough to make the whole answer valid. Readers therefore check the flag of
    // the section they use.
    valid |= reader.Content("NTP", NTP);
    valid |= reader.Content("Net", Net);
    valid |= reader.Content("Email", Email);
    valid |= reader.Content("Bonjour", Bonjour);
    valid |= reader.Content("SOCKS", SOCKS);
    valid |= reader.Content("QoS", QoS);
    valid |= reader.Content("HTTPS", HTTPS);
}

} // namespace Vexmira
