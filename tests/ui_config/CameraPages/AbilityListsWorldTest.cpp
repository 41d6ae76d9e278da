// The device's list answers through the device operations: a stream's compression limits (1025) by
// its resolution and the channel's picture sizes (1026), and the encoding and snapshot dialogs filled
// from them.
#include "InfoMgr/CapabilitySet/CAbilityLists.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CameraPages/AdvancedResolutionCfg.h"
#include "Pages/Config/CameraPages/AdvancedSnapshotCfg.h"
#include "Pages/Config/CameraPages/ui_AdvancedResolutionCfgClass.h"
#include "Pages/Config/CameraPages/ui_AdvancedSnapshotCfgClass.h"
#include "Public/RecordFields.h"
#include "support/DevcfgHarness.h"

#include <QComboBox>

#include <cstring>
#include <memory>

namespace
{

using Lists = std::vector<Vexmira::CAbilityList>;

// Each test calls Open() once to build a simulated device and log in to it, then passes the
// device's user ID to a device operation or to a dialog. Request() builds the question for the
// stream limits, and Nodes() turns the parsed answer into plain value and text pairs, which a test
// can compare without knowing how the answer is laid out.
class AbilityListsWorld : public CDevcfgFixture
{
protected:
    void Open(int iType, const char* pAddress, std::vector<int> vecPictureSizes = {})
    {
        QuadrelSim::DeviceSetup setup = ProfileSetup(iType, pAddress);
        // An empty list keeps the picture sizes that the profile brings along. The picture-size
        // test is the one that passes its own.
        if (!vecPictureSizes.empty())
            setup.pictureSizes = vecPictureSizes;
        m_id = AddWorld(setup);
        m_hDevice = AddByAddress("list answers " + std::to_string(iType), pAddress);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        // The tests go on with GetUserID(), so the login has to be done before Open() returns.
        ASSERT_TRUE(m_hDevice->Login());
    }

    // The 140-byte request for a stream kind (1 main, 2 sub, 3 event) whose record asks for a resolution.
    static Vexmira::tagCfgBlock<140> Request(int32_t iChannel, uint8_t byKind, uint8_t byResolution)
    {
        Vexmira::tagCfgBlock<140> request;
        // The first field carries the block's own length. The refusal cases further down write 139
        // here to make the request invalid.
        WriteRecordField(request.bytes, 0, 4, 140);
        WriteRecordField(request.bytes, 4, 4, static_cast<uint32_t>(iChannel));
        request.bytes[8] = byKind;
        // Stream offsets counted from byte 24, in the order main, sub, event. They don't ascend,
        // because the event stream lies between the other two. The resolution is the second byte
        // of a stream, so kind 1 writes byte 29, kind 2 byte 113 and kind 3 byte 85. byKind must
        // be 1 to 3, since it indexes this array unchecked.
        const size_t STREAM_AT[] = {4, 88, 60};
        request.bytes[24 + STREAM_AT[byKind - 1] + 1] = byResolution;
        return request;
    }

