// What the dialog must never write: the blanks of a record the device refused to read, a deleted
// administrator or login account, a device name the page could not show exactly and left alone, and
// the records of a second dialog on the same device.
#include "support/DevcfgHarness.h"

#include "Public/Table/CTableView.h"

#include <QCheckBox>
#include <QComboBox>

#include <cstring>
#include <utility>

namespace
{

using Row = CDeviceConfig;

constexpr uint32_t ERR_CONNECT = 7;

class ReadAndKeepTest : public CDevcfgFixture
{
protected:
    // A recorder of its own for each case (the device list takes a name once).
    static Vexmira::CHandle<Vexmira::CDevice> AddRecorder(const std::string& strAddress, int* pId = nullptr)
    {
        const int id = AddWorld(ProfileSetup(196, strAddress));
        if (pId != nullptr)
            *pId = id;
        return AddByAddress("recorder " + strAddress, strAddress);
    }

    static QuadrelSim::Fault RefusedRead(uint32_t nCommand)
    {
        QuadrelSim::Fault fault;
        fault.function = "QDR_GetDVRConfig";
        fault.error = ERR_CONNECT;
        fault.command = nCommand;
        return fault;
    }
};

// A refused read leaves the page disabled, says so on its banner and in a notice, and neither the save
// nor the close question counts the blanks as an edit: the device keeps what it held.
TEST_F(ReadAndKeepTest, ARefusedReadIsShownAndNeverWritten)
{
    struct Case
    {
        const char* pszRecord;
        int iRow;
        uint32_t nGet;
        uint32_t nSet;
        bool bBeforeOpening; // read by the dialog's construction
        std::function<void(Ui::DeviceWndConfig&)> edit;
    } cases[] = {
        {"serial ports", Row::ROW_OTHER, 1036, 1037, false,
         [](Ui::DeviceWndConfig& ui)
         {
             ui.m_pcomboBox_COM->setCurrentIndex(2);
             ui.m_pcomboBox_Databits->setCurrentIndex(1);
         }},
        {"exceptions", Row::ROW_EXCEPTION, 1034, 1035, false,
         [](Ui::DeviceWndConfig& ui) { ui.m_pExceptioncheckBox_Audio->toggle(); }},
        {"users", Row::ROW_USER, 1006, 1007, true, nullptr},
    };
    int iHost = 60;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszRecord);
        int id = -1;
        const auto hDevice = AddRecorder("192.0.2." + std::to_string(iHost++), &id);
        const std::vector<uint8_t> vecBefore = Peek(id, c.nGet);
        if (c.bBeforeOpening)
            QuadrelSim::InjectFault(RefusedRead(c.nGet));
        QStringList lstAsked{"not closed"};
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  Ui::DeviceWndConfig& ui = Form(dialog);
                                  if (!c.bBeforeOpening)
                                      QuadrelSim::InjectFault(RefusedRead(c.nGet));
                                  ShowPage(dialog, c.iRow);
                                  EXPECT_FALSE(ui.m_pStackedWidget->widget(c.iRow)->isEnabled());
                                  EXPECT_EQ(Notices()->LastNotice(),
                                            dialog.GetDeviceName() + " Read parameters failed.");
                                  // What the widgets or the page would put into the record.
                                  if (c.edit)
                                      c.edit(ui);
                                  Edit(dialog, c.iRow, c.pszRecord, 40, 0x5A);
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  EXPECT_EQ(JournalSets(), std::vector<std::string>{});
                                  EXPECT_EQ(Notices()->LastNotice(), "Save successful.");
                                  lstAsked = Close(dialog);
                              }));
        EXPECT_EQ(lstAsked, QStringList{});
        EXPECT_EQ(Peek(id, c.nGet), vecBefore);
        QuadrelSim::ClearFaults();
    }
}

// A service whose read was refused opens no dialog and is not written; the rest of the page saves.
TEST_F(ReadAndKeepTest, AServiceWhoseReadWasRefusedOpensNothing)
{
    int id = -1;
    const auto hDevice = AddRecorder("192.0.2.70", &id);
    const std::vector<uint8_t> vecNtp = Peek(id, 224);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              QuadrelSim::InjectFault(RefusedRead(224));
                              ShowPage(dialog, Row::ROW_NETWORK);
                              EXPECT_TRUE(ui.m_pStackedWidget->widget(Row::ROW_NETWORK)->isEnabled());
                              EXPECT_FALSE(RunService(dialog, ui.pNTPBtn, [](CBaseDialog&) {}));
                              EXPECT_EQ(Notices()->LastNotice(),
                                        dialog.GetDeviceName() + " Read parameters failed.");
                              FillValid(dialog, true);
                              Edit(dialog, Row::ROW_NETWORK, "NTP", 70, 0x22);
                              Edit(dialog, Row::ROW_NETWORK, "RTSP", 40, 0x11);
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"QDR_SetRtspConfig"});
                          }));
    EXPECT_EQ(Peek(id, 224), vecNtp);
}

