#include "CFilterLineEdit.h"

#include <QIcon>

CFilterLineEdit::CFilterLineEdit(QWidget* pParent) : CFancyLineEdit(pParent), m_strLastFilterText(text())
{
    SetButtonPixmap(Right, QIcon(":/images/public/lineEdit/EditClear.png").pixmap(16));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    SetAutoHideButton(Right, true);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

void CFilterLineEdit::OnTextChanged()
{
    if (text() != m_strLastFilterText)
    {
        m_strLastFilterText = text();
        emit SignalFilterChanged(m_strLastFilterText);
    }
}

#include "moc_CFilterLineEdit.cpp"
