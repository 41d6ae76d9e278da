/*
 * Builds the message and question boxes and runs them modally. ShowInfoBox and ShowQuestionBox
 * both go through RunBox, which lets the hook answer if one is set, and otherwise fills a dialog
 * on the stack and returns what exec() gives. The text has to be set before the box is shown,
 * because setVisible measures it only on the way from hidden to visible.
 */
#include "CWarningDlg.h"

#include "ui_CWarningDlg.h"

#include <utility>

CWarningDlg::CWarningDlg(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CWarnDlgClass>())
{
    m_pUi->setupUi(m_pContentFrame);
    m_pUi->m_pInfoLabel->setTextFormat(Qt::PlainText);
    m_pUi->m_pIconLabel->setPixmap(QPixmap(":/images/Dialog/Info.png"));
}

CWarningDlg::~CWarningDlg() = default;

void CWarningDlg::SetText(const QString& strText)
{
    m_pUi->m_pInfoLabel->setText(strText);
}

QString CWarningDlg::GetText() const
{
    return m_pUi->m_pInfoLabel->text();
}

void CWarningDlg::setVisible(bool bVisible)
{
    // Sized to its text before the base places it: sized only once shown, it sat centred by its smaller
    // first size, above its parent's middle.
    if (bVisible && !isVisible())
    {
        FitToText();
    }
    CBaseDialog::setVisible(bVisible);
}

void CWarningDlg::FitToText()
{
    // The sheet's fonts and margins, as the box will show them.
    ensurePolished();
    const QMargins margins = m_pgridBaseDialog->contentsMargins();
    // Without wrapping the label asks for the full width of its longest line; activate() makes the
    // layout take that in before it is measured.
    m_pUi->m_pInfoLabel->setWordWrap(false);
    m_pUi->gridLayout->activate();
    const QSize minimum = m_pUi->gridLayout->totalMinimumSize();
    const int iWidth = minimum.width() + margins.left() + margins.right();
    int iHeight = m_pUi->gridLayout->hasHeightForWidth()
                      ? m_pUi->gridLayout->totalHeightForWidth(minimum.width())
                      : minimum.height();
    iHeight += margins.top() + margins.bottom();
    // 302 x 227 is the floor for each side separately: a computed 420 x 80 becomes 420 x 227.
    setFixedSize(std::max(iWidth, 302), std::max(iHeight, 227));
}

namespace
{
MessageBoxHook s_pfnBoxHook = nullptr;

int RunBox(const QString& strTitle, const QString& strText, QWidget* pParent, bool bQuestion)
{
    // No dialog is created here, so the hook's return value stands in for the result of exec().
    if (s_pfnBoxHook != nullptr)
        return s_pfnBoxHook(strTitle, strText, bQuestion);
    CWarningDlg box(pParent);
    box.SetTitle(strTitle);
    box.SetText(strText);
    box.SetCloseBtnVisible(true);
    box.SetBottomFrameVisible(bQuestion);
    return box.exec();
}
} // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook pfnHook)
{
    // The caller can put the returned hook back afterwards; setting null brings the real boxes
    // back.
    return std::exchange(s_pfnBoxHook, pfnHook);
}

int ShowInfoBox(const QString& strTitle, const QString& strText, QWidget* pParent)
{
    return RunBox(strTitle, strText, pParent, false);
}

int ShowQuestionBox(const QString& strTitle, const QString& strText, QWidget* pParent)
{
    return RunBox(strTitle, strText, pParent, true);
}

#include "moc_CWarningDlg.cpp"
