// The three ATM dialogs: the frame-format record through the configuration dialog (OK unedited and
// Cancel after edits leave every byte), and each dialog's checks, modes and kept bytes on its own.

#include "support/DevcfgHarness.h"
#include "support/ModalTestSupport.h"

#include "Pages/Config/Services/CPacketSet.h"
#include "Pages/Config/Services/CTransactionSet.h"
#include "Pages/Config/Services/CTriggerSet.h"
#include "Pages/Config/Services/ui_CPacketSetClass.h"
#include "Pages/Config/Services/ui_CTransactionSetClass.h"
#include "Pages/Config/Services/ui_CTriggerSetClass.h"
#include "Public/CToolTip.h"
#include "Public/Table/CTableView.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

class AtmDialogs : public CDevcfgFixture
{
protected:
    template <class Dialog> static std::string Refusal(Dialog& dialog)
    {
        CToolTip::HideText();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        return Balloon().toStdString();
    }
};

using AtmFrameRoundTrip = AtmDialogs;
using Row = CDeviceConfig;

void Put(uint8_t* pAt, const char* pszText)
{
    std::memcpy(pAt, pszText, std::strlen(pszText));
}

void PutU32(uint8_t* pAt, uint32_t nValue)
{
    for (int i = 0; i < 4; ++i)
        pAt[i] = static_cast<uint8_t>(nValue >> (8 * i));
}

// A frame-format record as a device keeps it: every part filled, the untouched bytes marked.
Vexmira::tagCfgBlock<2084> SampleFrame()
{
    Vexmira::tagCfgBlock<2084> frame{};
    uint8_t* p = frame.data();
    p[192] = 1;
    Put(p + 196, "0A1B");
    Put(p + 208, "END");
    p[194] = 0x5A;
    p[232] = 1;
    p[234] = 7;
    Put(p + 236, "ATM");
    p[235] = 0x5B;
    uint8_t* pCard = p + 264;
    Put(pCard + 8, "CARD");
    pCard[20] = 2;
    pCard[21] = 1;
    PutU32(pCard + 40, 20);
    PutU32(pCard + 44, 10);
    Put(pCard + 52, ";");
    pCard[80] = 1;
    PutU32(pCard + 84, 16);
    PutU32(pCard + 88, 32);
    Put(pCard + 100, "Card:");
    pCard[119] = 0x5C;
    uint8_t* pIn = p + 384;
    pIn[0] = 1;
    PutU32(pIn + 4, 5);
    Put(pIn + 52, "IN");
    Put(pIn + 64, "In:");
    p[384 + 84 * 11 + 3] = 0x5D;
    p[1632] = 1;
    p[1634] = 1;
    PutU32(p + 1632 + 64, 30);
    p[1632 + 68] = 1;
    p[2083] = 0x5E;
    return frame;
}

