// The HDD page's storage dialogs on their own records: the quota dialog's channels, total and capacity
// check, the port use, a disk's attribute, the draw-frame shares' rebalancing, the disk groups and the
// net disks' checks, each over the edge cases that matter.
#include "support/DevcfgHarness.h"
#include "support/ModalTestSupport.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Pages/Config/Storage/CDiskQuotaCfg.h"
#include "Pages/Config/Storage/CHDDAttribute.h"
#include "Pages/Config/Storage/CHDDDrawFrame.h"
#include "Pages/Config/Storage/CHDDGroupAttribute.h"
#include "Pages/Config/Storage/CNFSSettings.h"
#include "Pages/Config/Storage/ESATASASUsage.h"
#include "Pages/Config/Storage/ui_CDiskQuotaCfgClass.h"
#include "Pages/Config/Storage/ui_CHDDDrawFrame.h"
#include "Pages/Config/Storage/ui_DlgNFSSettings.h"
#include "Pages/Config/Storage/ui_ESATASASUsage.h"
#include "Pages/Config/Storage/ui_HDDAttribute.h"
#include "Pages/Config/Storage/ui_HDDGroupAttribute.h"
#include "Public/CToolTip.h"
#include "Public/Table/CTableView.h"

#include <QApplication>

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstring>
#include <optional>

