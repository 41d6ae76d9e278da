// The device's Files page alone on the device form, driven by a bare frame (no device dialog) over the
// simulated world: the channels of both searches from the records, the pictures searched into the
// page's list, and the backup and export refused with nothing chosen, the list kept.

#include "MaintHarness.h"
#include "PageHost.h"

#include "Pages/Config/DevicePages/CDeviceFilePage.h"

#include "InfoMgr/CapabilitySet/CBasicCapability.h"

#include <QApplication>
#include <QDateTime>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace
{

class DeviceFilePageAlone : public CMaintFixture
{
protected:
    void SetUp() override
    {
        CMaintFixture::SetUp();
        SetUpWholeForm(m_ui, m_form);
        m_form.show();
    }

    // The page of a device of type 196 with the parameters read as the dialog's first show reads them
    // and IP channels 33 and 35 in use, shown as the dialog shows it on the first visit.
    CDeviceFilePage& Open(const char* pszAddress)
    {
        m_hDevice = AddProfileDevice(196, pszAddress);
        ShareLoginAndParams(m_shared, m_ui, m_form, m_app, m_hDevice);
        m_shared.pIPParaCfg = std::make_unique<CRecordPair<QDR_IPPARA_CFG>>();
        QDR_IPPARA_CFG& ipChannels = m_shared.pIPParaCfg->working;
        ipChannels.firstIpChannel = 33;
        ipChannels.streams[0].ipDevice = 1;
        ipChannels.streams[2].ipDevice = 2;
        m_pPage =
            &m_host.AddPage<CDeviceFilePage>(m_shared, m_basicCap, [] { return QStringLiteral("lobby"); });
        m_pPage->InitialControls();
        m_ui.m_pStackedWidget->setCurrentIndex(8); // the Files page in front
        // The visit calls the page's Show.
        m_host.VisitPage(0);
        return *m_pPage;
    }

    // The pictures of the last hour, searched as the operator does.
    void SearchLastHour()
    {
        m_pPage->OnSnapshotFileRadioClick();
        const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
        m_ui.m_pSnapshotStartDateTime->setDateTime(hourAgo);
        m_ui.m_pSnapshotStopDateTime->setDateTime(hourAgo.addSecs(3600));
        m_pPage->OnSnapshotSearchClick();
        // Search is offered again once the worker has ended.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_ui.m_pSnapshotSearchBtn->isEnabled(); }, TimeLimit(10000)));
    }

    QWidget m_form;
    Ui::DeviceWndConfig m_ui;
    Vexmira::CRemoteConfigApp m_app;
    Vexmira::CBasicCapability m_basicCap;
    DeviceConfigShared m_shared;
    CPageHost m_host;
    CDeviceFilePage* m_pPage = nullptr;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
};

// Both channel boxes list the analog cameras of the parameters and the IP cameras in use, each with
// its SDK channel less one; the radios are offered, record files first, and the export goes with the
// pictures.
TEST_F(DeviceFilePageAlone, ShowsTheChannelsOfTheRecordsAndSwitchesBetweenTheSearches)
{
    Open("192.0.2.194");
    const int iAnalog = m_shared.deviceCfg.working.common.analogChannels;
    ASSERT_GE(iAnalog, 1);
    for (QComboBox* pBox : {m_ui.m_pcomboBoxChannel, m_ui.m_pSnapshotChannelCmb})
    {
        ASSERT_EQ(pBox->count(), iAnalog + 2);
        EXPECT_EQ(pBox->itemText(0), "Camera 01");
        EXPECT_EQ(pBox->itemData(0).toInt(), 0);
        EXPECT_EQ(pBox->itemText(iAnalog), "IP Camera 01");
        EXPECT_EQ(pBox->itemData(iAnalog).toInt(), 32);
        EXPECT_EQ(pBox->itemText(iAnalog + 1), "IP Camera 03");
        EXPECT_EQ(pBox->itemData(iAnalog + 1).toInt(), 34);
    }
    EXPECT_TRUE(m_ui.m_pSnapshotFileRadio->isVisibleTo(&m_form));
    EXPECT_EQ(m_ui.m_pFileStackWidget->currentIndex(), 0);
    EXPECT_FALSE(m_ui.m_pBtnExportPic->isVisibleTo(&m_form));
    m_pPage->OnSnapshotFileRadioClick();
    EXPECT_EQ(m_ui.m_pFileStackWidget->currentIndex(), 1);
    EXPECT_TRUE(m_ui.m_pBtnExportPic->isVisibleTo(&m_form));
    m_pPage->OnRecordFileRadioClick();
    EXPECT_EQ(m_ui.m_pFileStackWidget->currentIndex(), 0);
    EXPECT_FALSE(m_ui.m_pBtnExportPic->isVisibleTo(&m_form));
}

// The picture search posts its batches to the page, which lists them. With none checked, the backup
// of pictures or of record files is refused with a notice, opens nothing and keeps the list.
TEST_F(DeviceFilePageAlone, PicturesAreListedAndAChoiceOfNoneIsRefusedKeepingThem)
{
    Open("192.0.2.195");
    SearchLastHour();
    CTableView* pTable = m_ui.m_pSnapshotFileList;
    const int iRows = pTable->GetRowCount();
    ASSERT_GE(iRows, 2);
    EXPECT_TRUE(pTable->GetItemText(0, 3).endsWith("K"));

    struct Case
    {
        const char* pszName;
        bool bPictures; // the pictures in front, else the record files
        void (CDeviceFilePage::*action)();
        const char* pszNotice;
    };
    const Case aCases[] = {
        {"pictures backed up", true, &CDeviceFilePage::BackupFile, "Please select one file at least."},
        {"record files backed up", false, &CDeviceFilePage::BackupFile, "Please select one file at least."},
    };
    for (const Case& test : aCases)
    {
        SCOPED_TRACE(test.pszName);
        if (test.bPictures)
            m_pPage->OnSnapshotFileRadioClick();
        else
            m_pPage->OnRecordFileRadioClick();
        QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
        QuadrelSim::ClearJournal();
        (m_pPage->*test.action)();
        ASSERT_TRUE(notices.count() == 1 || notices.wait(TimeLimit(5000)));
        EXPECT_EQ(notices.takeFirst().at(0).toString(), test.pszNotice);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(JournalSets().empty());
        EXPECT_EQ(pTable->GetRowCount(), iRows);
    }
}

} // namespace
