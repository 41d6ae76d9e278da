#pragma once

#include <QLoggingCategory>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

Q_DECLARE_LOGGING_CATEGORY(lcNetDlg)

// Widgets of the network sub-dialogs, named as their forms name them.
namespace NetDialogForm
{

// A line edit with the object name; iBytes > 0 limits its text in bytes of the client codec.
QLineEdit* NewEdit(QWidget* pParent, const char* pszName, int iBytes, int iWidth);
QLabel* NewLabel(QWidget* pParent, const QString& strText, int iWidth, const char* pszName = nullptr);
// The device code in the current item's data; iNone without a current item.
int CurrentCode(const QComboBox* pBox, int iNone = 0);

} // namespace NetDialogForm
