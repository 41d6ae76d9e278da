// The camera settings' advanced dialogs ask the device from a worker behind the wait dialog: against a
// call that hangs, Cancel frees the window at once while the call goes on, the dialog opens nothing, and
// the late answer lands nowhere.
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CameraPages/AdvancedRecordCfg.h"
#include "Pages/Config/CameraPages/AdvancedResolutionCfg.h"
#include "Pages/Config/CameraPages/AdvancedSnapshotCfg.h"
#include "Pages/Config/CameraPages/CSmartDevCfg.h"
#include "Pages/Config/CameraPages/ui_AdvancedResolutionCfgClass.h"
#include "Pages/Config/CameraPages/ui_AdvancedSnapshotCfgClass.h"
#include "Public/CPushButton.h"
#include "support/WaitDialogCancel.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/SimControl.h>
#include <tessvia/TessviaControl.h>

#include <QComboBox>
#include <QEvent>
#include <QScopeGuard>

#include <functional>
#include <memory>
#include <string>

namespace
{

// Counts the times a widget was shown.
class CShowCounter : public QObject
{
public:
    explicit CShowCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int Shown() const { return m_iShown; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show)
            ++m_iShown;
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    int m_iShown = 0;
};

class AdvancedDialogJobs : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        QuadrelSim::ReleaseHangs();
        QuadrelSim::ClearFaults();
        Tessvia::Reset();
        CLiveWorldFixture::TearDown();
    }
};

// Each dialog's device call hangs: Cancel frees the window at once with the call still held, exec()
// opens nothing, and once the call comes back nothing of its answer reaches the dialog.
TEST_F(AdvancedDialogJobs, ACancelledReadOpensNothingAndItsLateAnswerLandsNowhere)
{
    struct Made
    {
        std::unique_ptr<CBaseDialog> pDialog;
        bool bStarted = false; // what the dialog's set-up answered
    };
    const struct
    {
        const char* pszName;
        QuadrelSim::Fault fault;
        std::function<Made(const Vexmira::CHandle<Vexmira::CDevice>&)> make;
        bool bStartedOnCancel;
        std::function<bool(CBaseDialog&)> landed; // something of the late answer reached the dialog
    } ROWS[] = {
        {"the encoding dialog's stream limits",
         {"QDR_GetDeviceAbility", 0, -1, 1, -1, 1025, 0},
         [](const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
         {
             auto pDialog = std::make_unique<AdvancedResolutionCfg>(nullptr);
             QDR_COMPRESS_CFG record{};
             record.size = sizeof(record);
             record.mainStream.resolution = 27;
             pDialog->SetUserID(hDevice->GetUserID());
             pDialog->SetChannel(1);
             pDialog->SetStreamIndex(0);
             pDialog->SetCompressBlock(record);
             const bool bBuilt = pDialog->BuildChoices();
             return Made{std::move(pDialog), bBuilt};
         },
         false,
         [](CBaseDialog& dialog)
         {
             const Ui::AdvancedResolutionCfgClass& ui = static_cast<AdvancedResolutionCfg&>(dialog).Form();
             return ui.m_pcomboBox_FrameRate->count() > 0 || ui.m_pcomboBox_MaxBitrate->count() > 0;
         }},
        {"the snapshot dialog's resolutions",
         {"QDR_GetDeviceAbility", 0, -1, 1, -1, 1026, 0},
         [](const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
         {
             auto pDialog = std::make_unique<AdvancedSnapshotCfg>(nullptr);
             QDR_CAPTURE_CFG record{};
             record.timingInterval = 3;
             const bool bSet = pDialog->SetSnapshotCfg(hDevice->GetUserID(), 1, record, nullptr, true, true);
             return Made{std::move(pDialog), bSet};
         },
         false,
         [](CBaseDialog& dialog)
         {
             const Ui::AdvancedSnapshotCfgClass& ui = static_cast<AdvancedSnapshotCfg&>(dialog).Form();
             return ui.m_pTimeResolutionCmb->count() > 0 || ui.m_pEventResolutionCmb->count() > 0;
         }},
        // A Cancel is not the library's failure: the page says nothing and the dialog opens nothing.
        {"the smart-analysis dialog's login",
         {"QDR_Login_V30", 0, -1, 1, -1, 0, 0},
         [](const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
         {
             auto pDialog = std::make_unique<CSmartDevCfg>(nullptr);
             TESSVIA_CHANNEL record{};
             CSmartDevCfg::FillChannelRecord(*hDevice.Pin(), 1, record);
             pDialog->SetChannelInfo(record);
             const bool bStarted = pDialog->InitLibrary();
             return Made{std::move(pDialog), bStarted};
         },
         true,
         [](CBaseDialog&) {
             return Tessvia::IsOpen() || Tessvia::Panel() != nullptr ||
                    QuadrelSim::CountCalls("TessviaInit") > 0;
         }},
    };
    int iAddress = 170;
    for (const auto& row : ROWS)
    {
        SCOPED_TRACE(row.pszName);
        Cameras("192.0.2." + std::to_string(iAddress++), 1);
        const int iSessions = QuadrelSim::SessionCount();
        QuadrelSim::ClearJournal();
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::InjectFault(row.fault);
        Made made;
        int iResult = -1;
        int iShown = -1;
        const CancelledWait cancelled = CancelWhileHung(
            [&]
            {
                made = row.make(m_hDevice);
                CShowCounter shows(made.pDialog.get());
                iResult = made.pDialog->exec();
                iShown = shows.Shown();
            });
        ExpectFreedAtOnce(cancelled);
        RecordProperty(std::string("freed_ms, ") + row.pszName, std::to_string(cancelled.i64FreedMs));
        RecordProperty(std::string("longest_gap_ms, ") + row.pszName,
                       std::to_string(cancelled.i64LongestGap));
        ASSERT_NE(nullptr, made.pDialog);
        EXPECT_EQ(row.bStartedOnCancel, made.bStarted);
        EXPECT_EQ(QDialog::Rejected, iResult);
        EXPECT_EQ(0, iShown) << "a cancelled read opens nothing";

        ReleaseAndWait(row.fault.function);
        EXPECT_FALSE(row.landed(*made.pDialog)) << "the late answer is dropped";
        EXPECT_EQ(0, made.pDialog->exec()) << "still nothing to open";
        EXPECT_EQ(iSessions, QuadrelSim::SessionCount()) << "no login is left behind";
    }
}

// The record dialog edits the page's copies only: opening it and taking it asks the device nothing.
TEST_F(AdvancedDialogJobs, TheRecordDialogAsksTheDeviceNothing)
{
    Cameras("192.0.2.180", 1);
    QuadrelSim::ClearJournal();
    AdvancedRecordCfg dialog(nullptr);
    QDR_RECORD_CFG record{};
    record.recordDays = 12;
    dialog.SetRecordBlock(record);
    dialog.ShowSettings(true);
    WhenModal<AdvancedRecordCfg>([](AdvancedRecordCfg* pDialog) { pDialog->OkButton()->click(); });
    EXPECT_EQ(QDialog::Accepted, dialog.exec());
    EXPECT_EQ(12u, dialog.RecordBlock().recordDays);
    EXPECT_TRUE(QuadrelSim::Journal().empty());
}

} // namespace
