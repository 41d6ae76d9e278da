/*
 * Edits the name, video format, display format and resolution of one decoder output.
 * InitOutputInfo reads the device's current settings into the form and has to succeed before the
 * rest is of use, since the other methods work on the two handles it stores. The resolution list
 * depends on the chosen display format and is rebuilt whenever that changes. OK checks the name,
 * switches the output type if another was picked, and then sends the configuration. The handles
 * are pinned anew in each method, because the decoder or output may be gone by then.
 */
#include "ui/TvWall/CTVWallDecOut.h"

#include "ui_DlgTVWallDecOut.h"

#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/CToolTip.h"
#include "module/ClientLanguage.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "module/WalluxGuard.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/WallTreeSupport.h"

#include <QRegularExpression>

namespace Wallux
{

namespace
{

// The device's display channel type (0 BNC, 1 VGA, 2 HDMI, 3 DVI, 4 YPbPr) as a display-format bit.
int DispFormatBitOfChannelType(int iType)
{
    // Indexed by channel type, and the bits do not rise with it: type 3 (DVI) gives 2, while type
    // 1 (VGA) gives 4. A type outside 0 to 4 gives 0, which is none of the bits here.
    constexpr int kBits[] = {1, 4, 8, 2, 16};
    return iType >= 0 && iType < 5 ? kBits[iType] : 0;
}

QString Text(const std::string& str)
{
    return QString::fromStdString(str);
}

} // namespace

CTVWallDecOut::CTVWallDecOut(QWidget* pParent)
    : CBaseDialog(pParent), m_pForm(std::make_unique<Ui::DlgTVWallDecOut>())
{
    SetUpFormDialog(*this, *m_pForm);
    connect(OkButton(), &QPushButton::clicked, this, &CTVWallDecOut::OnBtnOkClick);
    connect(m_pForm->m_pcomboBoxDispFormat, &QComboBox::currentIndexChanged, this,
            &CTVWallDecOut::DispFormatComboSelected);
    m_pForm->m_pLineEditOutputName->setFocus();
    m_pForm->m_pLineEditOutputName->setMaxLength(MAX_NAME_BYTES);
    SetTitle(QStringLiteral("Modify Output Info"));
    setFixedSize(354, 220);
}

CTVWallDecOut::~CTVWallDecOut() = default;

// Returns false if either handle is dead or the device's configuration cannot be read; the form is
// not filled then. Meant for one call per dialog: formats are appended to the combo box, and
// controls hidden here are not shown again.
bool CTVWallDecOut::InitOutputInfo(const CHandle<CDecoder>& hDecoder, const CHandle<CDecOutput>& hOutput)
{
    const auto pDecoder = hDecoder.TryPin();
    const auto pOutput = hOutput.TryPin();
    if (!pDecoder || !pOutput)
        return false;
    m_hDecoder = hDecoder;
    m_hOutput = hOutput;
    const tagDecoderOutputData output = *pOutput->GetOutputData();
    if (!Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->GetDecOutputConfig(
            hDecoder, output.OutputNo, &m_iVideoFormat, &m_iResolution, &m_iDispChanType))
        return false;

    m_pForm->m_pLineEditOutputName->setText(WallTree::Text(output.Name));
    m_pForm->m_pLineEditOutputName->setValidator(new CRegExpValidator(
        MAX_NAME_BYTES, QRegularExpression(QStringLiteral("'")), m_pForm->m_pLineEditOutputName));
    // Format 2 is PAL and 1 is NTSC. Any other value falls back on the client language: 0 with
    // property 1 checks PAL, and 0 with another property checks NTSC.
    const bool bPal = m_iVideoFormat == 2 || (m_iVideoFormat != 1 && ClientLanguageProperty() == 1);
    m_pForm->m_pradioButtonPAL->setChecked(bPal);
    m_pForm->m_pradioButtonNTSC->setChecked(!bPal);

    QComboBox* pFormats = m_pForm->m_pcomboBoxDispFormat;
    if (output.OutputType == CDecOutput::TYPE_HD)
    {
        // Set before the first addItem, which already selects an entry and so runs
        // DispFormatComboSelected; that slot reads this flag to tell format bits from output
        // types.
        m_bMultiFormat = true;
        const int iWanted = DispFormatBitOfChannelType(m_iDispChanType);
        for (const int iBit : pOutput->GetDispFormats())
        {
            pFormats->addItem(Text(CDecOutput::GetDispFormatName(iBit)));
            // Without a match the first format stays selected, as the combo box picks it when it
            // is added.
            if (iBit == iWanted)
                pFormats->setCurrentIndex(pFormats->count() - 1);
        }
    }
    else
    {
        m_bMultiFormat = false;
        pFormats->addItem(Text(CDecOutput::GetOutputTypeName(output.OutputType)));
        pFormats->setCurrentIndex(0);
        if (!pDecoder->SupportVideoFormat(output.OutputNo))
        {
            m_pForm->label_2->hide();
            m_pForm->m_pradioButtonPAL->hide();
            m_pForm->m_pradioButtonNTSC->hide();
        }
        if (!pDecoder->SupportResolution(output.OutputNo))
        {
            m_pForm->label_4->hide();
            m_pForm->m_pcomboBoxResolution->hide();
        }
        // A switchable output offers both types in place of its single current one. OnBtnOkClick
        // compares the picked name's type with the current one to decide on a switch.
        if (pDecoder->IsDviHdmiSwitchable(output.OutputNo))
        {
            pFormats->clear();
            pFormats->addItems({QStringLiteral("DVI"), QStringLiteral("HDMI")});
            pFormats->setCurrentIndex(output.OutputType == CDecOutput::TYPE_HDMI ? 1 : 0);
        }
    }
    // Rebuilds the list for the final format even if no index change was signalled. It has to
    // precede the resolution lookup below, because the slot clears the list and with it any
    // selection.
    DispFormatComboSelected(pFormats->currentIndex());
    QComboBox* pResolutions = m_pForm->m_pcomboBoxResolution;
    const int iFound = pResolutions->findData(m_iResolution, Qt::UserRole);
    pResolutions->setCurrentIndex(iFound >= 0 ? iFound : 0);
    pFormats->setEnabled(pFormats->count() > 1);
    return true;
}

void CTVWallDecOut::DispFormatComboSelected(int)
{
    const auto pOutput = m_hOutput.TryPin();
    QComboBox* pResolutions = m_pForm->m_pcomboBoxResolution;
    pResolutions->clear();
    if (pOutput)
    {
        const std::string strFormat = m_pForm->m_pcomboBoxDispFormat->currentText().toStdString();
        // The first argument says how the second is read: 0 goes with a display format bit, 1 with
        // an output type. The resolution code is kept as item data, where the lookup in
        // InitOutputInfo and the OK handler find it.
        const std::vector<int32_t> vecResolutions =
            m_bMultiFormat ? pOutput->GetResolutions(0, CDecOutput::GetDispFormatBit(strFormat))
                           : pOutput->GetResolutions(1, CDecOutput::GetOutputTypeByName(strFormat));
        for (const int32_t iResolution : vecResolutions)
            pResolutions->addItem(Text(CDecOutput::GetResolutionName(iResolution)), iResolution);
    }
    pResolutions->setEnabled(pResolutions->count() > 0);
}

// Compares exactly, including case, and returns the first match among this decoder's outputs. An
// empty handle means no match or a decoder that is gone.
CHandle<CDecOutput> CTVWallDecOut::FindOutputByName(const QString& strName) const
{
    const auto pDecoder = m_hDecoder.TryPin();
    if (!pDecoder)
        return {};
    std::vector<CHandle<CDecOutput>> vecOutputs;
    pDecoder->GetOutputs(vecOutputs);
    for (const CHandle<CDecOutput>& hOutput : vecOutputs)
    {
        const auto pOutput = hOutput.TryPin();
        if (pOutput && WallTree::Text(pOutput->GetOutputData()->Name) == strName)
            return hOutput;
    }
    return {};
}

bool CTVWallDecOut::CheckNickName(int& iErrorCode)
{
    iErrorCode = 0;
    const QString strName = m_pForm->m_pLineEditOutputName->text().trimmed();
    if (strName.isEmpty())
        iErrorCode = 1;
    else if (strName.contains(QLatin1Char('\'')))
        iErrorCode = 2;
    else
    {
        const CHandle<CDecOutput> hFound = FindOutputByName(strName);
        const auto pFound = hFound.TryPin();
        const auto pOwn = m_hOutput.TryPin();
        // The output's own entry is told apart by its LSH, so keeping the old name is accepted. If
        // the own output is gone, a match counts as a duplicate.
        if (pFound && (!pOwn || pFound->GetOutputData()->LSH != pOwn->GetOutputData()->LSH))
            iErrorCode = 3;
    }
    return iErrorCode == 0;
}

QString CTVWallDecOut::GetErrorText(int iErrorCode) const
{
    switch (iErrorCode)
    {
    case 1:
        return tr("Nick name cannot be empty.");
    case 2:
        return tr("Nick name cannot contain the following symbol (').");
    case 3:
        return tr("This nick name already exist.");
    default:
        return tr("No Error");
    }
}

void CTVWallDecOut::OnBtnOkClick()
{
    int iError = 0;
    if (!CheckNickName(iError))
    {
        QLineEdit* pName = m_pForm->m_pLineEditOutputName;
        CToolTip::ShowText(mapToGlobal(pName->mapTo(this, QPoint(0, 0))), GetErrorText(iError), this);
        return;
    }
    const auto pDecoder = m_hDecoder.TryPin();
    const auto pOutput = m_hOutput.TryPin();
    if (!pDecoder || !pOutput)
        return reject();
    const QString strName = m_pForm->m_pLineEditOutputName->text().trimmed();
    // Gives 1 only when NTSC alone is checked, otherwise 2. Hidden radio buttons still count, with
    // the state InitOutputInfo gave them.
    const int iVideoFormat =
        m_pForm->m_pradioButtonNTSC->isChecked() && !m_pForm->m_pradioButtonPAL->isChecked() ? 1 : 2;
    // A copy, so the old number and type remain at hand after a switch has changed the live data.
    const tagDecoderOutputData output = *pOutput->GetOutputData();
    int iOutputType = output.OutputType;
    int iDispChanType = 0;
    const std::string strFormat = m_pForm->m_pcomboBoxDispFormat->currentText().toStdString();
    // With several formats only the channel type varies and the output type stays, so no switch
    // follows. Otherwise the channel type is sent as 0 and the picked name decides the output
    // type.
    if (m_bMultiFormat)
        iDispChanType = CDecOutput::GetDispFormatIndex(strFormat);
    else
        iOutputType = CDecOutput::GetOutputTypeByName(strFormat);
    const QComboBox* pResolutions = m_pForm->m_pcomboBoxResolution;
    // An empty list sends resolution 0.
    const int iResolution = pResolutions->count() > 0 ? pResolutions->currentData(Qt::UserRole).toInt() : 0;
    // The type first: a DVI/HDMI switch gives the output another number, and the device's settings are
    // for the output under that number. A configuration the device refuses changes neither the name nor
    // the type.
    const bool bSwitch = iOutputType != output.OutputType &&
                         Guarded("CTVWallDecOut::ChangeOutputType", false,
                                 [&] { return pDecoder->ChangeOutputType(output.OutputNo, iOutputType); });
    // Read again from the live output, since the number in the copy is out of date after a switch.
    const int iOutputNo = pOutput->GetOutputData()->OutputNo;
    const bool bTaken =
        Guarded("CTVWallDecOut::OnBtnOkClick", false,
                [&]
                {
                    return Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->ModifyDecoderOutput(
                        m_hDecoder, iOutputNo, strName.toUtf8().toStdString(), iVideoFormat, iResolution,
                        iDispChanType);
                });
    // Undoes the switch, addressing the output by its new number and passing the old type from the
    // copy.
    if (bSwitch && !bTaken)
        GuardedVoid("CTVWallDecOut::ChangeOutputType",
                    [&] { pDecoder->ChangeOutputType(iOutputNo, output.OutputType); });
    accept();
}

} // namespace Wallux
