// The system options dialog: what it shows of the stored settings, what Save, Default and Close
// store and set off, the rights, the folder and e-mail checks, and the play buttons.
#include "OptionsTestFixture.h"

#include "Public/ClientConfigList.h"
#include "support/FactoryFiles.h"
#include "support/WaitTestSupport.h"

#include <quadrel/SimControl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

// Checks the system options dialog against the stored settings. A test puts values into the shared
// system and e-mail records, builds a dialog that shows them, changes controls through Form(), and
// calls OnSave(), OnDefault() or OnClose(). It then compares the records, notices, log rows and
// recorded hook calls. The records outlive each dialog, so table-driven tests that need a known
// start restore the defaults for every case. Modal boxes need an answer callback in place before
// the step that opens them.
class SystemOptionTest : public COptionsFixture
{
protected:
    // Both texts must match an entry exactly. The journal keeps growing until it is cleared, so a
    // caller clears it before the step it wants to count.
    static int CountJournal(const std::string& strFunction, const std::string& strArguments)
    {
        int iCount = 0;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            iCount += entry.function == strFunction && entry.arguments == strArguments ? 1 : 0;
        return iCount;
    }
};

TEST_F(SystemOptionTest, StoredValuesShowAsTheTablesSayAndOutsideValuesSurviveSave)
{
    struct Case
    {
        const char* what;
        // Functions rather than values, so that a setting is made, or read back, only when its own
        // case runs.
        std::function<void()> store;
        const char* combo;
        QString shown; // empty: no current item
        std::function<int()> stored;
        int storedAfterSave;
    };
    // Dwell and log times between two steps move up to the next one: 45 s shows "1m" and is saved
    // as 60, 20 days shows "A Month" and is saved as 30. Values beyond the table, such as 400 s or
    // 31 days, select nothing and must come through a save unchanged.
    const Case cases[] = {
        {"dwell 45 s shows the next step", [] { System().SetTVWallCycleTime(45); }, "m_pCmbTvwallCycleTime",
         "1m", [] { return Stored().TVWallCycleTime; }, 60},
        {"dwell 400 s is above the table", [] { System().SetTVWallCycleTime(400); }, "m_pCmbTvwallCycleTime",
         "", [] { return Stored().TVWallCycleTime; }, 400},
        {"logs kept 20 days", [] { System().SetLogRetentionTime(20); }, "m_pCmbLogRemainTime", "A Month",
         [] { return Stored().LogRetentionTime; }, 30},
        {"logs kept 31 days", [] { System().SetLogRetentionTime(31); }, "m_pCmbLogRemainTime", "",
         [] { return Stored().LogRetentionTime; }, 31},
        {"instant playback 700 s", [] { System().SetInstantPlaybackTime(700); }, "m_pCmbInstantPlaybackTime",
         "", [] { return Stored().InstantPlaybackTime; }, 700},
        {"port 5", [] { System().SetCOMJoystick(5); }, "m_pCmbCOMJoystick", "",
         [] { return Stored().COMJoystick; }, 5},
        {"port 2", [] { System().SetCOMJoystick(2); }, "m_pCmbCOMJoystick", "COM2",
         [] { return Stored().COMJoystick; }, 2},
        {"display scale 3", [] { System().SetDisplayScale(3); }, "m_pCmbDisplayScale", "",
         [] { return Stored().DisplayScale; }, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The value has to be stored before the dialog is built, since the dialog takes what it
        // shows from the record.
        c.store();
        System().Save();
        CSystemOptionWidget dialog;
        auto* pCombo = dialog.findChild<QComboBox*>(c.combo);
        ASSERT_NE(nullptr, pCombo);
        EXPECT_EQ(c.shown, pCombo->currentText());
        // This binds only when no text is expected: the index must then be -1, so the blank means
        // no selection and not an item with an empty text.
        EXPECT_EQ(c.shown.isEmpty() ? -1 : pCombo->currentIndex(), pCombo->currentIndex());
        // Something else changes; the save leaves an unshown value as it is.
        dialog.Form()->m_pChkResumePreview->click();
        dialog.OnSave();
        EXPECT_EQ(c.storedAfterSave, c.stored());
        // The next case must not inherit this value or the flipped resume box.
        System().RestoreDefault();
    }
}

// The colour of a button's face beside its text, as drawn.
QColor FaceColour(QWidget* pButton)
{
    // The sample lies six pixels from the left edge at half height. The button must already be
    // laid out, so callers show the dialog first.
    const QImage image = pButton->grab().toImage();
    return image.pixelColor(6, image.height() / 2);
}

// Sums the differences of the three colour channels, ignoring alpha: 0 for equal colours, 765 for
// black against white. For example, (10, 20, 30) and (20, 20, 25) are 10 + 0 + 5 = 15 apart.
int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The chosen performance shows at a glance, and "High" is whole also in a larger font.
TEST_F(SystemOptionTest, PerformanceRowsShowTheChosenRankWithWholeTexts)
{
    System().SetNetworkPerformance(1); // rank 2: "Low" and "Middle" lit
    System().Save();
    CSystemOptionWidget dialog;
    QFont font = dialog.font();
    // Four points larger than the dialog's own font, set before showing so that the first layout
    // already has to make room for it.
    font.setPointSize(font.pointSize() + 4);
    dialog.setFont(font);
    dialog.show();
    // Widths and drawn colours mean something only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QList<QPushButton*> buttons =
        dialog.Form()->m_pRankBtnNetworkPerformance->findChildren<QPushButton*>();
    // The colour checks below index all three buttons, so a different count has to end the test
    // here.
    ASSERT_EQ(3, buttons.size());
    // A button narrower than its size hint would cut its text.
    for (QPushButton* pButton : buttons)
        EXPECT_GE(pButton->width(), pButton->sizeHint().width()) << pButton->text().toStdString();
    EXPECT_EQ(2u, dialog.Form()->m_pRankBtnNetworkPerformance->GetRank());
    // Two lit faces may differ slightly in drawing, hence under 10 and not 0; lit against unlit
    // must be over 60 apart to be seen at a glance.
    EXPECT_LT(Distance(FaceColour(buttons[0]), FaceColour(buttons[1])), 10) << "both lit";
    EXPECT_GT(Distance(FaceColour(buttons[1]), FaceColour(buttons[2])), 60) << "lit against unlit";
}

TEST_F(SystemOptionTest, NothingChangedSavesNothingAndLogsNothing)
{
    CSystemOptionWidget dialog;
    // Any box that opened would be accepted and its text kept in m_modalTexts, so an unexpected
    // question shows up as a failed check and does not block the test.
    AnswerModals([](QDialog* pBox, const QString&) { pBox->accept(); });
    dialog.OnSave();
    // The operator still gets the confirmation although there was nothing to store.
    EXPECT_EQ(QStringList{"Save successful."}, NoticeTexts());
    EXPECT_EQ(0, LoggedRows(1800, "Local Parameters Settings"));
    // Closing asks nothing when nothing differs.
    dialog.OnClose();
    EXPECT_TRUE(StaysFalseFor([this] { return !m_modalTexts.isEmpty(); }, 50));
}

TEST_F(SystemOptionTest, PerformanceChangesAddTheirNotesAndOnlyTheNetworkSetsTheConnectTime)
{
    // Both start at 0, so a click on the second rank, stored as 1, is a real change.
    ASSERT_EQ(0, Stored().NetworkPerformance);
    ASSERT_EQ(0, Stored().PlayPerformance);
    struct Case
    {
        const char* what;
        // A pointer to member lets one loop click either rank button.
        CRankButton* Ui::CSystemOptionWidget::*rank;
        const char* note;
        int connectTimeCalls;
    };
    const Case cases[] = {
        {"network to middle", &Ui::CSystemOptionWidget::m_pRankBtnNetworkPerformance,
         "The network performance modified, please re-preview.", 1},
        {"CPU to middle", &Ui::CSystemOptionWidget::m_pRankBtnPlayPerformance,
         "The CPU performance modified, please replay the videos.", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // This undoes the network change of the first case, so the second changes the CPU rank
        // alone and gets one note.
        System().RestoreDefault();
        // Cleared after the restore, so that only calls made from here on are counted.
        QuadrelSim::ClearJournal();
        m_notices->clear();
        CSystemOptionWidget dialog;
        (dialog.Form()->*c.rank)->ClickRank2Btn();
        dialog.OnSave();
        EXPECT_EQ(QStringList{QString("Save successful.") + c.note}, NoticeTexts());
        EXPECT_EQ(c.connectTimeCalls, CountJournal("QDR_SetConnectTime", "waitTimeMs=15000, tryTimes=0"));
        // The first count wants the exact arguments, this one takes any. Equal results mean no
        // call went out with other values: 1 and 1 for the network, 0 and 0 for the CPU.
        EXPECT_EQ(c.connectTimeCalls, QuadrelSim::CountCalls("QDR_SetConnectTime"));
    }
    // Only the last case is still stored here, as each one began from the defaults.
    EXPECT_EQ(1, Stored().PlayPerformance);
    // One row for each of the two saves.
    EXPECT_EQ(2, LoggedRows(1800, "Local Parameters Settings"));
}

TEST_F(SystemOptionTest, TheSyncSwitchStartsAndStopsTheSyncThread)
{
    Vexmira::CSyncTimeMgr& sync = *Vexmira::CSingleton<Vexmira::CSyncTimeMgr>::GetInstance();
    ASSERT_FALSE(Stored().IsAutoSyncTime);
    {
        CSystemOptionWidget dialog;
        // The time field follows the check box at once, before any save.
        EXPECT_FALSE(dialog.Form()->m_pEditSyncTime->isEnabled());
        dialog.Form()->m_pChkAutoSyncTime->click();
        EXPECT_TRUE(dialog.Form()->m_pEditSyncTime->isEnabled());
        dialog.Form()->m_pEditSyncTime->setTime(QTime(3, 4, 5));
        dialog.OnSave();
        // The thread belongs to a shared object and outlives the dialog; the fixture's TearDown
        // stops it even when a check here fails.
        EXPECT_TRUE(sync.IsRunning());
        EXPECT_STREQ("03:04:05", Stored().SyncTime);
        // Only the time: stored, the thread left running.
        dialog.Form()->m_pEditSyncTime->setTime(QTime(6, 0, 0));
        dialog.OnSave();
        EXPECT_STREQ("06:00:00", Stored().SyncTime);
        EXPECT_TRUE(sync.IsRunning());
        dialog.Form()->m_pChkAutoSyncTime->click();
        dialog.OnSave();
        // Clearing the box is not enough by itself; the save is what ends the thread.
        EXPECT_FALSE(sync.IsRunning());
        // Off: the time is not saved.
        EXPECT_STREQ("06:00:00", Stored().SyncTime);
    }
}

TEST_F(SystemOptionTest, DisplayScaleChangesReachTheLiveWindows)
{
    CSystemOptionWidget dialog;
    dialog.Form()->m_pCmbDisplayScale->setCurrentIndex(2);
    dialog.OnSave();
    // The fixture's hook records each scale passed on, so this list is the full history of calls.
    EXPECT_EQ(std::vector<int>{2}, m_scales);
    dialog.OnSave();
    // A save with the same scale must not call the hook again.
    EXPECT_EQ(std::vector<int>{2}, m_scales);
    dialog.OnDefault();
    // Default goes back from 2 to 0, which is a change and so reaches the windows at once, with no
    // save.
    EXPECT_EQ((std::vector<int>{2, 0}), m_scales);
}

TEST_F(SystemOptionTest, EverySaveOpensTheKeyboardOnTheSavedPort)
{
    CSystemOptionWidget dialog;
    dialog.Form()->m_pCmbCOMJoystick->setCurrentIndex(dialog.Form()->m_pCmbCOMJoystick->findText("COM2"));
    dialog.OnSave();
    // Nothing changed since the first save, yet the port is opened again; the display scale, in
    // contrast, is passed on only when it differs.
    dialog.OnSave();
    EXPECT_EQ((std::vector<int>{2, 2}), m_keyboardPorts) << "the open port answers at once";
}

TEST_F(SystemOptionTest, PlayButtonsPlayTheAbsolutePathOrReportAMissingFile)
{
    const QString strWave = QString::fromStdString(m_strAppDir) + "/alarm.wav";
    QFile wave(strWave);
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    // Four bytes are enough: the recording sound output is checked for the path it was given, not
    // for what the file holds.
    wave.write("RIFF");
    wave.close();
    CSystemOptionWidget dialog;
    struct Case
    {
        const char* what;
        QString text;
        QString played; // empty: the missing-file notice
    };
    // Relative names are looked up beside the program. The running test's own file name is certain
    // to exist there, while alarm.wav was made in the application folder and so counts as missing.
    // A folder and an empty text are reported in the same way.
    const Case cases[] = {
        {"absolute", strWave, strWave},
        {"relative to the program folder", QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
         QCoreApplication::applicationFilePath()},
        {"relative and missing", "alarm.wav", ""},
        {"missing", QString::fromStdString(m_strAppDir) + "/none.wav", ""},
        {"a folder", QString::fromStdString(m_strAppDir), ""},
        {"empty", "", ""},
    };
    using Form = Ui::CSystemOptionWidget;
    // Pairs each path chooser with the button that plays it, so a button wired to another row's
    // chooser would fail.
    const std::pair<CPathComboBox * Form::*, CPushButton * Form::*> buttons[] = {
        {&Form::m_pCmbMotionSound, &Form::pBtnMotion},
        {&Form::m_pCmbVideoAbnormalSound, &Form::pBtnVideo},
        {&Form::m_pCmbAlarmInputSound, &Form::pBtnAlarm},
        {&Form::m_pCmbDveAbnormalSound, &Form::pBtnDevice},
    };
    for (const auto& [chooser, button] : buttons)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            m_pSound->ClearStarted();
            // The event list keeps its rows from case to case, so only the growth is compared; the
            // newest row comes first.
            const int iEvents = EventTexts().size();
            (dialog.Form()->*chooser)->setEditText(c.text);
            (dialog.Form()->*chooser)->setItemText(0, c.text);
            (dialog.Form()->*button)->click();
            if (c.played.isEmpty())
            {
                EXPECT_TRUE(m_pSound->Started().isEmpty());
                ASSERT_EQ(iEvents + 1, EventTexts().size());
                EXPECT_EQ("Local Parameters Settings File does not exist.", EventTexts().front());
            }
            else
            {
                EXPECT_EQ(QStringList{c.played}, m_pSound->Started());
                EXPECT_EQ(iEvents, EventTexts().size());
            }
        }
    }
}