TEST_F(AtmFrameRoundTrip, OkUneditedAndCancelAfterEditsKeepEveryByte)
{
    const auto hDevice = AddProfileDevice(118, "192.0.2.150");
    Vexmira::CRemoteConfigApp app;
    const Vexmira::tagCfgBlock<2084> sample = SampleFrame();
    Vexmira::tagCfgBlock<2084> saved{};
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ASSERT_EQ(app.SetAtmFrameFormat(hDevice->GetUserID(), &sample), 0);
                              // The page reads the record when it is first shown.
                              ShowPage(dialog, Row::ROW_ATM);
                              WhenModal<CPacketSet>([](CPacketSet* p) { p->OkButton()->click(); });
                              dialog.OnClickPacketSet();
                              WhenModal<CTransactionSet>(
                                  [](CTransactionSet* p)
                                  {
                                      p->Form()->m_pcomboBoxMainType->setCurrentIndex(1);
                                      p->Form()->m_pcomboBoxSubType->setCurrentIndex(3);
                                      p->Form()->m_pcomboBoxMainType->setCurrentIndex(3);
                                      p->OkButton()->click();
                                  });
                              dialog.OnClickTransactionSet();
                              WhenModal<CTriggerSet>([](CTriggerSet* p) { p->OkButton()->click(); });
                              dialog.OnClickChannelSet();
                              // Edits, then Cancel.
                              WhenModal<CPacketSet>(
                                  [](CPacketSet* p)
                                  {
                                      p->Form()->m_plineEdit_Start_ID->setText("FFFF");
                                      p->Form()->m_pcheckBox_Filter->setChecked(false);
                                      p->CancelButton()->click();
                                  });
                              dialog.OnClickPacketSet();
                              WhenModal<CTransactionSet>(
                                  [](CTransactionSet* p)
                                  {
                                      p->Form()->m_plineEditDisplay->setText("changed");
                                      p->Form()->m_pcomboBoxMainType->setCurrentIndex(2);
                                      p->Form()->m_plineEditDisplay->setText("also");
                                      p->CancelButton()->click();
                                  });
                              dialog.OnClickTransactionSet();
                              WhenModal<CTriggerSet>(
                                  [](CTriggerSet* p)
                                  {
                                      p->ChannelList()->CTableView::SetItemCheckState(1, 0, true);
                                      p->CancelButton()->click();
                                  });
                              dialog.OnClickChannelSet();
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              vecSets = JournalSets();
                              ASSERT_EQ(app.GetAtmFrameFormat(hDevice->GetUserID(), &saved), 0);
                          }));
    EXPECT_EQ(std::count(vecSets.begin(), vecSets.end(), "QDR_SetAtmFrameFormat_V30"), 0);
    EXPECT_EQ(saved.bytes, sample.bytes);
}

TEST_F(AtmDialogs, PacketIdentification)
{
    struct Case
    {
        const char* pName;
        std::function<void(CPacketSet&)> fnPrepare; // before ShowSettings
        std::function<void(Ui::CPacketSetClass&)> fnEdit;
        std::string strRefusal;
        std::function<void(const CPacketSet&)> fnCheck = {};
    };
    const std::vector<Case> cases = {
        {"empty HEX identifier",
         {},
         [](Ui::CPacketSetClass& ui)
         {
             ui.m_pradio_HEX_StartID->setChecked(true);
             ui.m_plineEdit_Start_ID->setText("");
         },
         "",
         [](const CPacketSet& d)
         {
             EXPECT_EQ(d.m_aPacket1[0], 1);
             EXPECT_EQ(d.m_aPacket1[4], 0);
         }},
        {"odd HEX",
         {},
         [](Ui::CPacketSetClass& ui)
         {
             ui.m_pradio_HEX_StartID->setChecked(true);
             ui.m_plineEdit_Start_ID->setText("ABC");
         },
         "Hex must be even number, please input again."},
        {"no HEX digit",
         {},
         [](Ui::CPacketSetClass& ui)
         {
             ui.m_pradio_HEX_StopID->setChecked(true);
             ui.m_plineEdit_Stop_ID->setText("0G");
         },
         "Please input valid hex digit."},
        {"HEX stored as typed, trimmed",
         {},
         [](Ui::CPacketSetClass& ui)
         {
             ui.m_pradio_HEX_StartID->setChecked(true);
             ui.m_plineEdit_Start_ID->setText(" 0a1B ");
         },
         "",
         [](const CPacketSet& d)
         {
             EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.m_aPacket1.data() + 4), 5),
                       std::string("0a1B\0", 5));
         }},
        {"filter off keeps its mode, text and position",
         [](CPacketSet& d)
         {
             d.m_aPacket2[1] = 1;
             d.m_aPacket2[2] = 5;
             Put(d.m_aPacket2.data() + 4, "X");
         },
         [](Ui::CPacketSetClass& ui)
         {
             ui.m_plineEdit_Filter->setText("other");
             ui.m_plineEdit_Position->setText("9");
         },
         "",
         [](const CPacketSet& d)
         {
             EXPECT_EQ(d.m_aPacket2[0], 0);
             EXPECT_EQ(d.m_aPacket2[1], 1);
             EXPECT_EQ(d.m_aPacket2[2], 5);
             EXPECT_EQ(d.m_aPacket2[4], 'X');
         }},
        {"filter on without a position, before its text",
         {},
         [](Ui::CPacketSetClass& ui)
         {
             ui.m_pcheckBox_Filter->setChecked(true);
             ui.m_pradio_HEX_Filter->setChecked(true);
             ui.m_plineEdit_Filter->setText("G");
             ui.m_plineEdit_Position->setText("");
         },
         "Position cannot be empty."},
        {"a 12-character identifier and mode 2",
         [](CPacketSet& d)
         {
             Put(d.m_aPacket1.data() + 4, "ABCDEFGHIJKL");
             d.m_aPacket1[1] = 2;
         },
         [](Ui::CPacketSetClass& ui)
         {
             EXPECT_EQ(ui.m_plineEdit_Start_ID->text(), "ABCDEFGHIJKL");
             EXPECT_TRUE(ui.m_pradio_ASCII_StopID->isChecked());
         },
         "",
         [](const CPacketSet& d)
         {
             EXPECT_EQ(d.m_aPacket1[1], 0);
             EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.m_aPacket1.data() + 4), 12),
                       "ABCDEFGHIJKL");
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CPacketSet dialog;
        if (c.fnPrepare)
            c.fnPrepare(dialog);
        const auto before1 = dialog.m_aPacket1;
        const auto before2 = dialog.m_aPacket2;
        dialog.ShowSettings();
        c.fnEdit(*dialog.Form());
        EXPECT_EQ(Refusal(dialog), c.strRefusal);
        if (!c.strRefusal.empty())
        {
            EXPECT_EQ(dialog.m_aPacket1, before1);
            EXPECT_EQ(dialog.m_aPacket2, before2);
        }
        else if (c.fnCheck)
        {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            c.fnCheck(dialog);
        }
    }
}

