// The alarm linkage dialog in the program's build and, compiled with VX_WALLUX_BUILD, in the TV-wall
// library's: the reduced layout of the first type set, the camera recorder's rules, IP channels counted
// from the first digital channel, and rows that keep their entry index and the bits they do not show.

#include "Pages/Config/Services/CAlarmAction.h"
#include "Public/CComboBox.h"
#include "Public/Table/CTableView.h"

#include <QCheckBox>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

#ifdef VX_WALLUX_BUILD
constexpr bool WALLUX = true;
#else
constexpr bool WALLUX = false;
#endif

// The records of one device: analog channels, own outputs (1 and 3 exist), IP outputs and both
// IP-channel blocks with slot 0 in use, the 64-slot one starting its digital channels at 33.
struct Records
{
    std::vector<uint8_t> record = std::vector<uint8_t>(sizeof(QDR_ALARMIN_CFG), 0);
    std::vector<uint8_t> device = std::vector<uint8_t>(180, 0);
    std::vector<uint8_t> outputs = std::vector<uint8_t>(96 * 280, 0);
    std::vector<uint8_t> ipList = std::vector<uint8_t>(1284, 0);
    std::vector<uint8_t> ipPara = std::vector<uint8_t>(50792, 0);
    std::vector<uint8_t> legacy = std::vector<uint8_t>(sizeof(QDR_IPPARA_CFG_V30), 0);

    Records(int iType, int iAnalog)
    {
        device[117] = 4;
        device[124] = static_cast<uint8_t>(iAnalog);
        device[125] = 1;
        device[138] = static_cast<uint8_t>(iType);
        device[139] = static_cast<uint8_t>(iType >> 8);
        outputs[0] = 24;
        outputs[2 * 280] = 24;
        outputs[(32 + 1) * 280] = 24; // IP output record 2 in the table
        ipPara[16] = 33;
        ipPara[19028 + 5] = 1;
        legacy[9509] = 1;
        // IP output entry 0 free, entry 1 on IP device 1, output 2.
        ipList[4 + 20] = 1;
        ipList[4 + 21] = 2;
    }

    void Fill(CAlarmAction& action, bool b64 = true) const
    {
        action.SetAlarmInCfg(record.data());
        action.SetDeviceCfg(device.data());
        action.SetIPParaSupported(b64);
        action.SetIPParaCfg(b64 ? ipPara.data() : nullptr);
        action.SetIPParaCfgLegacy(legacy.data(), true);
        action.SetAlarmOutCfg(outputs.data(), ipList.data());
    }
};

QStringList Rows(const CTableView* pList)
{
    QStringList rows;
    for (int i = 0; i < pList->RowCount(); ++i)
        rows << pList->GetItemText(i, 0);
    return rows;
}

TEST(AlarmActionDialogs, FirstTypeSetShowsTheReducedLayout)
{
    // 27 is in the program's first set; 4 only in the library's.
    for (const int iType : {27, 4})
    {
        SCOPED_TRACE(iType);
        Records records(iType, 2);
        records.record[40] = 0x11; // monitor and e-mail, both hidden
        CAlarmAction action;
        records.Fill(action);
        action.ShowAlarmActionInfo(false);
        const bool bReduced = iType == 27 || WALLUX;
        EXPECT_EQ(action.ChannelBox()->isVisibleTo(&action), !bReduced);
        EXPECT_EQ(action.ChannelList()->isVisibleTo(&action), !bReduced);
        EXPECT_EQ(action.HandlingBox(4)->isVisibleTo(&action), !bReduced);
        EXPECT_EQ(action.HandlingBox(0)->isVisibleTo(&action), !bReduced);
        EXPECT_TRUE(action.HandlingBox(1)->isVisibleTo(&action));
        EXPECT_TRUE(action.OutputList()->isVisibleTo(&action));
        EXPECT_EQ(action.size(), bReduced ? QSize(380, 440) : QSize(480, 590));
        action.OnSlotSettings();
        EXPECT_EQ(action.AlarmInCfg()[40], 0x11);
    }
}