TEST_F(SystemOptionTest, WithoutRight401EveryControlIsDisabledAndTheSettersRefuse)
{
    // The sign-in must come before the dialog is built, as the dialog sets its controls by the
    // user's rights.
    SignInOperator();
    CSystemOptionWidget dialog;
    EXPECT_FALSE(dialog.Form()->m_pSaveBtn->isEnabled());
    EXPECT_FALSE(dialog.Form()->m_pDefaultBtn->isEnabled());
    // The first three pages are disabled as a whole; on the e-mail page, index 3, each control is
    // checked by itself.
    for (int iPage = 0; iPage < 3; ++iPage)
    {
        dialog.OnShowSystemOption(iPage);
        EXPECT_FALSE(dialog.Form()->m_pStackedWidget->currentWidget()->isEnabled()) << iPage;
    }
    dialog.OnShowSystemOption(3);
    EXPECT_EQ(3, dialog.Form()->m_pStackedWidget->currentIndex());
    for (QWidget* pField : std::initializer_list<QWidget*>{
             dialog.Form()->m_pEditSmtpServer, dialog.Form()->m_pEditSmtpPort, dialog.Form()->m_pEditUserName,
             dialog.Form()->m_pEditPassword, dialog.Form()->m_pEditEmailFrom, dialog.Form()->m_pEditEmailTo,
             dialog.Form()->m_pSslCbox, dialog.Form()->pTestEmailBtn})
    {
        EXPECT_FALSE(pField->isEnabled()) << pField->objectName().toStdString();
    }
    // What a save would do is refused where it is stored.
    dialog.Form()->m_pCmbTvwallCycleTime->setCurrentIndex(7);
    dialog.Form()->m_pEditSmtpServer->setText("mail.example.com");
    // Code can still change disabled controls, so this save meets real differences and shows that
    // the refusal does not rest on the greyed controls alone.
    dialog.OnSave();
    // Still the default of 5 s, not the step chosen above.
    EXPECT_EQ(5, Stored().TVWallCycleTime);
    EXPECT_STREQ("", Email().GetData().SMTPAddr);
    // The setters refuse on their own too, with no dialog involved.
    EXPECT_FALSE(System().SetInstantPlaybackTime(600));
    EXPECT_FALSE(Email().SetEmailTo("x@example.com"));
    EXPECT_EQ(0, LoggedRows(1800, "Local Parameters Settings"));
}

