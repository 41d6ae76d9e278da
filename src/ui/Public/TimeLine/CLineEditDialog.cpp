/*
 * Builds the tag dialog and decides on closing whether there is a name to report. Accepting trims
 * the name, refuses a blank one and emits SignalSaveInput only if it differs from the one given to
 * SetTagName. SignalClosed follows on every close that goes through, accepted or not.
 */
#include "CLineEditDialog.h"

#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace
{
// Tag names go to a device field of this many bytes.
constexpr int TagNameBytes = 40;
} // namespace

CLineEditDialog::CLineEditDialog(QWidget* pParent)
    : CBaseDialog(pParent), m_pTagTimeEdit(new QLineEdit), m_pTagNameEdit(new QLineEdit)
{
    SetTitle(tr("Edit Tag"));
    SetCloseBtnVisible(true);
    auto* pGrid = new QGridLayout(GetContentFrame());
    pGrid->setHorizontalSpacing(6);
    pGrid->setVerticalSpacing(8);
    auto* pTimeLabel = new QLabel(tr("Tag Time:"));
    auto* pNameLabel = new QLabel(tr("Tag Name:"));
    int iLabelWidth = 80;
    for (QLabel* pLabel : {pTimeLabel, pNameLabel})
    {
        pLabel->setMinimumWidth(80);
        pLabel->setFixedHeight(28);
        // The widest caption sets the dialog's width: one of 110 makes it 280 + 110 - 80 = 310.
        iLabelWidth = std::max(iLabelWidth, pLabel->sizeHint().width());
    }
    // A language with longer captions widens the dialog rather than cutting them.
    setFixedSize(280 + iLabelWidth - 80, 210);
    m_pTagTimeEdit->setFixedSize(160, 28);
    m_pTagNameEdit->setFixedSize(160, 28);
    m_pTagTimeEdit->setReadOnly(true);
    // An edit does not own its validator, so the validator is made its child to be deleted with
    // it.
    m_pTagNameEdit->setValidator(new CRegExpValidator(TagNameBytes, m_pTagNameEdit));
    pGrid->addWidget(pTimeLabel, 0, 0);
    pGrid->addWidget(m_pTagTimeEdit, 0, 1);
    pGrid->addWidget(pNameLabel, 1, 0);
    pGrid->addWidget(m_pTagNameEdit, 1, 1);
    m_pTagNameEdit->setFocus();
}

void CLineEditDialog::SetTagTime(const QString& strTime)
{
    m_pTagTimeEdit->setText(strTime);
}

void CLineEditDialog::SetTagName(const QString& strName)
{
    // Kept for done to compare with, so setting a new name also resets what counts as unchanged.
    m_strPreviousName = strName;
    m_pTagNameEdit->setText(strName);
}

void CLineEditDialog::done(int iResult)
{
    if (iResult == QDialog::Accepted)
    {
        const QString strName = m_pTagNameEdit->text().trimmed();
        if (strName.isEmpty())
        {
            m_pTagNameEdit->setFocus();
            CToolTip::ShowText(m_pTagNameEdit->mapToGlobal(QPoint(0, 0)), tr("Tag name cannot be empty."),
                               m_pTagNameEdit);
            // Returning before QDialog::done keeps the dialog open, with no signal sent.
            return;
        }
        if (strName != m_strPreviousName)
        {
            emit SignalSaveInput(strName);
        }
    }
    emit SignalClosed();
    QDialog::done(iResult);
}
