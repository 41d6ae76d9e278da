// The encode server's own dialog: its choices from the device's compression ability, the block it
// reads and the one it writes.
#include "Pages/Devices/CSCEServerCfgDlg.h"
#include "support/DevcfgHarness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace
{

constexpr uint32_t QDR_GET_COMPRESS = 1040;
constexpr uint32_t QDR_SET_COMPRESS = 1041;

class EncodingDialogTest : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        m_hDevice = AddProfileDevice(705, "192.0.2.70", &m_id);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        ASSERT_TRUE(m_hDevice->Login());
    }

    static QComboBox* Combo(const CSCEServerCfgDlg& dialog, const char* pName)
    {
        return dialog.findChild<QComboBox*>(QString::fromLatin1(pName));
    }
    static QStringList Texts(const QComboBox* pCombo)
    {
        QStringList lst;
        for (int i = 0; i < pCombo->count(); ++i)
            lst << pCombo->itemText(i);
        return lst;
    }
    static QLineEdit* Custom(const CSCEServerCfgDlg& dialog)
    {
        return dialog.findChild<QLineEdit*>("m_plineEditCustomiseMaxBitRate");
    }
    uint32_t Word(size_t nAt) const
    {
        const std::vector<uint8_t> vecBlock = Peek(m_id, QDR_GET_COMPRESS, 1);
        uint32_t v = 0;
        std::memcpy(&v, vecBlock.data() + nAt, sizeof v);
        return v;
    }
    void PokeBitrate(uint32_t nBitrate) const
    {
        std::vector<uint8_t> vecBlock = Peek(m_id, QDR_GET_COMPRESS, 1);
        std::memcpy(vecBlock.data() + 8, &nBitrate, sizeof nBitrate);
        ASSERT_TRUE(QuadrelSim::PokeConfig(m_id, QDR_GET_COMPRESS, 1, vecBlock));
    }
    int Writes() const
    {
        const std::vector<std::string> vecSets = JournalSets();
        return static_cast<int>(
            std::count(vecSets.begin(), vecSets.end(), std::to_string(QDR_SET_COMPRESS) + "/1"));
    }

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
};

TEST_F(EncodingDialogTest, OffersOnlyWhatTheAbilityListsAndTheTablesKnow)
{
    CSCEServerCfgDlg dialog(nullptr);
    ASSERT_EQ(0, dialog.Init(m_hDevice->GetUserID()));
    // Resolutions other than the three quality steps and frame-rate codes outside the table are left out.
    EXPECT_EQ(Texts(Combo(dialog, "m_pComboResolution")), (QStringList{"Low", "Middle", "High"}));
    EXPECT_EQ(Texts(Combo(dialog, "m_pComboFrameRate")), (QStringList{"25", "1", "10", "15", "30"}));
    EXPECT_EQ(Texts(Combo(dialog, "m_pComboMaxBitrate")),
              (QStringList{"Customize(32-16384)", "2048", "4096", "8192"}));
    // The custom entry came first and with it the custom field.
    EXPECT_EQ(Combo(dialog, "m_pComboMaxBitrate")->currentIndex(), 0);
    EXPECT_FALSE(Custom(dialog)->isHidden());
    Combo(dialog, "m_pComboMaxBitrate")->setCurrentIndex(1);
    EXPECT_TRUE(Custom(dialog)->isHidden());
    EXPECT_TRUE(dialog.findChild<QLabel*>("label_4")->isHidden());
}

TEST_F(EncodingDialogTest, ACustomBitrateIsWrittenWithTheTopBitInsideItsBounds)
{
    struct Case
    {
        const char* pText;
        bool bWritten;
        uint32_t nValue;
    };
    for (const Case& c :
         {Case{"32", true, 0x80000000u + 32u * 1024u}, Case{"16384", true, 0x80000000u + 16384u * 1024u},
          Case{"31", false, 0}, Case{"16385", false, 0}, Case{"", false, 0}})
    {
        SCOPED_TRACE(c.pText);
        PokeBitrate(23);
        CSCEServerCfgDlg dialog(nullptr);
        dialog.SetUserID(m_hDevice->GetUserID());
        dialog.ShowParam();
        EXPECT_EQ(Combo(dialog, "m_pComboMaxBitrate")->currentText(), "2048");
        Combo(dialog, "m_pComboMaxBitrate")->setCurrentIndex(0);
        // The validator would stop an operator at the keyboard; the save checks what is there all the same.
        Custom(dialog)->setValidator(nullptr);
        Custom(dialog)->setText(c.pText);
        QuadrelSim::ClearJournal();
        dialog.Save();
        EXPECT_EQ(Writes(), c.bWritten ? 1 : 0);
        EXPECT_EQ(dialog.result(), c.bWritten ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Word(8), c.bWritten ? c.nValue : 23u);
        if (c.bWritten)
            EXPECT_EQ(Notices()->LastNotice(), "Save successful.");
    }
}

TEST_F(EncodingDialogTest, ReadsTheBlockAndWritesTheChosenCodesOnly)
{
    PokeBitrate(0x80000000u + 640u * 1024u);
    const std::vector<uint8_t> vecBefore = Peek(m_id, QDR_GET_COMPRESS, 1);
    CSCEServerCfgDlg dialog(nullptr);
    dialog.SetUserID(m_hDevice->GetUserID());
    dialog.ShowParam();
    // A custom rate on the device shows the custom entry with its kbit/s.
    EXPECT_EQ(Combo(dialog, "m_pComboMaxBitrate")->currentIndex(), 0);
    EXPECT_EQ(Custom(dialog)->text(), "640");
    // The device's resolution (4CIF) is no choice here: nothing is selected.
    EXPECT_EQ(Combo(dialog, "m_pComboResolution")->currentIndex(), -1);
    Combo(dialog, "m_pComboResolution")->setCurrentIndex(2);
    Combo(dialog, "m_pComboFrameRate")->setCurrentIndex(4);
    Combo(dialog, "m_pComboMaxBitrate")->setCurrentIndex(3);
    dialog.Save();
    const std::vector<uint8_t> vecAfter = Peek(m_id, QDR_GET_COMPRESS, 1);
    EXPECT_EQ(vecAfter[5], 27);
    EXPECT_EQ(Word(8), 26u);
    EXPECT_EQ(Word(12), 17u);
    for (size_t nAt : ChangedOffsets(vecBefore, vecAfter))
        EXPECT_TRUE(nAt == 5 || (nAt >= 8 && nAt < 16)) << nAt;
}

TEST_F(EncodingDialogTest, NothingReadMeansNothingWritten)
{
    CSCEServerCfgDlg dialog(nullptr);
    // No login: the ability and the block stay unread, and a save would put zeros on the device.
    EXPECT_NE(0, dialog.Init(-1));
    EXPECT_LT(dialog.LoadConfig(), 0);
    QuadrelSim::ClearJournal();
    dialog.Save();
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(Notices()->LastNotice(), "Save failed.");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
