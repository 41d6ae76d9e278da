// The storage dialogs on the sub-dialog byte oracle: the 10240-byte quota block, the 148-byte port
// use, the 144-byte disk entry of the disk table, the 68-byte draw-frame shares, the 1224-byte group
// record and the 5508-byte net disks. Each is seeded with a legal random record; OK unchanged hands back
// the very bytes, an edit changes only its own field, Cancel and close change nothing.
#include "support/SubDialogRoundTrip.h"

#include "Pages/Config/Storage/CDiskQuotaCfg.h"
#include "Pages/Config/Storage/CHDDAttribute.h"
#include "Pages/Config/Storage/CHDDDrawFrame.h"
#include "Pages/Config/Storage/CHDDGroupAttribute.h"
#include "Pages/Config/Storage/CNFSSettings.h"
#include "Pages/Config/Storage/ESATASASUsage.h"
#include "Pages/Config/Storage/ui_CHDDDrawFrame.h"
#include "Pages/Config/Storage/ui_ESATASASUsage.h"
#include "Pages/Config/Storage/ui_HDDAttribute.h"
#include "Pages/Config/Storage/ui_HDDGroupAttribute.h"
#include "Public/CComboBox.h"
#include "Public/Table/CTableView.h"

#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cstring>

namespace
{

// Copies the value in the host's byte order, with no bounds check: nAt + 4 must not exceed the
// record's size. memcpy also lets nAt be any offset, aligned or not.
void Put32(std::vector<uint8_t>& record, size_t nAt, uint32_t nValue)
{
    std::memcpy(record.data() + nAt, &nValue, 4);
}

// Lists consecutive offsets from nFrom on, for a field wider than one byte: Span(60, 8) gives 60
// to 67. A count of 0 gives an empty list.
std::vector<size_t> Span(size_t nFrom, size_t nCount)
{
    std::vector<size_t> vecOffsets;
    for (size_t i = 0; i < nCount; ++i)
        vecOffsets.push_back(nFrom + i);
    return vecOffsets;
}

// Fills the half-open range from nFrom up to but not including nTo, cut off at the record's end.
// Each byte takes one draw, so a seed gives the same record again only while the order of the
// draws in a pattern stays the same.
void RandomBytes(std::mt19937& rng, std::vector<uint8_t>& record, size_t nFrom, size_t nTo)
{
    for (size_t i = nFrom; i < nTo && i < record.size(); ++i)
        record[i] = static_cast<uint8_t>(rng());
}

// Two disks of 2,000,000 MB: 3906 GB in all.
std::vector<uint8_t>& QuotaDisks()
{
    // Static because SetQuotaData is handed a bare pointer to these bytes: they must not go away
    // when open returns. It is built once and shared by every dialog the row opens.
    static std::vector<uint8_t> s_vecDisks = []
    {
        std::vector<uint8_t> vecDisks(sizeof(QDR_HDCFG), 0);
        // The count goes at 4 and the entries of 144 bytes start at 8, each with its capacity at
        // +4, so at 12 and 156. Together 4,000,000 MB / 1024 is 3906.25, cut to whole GB.
        Put32(vecDisks, 4, 2);
        Put32(vecDisks, 8 + 4, 2000000);
        Put32(vecDisks, 8 + 144 + 4, 2000000);
        return vecDisks;
    }();
    return s_vecDisks;
}

SubDialogRow QuotaRow()
{
    SubDialogRow row;
    row.strName = "quota block of 64 channels";
    row.nSize = sizeof(QDR_DISK_QUOTA_LIST);
    // Quotas of any MB (not whole GB) under 50 GB; every other byte at random.
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        // The whole block goes random first and the quota words are laid over it afterwards; the
        // other way round the noise would overwrite them with quotas of any size.
        RandomBytes(rng, record, 0, record.size());
        for (size_t k = 0; k < 64; ++k)
        {
            Put32(record, 160 * k + 12, 0);
            // 51200 is 50 * 1024, so the draw is 0 to 51199 MB. A value such as 1536 MB is 1.5 GB:
            // if the dialog handed back what it shows in whole GB, an unchanged OK would already
            // alter the bytes.
            Put32(record, 160 * k + 16, rng() % 51200);
            Put32(record, 160 * k + 60, 0);
            Put32(record, 160 * k + 64, rng() % 51200);
        }
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new CDiskQuotaCfg(pParent);
        pDialog->SetQuotaData(-1, copy.data(), 4, nullptr, QuotaDisks().data());
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    { static_cast<CDiskQuotaCfg&>(dialog).GetQuotaData(copy.data()); };
    row.edit = [](QDialog& dialog)
    {
        auto& quota = static_cast<CDiskQuotaCfg&>(dialog);
        QLineEdit* pEdit = quota.findChild<QLineEdit*>(QStringLiteral("m_pRecordQuotaEdit"));
        // The old quota has to be selected first, so that the typed digits replace it instead of
        // joining it.
        pEdit->selectAll();
        QTest::keyClicks(pEdit, QStringLiteral("777"));
    };
    // Entry 0 starts at 0, so its second quota is the two words at 60 and 64, eight bytes in all.
    // The first quota at 12 to 19 and the other 63 entries must stay as they were.
    row.vecOffsets = Span(60, 8);
    return row;
}

SubDialogRow PortUseRow()
{
    SubDialogRow row;
    row.strName = "eSATA and miniSAS use";
    row.iProfile = 199;
    row.nCommand = 6120;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        // Bytes 4 to 115 are choices between two uses, so only 0 and 1 are legal; a radio pair
        // could not show anything else. Bytes 0 to 3 are left as they come in, and the tail from
        // 116 is noise the dialog has to carry through.
        for (size_t i = 4; i < 116; ++i)
            record[i] = static_cast<uint8_t>(rng() % 2);
        RandomBytes(rng, record, 116, 148);
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new ESATASASUsage(pParent);
        // std::copy checks no length, so the dialog's record must be at least as long as the copy.
        // It is filled before the ports are enabled, so that the dialog works on the test's bytes
        // from there on.
        std::copy(copy.begin(), copy.end(), Vexmira::RecordBytes(pDialog->m_aRecord).begin());
        pDialog->SetPortsEnabled(true, true);
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto record = Vexmira::RecordBytes(static_cast<ESATASASUsage&>(dialog).m_aRecord);
        copy.assign(record.begin(), record.end());
    };
    // eSATA port 3 to the other use.
    row.edit = [](QDialog& dialog)
    {
        Ui::ESATASASUsage& ui = static_cast<ESATASASUsage&>(dialog).Form();
        ui.m_pcomboBoxESATA->setCurrentIndex(2);
        // The button not yet checked is chosen, because a click on the checked one of an exclusive
        // pair changes nothing and the edit would be lost for half of the random records.
        QRadioButton* pOther =
            ui.m_pradioButtonRecord->isChecked() ? ui.m_pradioButtonBackup : ui.m_pradioButtonRecord;
        // A radio button answers to clicks on its indicator and label only. In a button stretched
        // by its layout the middle can lie outside both, so the click goes to the left edge at
        // half height.
        QTest::mouseClick(pOther, Qt::LeftButton, {}, QPoint(6, pOther->height() / 2));
    };
    row.vecOffsets = {4 + 2};
    return row;
}