TEST_F(SystemOptionTest, EmailTextsAreCheckedBeforeAnythingIsStored)
{
    struct Case
    {
        const char* what;
        const char* field;
        QString text;
        QString hint; // empty: saved
    };
    // The quote is refused in the name and in the password, while the colon is refused in the
    // server but allowed in the password. The last case is the only one that saves.
    const Case cases[] = {
        {"empty port", "m_pEditSmtpPort", "", "SMTP port No. ranges from 1 to 65535."},
        {"port 0", "m_pEditSmtpPort", "0", "SMTP port No. ranges from 1 to 65535."},
        {"colon in the server", "m_pEditSmtpServer", "smtp:25",
         "SMTP cannot contain the following symbol (')."},
        {"quote in the name", "m_pEditUserName", "o'neil", "Name cannot contain the following symbol (')."},
        {"slash in the sender", "m_pEditEmailFrom", "a/b@example.com",
         "Address cannot contain the following symbol (')."},
        {"quote in the password", "m_pEditPassword", "it's", "Password contain the following symbol (')."},
        {"colon in the password", "m_pEditPassword", "a:b", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSystemOptionWidget dialog;
        // A valid change on another page goes along with each text. If it were stored although the
        // text is refused, the checks would be running too late.
        dialog.Form()->m_pChkResumePreview->click();
        auto* pField = dialog.findChild<QLineEdit*>(c.field);
        ASSERT_NE(nullptr, pField);
        pField->setText(c.text);
        // setText() does not emit textEdited(), which Qt sends for typing only, so the signal is
        // sent by hand to make the password count as entered.
        if (pField == dialog.Form()->m_pEditPassword)
            emit pField->textEdited(c.text);
        // Compared with the value before the save, because this test does not restore the defaults
        // between cases.
        const bool bResume = Stored().IsResumePreview;
        dialog.OnSave();
        if (c.hint.isEmpty())
        {
            EXPECT_NE(bResume, Stored().IsResumePreview);
            EXPECT_STREQ("a:b", Email().GetData().SMTPPwd);
            continue;
        }
        EXPECT_EQ(bResume, Stored().IsResumePreview);
        // A refused save turns to the e-mail page, where the hint points at the text to mend.
        EXPECT_EQ(3, dialog.Form()->m_pStackedWidget->currentIndex());
        ASSERT_NE(nullptr, CToolLabel::Instance());
        EXPECT_EQ(c.hint, CToolLabel::Instance()->text());
    }
}

TEST_F(SystemOptionTest, ThePasswordFieldNeverHoldsTheStoredPassword)
{
    ASSERT_TRUE(Email().SetSMTPPwd("stored-secret"));
    ASSERT_TRUE(Email().SetSMTPAddr("mail.example.com"));
    Email().Save();
    {
        CSystemOptionWidget dialog;
        EXPECT_TRUE(dialog.Form()->m_pEditPassword->text().isEmpty());
        // The placeholder tells the operator that a password is stored without showing it.
        EXPECT_EQ("(unchanged)", dialog.Form()->m_pEditPassword->placeholderText());
        // The search goes through all levels of children, so line edits inside combo boxes are
        // covered as well.
        for (QLineEdit* pEdit : dialog.findChildren<QLineEdit*>())
            EXPECT_FALSE(pEdit->text().contains("stored-secret")) << pEdit->objectName().toStdString();
        // Untouched: another change keeps the stored password.
        dialog.Form()->m_pEditUserName->setText("desk");
        dialog.OnSave();
        EXPECT_STREQ("stored-secret", Email().GetData().SMTPPwd);
        EXPECT_STREQ("desk", Email().GetData().SMTPUserName);
        // Typed: replaces it.
        dialog.Form()->m_pEditPassword->clear();
        // Real key presses emit textEdited(), so here the field counts as changed without help.
        QTest::keyClicks(dialog.Form()->m_pEditPassword, "new-secret");
        dialog.OnSave();
        EXPECT_STREQ("new-secret", Email().GetData().SMTPPwd);
    }
    // A password saved a moment ago must not come back into a new dialog either.
    CSystemOptionWidget reopened;
    EXPECT_TRUE(reopened.Form()->m_pEditPassword->text().isEmpty());
}

TEST_F(SystemOptionTest, ChangedFoldersMustBeWritableFoldersOutsideTheSystem)
{
    namespace fs = std::filesystem;
    // Links in the application folder's path are resolved first, since the expected texts below
    // are compared with resolved paths.
    const fs::path dir = fs::canonical(m_strAppDir);
    fs::create_directories(dir / "Video");
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // case uses it.
    std::ofstream(dir / "plain-file") << "x";
    struct Case
    {
        const char* what;
        std::string chosen;
        std::string stored; // empty: refused with the hint
        QString hint;
    };
    // "Video/../Video/." must be stored as plain "Video". "New/Clips" does not exist and is
    // accepted all the same, while a path that is a file or leads through one is refused.
    const Case cases[] = {
        {"an existing folder, dots resolved", (dir / "Video/../Video/.").string(), (dir / "Video").string(),
         ""},
        {"a folder still to make", (dir / "New/Clips").string(), (dir / "New/Clips").string(), ""},
        {"a file", (dir / "plain-file").string(), "", "The path is not a folder."},
        {"below a file", (dir / "plain-file/x").string(), "", "The path is not a folder."},
        {"a system folder", "/usr/share/vexmira", "", "A system folder cannot hold the client's files."},
        {"the root", "/", "", "A system folder cannot hold the client's files."},
    };
    using Form = Ui::CSystemOptionWidget;
    // Both choosers follow the same rules, so every case runs once for pictures and once for
    // configuration files.
    for (CPathComboBox* Form::*chooser : {&Form::m_pCmbPicSavePath, &Form::m_pCmbConfigFileSavePath})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            System().RestoreDefault();
            CSystemOptionWidget dialog;
            // This second change shows whether a refused save stored anything at all; after the
            // restore the setting is off.
            dialog.Form()->m_pChkResumePreview->click();
            CPathComboBox* pChooser = dialog.Form()->*chooser;
            // Replaces the text of the first item, which is the one shown, in place of choosing
            // through a folder dialog.
            pChooser->setItemText(0, QString::fromStdString(c.chosen));
            dialog.OnSave();
            const char* pszStored =
                chooser == &Form::m_pCmbPicSavePath ? Stored().CaptureFile : Stored().DeviceConfigFile;
            if (c.stored.empty())
            {
                // Unchanged: the picture folder a fresh install uses, no configuration folder.
                EXPECT_EQ(chooser == &Form::m_pCmbPicSavePath ? Vexmira::CSystemParam::DefaultCaptureFolder()
                                                              : std::string(),
                          std::string(pszStored));
                EXPECT_FALSE(Stored().IsResumePreview);
                // The folders are on page 1, so the refused save has to bring that page forward.
                EXPECT_EQ(1, dialog.Form()->m_pStackedWidget->currentIndex());
                ASSERT_NE(nullptr, CToolLabel::Instance());
                EXPECT_EQ(c.hint, CToolLabel::Instance()->text());
                // The choice stays for the operator to mend.
                EXPECT_EQ(QString::fromStdString(c.chosen), pChooser->currentText());
            }
            else
            {
                EXPECT_EQ(c.stored, pszStored);
                // The chooser takes over the cleaned path, so it shows what was stored and not
                // what was typed.
                EXPECT_EQ(QString::fromStdString(c.stored), pChooser->currentText());
            }
        }
    }
    // "New/Clips" was accepted twice above, yet neither checking nor storing it may create the
    // folder.
    EXPECT_FALSE(fs::exists(dir / "New"));
}