    // Joins the nodes of the lists with the given type, in the order of the answer, so front() and
    // back() are the first and last entries offered. The result is empty if no list has that type,
    // which is why callers check for that before they use front() or back().
    static std::vector<std::pair<int32_t, std::string>> Nodes(const Lists& lists, int32_t iType)
    {
        std::vector<std::pair<int32_t, std::string>> vecNodes;
        for (const Vexmira::CAbilityList& list : lists)
        {
            if (list.type == iType)
                for (const Vexmira::CAbilityNode& node : list.nodes)
                    vecNodes.emplace_back(node.value, node.text);
        }
        return vecNodes;
    }

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
};

// Asks for the limits of four stream and resolution pairs and checks the ends of the bit-rate list
// (type 6) and the frame-rate list (type 4). The requests that must be refused follow after the
// loop.
TEST_F(AbilityListsWorld, StreamLimitsFollowTheResolutionAndOfferTheCustomRateOnMainAndSub)
{
    Open(196, "192.0.2.111");
    const int32_t iUser = m_hDevice->GetUserID();
    const struct
    {
        const char* pCase;
        uint8_t byKind;
        uint8_t byResolution;
        int iLastCode;           // the last bit-rate code offered
        bool bCustom;            // {-1, "Self-Define"} at the end
        std::string strLastRate; // the last frame rate offered
        // True when the frame-rate list begins with a node of value 0, as for QCIF and 4CIF. At
        // 720P and 1080P the list must begin with another value.
        bool bFullFrame;
    } CASES[] = {
        {"main 1080P", 1, 27, 26, true, "20", false},
        {"sub QCIF", 2, 3, 15, true, "22", true},
        {"event 4CIF", 3, 2, 23, false, "22", true},
        {"main 720P", 1, 19, 25, true, "22", false},
    };
    for (const auto& row : CASES)
    {
        SCOPED_TRACE(row.pCase);
        // The answer block takes 160232 bytes, so it lives on the heap and not on the stack.
        auto pAnswer = std::make_unique<Vexmira::tagCfgBlock<160232>>();
        ASSERT_TRUE(Vexmira::CDeviceOperationApp().GetCompressLimits(
            iUser, Request(1, row.byKind, row.byResolution), pAnswer.get()));
        const Lists lists = Vexmira::ReadAbilityLists(pAnswer->data(), pAnswer->SIZE);
        const auto rates = Nodes(lists, 6);
        ASSERT_FALSE(rates.empty());
        EXPECT_EQ(rates.front(), (std::pair<int32_t, std::string>{1, "16K"}));
        // The custom entry has the value -1 and is no code, so it is left out of the count. For
        // "main 1080P" 27 nodes arrive, nCodes is 26, and rates[25] must hold code 26. With the
        // first code being 1, a count equal to the last code shows that no code was skipped.
        const size_t nCodes = rates.size() - (row.bCustom ? 1 : 0);
        EXPECT_EQ(static_cast<int>(nCodes), row.iLastCode);
        EXPECT_EQ(rates[nCodes - 1].first, row.iLastCode);
        if (row.bCustom)
        {
            EXPECT_EQ(rates.back(), (std::pair<int32_t, std::string>{-1, "Self-Define"}));
        }
        const auto frames = Nodes(lists, 4);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back().second, row.strLastRate);
        // Compares two booleans, so a row with false also fails if a node of value 0 turns up in
        // front.
        EXPECT_EQ(frames.front().first == 0, row.bFullFrame);
    }
    // A request that is not the 140-byte one, or names no stream or no channel of the device, is refused.
    auto pAnswer = std::make_unique<Vexmira::tagCfgBlock<160232>>();
    // Starts from a request with a valid length and stream kind and spoils just the length, so the
    // refusal can be put down to that one field.
    Vexmira::tagCfgBlock<140> wrongSize = Request(1, 1, 2);
    WriteRecordField(wrongSize.bytes, 0, 4, 139);
    EXPECT_FALSE(Vexmira::CDeviceOperationApp().GetCompressLimits(iUser, wrongSize, pAnswer.get()));
    // Read straight after the refused call, before the next request can set another error.
    EXPECT_EQ(Vexmira::CDeviceOperationApp::LastError(), 17);
    Vexmira::tagCfgBlock<140> noStream = Request(1, 1, 2);
    // Kind 4 is written into the finished request, because Request() would read past the end of
    // STREAM_AT if it were given a 4.
    noStream.bytes[8] = 4;
    EXPECT_FALSE(Vexmira::CDeviceOperationApp().GetCompressLimits(iUser, noStream, pAnswer.get()));
    EXPECT_EQ(Vexmira::CDeviceOperationApp::LastError(), 17);
    // For the unknown channel 99 and the user ID -1 the refusal alone is checked, not the error
    // code.
    EXPECT_FALSE(Vexmira::CDeviceOperationApp().GetCompressLimits(iUser, Request(99, 1, 2), pAnswer.get()));
    EXPECT_FALSE(Vexmira::CDeviceOperationApp().GetCompressLimits(-1, Request(1, 1, 2), pAnswer.get()));
}

// Sets four picture sizes on the device and follows them into the raw answer, the parsed list and
// the snapshot dialog.
TEST_F(AbilityListsWorld, PictureSizesAreNamedNodesWithTheBestFirst)
{
    // The codes are deliberately unsorted. The answer has to keep this order, so a sorted list
    // would fail the comparison below.
    Open(31, "192.0.2.112", {5, 9, 1, 2});
    auto pAnswer = std::make_unique<Vexmira::tagCfgBlock<160232>>();
    ASSERT_TRUE(
        Vexmira::CDeviceOperationApp().GetSnapshotResolutions(m_hDevice->GetUserID(), 1, pAnswer.get()));
    EXPECT_EQ(
        Nodes(Vexmira::ReadAbilityLists(pAnswer->data(), pAnswer->SIZE), 1),
        (std::vector<std::pair<int32_t, std::string>>{{5, "720P"}, {9, "1080P"}, {1, "QCIF"}, {2, "4CIF"}}));
    // The picture capture reads the best size where it always stood.
    EXPECT_EQ(ReadRecordField(pAnswer->bytes, 48, 4), 5u);

    // The snapshot dialog without a continuous part in its capability offers them.
    QDR_CAPTURE_CFG record{};
    // Code 9 is the second size in the list. Finding "1080P" selected therefore proves that the
    // dialog looked up the stored code and did not just stay on the first item.
    record.timingResolution = 9;
    AdvancedSnapshotCfg dialog(nullptr);
    // The null argument leaves the dialog without a capability to fill its list from, so the four
    // items counted below must come from the device's answer.
    dialog.SetSnapshotCfg(m_hDevice->GetUserID(), 1, record, nullptr, true, true);
    EXPECT_EQ(dialog.Form().m_pTimeResolutionCmb->count(), 4);
    EXPECT_EQ(dialog.Form().m_pTimeResolutionCmb->currentText(), "1080P");
}

