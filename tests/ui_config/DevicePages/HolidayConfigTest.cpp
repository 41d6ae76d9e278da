// The holiday list and its editor over the world's device: the model's rows under the item-model
// checker, the editor's refusals and overlap test, and the page's save (one write only after an edit,
// logged only then; a refused write reported and kept for the next save).
#include "support/DevcfgHarness.h"
#include "support/ModelTester.h"

#include "Pages/Config/DevicePages/CHolidayTempModel.h"
#include "Pages/Config/Services/CHolidayConfig.h"
#include "Pages/Config/Services/ui_UiHolidayConfig.h"
#include "Public/CToolTip.h"
#include "Public/SharedFormIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace
{

using Row = CDeviceConfig;
using Record = CHolidayTempModel::Record;

// Exercises the holiday list model, its row editor and the page's save against a simulated
// recorder. A test adds a device, runs the configuration dialog on it, shows the holiday page and
// takes the model from the page's tree view. Edits go through Edit, which puts an editor straight
// on that model; the outcome is then read from the tool tip or last notice, the model's records
// and modified flag, and the simulator's journal and log rows. The default locale, tool label and
// notices are shared by the process, so SetUp and Edit bring them to a known state first.
class HolidayConfigTest : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the locale change lies inside
        // its lifetime. QLocale::setDefault acts on the whole process, and the expected texts such
        // as "1.Jan" and "May The Last Week Monday" are English, so the machine's own locale must
        // not decide them.
        CDevcfgFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Notices();
    }
    void TearDown() override
    {
        // Goes to the C locale, not back to whatever was the default before SetUp; a test that
        // needs another locale has to set it itself.
        QLocale::setDefault(QLocale::c());
        CDevcfgFixture::TearDown();
    }

    static CHolidayTempModel* Model(CDeviceConfig& dialog)
    {
        // Gives null when the view has no model or one of another class, so the tests show the
        // page first and assert the result before using it.
        return qobject_cast<CHolidayTempModel*>(Form(dialog).m_pHolidayTreeView->model());
    }

    // A by-month or by-day record, enabled.
    static Record ByMonth(int iStartMonth, int iStartDay, int iEndMonth, int iEndDay)
    {
        // The braces zero every byte, so what is not set below stays 0. Byte 0 is the enable flag,
        // byte 1 the date mode, and bytes 4 to 7 are start month, start day, end month and end
        // day, counted from 1: ByMonth(2, 28, 3, 1) begins 1, 0, 0, 0, 2, 28, 3, 1.
        Record record{};
        record[0] = 1;
        record[1] = 0;
        record[4] = static_cast<uint8_t>(iStartMonth);
        record[5] = static_cast<uint8_t>(iStartDay);
        record[6] = static_cast<uint8_t>(iEndMonth);
        record[7] = static_cast<uint8_t>(iEndDay);
        return record;
    }

    // The text of the tool label if it is on screen, otherwise an empty string. Visibility has to
    // be tested because a hidden label still holds its last text.
    static QString Balloon()
    {
        return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
                   ? CToolLabel::Instance()->text()
                   : QString();
    }

    // The editor of a row, filled by fnFill and OK'd; what it said (a tool tip or a notice) and whether
    // it accepted.
    static std::pair<QString, bool> Edit(CHolidayTempModel* pModel, int iRow,
                                         const std::function<void(Ui::UiHolidayConfig&)>& fnFill)
    {
        // The editor is built here on the model and row and opened with show(), which returns at
        // once, so the steps run in line without a timer. It is destroyed on return; the texts and
        // the result are copied out before that.
        CHolidayConfig editor(pModel, iRow);
        editor.show();
        fnFill(*editor.Form());
        // Overwrites the last notice with a marker and hides any old tool tip, so that whatever is
        // found after OK was said by this OK. If "-" is still the last notice afterwards, no
        // notice came up.
        Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
        if (CToolLabel::Instance() != nullptr)
            CToolLabel::Instance()->hide();
        QTest::mouseClick(editor.OkButton(), Qt::LeftButton);
        const QString strBalloon = Balloon();
        const QString strNotice = Notices()->LastNotice();
        // A tool tip wins over a notice, and the untouched marker is turned into an empty text. A
        // dialog's result is Rejected until it is accepted, so an editor that refused and stayed
        // open counts as not accepted.
        return {strBalloon.isEmpty() ? (strNotice == "-" ? QString() : strNotice) : strBalloon,
                editor.result() == QDialog::Accepted};
    }

    // Switches the holiday on in by-month mode and sets its dates. Callers count months and days
    // from 1, the boxes from 0: (10, 1, 10, 3), 1 to 3 October, selects the indexes 9, 0, 9 and 2.
    static void MonthDays(Ui::UiHolidayConfig& ui, int iStartMonth, int iStartDay, int iEndMonth, int iEndDay)
    {
        ui.m_pChkBoxEnableHoliday->setChecked(true);
        ui.m_pComboBoxMode->setCurrentIndex(0);
        ui.m_pStartMonthComboBox->setCurrentIndex(iStartMonth - 1);
        ui.m_pStartDayComboBox->setCurrentIndex(iStartDay - 1);
        ui.m_pEndMonthComboBox->setCurrentIndex(iEndMonth - 1);
        ui.m_pEndDayComboBox->setCurrentIndex(iEndDay - 1);
    }
};

