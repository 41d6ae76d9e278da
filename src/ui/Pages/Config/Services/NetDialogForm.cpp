/*
 * Holds the network dialogs' log category and reads a combo's code, guarding against no selection.
 */
#include "NetDialogForm.h"

#include <QComboBox>

Q_LOGGING_CATEGORY(lcNetDlg, "vx.netdlg")

namespace NetDialogForm
{

int CurrentCode(const QComboBox* pBox, int iNone)
{
    return pBox->currentIndex() < 0 ? iNone : pBox->currentData().toInt();
}

} // namespace NetDialogForm
