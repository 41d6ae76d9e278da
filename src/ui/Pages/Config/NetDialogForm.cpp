/*
 * Creates named line edits and labels for dialogs that lay out their widgets in code, and reads
 * the code stored behind a combo box's current item.
 */
#include "NetDialogForm.h"

#include "Public/CRegExpValidator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

Q_LOGGING_CATEGORY(lcNetDlg, "vx.netdlg")

namespace NetDialogForm
{

QLineEdit* NewEdit(QWidget* pParent, const char* pszName, int iBytes, int iWidth)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    if (iBytes > 0)
        pEdit->setValidator(new CRegExpValidator(iBytes, pEdit));
    if (iWidth > 0)
        pEdit->setFixedWidth(iWidth);
    return pEdit;
}

QLabel* NewLabel(QWidget* pParent, const QString& strText, int iWidth, const char* pszName)
{
    auto* pLabel = new QLabel(strText, pParent);
    if (pszName != nullptr)
        pLabel->setObjectName(QString::fromLatin1(pszName));
    if (iWidth > 0)
        pLabel->setMinimumWidth(iWidth);
    return pLabel;
}

int CurrentCode(const QComboBox* pBox, int iNone)
{
    // Without the index test a box with nothing selected would give 0, the same as an item whose
    // code is 0.
    return pBox->currentIndex() < 0 ? iNone : pBox->currentData().toInt();
}

} // namespace NetDialogForm