TEST_F(SystemOptionTest, CloseAsksAboutChangesAndStaysOpenWhenTheSaveWasStopped)
{
    struct Case
    {
        const char* what;
        QString port;
        bool answerOk;
        bool saved;
        bool closed;
    };
    // Port 25 passes the checks and port 0 does not. In the last case OK is answered but the save
    // is stopped, so the dialog must stay open with its changes.
    const Case cases[] = {
        {"OK saves and closes", "25", true, true, true},
        {"Cancel closes unsaved", "25", false, false, true},
        {"OK with port 0 stays open unsaved", "0", true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The resume setting starts off in each case, so after the click its stored value says
        // directly whether the save happened.
        System().RestoreDefault();
        m_modalTexts.clear();
        m_notices->clear();
        CSystemOptionWidget dialog;
        dialog.show();
        dialog.Form()->m_pChkResumePreview->click();
        dialog.Form()->m_pEditSmtpPort->setText(c.port);
        // Set before OnClose(), which waits inside the question until the callback answers. Each
        // call replaces the callback of the case before.
        AnswerModals([&c](QDialog* pBox, const QString&) { c.answerOk ? pBox->accept() : pBox->reject(); });
        dialog.OnClose();
        EXPECT_EQ(QStringList{"Do you want to save the modified system settings?"}, m_modalTexts);
        EXPECT_EQ(c.saved, Stored().IsResumePreview);
        EXPECT_EQ(c.closed, !dialog.isVisible());
        // A save on closing shows no notice.
        EXPECT_TRUE(NoticeTexts().isEmpty());
    }
}

TEST_F(SystemOptionTest, DefaultRestoresBothRecordsAndShowsThem)
{
    // Both records are moved away from their defaults, so that restoring only one of them would be
    // noticed.
    ASSERT_TRUE(Email().SetSMTPAddr("mail.example.com"));
    Email().SetSMTPPort(587);
    Email().Save();
    System().SetTVWallCycleTime(60);
    System().Save();
    CSystemOptionWidget dialog;
    dialog.OnDefault();
    EXPECT_EQ("25", dialog.Form()->m_pEditSmtpPort->text());
    EXPECT_TRUE(dialog.Form()->m_pEditSmtpServer->text().isEmpty());
    EXPECT_EQ("5s", dialog.Form()->m_pCmbTvwallCycleTime->currentText());
    // Restoring removes the stored e-mail row from the database; it does not write one filled with
    // default values.
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TCfg_Email;"));
    EXPECT_EQ(QStringList{"System configuration restore the default configuration."}, NoticeTexts());
    // Two records were restored, but it counts as one operation and gives one row.
    EXPECT_EQ(1, LoggedRows(1800, "Local Parameters Settings"));
    // A second time nothing differs: nothing is shown or logged.
    dialog.OnDefault();
    EXPECT_EQ(1, NoticeTexts().size());
    EXPECT_EQ(1, LoggedRows(1800, "Local Parameters Settings"));
}

TEST_F(SystemOptionTest, KeysAndTheAutoLoginWarning)
{
    CSystemOptionWidget dialog;
    dialog.show();
    // QDialog by itself closes on Escape and presses a default button on Return or Enter; none of
    // these may close this dialog.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
    {
        QTest::keyClick(&dialog, key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    AnswerModals([](QDialog* pBox, const QString&) { pBox->reject(); });
    dialog.Form()->m_pChkAutoLogin->setChecked(true);
    // Turning automatic login on must ask nothing; the warning belongs to turning it off.
    EXPECT_TRUE(StaysFalseFor([this] { return !m_modalTexts.isEmpty(); }, 50));
    dialog.Form()->m_pChkAutoLogin->setChecked(false);
    EXPECT_EQ(QStringList{"You are required to use user name and password to log in next time"},
              m_modalTexts);
    // Only a save stores it.
    EXPECT_FALSE(Stored().IsAutoLogin);
}

TEST_F(SystemOptionTest, TheAutomaticLoginTokenFollowsTheSavedBox)
{
    const std::filesystem::path token =
        std::filesystem::path(m_strAppDir) / Vexmira::CUserMgr::AutoLoginFileName;
    // Clearing the box later opens the warning, which would hold up the test without an answer.
    AnswerModals([](QDialog* pBox, const QString&) { pBox->reject(); });
    CSystemOptionWidget dialog;
    dialog.Form()->m_pChkAutoLogin->setChecked(true);
    // Ticking the box alone writes no token; only the save does.
    EXPECT_FALSE(std::filesystem::exists(token));
    dialog.OnSave();
    EXPECT_TRUE(Stored().IsAutoLogin);
    ASSERT_TRUE(std::filesystem::exists(token));
    // The whole mode is compared, so any right for the group or for others fails the check.
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
              std::filesystem::status(token).permissions());
    dialog.Form()->m_pChkAutoLogin->setChecked(false);
    // Until the save, the token still matches the stored setting and must stay.
    EXPECT_TRUE(std::filesystem::exists(token));
    dialog.OnSave();
    EXPECT_FALSE(Stored().IsAutoLogin);
    EXPECT_FALSE(std::filesystem::exists(token));
}

} // namespace

namespace
{

// The language row writes "Translator" into the settings file for the next start, keeping its other
// settings; a file it cannot read is left as it is.
TEST_F(SystemOptionTest, TheChosenLanguageIsWrittenForTheNextStart)
{
    // The folder's name has a space in it, so the path handling is tried with one; the folder is
    // deleted when the test ends.
    QTemporaryDir folder(QDir::tempPath() + "/options language-XXXXXX");
    const QString strSettings = folder.path() + "/Setup.xml";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(FactorySettings("Setup.xml").string()), strSettings));
    // A copy takes over the permissions of its source, so the copy is made writable for the save.
    QFile::setPermissions(strSettings, QFile::ReadOwner | QFile::WriteOwner);
    ClientConfigList& settings = *Vexmira::CSingleton<ClientConfigList>::GetInstance();
    // The settings object is shared by the whole program, so values from elsewhere are dropped
    // before loading.
    settings.Clear();
    ASSERT_TRUE(settings.Load(strSettings));
    CSystemOptionWidget::ViewHooks hooks;
    hooks.languages = [] {
        // The numbers have a gap, so a row and its language differ: "Français" is row 2 but number
        // 6. Code that stored the row would write 2.
        return std::vector<std::pair<int, QString>>{{0, "English"}, {1, "简体中文"}, {6, "Français"}};
    };
    hooks.strSettingsFile = strSettings;
    // This replaces the fixture's hooks altogether, so scales and keyboard ports are not recorded
    // in this test.
    CSystemOptionWidget::SetViewHooks(hooks);
    {
        CSystemOptionWidget dialog;
        CComboBox* pLanguage = dialog.Form()->m_pCmbLanguage;
        ASSERT_EQ(pLanguage->currentText(), "English");
        pLanguage->setCurrentIndex(pLanguage->findData(6));
        dialog.OnSave();
        ASSERT_EQ(NoticeTexts().size(), 1);
        EXPECT_TRUE(NoticeTexts().front().endsWith("The language changes when the client starts again."));
    }
    // The running program keeps its language; the file holds the new one beside the others.
    EXPECT_EQ(settings.ReadInt(ClientConfigList::Translator), 0);
    // Clearing and loading again makes the next checks read what the save wrote to the file.
    settings.Clear();
    ASSERT_TRUE(settings.Load(strSettings));
    EXPECT_EQ(settings.ReadInt(ClientConfigList::Translator), 6);
    // The other entries must survive the rewrite with their factory values.
    EXPECT_EQ(settings.ReadInt(ClientConfigList::VersionType), 1);
    EXPECT_EQ(settings.ReadText(ClientConfigList::DBToolName), "NetSysApp");
    {
        CSystemOptionWidget dialog;
        EXPECT_EQ(dialog.Form()->m_pCmbLanguage->currentText(), "Français");
    }
    // A damaged file is not rewritten: the save stops with the row's hint.
    QFile damaged(strSettings);
    // Truncating leaves nothing but the unclosed tags written next, which no XML reader accepts as
    // a document.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("<Setup><Translator>");
    damaged.close();
    {
        CSystemOptionWidget dialog;
        dialog.Form()->m_pCmbLanguage->setCurrentIndex(dialog.Form()->m_pCmbLanguage->findData(1));
        dialog.OnSave();
        // Still the one notice from the first save, so this save reported no success.
        EXPECT_EQ(NoticeTexts().size(), 1);
    }
    QFile check(strSettings);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    // Compared byte for byte: the file was neither repaired nor replaced.
    EXPECT_EQ(check.readAll(), QByteArray("<Setup><Translator>"));
    // Leaves the shared settings object empty for the tests that follow.
    settings.Clear();
}

} // namespace
