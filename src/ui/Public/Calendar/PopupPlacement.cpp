/*
 * Computes where a pop-up opens beside its edit, and stops the press that closes it from reaching
 * the edit's arrow again.
 */
#include "PopupPlacement.h"

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

QPoint PlacePopupAtAnchor(const QRect& anchor, const QSize& size)
{
    QScreen* pScreen = QGuiApplication::screenAt(anchor.center());
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    // With no screen at all, the anchor stands in for the screen's area.
    const QRect screen = pScreen != nullptr ? pScreen->geometry() : anchor;
    int y = anchor.bottom();
    // With the screen's bottom at 1079, an anchor from 980 to 1000 and height 300, y becomes 680.
    // If neither side has room, it stays below.
    if (screen.bottom() < anchor.bottom() + size.height() && anchor.top() - size.height() >= screen.top())
        y = anchor.top() - size.height();
    int x = std::max(anchor.left(), screen.left());
    // Applied after the left limit, so the right edge wins for a pop-up wider than the screen.
    if (screen.right() < x + size.width())
        x = screen.right() - size.width();
    return QPoint(x, y);
}

QRect DateEditArrowRect(const QAbstractSpinBox* pEdit)
{
    QStyleOptionComboBox option;
    option.initFrom(pEdit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    // An edit with a calendar pop-up draws its arrow as a combo box does.
    const QRect local =
        pEdit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, pEdit);
    return QRect(pEdit->mapToGlobal(local.topLeft()), local.size());
}

void KeepPressFromReplay(QWidget* pPopup, const QPoint& globalPos)
{
    const auto* pEdit = qobject_cast<const QDateTimeEdit*>(pPopup->parentWidget());
    if (pEdit == nullptr)
        return;
    if (DateEditArrowRect(pEdit).contains(globalPos) || pPopup->geometry().contains(globalPos))
        pPopup->setAttribute(Qt::WA_NoMouseReplay);
}