namespace
{

// Copies the value in the host's own byte order. Going through memcpy lets p sit at any offset of
// a byte record without alignment, but the caller must make sure that four bytes are there.
void Put32(uint8_t* p, uint32_t nValue)
{
    std::memcpy(p, &nValue, 4);
}

// Reads back what Put32 writes, in the same byte order, so a value survives the round trip at any
// offset.
uint32_t Get32(const uint8_t* p)
{
    uint32_t nValue = 0;
    std::memcpy(&nValue, p, 4);
    return nValue;
}

// Joins each entry's text and its item data as "text=data", so one list comparison checks the
// labels, their order and the value behind each label. An entry without data would end in a bare
// "=".
QStringList Items(const QComboBox* pBox)
{
    QStringList lstItems;
    for (int i = 0; i < pBox->count(); ++i)
        lstItems << pBox->itemText(i) + "=" + pBox->itemData(i).toString();
    return lstItems;
}

// Builds a zeroed disk table by offset: the disk count at byte 4, then entries of 144 bytes from
// byte 8, each with its capacity in MB at its own byte 4. The second disk's capacity therefore
// lands at 8 + 144 + 4 = 156. The list must not be longer than the table, since nothing here
// limits it.
std::vector<uint8_t> Disks(std::initializer_list<uint32_t> capacities)
{
    std::vector<uint8_t> vecDisks(sizeof(QDR_HDCFG), 0);
    Put32(vecDisks.data() + 4, static_cast<uint32_t>(capacities.size()));
    size_t i = 0;
    for (const uint32_t nMB : capacities)
        Put32(vecDisks.data() + 8 + 144 * i++ + 4, nMB);
    return vecDisks;
}

// An IP-channel block whose first IP channel is nFirst, with channels j of lstInUse in use.
std::vector<uint8_t> IPBlock(uint32_t nFirst, std::initializer_list<int> lstInUse)
{
    std::vector<uint8_t> vecIP(50792, 0);
    Put32(vecIP.data() + 16, nFirst);
    // The in-use flags lie 496 bytes apart and j counts from 0, so IP channel 3 is j = 2 and its
    // flag is at 19033 + 992 = 20025.
    for (const int j : lstInUse)
        vecIP[19033 + 496 * static_cast<size_t>(j)] = 1;
    return vecIP;
}

using StorageDialogs = CDevcfgFixture;

// The item data is the channel's record slot, not its place in the list. With the first IP channel
// at 5, IP camera 03 gets slot 4 + 2 = 6 although the unused IP camera 02 is left out. The first
// case shows that the MB are summed before the division: 700 + 900 = 1600 MB gives 1 GB, while
// dividing disk by disk would give 0.
TEST_F(StorageDialogs, QuotaListsTheChannelsWithRecordsAndTotalsTheDisksInWholeGB)
{
    const struct
    {
        const char* pszName;
        int iAnalog;
        std::vector<uint8_t> vecIP;
        std::vector<uint8_t> vecDisks;
        QStringList lstItems;
        QString strTotal;
    } cases[] = {
        {"700 + 900 MB", 1, {}, Disks({700, 900}), {"Camera 01=0"}, "1"},
        {"4 analog, IP 0 and 2 from channel 5",
         4,
         IPBlock(5, {0, 2}),
         Disks({1024}),
         {"Camera 01=0", "Camera 02=1", "Camera 03=2", "Camera 04=3", "IP Camera 01=4", "IP Camera 03=6"},
         "1"},
        // Slots past 63 hold no record: channels 63 and 64 of IP channels 32 and 33 from channel 33.
        {"IP channel 64 and over",
         0,
         IPBlock(33, {30, 31, 32}),
         Disks({}),
         {"IP Camera 31=62", "IP Camera 32=63"},
         "0"},
        {"a disk count past the table",
         0,
         {},
         []
         {
             auto v = Disks({2048});
             // The count claims 99 disks while only the first entry has a capacity. The total must
             // still be 2048 / 1024 = 2, so the dialog may not follow the count past the end of
             // the record.
             Put32(v.data() + 4, 99);
             return v;
         }(),
         {},
         "2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        std::vector<uint8_t> vecQuota(sizeof(QDR_DISK_QUOTA_LIST), 0);
        CDiskQuotaCfg dialog;
        // A case without an IP block passes a null pointer, which the dialog has to take as no IP
        // channels at all.
        dialog.SetQuotaData(-1, vecQuota.data(), static_cast<uint8_t>(c.iAnalog),
                            c.vecIP.empty() ? nullptr : c.vecIP.data(), c.vecDisks.data());
        EXPECT_EQ(Items(dialog.Form().m_pChannelCmb), c.lstItems);
        EXPECT_EQ(dialog.Form().m_pTotalLabel->text(), c.strTotal);
    }
}

// Channel records lie 160 bytes apart, with the picture quota at byte 16 and the record quota at
// byte 64, both in MB. The edits show whole GB, so the test follows one value that GB cannot
// express through channel switches, and then drives the total past the disks' capacity and back to
// it.
TEST_F(StorageDialogs, QuotaKeepsUnchangedMBAndRefusesMoreThanTheDisksHold)
{
    std::vector<uint8_t> vecQuota(sizeof(QDR_DISK_QUOTA_LIST), 0);
    Put32(vecQuota.data() + 16, 1536); // channel 1: pictures 1.5 GB
    Put32(vecQuota.data() + 64, 2048); // records 2 GB
    const std::vector<uint8_t> vecDisks = Disks({10 * 1024});
    CDiskQuotaCfg dialog;
    dialog.SetQuotaData(-1, vecQuota.data(), 2, nullptr, vecDisks.data());
    Ui::CDiskQuotaCfgClass& ui = dialog.Form();
    // 1536 MB is cut down to 1 for display. Writing the shown text straight back would turn it
    // into 1024 MB, which is the loss the later checks on the output guard against.
    EXPECT_EQ(ui.m_pSnapshotQuotaEdit->text(), "1");
    EXPECT_EQ(ui.m_pRecordQuotaEdit->text(), "2");
    // To channel 2 and back: the unchanged 1.5 GB stays 1536 MB.
    ui.m_pChannelCmb->setCurrentIndex(1);
    ui.m_pRecordQuotaEdit->setText("3");
    // Leaving channel 2 has to store its typed 3, because both channels share the same edits and
    // these are now refilled with channel 1's values.
    ui.m_pChannelCmb->setCurrentIndex(0);
    EXPECT_EQ(ui.m_pRecordQuotaEdit->text(), "2");
    std::vector<uint8_t> vecOut(sizeof(QDR_DISK_QUOTA_LIST), 0);
    dialog.GetQuotaData(vecOut.data());
    EXPECT_EQ(Get32(vecOut.data() + 16), 1536u);
    // Channel 2's record quota is the typed 3 GB turned into 3072 MB. The word just before it must
    // stay zero, so the value goes into its own four bytes and no others.
    EXPECT_EQ(Get32(vecOut.data() + 160 + 64), 3u * 1024u);
    EXPECT_EQ(Get32(vecOut.data() + 160 + 60), 0u);

    // 1 + 2 + 3 + 5 = 11 GB over 10: refused, the list back on channel 1 with the typed value kept.
    ui.m_pSnapshotQuotaEdit->setText("1");
    // Channel 1 now asks for 1 + 7 GB and channel 2 still holds 3, which makes 11 GB against the
    // 10 GB of disk.
    ui.m_pRecordQuotaEdit->setText("7");
    // Switching the channel runs the capacity check. On refusal the combo box must jump back
    // without reloading channel 1, or the typed 7 would be lost.
    ui.m_pChannelCmb->setCurrentIndex(1);
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(),
              "Max record & image capacity of all channels exceeds the total HDD capacity.");
    EXPECT_EQ(ui.m_pChannelCmb->currentIndex(), 0);
    EXPECT_EQ(ui.m_pRecordQuotaEdit->text(), "7");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // Rejected is also the result a dialog has before it is closed, so this shows that OK did not
    // accept the excess.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.isVisible() || dialog.result() != QDialog::Accepted);
    // 1 + 6 + 3 = 10 GB uses the disks up exactly, and a total equal to the capacity is accepted.
    ui.m_pRecordQuotaEdit->setText("6");
    dialog.show();
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The 16 eSATA ports take bytes 4 to 19 of the record, one byte each, and the 96 miniSAS ports
// follow from byte 20. In each byte 1 stands for record and 0 for backup. A port's byte may change
// only once that port has been shown, so odd values on the other ports have to survive OK.
TEST_F(StorageDialogs, PortUseShowsEachPortAndKeepsPortsNeverShown)
{
    ESATASASUsage dialog;
    Vexmira::RecordBytes(dialog.m_aRecord)[4] = 1;
    Vexmira::RecordBytes(dialog.m_aRecord)[5] = 0;
    Vexmira::RecordBytes(dialog.m_aRecord)[6] = 5;
    // The fourth eSATA port is never selected below, so its 9, which is neither of the two known
    // uses, must come back as it is.
    Vexmira::RecordBytes(dialog.m_aRecord)[7] = 9; // never shown
    Vexmira::RecordBytes(dialog.m_aRecord)[20] = 0;
    // The last miniSAS port ends at byte 115, so this byte belongs to no port and shows whether OK
    // writes beyond them.
    Vexmira::RecordBytes(dialog.m_aRecord)[140] = 0xAB;
    // The first flag enables the eSATA controls and the second the miniSAS controls. The disabled
    // miniSAS half still shows the stored use of its first port, as the checks below confirm.
    dialog.SetPortsEnabled(true, false);
    Ui::ESATASASUsage& ui = dialog.Form();
    EXPECT_EQ(ui.m_pcomboBoxESATA->count(), 16);
    EXPECT_EQ(ui.m_pcomboBoxminiSAS->itemText(95), "miniSAS 96");
    EXPECT_TRUE(ui.m_pradioButtonRecord->isChecked());
    ui.m_pcomboBoxESATA->setCurrentIndex(1);
    EXPECT_TRUE(ui.m_pradioButtonBackup->isChecked());
    ui.m_pcomboBoxESATA->setCurrentIndex(2);
    EXPECT_TRUE(ui.m_pradioButtonRecord->isChecked()); // 5 reads as record and snapshot
    ui.m_pradioButtonBackup->setChecked(true);
    // Going to another port and back proves that the changed use was stored on leaving and not
    // merely left standing in the radio buttons.
    ui.m_pcomboBoxESATA->setCurrentIndex(0);
    ui.m_pcomboBoxESATA->setCurrentIndex(2);
    EXPECT_TRUE(ui.m_pradioButtonBackup->isChecked());
    EXPECT_FALSE(ui.m_pcomboBoxminiSAS->isEnabled());
    EXPECT_FALSE(ui.m_pradioButtonMRecord->isEnabled());
    EXPECT_TRUE(ui.m_pradioButtonMBackup->isChecked());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Vexmira::RecordBytes(dialog.m_aRecord)[4], 1);
    // The third port's 5 has become 0 because backup was chosen for it. The first port was shown
    // too but not edited, so its 1 is unchanged.
    EXPECT_EQ(Vexmira::RecordBytes(dialog.m_aRecord)[6], 0);
    EXPECT_EQ(Vexmira::RecordBytes(dialog.m_aRecord)[7], 9);
    EXPECT_EQ(Vexmira::RecordBytes(dialog.m_aRecord)[20], 0);
    EXPECT_EQ(Vexmira::RecordBytes(dialog.m_aRecord)[140], 0xAB);
}

// Attribute and array go in through the dialog's members and are read back from them after OK.
// Read-only is attribute 2, so choosing it turns 1 into 2. In quota mode the same radio button is
// ticked, yet the attribute must come back as 1. An attribute without a radio button, such as 7,
// is kept, whereas an array number the combo box does not offer, such as 20, falls back to 0.
TEST_F(StorageDialogs, AttributeOffersTheArrayAndTheAttributeOutsideQuotaMode)
{
    const struct
    {
        const char* pszName;
        int iAttribute;
        int iArray;
        int iQuota;
        const char* pszArrayChoice; // null: none
        const char* pszRadio;       // null: none
        int iWantAttribute;
        int iWantArray;
    } cases[] = {
        {"disk 3 to array 5, read-only", 1, 2, 0, "5", "radioButton_ReadOnly", 2, 5},
        {"quota mode keeps the attribute", 1, 2, 1, nullptr, "radioButton_ReadOnly", 1, 2},
        {"attribute 7 stays without a choice", 7, 2, 0, nullptr, nullptr, 7, 2},
        {"array 20 shows no choice and comes back 0", 0, 20, 0, nullptr, nullptr, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CHDDAttribute dialog;
        // The index counts from 0 and the dialog shows the disk from 1, so index 2 must read "3".
        // The members have to be set before ShowHDDAttribute, which fills the controls from them.
        dialog.m_iDiskIndex = 2;
        dialog.m_iAttribute = c.iAttribute;
        dialog.m_iArrayNo = c.iArray;
        dialog.m_iQuotaMode = c.iQuota;
        dialog.ShowHDDAttribute();
        // isVisible is true only for a widget whose window is shown, so without this call the
        // visibility check below would fail outside quota mode.
        dialog.show();
        Ui::HDDAttribute& ui = dialog.Form();
        EXPECT_EQ(ui.m_pcomboBoxHDD->currentText(), "3");
        EXPECT_FALSE(ui.m_pcomboBoxHDD->isEnabled());
        EXPECT_EQ(ui.radioButton_Default->isVisible(), c.iQuota == 0);
        if (c.iAttribute == 7)
            EXPECT_FALSE(ui.radioButton_Default->isChecked() || ui.radioButton_Redundant->isChecked() ||
                         ui.radioButton_ReadOnly->isChecked());
        if (c.pszArrayChoice != nullptr)
            ui.m_pcomboBoxGroup->setCurrentText(c.pszArrayChoice);
        if (c.pszRadio != nullptr)
            dialog.findChild<QRadioButton*>(c.pszRadio)->setChecked(true);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.m_iAttribute, c.iWantAttribute);
        EXPECT_EQ(dialog.m_iArrayNo, c.iWantArray);
    }
}

// In every row the wanted shares add up to 100 and keep within 20 to 40 for ordinary, 30 to 80 for
// draw-frame and 0 to 30 for picture. The control that was moved keeps its value and the other two
// make up the difference.
TEST_F(StorageDialogs, DrawFrameSharesRebalanceToAHundred)
{
    enum Control
    {
        NONE,
        ORDINARY_SLIDER,
        DRAW_SLIDER,
        DRAW_SPIN,
        PICTURE_SPIN,
    };
    const struct
    {
        const char* pszName;
        // The record holds picture, ordinary, draw-frame in this order, while the wanted values
        // and the case names put ordinary first and picture last. Mixing up the two orders is easy
        // when adding a row.
        int iPicture, iOrdinary, iDraw; // the record
        Control control;
        int iValue;
        int iWantOrdinary, iWantDraw, iWantPicture;
    } cases[] = {
        {"30/60/10 shown as stored", 10, 30, 60, NONE, 0, 30, 60, 10},
        {"ordinary to 35", 10, 30, 60, ORDINARY_SLIDER, 35, 35, 55, 10},
        {"draw-frame 31 from 20/80/0", 0, 20, 80, DRAW_SLIDER, 31, 39, 31, 30},
        {"draw-frame 31 by its spin box", 0, 20, 80, DRAW_SPIN, 31, 39, 31, 30},
        {"draw-frame 30 from 20/80/0", 0, 20, 80, DRAW_SLIDER, 30, 40, 30, 30},
        {"draw-frame 80 from 40/30/30", 30, 40, 30, DRAW_SLIDER, 80, 20, 80, 0},
        {"picture 20 by its spin box", 10, 30, 60, PICTURE_SPIN, 20, 30, 50, 20},
        // Out of range: each control at its bound, the rules rebalance; all zeros is rebalanced after.
        {"all zeros", 0, 0, 0, NONE, 0, 20, 80, 0},
        {"picture 150", 150, 0, 0, NONE, 0, 40, 30, 30},
        {"25/25/25", 25, 25, 25, NONE, 0, 40, 35, 25},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CHDDDrawFrame dialog;
        // Bytes 0 and 67 lie outside the three shares. They are set to known values so that the
        // end of the test can tell whether OK touched anything besides bytes 4 to 6.
        Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[0] = 68;
        Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[4] = static_cast<uint8_t>(c.iPicture);
        Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[5] = static_cast<uint8_t>(c.iOrdinary);
        Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[6] = static_cast<uint8_t>(c.iDraw);
        Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[67] = 0x5A;
        // Loads the record into the controls, so the bytes must be filled in first. Shares that do
        // not fit are already rebalanced here, which is what the rows without a control check.
        dialog.ShowSettings();
        Ui::CHDDDrawFrame& ui = dialog.Form();
        switch (c.control)
        {
        case ORDINARY_SLIDER:
            ui.m_pOrdinarySlider->setValue(c.iValue);
            break;
        case DRAW_SLIDER:
            ui.m_pDrawFrameSlider->setValue(c.iValue);
            break;
        case DRAW_SPIN:
            ui.m_pDrawFramespinBox->setValue(c.iValue);
            break;
        case PICTURE_SPIN:
            ui.m_pPicturespinBox->setValue(c.iValue);
            break;
        case NONE:
            break;
        }
        // Each share has a slider and a spin box. Both are compared in every case, so a change
        // made through one must reach the other.
        EXPECT_EQ(ui.m_pOrdinarySlider->value(), c.iWantOrdinary);
        EXPECT_EQ(ui.m_pOrdinaryspinBox->value(), c.iWantOrdinary);
        EXPECT_EQ(ui.m_pDrawFrameSlider->value(), c.iWantDraw);
        EXPECT_EQ(ui.m_pDrawFramespinBox->value(), c.iWantDraw);
        EXPECT_EQ(ui.m_pPictureSlider->value(), c.iWantPicture);
        EXPECT_EQ(ui.m_pPicturespinBox->value(), c.iWantPicture);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // OK writes the shares as shown, so an unfit record such as 25/25/25 is stored as 40/35/25
        // even though nobody moved a control.
        EXPECT_EQ(Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[4], c.iWantPicture);
        EXPECT_EQ(Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[5], c.iWantOrdinary);
        EXPECT_EQ(Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[6], c.iWantDraw);
        EXPECT_EQ(Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[0], 68);
        EXPECT_EQ(Vexmira::RecordBytes(dialog.m_struDrawFrameQuotaCfg)[67], 0x5A);
    }
    // The spin boxes step, they take no typing.
    CHDDDrawFrame dialog;
    EXPECT_TRUE(dialog.Form().m_pOrdinaryspinBox->findChild<QLineEdit*>()->isReadOnly());
}

// Group entries are 76 bytes long and start at byte 8, with the group number first and one flag
// per channel slot from byte 4 of the entry. An entry with number 0 is not listed, and the combo
// box keeps the entry's index as item data, so group 100 leads back to entry 3.
TEST_F(StorageDialogs, GroupsListTheNumberedEntriesAndStoreTheGroupShown)
{
    CHDDGroupAttribute dialog;
    // Points into the dialog's own record, so the checks after OK read what the dialog has stored
    // there.
    uint8_t* pRecord = Vexmira::RecordBytes(dialog.m_struHDGroupCfg).data();
    // Entry 0 holds no group; entries 1 and 3 hold groups 2 and 100.
    Put32(pRecord + 8 + 76 * 1, 2);
    Put32(pRecord + 8 + 76 * 3, 100);
    pRecord[8 + 76 * 1 + 4 + 1] = 1; // group 2: camera 02
    pRecord[8 + 76 * 3 + 4 + 0] = 1; // group 100: camera 01
    pRecord[8 + 76 * 5 + 4 + 0] = 7; // an entry never shown
    pRecord[8 + 76 * 0 + 4 + 0] = 1; // entry 0 is not a group
    dialog.m_byAnalogChanNum = 2;
    const std::vector<uint8_t> vecIP = IPBlock(33, {30, 31, 32});
    // The dialog gets a bare pointer, so the block is kept in a named variable that lives as long
    // as it is used.
    dialog.m_pIPParaCfg = vecIP.data();
    dialog.ShowHDDGroupInfo();
    Ui::HDDGroupAttribute& ui = dialog.Form();
    EXPECT_EQ(Items(ui.m_pcomboBoxGroup), (QStringList{"HDD Group 02=1", "HDD Group 100=3"}));
    CTableView* pTable = ui.m_ptableWidget_Channel;
    // The third IP channel would need slot 32 + 32 = 64, past the last slot 63, and so gets no
    // row.
    ASSERT_EQ(pTable->GetRowCount(), 4); // two cameras, IP channels 31 and 32 (slots 62 and 63)
    EXPECT_EQ(pTable->GetItemText(3, 0), "IP Camera 32");
    const auto checked = [pTable](int iRow)
    { return pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked; };
    // The list starts on the group the combo box shows.
    EXPECT_FALSE(checked(0));
    EXPECT_TRUE(checked(1));
    // This tick is not followed by OK for group 02. It has to be stored by the switch to the other
    // group, which then loads that group's flags into the same table.
    pTable->SetItemCheckState(3, 0, true);
    ui.m_pcomboBoxGroup->setCurrentIndex(1);
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(1));
    // IP camera 32 was ticked for group 02 only, so the tick must not carry over to group 100.
    EXPECT_FALSE(checked(3));
    ui.m_pcomboBoxGroup->setCurrentIndex(1); // to itself: nothing stored
    pTable->SetItemCheckState(1, 0, true);
    // Group 100 is still on show here, so OK itself has to store the tick just made for camera 02.
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Row 3 of the table stands for slot 63, not slot 3. The flag must go to the channel's slot,
    // whatever rows the unused channels leave out.
    EXPECT_EQ(pRecord[8 + 76 * 1 + 4 + 63], 1);
    EXPECT_EQ(pRecord[8 + 76 * 3 + 4 + 0], 1);
    EXPECT_EQ(pRecord[8 + 76 * 3 + 4 + 1], 1);
    EXPECT_EQ(pRecord[8 + 76 * 5 + 4 + 0], 7);
    EXPECT_EQ(pRecord[8 + 76 * 0 + 4 + 0], 1);
}

