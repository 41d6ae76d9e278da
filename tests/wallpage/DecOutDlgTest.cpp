// The decoder output dialog on the world's decoders: what it offers for each kind of output, the nick
// name checks, and the device taking the configuration before the name and type are stored.
#include "ScreenMgmtFixture.h"
#include "StyleChangeCount.h"

#include "module/ClientLanguage.h"
#include "ui/TvWall/CTVWallDecOut.h"
#include "ui/TvWall/ui_DlgTVWallDecOut.h"

namespace
{

using Wallux::CDecOutput;
using Wallux::CTVWallDecOut;

// These tests run the output dialog against simulated decoders: InitOutputInfo reads the output's
// configuration from the device and fills the form, and OK sends the settings back before the name
// and type are stored. Inputs are set directly on the form's widgets. Results are read on three
// sides, namely the output's data in memory, the display configuration the device holds and, for a
// changed number, the database row. Outputs are named by number, and a switch between HDMI and DVI
// changes that number.
class DecOutDlg : public wallmgmt::ScreenWorld
{
protected:
    // The output's display configuration on the device.
    void SetDevice(const Wallux::HDecoder& hDecoder, int iOutputNo, uint8_t uVideo, uint32_t uResolution,
                   uint8_t uChannelType)
    {
        // The whole configuration is read first and only three fields are replaced, so the others
        // go back as the device had them.
        QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
        ASSERT_TRUE(
            QDR_MatrixGetDisplayCfg_V41(hDecoder->GetUserID(), static_cast<uint32_t>(iOutputNo), &cfg));
        cfg.videoFormat = uVideo;
        cfg.resolution = uResolution;
        cfg.displayFormat = uChannelType;
        ASSERT_TRUE(
            QDR_MatrixSetDisplayCfg_V41(hDecoder->GetUserID(), static_cast<uint32_t>(iOutputNo), &cfg));
    }
    static QStringList Items(const QComboBox* pCombo)
    {
        QStringList lst;
        for (int i = 0; i < pCombo->count(); ++i)
            lst << pCombo->itemText(i);
        return lst;
    }
    // "video resolution" rows shown (1) or hidden (0).
    static std::string Rows(const CTVWallDecOut& dialog)
    {
        // isHidden is asked because the dialog is not shown in these checks, and isVisible would
        // be false for each label whatever the form decided.
        return std::string(dialog.Form()->label_2->isHidden() ? "0" : "1") +
               (dialog.Form()->label_4->isHidden() ? "0" : "1");
    }
};

// The form is built in the content frame that shows it, so each of its widgets is styled once under the
// library's sheet; moved there after, every one was styled again.
TEST_F(DecOutDlg, TheFormIsBuiltInItsFrameAndStyledOnce)
{
    // The counter has to exist before the dialog, or it would miss the styling done during
    // construction.
    const CStyleChangeCount count;
    CTVWallDecOut dialog(nullptr);
    auto* pForm = dialog.findChild<QWidget*>(QStringLiteral("DlgTVWallDecOut"));
    ASSERT_NE(nullptr, pForm);
    EXPECT_EQ(dialog.GetContentFrame(), pForm->parentWidget());
    // This shows that the counter saw the form at all; without it, the empty result below could
    // come from a counter that recorded nothing.
    EXPECT_GT(count.Of(dialog.Form()->m_pLineEditOutputName), 0);
    EXPECT_EQ("", count.StyledAgain(*pForm));
}

TEST_F(DecOutDlg, EachKindOfOutputShowsTheRowsItSupports)
{
    const auto hMatrixKind = WallDecoder("10.1.9.2", 102);
    const auto hBncKind = WallDecoder("10.1.9.27", 27);
    const auto h701 = WallDecoder("10.1.9.70", 701);
    struct Case
    {
        Wallux::HDecoder hDecoder;
        int iOutputNo;
        const char* pszRows;
        const char* pszFormats;
    };
    // In the rows text the first digit is the video format and the second the resolution, so "01"
    // shows the resolution alone. Output 9 is BNC on both kinds but shows both rows on type 27 and
    // neither on type 102.
    const Case cases[] = {
        {hBncKind, 9, "11", "BNC"},    // BNC of a decoder that is not a matrix decoder
        {hBncKind, 1, "01", "VGA"},    //
        {hMatrixKind, 9, "00", "BNC"}, // BNC of a matrix decoder: no resolution
        {hMatrixKind, 1, "01", "VGA"}, //
        {h701, 29, "01", "DVI"},       //
    };
    for (const Case& c : cases)
    {
        CTVWallDecOut dialog(nullptr);
        ASSERT_TRUE(dialog.InitOutputInfo(c.hDecoder, Output(c.hDecoder, c.iOutputNo))) << c.iOutputNo;
        EXPECT_EQ(Rows(dialog), c.pszRows) << Data(c.hDecoder).SubSysType << "/" << c.iOutputNo;
        EXPECT_EQ(Items(dialog.Form()->m_pcomboBoxDispFormat).join(','), c.pszFormats);
        EXPECT_FALSE(dialog.Form()->m_pcomboBoxDispFormat->isEnabled()) << "a single entry";
    }
    CTVWallDecOut dialog(nullptr);
    EXPECT_FALSE(dialog.InitOutputInfo({}, Output(h701, 25)));
    // The device refuses the next read of its configuration, and without it the dialog must not
    // open on made-up values.
    QuadrelSim::FailNext("QDR_MatrixGetDisplayCfg_V41", 17);
    EXPECT_FALSE(dialog.InitOutputInfo(h701, Output(h701, 25)));
}

TEST_F(DecOutDlg, TheNickNameIsCheckedTrimmedAndCaseSensitive)
{
    const auto h701 = WallDecoder("10.1.9.70", 701);
    CTVWallDecOut dialog(nullptr);
    ASSERT_TRUE(dialog.InitOutputInfo(h701, Output(h701, 25)));
    const std::string strOther = Output(h701, 26)->GetOutputData()->Name;
    struct Case
    {
        QString strName;
        int iCode;
    };
    // Blank names give 1 and a name used by another output gives 3, also with spaces around it.
    // The lower-case form of that name counts as a different one, and the output's own current
    // name is not a duplicate of itself.
    const Case cases[] = {{"", 1},
                          {"   ", 1},
                          {QString::fromStdString(strOther), 3},
                          {"  " + QString::fromStdString(strOther) + " ", 3},
                          {QString::fromStdString(strOther).toLower(), 0},
                          {QString::fromUtf8(Output(h701, 25)->GetOutputData()->Name), 0}};
    for (const Case& c : cases)
    {
        dialog.Form()->m_pLineEditOutputName->setText(c.strName);
        // Preset to a value that is no expected code, so a check that leaves it unset fails.
        int iCode = -1;
        EXPECT_EQ(dialog.CheckNickName(iCode), c.iCode == 0) << c.strName.toStdString();
        EXPECT_EQ(iCode, c.iCode) << c.strName.toStdString();
    }
    // The field itself refuses the quote.
    dialog.Form()->m_pLineEditOutputName->setText("Hall's");
    EXPECT_EQ(dialog.Form()->m_pLineEditOutputName->text(), "Halls");
    EXPECT_EQ(dialog.GetErrorText(1), "Nick name cannot be empty.");
    EXPECT_EQ(dialog.GetErrorText(2), "Nick name cannot contain the following symbol (').");
    EXPECT_EQ(dialog.GetErrorText(3), "This nick name already exist.");
    EXPECT_EQ(dialog.GetErrorText(9), "No Error");

    dialog.show();
    // An earlier balloon is taken down so that the text read below comes from this click on OK.
    CToolTip::HideText();
    dialog.Form()->m_pLineEditOutputName->setText(QString::fromStdString(strOther));
    dialog.OkButton()->click();
    EXPECT_EQ(Balloon(), "This nick name already exist.");
    EXPECT_TRUE(dialog.isVisible());
    dialog.Form()->m_pLineEditOutputName->setText("  Lobby left ");
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The name was typed with spaces on both sides and is stored without them.
    EXPECT_STREQ(Output(h701, 25)->GetOutputData()->Name, "Lobby left");
}

TEST_F(DecOutDlg, ADviHdmiSwitchChangesTheTypeOnlyAfterTheDeviceTookIt)
{
    const auto hMatrixKind = WallDecoder("10.1.9.31", 131);
    const auto hHdmi = Output(hMatrixKind, 25);
    {
        CTVWallDecOut dialog(nullptr);
        ASSERT_TRUE(dialog.InitOutputInfo(hMatrixKind, hHdmi));
        EXPECT_EQ(Items(dialog.Form()->m_pcomboBoxDispFormat).join(','), "DVI,HDMI");
        EXPECT_EQ(dialog.Form()->m_pcomboBoxDispFormat->currentText(), "HDMI");
        EXPECT_TRUE(dialog.Form()->m_pcomboBoxDispFormat->isEnabled());
        dialog.Form()->m_pcomboBoxDispFormat->setCurrentText("DVI");
        // The device refuses this one write. The dialog still closes as accepted, but the output
        // stays HDMI with number 25.
        QuadrelSim::FailNext("QDR_MatrixSetDisplayCfg_V41", 23);
        dialog.OkButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(hHdmi->GetOutputData()->OutputType, CDecOutput::TYPE_HDMI)
        << "the refused device keeps the type";
    EXPECT_EQ(hHdmi->GetOutputData()->OutputNo, 25);
    {
        // The same switch is made again with no fault waiting, so the device's answer is the only
        // difference from the block above.
        CTVWallDecOut dialog(nullptr);
        ASSERT_TRUE(dialog.InitOutputInfo(hMatrixKind, hHdmi));
        dialog.Form()->m_pcomboBoxDispFormat->setCurrentText("DVI");
        dialog.OkButton()->click();
    }
    EXPECT_EQ(hHdmi->GetOutputData()->OutputType, CDecOutput::TYPE_DVI);
    // The number changes together with the type: HDMI 25 becomes DVI 29.
    EXPECT_EQ(hHdmi->GetOutputData()->OutputNo, 29);
}

// HDMI 25 switched to DVI is output 29 on the device: the settings go there, and 25 keeps its own.
TEST_F(DecOutDlg, ADviHdmiSwitchConfiguresTheOutputUnderItsNewNumber)
{
    const auto hMatrixKind = WallDecoder("10.1.9.32", 131);
    const auto hHdmi = Output(hMatrixKind, 25);
    // Both outputs start with the same recognisable values, so a write to either one shows.
    SetDevice(hMatrixKind, 25, 0, 12345, 0);
    SetDevice(hMatrixKind, 29, 0, 12345, 0);
    int iSent = 0;
    {
        CTVWallDecOut dialog(nullptr);
        ASSERT_TRUE(dialog.InitOutputInfo(hMatrixKind, hHdmi));
        dialog.Form()->m_pcomboBoxDispFormat->setCurrentText("DVI");
        dialog.Form()->m_pradioButtonNTSC->setChecked(true);
        const QComboBox* pResolutions = dialog.Form()->m_pcomboBoxResolution;
        // The offered resolution is noted before OK, while the dialog still exists, and compared
        // later with what output 29 received.
        iSent = pResolutions->count() > 0 ? pResolutions->currentData().toInt() : 0;
        dialog.OkButton()->click();
    }
    ASSERT_EQ(hHdmi->GetOutputData()->OutputNo, 29);
    const int iWorld = QuadrelSim::FindDevice("10.1.9.32", 8000);
    const QDR_MATRIX_DISPLAY_CFG_V41 dvi = Display(iWorld, 29);
    // NTSC reaches the device as 1; the PAL choice in the multi-format test is sent as 2.
    EXPECT_EQ(dvi.videoFormat, 1);
    EXPECT_EQ(dvi.resolution, static_cast<uint32_t>(iSent));
    const QDR_MATRIX_DISPLAY_CFG_V41 hdmi = Display(iWorld, 25);
    EXPECT_EQ(hdmi.videoFormat, 0) << "the old number is another output now";
    EXPECT_EQ(hdmi.resolution, 12345u);
    EXPECT_EQ(Scalar("SELECT OutputNo FROM TInfo_DecoderOutput WHERE LSH = " +
                     std::to_string(hHdmi->GetOutputData()->LSH)),
              "29");
}

TEST_F(DecOutDlg, AMultiFormatOutputListsItsFormatsAndTheirResolutions)
{
    const auto h701 = WallDecoder("10.1.9.70", 701);
    const auto hOutput = Output(h701, 25);
    constexpr int kVga = 67207228;
    constexpr int kHd = 83978290;
    constexpr int kFull = 394402876;
    hOutput->SetOutputType(CDecOutput::TYPE_HD);
    hOutput->SetDispFormats({4, 8});
    // The middle number ties a resolution to a display format: 4 is listed as VGA and 8 as HDMI.
    // VGA therefore has one resolution and HDMI two.
    hOutput->SetResolutions({{0, 4, kVga}, {0, 8, kHd}, {0, 8, kFull}});
    // Channel type 2 on the device selects HDMI, and kFull is the second of its two resolutions,
    // so a dialog that merely took the first would be noticed. Format 0 leaves the choice between
    // PAL and NTSC to the client language.
    SetDevice(h701, 25, 0, kFull, 2);
    // The language is set before the dialog reads it and put back to 0 below, because it is shared
    // by the whole process and would reach later tests.
    Wallux::SetClientLanguageProperty(1);
    CTVWallDecOut dialog(nullptr);
    ASSERT_TRUE(dialog.InitOutputInfo(h701, hOutput));
    EXPECT_EQ(Items(dialog.Form()->m_pcomboBoxDispFormat).join(','), "VGA,HDMI");
    EXPECT_EQ(dialog.Form()->m_pcomboBoxDispFormat->currentText(), "HDMI");
    EXPECT_EQ(dialog.Form()->m_pcomboBoxResolution->count(), 2);
    EXPECT_EQ(dialog.Form()->m_pcomboBoxResolution->currentData().toInt(), kFull);
    EXPECT_TRUE(dialog.Form()->m_pradioButtonPAL->isChecked()) << "no format on the device, the language's";
    dialog.Form()->m_pcomboBoxDispFormat->setCurrentText("VGA");
    EXPECT_EQ(Items(dialog.Form()->m_pcomboBoxResolution).join(','), "XGA(1024*768)60HZ");
    dialog.OkButton()->click();
    const QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(QuadrelSim::FindDevice("10.1.9.70", 8000), 25);
    EXPECT_EQ(cfg.displayFormat, 1) << "the VGA interface";
    EXPECT_EQ(cfg.resolution, uint32_t{kVga});
    EXPECT_EQ(cfg.videoFormat, 2);
    Wallux::SetClientLanguageProperty(0);

    // A stored resolution that is not offered selects the first; no resolution at all disables the box.
    SetDevice(h701, 26, 1, 12345, 2);
    CTVWallDecOut other(nullptr);
    ASSERT_TRUE(other.InitOutputInfo(h701, Output(h701, 26)));
    EXPECT_TRUE(other.Form()->m_pradioButtonNTSC->isChecked());
    // The list may be empty for this output, and then there is no first entry to expect.
    if (other.Form()->m_pcomboBoxResolution->count() > 0)
        EXPECT_EQ(other.Form()->m_pcomboBoxResolution->currentIndex(), 0);
    // The dialog stays open while the output loses its resolutions; selecting the format again
    // makes it rebuild the list from the output.
    Output(h701, 26)->SetResolutions({});
    other.DispFormatComboSelected(0);
    EXPECT_FALSE(other.Form()->m_pcomboBoxResolution->isEnabled());
}

} // namespace