TEST_F(AbilityListsWorld, TheEncodingDialogTakesTheStreamsFrameRatesFromTheDevice)
{
    Open(196, "192.0.2.113");
    QDR_COMPRESS_CFG record{};
    record.size = sizeof(record);
    record.mainStream.resolution = 27; // 1080P: up to 20 frames
    // The dialog must show the stored code 13 as "20", which is also the last rate offered at
    // 1080P.
    record.mainStream.frameRate = 13;
    record.mainStream.iFrameInterval = 25;
    // Cleared after the login and right before the dialog is made, so the count at the end covers
    // the dialog's own queries.
    QuadrelSim::ClearJournal();
    AdvancedResolutionCfg dialog(nullptr);
    dialog.SetUserID(m_hDevice->GetUserID());
    dialog.SetChannel(1);
    dialog.SetStreamIndex(0);
    dialog.SetCompressBlock(record);
    // Comes after the setters, because the choices depend on the user, the channel, the stream and
    // the record they hand over.
    dialog.BuildChoices();
    QComboBox* pRates = dialog.Form().m_pcomboBox_FrameRate;
    EXPECT_EQ(pRates->itemText(0), "1/16");
    EXPECT_EQ(pRates->itemText(pRates->count() - 1), "20");
    EXPECT_EQ(pRates->currentText(), "20");
    // The dialog got no capability, so it has to query the limits itself, and exactly once.
    EXPECT_EQ(CountAbilityQueries(1025), 1) << "the dialog asked the device itself";
}

// Here the dialog gets a capability that was read beforehand. Each row edits one stream and
// compares the complexities and the ends of both rate lists.
TEST_F(AbilityListsWorld, TheDevicesCapabilityOffersComplexitiesBitRatesAndFrameRatesByResolution)
{
    Open(196, "192.0.2.114");
    // The dialogs receive a pointer to this object, so it is declared outside the loop and
    // outlives each of them.
    Vexmira::CAudioVideoCompressInfoCapability cap;
    int32_t iError = 0;
    ASSERT_TRUE(Vexmira::CCapabilityApp::GetAudioVideoCompressInfo(cap, {1}, {1}, {1}, iError,
                                                                   m_hDevice->GetUserID()));
    // The main stream at 720P (up to 22 frames and 4096 Kbps), the sub stream at CIF (full frame).
    const struct
    {
        int iStream;
        uint8_t byResolution;
        QString strLastBitrate;
        QString strFirstRate;
        QString strLastRate;
        QStringList lstComplexity;
    } CASES[] = {
        {0, 19, "4096Kbps", "1/16", "22", {"Low", "Middle", "High"}},
        {1, 1, "4096Kbps", "Full Frame", "22", {"Low", "Middle", "High"}},
    };
    for (const auto& row : CASES)
    {
        SCOPED_TRACE(row.iStream);
        QDR_COMPRESS_CFG record{};
        // STREAM_OF holds pointers to the stream members of the record, so the loop fills each
        // stream it names without spelling them out.
        for (auto pStream : AdvancedResolutionCfg::STREAM_OF)
        {
            QDR_STREAM_PARAM& stream = record.*pStream;
            // The main stream stays at 720P (19) in both rows and the other streams take the row's
            // resolution. In the second row the sub stream is CIF (1), yet its bit rates still end
            // at 4096Kbps, while its frame rates begin with "Full Frame".
            stream.resolution = pStream == &QDR_COMPRESS_CFG::mainStream ? 19 : row.byResolution;
            stream.iFrameInterval = 25;
            stream.videoEncodeType = 1;
        }
        AdvancedResolutionCfg dialog(nullptr);
        dialog.SetUserID(m_hDevice->GetUserID());
        dialog.SetChannel(1);
        dialog.SetStreamIndex(row.iStream);
        dialog.SetCompressBlock(record);
        dialog.SetDeviceType(196);
        dialog.SetCompressCapability(&cap);
        dialog.BuildChoices();
        Ui::AdvancedResolutionCfgClass& ui = dialog.Form();
        QStringList lstComplexity;
        for (int i = 0; i < ui.m_pcomboBox_VideoEncComplexity->count(); ++i)
            lstComplexity << ui.m_pcomboBox_VideoEncComplexity->itemText(i);
        EXPECT_EQ(lstComplexity, row.lstComplexity);
        // The bit rates follow the main stream's resolution, the frame rates the edited stream's.
        QComboBox* pRates = ui.m_pcomboBox_MaxBitrate;
        // The last rate is read at count() - 2, just before "self-define", so at least two items
        // are needed.
        ASSERT_GE(pRates->count(), 2);
        EXPECT_EQ(pRates->itemText(pRates->count() - 2), row.strLastBitrate);
        EXPECT_EQ(pRates->itemText(pRates->count() - 1), "self-define");
        QComboBox* pFrames = ui.m_pcomboBox_FrameRate;
        ASSERT_GE(pFrames->count(), 1);
        EXPECT_EQ(pFrames->itemText(0), row.strFirstRate);
        EXPECT_EQ(pFrames->itemText(pFrames->count() - 1), row.strLastRate);
    }
}

} // namespace
