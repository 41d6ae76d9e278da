/*
 * Defines the records that describe a device's network services, from single services such as NTP
 * or SOCKS up to CNetAppCapability, which contains them by value. Comparing two top records
 * therefore compares every nested flag and value as well. The valid flag of a record tells whether
 * something was read into it, which separates a device that reports nothing from one that reports
 * a zero or a false.
 */
#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// What a device reports about its network applications. "min" and "max" attributes fill ranges,
// "opt" attributes option lists; the words "true" are compared exactly.

struct CNtpCapability
{
    bool valid = false;
    std::string intervalUnit;

    // Callable without arguments, which is how the enclosing record creates this member before
    // anything is parsed.
    explicit CNtpCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CNtpCapability&) const = default;
};

struct CNetworkInterfaceEntryCapability
{
    bool valid = false;
    uint32_t id = 0;
    COptionList type;
    // Its own valid flag decides whether it contributes to the flag of the entry.
    CValueRange MTU;

    explicit CNetworkInterfaceEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CNetworkInterfaceEntryCapability&) const = default;
};

struct CNetworkInterfaceCapability
{
    bool valid = false;
    // The announced number, not the size of the list: a device may announce 2 and list 1, so loops
    // have to run over entries.
    uint32_t networkInterfaceNum = 0;
    std::vector<CNetworkInterfaceEntryCapability> entries;

    explicit CNetworkInterfaceCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CNetworkInterfaceCapability&) const = default;
};

struct CNetCapability
{
    bool valid = false;
    CNetworkInterfaceCapability NetworkInterface;
    COptionList multicastIpAddr;

    explicit CNetCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CNetCapability&) const = default;
};

struct CEmailCapability
{
    bool valid = false;
    uint32_t receiverNum = 0;
    // False covers both an element that says something other than "true" and an element that is
    // absent; valid does not tell them apart when receiverNum was read.
    bool emailTest = false;

    explicit CEmailCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CEmailCapability&) const = default;
};

struct CBonjourCapability
{
    bool valid = false;
    // Here valid does tell the two cases apart, as this is the only element the record reads:
    // valid with enabled false means the element was there and did not say "true".
    bool enabled = false;

    explicit CBonjourCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CBonjourCapability&) const = default;
};

struct CSocksCapability
{
    bool valid = false;
    COptionList SOCKSVersion;
    COptionList proxyIP;
    CValueRange proxyPort;
    CValueRange userNameLength;
    CValueRange passwordLength;

    explicit CSocksCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CSocksCapability&) const = default;
};

struct CQosCapability
{
    bool valid = false;
    CValueRange manageDscp;
    CValueRange alarmDscp;
    CValueRange videoDscp;
    CValueRange audioDscp;
    COptionList flagType;

    explicit CQosCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CQosCapability&) const = default;
};

struct CHttpsCertificateCapability
{
    bool valid = false;
    COptionList certtype;
    COptionList fileType;
    COptionList keyAlgorithm;
    COptionList keyLen;
    COptionList SignatureAlgorithm;

    explicit CHttpsCertificateCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CHttpsCertificateCapability&) const = default;
};

struct CHttpsCapability
{
    bool valid = false;
    CValueRange HTTPSPort;
    // Keeps its own flag, so a port range without any certificate data leaves the HTTPS record
    // valid and this member not.
    CHttpsCertificateCapability Certificate;

    explicit CHttpsCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CHttpsCapability&) const = default;
};

// The whole "NetAppAbility" answer.
struct CNetAppCapability
{
    bool valid = false;
    CNtpCapability NTP;
    CNetCapability Net;
    CEmailCapability Email;
    CBonjourCapability Bonjour;
    CSocksCapability SOCKS;
    CQosCapability QoS;
    CHttpsCapability HTTPS;

    explicit CNetAppCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CNetAppCapability&) const = default;
};

} // namespace Vexmira