TEST_F(AtmDialogs, TransactionFields)
{
    const Vexmira::tagCfgBlock<2084> frame = SampleFrame();
    const auto fill = [&frame](CTransactionSet& d)
    {
        std::memcpy(d.m_aLayout1.data(), frame.data() + 264, 120);
        std::memcpy(d.m_aLayout2.data(), frame.data() + 384, 1008);
        std::memcpy(d.m_aLayout3.data(), frame.data() + 1392, 120);
        std::memcpy(d.m_aLayout4.data(), frame.data() + 1512, 120);
    };
    {
        SCOPED_TRACE("opening and moving");
        CTransactionSet dialog;
        fill(dialog);
        dialog.ShowSettings();
        Ui::CTransactionSetClass& ui = *dialog.Form();
        EXPECT_EQ(ui.m_pcomboBoxMainType->currentText(), "Card NO.");
        EXPECT_FALSE(ui.m_pcomboBoxSubType->isEnabled());
        EXPECT_FALSE(ui.m_plineEditActionCode->isEnabled());
        // An empty enabled field keeps "Card NO." chosen.
        ui.m_plineEditMultiplier->clear();
        CToolTip::HideText();
        ui.m_pcomboBoxMainType->setCurrentIndex(1);
        EXPECT_EQ(Balloon(), "Multiplier cannot be empty.");
        EXPECT_EQ(ui.m_pcomboBoxMainType->currentIndex(), 0);
        ui.m_plineEditMultiplier->setText("2");
        // Trade Action starts at "InCard" whatever was shown before.
        ui.m_pcomboBoxMainType->setCurrentIndex(1);
        ui.m_pcomboBoxSubType->setCurrentIndex(4);
        ui.m_pcomboBoxMainType->setCurrentIndex(2);
        ui.m_pcomboBoxMainType->setCurrentIndex(1);
        EXPECT_EQ(ui.m_pcomboBoxSubType->currentText(), "InCard");
        EXPECT_EQ(dialog.CurrentSubType(), 0);
        EXPECT_TRUE(ui.m_pradioFixedOffset->isChecked());
        EXPECT_EQ(ui.m_plineEditActionCode->text(), "IN");
        EXPECT_FALSE(ui.m_plineEditFixed->isEnabled());
    }
    struct Case
    {
        const char* pName;
        std::function<void(CTransactionSet&)> fnPrepare;
        std::function<void(Ui::CTransactionSetClass&)> fnEdit;
        std::string strRefusal;
        std::function<void(const CTransactionSet&)> fnCheck = {};
    };
    const std::vector<Case> cases = {
        {"trade action overlay 2 shows Custom and goes back as 1",
         [](CTransactionSet& d) { d.m_aLayout2[32] = 2; },
         [](Ui::CTransactionSetClass& ui)
         {
             ui.m_pcomboBoxMainType->setCurrentIndex(1);
             EXPECT_TRUE(ui.m_pradioCustom->isChecked());
         },
         "", [](const CTransactionSet& d) { EXPECT_EQ(d.m_aLayout2[32], 1); }},
        {"field overlay 2 shows None and goes back as 0", [](CTransactionSet& d) { d.m_aLayout1[80] = 2; },
         [](Ui::CTransactionSetClass& ui) { EXPECT_TRUE(ui.m_pradioNone->isChecked()); }, "",
         [](const CTransactionSet& d) { EXPECT_EQ(d.m_aLayout1[80], 0); }},
        {"length mode 5 shows Auto and goes back as 2", [](CTransactionSet& d) { d.m_aLayout1[32] = 5; },
         [](Ui::CTransactionSetClass& ui) { EXPECT_TRUE(ui.m_pradioAuto->isChecked()); }, "",
         [](const CTransactionSet& d) { EXPECT_EQ(d.m_aLayout1[32], 2); }},
        {"min above max refused under Fixed too",
         [](CTransactionSet& d)
         {
             d.m_aLayout1[32] = 1;
             d.m_aLayout1[40] = 10;
             d.m_aLayout1[44] = 20;
         },
         {},
         "Variable max value should not be less than min value."},
        {"fixed offset keeps the token fields", [](CTransactionSet&) {},
         [](Ui::CTransactionSetClass& ui)
         {
             ui.m_pradioFixedOffset->click();
             ui.m_plineEditFixedOffset->setText("12");
             ui.m_plineEditTokenValue->setText("");
         },
         "",
         [](const CTransactionSet& d)
         {
             EXPECT_EQ(d.m_aLayout1[0], 1);
             EXPECT_EQ(d.m_aLayout1[4], 12);
             EXPECT_EQ(d.m_aLayout1[8], 'C');
             EXPECT_EQ(d.m_aLayout1[20], 2);
         }},
        {"a HEX token with a space",
         {},
         [](Ui::CTransactionSetClass& ui)
         {
             ui.m_pradioHEXToken->setChecked(true);
             ui.m_plineEditTokenValue->setText(" AB ");
         },
         "Please input valid hex digit."},
        {"entries 10 and 11 and untouched bytes come back",
         {},
         [](Ui::CTransactionSetClass& ui)
         {
             ui.m_pcomboBoxMainType->setCurrentIndex(1);
             ui.m_plineEditDisplay->setText("Inserted");
         },
         "",
         [&frame](const CTransactionSet& d)
         {
             EXPECT_EQ(0, std::memcmp(d.m_aLayout2.data() + 840, frame.data() + 384 + 840, 168));
             EXPECT_EQ(d.m_aLayout1[119], 0x5C);
             EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.m_aLayout2.data() + 64)), "Inserted");
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CTransactionSet dialog;
        fill(dialog);
        if (c.fnPrepare)
            c.fnPrepare(dialog);
        dialog.ShowSettings();
        if (c.fnEdit)
            c.fnEdit(*dialog.Form());
        EXPECT_EQ(Refusal(dialog), c.strRefusal);
        if (c.fnCheck)
            c.fnCheck(dialog);
    }
}

