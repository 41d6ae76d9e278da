/*
 * Stacks a search box over an item view and passes the view's pressed and clicked signals on as
 * its own. SetItemView does the wiring, both for the constructor and for a later change of view,
 * and needs the box layout to be in place. A mouse press that reaches the container itself closes
 * it, provided its parent is a combo box.
 */
#include "CFilterViewContainer.h"

#include "CSearchLineEdit.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* pView, bool bFilterVisible, QWidget* pParent,
                                           Qt::WindowFlags flags)
    : QWidget(pParent, flags), m_bFilterVisible(bFilterVisible)
{
    auto* pLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    SetItemView(pView);
}

void CFilterViewContainer::SetItemView(QAbstractItemView* pView)
{
    // Null keeps the current view.
    if (pView == nullptr)
        return;
    auto* pLayout = static_cast<QBoxLayout*>(layout());
    // The search box is made once and reused. It is pointed at the new view before the old one is
    // deleted, so it is not left with a target that is gone.
    auto* pSearch = findChild<CLocationViewWidget*>();
    if (pSearch == nullptr)
    {
        pSearch = new CLocationViewWidget(this);
        pLayout->insertWidget(0, pSearch);
    }
    pSearch->SetTargetView(pView);
    pSearch->setVisible(m_bFilterVisible);
    if (m_pView != nullptr)
    {
        disconnect(m_pView, nullptr, this, nullptr);
        delete m_pView;
    }
    m_pView = pView;
    m_pView->setParent(this);
    m_pView->setAttribute(Qt::WA_MacShowFocusRect, false);
    pLayout->insertWidget(1, m_pView);
    // The view's own size hint is ignored, so the container's size decides how large it gets.
    m_pView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pView, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed);
    connect(m_pView, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked);
}

void CFilterViewContainer::mousePressEvent(QMouseEvent* pEvent)
{
    auto* pCombo = qobject_cast<QComboBox*>(parentWidget());
    if (pCombo == nullptr)
        return;
    // The press is tested in the combo box's coordinates. On an editable one only the arrow opens
    // the pop-up, so a press in its text is still replayed and reaches the edit field; on any
    // other the whole box counts.
    QStyleOptionComboBox opt;
    opt.initFrom(pCombo);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_ComboBoxArrow;
    opt.editable = pCombo->isEditable();
    const QStyle::SubControl hit = pCombo->style()->hitTestComplexControl(
        QStyle::CC_ComboBox, &opt, pCombo->mapFromGlobal(pEvent->globalPosition().toPoint()), pCombo);
    // The press that closes the pop-up over the combo box must not open it again.
    if ((pCombo->isEditable() && hit == QStyle::SC_ComboBoxArrow) ||
        (!pCombo->isEditable() && hit != QStyle::SC_None))
        setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

#include "moc_CFilterViewContainer.cpp"