TEST_F(StorageDialogs, NetDisksAreCheckedRowByRowBeforeAnythingIsWritten)
{
    struct Row
    {
        const char* pszIP;
        const char* pszPath;
        int iType;
    };
    const struct
    {
        const char* pszName;
        bool bIPSAN;
        std::vector<Row> rows;
        const char* pszRefusal; // null: accepted
        const char* pszField;
    } cases[] = {
        {"empty rows", true, {}, nullptr, nullptr},
        {"0.0.0.0 without a path", true, {{"0.0.0.0", "", 0}}, nullptr, nullptr},
        {"0.0.0.0 with a path",
         true,
         {{"0.0.0.0", "/a", 0}},
         "Please input the IP address",
         "m_plineEdit_IP_1"},
        {"a path without an address",
         true,
         {{"", "/a", 0}},
         "Please input the IP address",
         "m_plineEdit_IP_1"},
        {"a bad address", true, {{"256.1.1.1", "/a", 0}}, "IP Address is not correct.", "m_plineEdit_IP_1"},
        {"an address without a path",
         true,
         {{"192.0.2.5", "", 0}},
         "Please input file path.",
         "m_plineEdit_Path_1"},
        {"the same disk twice",
         true,
         {{"192.0.2.5", "/a", 0}, {"192.0.2.5", "/a", 0}},
         "NFS already exists.",
         "m_plineEdit_Path_2"},
        {"the same server, two paths",
         true,
         {{"192.0.2.5", "/a", 0}, {"192.0.2.5", "/b", 0}},
         nullptr,
         nullptr},
        {"a quote",
         true,
         {{"192.0.2.5", "/it's", 0}},
         "File Path cannot contain the following symbol (').",
         "m_plineEdit_Path_1"},
        {"two IP SAN rows",
         true,
         {{"192.0.2.5", "/a", 1}, {"", "", 1}},
         "Only support 1 IP SAN.",
         "m_pNetDiskTypeCmb2"},
        {"one IP SAN row", true, {{"192.0.2.5", "/a", 1}}, nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CNFSSettings dialog;
        // The entry with index 9 lies behind the rows the dialog offers, so an accepted OK must
        // leave its bytes alone.
        dialog.m_struNetDiskCfg[4 + 344 * 9 + 10] = 0x77; // entry 10: kept
        dialog.ShowSettings(c.bIPSAN);
        dialog.show();
        for (size_t r = 0; r < c.rows.size(); ++r)
        {
            dialog.IPEdit(static_cast<int>(r))->setText(c.rows[r].pszIP);
            dialog.PathEdit(static_cast<int>(r))->setText(c.rows[r].pszPath);
            dialog.TypeBox(static_cast<int>(r))->setCurrentIndex(c.rows[r].iType);
        }
        // Taken after the typing and before OK, so a refusal that had already written some of the
        // rows would show up as a difference.
        const auto before = dialog.m_struNetDiskCfg;
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        if (c.pszRefusal == nullptr)
        {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            for (size_t r = 0; r < c.rows.size(); ++r)
            {
                // Entries are 344 bytes long and start at byte 4 of the record. Within an entry
                // the type is at byte 0, the address at 4 and the path at 148.
                const uint8_t* pEntry = dialog.m_struNetDiskCfg.data() + 4 + 344 * r;
                EXPECT_STREQ(reinterpret_cast<const char*>(pEntry + 4), c.rows[r].pszIP);
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(pEntry + 148)), c.rows[r].pszPath);
                EXPECT_EQ(pEntry[0], c.rows[r].iType);
            }
            EXPECT_EQ(dialog.m_struNetDiskCfg[4 + 344 * 9 + 10], 0x77);
            continue;
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.m_struNetDiskCfg, before);
        ASSERT_NE(CToolLabel::Instance(), nullptr);
        EXPECT_EQ(CToolLabel::Instance()->text(), c.pszRefusal);
        // An ASSERT is used because the next line dereferences the widget, and a null pointer
        // there would end the whole run instead of failing one test.
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), c.pszField);
    }
}