// The administrator (type 2, or the first entry of a table without types) stays under any name, and
// so does the account the dialog is logged in with.
TEST_F(ReadAndKeepTest, NeitherTheAdministratorNorTheLoginAccountIsDeleted)
{
    struct Entry
    {
        const char* pszName;
        uint8_t byType;
    };
    struct Case
    {
        const char* pszCase;
        std::vector<Entry> vecEntries;
        int iShownRow;
        const char* pszNotice;
    } cases[] = {
        {"untyped administrator",
         {{"root", 255}, {"admin", 2}, {"viewer", 0}},
         0,
         "Can not delete administrator."},
        {"login account", {{"root", 2}, {"admin", 1}, {"viewer", 0}}, 0, "Can not delete the user in use."},
    };
    int iHost = 71;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        int id = -1;
        const auto hDevice = AddRecorder("192.0.2." + std::to_string(iHost++), &id);
        std::vector<uint8_t> vecUsers = Peek(id, 1006);
        ASSERT_EQ(std::string(reinterpret_cast<const char*>(vecUsers.data() + 4)), "admin");
        // The login account keeps its own entry, password included, wherever the case puts it.
        const std::vector<uint8_t> vecLogin(vecUsers.begin() + 4, vecUsers.begin() + 4 + 792);
        for (size_t i = 0; i < c.vecEntries.size(); ++i)
        {
            uint8_t* pEntry = vecUsers.data() + 4 + 792 * i;
            std::memset(pEntry, 0, 792);
            if (std::strcmp(c.vecEntries[i].pszName, "admin") == 0)
                std::memcpy(pEntry, vecLogin.data(), vecLogin.size());
            else
                std::memcpy(pEntry, c.vecEntries[i].pszName, std::strlen(c.vecEntries[i].pszName));
            pEntry[83] = 1;
            pEntry[774] = c.vecEntries[i].byType;
        }
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1006, -1, vecUsers));
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  Ui::DeviceWndConfig& ui = Form(dialog);
                                  ShowPage(dialog, Row::ROW_USER);
                                  CTableView* pView = ui.m_pUserTreeView;
                                  const int iRows = pView->GetRowCount();
                                  pView->setCurrentIndex(pView->GetIndex(c.iShownRow, 0));
                                  EXPECT_FALSE(ui.m_pUserRemoveBtn->isEnabled());
                                  CQuestionAnswerer answerer;
                                  dialog.DeleteRemoteUser();
                                  EXPECT_EQ(Notices()->LastNotice(), c.pszNotice);
                                  EXPECT_EQ(pView->GetRowCount(), iRows);
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  EXPECT_EQ(JournalSets(), std::vector<std::string>{});
                              }));
        EXPECT_EQ(Peek(id, 1006), vecUsers);
    }
}

// A name the General page cannot show as stored (bytes of another code page, a character cut at the
// field's end) is not written by a save that did not touch it; a typed name is.
TEST_F(ReadAndKeepTest, AnUntouchedDeviceNameKeepsItsBytes)
{
    const std::vector<std::string> vecNames = {
        "Caf\xE9 North",                       // Latin-1, no UTF-8
        std::string(30, 'a') + "\xC3\xA9\xC3", // the last character cut at byte 32
    };
    int iHost = 75;
    for (const std::string& strName : vecNames)
    {
        SCOPED_TRACE(iHost);
        int id = -1;
        const auto hDevice = AddRecorder("192.0.2." + std::to_string(iHost++), &id);
        std::vector<uint8_t> vecDevice = Peek(id, 1100);
        std::memset(vecDevice.data() + 4, 0, 32);
        std::memcpy(vecDevice.data() + 4, strName.data(), std::min<size_t>(strName.size(), 32));
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1100, -1, vecDevice));
        QStringList lstAsked{"not closed"};
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_GENERAL);
                                  FillValid(dialog, true);
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  EXPECT_EQ(JournalSets(), std::vector<std::string>{});
                                  lstAsked = Close(dialog);
                              }));
        EXPECT_EQ(lstAsked, QStringList{});
        EXPECT_EQ(Peek(id, 1100), vecDevice);
    }
    int id = -1;
    const auto hDevice = AddRecorder("192.0.2.77", &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_GENERAL);
                              FillValid(dialog, true);
                              Type(Form(dialog).m_plineEdit_DeviceName, QStringLiteral("Gate East"));
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1101/-1"});
                          }));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Peek(id, 1100).data() + 4)), "Gate East");
}

// A second request for a device whose dialog is open opens no second dialog: it brings the first to
// the front, whose later save therefore cannot undo another's.
TEST_F(ReadAndKeepTest, ASecondRequestForTheDeviceRaisesTheOpenDialog)
{
    const auto hDevice = AddRecorder("192.0.2.78");
    const auto hOther = AddRecorder("192.0.2.79");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              int iSecond = 0;
                              SetDeviceConfigWatcher(
                                  [&](CDeviceConfig* pSecond)
                                  {
                                      ++iSecond;
                                      QTimer::singleShot(0, pSecond, [pSecond] { pSecond->reject(); });
                                  });
                              QWidget elsewhere;
                              elsewhere.show();
                              EXPECT_FALSE(OpenDeviceConfig(hDevice, &elsewhere));
                              EXPECT_EQ(iSecond, 0);
                              EXPECT_TRUE(dialog.isVisible());
                              // Another device has a dialog of its own.
                              EXPECT_TRUE(OpenDeviceConfig(hOther, &elsewhere));
                              EXPECT_EQ(iSecond, 1);
                          }));
    // Once closed, the device's dialog opens again.
    EXPECT_TRUE(RunDialog(hDevice, [](CDeviceConfig&) {}));
}

} // namespace
