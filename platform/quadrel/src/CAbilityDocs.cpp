/*
 * Answers a client's ability query with an XML document made from the device's setup and its
 * capability profile. AbilityDocument is the way in: it tests the profile's ability mask, reads
 * what the request asks for with the small text readers, checks the channel and has Writer build
 * the answer. Writer knows the elements of each document, and Doc does the bare text work under it
 * by appending to one string. The answer is built anew on each call. The order of the elements
 * matters, because clients read some of them in sequence.
 */
#include "CAbilityDocs.h"

#include "CAbilityListAnswers.h"
#include "CCapabilityProfiles.h"
#include "CLocalOutputs.h"

#include <quadrel/Quadrel.h>
#include <quadrel/RaidModel.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace QuadrelSim
{

namespace
{

// Builds a document element by element; texts are escaped.
class Doc
{
public:
    // The XML declaration is part of the starting text, so one Doc makes one whole document.
    Doc() : m_text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") {}
    // Name and attributes go in as they are; a value that may hold special characters has to come
    // through Attr. Doc keeps no stack of open elements, so the caller must close them in the
    // right order.
    Doc& Open(const std::string& name, const std::string& attributes = std::string())
    {
        m_text += "<" + name + (attributes.empty() ? "" : " " + attributes) + ">";
        return *this;
    }
    // Takes the name again because nothing remembers what is open. The line break after the end
    // tag is the only layout in the text; leaves and empty elements add none.
    Doc& Close(const std::string& name)
    {
        m_text += "</" + name + ">\r\n";
        return *this;
    }
    Doc& Leaf(const std::string& name, const std::string& text)
    {
        m_text += "<" + name + ">" + Escape(text) + "</" + name + ">";
        return *this;
    }
    Doc& Leaf(const std::string& name, long long value) { return Leaf(name, std::to_string(value)); }
    // The attributes arrive ready made, with their quotes. An empty string still leaves the blank,
    // so NONE comes out as "<NONE />", which is valid XML.
    Doc& Empty(const std::string& name, const std::string& attributes)
    {
        m_text += "<" + name + " " + attributes + "/>";
        return *this;
    }
    // Wraps the values in a child element: Range("Mirror", "0,1") gives
    // <Mirror><Range>0,1</Range></Mirror> and a line break.
    Doc& Range(const std::string& name, const std::string& values)
    {
        return Open(name).Leaf("Range", values).Close(name);
    }
    Doc& MinMax(const std::string& name, long long min, long long max)
    {
        return Open(name).Leaf("Min", min).Leaf("Max", max).Close(name);
    }
    std::string Text() const { return m_text; }

    static std::string Escape(const std::string& text)
    {
        // Works character by character into a new string, so the "&" of an entity just written is
        // not escaped a second time. Text that already holds "&lt;" becomes "&amp;lt;".
        std::string out;
        for (char c : text)
        {
            switch (c)
            {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
            }
        }
        return out;
    }
    static std::string Attr(const std::string& name, const std::string& value)
    {
        return name + "=\"" + Escape(value) + "\"";
    }

private:
    std::string m_text;
};

// The text between <tag> and </tag>; false when either is missing.
bool TagText(const std::string& request, const std::string& tag, std::string* text)
{
    // Finds the first bare start tag only: a tag with attributes, such as <channelNO id="1">, does
    // not match and counts as missing.
    const size_t open = request.find("<" + tag + ">");
    if (open == std::string::npos)
        return false;
    // The 2 stands for the angle brackets. In "<channelNO>1</channelNO>" the tag has 9 letters, so
    // the text starts at 11, the end tag is found at 12 and the result is "1".
    const size_t start = open + tag.size() + 2;
    const size_t end = request.find("</" + tag + ">", start);
    if (end == std::string::npos)
        return false;
    *text = request.substr(start, end - start);
    return true;
}

// Takes plain decimal digits only, so a sign, a blank or an empty text is refused and the value is
// left alone.
bool ReadNumber(const std::string& text, int* value)
{
    // Nine digits at most keep the number within an int: 999999999 still fits, while ten digits
    // could overflow, which atoi does not report.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return false;
    *value = std::atoi(text.c_str());
    return true;
}

// "0xff" (every channel, an empty list) or comma-separated decimal numbers.
bool ReadChannels(const std::string& text, std::vector<int>* channels)
{
    // Cleared first, so the caller cannot mistake old numbers for asked ones. On a bad text the
    // numbers read before it stay in the list, so a false result means the list must not be used.
    channels->clear();
    if (text == "0xff")
        return true;
    size_t start = 0;
    while (true)
    {
        // For the last number comma is npos, and comma - start is then a huge count that substr
        // cuts at the end of the text. "1,33" gives "1" with the comma at 1, then "33" from 2. In
        // "1," the second piece is empty and the whole list is refused.
        const size_t comma = text.find(',', start);
        int value = 0;
        if (!ReadNumber(text.substr(start, comma - start), &value))
            return false;
        channels->push_back(value);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// The one empty element "<NAME/>" after the channel, if any; false for anything else.
bool ReadElement(const std::string& request, const std::string& root, std::string* name)
{
    name->clear();
    size_t at = request.find("</channelNO>");
    // Both ways lead to a ">": find gives the "<" of the channel's end tag, and 11 more is the
    // last of its 12 characters. Without a channel it is the end of the root's start tag, which is
    // why the callers first check that the request begins with the root.
    at = at == std::string::npos ? request.find('>') : at + 11;
    // Steps past the ">" and refuses a request that ends there.
    if (at == std::string::npos || ++at >= request.size())
        return false;
    // The root closes at once, so no element was named; the name stays empty and the result is
    // still true. The 3 counts the "</" and ">" around the root's name.
    if (request.compare(at, root.size() + 3, "</" + root + ">") == 0)
        return true;
    if (request[at] != '<')
        return false;
    const size_t end = request.find("/>", at);
    if (end == std::string::npos)
        return false;
    *name = request.substr(at + 1, end - at - 1);
    // The search for "/>" may run over other markup, so the name is tested afterwards. For
    // "<a></a><b/>" it would be "a></a><b", which the letters, digits and underscore rule refuses,
    // as it does an element with attributes.
    return !name->empty() &&
           std::all_of(name->begin(), name->end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Builds the answers for one device. It keeps references to the setup and the profile, so both
// must outlive it; its methods are const and change neither.
class Writer
{
public:
    Writer(const DeviceSetup& setup, const CapabilityProfile& profile) : m_setup(setup), m_profile(profile) {}

    // Analog channels come first, then the network ones, each run counted from its own first
    // number. With 4 analog from 1 and 2 network from 33 the list is 1, 2, 3, 4, 33, 34. A
    // negative count is taken as none.
    std::vector<int> VideoChannels() const
    {
        std::vector<int> channels;
        for (int i = 0; i < std::max(0, m_setup.analogCount); ++i)
            channels.push_back(m_setup.startChannel + i);
        for (int i = 0; i < std::max(0, m_setup.ipCount); ++i)
            channels.push_back(m_setup.firstIpChannel + i);
        return channels;
    }
    bool HasChannel(int channel) const
    {
        const std::vector<int> all = VideoChannels();
        return std::find(all.begin(), all.end(), channel) != all.end();
    }
    // An empty request list means every channel; a channel the device lacks is refused.
    uint32_t Pick(const std::vector<int>& asked, std::vector<int>* channels) const
    {
        *channels = asked.empty() ? VideoChannels() : asked;
        // The list is already filled when a channel is refused, so it is of use only with
        // QDR_ERR_NONE. Order and duplicates stay as asked. A device without channels passes an
        // empty request with an empty list.
        for (int channel : *channels)
        {
            if (!HasChannel(channel))
                return QDR_ERR_CHANNEL;
        }
        return QDR_ERR_NONE;
    }

    std::string Basic() const
    {
        // A setup with no card still reports one, and the two flags for several cards and bonding
        // are set from 2 up.
        const int cards = m_setup.networkCards < 1 ? 1 : m_setup.networkCards;
        Doc doc;
        doc.Open("BasicCapability", "version=\"2.0\"").Open("HardwareCapability");
        // The number goes through the numeric Leaf and so appears in decimal, as 65536.
        doc.Leaf("HardwareVersion", 0x10000)
            .Leaf("AlarmInPortNum", std::max(0, m_setup.alarmInCount))
            .Leaf("AlarmOutPortNum", std::max(0, m_setup.alarmOutCount))
            .Leaf("RS232Num", 1)
            .Leaf("RS485Num", 1)
            .Leaf("NetworkPortNum", cards)
            .Leaf("USBNum", 2)
            .Leaf("HardDiskNum", std::max(0, m_setup.diskCount));
        if (m_profile.raid) // the array recorder has an eSATA port
            doc.Leaf("eSATANum", 1);
        // The profile's audio count is per analog channel: 1 with 16 analog channels gives 16.
        // Network channels add nothing to either of the two numbers.
        doc.Leaf("VideoInNum", std::max(0, m_setup.analogCount))
            .Leaf("AudioInNum", m_profile.audioIn * std::max(0, m_setup.analogCount))
            .Leaf("WiFiSupport", m_profile.wifi ? 1 : 0)
            .Leaf("AnalogChannelNum", std::max(0, m_setup.analogCount))
            .Leaf("IPChannelNum", std::max(0, m_setup.ipCount))
            .Leaf("MultiNetworkCard", cards > 1 ? 1 : 0)
            .Leaf("NetworkCardNumber", cards)
            .Leaf("BondingSupport", cards > 1 ? 1 : 0)
            .Leaf("RAIDType", m_profile.raid ? 1 : -1);
        doc.Close("HardwareCapability").Open("SoftwareCapability");
        doc.Leaf("NasSupport", 1)
            .Leaf("NasNumber", 8)
            .Leaf("MotionDetectAlarmSupport", 1)
            .Leaf("RtspSupport", 1)
            .Leaf("NtpSupport", 1)
            .Leaf("PtzSupport", 1)
            .Leaf("DDNSSupport", 1)
            .Leaf("DDNSHostType", "0,1,2")
            .Leaf("SNMPSupport", 1)
            .Leaf("SNMPVersion", SnmpVersions())
            .Leaf("EmailSupport", 1)
            .Leaf("ZeroChanNumber", std::max(0, m_setup.zeroCount))
            .Leaf("MaxLoginNum", 32)
            .Leaf("MaxPreviewNum", 16)
            .Leaf("MaxPlayBackNum", 4);
        // A recorder with disks groups them.
        if (m_setup.kind != DeviceKind::Camera && (m_setup.diskCount > 0 || !m_setup.disks.empty()))
            doc.Leaf("HDgroupConfig", 1).Leaf("RedundancyRecord", 1);
        // Readers look the elements up in the order of the software part: keep that order.
        const LocalOutputs outputs = LocalOutputsOf(m_setup);
        doc.Leaf("VideoOutScaleConfig", outputs.scaling ? 1 : 0).Leaf("IPCPlug", m_setup.ipCount > 0 ? 1 : 0);
        // Without menu modes the whole LocalVout element is left out, not written with an empty
        // list.
        if (!outputs.menuModes.empty())
            doc.Open("LocalVout")
                .Empty("mainVoutType", Doc::Attr("opt", outputs.menuModes))
                .Close("LocalVout");
        doc.Open("NeedReboot")
            .Leaf("NetMultiCastIPChange", 1)
            .Leaf("LocalMainVoutTypeChange", 1)
            .Close("NeedReboot");
        doc.Close("SoftwareCapability").Close("BasicCapability");
        return doc.Text();
    }

    // The cameras and the small recorders run v1 and v2c only (the yard camera turns v3 on in its
    // general parameters).
    const char* SnmpVersions() const
    {
        const int type = m_setup.deviceType;
        return type == 31 || type == 43 || type == 205 ? "1,2" : "1,2,3";
    }

    std::string NetworkSetting() const
    {
        // Security modes are written one after another inside SecurityMode, which stays open over
        // many statements until the last of them is done. The wps flag of the profile decides on
        // two parts: the enterprise mode inside it and the WPS element after it.
        Doc doc;
        doc.Open("NetworkSetting", "version=\"2.0\"").Open("WirelessSetting");
        doc.Range("InterfaceMode", "0,1").Range("NetworkMode", "0,1").Open("SecurityMode").Empty("NONE", "");
        doc.Open("WEP")
            .Range("AuthenticationType", "0,1")
            .Range("WEPKeyLength", "0,1")
            .Range("WEPKeyType", "0,1");
        // 8 to 63 characters is the length of a WPA passphrase.
        doc.Close("WEP").Open("WPA_PSK").MinMax("WPAKeyLength", 8, 63).Range("WPAEncryptType", "0,1");
        doc.Close("WPA_PSK");
        // 802.1X: the three methods with the lengths of their texts.
        if (m_profile.wps)
        {
            doc.Open("WPA_enterprise").Range("WPAEncryptType", "0,1").Range("AuthType", "0,1,2");
            doc.Open("EAP_TTLS")
                .Range("EapolVersion", "0,1")
                .Range("InterAuthType", "0,1")
                .MinMax("AnonyIdentityLength", 0, 32)
                .MinMax("UserNameLength", 1, 32)
                .MinMax("PasswordLength", 1, 32)
                .Close("EAP_TTLS");
            doc.Open("EAP_PEAP")
                .Range("EapolVersion", "0,1")
                .Range("InterAuthType", "0,1,2")
                .Range("PeapVersion", "0,1")
                .Range("PeapLabel", "0,1")
                .MinMax("AnonyIdentityLength", 0, 32)
                .MinMax("UserNameLength", 1, 32)
                .Close("EAP_PEAP");
            doc.Open("EAP_TLS")
                .Range("EapolVersion", "0,1")
                .MinMax("IdentityLength", 1, 32)
                .MinMax("PrivateKeyPswdLength", 1, 32)
                .Close("EAP_TLS");
            doc.Close("WPA_enterprise");
        }
        doc.Close("SecurityMode").Close("WirelessSetting");
        if (m_profile.wps)
            doc.Open("WPS").Range("Enabled", "0,1").Range("WPSConnect", "0,1").Close("WPS");
        doc.Close("NetworkSetting");
        return doc.Text();
    }

    // Writes one stream's element into the caller's document. A negative index means the stream
    // has no number: the index leaf is left out, and the profile's main frame rates may be added.
    // The resolutions are "name:code" pairs parted by commas and must not be null.
    void Stream(Doc& doc, const std::string& name, const char* resolutions, int index) const
    {
        doc.Open(name);
        if (index >= 0)
            doc.Leaf("index", index);
        doc.Range("VideoEncodeType", "1,2");
        // The event stream has no choice of efficiency; it is told apart by its element name,
        // since it shares index -1 with the main stream.
        if (name != "EventChannel")
            doc.Range("VideoEncodeEfficiency", "0,1,2");
        doc.Leaf("VideoCabac", 1).Open("VideoResolutionList");
        std::string list = resolutions;
        size_t start = 0;
        while (start < list.size())
        {
            // The min is what ends the loop: npos + 1 would wrap to 0 and start the list again. In
            // "A:1,B:2" the first comma is at 3 and start moves to 4; then comma becomes the
            // length 7, start 8, and the loop stops.
            const size_t comma = std::min(list.find(',', start), list.size());
            const std::string pair = list.substr(start, comma - start);
            // A pair without a colon is used whole as both name and code, because npos + 1 is 0.
            const size_t colon = pair.find(':');
            const int resolution = std::atoi(pair.substr(colon + 1).c_str());
            doc.Open("VideoResolutionEntry")
                .Leaf("Index", pair.substr(colon + 1))
                .Leaf("Name", pair.substr(0, colon))
                .Leaf("VideoFrameRate", FrameRateCodes(resolution))
                .MinMax("VideoBitrate", 32, MaxKbps(resolution))
                .Close("VideoResolutionEntry");
            start = comma + 1;
        }
        doc.Close("VideoResolutionList");
        // Applies to the main and the event stream, which both come with index -1, and only when
        // the profile has such a list. It stands beside the rates given for each resolution above.
        if (index < 0 && m_profile.mainFrameRates != nullptr)
            doc.Range("VideoFrameRate", m_profile.mainFrameRates);
        doc.MinMax("VideoBitrate", 32, 16384).Range("IntervalBPFrame", "0,1,2");
        doc.Close(name);
    }

    // Takes a list for each of the three parts, so a client can ask for different channels in
    // each. The lists are written as given; an empty one leaves an empty ChannelList.
    std::string Compression(const std::vector<int>& audio, const std::vector<int>& talk,
                            const std::vector<int>& video) const
    {
        Doc doc;
        doc.Open("AudioVideoCompressInfo").Open("AudioCompressInfo");
        // A profile without audio inputs leaves AudioCompressInfo in place but empty, and the talk
        // channels go with it.
        if (m_profile.audioIn > 0)
        {
            doc.Open("Audio").Open("ChannelList");
            for (int channel : audio)
            {
                doc.Open("ChannelEntry").Leaf("ChannelNumber", channel).Range("AudioEncodeType", "0,1,2");
                doc.Range("AudioInType", "0,1").MinMax("AudioInVolume", 0, 100).Close("ChannelEntry");
            }
            doc.Close("ChannelList").Close("Audio").Open("VoiceTalk").Open("ChannelList");
            for (int channel : talk)
                doc.Open("ChannelEntry")
                    .Leaf("ChannelNumber", channel)
                    .Range("VoiceTalkEncodeType", "0,1")
                    .Close("ChannelEntry");
            doc.Close("ChannelList").Close("VoiceTalk");
        }
        doc.Close("AudioCompressInfo").Open("VideoCompressInfo").Open("ChannelList");
        for (int channel : video)
        {
            doc.Open("ChannelEntry").Leaf("ChannelNumber", channel);
            // Per channel there is one main stream, one substream with index 1 and one event
            // stream, the last with the main stream's resolutions.
            Stream(doc, "MainChannel", m_profile.mainResolutions, -1);
            doc.Open("SubChannelList");
            Stream(doc, "SubChannelEntry", m_profile.subResolutions, 1);
            doc.Close("SubChannelList");
            Stream(doc, "EventChannel", m_profile.mainResolutions, -1);
            doc.Close("ChannelEntry");
        }
        doc.Close("ChannelList").Close("VideoCompressInfo").Close("AudioVideoCompressInfo");
        return doc.Text();
    }

    // Repeats the channel, encoding and resolution of the request so the client can match the
    // answer to its question; the ranges that follow are fixed.
    std::string CurrentCompression(int channel, int encode, int resolution) const
    {
        Doc doc;
        doc.Open("CurrentCompressInfo").Leaf("ChannelNumber", channel).Leaf("VideoEncodeType", encode);
        doc.Leaf("VideoResolution", resolution).Range("VideoFrameRate", "1,2,4,6,8,10,12,16,20,25");
        doc.MinMax("VideoBitrate", 32, 8192).Open("SubChannelList").Open("SubChannelEntry").Leaf("index", 1);
        doc.Open("VideoResolutionList").Open("VideoResolutionEntry").Leaf("Index", 1);
        doc.Range("VideoFrameRate", "1,2,4,6").MinMax("VideoBitrate", 32, 1024).Close("VideoResolutionEntry");
        doc.Close("VideoResolutionList")
            .Close("SubChannelEntry")
            .Close("SubChannelList")
            .Close("CurrentCompressInfo");
        return doc.Text();
    }

    // In the order the client reads an entry's elements.
    void CameraEntry(Doc& doc) const
    {
        // Fills an element that the caller has opened: the root for a single camera, a
        // ChannelEntry in a list. Both forms of the answer share these lines, so a change here
        // shows in both.
        doc.Range("PowerLineFrequencyMode", "0,1");
        doc.Open("WhiteBalance").Range("WhiteBalanceMode", "0,1,2").MinMax("WhiteBalanceModeRGain", 0, 255);
        doc.MinMax("WhiteBalanceModeBGain", 0, 255).Close("WhiteBalance");
        doc.Open("Exposure").Range("ExposureMode", "0,1").Range("ExposureSet", "0,3,4,5,6,7,8,10");
        doc.MinMax("exposureUSERSET", 10, 320000).Close("Exposure");
        doc.Range("IrisMode", "0,1").MinMax("AutoApertureLevel", 0, 100).Range("FocusMode", "0,1,2");
        doc.MinMax("GainLevel", 0, 100).MinMax("BrightnessLevel", 0, 100);
        doc.MinMax("ContrastLevel", 0, 100)
            .MinMax("SharpnessLevel", 0, 100)
            .MinMax("SaturationLevel", 0, 100)
            .MinMax("HueLevel", 0, 100);
        doc.Open("GammaCorrection")
            .Range("GammaCorrectionEnabled", "0,1")
            .MinMax("GammaCorrectionLevel", 0, 100);
        doc.Close("GammaCorrection");
        doc.Open("WDR").Range("WDREnabled", "0,1").MinMax("WDRLevel1", 0, 15).MinMax("WDRLevel2", 0, 100);
        doc.MinMax("WDRContrastLevel", 0, 100).Close("WDR");
        doc.Open("DayNightFilter").Range("DayNightFilterType", "0,1,2").Open("SwitchSchedule");
        doc.Range("DayToNightFilterLevel", "0,1,2").Range("NightToDayFilterLevel", "0,1,2");
        doc.Range("DayNightFilterTime", "0,1,2,3,4,5,6,7").Close("SwitchSchedule").Close("DayNightFilter");
        doc.Open("Backlight").Range("BacklightMode", "0,1,2,3,4,5,6").Range("BacklightLevel", "0,1,2");
        doc.Close("Backlight");
        // A Range with the number 1, written by hand; Range takes its values as text.
        doc.Open("HighSensitivitySupport").Leaf("Range", 1).Close("HighSensitivitySupport");
        doc.Range("Mirror", "0,1,2,3").Range("EPTZ", "0,1").Range("LOCALOUTPUT", "0,1");
        doc.Open("DigitalNoiseReduction").Range("DigitalNoiseReductionEnable", "0,1,2");
        doc.MinMax("DigitalNoiseReductionLevel", 0, 100).MinMax("DigitalNoiseSpectralLevel", 0, 100);
        doc.MinMax("DigitalNoiseTemporalLevel", 0, 100).Close("DigitalNoiseReduction");
        doc.Range("SceneMode", "0,1").Range("DigitalZoom", "0,1,2").Range("DeadPixelDetect", "0,1");
        doc.Range("LINEENCODE", "0,1");
    }

    // With list false only the first channel is written, directly under the root, so the list must
    // not be empty. With list true each channel gets its own entry under ChannelList, and an empty
    // list is allowed.
    std::string CameraParameters(const std::vector<int>& channels, bool list) const
    {
        Doc doc;
        doc.Open("CAMERAPARA", "version=\"2.0\"");
        if (!list)
        {
            doc.Leaf("ChannelNumber", channels.front());
            CameraEntry(doc);
            return doc.Close("CAMERAPARA").Text();
        }
        doc.Open("ChannelList");
        for (int channel : channels)
        {
            doc.Open("ChannelEntry").Leaf("ChannelNumber", channel);
            CameraEntry(doc);
            doc.Close("ChannelEntry");
        }
        return doc.Close("ChannelList").Close("CAMERAPARA").Text();
    }

    std::string Raid() const
    {
        Doc doc;
        doc.Open("RAID").Range("RaidType", "1").Range("RaidAutoRebuild", "0,1").Range("AdapterUpgrade", "1");
        // The adapter's own limits, those of the world's model.
        doc.Open("MaxPdCount").Leaf("Value", CRaidModel::MAX_DISKS).Close("MaxPdCount");
        // These limits are read from CRaidModel, so the answer follows when the model's constants
        // change; the 16 below is a number of its own.
        doc.Open("MaxArrayCount").Leaf("Value", CRaidModel::MAX_ARRAYS).Close("MaxArrayCount");
        doc.Open("MaxVdCount").Leaf("Value", CRaidModel::MAX_VIRTUAL_DISKS).Close("MaxVdCount");
        doc.Open("MaxCreateVdCount").Leaf("Value", 16).Close("MaxCreateVdCount");
        // The adapter's own order: the client shows the levels in an order of its own.
        doc.Range("SpareType", "0,1").Range("RaidMode", "1,2,5,3,4,6,7,8,9").Range("RebuildArray", "1");
        doc.Range("MigrateArray", "1").Open("MigrateArrayType").Range("RAID0", "5,6").Range("RAID1", "5");
        doc.Range("RAID10", "5,6").Range("RAID1E", "5").Range("RAID5", "6").Range("RAID50", "9");
        doc.Close("MigrateArrayType").Range("ScanArray", "1").Range("StopArray", "1");
        doc.Range("ArrayInitType", "0,1,2").Range("VdInitType", "0,1,2,3");
        doc.Open("MinVdSize").Leaf("Value", 1).Close("MinVdSize").Close("RAID");
        return doc.Text();
    }

    std::string Alarm(const std::vector<int>& channels) const
    {
        Doc doc;
        doc.Open("AlarmAbility", "version=\"2.0\"");
        for (int channel : channels)
        {
            doc.Open("channelEntry").Leaf("channelID", channel);
            // One ready attribute string serves the three alarm kinds. Each kind is written only
            // if its profile flag is set, so a channel of a device with none of them has an entry
            // with just its channelID.
            const std::string types = Doc::Attr("opt", "center,monitor,audio,alarmout");
            if (m_profile.pir)
                doc.Open("PIRAlarm")
                    .Empty("enabled", Doc::Attr("opt", "true,false"))
                    .Empty("alarmHandleType", types)
                    .Close("PIRAlarm");
            if (m_profile.wireless)
            {
                doc.Open("wirelessAlarm").Empty("enabled", Doc::Attr("opt", "true,false"));
                // The attributes are typed with their quotes because they hold digits only and
                // need no escaping.
                doc.Empty("wirelessAlarmID", "min=\"1\" max=\"8\"").Empty("alarmHandleType", types);
                doc.Close("wirelessAlarm");
            }
            if (m_profile.callHelp)
                doc.Open("CallHelpAlarm")
                    .Empty("enabled", Doc::Attr("opt", "true,false"))
                    .Empty("alarmHandleType", types)
                    .Close("CallHelpAlarm");
            doc.Close("channelEntry");
        }
        return doc.Close("AlarmAbility").Text();
    }

    std::string DynChannel(int channel) const
    {
        Doc doc;
        doc.Open("DynChannelAbility", "version=\"2.0\"").Leaf("channelNO", channel).Open("chanNICConfig");
        // A recorder with PoE ports: a camera plugged into one is found there (poe0), any other is
        // reached on the network (eth0).
        const bool choose = HasPoe(m_setup);
        // NICSelect tells the client whether there is a choice; the list of card types follows
        // only when it is 1.
        doc.Leaf("NICSelect", choose ? 1 : 0);
        if (choose)
            doc.Empty("NICType", Doc::Attr("opt", "poe0,eth0"));
        return doc.Close("chanNICConfig").Close("DynChannelAbility").Text();
    }

    std::string NetApp(const std::string& element) const
    {
        Doc doc;
        doc.Open("NetAppAbility", "version=\"2.0\"");
        // An empty element name asks for every part. A name that matches none of the four gives a
        // root without children, and the call still succeeds.
        const bool all = element.empty();
        if (all || element == "NTP")
            doc.Open("NTP").Leaf("intervalUnit", "minute").Close("NTP");
        if (all || element == "Net")
        {
            // At least one interface is listed, numbered from 1: networkCards of 0 gives id 1, and
            // 2 gives ids 1 and 2.
            const int cards = std::max(1, m_setup.networkCards);
            doc.Open("Net").Open("NetworkInterface").Leaf("networkInterfaceNum", cards);
            for (int i = 1; i <= cards; ++i)
            {
                doc.Open("NetworkInterfaceEntry")
                    .Leaf("id", i)
                    .Empty("type", Doc::Attr("opt", "10MHalf,100MFull,auto"));
                doc.Empty("MTU", "min=\"500\" max=\"1500\"").Close("NetworkInterfaceEntry");
            }
            doc.Close("NetworkInterface").Close("Net");
        }
        if (all || element == "Email")
            doc.Open("Email").Leaf("receiverNum", 3).Leaf("emailTest", "true").Close("Email");
        if (all || element == "HTTPS")
            doc.Open("HTTPS").Empty("HTTPSPort", "min=\"1\" max=\"65535\"").Close("HTTPS");
        return doc.Close("NetAppAbility").Text();
    }

    std::string VideoPicture(int channel) const
    {
        Doc doc;
        doc.Open("VideoPicAbility", "version=\"2.0\"").Leaf("channelNO", channel).Open("OSD");
        doc.Open("ChannelName").Leaf("enabled", "true").Close("ChannelName");
        doc.Open("Week").Leaf("enabled", "true").Close("Week");
        doc.Empty("OSDType", Doc::Attr("opt", "xxxx-xx-xxYMD,xx-xx-xxxxMDY,xx-xx-xxxxDMY"));
        doc.Empty("OSDHourType", Doc::Attr("opt", "24hour,12hour")).Close("OSD");
        doc.Open("MotionDetection").Empty("regionType", Doc::Attr("opt", "grid")).Open("Grid");
        // The two video formats differ in the rows of the motion grid, 18 against 15; both have 22
        // columns.
        doc.Open("VideoFormatP")
            .Leaf("rowGranularity", 18)
            .Leaf("columnGranularity", 22)
            .Close("VideoFormatP");
        doc.Open("VideoFormatN")
            .Leaf("rowGranularity", 15)
            .Leaf("columnGranularity", 22)
            .Close("VideoFormatN");
        doc.Close("Grid")
            .Empty("sensitivityLevel", "min=\"0\" max=\"5\"")
            .Leaf("alarmTime", 8)
            .Close("MotionDetection");
        doc.Open("PrivacyMask").Leaf("PrivacyMaskAreaNum", 4).Close("PrivacyMask");
        doc.Open("VideoInputEffect");
        // Only the choice of modes depends on the profile; the brightness and contrast ranges are
        // written for every device.
        if (m_profile.pictureModes)
            doc.Empty("mode", Doc::Attr("opt", "selfDefine,standard,mode1,mode2,mode3"));
        doc.Empty("bright", "min=\"0\" max=\"100\"").Empty("contrast", "min=\"0\" max=\"100\"");
        return doc.Close("VideoInputEffect").Close("VideoPicAbility").Text();
    }

    std::string JpegCapture(int channel) const
    {
        Doc doc;
        doc.Open("JpegCaptureAbility", "version=\"2.0\"").Leaf("channelNO", channel).Open("ManualCapture");
        // The same two sizes are listed three times: for manual, timed and event capture. A new
        // size has to be added in each place.
        doc.Open("ResolutionEntry").Leaf("resolutionName", "CIF").Leaf("index", 0).Close("ResolutionEntry");
        doc.Open("ResolutionEntry").Leaf("resolutionName", "4CIF").Leaf("index", 2).Close("ResolutionEntry");
        doc.Close("ManualCapture").Open("SchedCapture").Open("TimingCap");
        doc.Open("ResolutionEntry").Leaf("resolutionName", "CIF").Leaf("index", 0).Close("ResolutionEntry");
        doc.Open("ResolutionEntry").Leaf("resolutionName", "4CIF").Leaf("index", 2).Close("ResolutionEntry");
        // The range and the listed choices are joined into one attribute string, with the blank
        // before opt keeping them apart. The maximum of 604800000 ms is 7 days (7 * 24 * 3600 *
        // 1000).
        doc.Leaf("intervalUnit", "ms")
            .Empty("interval", "min=\"1000\" max=\"604800000\" " + Doc::Attr("opt", "0,1000,2000,5000"));
        doc.Close("TimingCap").Open("EventCap").Empty("eventType", Doc::Attr("opt", "motion,alarmIn"));
        doc.Open("ResolutionEntry").Leaf("resolutionName", "CIF").Leaf("index", 0).Close("ResolutionEntry");
        doc.Open("ResolutionEntry").Leaf("resolutionName", "4CIF").Leaf("index", 2).Close("ResolutionEntry");
        // Event capture uses the same unit but a shorter maximum, 65535000 ms or 65535 seconds.
        doc.Leaf("intervalUnit", "ms")
            .Empty("interval", "min=\"1000\" max=\"65535000\" " + Doc::Attr("opt", "0,1000,2000,5000"));
        doc.Empty("capTimes", "min=\"1\" max=\"4\"").Close("EventCap").Close("SchedCapture");
        return doc.Close("JpegCaptureAbility").Text();
    }

private:
    const DeviceSetup& m_setup;
    const CapabilityProfile& m_profile;
};

} // namespace

// Picks the document by its ability number. The answer is written just before a successful return,
// so on any error the caller's string is unchanged.
uint32_t AbilityDocument(const DeviceSetup& setup, uint32_t ability, const std::string& request,
                         std::string* answer)
{
    const CapabilityProfile& profile = ProfileOf(setup);
    // The range test comes before the shift, as a shift by 32 or more would be undefined. Ability
    // 9, for example, needs bit 0x200 in the profile's mask.
    if (ability < 1 || ability > 15 || !(profile.abilities & (1u << ability)))
        return QDR_ERR_NOT_SUPPORTED;
    const Writer writer(setup, profile);
    std::vector<int> channels;
    std::vector<int> asked;
    std::string text;
    int channel = 0;
    switch (ability)
    {
    case 1:
        *answer = writer.Basic();
        return QDR_ERR_NONE;
    case 2:
        *answer = writer.NetworkSetting();
        return QDR_ERR_NONE;
    // The full form of the compression answer takes nothing from the request: all video channels
    // for sound and picture, and talk channel 1.
    case 3:
        *answer = writer.Compression(writer.VideoChannels(), {1}, writer.VideoChannels());
        return QDR_ERR_NONE;
    case 4:
    {
        int encode = 0;
        int resolution = 0;
        std::string e;
        std::string r;
        // All three numbers must be present and plain. A malformed request gives QDR_ERR_PARAMETER
        // even if its channel is also unknown, since the channel is looked up afterwards.
        if (!TagText(request, "ChannelNumber", &text) || !ReadNumber(text, &channel) ||
            !TagText(request, "VideoEncodeType", &e) || !ReadNumber(e, &encode) ||
            !TagText(request, "VideoResolution", &r) || !ReadNumber(r, &resolution))
            return QDR_ERR_PARAMETER;
        if (!writer.HasChannel(channel))
            return QDR_ERR_CHANNEL;
        *answer = writer.CurrentCompression(channel, encode, resolution);
        return QDR_ERR_NONE;
    }
    case 5:
        // Must precede front(), which is undefined on an empty list.
        if (writer.VideoChannels().empty())
            return QDR_ERR_NOT_SUPPORTED;
        *answer = writer.CameraParameters({writer.VideoChannels().front()}, false);
        return QDR_ERR_NONE;
    case 7:
        *answer = writer.Raid();
        return QDR_ERR_NONE;
    case 8:
    {
        // rfind from position 0 tests the beginning of the text only. The ">" is part of the test,
        // so a root with attributes is refused here, unlike in 13 to 15.
        if (request.rfind("<AudioVideoCompressInfo>", 0) != 0)
            return QDR_ERR_PARAMETER;
        std::vector<int> audio;
        std::vector<int> talk;
        std::vector<int> video;
        // Each tag is optional: a missing one leaves its list empty, and only a text that is
        // present but malformed is refused. The shared text is used up by ReadChannels before the
        // next TagText fills it again.
        if ((TagText(request, "AudioChannelNumber", &text) && !ReadChannels(text, &audio)) ||
            (TagText(request, "VoiceTalkChannelNumber", &text) && !ReadChannels(text, &talk)) ||
            (TagText(request, "VideoChannelNumber", &text) && !ReadChannels(text, &video)))
            return QDR_ERR_PARAMETER;
        // Turns a missing video list, or "0xff", into all channels of the device.
        if (const uint32_t error = writer.Pick(video, &channels))
            return error;
        *answer = writer.Compression(audio, talk, channels);
        return QDR_ERR_NONE;
    }
    case 9:
        // Here the tag is required. "0xff" passes as an empty list, which Pick widens to every
        // channel, while an empty tag is refused.
        if (!TagText(request, "ChannelNumber", &text) || !ReadChannels(text, &asked))
            return QDR_ERR_PARAMETER;
        if (const uint32_t error = writer.Pick(asked, &channels))
            return error;
        *answer = writer.CameraParameters(channels, true);
        return QDR_ERR_NONE;
    case 10:
        if (!TagText(request, "channelID", &text) || !ReadChannels(text, &asked))
            return QDR_ERR_PARAMETER;
        if (const uint32_t error = writer.Pick(asked, &channels))
            return error;
        *answer = writer.Alarm(channels);
        return QDR_ERR_NONE;
    case 11:
        // Read as a single number, so neither a list nor "0xff" is accepted.
        if (!TagText(request, "channelNO", &text) || !ReadNumber(text, &channel))
            return QDR_ERR_PARAMETER;
        if (!writer.HasChannel(channel))
            return QDR_ERR_CHANNEL;
        *answer = writer.DynChannel(channel);
        return QDR_ERR_NONE;
    case 13:
        // The test leaves the ">" out so that the root may carry a version attribute. For
        // "<NetAppAbility><NTP/></NetAppAbility>" the text becomes "NTP" and only that part is
        // written.
        if (request.rfind("<NetAppAbility", 0) != 0 || !ReadElement(request, "NetAppAbility", &text))
            return QDR_ERR_PARAMETER;
        *answer = writer.NetApp(text);
        return QDR_ERR_NONE;
    case 14:
    case 15:
    {
        // The two abilities have requests of the same form and differ in the root's name and the
        // document built.
        const std::string root = ability == 14 ? "VideoPicAbility" : "JpegCaptureAbility";
        std::string element;
        // ReadElement serves as a check of the request's form; the answer holds the whole document
        // whichever element is named.
        if (request.rfind("<" + root, 0) != 0 || !TagText(request, "channelNO", &text) ||
            !ReadNumber(text, &channel) || !ReadElement(request, root, &element))
            return QDR_ERR_PARAMETER;
        if (!writer.HasChannel(channel))
            return QDR_ERR_CHANNEL;
        *answer = ability == 14 ? writer.VideoPicture(channel) : writer.JpegCapture(channel);
        return QDR_ERR_NONE;
    }
    // Abilities 6 and 12 have no case and end here even if the profile's mask holds their bit.
    default:
        return QDR_ERR_NOT_SUPPORTED;
    }
}

} // namespace QuadrelSim
