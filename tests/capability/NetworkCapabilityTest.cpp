/*
 * Parses capability documents into typed structures and checks the fields that come out. Each test
 * loads a named fixture through CapabilityCase, which throws if the text is empty, passes it to a
 * capability constructor and looks at the result. Much of it concerns the valid flags, which are
 * kept apart from the values they stand beside, and elements in an unexpected order, which are
 * skipped without stopping the rest of the read.
 */
#include "CapabilityTestSupport.h"

#include "InfoMgr/CapabilitySet/CNetAppCapability.h"
#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Vexmira;
using VxTest::CapabilityCase;

namespace
{

using Options = std::vector<std::string>;
using Numbers = std::vector<int32_t>;

// Covers counted entries, ranges and flags of the network application document, including how far
// an invalid part affects what encloses it.
TEST(NetAppCapability, FieldsFollowTheirCases)
{
    const CNetworkInterfaceCapability twoOfThree =
        CNetAppCapability(CapabilityCase("netapp-interfaces-two-of-three")).Net.NetworkInterface;
    EXPECT_EQ(2u, twoOfThree.networkInterfaceNum);
    ASSERT_EQ(2u, twoOfThree.entries.size());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Options{"10MHalf", "100MFull"}), twoOfThree.entries[0].type.options);
    EXPECT_EQ(500u, twoOfThree.entries[0].MTU.Min);
    EXPECT_EQ(1500u, twoOfThree.entries[0].MTU.Max);
    EXPECT_EQ(2u, twoOfThree.entries[1].id);
    // The walk goes on after the last entry read.
    EXPECT_EQ(
        (Options{"239.0.0.1"}),
        CNetAppCapability(CapabilityCase("netapp-interfaces-two-of-three")).Net.multicastIpAddr.options);

    // The count is an upper limit for the entries read. With no count ahead of them, as in the two
    // cases below, none are read at all.
    EXPECT_EQ(1u, CNetAppCapability(CapabilityCase("netapp-interfaces-three-of-one"))
                      .Net.NetworkInterface.entries.size());
    for (const char* pCase : {"netapp-entries-without-count", "netapp-entries-before-count"})
    {
        SCOPED_TRACE(pCase);
        EXPECT_TRUE(CNetAppCapability(CapabilityCase(pCase)).Net.NetworkInterface.entries.empty());
    }

    const CNetworkInterfaceCapability zeroMtu =
        CNetAppCapability(CapabilityCase("netapp-entry-zero-mtu")).Net.NetworkInterface;
    // An invalid entry stays in the list and the list stays valid, so code that uses the entries
    // has to look at the flag of each one.
    ASSERT_EQ(1u, zeroMtu.entries.size());
    EXPECT_FALSE(zeroMtu.entries[0].valid);
    EXPECT_TRUE(zeroMtu.valid);

    // Only the exact word "true" is true, and finding the element is enough to be valid.
    const CNetAppCapability words(CapabilityCase("netapp-email-false"));
    EXPECT_TRUE(words.Email.valid);
    EXPECT_FALSE(words.Email.emailTest);
    EXPECT_TRUE(words.Bonjour.valid);
    EXPECT_FALSE(words.Bonjour.enabled);

    const CValueRange port = CNetAppCapability(CapabilityCase("netapp-https-port-max")).HTTPS.HTTPSPort;
    EXPECT_TRUE(port.valid);
    EXPECT_EQ(0u, port.Min);
    EXPECT_EQ(65535u, port.Max);

    // Here the failure does reach the top: QoS is not valid, and neither is the whole capability.
    const CNetAppCapability qos(CapabilityCase("netapp-qos-flag-without-opt"));
    EXPECT_FALSE(qos.QoS.valid);
    EXPECT_FALSE(qos.valid);

    // "-1" bounds give 0, not a length of 4294967295.
    const CSocksCapability socks = CNetAppCapability(CapabilityCase("netapp-socks-negative-lengths")).SOCKS;
    EXPECT_EQ(CValueRange(), socks.userNameLength);
    // Each bound is converted on its own, so a range can come out with Min 1 above Max 0; do not
    // assume Min <= Max.
    EXPECT_EQ(0u, socks.passwordLength.Max);
    EXPECT_EQ(1u, socks.passwordLength.Min);
}

