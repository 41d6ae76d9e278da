// The camera settings page's frame: opening on the first camera, loading a chosen camera, page
// switching with each page read once per camera, and which pages a camera's kind and device allow.
#include "BusinessRelated/Permission.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Pages/Config/CameraPages/CSmartDevCfg.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/CStreamPreviewWnd.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/CPushButton.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "support/ModalTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/SimControl.h>
#include <tessvia/TessviaControl.h>

#include <QTest>

#include <algorithm>

namespace
{

// Drives a real CStreamConfig over simulated cameras and judges it by its state and by the
// simulator's journal. The journal keeps growing until it is cleared, so a test that counts reads
// clears it just before the step it measures.
class CameraSettingsPageTest : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        // The models were built over the world's cameras, so they are released before the base
        // fixture takes that world down.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    // The cameras of a world encoder in a group, with the models rebuilt over them.
    std::vector<Vexmira::CHandle<Vexmira::CStream>> Load(const std::string& strAddress, int iCount,
                                                         int iType = -1)
    {
        auto cameras = Cameras(strAddress, iCount, nullptr, iType);
        // The page finds its cameras through the models, so the rebuild has to follow the creation
        // of the cameras and precede the page's opening.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
        return cameras;
    }

    // Lists the configuration and ability reads since the journal was last cleared. Writes and
    // other calls are left out, so an empty result means no such read, not an idle device.
    static std::vector<std::string> Reads()
    {
        std::vector<std::string> vecReads;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_GetDVRConfig" || entry.function == "QDR_GetDeviceAbility")
                vecReads.push_back(entry.function);
        }
        return vecReads;
    }
    // Counts the configuration reads of one command. The command is matched as text in the logged
    // arguments, so it is passed as decimal digits, such as "1100".
    static int ConfigReads(const std::string& strCommand)
    {
        int iCount = 0;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_GetDVRConfig" &&
                entry.arguments.find("command=" + strCommand) != std::string::npos)
                ++iCount;
        }
        return iCount;
    }

    // Gives the pages still waiting to be read for the current camera. Pages are numbered from 1
    // up to and including PAGE_COUNT, and the result is ascending, so expected lists must be
    // written in that order.
    static std::vector<int> PendingPages(const CStreamConfig& page)
    {
        std::vector<int> vecPages;
        for (int i = 1; i <= CStreamConfig::PAGE_COUNT; ++i)
            if (page.IsPending(i))
                vecPages.push_back(i);
        return vecPages;
    }
};

