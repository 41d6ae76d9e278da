/*
 * Filters the items of an editable combo box by the typed text and lists the matches in a popup
 * separate from the combo box's normal list. Typing sets the pattern on the proxy model and then
 * shows the popup. A click or an accepting key leads to OnComplete, which maps the proxy row back
 * to the source model, selects it and emits SignalActivated. While the popup is open, eventFilter
 * receives its events, and FilterKey decides which keys go to the list and which to the line edit.
 */
#include "CFilterComboBox.h"

#include "CListView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>

CFilterComboBox::CFilterComboBox(QWidget* pParent)
    : CComboBox(pParent), m_pPopup(new CListView), m_pProxyModel(new QSortFilterProxyModel(this))
{
    setEditable(true);
    // An editable combo box comes with a completer of its own, which would offer a second list
    // beside this one.
    setCompleter(nullptr);
    auto* pView = new CListView;
    pView->setAttribute(Qt::WA_SetStyle);
    setView(pView);
    // A window of its own, so it is not clipped by the dialog; deleted with the combo box.
    m_pPopup->setWindowFlags(Qt::Popup);
    // The popup must not take the focus, so that typing goes on in the field while the matches are
    // shown.
    m_pPopup->setFocusPolicy(Qt::NoFocus);
    m_pPopup->setAttribute(Qt::WA_SetStyle);
    m_pPopup->setFocusProxy(this);
    m_pPopup->installEventFilter(this);
    m_pProxyModel->setFilterKeyColumn(0);
    m_pProxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxyModel->setSourceModel(model());
    m_pPopup->setModel(m_pProxyModel);
    // Slots run in the order they are connected: the filter has to change first, or the popup
    // would be sized for the previous matches. textEdited reports only the user's typing, so text
    // set by choosing an item does not open the list again.
    connect(lineEdit(), &QLineEdit::textEdited, m_pProxyModel, &QSortFilterProxyModel::setFilterWildcard);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CFilterComboBox::OnShowFilterCompletion);
    connect(m_pPopup, &QAbstractItemView::clicked, this, &CFilterComboBox::OnComplete);
    connect(this, &CFilterComboBox::SignalActivated, m_pPopup, &QWidget::hide);
}

CFilterComboBox::~CFilterComboBox()
{
    delete m_pPopup;
}

void CFilterComboBox::SetModel(QAbstractItemModel* pModel)
{
    // The proxy and the combo box must share one model, since OnComplete uses a source row as the
    // combo box's index.
    m_pProxyModel->setSourceModel(pModel);
    setModel(pModel);
}

void CFilterComboBox::OnShowFilterCompletion()
{
    ShowPopup(m_pPopup, this, maxVisibleItems(), QRect());
}

void CFilterComboBox::ShowPopup(QAbstractItemView* pList, QWidget* pCombo, int iMaxVisible, const QRect& rect)
{
    const QRect geometry = PopupGeometry(pList, pCombo, iMaxVisible, rect);
    if (geometry.isNull())
    {
        return;
    }
    pList->setGeometry(geometry);
    if (pList->isHidden())
    {
        pList->show();
    }
}