// 32 rows of six read-only cells; the world's three holidays in their three date modes.
TEST_F(HolidayConfigTest, TheListShowsEveryHolidayInItsDateMode)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.120");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            // The page has to be shown before Model is called, because the model is taken from
            // that page's view.
            ShowPage(dialog, Row::ROW_HOLIDAY);
            CHolidayTempModel* pModel = Model(dialog);
            ASSERT_NE(pModel, nullptr);
            AttachModelTester(pModel);
            ASSERT_EQ(pModel->rowCount(), 32);
            ASSERT_EQ(pModel->columnCount(), 6);
            QStringList lstHeaders;
            for (int i = 0; i < 6; ++i)
                lstHeaders << pModel->headerData(i, Qt::Horizontal).toString();
            EXPECT_EQ(lstHeaders,
                      QStringList({"Index", "Holiday Name", "Status", "Start Date", "End Date", "Edit"}));
            const auto text = [&](int iRow, int iColumn)
            { return pModel->index(iRow, iColumn).data().toString(); };
            EXPECT_EQ(text(0, 1), "New Year's Day");
            EXPECT_EQ(text(0, 2), "Open");
            // Each date mode has its own text: row 0 gives day and month without a year, row 1 a
            // week and weekday within a month, row 2 a full date with its year.
            EXPECT_EQ(text(0, 3), "1.Jan");
            EXPECT_EQ(text(1, 3), "May The Last Week Monday");
            EXPECT_EQ(text(2, 2), "Close");
            EXPECT_EQ(text(2, 3), "2027-12-24");
            EXPECT_EQ(text(2, 4), "2027-12-26");
            // The index column counts from 1, so the last row, 31, reads 32.
            EXPECT_EQ(text(31, 0), "32");
            // The edit cell announces a button through its own role and lacks the editable flag,
            // so the view starts no in-place editor on it.
            EXPECT_TRUE(pModel->index(5, 5).data(CHolidayTempModel::BUTTON_ROLE).toBool());
            EXPECT_FALSE(pModel->index(5, 5).flags() & Qt::ItemIsEditable);
            // Every opening's edit cells show the process's one icon, whose
            // pixmaps the pixmap cache holds once.
            const QIcon edit = SharedIcon(":/images/MainView/PTZ/modify.png");
            for (const int iRow : {0, 31})
                EXPECT_EQ(pModel->index(iRow, 5).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
                          edit.cacheKey());
            // Only the edit cell opens the editor.
            dialog.OnSlotClickAction(pModel->index(3, 1));
            // Column 1 is the name and column 5 the edit cell. Had the click opened an editor,
            // that editor would be the active modal widget in place of the page's dialog.
            EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        }));
}