TEST_F(CameraSettingsPageTest, OpensOnTheFirstCameraAndReadsEachPageOnceForIt)
{
    const auto cameras = Load("192.0.2.80", 2);
    CStreamConfig page;
    EXPECT_TRUE(page.SelectedStream().IsEmpty());
    // Cleared after construction, so the counts below belong to OnPageOpen alone.
    QuadrelSim::ClearJournal();
    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    EXPECT_GE(page.UserID(), 0);
    EXPECT_EQ(page.ChannelNo(), 1);
    EXPECT_EQ(ConfigReads("1100"), 1) << "the device parameters, once per load";
    EXPECT_EQ(page.CurrentPage(), CStreamConfig::PAGE_PICTURE);
    // Picture is page 1 and has been read because it is the one shown; the other eight wait until
    // they are first opened.
    EXPECT_EQ(PendingPages(page), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    Ui::CStreamConfigClass& ui = *page.Form();
    EXPECT_TRUE(ui.stackedWidget->isEnabled());
    EXPECT_TRUE(ui.m_pBtnDvrCfg->isEnabled());

    // A page shows once read; showing it again, or the page already shown, reads nothing.
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    EXPECT_EQ(page.CurrentPage(), CStreamConfig::PAGE_QUALITY);
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.pageQuality);
    EXPECT_FALSE(page.IsPending(CStreamConfig::PAGE_QUALITY));
    // Both pages have been read by now: Picture on opening, Quality by the click above. The three
    // clicks that follow switch back, switch forward and repeat the page shown, and none may reach
    // the device.
    QuadrelSim::ClearJournal();
    QTest::mouseClick(ui.btnPicture, Qt::LeftButton);
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    EXPECT_TRUE(Reads().empty());
    EXPECT_TRUE(ui.btnQuality->property("selectedPage").toBool());
    EXPECT_FALSE(ui.btnPicture->property("selectedPage").toBool());

    // Another camera: everything is read again, and it opens on the page that was shown.
    ASSERT_TRUE(page.SelectStream(cameras[1]));
    EXPECT_EQ(page.SelectedStream(), cameras[1]);
    EXPECT_EQ(page.ChannelNo(), 2);
    // The journal was last cleared before the three clicks that read nothing, so this single read
    // comes from the new camera's load.
    EXPECT_EQ(ConfigReads("1100"), 1);
    EXPECT_EQ(page.CurrentPage(), CStreamConfig::PAGE_QUALITY);
    // Quality, page 2, was loaded with the camera because it stayed open, while Picture is pending
    // again although it had been read for the first camera.
    EXPECT_EQ(PendingPages(page), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(CameraSettingsPageTest, AGroupChosenClosesThePagesAndAClosedTabLoadsOnReopening)
{
    const auto cameras = Load("192.0.2.81", 1);
    CStreamConfig page;
    page.OnPageOpen();
    Ui::CStreamConfigClass& ui = *page.Form();
    // Moves off Picture first, so that the return to Picture after the group is chosen can be told
    // from never having left it.
    QTest::mouseClick(ui.btnOSD, Qt::LeftButton);
    auto* pModel = qobject_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    ASSERT_NE(pModel, nullptr);
    // The chooser offers cameras only; a group reaches the page when the tree hands one over.
    page.OnSelectedStreamChanged(pModel->index(0, 0));
    EXPECT_TRUE(page.SelectedStream().IsEmpty());
    EXPECT_FALSE(ui.stackedWidget->isEnabled());
    EXPECT_FALSE(ui.m_pConfigTypeFrm->isEnabled());
    EXPECT_EQ(page.CurrentPage(), CStreamConfig::PAGE_PICTURE);

    // A choice while the tab is closed only records the camera; opening the tab loads it.
    EXPECT_TRUE(page.CanClose());
    // CanClose was called above for its effect as well as its answer: it leaves the tab closed.
    // SelectStream still succeeds in that state but makes no device read, and the single 1100 read
    // appears only after OnPageOpen.
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(page.SelectStream(cameras[0]));
    EXPECT_EQ(ConfigReads("1100"), 0);
    page.OnPageOpen();
    EXPECT_EQ(ConfigReads("1100"), 1);
    EXPECT_TRUE(ui.stackedWidget->isEnabled());
}

TEST_F(CameraSettingsPageTest, TheDeviceTypeDecidesWhichPagesAndLaunchersApply)
{
    // One device type with what it allows. The flags are independent: type 705 has bDetection set
    // but bArea clear, so its detection buttons count as enabled although the pages as a whole are
    // closed.
    struct Case
    {
        int iType;
        bool bDetection; // motion, tampering and the schedule
        bool bArea;      // the pages at all
        bool bSmart;     // the smart configuration launcher
    };
    int iAddress = 100;
    for (const Case& c :
         {Case{65, true, true, false}, Case{32, false, true, false}, Case{705, true, false, false},
          Case{40, true, true, true}, Case{43, true, true, true}})
    {
        SCOPED_TRACE(c.iType);
        const auto cameras = Load("192.0.2." + std::to_string(iAddress++), 1, c.iType);
        CStreamConfig page;
        page.OnPageOpen();
        ASSERT_TRUE(page.SelectStream(cameras[0]));
        Ui::CStreamConfigClass& ui = *page.Form();
        // Tries to put Motion on show before the reload. For type 32 the button is disabled, so
        // the click does nothing and the page stays on Picture.
        if (c.bArea)
            QTest::mouseClick(ui.btnMotion, Qt::LeftButton);
        QuadrelSim::ClearJournal();
        page.OnUserSwitch(); // loads the camera again, on the page shown
        EXPECT_EQ(ConfigReads("1100"), 1) << "the device-wide reads are made for every type";
        EXPECT_EQ(page.DeviceType(), c.iType);
        EXPECT_EQ(ui.stackedWidget->isEnabled(), c.bArea);
        // isEnabledTo ignores the state of the frame itself and asks only whether the button would
        // be enabled if the frame were. That keeps this check apart from the one on the whole page
        // area.
        EXPECT_EQ(ui.btnMotion->isEnabledTo(ui.m_pConfigTypeFrm), c.bDetection);
        EXPECT_EQ(ui.btnCover->isEnabledTo(ui.m_pConfigTypeFrm), c.bDetection);
        EXPECT_EQ(ui.btnShedule->isEnabledTo(ui.m_pConfigTypeFrm), c.bDetection);
        // Motion survives the reload only where both flags hold: types 65, 40 and 43 stay on it,
        // while 32 and 705 end on Picture.
        EXPECT_EQ(page.CurrentPage(),
                  c.bArea && c.bDetection ? CStreamConfig::PAGE_MOTION : CStreamConfig::PAGE_PICTURE);
        // The page is never shown in this test, so isVisible would be false for every type;
        // isVisibleTo asks whether the button would appear along with the page.
        EXPECT_EQ(ui.m_pBtnSmartDevCfg->isVisibleTo(&page), c.bSmart);
        if (c.bSmart)
        {
            // The analysis library puts its panel into the dialog, which closes as the operator would.
            bool bPanel = false;
            // The handler is set up before the click because the dialog opens and closes within
            // that click. This also keeps the captured bPanel alive for as long as the handler
            // needs it.
            WhenModal<CSmartDevCfg>(
                [&bPanel](CSmartDevCfg* pDialog)
                {
                    bPanel = Tessvia::Panel() != nullptr;
                    pDialog->CloseButton()->click();
                });
            QTest::mouseClick(ui.m_pBtnSmartDevCfg, Qt::LeftButton);
            EXPECT_TRUE(bPanel);
            // Closing the dialog must also close the analysis library, not just hide its panel.
            EXPECT_FALSE(Tessvia::IsOpen());
        }
    }
}

TEST_F(CameraSettingsPageTest, AZeroChannelCameraHasOnlyItsConnectionPage)
{
    Load("192.0.2.82", 1);
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = Groups()->AddGroup("Zero");
    Vexmira::CHandle<Vexmira::CStream> hZero;
    // Picks the device's zero channel by its type rather than by position. If there were none,
    // hZero would stay empty and the assertion below would end the test.
    for (const auto& hChannel : ChannelsOf(m_hDevice))
        if (hChannel->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ZERO)
            hZero = hGroup->AddStream(hChannel, 0);
    ASSERT_FALSE(hZero.IsEmpty());
    // Load rebuilt the models before this group and its camera existed, so they are rebuilt to
    // include them.
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.OnPageOpen();
    ASSERT_TRUE(page.SelectStream(hZero));
    Ui::CStreamConfigClass& ui = *page.Form();
    EXPECT_EQ(page.CurrentPage(), CStreamConfig::PAGE_CONNECTION);
    EXPECT_FALSE(ui.m_pcomboBox_Connection_Stream->isEnabled());
    for (QToolButton* pButton : {ui.btnPicture, ui.btnQuality, ui.btnShedule, ui.btnOSD, ui.btnMotion,
                                 ui.btnCover, ui.btnVideoLoss, ui.btnPTZ})
        EXPECT_FALSE(pButton->isEnabled()) << pButton->objectName().toStdString();
    EXPECT_TRUE(ui.btnConnection->isEnabled());
}

TEST_F(CameraSettingsPageTest, WithoutTheCameraRightThePagesStayClosed)
{
    Load("192.0.2.83", 1);
    auto& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    // The operator is granted nothing here, unlike in the preview test at the end, so the camera
    // configuration right is the one found missing.
    ASSERT_TRUE(users.Login("operator", "pw"));
    CStreamConfig page;
    QuadrelSim::ClearJournal();
    page.OnPageOpen();
    // Only the end of the notice is compared, which leaves the text in front of the permission
    // message free.
    EXPECT_TRUE(CBusinessInterfaceMgr::Instance()->LastNotice().endsWith(
        g_GetStreamPermissionMessage(Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION)))
        << CBusinessInterfaceMgr::Instance()->LastNotice().toStdString();
    EXPECT_FALSE(page.Form()->stackedWidget->isEnabled());
    EXPECT_FALSE(page.Form()->m_pBtnDvrCfg->isEnabled());
    // The refusal comes before any device access: not even the device parameters, read on every
    // permitted load, are asked for.
    EXPECT_EQ(ConfigReads("1100"), 0);
}

TEST_F(CameraSettingsPageTest, TheFormsLinksAndTabChain)
{
    // No camera is loaded and the page is not opened, so these checks see the form as its
    // constructor leaves it.
    CStreamConfig page;
    Ui::CStreamConfigClass& ui = *page.Form();
    // The labels and controls that follow the event stream check box as one group; a widget added
    // to that group belongs in this list too.
    const std::vector<QWidget*> vecEvent = {ui.label_17,
                                            ui.m_pRankBtnEvent,
                                            ui.label_2,
                                            ui.m_pcomboBox_Eventstream,
                                            ui.m_pBtnAdvEventStreamCfg,
                                            ui.label_15,
                                            ui.m_label_Eventstream};
    for (QWidget* pWidget : vecEvent)
        EXPECT_FALSE(pWidget->isEnabled()) << pWidget->objectName().toStdString();
    ui.m_pEventCheckBox->setChecked(true);
    for (QWidget* pWidget : vecEvent)
        EXPECT_TRUE(pWidget->isEnabled()) << pWidget->objectName().toStdString();
    ui.m_pEventCheckBox->setChecked(false);
    EXPECT_FALSE(ui.m_pcomboBox_Eventstream->isEnabled());
    // The server box is enabled until its check box first changes.
    EXPECT_TRUE(ui.m_pSMSCBox->isEnabled());
    // A check box signals only when its state changes. Switching it on and then off guarantees a
    // change whatever it began as, and ends with it unchecked.
    ui.m_pcheckBox_Connection_UseSMS->setChecked(true);
    ui.m_pcheckBox_Connection_UseSMS->setChecked(false);
    EXPECT_FALSE(ui.m_pSMSCBox->isEnabled());
    // Eleven of the twelve step buttons start disabled.
    int iEnabled = 0;
    for (QToolButton* pButton : ui.pagePicture->findChildren<QToolButton*>())
        iEnabled += pButton->isEnabled() ? 1 : 0;
    // The count proves that just one button is enabled, and the next line tells which one it is.
    EXPECT_EQ(iEnabled, 1);
    EXPECT_TRUE(ui.btnSaturationDecrease->isEnabled());
    // Finds where Tab would go by walking the focus chain past widgets whose policy lacks the
    // TabFocus bit. It steps before it tests, so the starting widget is not its own answer unless
    // the ring comes round to it. Disabled and hidden widgets are not skipped.
    const auto nextTab = [](QWidget* pWidget)
    {
        do
            pWidget = pWidget->nextInFocusChain();
        while ((pWidget->focusPolicy() & Qt::TabFocus) == 0);
        return pWidget;
    };
    EXPECT_EQ(nextTab(ui.m_pBtnCCDParam), ui.btnQuality);
    // isHidden is true for a child only when it was hidden explicitly, so it gives a meaningful
    // answer even though the page itself is not shown.
    EXPECT_TRUE(ui.btnPrivacy->isHidden());
    EXPECT_TRUE(ui.btnHostDevice->isHidden());
    EXPECT_EQ(ui.frameLeft->minimumWidth(), 355);
    EXPECT_EQ(ui.frameLeft->maximumWidth(), 354);
}

TEST_F(CameraSettingsPageTest, WithoutThePreviewRightThePagesStayUsableWithoutVideo)
{
    const auto cameras = Load("192.0.2.91", 1);
    Vexmira::StreamInfo info;
    cameras[0]->GetInfo(info);
    auto& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    // Grants the camera configuration right for this one camera, identified by its LSH, and
    // nothing else. The preview right is then the only one the page finds missing.
    ASSERT_TRUE(users.GetUserByName("operator")
                    ->GrantRight(Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION, info.LSH));
    ASSERT_TRUE(users.Login("operator", "pw"));
    CStreamConfig page;
    page.OnPageOpen();
    EXPECT_TRUE(CBusinessInterfaceMgr::Instance()->LastNotice().endsWith(
        g_GetStreamPermissionMessage(Vexmira::RightKind::RIGHT_PREVIEW)))
        << CBusinessInterfaceMgr::Instance()->LastNotice().toStdString();
    EXPECT_TRUE(page.Form()->stackedWidget->isEnabled());
    // No video starts, yet the pages are enabled and switching still works: a missing preview
    // right must not block configuration, whereas a missing configuration right closes everything.
    EXPECT_FALSE(page.PreviewWnd()->IsReady());
    QTest::mouseClick(page.Form()->btnQuality, Qt::LeftButton);
    EXPECT_EQ(page.CurrentPage(), CStreamConfig::PAGE_QUALITY);
}

} // namespace