// The path field covers bytes 148 to 275 of an entry, and a path may fill all 128 without a
// terminating zero. The dialog must therefore read it by length, write it back whole and stop
// before byte 276. With the type boxes hidden, a stored type 1 must not be reset to 0.
TEST_F(StorageDialogs, NetDiskPathsFillTheirBytesAndTypesStayWithoutIPSAN)
{
    CNFSSettings dialog;
    uint8_t* pEntry = dialog.m_struNetDiskCfg.data() + 4;
    pEntry[0] = 1; // an IP SAN disk on a device shown without IP SAN
    std::memcpy(pEntry + 4, "192.0.2.9", 9);
    const std::string strLong(128, 'p'); // the whole field, no terminator
    std::memcpy(pEntry + 148, strLong.data(), 128);
    pEntry[276] = 0x42; // not touched
    dialog.ShowSettings(false);
    dialog.show();
    EXPECT_TRUE(dialog.CloseButton()->isVisible());
    EXPECT_LE(dialog.CloseButton()->geometry().right(), dialog.width());
    EXPECT_EQ(dialog.size(), QSize(560, 380));
    EXPECT_FALSE(dialog.TypeBox(0)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Form().m_pNetDiskTypeLabel->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.PathEdit(0)->text().size(), 128);
    // A character past the 128 bytes is refused as it is typed.
    dialog.PathEdit(0)->end(false);
    QTest::keyClicks(dialog.PathEdit(0), QStringLiteral("q"));
    EXPECT_EQ(dialog.PathEdit(0)->text().size(), 128);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(pEntry[0], 1);
    // The length is given because a full field has no terminator, and reading up to a zero would
    // run on into the bytes behind it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pEntry + 148), 128), strLong);
    EXPECT_EQ(pEntry[276], 0x42);
}

