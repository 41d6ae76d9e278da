/*
 * Holds what a wireless interface supports, nested from CNetworkSettingCapability down through the
 * security modes to the EAP methods and their certificates. Members are of three kinds, value
 * lists for choices, ranges for lengths and nested records, and each record adds a valid flag for
 * its own branch. Check the flag of a branch before its content, because a member that was not
 * read keeps its initial state and looks like any other value.
 */
#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The settings a wireless network interface offers. The Max of a length range is the longest text
// the matching field accepts.

struct CWifiCertificateCapability
{
    bool valid = false;
    CValueList Certtype;
    CValueList FileType;

    explicit CWifiCertificateCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CWifiCertificateCapability&) const = default;
};

struct CEapTtlsCapability
{
    bool valid = false;
    CValueList EapolVersion;
    CValueList InterAuthType;
    CValueRange AnonyIdentityLength;
    CValueRange UserNameLength;
    CValueRange PasswordLength;
    // One type serves all three EAP methods, so a field added to it appears under TTLS, PEAP and
    // TLS alike.
    CWifiCertificateCapability Certificate;

    explicit CEapTtlsCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CEapTtlsCapability&) const = default;
};

struct CEapPeapCapability
{
    bool valid = false;
    CValueList EapolVersion;
    CValueList InterAuthType;
    CValueList PeapVersion;
    CValueList PeapLabel;
    CValueRange AnonyIdentityLength;
    CValueRange UserNameLength;
    CWifiCertificateCapability Certificate;

    explicit CEapPeapCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CEapPeapCapability&) const = default;
};

struct CEapTlsCapability
{
    bool valid = false;
    CValueList EapolVersion;
    CValueRange IdentityLength;
    CValueRange PrivateKeyPswdLength;
    CWifiCertificateCapability Certificate;

    explicit CEapTlsCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CEapTlsCapability&) const = default;
};

struct CWepCapability
{
    bool valid = false;
    CValueList AuthenticationType;
    // A list of single permitted lengths, unlike WPAKeyLength in CWpaPskCapability, which is a
    // range.
    CValueList WEPKeyLength;
    CValueList WEPKeyType;

    explicit CWepCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CWepCapability&) const = default;
};

struct CWpaPskCapability
{
    bool valid = false;
    CValueRange WPAKeyLength;
    CValueList WPAEncryptType;

    explicit CWpaPskCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CWpaPskCapability&) const = default;
};

struct CWpaEnterpriseCapability
{
    bool valid = false;
    CValueList WPAEncryptType;
    // Read independently of the three records below; a type listed here does not prove that its
    // record is valid.
    CValueList AuthType;
    CEapTtlsCapability EAP_TTLS;
    CEapPeapCapability EAP_PEAP;
    CEapTlsCapability EAP_TLS;

    explicit CWpaEnterpriseCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CWpaEnterpriseCapability&) const = default;
};

// Security mode codes (0 none, 1 WEP, 2 WPA-PSK, 3 WPA-enterprise, 4 WPA2-PSK, 5 WPA2-enterprise),
// ascending, from a "Range" or from one child per mode after a "NONE". Each WPA record is filled
// twice from the same element; readers use the first.
struct CSecurityModeCapability
{
    bool valid = false;
    // Stays empty until a "Range" or a "NONE" supplies codes; a "WEP" element alone fills WEP but
    // adds nothing here.
    std::vector<int32_t> codes;
    CWepCapability WEP;
    CWpaPskCapability WPA_PSK1;
    // Equal to WPA_PSK1 once a new record has been parsed, so it carries no limits of its own for
    // WPA2.
    CWpaPskCapability WPA_PSK2;
    CWpaEnterpriseCapability WPA_enterprise1;
    CWpaEnterpriseCapability WPA_enterprise2;

    explicit CSecurityModeCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    // Vectors compare in order, which works for the codes because Parse leaves them sorted:
    // devices that list 5, 0 and 0, 5 end up with equal code lists.
    bool operator==(const CSecurityModeCapability&) const = default;
};

struct CWirelessSettingCapability
{
    bool valid = false;
    CValueList InterfaceMode;
    CValueList NetworkMode;
    CSecurityModeCapability SecurityMode;

    explicit CWirelessSettingCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CWirelessSettingCapability&) const = default;
};

struct CWpsCapability
{
    bool valid = false;
    // Holds values, not a bool, so it answers which settings are offered rather than whether WPS
    // is switched on.
    CValueList Enabled;
    CValueList WPSConnect;

    explicit CWpsCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CWpsCapability&) const = default;
};

// The whole "NetworkSetting" answer.
struct CNetworkSettingCapability
{
    bool valid = false;
    CWirelessSettingCapability WirelessSetting;
    CWpsCapability WPS;

    explicit CNetworkSettingCapability(const std::string& strText = std::string());
    // Use one object per answer: a second call keeps valid flags set earlier and may append to the
    // existing security mode codes.
    void Parse(const std::string& strText);

    bool operator==(const CNetworkSettingCapability&) const = default;
};

} // namespace Vexmira
