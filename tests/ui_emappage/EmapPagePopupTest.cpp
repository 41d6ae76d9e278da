// The page's popups over the simulated world: a changed hot spot takes its popup to the new camera, and
// a user change closes them all.
#include "Emap/CCameraNode.h"
#include "Emap/CEMapAddHotspot.h"
#include "Emap/CEMapPreviewMgr.h"
#include "Emap/CEMapPreviewPlayDlg.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Pages/Emap/CElectronicMap.h"
#include "PlayWnd/CPreviewPlayFrame.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"
#include "support/ModalTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <QImage>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "EmapPageForm.h"
#include "support/TimeLimitTestSupport.h"

namespace
{

// Gives each test three cameras, one map with a hot spot for the first of them, and a page already
// in edit mode.
class EmapPagePopups : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        // An ASSERT inside the base only leaves the base's own function; this wrapper ends SetUp
        // too when the base has failed.
        ASSERT_NO_FATAL_FAILURE(CLiveWorldFixture::SetUp());
        auto& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture/"));
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strAppDir + "/Video/"));
        m_cameras = Cameras("192.0.2.61", 3);
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        const QString strPath = m_dir.filePath("plan.png");
        ASSERT_TRUE(picture.save(strPath));
        Maps()->Init();
        std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
        Groups()->GetAllGroups(groups);
        const auto hMap = Maps()->AddEmap(groups.at(0), QFile::encodeName(strPath).toStdString());
        ASSERT_FALSE(hMap.IsEmpty());
        // The change test later expects this same position, 120 by 80, under another camera.
        hMap->AddHotSpot(m_cameras[0])->SetPos(120, 80);
        // The models are rebuilt once the map and its hot spot exist and before the page is made,
        // so the page opens on a model that already knows them.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
        m_pPage = std::make_unique<CElectronicMap>();
        m_pPage->resize(1000, 700);
        m_pPage->show();
        // Edit mode is entered here because both tests go on to press buttons that change hot
        // spots.
        PageForm(*m_pPage)->m_pBtnEditEMap->click();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the page goes before the models it shows, and
        // those before the maps.
        m_pPage.reset();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        Maps()->Release();
        CLiveWorldFixture::TearDown();
    }

    static Vexmira::CEmapMgr* Maps() { return Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance(); }

    // The popup of the page's first camera marker, playing.
    CEMapPreviewPlayDlg* OpenFirst()
    {
        // value(0) yields null for an empty list, where an index would be out of range; the
        // caller's ASSERT then ends the test.
        CCameraNode* pNode = m_pPage->CameraNodes().value(0);
        EXPECT_NE(pNode, nullptr);
        if (pNode == nullptr)
            return nullptr;
        pNode->ShowVideo();
        CEMapPreviewPlayDlg* pDlg = m_pPage->PreviewMgr()->DialogOf(pNode->GetStream());
        EXPECT_NE(pDlg, nullptr);
        // A popup that does not start playing in time is recorded as a failure but still returned.
        if (pDlg != nullptr)
            EXPECT_TRUE(QTest::qWaitFor([pDlg] { return pDlg->IsPlaying(); }, TimeLimit(5000)));
        return pDlg;
    }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/emap popups XXXXXX")};
    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_cameras;
    std::unique_ptr<CElectronicMap> m_pPage;
};

TEST_F(EmapPagePopups, AChangedCameraKeepsItsPlaceAndTakesThePopupAlong)
{
    CElectronicMap& page = *m_pPage;
    CEMapPreviewPlayDlg* pDlg = OpenFirst();
    ASSERT_NE(pDlg, nullptr);
    // Child row 1 of the group is expected to select hot spot 0, the one the modify button then
    // works on.
    PageForm(page)->m_pGroupsTree->setCurrentIndex(page.Model()->index(1, 0, page.CurrentGroup()));
    page.ClickedGroup(PageForm(page)->m_pGroupsTree->currentIndex());
    ASSERT_EQ(0, page.SelectedHotspot());
    // Set up before the click, since the handler has to be waiting when the click opens the
    // dialog.
    WhenModal<CEMapAddHotspot>(
        [](CEMapAddHotspot* pDialog)
        {
            // Row 1 of the pick list is the second camera, as the checks on m_cameras[1] below
            // show.
            emit pDialog->PickTable()->SignalClickRelease(pDialog->PickModel()->index(1, 0));
            pDialog->OkButton()->click();
        });
    PageForm(page)->m_pBtnModifyCamera->click();
    const auto hMap = Maps()->GetEmapByGroup(Groups()->GetGroupOfStream(m_cameras[1]));
    const auto hSpot = hMap->GetHotSpotByStream(m_cameras[1]);
    ASSERT_FALSE(hSpot.IsEmpty());
    EXPECT_EQ(120, hSpot->GetInfo().XPos);
    EXPECT_EQ(80, hSpot->GetInfo().YPos);
    // The spot was changed, not copied: the first camera has none left on this map.
    EXPECT_TRUE(hMap->GetHotSpotByStream(m_cameras[0]).IsEmpty());
    // It is the same dialog object, now found under the new stream, and its frame has switched to
    // that stream too.
    EXPECT_EQ(pDlg, page.PreviewMgr()->DialogOf(m_cameras[1]));
    EXPECT_EQ(m_cameras[1], pDlg->Frame()->GetStream());
}

TEST_F(EmapPagePopups, AUserChangeAndTheHotSpotsRemovalCloseThePopups)
{
    CElectronicMap& page = *m_pPage;
    CEMapPreviewPlayDlg* pDlg = OpenFirst();
    ASSERT_NE(pDlg, nullptr);
    page.OnUserSwitch();
    // Closing hides the dialog without deleting it, which is why the pointer can still be read
    // here.
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_TRUE(page.PreviewMgr()->OpenStreams().isEmpty());

    // Opening the same camera again brings back the same dialog object.
    ASSERT_EQ(OpenFirst(), pDlg);
    page.HotspotClicked(0, false);
    // The hook answers the removal's question with 1, so no message box waits for a user. The old
    // hook is put back right after the click, or later tests would get this answer too.
    const auto pfnOld = SetMessageBoxHook([](const QString&, const QString&, bool) { return 1; });
    PageForm(page)->m_pRemoveHotspot->click();
    SetMessageBoxHook(pfnOld);
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_TRUE(page.PreviewMgr()->OpenStreams().isEmpty());
}

} // namespace