// The HDD page opens a disk's attribute only for a disk its table holds, and the log backup only for
// ticked disks.
TEST_F(StorageDialogs, TheHddPageOpensTheDiskDialogsOnlyForDisksItHolds)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.181");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            CTableView* pTable = Form(dialog).m_pHDDTreeView;
            ASSERT_GT(pTable->GetRowCount(), 0);
            // Held in an optional so that the recording can be ended by reset before the texts are
            // read, while the device dialog is still open.
            std::optional<CBoxRecorder> boxes(std::in_place);
            bool bOpened = false;
            QTimer timer;
            // A modal dialog runs its own event loop and would hold the test inside the call. The
            // timer still fires in that loop, notes that a dialog came up and rejects it, so a
            // failure is reported instead of hanging.
            QObject::connect(&timer, &QTimer::timeout,
                             [&]
                             {
                                 if (auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                                 {
                                     bOpened = true;
                                     pBox->reject();
                                 }
                             });
            timer.start(10);
            // A disk number no entry of the table holds.
            pTable->SetItemText(0, 0, "33");
            pTable->setCurrentIndex(pTable->GetIndex(0, 0));
            dialog.ModifyHDD();
            // The backup goes by the ticks and not by the current row, so every row is cleared to
            // leave it without a disk.
            for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
                pTable->SetItemCheckState(iRow, 0, false);
            dialog.DeviceLogBackup();
            timer.stop();
            boxes.reset();
            EXPECT_FALSE(bOpened);
            // One notice is expected for both calls together, so ModifyHDD has to give up on the
            // unknown disk without a message of its own.
            EXPECT_EQ(CBoxRecorder::Texts(), QStringList{"Please select one disk at least."});
        }));
}

