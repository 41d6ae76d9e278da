// The sub-dialog byte oracle on small dialogs of the test's own: a device record (the RAID adapter's,
// seeded through PokeConfig) and a record of the row's own, edited with QTest; a dialog that writes one
// byte more than its row allows fails the oracle.
#include "support/SubDialogRoundTrip.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstring>

namespace
{

constexpr size_t kAutoRebuild = 20; // of the adapter record
constexpr size_t kOwnName = 0;      // of the row's own record: 16 name bytes, then a u32
constexpr size_t kOwnNameBytes = 16;
constexpr size_t kOwnCount = 16;
constexpr size_t kOwnSize = 24;

// Edits the adapter's automatic rebuild, or the row's own name and count; writes the copy on OK only.
// A stray byte makes it write one more byte than its fields.
class CTestRecordDlg : public CBaseDialog
{
public:
    CTestRecordDlg(QWidget* pParent, std::vector<uint8_t>& record, bool bAdapter, int iStrayByte = -1)
        : CBaseDialog(pParent), m_record(record), m_bAdapter(bAdapter), m_iStrayByte(iStrayByte)
    {
        SetTitle(QStringLiteral("Record"));
        SetCloseBtnVisible(true);
        SetAutoAccept(false);
        auto* pContent = new QWidget;
        auto* pLayout = new QVBoxLayout(pContent);
        if (m_bAdapter)
        {
            m_pAutoRebuild = new QCheckBox(QStringLiteral("Automatic rebuild"));
            m_pAutoRebuild->setChecked(m_record[kAutoRebuild] != 0);
            pLayout->addWidget(m_pAutoRebuild);
        }
        else
        {
            m_pName = new QLineEdit;
            m_pName->setMaxLength(static_cast<int>(kOwnNameBytes));
            m_pName->setText(QString::fromLatin1(
                reinterpret_cast<const char*>(m_record.data() + kOwnName),
                static_cast<qsizetype>(
                    ::strnlen(reinterpret_cast<const char*>(m_record.data() + kOwnName), kOwnNameBytes))));
            m_pCount = new QSpinBox;
            m_pCount->setRange(0, 100);
            uint32_t nCount = 0;
            std::memcpy(&nCount, m_record.data() + kOwnCount, sizeof(nCount));
            m_pCount->setValue(static_cast<int>(nCount));
            pLayout->addWidget(m_pName);
            pLayout->addWidget(m_pCount);
        }
        SetContentWidget(pContent);
        connect(this, &CBaseDialog::ClickedOKBtnSig, this, [this] { Save(); });
    }

    QCheckBox* m_pAutoRebuild = nullptr;
    QLineEdit* m_pName = nullptr;
    QSpinBox* m_pCount = nullptr;

private:
    void Save()
    {
        if (m_bAdapter)
            m_record[kAutoRebuild] = m_pAutoRebuild->isChecked() ? 1 : 0;
        else
        {
            const QByteArray name = m_pName->text().toLatin1().left(static_cast<qsizetype>(kOwnNameBytes));
            std::memset(m_record.data() + kOwnName, 0, kOwnNameBytes);
            std::memcpy(m_record.data() + kOwnName, name.constData(), static_cast<size_t>(name.size()));
            const auto nCount = static_cast<uint32_t>(m_pCount->value());
            std::memcpy(m_record.data() + kOwnCount, &nCount, sizeof(nCount));
        }
        if (m_iStrayByte >= 0)
            ++m_record[static_cast<size_t>(m_iStrayByte)];
        accept();
    }