QRect CFilterComboBox::PopupGeometry(QAbstractItemView* pList, QWidget* pCombo, int iMaxVisible,
                                     const QRect& rect)
{
    const int iRows = pList->model() != nullptr ? pList->model()->rowCount(pList->rootIndex()) : 0;
    if (iRows == 0)
    {
        return QRect();
    }
    QScreen* pScreen = pCombo->screen();
    const QRect area = pScreen != nullptr ? pScreen->availableGeometry() : QRect(0, 0, 1920, 1080);
    // Takes the first row's height for all rows: at 20 pixels a row, 30 rows and at most 7
    // visible, the height is 20 * 7 + 6 = 146.
    int h = pList->sizeHintForRow(0) * std::min(iMaxVisible, iRows) + 6;
    if (pList->horizontalScrollBar()->isVisible())
    {
        h += pList->horizontalScrollBar()->sizeHint().height();
    }
    int rh = 0;
    int w = 0;
    QPoint anchor;
    if (rect.isValid())
    {
        rh = rect.height();
        w = rect.width();
        anchor = pCombo->mapToGlobal(pCombo->isRightToLeft() ? rect.bottomRight() : rect.bottomLeft());
    }
    else
    {
        rh = pCombo->height();
        w = pCombo->width();
        anchor = pCombo->mapToGlobal(QPoint(0, pCombo->height() - 2));
    }
    w = std::min(w, area.width());
    // A list reaching past the right edge is moved left: x 1800 and width 300 on an area from 0 to
    // 1920 give x 1620. The width was capped first, so the list fits after the move.
    if (anchor.x() + w > area.x() + area.width())
    {
        anchor.setX(area.x() + area.width() - w);
    }
    if (anchor.x() < area.x())
    {
        anchor.setX(area.x());
    }
    // Free height above the field and below the anchor. With the anchor at 900, a field 30 high
    // and an area from 0 to 1079, these are 872 and 179. A list 300 high does not fit below, so it
    // moves up by 300 + 30 - 2 to 572 and ends at 872, the field's top edge. Where there is no
    // more room above than below, it stays below and is cut to fit.
    const int iAbove = anchor.y() - rh - area.top() + 2;
    const int iBelow = area.bottom() - anchor.y();
    h = std::max(h, pList->minimumHeight());
    if (h > iBelow)
    {
        h = std::min(h, std::max(iAbove, iBelow));
        if (iAbove > iBelow)
        {
            anchor.ry() -= h + rh - 2;
        }
    }
    return QRect(anchor.x(), anchor.y(), w, h);
}

void CFilterComboBox::OnComplete(const QModelIndex& index)
{
    // Reached when an accepting key is pressed with no row current; nothing is selected and no
    // signal goes out.
    if (!index.isValid())
    {
        return;
    }
    // Popup rows count only the matches: if source rows 2 and 5 pass the filter, popup row 1 is
    // source row 5.
    const QModelIndex source = m_pProxyModel->mapToSource(index);
    setCurrentIndex(source.row());
    emit SignalActivated(source);
}

bool CFilterComboBox::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != m_pPopup)
    {
        return CComboBox::eventFilter(pObject, pEvent);
    }
    if (pEvent->type() == QEvent::MouseButtonPress)
    {
        const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        // A popup window also receives presses made outside it; such a press closes the list and
        // is consumed.
        if (!m_pPopup->rect().contains(pMouse->position().toPoint()))
        {
            m_pPopup->hide();
            return true;
        }
        return false;
    }
    if (pEvent->type() == QEvent::KeyPress)
    {
        return FilterKey(static_cast<QKeyEvent*>(pEvent));
    }
    return false;
}

// Returning true ends the key here; false lets the list handle it. Keys that break out of the
// switch are offered to the line edit.
bool CFilterComboBox::FilterKey(QKeyEvent* pEvent)
{
    const QModelIndex current = m_pPopup->currentIndex();
    const int iRows = m_pProxyModel->rowCount();
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Select:
        m_pPopup->hide();
        OnComplete(current);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_pPopup->hide();
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Ctrl these keys move in the list, without it they move the cursor in the text.
        if (pEvent->modifiers() & Qt::ControlModifier)
        {
            return false;
        }
        break;
    case Qt::Key_Up:
        // With no row current, Up enters the list at its last row and Down at its first. At either
        // end the key is swallowed, otherwise the list moves by itself.
        if (!current.isValid())
        {
            m_pPopup->setCurrentIndex(m_pProxyModel->index(iRows - 1, 0));
            return true;
        }
        return current.row() == 0;
    case Qt::Key_Down:
        if (!current.isValid())
        {
            m_pPopup->setCurrentIndex(m_pProxyModel->index(0, 0));
            return true;
        }
        return current.row() == iRows - 1;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    case Qt::Key_F4:
        if (pEvent->modifiers() & Qt::AltModifier)
        {
            m_pPopup->hide();
        }
        break;
    default:
        break;
    }
    // Forward to the combo box, which hands it to its line edit.
    pEvent->setAccepted(false);
    QComboBox::event(pEvent);
    if (!pEvent->isAccepted() && m_pPopup->isVisible())
    {
        return true;
    }
    ShowPopup(m_pPopup, this, maxVisibleItems(), QRect());
    return true;
}

#include "moc_CFilterComboBox.cpp"
