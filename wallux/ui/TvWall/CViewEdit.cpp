/*
 * Relays QLineEdit's editingFinished together with the stored model index, so a receiver knows the
 * cell.
 */
#include "ui/TvWall/CViewEdit.h"

namespace Wallux
{

CViewEdit::CViewEdit(QWidget* pParent) : QLineEdit(pParent)
{
    connect(this, &QLineEdit::editingFinished, this, &CViewEdit::OnEditingFinished);
}

void CViewEdit::OnEditingFinished()
{
    emit SignalEditingFinished(m_index);
}

} // namespace Wallux