// A world device's two net disks reach the dialog through the HDD page: each row shows its address,
// path and type, and OK without an edit hands back the record the device sent, byte for byte.
TEST_F(StorageDialogs, WorldNetDisksShowInTheirRowsAndComeBackUnchanged)
{
    QuadrelSim::DeviceSetup setup = ProfileSetup(196, "192.0.2.183");
    setup.netDisks = {{"192.0.2.60", "/nas/rec", QuadrelSim::NetDiskType::Nas},
                      {"192.0.2.61", "/san/lun0", QuadrelSim::NetDiskType::IpSan}};
    const int id = AddWorld(setup);
    const auto hDevice = AddByAddress("net disks", "192.0.2.183");
    // The record as the device holds it before any dialog opens. It is the reference both for what
    // OK hands back and for the device's state at the end.
    const std::vector<uint8_t> vecDevice = Peek(id, 1038);
    ASSERT_EQ(vecDevice.size(), size_t{CNFSSettings::RECORD_BYTES});
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            ASSERT_TRUE(Form(dialog).m_pNFSBtn->isEnabled());
            bool bSeen = false;
            std::vector<uint8_t> vecHandedBack;
            // Has to be set up before the click, because the click returns only after the modal
            // dialog has closed.
            WhenModal<CNFSSettings>(
                [&](CNFSSettings* pBox)
                {
                    bSeen = true;
                    const struct
                    {
                        const char* pszIP;
                        const char* pszPath;
                        int iType;
                    } rows[] = {{"192.0.2.60", "/nas/rec", 0}, {"192.0.2.61", "/san/lun0", 1}};
                    // The dialog has eight rows. Those behind the two configured disks must be
                    // empty with type 0, so that nothing from the filled rows shows up further
                    // down.
                    for (int r = 0; r < 8; ++r)
                    {
                        SCOPED_TRACE(r);
                        EXPECT_EQ(pBox->IPEdit(r)->text(), r < 2 ? rows[r].pszIP : "");
                        EXPECT_EQ(pBox->PathEdit(r)->text(), r < 2 ? rows[r].pszPath : "");
                        EXPECT_TRUE(pBox->TypeBox(r)->isVisibleTo(pBox));
                        EXPECT_EQ(pBox->TypeBox(r)->currentData().toInt(), r < 2 ? rows[r].iType : 0);
                    }
                    QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
                    EXPECT_EQ(pBox->result(), QDialog::Accepted);
                    // The record is copied while the dialog still exists, since pBox cannot be
                    // used once the click has returned.
                    vecHandedBack.assign(pBox->m_struNetDiskCfg.begin(), pBox->m_struNetDiskCfg.end());
                });
            QTest::mouseClick(Form(dialog).m_pNFSBtn, Qt::LeftButton);
            // Without this check a dialog that never opened would pass unnoticed, as the checks
            // inside the callback would not have run.
            ASSERT_TRUE(bSeen);
            EXPECT_EQ(vecHandedBack, vecDevice);
            // Clears what opening the page has logged, so the count below covers the save alone.
            QuadrelSim::ClearJournal();
            Save(dialog);
            const auto vecSets = JournalSets();
            EXPECT_EQ(std::count(vecSets.begin(), vecSets.end(), "1039/0"), 0);
        }));
    EXPECT_EQ(Peek(id, 1038), vecDevice);
}

