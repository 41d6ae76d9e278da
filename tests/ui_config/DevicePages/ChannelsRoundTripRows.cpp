// The ConfigPageRoundTrip rows of the Channels, ZeroChannel, ATM and User pages: analog switches, an
// added, a re-addressed and a removed IP camera, a custom protocol, the zero channel's dwell time and
// camera order, the ATM capture and the device's accounts, each through the page's own buttons and
// dialogs.
#include "support/DevcfgRoundTrip.h"
#include "support/ModalTestSupport.h"

#include "Pages/Config/Services/CIPCCustomProtocol.h"
#include "Pages/Config/Services/CIPCParameter.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "Pages/Config/Services/CZeroOrder.h"
#include "Pages/Config/Services/ui_DlgZeroOrder.h"
#include "Pages/Config/Services/ui_RemoteUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstddef>
#include <cstring>

namespace ChannelsRoundTrip
{

using Row = CDeviceConfig;

constexpr uint32_t DEVICE_GET = 1100;
constexpr uint32_t IPPARA_GET = 1062;
constexpr uint32_t USERS_GET = 1006;
constexpr size_t USER_ENTRY = 792;

std::vector<size_t> Bytes(size_t nFrom, size_t nCount)
{
    std::vector<size_t> vecOffsets;
    for (size_t i = 0; i < nCount; ++i)
        vecOffsets.push_back(nFrom + i);
    return vecOffsets;
}

Ui::DeviceWndConfig& Form(CDeviceConfig& dialog)
{
    return *dialog.Form();
}

// A byte of a stored block set before the dialog opens.
void PokeByte(int id, uint32_t nCommand, size_t nOffset, uint8_t byValue)
{
    std::vector<uint8_t> vecBlock;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, nCommand, -1, &vecBlock));
    vecBlock[nOffset] = byValue;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, -1, vecBlock));
}

// 64 analog channels listed (device parameters byte 124).
void WideDevice(int id)
{
    PokeByte(id, DEVICE_GET, 124, 64);
}

// Eight IP channels, cameras on the first two only.
void RoomyDevice(int id)
{
    ASSERT_TRUE(QuadrelSim::SetChannelCounts(id, 4, 8, 1));
    std::vector<uint8_t> vecBlock;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, IPPARA_GET, -1, &vecBlock));
    std::fill(vecBlock.begin() + 84 + 2 * 296, vecBlock.begin() + 84 + 64 * 296, 0);
    std::fill(vecBlock.begin() + 19028 + 2 * 496, vecBlock.end(), 0);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, IPPARA_GET, -1, vecBlock));
}

void ToggleAnalog(CDeviceConfig& dialog, int iChannel)
{
    QListWidget* pView = Form(dialog).m_pAnalogView;
    for (int i = 0; i < pView->count(); ++i)
    {
        if (pView->item(i)->data(Qt::UserRole).toInt() == iChannel)
            pView->setCurrentRow(i);
    }
    QTest::mouseClick(Form(dialog).m_pAnalogChannelBtn, Qt::LeftButton);
}

// A second account, "guard", in entry 1.
void GuardAccount(int id)
{
    std::vector<uint8_t> vecBlock;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, USERS_GET, -1, &vecBlock));
    uint8_t* pEntry = vecBlock.data() + 4 + USER_ENTRY;
    std::memset(pEntry, 0, USER_ENTRY);
    std::memcpy(pEntry, "guard", 5);
    std::memcpy(pEntry + 32, "gu4rd-pw", 8);
    std::memcpy(pEntry + 624, "0.0.0.0", 7);
    pEntry[774] = 1;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, USERS_GET, -1, vecBlock));
}

// Offsets of fields of user entry 1 in the table.
std::vector<size_t> UserEntry1(std::initializer_list<std::pair<size_t, size_t>> fields)
{
    std::vector<size_t> vecOffsets;
    for (const auto& [nFrom, nCount] : fields)
    {
        const std::vector<size_t> vecField = Bytes(4 + USER_ENTRY + nFrom, nCount);
        vecOffsets.insert(vecOffsets.end(), vecField.begin(), vecField.end());
    }
    return vecOffsets;
}

void SelectUser(CDeviceConfig& dialog, const QString& strName)
{
    CTableView* pView = Form(dialog).m_pUserTreeView;
    for (int i = 0; i < pView->GetRowCount(); ++i)
    {
        if (pView->GetItemText(i, 0) == strName)
            pView->setCurrentIndex(pView->GetIndex(i, 0));
    }
}

