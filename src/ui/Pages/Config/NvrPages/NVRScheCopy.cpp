/*
 * Shows a check list of channels, each row holding the caller's number in its user role beside the
 * visible text. The caller fills it through AppendChannel, runs the dialog and then reads
 * CheckedData; OK does no more than accept.
 */
#include "NVRScheCopy.h"

#include "Public/Table/CTableView.h"
#include "ui_NVRScheCopy.h"

NVRScheCopy::NVRScheCopy(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_pUi(std::make_unique<Ui::NVRScheCopy>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(402, 412);
    SetCloseBtnVisible(true);
    CTableView* pTable = m_pUi->m_ptableWidgetStream;
    pTable->SetHeaderLabels({tr("All")});
    pTable->SetHeaderCheckState(0, false);
    // Cuts every earlier connection of the OK button's click, so that SlotSettings alone answers
    // it.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &NVRScheCopy::SlotSettings);
}

NVRScheCopy::~NVRScheCopy() = default;

CTableView* NVRScheCopy::Table() const
{
    return m_pUi->m_ptableWidgetStream;
}

void NVRScheCopy::AppendChannel(const QString& strText, int iData)
{
    CTableView* pTable = m_pUi->m_ptableWidgetStream;
    const int iRow = pTable->AppendRow();
    pTable->SetItemText(iRow, 0, strText);
    pTable->SetItemCheckState(iRow, 0, false);
    pTable->SetItemData(iRow, 0, iData, Qt::UserRole);
}

QList<int> NVRScheCopy::CheckedData() const
{
    const CTableView* pTable = m_pUi->m_ptableWidgetStream;
    QList<int> lstData;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        // With rows 0 and 2 ticked and holding 4 and 33, the result is 4, 33.
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            lstData << pTable->GetItemData(iRow, 0, Qt::UserRole).toInt();
    }
    return lstData;
}

void NVRScheCopy::SlotSettings()
{
    accept();
}
