// The General page read, edited, saved and closed over the world: after a save the device holds
// exactly the edit, a second save sends nothing and closing asks nothing; refusals are reported by
// their labels and keep the change unsaved.

#include "support/DevcfgHarness.h"

#include "Public/UiUtilities.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t DEVICE_GET = 1100;
constexpr uint32_t SCALE_KEY = 0x7F000003; // the scaling block's own call
constexpr uint32_t MENU_GET = 155649;
constexpr size_t NAME = 4;
constexpr size_t NAME_WIDTH = 32;

class ConfigPageRoundTripGeneral : public CDevcfgFixture
{
protected:
    struct Row
    {
        const char* name;
        std::function<void(Ui::DeviceWndConfig&)> edit;
        std::vector<std::string> sets; // the journal's writes of the save
        uint32_t command;              // the block that changes
        std::vector<size_t> offsets;   // where it changes
    };

    // Edits the General page of a hybrid recorder as the row says, saves, and checks the row; the
    // reboot question (asked for a menu output change) is declined.
    void Run(const Row& row, QStringList* pAsked = nullptr)
    {
        SCOPED_TRACE(row.name);
        int id = -1;
        const auto hDevice = AddProfileDevice(196, "192.0.2.90", &id);
        const std::vector<uint8_t> before = Peek(id, row.command);
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, CDeviceConfig::ROW_GENERAL);
                                  QuadrelSim::ClearJournal();
                                  row.edit(Form(dialog));
                                  {
                                      CQuestionAnswerer answerer(0);
                                      Save(dialog);
                                      if (pAsked != nullptr)
                                          *pAsked = answerer.Asked();
                                  }
                                  EXPECT_EQ(row.sets, JournalSets());
                                  EXPECT_EQ(row.offsets, ChangedOffsets(before, Peek(id, row.command)));
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  EXPECT_TRUE(JournalSets().empty());
                                  EXPECT_TRUE(Close(dialog).isEmpty());
                              }));
    }
};

TEST_F(ConfigPageRoundTripGeneral, NamesAreCutOnACharacterBoundary)
{
    // Device names are kept in the client's language code page; a name that does not fit keeps its
    // whole characters only.
    const struct
    {
        const char* name;
        QString typed;
    } cases[] = {
        {"32 bytes", QStringLiteral("Warehouse east loading dock 0123")},
        {"33 bytes ending in a two-byte character", QString(31, 'A') + QStringLiteral("\u00e9")},
        {"a three-byte character across the end", QString(30, 'B') + QStringLiteral("\u6c34\u6c34")},
        {"two-byte characters filling the field", QString(17, QChar(0x00fc))},
    };
    int iAddress = 91;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        int id = -1;
        const std::string strAddress = "192.0.2." + std::to_string(iAddress++);
        id = AddWorld(ProfileSetup(196, strAddress));
        const auto hDevice = AddByAddress("devcfg " + strAddress, strAddress);
        const std::vector<uint8_t> before = Peek(id, DEVICE_GET);
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  Ui::DeviceWndConfig& ui = Form(dialog);
                                  ShowPage(dialog, CDeviceConfig::ROW_GENERAL);
                                  // Pasted whole, past the field's own limit.
                                  ui.m_plineEdit_DeviceName->setText(c.typed);
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  EXPECT_EQ(std::vector<std::string>{"1101/-1"}, JournalSets());
                                  const std::vector<uint8_t> block = Peek(id, DEVICE_GET);
                                  std::string strField(reinterpret_cast<const char*>(block.data() + NAME),
                                                       NAME_WIDTH);
                                  std::string strExpected;
                                  // What the field holds: its own limit may have cut the paste already.
                                  for (const QChar ch : ui.m_plineEdit_DeviceName->text())
                                  {
                                      const std::string strChar = QStringToStdString(QString(ch), true);
                                      if (strExpected.size() + strChar.size() > NAME_WIDTH)
                                          break;
                                      strExpected += strChar;
                                  }
                                  strExpected.resize(NAME_WIDTH, '\0');
                                  EXPECT_EQ(strExpected, strField);
                                  for (size_t nOffset : ChangedOffsets(before, block))
                                      EXPECT_TRUE(nOffset >= NAME && nOffset < NAME + NAME_WIDTH) << nOffset;
                                  // What the device keeps is what the field compares with: no change.
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  EXPECT_TRUE(JournalSets().empty());
                                  EXPECT_TRUE(Close(dialog).isEmpty());
                              }));
    }
}

