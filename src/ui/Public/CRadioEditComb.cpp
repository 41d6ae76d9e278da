/*
 * Keeps one text in three child widgets, of which the mode shows one. Text changes meet in
 * OnSetText, whether they come from a caller, from typing or from the Return key, and it brings
 * the three widgets into line. A click or focus in the edit field only emits SignalSelected with
 * the id; m_bSelected changes in SetSelected alone, so the receiver decides what is selected.
 */
#include "CRadioEditComb.h"

#include "CToolTip.h"
#include "CValidateLineEdit.h"

#include "UiUtilities.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

CRadioEditComb::CRadioEditComb(QWidget* pParent)
    : QFrame(pParent), m_pLayout(new QHBoxLayout(this)), m_pRadioBtn(new QRadioButton(this)),
      m_pEdit(new CValidateLineEdit(this)), m_pLabel(new QLabel(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pRadioBtn->setMinimumWidth(90);
    m_pLayout->addWidget(m_pRadioBtn);
    m_pEdit->setFixedWidth(120);
    m_pEdit->installEventFilter(this);
    m_pLayout->addWidget(m_pEdit);
    m_pLabel->setFixedWidth(120);
    m_pLayout->addWidget(m_pLabel);
    m_pLayout->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(m_pRadioBtn, &QRadioButton::clicked, this,
            [this]
            {
                // A click on a lone radio button that is already checked would uncheck it, so the
                // mark is set again.
                m_pRadioBtn->setChecked(true);
                OnSetSelected();
            });
    connect(m_pEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    connect(m_pEdit, &CValidateLineEdit::SignalTextChanged, this, &CRadioEditComb::OnSetText);
    setFixedSize(130, 30);
}

void CRadioEditComb::Restyle(const char* pszProperty, const QVariant& value)
{
    SetStyleState(this, pszProperty, value);
}

void CRadioEditComb::SetMode(int iMode)
{
    if (iMode == m_nMode)
    {
        return;
    }
    m_nMode = iMode;
    switch (iMode)
    {
    case 1:
        Restyle("mode", 1);
        m_pRadioBtn->setToolTip(m_strText);
        m_pRadioBtn->show();
        m_pEdit->hide();
        m_pLabel->hide();
        break;
    case 2:
        m_pRadioBtn->hide();
        m_pEdit->show();
        m_pLabel->hide();
        break;
    case 3:
        m_pRadioBtn->hide();
        m_pEdit->hide();
        m_pLabel->show();
        break;
    // An unknown mode is stored, but the visible widget stays as it was.
    default:
        break;
    }
}

void CRadioEditComb::OnSetText(const QString& strText)
{
    // Ends the round trip: setText below can report the change through SignalTextChanged, which
    // leads back here. m_strText is therefore set before the widgets are.
    if (strText == m_strText)
    {
        return;
    }
    m_strText = strText;
    m_pEdit->setText(strText);
    m_pLabel->setText(strText);
    // Only the radio button shows a shortened text, cut to its present width; m_strText and the
    // tooltip keep the full one.
    const QString strElided = fontMetrics().elidedText(
        strText, Qt::ElideRight, m_pRadioBtn->contentsRect().width(), Qt::TextShowMnemonic);
    m_pRadioBtn->setText(strElided);
    m_pRadioBtn->setToolTip(strText);
}

// Emits no SignalSelected: setChecked doesn't trigger clicked, so a receiver of that signal can
// call this without a loop.
void CRadioEditComb::SetSelected(bool bSelected, bool bRestyle)
{
    m_bSelected = bSelected;
    m_pRadioBtn->setChecked(bSelected);
    if (bRestyle)
    {
        Restyle("selected", bSelected);
    }
}

void CRadioEditComb::SetValidator(QValidator* pValidator)
{
    m_pEdit->setValidator(pValidator);
    m_pValidator = pValidator;
}

void CRadioEditComb::ShowTip(const QString& strText)
{
    m_strTip = strText;
    m_pEdit->setFocus();
    // The edit field's pos() is relative to this frame, so it is this frame that maps it to the
    // screen.
    CToolTip::ShowText(mapToGlobal(m_pEdit->pos()), strText, nullptr);
}

void CRadioEditComb::OnSetSelected()
{
    emit SignalSelected(m_nId);
}

bool CRadioEditComb::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(pObject) != nullptr)
    {
        const int iKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select)
        {
            OnSetText(m_pEdit->text());
            // The key is swallowed, as is Escape below, so it doesn't reach a surrounding dialog,
            // where it would press the default button or close the dialog.
            return true;
        }
        if (iKey == Qt::Key_Escape)
        {
            return true;
        }
    }
    return QFrame::eventFilter(pObject, pEvent);
}

#include "moc_CRadioEditComb.cpp"
