/*
 * Links a page to its frame: Build fills the page table through Describe and turns operator edits
 * of the rows' widgets into the changed signal, while log entries and cancelled saves are passed
 * to the frame.
 */
#include "CConfigPage.h"
#include "CConfigFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

CConfigPage::CConfigPage(const char* pszName, QObject* pParent) : QObject(pParent)
{
    m_table.pszName = pszName;
    // Only a default: CFunctionPage redirects this pointer to a flag of its dialog, so the table's
    // pointer counts, not the member.
    m_table.pFirst = &m_bUnvisited;
}

CConfigPage::~CConfigPage() = default;

void CConfigPage::Build(CConfigFrame& frame, int iRow)
{
    m_pFrame = &frame;
    m_table.iRow = iRow;
    // Describe adds to the table, so rows left from an earlier call would appear twice.
    m_table.records.clear();
    Describe(m_table);
    std::vector<QWidget*> vecWidgets;
    for (const PageRecord& record : m_table.records)
    {
        const std::vector<QWidget*> vecRow = record.fields.Widgets();
        vecWidgets.insert(vecWidgets.end(), vecRow.begin(), vecRow.end());
    }
    WatchEdits(vecWidgets);
}

// Only the operator's edits count: what Show puts into a widget is no change.
void CConfigPage::WatchEdits(const std::vector<QWidget*>& vecWidgets)
{
    for (QWidget* pWidget : vecWidgets)
    {
        // Widgets of other types, and null ones, match no branch and never emit changed.
        if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
            connect(pEdit, &QLineEdit::textEdited, this, &CConfigPage::changed);
        else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
            connect(pCombo, &QComboBox::activated, this, &CConfigPage::changed);
        else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            connect(pButton, &QAbstractButton::clicked, this, &CConfigPage::changed);
    }
}

void CConfigPage::Log(Vexmira::OperationLogCode code, const char* pszText) const
{
    // Before Build there is no frame, and the entry is dropped.
    if (m_pFrame != nullptr)
        m_pFrame->LogWrite(code, pszText);
}

void CConfigPage::SaveCancelled()
{
    if (m_pFrame != nullptr)
        m_pFrame->NoteSaveCancelled();
}

#include "moc_CConfigPage.cpp"
