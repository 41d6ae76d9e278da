#include "CBaseDialog.h"

#include "UiUtilities.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace
{
// A dialog of fixed size squeezes its rows first: a bottom button keeps the height its text needs.
void SetButtonText(QPushButton* pButton, const QString& strText)
{
    pButton->setText(strText);
    pButton->setMinimumHeight(RowHeightForText(pButton, strText, 24, 8));
}
} // namespace

CBaseDialog::CBaseDialog(QWidget* pParent, Parts parts)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setupUi(this);
    m_pCloseBtn->hide();
    for (QPushButton* pButton : {m_pLeftBtn, m_pConfirmBtn, m_pCancelBtn})
        SetButtonText(pButton, pButton->text());
    m_pConfirmBtn->setVisible(parts.testFlag(Part::OkButton));
    m_pCancelBtn->setVisible(parts.testFlag(Part::CancelButton));
    m_pLeftBtn->setVisible(parts.testFlag(Part::LeftButton));
    SetBottomFrameVisible(parts.testFlag(Part::BottomFrame));
    if (parts.testFlag(Part::YesNoTexts))
    {
        SetButtonText(m_pConfirmBtn, tr("Yes"));
        SetButtonText(m_pCancelBtn, tr("No"));
    }
    connect(m_pLeftBtn, &QPushButton::clicked, this, &CBaseDialog::SignalLeftBtnClicked);
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &CBaseDialog::OnConfirmBtnClicked);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &CBaseDialog::OnCancleBtnClicked);
    m_pCifBtn->hide();
    m_p4CifBtn->hide();
    m_pTitleWidget->SetTextMargins(0, 0, 22, 0);
}

CBaseDialog::CBaseDialog(QWidget* pParent, bool bShowBottomFrame, bool bShowOk, bool bShowCancel,
                         bool bShowLeftBtn, bool bKeepDefaultTexts)
    : CBaseDialog(pParent, PartsOf(bShowBottomFrame, bShowOk, bShowCancel, bShowLeftBtn, bKeepDefaultTexts))
{
}

CBaseDialog::Parts CBaseDialog::PartsOf(bool bShowBottomFrame, bool bShowOk, bool bShowCancel,
                                        bool bShowLeftBtn, bool bKeepDefaultTexts)
{
    Parts parts;
    parts.setFlag(Part::BottomFrame, bShowBottomFrame);
    parts.setFlag(Part::OkButton, bShowOk);
    parts.setFlag(Part::CancelButton, bShowCancel);
    parts.setFlag(Part::LeftButton, bShowLeftBtn);
    parts.setFlag(Part::YesNoTexts, !bKeepDefaultTexts);
    return parts;
}

// A sheet of their own makes the style take them on, so that their destruction drops their rules.
void CBaseDialog::HandOverSheetRules(QWidget& top)
{
    // A dialog kept until the process ends outlives the application and its style.
    if (QCoreApplication::instance() == nullptr || QCoreApplication::closingDown())
        return;
    if (!top.style()->inherits("QStyleSheetStyle"))
        return;
    QList<QWidget*> listWidgets = top.findChildren<QWidget*>();
    listWidgets.prepend(&top);
    for (QWidget* pWidget : listWidgets)
    {
        if (pWidget->testAttribute(Qt::WA_StyleSheet))
            continue;
        // Not a look: a blank sheet of its own is the toolkit's one way to make the sheet style own it.
        if (pWidget->styleSheet().isEmpty())
            pWidget->setStyleSheet(QStringLiteral(" "));
        pWidget->ensurePolished();
    }
}

CBaseDialog::~CBaseDialog()
{
    HandOverSheetRules(*this);
}

void CBaseDialog::setVisible(bool bVisible)
{
    // Placed here, as an explicit position, instead of QDialog's automatic one: a window manager places a
    // window with an automatic position where it likes (a child dialog in a corner of the screen) and Qt,
    // still reckoning with the position it chose, opened the popups of the dialog's fields away from them.
    if (bVisible && isWindow() && !isVisible() && !testAttribute(Qt::WA_Moved))
    {
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        const QWidget* pParent = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        QRect area = pParent != nullptr && pParent->isVisible() ? pParent->frameGeometry() : QRect();
        if (area.isEmpty() && screen() != nullptr)
            area = screen()->availableGeometry();
        QRect rect(QPoint(0, 0), frameGeometry().size());
        rect.moveCenter(area.center());
        // Wholly on the screen that holds the centre, where it fits.
        if (const QScreen* pScreen = QGuiApplication::screenAt(area.center()))
        {
            const QRect available = pScreen->availableGeometry();
            rect.moveLeft(
                std::max(available.left(), std::min(rect.left(), available.right() + 1 - rect.width())));
            rect.moveTop(
                std::max(available.top(), std::min(rect.top(), available.bottom() + 1 - rect.height())));
        }
        move(rect.topLeft());
    }
    QDialog::setVisible(bVisible);
}