TEST_F(ConfigPageRoundTripGeneral, ScalingAloneSendsTheScalingRecordAndLogsIt)
{
    Run({"spot scaling on",
         [](Ui::DeviceWndConfig& ui)
         { ui.m_pcomboBox_SubScale->setCurrentIndex(ui.m_pcomboBox_SubScale->findText("Enable")); },
         {"QDR_SetScaleCFG_V30"},
         SCALE_KEY,
         {8}});
    EXPECT_EQ(1, LoggedRows(static_cast<int>(Vexmira::OPLOG_SCALE_CONFIG), "Scale Param Configuration"));
    EXPECT_EQ(0, LoggedRows(static_cast<int>(Vexmira::OPLOG_GENERAL_CONFIG), "General Param Configuration"));
}

TEST_F(ConfigPageRoundTripGeneral, AMenuOutputChangeAsksToReboot)
{
    QStringList lstAsked;
    Run({"menu output on VGA",
         [](Ui::DeviceWndConfig& ui)
         { ui.m_pcomboBox_MenuOutPutMode->setCurrentIndex(ui.m_pcomboBox_MenuOutPutMode->findText("VGA")); },
         {"155650/-1"},
         MENU_GET,
         {4}},
        &lstAsked);
    EXPECT_EQ(
        QStringList({"Save successful. The parameters will take effect after rebooting device, reboot now?"}),
        lstAsked);
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RebootDVR"));
    EXPECT_EQ(1, LoggedRows(static_cast<int>(Vexmira::OPLOG_GENERAL_CONFIG),
                            "Menu Output Mode Param Configuration"));
}

TEST_F(ConfigPageRoundTripGeneral, ScalingRefusedAsUnsupportedIsReportedAsSuch)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.99", &id);
    const std::vector<uint8_t> before = Peek(id, SCALE_KEY);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            Ui::DeviceWndConfig& ui = Form(dialog);
            ShowPage(dialog, CDeviceConfig::ROW_GENERAL);
            ui.m_pcomboBox_MainScale->setCurrentIndex(ui.m_pcomboBox_MainScale->findText("Disable"));
            QuadrelSim::FailNext("QDR_SetScaleCFG_V30", QDR_ERR_NOT_SUPPORTED);
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_TRUE(Notices()->LastNotice().endsWith(
                "Save failed! Error item:Scaling parameters, device does not support"))
                << Notices()->LastNotice().toStdString();
            EXPECT_EQ(std::vector<std::string>{"QDR_SetScaleCFG_V30"}, JournalSets());
            EXPECT_EQ(before, Peek(id, SCALE_KEY));
            // The refused change is still unsaved.
            EXPECT_EQ(QStringList({"Do you want to save the modified settings?"}), Close(dialog, 0));
        }));
    EXPECT_EQ(0, LoggedRows(static_cast<int>(Vexmira::OPLOG_SCALE_CONFIG), "Scale Param Configuration"));
}

// A field is cut by whole characters of the code page the device keeps, not by the byte patterns of
// one encoding: here the last character's second byte looks like an ASCII byte.
TEST(ConfigPageRoundTripGeneralField, AFullFieldNeverEndsInHalfACharacter)
{
    QLineEdit edit;
    CRecordBinding binding;
    binding.FixedText(&edit, 0, NAME_WIDTH);
    for (const QString& strText :
         {QString(31, 'C') + QStringLiteral("\u4e02"), QString(30, 'C') + QStringLiteral("\u4e02\u4e02")})
    {
        edit.setText(strText);
        std::vector<uint8_t> vecRecord(NAME_WIDTH + 4, 0xEE);
        std::span<uint8_t> target(vecRecord);
        const std::span<const uint8_t> shownFrom(vecRecord);
        binding.Save(target, shownFrom);
        std::string strExpected;
        for (const QChar ch : strText)
        {
            const std::string strChar = QStringToStdString(QString(ch), true);
            if (strExpected.size() + strChar.size() > NAME_WIDTH)
                break;
            strExpected += strChar;
        }
        strExpected.resize(NAME_WIDTH, '\0');
        EXPECT_EQ(strExpected, std::string(vecRecord.begin(), vecRecord.begin() + NAME_WIDTH));
        // The bytes after the field are not touched.
        EXPECT_EQ(0xEE, vecRecord[NAME_WIDTH]);
    }
}

} // namespace
