/*
 * Lets the operator choose a matrix board's decoding resolution and stores it through the decoder
 * object. SetDecoder has to succeed first: it fills the list with the values this board may use
 * and selects the stored one. OK then writes the value of the selected row and closes the dialog
 * only if that worked.
 */
#include "ui/TvWall/CDecoderResolutionCfg.h"

#include "ui_DlgDecoderResoluntionCfg.h"

#include "module/WalluxGuard.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/LibrarySheet.h"

namespace Wallux
{

namespace
{

constexpr int kMatrixBoardKind = 8;

} // namespace

CDecoderResolutionCfg::CDecoderResolutionCfg(QWidget* pParent)
    : CBaseDialog(pParent), m_pForm(std::make_unique<Ui::DlgDecoderResoluntionCfg>())
{
    SetUpFormDialog(*this, *m_pForm);
    connect(OkButton(), &QPushButton::clicked, this, &CDecoderResolutionCfg::OnBtnOkClick);
    SetTitle(QStringLiteral("Modify Decoder Resolution"));
    setFixedSize(354, 180);
}

CDecoderResolutionCfg::~CDecoderResolutionCfg() = default;

QComboBox* CDecoderResolutionCfg::ResolutionCombo() const
{
    return m_pForm->m_pcomboBox_Resolution;
}

bool CDecoderResolutionCfg::SetDecoder(const HDecoder& hDecoder)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || pDecoder->GetDecoderKind() != kMatrixBoardKind)
        return false;
    m_hDecoder = hDecoder;
    QComboBox* pCombo = m_pForm->m_pcomboBox_Resolution;
    pCombo->clear();
    // Each row carries the number that is stored for it, so OK writes currentData and not the
    // row's position.
    pCombo->addItem(QStringLiteral("4CIF"), 0);
    pCombo->addItem(QStringLiteral("720P"), 5);
    if (pDecoder->HasNoBncOutput())
        pCombo->addItem(QStringLiteral("1080P"), 8);
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    // Stored values up to 4 are shown as 4CIF, so 3 becomes 0, while 5 and 8 are kept. A 6, or an
    // 8 on a board with BNC outputs, has no row and makes SetDecoder return false.
    const int iStored = rec.DecodingResolution > 4 ? rec.DecodingResolution : 0;
    const int iIndex = pCombo->findData(iStored);
    if (iIndex < 0)
        return false;
    pCombo->setCurrentIndex(iIndex);
    const QString strName = WallTree::Text(rec.Name);
    m_pForm->m_plineEdit_DecoderName->setText(strName);
    m_pForm->m_plineEdit_DecoderName->setEnabled(false);
    m_pForm->m_plineEdit_DecoderName->setToolTip(strName);
    return true;
}

void CDecoderResolutionCfg::OnBtnOkClick()
{
    // The decoder is pinned again because it may have gone while the dialog was open; OK then does
    // nothing.
    const auto pDecoder = m_hDecoder.TryPin();
    if (!pDecoder)
        return;
    const int iValue = m_pForm->m_pcomboBox_Resolution->currentData().toInt();
    // A row that could not be written keeps the dialog open with the operator's choice.
    const bool bStored = Guarded<bool>("CDecoderResolutionCfg::OnBtnOkClick", false,
                                       [&] { return pDecoder->SetDecodingResolution(iValue); });
    if (!bStored)
        return ShowInfoPopup(tr("Save failed."), this);
    accept();
}

} // namespace Wallux
