// The decoder configuration's pages over the simulated decoders of four profiles: each row edits a page
// as an operator would, saves, and reads back what reached the decoder (the SDK journal's writes and the
// decoder's stored blocks); every page is also visited alone, which writes nothing.
#include "DecoderConfigHarness.h"

#include "Public/Table/CTableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

namespace
{

using Wallux::CDecoderConfig;

// Builds a table of rows for profiles 27, 201, 701 and 706 and runs each row as its own test case.
// A row carries its own steps: one function prepares the decoder, one seeds stored bytes before
// the dialog opens, one edits the page and one checks the stored bytes afterwards. The test body
// runs these steps in that order and compares the writes and questions of the save with the row's
// lists. The byte helpers read and patch stored blocks at fixed offsets, so the checks do not
// depend on the dialog's own reading of them.
constexpr size_t USER_HEADER = 4;
// Slot n of the user block starts at USER_HEADER + n * USER_ENTRY, so slot 1 starts at 4 + 792 =
// 796.
constexpr size_t USER_ENTRY = 792;

// Reads the whole stored block, lets the caller change it and stores it back, so bytes the edit
// does not touch keep their values. The ASSERT leaves only this function: after a refused write
// the test is marked failed, but the caller goes on.
void Poke(int id, uint32_t nCommand, int32_t iChannel,
          const std::function<void(std::vector<uint8_t>&)>& fnEdit)
{
    std::vector<uint8_t> vecBytes = Peek(id, nCommand, iChannel);
    fnEdit(vecBytes);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, iChannel, vecBytes));
}

// Reads a fixed-width text field: it ends at the first NUL or after nWidth bytes, so a field
// filled to its last byte needs no terminator. There is no bounds check; nOffset + nWidth must lie
// within the block.
std::string Text(const std::vector<uint8_t>& vecBytes, size_t nOffset, size_t nWidth)
{
    const auto* p = reinterpret_cast<const char*>(vecBytes.data() + nOffset);
    return std::string(p, ::strnlen(p, nWidth));
}

// Copies four bytes in the host's byte order. The memcpy allows any offset, aligned or not, but
// nOffset + 4 must not pass the end of the block.
uint32_t U32(const std::vector<uint8_t>& vecBytes, size_t nOffset)
{
    uint32_t n = 0;
    std::memcpy(&n, vecBytes.data() + nOffset, sizeof(n));
    return n;
}