TEST(AlarmActionDialogs, CameraRecorderRules)
{
    Records records(2301, 10);
    for (int c = 0; c < 10; ++c)
        records.record[364 + static_cast<size_t>(c)] = 1;
    records.record[40] = 0x01;
    CAlarmAction action;
    records.Fill(action);
    action.ShowAlarmActionInfo(false);
    // The library's copy has no rule for this recorder.
    EXPECT_EQ(action.HandlingBox(0)->isVisibleTo(&action), WALLUX);
    int iChecked = 0;
    for (int r = 0; r < action.ChannelList()->RowCount(); ++r)
        iChecked +=
            action.ChannelList()->GetItemData(r, 0, Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    EXPECT_EQ(iChecked, WALLUX ? 10 : 8);
    action.OnSlotSettings();
    EXPECT_EQ(action.AlarmInCfg()[364 + 8], WALLUX ? 1 : 0);
    EXPECT_EQ(action.AlarmInCfg()[364 + 7], 1);
    // The hidden monitor box keeps its bit.
    EXPECT_EQ(action.AlarmInCfg()[40] & 0x01, 0x01);
    if (!WALLUX)
    {
        // The direct label names the IP device itself.
        EXPECT_TRUE(Rows(action.OutputList()).contains("D1->2"));
    }
}

TEST(AlarmActionDialogs, FirstDigitalChannel33)
{
    Records records(196, 2);
    records.record[364 + 32] = 1;
    records.record[428 + 32] = 1;
    records.record[492 + 32] = 5;
    CAlarmAction action;
    records.Fill(action);
    action.ShowAlarmActionInfo(false);
    // Slot 0 of either block is channel index 32.
    EXPECT_EQ(Rows(action.ChannelList()), QStringList({"Camera 01", "Camera 02", "IP Camera 01"}));
    EXPECT_EQ(action.ChannelBox()->itemData(2).toInt(), 32);
    EXPECT_EQ(action.ChannelList()->GetItemData(2, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
    action.ChannelBox()->setCurrentIndex(2);
    EXPECT_TRUE(action.PtzBox(0)->isChecked());
    EXPECT_EQ(action.PtzNumber(0)->value(), 5);
    action.ChannelList()->SetItemCheckState(2, 0, false);
    action.OnSlotSettings();
    EXPECT_EQ(action.AlarmInCfg()[364 + 32], 0);
}

TEST(AlarmActionDialogs, RowsKeepTheirEntryIndexAndUnshownBits)
{
    Records records(196, 2);
    records.record[40] = 0x80; // bit 7: not shown
    records.record[41] = 0x02; // bit 9: not offered
    CAlarmAction action;
    records.Fill(action);
    action.ShowAlarmActionInfo(false);
    const QStringList rows = Rows(action.OutputList());
    if (WALLUX)
        EXPECT_EQ(rows, QStringList({"Analog AlarmOut 1", "Analog AlarmOut 3", "IP AlarmOut 2"}));
    else
        EXPECT_EQ(rows, QStringList({"A->1", "A->3", "D1->2"}));
    // Row 1 is own output 3 and row 2 the IP output: entries 2 and 33.
    action.OutputList()->SetItemCheckState(1, 0, true);
    action.OutputList()->SetItemCheckState(2, 0, true);
    action.OnSlotSettings();
    EXPECT_EQ(action.AlarmInCfg()[44 + 1], 0);
    EXPECT_EQ(action.AlarmInCfg()[44 + 2], 1);
    EXPECT_EQ(action.AlarmInCfg()[44 + 33], 1);
    EXPECT_EQ(action.AlarmInCfg()[40], 0x80);
    EXPECT_EQ(action.AlarmInCfg()[41], 0x02);
}

#ifndef VX_WALLUX_BUILD
// Without either IP-channel block an IP output is named by its entry; with one, an output no slot
// owns is not listed and keeps its byte.
TEST(AlarmActionDialogs, IPOutputsWithoutAChannel)
{
    Records records(196, 1);
    records.ipList[4 + 40] = 7; // entry 2 on an IP device no slot has
    records.record[44 + 34] = 1;
    {
        CAlarmAction action;
        records.Fill(action);
        action.ShowAlarmActionInfo(false);
        EXPECT_EQ(Rows(action.OutputList()), QStringList({"A->1", "A->3", "D1->2"}));
        action.OnSlotSettings();
        EXPECT_EQ(action.AlarmInCfg()[44 + 34], 1);
    }
    CAlarmAction action;
    records.Fill(action, false);
    action.SetIPParaCfgLegacy(nullptr, false);
    action.ShowAlarmActionInfo(false);
    EXPECT_EQ(Rows(action.OutputList()), QStringList({"A->1", "A->3", "IP AlarmOut 2", "IP AlarmOut 3"}));
}
#endif

} // namespace