TEST_F(AtmDialogs, TriggerChannels)
{
    struct Case
    {
        const char* pName;
        int iChannels;
        std::function<void(std::array<uint8_t, 80>&)> fnPrepare;
        std::function<void(CTriggerSet&)> fnEdit;
        std::string strRefusal;
        std::function<void(const std::array<uint8_t, 80>&)> fnCheck = {};
    };
    const std::vector<Case> cases = {
        {"delay off: empty and disabled, then on without a value",
         4,
         {},
         [](CTriggerSet& d)
         {
             EXPECT_FALSE(d.Form()->m_plineEdit_TimeDelay->isEnabled());
             EXPECT_EQ(d.Form()->m_plineEdit_TimeDelay->text(), "");
             d.Form()->m_pcheckBox_TimeDelay->setChecked(true);
         },
         "Time delay cannot be empty."},
        {"delay switched off keeps the seconds", 4,
         [](std::array<uint8_t, 80>& r)
         {
             r[64] = 30;
             r[68] = 1;
         },
         [](CTriggerSet& d) { d.Form()->m_pcheckBox_TimeDelay->setChecked(false); }, "",
         [](const std::array<uint8_t, 80>& r)
         {
             EXPECT_EQ(r[68], 0);
             EXPECT_EQ(r[64], 30);
         }},
        {"a flag of 2 shows unchecked and goes back as 0; later flags kept", 4,
         [](std::array<uint8_t, 80>& r)
         {
             r[1] = 2;
             r[5] = 7;
         },
         [](CTriggerSet& d) { d.ChannelList()->CTableView::SetItemCheckState(2, 0, true); }, "",
         [](const std::array<uint8_t, 80>& r)
         {
             EXPECT_EQ(r[1], 0);
             EXPECT_EQ(r[2], 1);
             EXPECT_EQ(r[5], 7);
         }},
        {"no channels: only the delay", 0, [](std::array<uint8_t, 80>& r) { r[0] = 9; },
         [](CTriggerSet& d)
         {
             EXPECT_EQ(d.ChannelList()->RowCount(), 0);
             d.Form()->m_pcheckBox_TimeDelay->setChecked(true);
             d.Form()->m_plineEdit_TimeDelay->setText("3600");
         },
         "",
         [](const std::array<uint8_t, 80>& r)
         {
             EXPECT_EQ(r[0], 9);
             EXPECT_EQ(r[64] | (r[65] << 8), 3600);
             EXPECT_EQ(r[68], 1);
         }},
        {"rows past the 64th have no flag", 70, [](std::array<uint8_t, 80>& r) { r[63] = 1; },
         [](CTriggerSet& d)
         {
             EXPECT_EQ(d.ChannelList()->RowCount(), 70);
             EXPECT_EQ(d.ChannelList()->GetItemText(69, 0), "Analog 70");
             EXPECT_FALSE(d.ChannelList()->GetItemFlags(64, 0) & Qt::ItemIsEnabled);
             d.ChannelList()->CTableView::SetItemCheckState(64, 0, true);
         },
         "",
         [](const std::array<uint8_t, 80>& r)
         {
             EXPECT_EQ(r[63], 1);
             EXPECT_EQ(r[64], 0);
             EXPECT_EQ(r[68], 0);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CTriggerSet dialog;
        dialog.m_iAnalogChanNum = c.iChannels;
        dialog.m_iStartChan = 1;
        if (c.fnPrepare)
            c.fnPrepare(dialog.m_aTrigger);
        dialog.ShowSettings();
        c.fnEdit(dialog);
        EXPECT_EQ(Refusal(dialog), c.strRefusal);
        if (c.fnCheck)
            c.fnCheck(dialog.m_aTrigger);
    }
    CTriggerSet dialog;
    dialog.m_iAnalogChanNum = 4;
    dialog.m_iStartChan = 1;
    dialog.ShowSettings();
    EXPECT_EQ(dialog.ChannelList()->GetItemText(0, 0), "Analog 01");
    EXPECT_EQ(dialog.ChannelList()->GetItemText(3, 0), "Analog 04");
}

} // namespace