// Checks that a root element makes no difference to the result, that order does, and how the
// security modes become codes.
TEST(NetworkSettingCapability, FieldsFollowTheirCases)
{
    const CNetworkSettingCapability withRoot(CapabilityCase("netset-with-root"));
    EXPECT_TRUE(withRoot.valid);
    EXPECT_TRUE(withRoot.WPS.valid);
    EXPECT_EQ(withRoot, CNetworkSettingCapability(CapabilityCase("netset-without-root")));

    // The early WPS element is not found, while the wireless part after it still is.
    const CNetworkSettingCapability wpsFirst(CapabilityCase("netset-wps-before-wireless"));
    EXPECT_TRUE(wpsFirst.WirelessSetting.valid);
    EXPECT_FALSE(wpsFirst.WPS.valid);

    struct Case
    {
        const char* pCase;
        // Compared in order and with repeats: {0, 1, 1} means that code 1 is kept twice.
        Numbers vecCodes;
        bool bValid;
    };
    const Case cases[] = {
        {"netset-mode-children", {0, 1, 2, 4}, true},   {"netset-range-only", {0, 3, 5}, true},
        {"netset-range-and-children", {0, 1, 1}, true}, {"netset-wep-without-none", {}, true},
        {"netset-none-before-range", {2}, true},        {"netset-enterprise", {0, 3, 5}, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pCase);
        const CSecurityModeCapability mode =
            CNetworkSettingCapability(CapabilityCase(test.pCase)).WirelessSetting.SecurityMode;
        EXPECT_EQ(test.vecCodes, mode.codes);
        EXPECT_EQ(test.bValid, mode.valid);
    }

    const CSecurityModeCapability children =
        CNetworkSettingCapability(CapabilityCase("netset-mode-children")).WirelessSetting.SecurityMode;
    EXPECT_EQ((Numbers{0, 1}), children.WEP.AuthenticationType.values);
    EXPECT_EQ(63u, children.WPA_PSK1.WPAKeyLength.Max);
    EXPECT_EQ(children.WPA_PSK1, children.WPA_PSK2);

    const CSecurityModeCapability wep =
        CNetworkSettingCapability(CapabilityCase("netset-wep-without-none")).WirelessSetting.SecurityMode;
    // This document gave an empty code list above, yet the mode was valid and its WEP key lengths
    // are read. Empty codes therefore do not mean that nothing was parsed.
    EXPECT_EQ((Numbers{0, 1}), wep.WEP.WEPKeyLength.values);

    const CSecurityModeCapability enterprise =
        CNetworkSettingCapability(CapabilityCase("netset-enterprise")).WirelessSetting.SecurityMode;
    EXPECT_EQ(enterprise.WPA_enterprise1, enterprise.WPA_enterprise2);
    EXPECT_EQ((Numbers{0, 1, 2}), enterprise.WPA_enterprise1.AuthType.values);
    EXPECT_EQ(32u, enterprise.WPA_enterprise1.EAP_PEAP.UserNameLength.Max);
    EXPECT_EQ((Numbers{0}), enterprise.WPA_enterprise1.EAP_TLS.Certificate.Certtype.values);
}

TEST(VideoPicCapability, FieldsFollowTheirCases)
{
    const CVideoPicCapability channel(CapabilityCase("videopic-channel-only"));
    EXPECT_TRUE(channel.valid);
    EXPECT_EQ(1u, channel.channelNO);
    // Starts from a default object and sets two fields, so the comparison also fails if some other
    // compared field was filled from a document that does not hold it.
    CVideoPicCapability expected;
    expected.valid = true;
    expected.channelNO = 1;
    EXPECT_EQ(expected, channel);

    const COsdCapability name = CVideoPicCapability(CapabilityCase("videopic-channel-name-false")).OSD;
    EXPECT_TRUE(name.valid);
    // Being present and being switched on are separate: the channel name was found, but its value
    // is false.
    EXPECT_TRUE(name.ChannelName.valid);
    EXPECT_FALSE(name.ChannelName.enabled);
    EXPECT_TRUE(name.Week.enabled);

    const COsdCapability formats = CVideoPicCapability(CapabilityCase("videopic-osd-type-formats")).OSD;
    EXPECT_EQ((Options{"4", "0"}), formats.OSDType.options);
    EXPECT_TRUE(formats.valid);
    // An unknown type leaves the OSD group invalid too, unlike the zero sensitivity below, which
    // spoils its own range but not the motion detection group.
    const COsdCapability unknown = CVideoPicCapability(CapabilityCase("videopic-osd-type-unknown")).OSD;
    EXPECT_FALSE(unknown.OSDType.valid);
    EXPECT_FALSE(unknown.valid);

    const CMotionDetectionCapability zero =
        CVideoPicCapability(CapabilityCase("videopic-sensitivity-zero")).MotionDetection;
    EXPECT_FALSE(zero.sensitivityLevel.valid);
    EXPECT_TRUE(zero.valid);

    const CVideoInputEffectCapability contrast =
        CVideoPicCapability(CapabilityCase("videopic-contrast-only")).VideoInputEffect;
    EXPECT_TRUE(contrast.valid);
    EXPECT_EQ(100u, contrast.contrast.Max);

    const CMotionDetectionCapability late =
        CVideoPicCapability(CapabilityCase("videopic-alarm-time-before-grid")).MotionDetection;
    // The alarm time keeps its default 0 because it stands too early, while the grid of 18 by 22
    // and the sensitivity are still read.
    EXPECT_EQ(0u, late.alarmTime);
    EXPECT_EQ(18u, late.Grid.VideoFormatP.rowGranularity);
    EXPECT_EQ(22u, late.Grid.VideoFormatP.columnGranularity);
    EXPECT_EQ(5u, late.sensitivityLevel.Max);

    const CPrivacyMaskCapability mask =
        CVideoPicCapability(CapabilityCase("videopic-privacy-area")).PrivacyMask;
    EXPECT_EQ(4u, mask.PrivacyMaskAreaNum);
    EXPECT_EQ(1u, mask.PrivacyMaskArea.id);
    EXPECT_EQ(704u, mask.PrivacyMaskArea.PAL.AreaX.Max);
    EXPECT_EQ(576u, mask.PrivacyMaskArea.PAL.AreaY.Max);
    // PAL and NTSC are judged separately, so one can hold a usable area of 704 by 576 while the
    // other is invalid.
    EXPECT_FALSE(mask.PrivacyMaskArea.NTSC.valid);
}

} // namespace