void CBaseDialog::SetTitle(const QString& strTitle)
{
    m_pTitleWidget->SetTitle(strTitle);
}

bool CBaseDialog::SetContentWidget(QWidget* pWidget)
{
    if (pWidget == nullptr)
    {
        return false;
    }
    if (m_pContentLayout == nullptr)
    {
        m_pContentLayout = new QGridLayout(m_pContentFrame);
        m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    }
    m_pContentLayout->addWidget(pWidget,
                                m_pContentLayout->rowCount() - (m_pContentLayout->count() == 0 ? 1 : 0), 0);
    return true;
}

void CBaseDialog::SetBottomFrameVisible(bool bVisible)
{
    m_pBottomFrame->setVisible(bVisible);
    setObjectName(bVisible ? "CBaseDialogClass2" : "CBaseDialogClass1");
    // The frame image is chosen by object name.
    Restyle(this);
}

void CBaseDialog::SetCloseBtnVisible(bool bVisible)
{
    m_pCloseBtn->setVisible(bVisible);
}

void CBaseDialog::SetOkBtnVisible(bool bVisible)
{
    m_pConfirmBtn->setVisible(bVisible);
}

void CBaseDialog::SetOkBtnText(const QString& strText)
{
    SetButtonText(m_pConfirmBtn, strText);
}

void CBaseDialog::SetCancelBtnVisible(bool bVisible)
{
    m_pCancelBtn->setVisible(bVisible);
}

void CBaseDialog::SetCancelBtnText(const QString& strText)
{
    SetButtonText(m_pCancelBtn, strText);
}

void CBaseDialog::SetLeftBtnVisible(bool bVisible)
{
    m_pLeftBtn->setVisible(bVisible);
}

void CBaseDialog::SetLeftBtnText(const QString& strText)
{
    SetButtonText(m_pLeftBtn, strText);
}

void CBaseDialog::SetOkBtnEnable(bool bEnable)
{
    m_pConfirmBtn->setEnabled(bEnable);
}

void CBaseDialog::OnConfirmBtnClicked()
{
    if (m_bAutoAccept)
    {
        accept();
    }
    else
    {
        emit ClickedOKBtnSig();
    }
}

void CBaseDialog::OnCloseBtnClicked()
{
    if (m_bAutoClose)
    {
        close();
    }
    else
    {
        emit ClickedCloseBtnSig();
    }
}

void CBaseDialog::OnCancleBtnClicked()
{
    if (m_bAutoReject)
    {
        reject();
    }
    else
    {
        emit ClickedCancleBtnSig();
    }
}

void CBaseDialog::mousePressEvent(QMouseEvent* pEvent)
{
    m_ptPress = pEvent->position().toPoint();
    if (m_ptPress.y() <= 32)
    {
        // Wayland places windows itself: hand the move to the compositor.
        if (QGuiApplication::platformName() == "wayland" && windowHandle() != nullptr &&
            windowHandle()->startSystemMove())
        {
            return;
        }
        m_bPressed = 1;
    }
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bPressed != 0)
    {
        move(ClampPointToScreen(pEvent->globalPosition().toPoint()) - m_ptPress);
    }
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = 0;
}

void CBaseDialog::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Escape:
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        m_pConfirmBtn->click();
        return;
    default:
        QDialog::keyPressEvent(pEvent);
    }
}

void CBaseDialog::KeyPressClosingOnEscape(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Escape:
        emit ClickedCloseBtnSig();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        accept();
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(pEvent);
}

void CBaseDialog::KeyPressIgnoringOk(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

void CBaseDialog::resizeEvent(QResizeEvent* pEvent)
{
    setMask(RoundedRectRegion(rect(), 2));
    QDialog::resizeEvent(pEvent);
}

#include "moc_CBaseDialog.cpp"