SubDialogRow DiskEntryRow()
{
    SubDialogRow row;
    row.strName = "disk entry of the disk table";
    row.nSize = 144;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        RandomBytes(rng, record, 0, record.size());
        // The three fields the dialog reads are brought into range after the random fill: number 0
        // to 7, attribute 0 to 2, array 1 to 16. The array range fits the 16 entries the edit
        // below counts on.
        Put32(record, 0, rng() % 8);
        record[16] = static_cast<uint8_t>(rng() % 3);
        Put32(record, 20, 1 + rng() % 16);
    };
    // As the HDD page opens it: the disk's number, attribute and array number out of its entry.
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new CHDDAttribute(pParent);
        uint32_t nNumber = 0;
        uint32_t nArray = 0;
        std::memcpy(&nNumber, copy.data(), 4);
        std::memcpy(&nArray, copy.data() + 20, 4);
        pDialog->m_iDiskIndex = static_cast<int>(nNumber);
        pDialog->m_iAttribute = copy[16];
        pDialog->m_iArrayNo = static_cast<int>(nArray);
        pDialog->ShowHDDAttribute();
        return pDialog;
    };
    // This dialog keeps no record of its own, only members, so just the attribute byte and the
    // array word go back into the copy. The other 139 of the 144 bytes are never touched here.
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto& attribute = static_cast<CHDDAttribute&>(dialog);
        copy[16] = static_cast<uint8_t>(attribute.m_iAttribute);
        Put32(copy, 20, static_cast<uint32_t>(attribute.m_iArrayNo));
    };
    row.edit = [](QDialog& dialog)
    {
        Ui::HDDAttribute& ui = static_cast<CHDDAttribute&>(dialog).Form();
        // One step on with a wrap, so the choice differs from the old one at both ends: index 3
        // becomes 4, and 15 becomes (15 + 1) % 16 = 0.
        ui.m_pcomboBoxGroup->setCurrentIndex((ui.m_pcomboBoxGroup->currentIndex() + 1) % 16);
        QRadioButton* pOther =
            ui.radioButton_ReadOnly->isChecked() ? ui.radioButton_Default : ui.radioButton_ReadOnly;
        QTest::mouseClick(pOther, Qt::LeftButton, {}, QPoint(6, pOther->height() / 2));
    };
    row.vecOffsets = {16, 20, 21, 22, 23};
    return row;
}

