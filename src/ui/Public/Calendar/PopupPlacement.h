#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QAbstractSpinBox;
class QWidget;

// Where a pop-up of the size opens next to the anchor (global coordinates): below it, above it when
// the screen holding the anchor's centre has no room below but room above, and shifted left so that
// it ends at that screen's right edge.
QPoint PlacePopupAtAnchor(const QRect& anchor, const QSize& size);
// The drop-down arrow of a date or date-time edit in global coordinates.
QRect DateEditArrowRect(const QAbstractSpinBox* pEdit);
// Marks a press on the owning date edit's arrow or inside the pop-up as not to be replayed once the
// pop-up closes, so that the press that closes it does not open it again.
void KeepPressFromReplay(QWidget* pPopup, const QPoint& globalPos);