// The editor's checks, in their order; a refused edit leaves the model as it was.
TEST_F(HolidayConfigTest, TheEditorRefusesBadInputAndOverlaps)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.121");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_HOLIDAY);
            CHolidayTempModel* pModel = Model(dialog);
            ASSERT_NE(pModel, nullptr);
            AttachModelTester(pModel);
            // The dates are start month, start day, end month, end day. Each row breaks one rule
            // and is valid otherwise, so the text tells which check refused it. A percent sign
            // gets the same text as a quote. The last row, 1 to 2 January, meets the holiday the
            // device already has on 1 January.
            const struct
            {
                const char* pszCase;
                QString strName;
                int aiDates[4];
                QString strSaid;
            } cases[] = {
                {"empty", "  ", {3, 1, 3, 2}, "Holiday name cannot be empty."},
                {"quote", "Bob's day", {3, 1, 3, 2}, "Holiday name cannot contain the following symbol (')."},
                {"percent", "50% off", {3, 1, 3, 2}, "Holiday name cannot contain the following symbol (')."},
                {"30 February", "Leap", {2, 30, 3, 1}, "Holiday date error!"},
                {"31 April", "Spring", {4, 31, 5, 1}, "Holiday date error!"},
                {"backwards", "Back", {3, 5, 3, 1}, "The start time should be earlier than end time."},
                {"over New Year", "Winter", {1, 1, 1, 2}, "The time cross."},
            };
            for (const auto& c : cases)
            {
                // Row 5 can serve all the cases because a refused edit leaves it unchanged. One
                // wrongly accepted edit would set the modified flag and fail the cases after it as
                // well.
                const auto [strSaid, bAccepted] =
                    Edit(pModel, 5,
                         [&](Ui::UiHolidayConfig& ui)
                         {
                             ui.m_pLEditHolidayName->setText(c.strName);
                             MonthDays(ui, c.aiDates[0], c.aiDates[1], c.aiDates[2], c.aiDates[3]);
                         });
                EXPECT_EQ(strSaid, c.strSaid) << c.pszCase;
                EXPECT_FALSE(bAccepted) << c.pszCase;
                EXPECT_FALSE(pModel->IsModified()) << c.pszCase;
            }
            // 33 bytes: the edit's own limit keeps 32, so the check is met through the model's test.
            const auto [strLong, bLong] = Edit(pModel, 5,
                                               [&](Ui::UiHolidayConfig& ui)
                                               {
                                                   ui.m_pLEditHolidayName->setValidator(nullptr);
                                                   // An x takes one byte, so 33 of them are one byte
                                                   // over the 32 allowed.
                                                   ui.m_pLEditHolidayName->setText(QString(33, 'x'));
                                                   MonthDays(ui, 3, 1, 3, 2);
                                               });
            EXPECT_EQ(strLong, "Holiday name is too long.");
            EXPECT_FALSE(bLong);
            // 29 February is a date like any other, and overlaps a holiday around it.
            const auto [strLeap, bLeap] = Edit(pModel, 5,
                                               [&](Ui::UiHolidayConfig& ui)
                                               {
                                                   // By-month dates carry no year, so 29 February has
                                                   // to be accepted. This edit stays in row 5, and the
                                                   // overlap checks below rely on it.
                                                   ui.m_pLEditHolidayName->setText("Leap day");
                                                   MonthDays(ui, 2, 29, 2, 29);
                                               });
            EXPECT_TRUE(bLeap) << strLeap.toStdString();
            // The first argument is the row left out of the comparison; passing 6 keeps row 5 in
            // it. 28 February to 1 March encloses the 29th and crosses, while 1 to 2 March starts
            // a day later and does not.
            EXPECT_TRUE(pModel->IsTimeCross(6, ByMonth(2, 28, 3, 1)));
            EXPECT_FALSE(pModel->IsTimeCross(6, ByMonth(3, 1, 3, 2)));
            EXPECT_EQ(pModel->index(5, 3).data().toString(), "29.Feb");
            // A disabled holiday and by-week holidays never overlap.
            Record disabled = ByMonth(1, 1, 1, 1);
            disabled[0] = 0;
            EXPECT_FALSE(pModel->IsTimeCross(6, disabled));
            // Mode 1 in byte 1 makes it a by-week record, whose date takes six bytes from offset 4
            // where a by-month one takes four.
            Record byWeek{};
            byWeek[0] = 1;
            byWeek[1] = 1;
            std::memcpy(&byWeek[4], "\x05\x05\x01\x05\x05\x01", 6);
            EXPECT_FALSE(pModel->IsTimeCross(6, byWeek));
            // The edited row itself is not compared.
            EXPECT_FALSE(pModel->IsTimeCross(0, ByMonth(1, 1, 1, 1)));
        }));
}