SubDialogRow DrawFrameRow()
{
    SubDialogRow row;
    row.strName = "draw-frame shares";
    row.nCommand = 6109;
    // Shares in their ranges that add up to 100.
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        RandomBytes(rng, record, 7, record.size());
        // The picture share is 0 to 30 and the ordinary share 20 to 40, which leaves 30 to 80 for
        // the third: 30 and 40 leave 30, 0 and 20 leave 80. No draw can make the last byte
        // negative.
        const int iPicture = static_cast<int>(rng() % 31);
        const int iOrdinary = 20 + static_cast<int>(rng() % 21);
        record[4] = static_cast<uint8_t>(iPicture);
        record[5] = static_cast<uint8_t>(iOrdinary);
        record[6] = static_cast<uint8_t>(100 - iPicture - iOrdinary);
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new CHDDDrawFrame(pParent);
        std::copy(copy.begin(), copy.end(), Vexmira::RecordBytes(pDialog->m_struDrawFrameQuotaCfg).begin());
        pDialog->ShowSettings();
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto record = Vexmira::RecordBytes(static_cast<CHDDDrawFrame&>(dialog).m_struDrawFrameQuotaCfg);
        copy.assign(record.begin(), record.end());
    };
    // The ordinary share one step by its spin box: draw-frame follows.
    row.edit = [](QDialog& dialog)
    {
        Ui::CHDDDrawFrame& ui = static_cast<CHDDDrawFrame&>(dialog).Form();
        // At 40, the top of the range, Key_Up would do nothing, so the step goes down there. The
        // third share takes up the difference to keep the sum at 100: 25, 40, 35 becomes 25, 39,
        // 36, which is why bytes 5 and 6 change and 4 does not.
        QTest::keyClick(ui.m_pOrdinaryspinBox,
                        ui.m_pOrdinaryspinBox->value() < 40 ? Qt::Key_Up : Qt::Key_Down);
    };
    row.vecOffsets = {5, 6};
    return row;
}

SubDialogRow GroupRow()
{
    SubDialogRow row;
    row.strName = "disk groups";
    row.nCommand = 1056;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        for (size_t g = 0; g < 16; ++g)
        {
            const size_t nEntry = 8 + 76 * g;
            // Group 0 always gets a number from 1 to 120, so the record never has all its groups
            // at zero; each later group is zero about one time in three. Numbers may repeat
            // between groups.
            Put32(record, nEntry, g == 0 ? 1 + rng() % 120 : rng() % 3 == 0 ? 0 : 1 + rng() % 120);
            for (size_t c = 0; c < 64; ++c)
                record[nEntry + 4 + c] = static_cast<uint8_t>(rng() % 2);
            RandomBytes(rng, record, nEntry + 68, nEntry + 76);
        }
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new CHDDGroupAttribute(pParent);
        std::copy(copy.begin(), copy.end(), Vexmira::RecordBytes(pDialog->m_struHDGroupCfg).begin());
        pDialog->m_byAnalogChanNum = 4;
        pDialog->ShowHDDGroupInfo();
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto record = Vexmira::RecordBytes(static_cast<CHDDGroupAttribute&>(dialog).m_struHDGroupCfg);
        copy.assign(record.begin(), record.end());
    };
    // Camera 01 in or out of the group shown.
    row.edit = [](QDialog& dialog)
    {
        CTableView* pTable = static_cast<CHDDGroupAttribute&>(dialog).Form().m_ptableWidget_Channel;
        const bool bChecked = pTable->GetItemData(0, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
        pTable->SetItemCheckState(0, 0, !bChecked);
    };
    // Which group is on show depends on the dialog and the random record, so the first channel
    // byte of each of the 16 groups is listed: 12, 88 and so on up to 8 + 76 * 15 + 4 = 1152.
    for (size_t g = 0; g < 16; ++g)
        row.vecOffsets.push_back(8 + 76 * g + 4);
    return row;
}

