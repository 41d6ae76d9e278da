/*
 * Reads a "NetworkSetting" text into the records of the wireless and WPS settings. Content is
 * passed down level by level, from the interface through its security mode to the EAP methods and
 * their certificate lists, and the valid flags are collected on the way back.
 * CSecurityModeCapability departs from this pattern: it works out mode codes from the elements it
 * meets and parses each of the two WPA elements into two records. Empty text leaves a record as it
 * is, and a flag once set is not cleared by a later Parse.
 */
#include "CNetworkSettingCapability.h"

#include "Public/Markup/CCapabilityReader.h"

#include <algorithm>

namespace Vexmira
{

CWifiCertificateCapability::CWifiCertificateCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CWifiCertificateCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // Both reads run whatever the first one returns, since |= does not short-circuit; with || the
    // file types would be skipped whenever certificate types were found.
    valid |= reader.Content("Certtype", Certtype);
    valid |= reader.Content("FileType", FileType);
}

CEapTtlsCapability::CEapTtlsCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CEapTtlsCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("EapolVersion", EapolVersion);
    valid |= reader.Content("InterAuthType", InterAuthType);
    valid |= reader.Content("AnonyIdentityLength", AnonyIdentityLength);
    valid |= reader.Content("UserNameLength", UserNameLength);
    valid |= reader.Content("PasswordLength", PasswordLength);
    valid |= reader.Content("Certificate", Certificate);
}

CEapPeapCapability::CEapPeapCapability(const std::string& strContent)
{
    Parse(strContent);
}

// Unlike CEapTtlsCapability, this record reads no password length.
void CEapPeapCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("EapolVersion", EapolVersion);
    valid |= reader.Content("InterAuthType", InterAuthType);
    valid |= reader.Content("PeapVersion", PeapVersion);
    valid |= reader.Content("PeapLabel", PeapLabel);
    valid |= reader.Content("AnonyIdentityLength", AnonyIdentityLength);
    valid |= reader.Content("UserNameLength", UserNameLength);
    valid |= reader.Content("Certificate", Certificate);
}

CEapTlsCapability::CEapTlsCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CEapTlsCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("EapolVersion", EapolVersion);
    valid |= reader.Content("IdentityLength", IdentityLength);
    valid |= reader.Content("PrivateKeyPswdLength", PrivateKeyPswdLength);
    valid |= reader.Content("Certificate", Certificate);
}

CWepCapability::CWepCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CWepCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("AuthenticationType", AuthenticationType);
    valid |= reader.Content("WEPKeyLength", WEPKeyLength);
    valid |= reader.Content("WEPKeyType", WEPKeyType);
}

CWpaPskCapability::CWpaPskCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CWpaPskCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("WPAKeyLength", WPAKeyLength);
    valid |= reader.Content("WPAEncryptType", WPAEncryptType);
}

CWpaEnterpriseCapability::CWpaEnterpriseCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CWpaEnterpriseCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("WPAEncryptType", WPAEncryptType);
    valid |= reader.Content("AuthType", AuthType);
    // Each EAP method has a nested record, so a method that was described shows in that record's
    // valid flag; AuthType is read separately and not checked against them.
    valid |= reader.Content("EAP_TTLS", EAP_TTLS);
    valid |= reader.Content("EAP_PEAP", EAP_PEAP);
    valid |= reader.Content("EAP_TLS", EAP_TLS);
}

CSecurityModeCapability::CSecurityModeCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CSecurityModeCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The codes can arrive ready-made. A successful read that yields an empty list does not make
    // the record valid.
    if (reader.NumberList("Range", codes))
        valid |= !codes.empty();
    // Remembered because it decides whether the mode elements below also add codes. Without "NONE"
    // they still fill their records, but the codes are those from "Range" alone.
    const bool bNone = reader.Find("NONE");
    if (bNone)
    {
        codes.push_back(0);
        valid = true;
    }
    if (reader.Find("WEP"))
    {
        // The code depends on the element being there, not on WEP.valid: a "WEP" element from
        // which nothing was read still adds 1 after a "NONE".
        WEP.Parse(reader.Raw());
        valid |= WEP.valid;
        if (bNone)
            codes.push_back(1);
    }
    if (reader.Find("WPA_PSK"))
    {
        // The text is taken while the reader still stands on the element that Find reached, and
        // both records parse this one copy. One element stands for two modes, hence codes 2 and 4
        // together.
        const std::string strMode = reader.Raw();
        WPA_PSK1.Parse(strMode);
        valid |= WPA_PSK1.valid;
        WPA_PSK2.Parse(strMode);
        valid |= WPA_PSK2.valid;
        if (bNone)
            codes.insert(codes.end(), {2, 4});
    }
    if (reader.Find("WPA_enterprise"))
    {
        const std::string strMode = reader.Raw();
        WPA_enterprise1.Parse(strMode);
        valid |= WPA_enterprise1.valid;
        WPA_enterprise2.Parse(strMode);
        valid |= WPA_enterprise2.valid;
        if (bNone)
            codes.insert(codes.end(), {3, 5});
    }
    // With "NONE" and all three mode elements the additions give 0, 1, 2, 4, 3, 5, which sorting
    // turns into 0, 1, 2, 3, 4, 5. Duplicates are not removed.
    std::sort(codes.begin(), codes.end());
}

CWirelessSettingCapability::CWirelessSettingCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CWirelessSettingCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("InterfaceMode", InterfaceMode);
    valid |= reader.Content("NetworkMode", NetworkMode);
    valid |= reader.Content("SecurityMode", SecurityMode);
}

CWpsCapability::CWpsCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CWpsCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("Enabled", Enabled);
    valid |= reader.Content("WPSConnect", WPSConnect);
}

CNetworkSettingCapability::CNetworkSettingCapability(const std::string& strText)
{
    Parse(strText);
}

void CNetworkSettingCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    reader.Root("NetworkSetting");
    // Either part is enough: a device that reports only "WPS" gives a valid answer whose
    // WirelessSetting is not valid.
    valid |= reader.Content("WirelessSetting", WirelessSetting);
    valid |= reader.Content("WPS", WPS);
}

} // namespace Vexmira