    std::vector<uint8_t>& m_record;
    bool m_bAdapter;
    int m_iStrayByte;
};

SubDialogRow AdapterRow(int iStrayByte = -1)
{
    SubDialogRow row;
    row.strName = iStrayByte < 0 ? "adapter automatic rebuild" : "adapter with a stray write";
    row.iProfile = 199;
    row.nCommand = 1134;
    // The model and the spare bytes at random, the switch a legal 0 or 1; the size word stays.
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        for (size_t i = 4; i < record.size(); ++i)
            record[i] = static_cast<uint8_t>(rng());
        for (size_t i = 4; i < 16; ++i)
            record[i] = static_cast<uint8_t>('A' + rng() % 26);
        record[kAutoRebuild] = static_cast<uint8_t>(rng() % 2);
    };
    row.open = [iStrayByte](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    { return new CTestRecordDlg(pParent, copy, true, iStrayByte); };
    row.edit = [](QDialog& dialog)
    {
        QCheckBox* pBox = static_cast<CTestRecordDlg&>(dialog).m_pAutoRebuild;
        // On its box: the widget is wider than box and text.
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(6, pBox->height() / 2));
    };
    row.vecOffsets = {kAutoRebuild};
    return row;
}

SubDialogRow OwnRecordRow()
{
    SubDialogRow row;
    row.strName = "own record name and count";
    row.nSize = kOwnSize;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        const size_t nLength = 1 + rng() % (kOwnNameBytes - 1);
        for (size_t i = 0; i < nLength; ++i)
            record[kOwnName + i] = static_cast<uint8_t>('a' + rng() % 26);
        const uint32_t nCount = rng() % 50;
        std::memcpy(record.data() + kOwnCount, &nCount, sizeof(nCount));
        for (size_t i = kOwnCount + 4; i < kOwnSize; ++i)
            record[i] = static_cast<uint8_t>(rng());
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    { return new CTestRecordDlg(pParent, copy, false); };
    row.edit = [](QDialog& dialog)
    {
        auto& dlg = static_cast<CTestRecordDlg&>(dialog);
        dlg.m_pName->selectAll();
        QTest::keyClicks(dlg.m_pName, QStringLiteral("Yard"));
        dlg.m_pCount->selectAll();
        QTest::keyClicks(dlg.m_pCount, QStringLiteral("77"));
    };
    for (size_t i = 0; i < kOwnCount + 4; ++i)
        row.vecOffsets.push_back(i);
    return row;
}

const bool s_bTestRows = AddSubDialogRows({AdapterRow(), OwnRecordRow()});

class SubDialogRoundTrip : public CDevcfgFixture, public ::testing::WithParamInterface<SubDialogRow>
{
protected:
    static int WorldDevice(int iProfile) { return AddWorld(ProfileSetup(iProfile, "192.0.2.16")); }
};

INSTANTIATE_TEST_SUITE_P(Rows, SubDialogRoundTrip, ::testing::ValuesIn(SubDialogRows()),
                         [](const ::testing::TestParamInfo<SubDialogRow>& info)
                         { return "row" + std::to_string(info.index); });

TEST_P(SubDialogRoundTrip, OkWritesOnlyTheRowsOffsetsCancelAndCloseLeaveTheRecord)
{
    const SubDialogRow& row = GetParam();
    const int id = row.nCommand != 0 ? WorldDevice(row.iProfile) : -1;
    for (const uint32_t nSeed : {7u, 1234u})
        EXPECT_TRUE(RunSubDialogRowAllEnds(row, id, nSeed));
}

TEST_F(SubDialogRoundTrip, AStrayExtraWriteFailsTheOracle)
{
    const int id = WorldDevice(199);
    const SubDialogRow stray = AdapterRow(30);
    const ::testing::AssertionResult result = RunSubDialogRow(stray, id, SubDialogEnd::EditedOk);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string::npos, std::string(result.message()).find("stray writes at 30"))
        << result.message();
    // Unchanged, the stray byte still shows: OK must hand back the very bytes it was given.
    EXPECT_FALSE(RunSubDialogRow(stray, id, SubDialogEnd::UnchangedOk));
    // Cancel never writes, so the same dialog passes there.
    EXPECT_TRUE(RunSubDialogRow(stray, id, SubDialogEnd::EditedCancel));
}

} // namespace
