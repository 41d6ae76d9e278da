#pragma once

#include <QLoggingCategory>

class QComboBox;

Q_DECLARE_LOGGING_CATEGORY(lcNetDlg)

// Shared by the network sub-dialogs.
namespace NetDialogForm
{

// The device code in the current item's data; iNone without a current item.
int CurrentCode(const QComboBox* pBox, int iNone = 0);

} // namespace NetDialogForm