SubDialogRow NetDiskRow()
{
    SubDialogRow row;
    row.strName = "net disks";
    row.nCommand = 1038;
    // Eight rows each empty or a valid address with a path, at most one IP SAN; entries 8 to 15 and the
    // untouched bytes at random.
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        RandomBytes(rng, record, 4, record.size());
        // Nine outcomes for eight rows: 0 to 7 pick the one row of the other type, and 8 picks
        // none.
        const size_t nIPSAN = rng() % 9;
        for (size_t r = 0; r < 8; ++r)
        {
            uint8_t* pEntry = record.data() + 4 + 344 * r;
            pEntry[0] = r == nIPSAN ? 1 : 0;
            // Both text fields are cleared after the random fill. Noise behind a terminator could
            // not pass through a line edit, and the unchanged record would then come back with
            // other bytes.
            std::memset(pEntry + 4, 0, 16);
            std::memset(pEntry + 148, 0, 128);
            if (rng() % 4 == 0)
                continue;
            const std::string strIP = "192.0.2." + std::to_string(1 + rng() % 200);
            std::memcpy(pEntry + 4, strIP.data(), strIP.size());
            std::string strPath = "/vault" + std::to_string(r);
            // At most 99 letters follow the seven characters of "/vault7", so the path has 106 at
            // the longest and the 128-byte field keeps its terminating zero.
            for (size_t n = rng() % 100; n > 0; --n)
                strPath += static_cast<char>('a' + rng() % 26);
            std::memcpy(pEntry + 148, strPath.data(), strPath.size());
        }
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new CNFSSettings(pParent);
        std::copy(copy.begin(), copy.end(), pDialog->m_struNetDiskCfg.begin());
        pDialog->ShowSettings(true);
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto& record = static_cast<CNFSSettings&>(dialog).m_struNetDiskCfg;
        copy.assign(record.begin(), record.end());
    };
    // Row 8 to a new server and path.
    row.edit = [](QDialog& dialog)
    {
        auto& nfs = static_cast<CNFSSettings&>(dialog);
        // The edit's last octet, 250, lies above the 1 to 200 of the pattern and its path does not
        // begin with "/vault", so both fields differ from whatever the seed put in row 8.
        nfs.IPEdit(7)->selectAll();
        QTest::keyClicks(nfs.IPEdit(7), QStringLiteral("192.0.2.250"));
        nfs.PathEdit(7)->selectAll();
        QTest::keyClicks(nfs.PathEdit(7), QStringLiteral("/edited"));
    };
    row.vecOffsets = Span(4 + 344 * 7 + 4, 16);
    // The whole 128-byte path is listed, not just the typed part, because a longer old path leaves
    // bytes behind the new text that must be cleared.
    for (const size_t nAt : Span(4 + 344 * 7 + 148, 128))
        row.vecOffsets.push_back(nAt);
    return row;
}

// The constant exists for its initializer, which registers the rows while the program's statics
// are set up. GoogleTest asks for the parameters only later, when it registers the tests, so
// SubDialogRows() holds them by then.
const bool s_bStorageRows =
    AddSubDialogRows({QuotaRow(), PortUseRow(), DiskEntryRow(), DrawFrameRow(), GroupRow(), NetDiskRow()});

class SubDialogRoundTrip : public CDevcfgFixture, public ::testing::WithParamInterface<SubDialogRow>
{
protected:
    static int WorldDevice(int iProfile) { return AddWorld(ProfileSetup(iProfile, "192.0.2.16")); }
};

// Test names may hold only letters, digits and underscores, and strName has spaces, so the index
// names the row. Reordering the rows renames their tests.
INSTANTIATE_TEST_SUITE_P(Storage, SubDialogRoundTrip, ::testing::ValuesIn(SubDialogRows()),
                         [](const ::testing::TestParamInfo<SubDialogRow>& info)
                         { return "row" + std::to_string(info.index); });

TEST_P(SubDialogRoundTrip, OkWritesOnlyTheRowsOffsetsCancelAndCloseLeaveTheRecord)
{
    const SubDialogRow& row = GetParam();
    // A row without a command has no record on a device, so it runs with -1 and no device is added
    // to the world.
    const int id = row.nCommand != 0 ? WorldDevice(row.iProfile) : -1;
    // Fixed seeds make a failing record come back on the next run. EXPECT rather than ASSERT lets
    // the other seeds run after one has failed.
    for (const uint32_t nSeed : {7u, 1234u, 99u})
        EXPECT_TRUE(RunSubDialogRowAllEnds(row, id, nSeed));
}

} // namespace