// A stored date mode the editor does not offer stays as stored; OK without edits changes nothing.
TEST_F(HolidayConfigTest, AnUnknownDateModeIsKept)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.122", &id);
    // The block is a 4-byte head followed by records of 68 bytes, so row 4 starts at 4 + 68 * 4 =
    // 276. Its enable flag is byte 276, its mode byte 277 and its name starts at 292. The block is
    // put back before the dialog runs, so the page loads the changed record.
    std::vector<uint8_t> vecBlock = Peek(id, 1240);
    vecBlock[4 + 68 * 4] = 1;
    vecBlock[4 + 68 * 4 + 1] = 7;
    std::memcpy(&vecBlock[4 + 68 * 4 + 16], "Odd", 3);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1240, -1, vecBlock));
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_HOLIDAY);
                              CHolidayTempModel* pModel = Model(dialog);
                              ASSERT_NE(pModel, nullptr);
                              // A mode the model does not know gives an empty date text.
                              EXPECT_EQ(pModel->index(4, 3).data().toString(), "");
                              const auto [strSaid, bAccepted] = Edit(pModel, 4, [](Ui::UiHolidayConfig&) {});
                              EXPECT_TRUE(bAccepted) << strSaid.toStdString();
                              // The editor has no entry for mode 7, so OK must leave the byte
                              // alone; writing the mode box's choice would replace it.
                              EXPECT_EQ(pModel->GetHoliday(4)[1], 7);
                              EXPECT_FALSE(pModel->IsModified());
                              // The same check on row 1, whose by-week mode the editor does know:
                              // loading the record into the widgets and reading it back must give
                              // equal bytes.
                              const auto [strOk, bOk] = Edit(pModel, 1, [](Ui::UiHolidayConfig&) {});
                              EXPECT_TRUE(bOk) << strOk.toStdString();
                              EXPECT_FALSE(pModel->IsModified());
                          }));
}

// Saving an unchanged list writes and logs nothing; an edit is written and logged once; a refused
// write is reported, not logged, and tried again by the next save.
TEST_F(HolidayConfigTest, SavingWritesAndLogsOnlyAnEdit)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.123");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_HOLIDAY);
                              FillValid(dialog, true);
                              CHolidayTempModel* pModel = Model(dialog);
                              ASSERT_NE(pModel, nullptr);
                              // Drops what was recorded while the page was opened and filled, so
                              // the journal holds just what Save sends.
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_TRUE(JournalSets().empty());
                              EXPECT_EQ(LoggedRows(1217, "Holiday Param Configuration"), 0);

                              const auto [strSaid, bAccepted] =
                                  Edit(pModel, 7,
                                       [&](Ui::UiHolidayConfig& ui)
                                       {
                                           ui.m_pLEditHolidayName->setText("Harvest");
                                           MonthDays(ui, 10, 1, 10, 3);
                                       });
                              ASSERT_TRUE(bAccepted) << strSaid.toStdString();
                              // Makes the device answer the holiday write, command 1241, with
                              // error 23. The later save succeeds without the fault being cleared,
                              // so it covers one call.
                              QuadrelSim::InjectFault({"QDR_SetDVRConfig", 23, 0, 1, -1, 1241, 0});
                              Save(dialog);
                              EXPECT_EQ(Notices()->LastNotice(),
                                        dialog.GetDeviceName() + " Save failed! Error item:Holiday");
                              EXPECT_EQ(LoggedRows(1217, "Holiday Param Configuration"), 0);
                              // The flag has to survive the refused write, since it is what makes
                              // the next save send the block again.
                              EXPECT_TRUE(pModel->IsModified());

                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1241/-1"});
                              EXPECT_EQ(Notices()->LastNotice(), "Save successful.");
                              EXPECT_EQ(LoggedRows(1217, "Holiday Param Configuration"), 1);
                              // Close returns the questions asked on the way out; after the
                              // successful save there must be none.
                              EXPECT_TRUE(Close(dialog).isEmpty());
                          }));
}

// An edit not saved is a change the closing question asks about.
TEST_F(HolidayConfigTest, AnUnsavedEditIsAskedAboutOnClosing)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.124");
    QStringList lstAsked;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_HOLIDAY);
                              FillValid(dialog, true);
                              CHolidayTempModel* pModel = Model(dialog);
                              ASSERT_NE(pModel, nullptr);
                              // The result is not checked here: if this edit were refused, nothing
                              // would be modified and the expected question below would be
                              // missing.
                              Edit(pModel, 7,
                                   [&](Ui::UiHolidayConfig& ui)
                                   {
                                       ui.m_pLEditHolidayName->setText("Harvest");
                                       MonthDays(ui, 10, 1, 10, 3);
                                   });
                              lstAsked = Close(dialog, 0);
                          }));
    EXPECT_EQ(lstAsked, QStringList{"Do you want to save the modified settings?"});
}

} // namespace