// The rows are filled by position, so a field added or moved here means changing every push_back
// in Rows().
struct DecoderRow
{
    std::string strName;
    int iPage = CDecoderConfig::ROW_STATUS;
    int iProfile = 701;
    std::function<void(QuadrelSim::DeviceSetup&)> setup;
    // Runs once the decoder exists but before the dialog opens, so the page loads the seeded
    // values.
    std::function<void(int id)> seed;
    std::function<void(CDecoderConfig& dialog)> edit; // empty: the page is only visited
    // Each entry reads "command/channel", with -1 for a block of the whole device. In these rows
    // the write command is the read command plus one: 1100 is read back after 1101 was written.
    std::vector<std::string> vecSets;                 // the journal's writes of the save
    QStringList lstQuestions;                         // the questions the save asked (answered Cancel)
    // Runs after the dialog has finished, so it sees only what the decoder has stored.
    std::function<void(int id)> after;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of a dump
// of its bytes.
void PrintTo(const DecoderRow& row, std::ostream* pStream)
{
    *pStream << row.strName;
}

using F = CDecoderConfigFixture;

// Compared as a whole string, so a change of the dialog's wording fails the rows that expect it.
const QString kReboot =
    "Save successful. The parameters will take effect after rebooting device, reboot now?";

// The four inputs are what the Alarm row relies on: it expects four labels and one write for each
// of channels 0 to 3.
void WithAlarms(QuadrelSim::DeviceSetup& setup)
{
    setup.alarmInCount = 4;
    setup.alarmOutCount = 2;
}

// Gives 41 rows: six visits for each profile but 201, which has four, then four edit rows for
// every profile and an Alarm row for the three others.
std::vector<DecoderRow> Rows()
{
    std::vector<DecoderRow> rows;
    for (const int iProfile : {27, 201, 701, 706})
    {
        // Keeps the names apart between profiles, as in "General/27" and "General/706".
        const std::string strSuffix = "/" + std::to_string(iProfile);
        // Visit-only rows: every page shown, nothing written.
        for (const int iPage :
             {CDecoderConfig::ROW_GENERAL, CDecoderConfig::ROW_NETWORK, CDecoderConfig::ROW_ALARM,
              CDecoderConfig::ROW_USER, CDecoderConfig::ROW_EXCEPTION, CDecoderConfig::ROW_OTHER})
        {
            if (iProfile == 201 && (iPage == CDecoderConfig::ROW_ALARM || iPage == CDecoderConfig::ROW_OTHER))
                continue;
            // With no edit and an empty list of writes, the row demands that a save on an
            // untouched page sends nothing, yet still reports success.
            rows.push_back({"Visit" + std::to_string(iPage) + strSuffix,
                            iPage,
                            iProfile,
                            WithAlarms,
                            {},
                            {},
                            {},
                            {},
                            {}});
        }
        // The name is typed with spaces around it and must be stored without them. It fills 32
        // bytes from offset 4, so the number follows at 36; for 201 the number is neither typed
        // nor checked.
        rows.push_back({"General" + strSuffix,
                        CDecoderConfig::ROW_GENERAL,
                        iProfile,
                        {},
                        {},
                        [iProfile](CDecoderConfig& dialog)
                        {
                            F::SetText(F::Form(dialog).m_plineEdit_DeviceName, "  Hall decoder  ");
                            if (iProfile != 201)
                                F::SetText(F::Form(dialog).m_plineEdit_DeviceNumber, "9");
                        },
                        {"1101/-1"},
                        {},
                        [iProfile](int id)
                        {
                            const std::vector<uint8_t> device = Peek(id, 1100);
                            EXPECT_EQ("Hall decoder", Text(device, 4, 32));
                            if (iProfile != 201)
                                EXPECT_EQ(9u, U32(device, 36));
                        }});
        // The same edit ends in a reboot question on 201 and in a plain success notice on the
        // other profiles.
        rows.push_back({"Network" + strSuffix,
                        CDecoderConfig::ROW_NETWORK,
                        iProfile,
                        {},
                        {},
                        [](CDecoderConfig& dialog)
                        {
                            F::SetText(F::Form(dialog).m_plineEdit_DevicePort, "8010");
                            F::SetText(F::Form(dialog).m_plineEdit_Gateway, "192.0.2.254");
                        },
                        {"1001/-1"},
                        iProfile == 201 ? QStringList{kReboot} : QStringList{},
                        [](int id)
                        {
                            const std::vector<uint8_t> net = Peek(id, 1000);
                            // Only the low 16 bits are compared, as the port takes half of this
                            // word; the other half is left out of the check.
                            EXPECT_EQ(8010u, U32(net, 296) & 0xFFFF);
                            EXPECT_EQ("192.0.2.254", Text(net, 1552, 16));
                        }});
        // Entry 2 of the 100-byte entries behind a 4-byte header starts at 4 + 200 = 204. It is
        // seeded with 0x1B (binary 11011); clearing the Audio box must drop bit 1 alone, which
        // leaves 0x19 (binary 11001).
        rows.push_back({"Exception" + strSuffix,
                        CDecoderConfig::ROW_EXCEPTION,
                        iProfile,
                        {},
                        [](int id)
                        {
                            // The decoder's own bits beside the three the page shows stay.
                            Poke(id, 1034, -1, [](std::vector<uint8_t>& b) { b[4 + 100 * 2] = 0x1B; });
                        },
                        [](CDecoderConfig& dialog)
                        { F::Form(dialog).m_pExceptioncheckBox_Audio->setChecked(false); },
                        {"1035/-1"},
                        {},
                        [](int id) { EXPECT_EQ(0x19u, U32(Peek(id, 1034), 4 + 100 * 2)); }});
        rows.push_back({"User" + strSuffix,
                        CDecoderConfig::ROW_USER,
                        iProfile,
                        [](QuadrelSim::DeviceSetup& setup) {
                            // Added to the user the decoder already has, so the table shows two
                            // rows and the guest is row 1.
                            setup.users.push_back({"guest1", "Guest-pw-1", 0, {}});
                        },
                        {},
                        [](CDecoderConfig& dialog)
                        {
                            CTableView* pTable = F::Form(dialog).m_pUserTreeView;
                            ASSERT_EQ(2, pTable->GetRowCount());
                            pTable->setCurrentIndex(pTable->GetIndex(1, 2));
                            // Must exist before the click, since the question comes up during it.
                            // This question belongs to the edit and is checked here; the row's own
                            // list holds only what the save asks.
                            CDecoderAnswers answers;
                            F::Form(dialog).m_pUserRemoveBtn->click();
                            EXPECT_EQ(QStringList{"Are you sure you want to delete this user?"},
                                      answers.Questions());
                            EXPECT_EQ(1, pTable->GetRowCount());
                        },
                        {"1007/-1"},
                        {},
                        [](int id)
                        {
                            const std::vector<uint8_t> users = Peek(id, 1006);
                            const size_t nSlot = USER_HEADER + USER_ENTRY;
                            EXPECT_EQ(0, users[nSlot]);
                            EXPECT_EQ("0.0.0.0", Text(users, nSlot + 624, 16));
                        }});
        // Everything below is left out for 201, so a row meant for all four profiles has to be
        // added above this line.
        if (iProfile == 201)
            continue;
        rows.push_back({"Alarm" + strSuffix,
                        CDecoderConfig::ROW_ALARM,
                        iProfile,
                        WithAlarms,
                        [](int id)
                        {
                            // Input 1 armed on Monday 08:00-24:00.
                            Poke(id, 1024, 1,
                                 [](std::vector<uint8_t>& b)
                                 {
                                     // Bytes 140 and 142 hold the start and stop hours of the
                                     // first time frame. The save must carry them through
                                     // unchanged, although the edit never touches the schedule.
                                     b[140] = 8;
                                     b[142] = 24;
                                 });
                        },
                        [](CDecoderConfig& dialog)
                        {
                            Ui_DecodeWndConfig& ui = F::Form(dialog);
                            QStringList labels;
                            for (int i = 0; i < ui.m_pcomboBox_AlarmIn->count(); ++i)
                                labels << ui.m_pcomboBox_AlarmIn->itemText(i);
                            EXPECT_EQ((QStringList{"A<-1", "A<-2", "A<-3", "A<-4"}), labels);
                            EXPECT_EQ("Local", ui.m_plineEdit_AlarmInIP->text());
                            // Changes input 0 and then switches to input 1 without saving, so the
                            // page has to keep the first edit across the switch. Index 1 is the
                            // seeded input, shown as "A<-2".
                            ui.m_pcomboBox_AlarmInStatus->setCurrentIndex(1); // NO -> NC
                            ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
                            F::SetText(ui.m_plineEdit_AlarmInName, "Door");
                        },
                        {"1025/0", "1025/1", "1025/2", "1025/3"},
                        {kReboot},
                        [](int id)
                        {
                            // Input 0 keeps its new status in byte 36, right behind the 32-byte
                            // name. All four inputs are written by the save, though only two were
                            // edited.
                            EXPECT_EQ(1, Peek(id, 1024, 0)[36]);
                            const std::vector<uint8_t> input = Peek(id, 1024, 1);
                            EXPECT_EQ("Door", Text(input, 4, 32));
                            EXPECT_EQ(8, input[140]);
                            EXPECT_EQ(24, input[142]);
                        }});
    }
    return rows;
}

class ConfigPageRoundTrip : public CDecoderConfigFixture, public ::testing::WithParamInterface<DecoderRow>
{
};

TEST_P(ConfigPageRoundTrip, TheSaveWritesWhatThePageChanged)
{
    const DecoderRow& row = GetParam();
    int id = -1;
    const auto hDecoder = AddProfile(row.iProfile, "192.0.2.61", &id, row.setup);
    if (row.seed)
        row.seed(id);
    // Declared outside the callback because the comparisons run after RunDialog has returned.
    std::vector<std::string> vecSets;
    QStringList lstQuestions;
    QStringList lstNotices;
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, row.iPage);
                              if (row.edit)
                                  row.edit(dialog);
                              // Cleared after the page is shown and edited, so the journal then
                              // holds the calls of the save alone.
                              QuadrelSim::ClearJournal();
                              CDecoderAnswers answers(0);
                              Save(dialog);
                              // The three lists are copied before Close, so that anything closing
                              // might ask shows up as a difference from them.
                              vecSets = JournalSets();
                              lstQuestions = answers.Questions();
                              lstNotices = answers.Notices();
                              // Saved: closing asks nothing more.
                              Close(dialog);
                              EXPECT_EQ(lstQuestions, answers.Questions());
                          }));
    EXPECT_EQ(row.vecSets, vecSets);
    EXPECT_EQ(row.lstQuestions, lstQuestions);
    // Where the reboot question is expected, its own text reports the success, so the notices are
    // not compared.
    if (row.lstQuestions.isEmpty())
        EXPECT_EQ(QStringList{"Save successful."}, lstNotices);
    if (row.after)
        row.after(id);
}

INSTANTIATE_TEST_SUITE_P(Decoders, ConfigPageRoundTrip, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<DecoderRow>& info)
                         {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "Alarm/701" becomes "Alarm_701". The names must
                             // also stay unique.
                             std::string strName = info.param.strName;
                             for (char& c : strName)
                                 if (c == '/')
                                     c = '_';
                             return strName;
                         });

} // namespace