// Device entry 3: in use, user "admin", password "n3w-cam", address "192.0.2.103", port 8000; slot 2's
// stream entry: device 3, channel 1 (its online byte is the recorder's).
std::vector<size_t> IPDevice3AndSlot2()
{
    std::vector<size_t> vecOffsets{676};
    for (const auto& [nFrom, nCount] :
         {std::pair<size_t, size_t>{680, 5}, {712, 7}, {792, 11}, {936, 2}, {20025, 2}})
    {
        const std::vector<size_t> vecField = Bytes(nFrom, nCount);
        vecOffsets.insert(vecOffsets.end(), vecField.begin(), vecField.end());
    }
    return vecOffsets;
}

const bool s_bChannelRows = AddRoundTripRows({
    // A changed analog switch restarts the device: channels 5 and 40 alike.
    {"channels analog 5",
     Row::ROW_CHANNEL,
     196,
     WideDevice,
     [](CDeviceConfig& dialog) { ToggleAnalog(dialog, 4); },
     {"1063/0"},
     {{{IPPARA_GET, -1}, {24}}}},
    {"channels analog 40",
     Row::ROW_CHANNEL,
     196,
     WideDevice,
     [](CDeviceConfig& dialog) { ToggleAnalog(dialog, 39); },
     {"1063/0"},
     {{{IPPARA_GET, -1}, {59}}}},
    // A new camera in the first free slot (2), on a new device entry (3); the channel offers a choice of
    // network interface, sent once.
    {"channels add",
     Row::ROW_CHANNEL,
     196,
     RoomyDevice,
     [](CDeviceConfig& dialog)
     {
         WhenModal<CIPCParameter>(
             [](CIPCParameter* pIPC)
             {
                 pIPC->AddressEdit()->setText("192.0.2.103");
                 pIPC->PasswordEdit()->setText("n3w-cam");
                 QTest::mouseClick(pIPC->OkButton(), Qt::LeftButton);
             });
         QTest::mouseClick(Form(dialog).m_pDigitalAddBtn, Qt::LeftButton);
     },
     // The adding method was left as the channel had it: its record is not sent.
     {"1063/0"},
     {{{IPPARA_GET, -1}, IPDevice3AndSlot2()}}},
    // Removing the camera of slot 1 whose device entry slot 0 shares: the entry stays.
    {"channels remove a camera that shares its device",
     Row::ROW_CHANNEL,
     196,
     [](int id) { PokeByte(id, IPPARA_GET, 19028 + 496 + 5, 1); },
     [](CDeviceConfig& dialog)
     {
         Form(dialog).m_pDigitalView->setCurrentRow(1);
         CQuestionAnswerer answerer;
         dialog.DeleteIPC();
     },
     {"1063/0"},
     {{{IPPARA_GET, -1}, {19528, 19529, 19530}}}},
    // Protocol 1 as the device keeps it: RTSP on port 554, shown; its main port changed. The page sends
    // every protocol.
    {"channels custom protocol main port",
     Row::ROW_CHANNEL,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         WhenModal<CIPCCustomProtocol>(
             [](CIPCCustomProtocol* pProtocols)
             {
                 EXPECT_EQ(pProtocols->NameEdit()->text(), "Custom 1");
                 EXPECT_EQ(pProtocols->MainPortEdit()->text(), "554");
                 EXPECT_EQ(pProtocols->SubPortEdit()->text(), "554");
                 EXPECT_EQ(pProtocols->MainTypeBox()->currentText(), "RTSP");
                 pProtocols->MainPortEdit()->setText("8554");
                 QTest::mouseClick(pProtocols->OkButton(), Qt::LeftButton);
             });
         QTest::mouseClick(Form(dialog).m_pProManageBtn, Qt::LeftButton);
     },
     {"6117/1", "6117/2", "6117/3", "6117/4", "6117/5", "6117/6", "6117/7", "6117/8", "6117/9", "6117/10",
      "6117/11", "6117/12", "6117/13", "6117/14", "6117/15", "6117/16"},
     {{{6116, 1},
       {offsetof(QDR_CUSTOM_PROTOCOL, mainStream) + offsetof(QDR_CUSTOM_STREAM, port),
        offsetof(QDR_CUSTOM_PROTOCOL, mainStream) + offsetof(QDR_CUSTOM_STREAM, port) + 1}}}},
    {"zero dwell time",
     Row::ROW_ZERO,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         QComboBox* pBox = Form(dialog).m_pcomboBox_zero_dwelltime;
         pBox->setCurrentIndex(pBox->findText("20s"));
     },
     {"1105/-1"},
     {{{1104, -1}, {6}}}},
    // Four analog cameras and no IP camera: 1 2 3 4, then no camera in the other 28 windows.
    {"zero camera order by default",
     Row::ROW_ZERO,
     65,
     [](int id)
     {
         std::vector<uint8_t> vecBlock;
         ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1104, -1, &vecBlock));
         std::fill(vecBlock.begin() + 8, vecBlock.begin() + 40, 255);
         ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1104, -1, vecBlock));
     },
     [](CDeviceConfig& dialog)
     {
         WhenModal<CZeroOrder>(
             [](CZeroOrder* pOrder)
             {
                 QTest::mouseClick(pOrder->Form()->m_pDefaultBtn, Qt::LeftButton);

                 QTest::mouseClick(pOrder->OkButton(), Qt::LeftButton);
             });
         QTest::mouseClick(Form(dialog).m_ppushButton_zero_settings, Qt::LeftButton);
     },
     {"1105/-1"},
     {{{1104, -1}, Bytes(8, 4)}}},
    // Capture switched on over the IP network; the offered reboot is declined.
    {"atm capture on",
     Row::ROW_ATM,
     118,
     {},
     [](CDeviceConfig& dialog)
     {
         Ui::DeviceWndConfig& ui = Form(dialog);
         ui.m_pcheckBox_EnableATM->setChecked(true);
         ui.m_pcomboBox_InputMode->setCurrentIndex(1);
         ui.m_plineEdit_Port->setText("7001");
         auto* pAnswerer = new CQuestionAnswerer(0);
         pAnswerer->setParent(&dialog);
     },
     {"QDR_SetAtmFrameFormat_V30"},
     {}},
    // Capture switched off (the reboot declined): the page's empty address field blocks no other
    // page's save.
    {"atm capture off blocks no other page",
     Row::ROW_ATM,
     118,
     {},
     [](CDeviceConfig& dialog)
     {
         Ui::DeviceWndConfig& ui = Form(dialog);
         ui.m_pcheckBox_EnableATM->setChecked(false);
         ui.m_plineEdit_IP->clear();
         ui.m_pListWidget->setCurrentRow(Row::ROW_GENERAL);
         ui.m_plineEdit_DeviceName->setText("ATM lobby");
         auto* pAnswerer = new CQuestionAnswerer(0);
         pAnswerer->setParent(&dialog);
     },
     {"1101/-1", "QDR_SetAtmFrameFormat_V30"},
     // The older record of the general parameters shows the name too.
     {{{QDR_GET_DEVICE_PARAM, -1}, Bytes(4, 13)}, {{DEVICE_GET, -1}, Bytes(4, 13)}}},
    {"user add",
     Row::ROW_USER,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         WhenModal<CRemoteUser>(
             [](CRemoteUser* pUser)
             {
                 pUser->Form()->m_pUserName->setText("clerk");
                 pUser->Form()->m_pPassword->setText("cl3rk-pw");
                 pUser->Form()->m_pVerifyPassword->setText("cl3rk-pw");
                 QTest::mouseClick(pUser->OkButton(), Qt::LeftButton);
             });
         QTest::mouseClick(Form(dialog).m_pUserAddBtn, Qt::LeftButton);
     },
     {"1007/-1"},
     // Entry 1: name, password, address "0.0.0.0" and the type Operator.
     {{{USERS_GET, -1}, UserEntry1({{0, 5}, {32, 8}, {624, 7}, {774, 1}})}}},
    // The password fields stay empty: the stored password is kept.
    {"user modify address",
     Row::ROW_USER,
     196,
     GuardAccount,
     [](CDeviceConfig& dialog)
     {
         SelectUser(dialog, "guard");
         WhenModal<CRemoteUser>(
             [](CRemoteUser* pUser)
             {
                 pUser->Form()->m_pIPAddress->setText("192.0.2.77");
                 QTest::mouseClick(pUser->OkButton(), Qt::LeftButton);
             });
         QTest::mouseClick(Form(dialog).m_pUserModifyBtn, Qt::LeftButton);
     },
     {"1007/-1"},
     // "0.0.0.0" became "192.0.2.77": the bytes that differ.
     {{{USERS_GET, -1}, UserEntry1({{624, 3}, {630, 4}})}}},
    {"user delete",
     Row::ROW_USER,
     196,
     GuardAccount,
     [](CDeviceConfig& dialog)
     {
         SelectUser(dialog, "guard");
         CQuestionAnswerer answerer;
         QTest::mouseClick(Form(dialog).m_pUserRemoveBtn, Qt::LeftButton);
     },
     {"1007/-1"},
     // The entry zeroed but for its address "0.0.0.0".
     {{{USERS_GET, -1}, UserEntry1({{0, 5}, {32, 8}, {774, 1}})}}},
});

} // namespace ChannelsRoundTrip
