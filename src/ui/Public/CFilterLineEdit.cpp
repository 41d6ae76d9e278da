#include "CFilterLineEdit.h"

#include "Public/SharedFormIcons.h"

CFilterLineEdit::CFilterLineEdit(QWidget* pParent) : CFancyLineEdit(pParent), m_strLastFilterText(text())
{
    // Every filter field shows the one icon: one loaded per field left its pixmaps in the pixmap cache.
    SetButtonPixmap(Right, SharedIcon(QStringLiteral(":/images/public/lineEdit/EditClear.png")).pixmap(16));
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