// The HDD page's disk and group records go back as they came: a save without an edit writes neither,
// and a disk moved to another group changes that disk's group word alone in the disk table.
TEST_F(StorageDialogs, DiskRecordsComeBackUnchangedAndAGroupEditWritesOnlyThatDisk)
{
    const int id = AddWorld(ProfileSetup(196, "192.0.2.184"));
    const auto hDevice = AddByAddress("disk groups", "192.0.2.184");
    const std::vector<uint8_t> vecDisks = Peek(id, 1054);
    const std::vector<uint8_t> vecGroups = Peek(id, 1056);
    ASSERT_EQ(vecDisks.size(), sizeof(QDR_HDCFG));
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              const auto vecSets = JournalSets();
                              // Disk table and group record are set separately, and a save without
                              // an edit may send neither of them.
                              for (const char* pszSet : {"1055/0", "1057/0"})
                                  EXPECT_EQ(std::count(vecSets.begin(), vecSets.end(), pszSet), 0) << pszSet;
                          }));
    EXPECT_EQ(Peek(id, 1054), vecDisks);
    EXPECT_EQ(Peek(id, 1056), vecGroups);

    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              CTableView* pTable = Form(dialog).m_pHDDTreeView;
                              ASSERT_GT(pTable->GetRowCount(), 0);
                              // ModifyHDD works on the current row, so the first disk has to be
                              // selected before the call.
                              pTable->setCurrentIndex(pTable->GetIndex(0, 0));
                              bool bSeen = false;
                              WhenModal<CHDDAttribute>(
                                  [&](CHDDAttribute* pBox)
                                  {
                                      bSeen = true;
                                      QComboBox* pGroups = pBox->Form().m_pcomboBoxGroup;
                                      ASSERT_NE(pGroups, nullptr);
                                      // Looks the group up by its number in the item data, which
                                      // does not depend on the label or on its position in the
                                      // list.
                                      pGroups->setCurrentIndex(pGroups->findData(2));
                                      QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
                                  });
                              dialog.ModifyHDD();
                              ASSERT_TRUE(bSeen);
                              Save(dialog);
                          }));
    // The expected table is the device's earlier one with a single field changed. Comparing all
    // bytes then shows that the new group was written and also that nothing else in the table
    // moved.
    std::vector<uint8_t> vecWant = vecDisks;
    QDR_HDCFG disks;
    std::memcpy(&disks, vecWant.data(), sizeof(disks));
    disks.disks[0].group = 2;
    std::memcpy(vecWant.data(), &disks, sizeof(disks));
    EXPECT_EQ(Peek(id, 1054), vecWant);
    QDR_HDGROUP_CFG groups;
    const std::vector<uint8_t> vecNewGroups = Peek(id, 1056);
    ASSERT_EQ(vecNewGroups.size(), sizeof(groups));
    std::memcpy(&groups, vecNewGroups.data(), sizeof(groups));
    // The group record is read again after the save, and its first entry must carry number 2, the
    // group the disk was moved to.
    EXPECT_EQ(groups.groups[0].groupNo, 2u);
}

} // namespace
