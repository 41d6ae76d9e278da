/*
 * Shows an item view in a container window of its own where Qt would open its list. View, model
 * and popup calls go through the container, so SetContainer has to come before SetModel: a model
 * set earlier stays with the old container's view. Opening computes the place and size for the
 * box; Escape, Return, Enter or a press on the arrow closes the container again.
 */
#include "CLocationComboBox.h"

#include "CComboBoxTreeView.h"
#include "CFilterViewContainer.h"
#include "Public/CFilterComboBox.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

CLocationComboBox::CLocationComboBox(QWidget* pParent) : CComboBox(pParent)
{
    setEditable(true);
    // A Qt::ToolTip window does not grab the mouse as a Qt::Popup does, so a press on the arrow
    // still reaches mousePressEvent while it is open.
    SetContainer(new CFilterViewContainer(new CComboBoxTreeView(), false, nullptr, Qt::ToolTip));
}

CLocationComboBox::~CLocationComboBox()
{
    // A container without parent is ours alone.
    if (m_pContainer != nullptr && m_pContainer->parent() != this)
        delete m_pContainer;
}

void CLocationComboBox::SetContainer(QWidget* pContainer)
{
    if (pContainer == nullptr)
        return;
    delete m_pContainer;
    m_pContainer = pContainer;
    m_pContainer->hide();
}

QAbstractItemView* CLocationComboBox::View() const
{
    auto* pContainer = qobject_cast<CFilterViewContainer*>(m_pContainer);
    return pContainer != nullptr ? pContainer->ItemView() : nullptr;
}

void CLocationComboBox::SetModel(QAbstractItemModel* pModel)
{
    if (QAbstractItemView* pView = View())
        pView->setModel(pModel);
}

QAbstractItemModel* CLocationComboBox::Model() const
{
    QAbstractItemView* pView = View();
    return pView != nullptr ? pView->model() : nullptr;
}

void CLocationComboBox::SetPopupSize(int iWidth, int iHeight)
{
    m_iPopupWidth = iWidth;
    m_iPopupHeight = iHeight;
}

void CLocationComboBox::showPopup()
{
    QAbstractItemView* pView = View();
    if (pView == nullptr)
        return;
    QRect geometry = CFilterComboBox::PopupGeometry(pView, this, maxVisibleItems(), QRect());
    if (geometry.isNull())
        return;
    if (m_iPopupWidth != -1)
        geometry.setWidth(m_iPopupWidth);
    if (m_iPopupHeight != -1)
        geometry.setHeight(m_iPopupHeight);
    // The view gets its width and the layout is run before show(), so the container appears with
    // its final sizes. If it is already open, these lines still move and resize it.
    pView->setFixedWidth(geometry.width());
    m_pContainer->setGeometry(geometry);
    if (m_pContainer->layout() != nullptr)
        m_pContainer->layout()->activate();
    if (m_pContainer->isHidden())
    {
        m_pContainer->show();
        m_pContainer->update();
    }
}

void CLocationComboBox::hidePopup()
{
    if (m_pContainer != nullptr)
        m_pContainer->hide();
}

bool CLocationComboBox::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress)
    {
        const int iKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (iKey == Qt::Key_Escape || iKey == Qt::Key_Return || iKey == Qt::Key_Enter)
        {
            hidePopup();
            // Returning true keeps the key from the parent widget, such as a dialog whose default
            // button reacts to Return. This holds with the container closed too.
            return true;
        }
    }
    return QComboBox::event(pEvent);
}

QStyle::SubControl CLocationComboBox::HitTest(const QPoint& pos) const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &opt, pos, this);
}

void CLocationComboBox::mousePressEvent(QMouseEvent* pEvent)
{
    // Handled here because the base class would answer this press by opening the popup again.
    if (m_pContainer != nullptr && m_pContainer->isVisible() &&
        HitTest(pEvent->position().toPoint()) == QStyle::SC_ComboBoxArrow)
    {
        m_pContainer->hide();
        return;
    }
    QComboBox::mousePressEvent(pEvent);
}

#include "moc_CLocationComboBox.cpp"
