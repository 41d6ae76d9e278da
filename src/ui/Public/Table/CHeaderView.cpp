/*
 * Draws a check box in section 0 as long as the model returns a check state as that section's
 * header data; without one this is an ordinary header. The state lives in the model. Changes to
 * the rows lead to OnUpdateCheckState, which derives the state from them, stores it and repaints.
 * A click goes the other way: it is reported, written to the rows, and the header state is then
 * derived from the rows again.
 */
#include "CHeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <QTreeView>

namespace
{
// In pixels. Painting, hit testing and the section's width all use these two, so they stay in
// step.
constexpr int kBoxSize = 16;
constexpr int kBoxLeft = 3;
} // namespace

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget* pParent) : QHeaderView(orientation, pParent)
{
    setStretchLastSection(true);
    // The box answers clicks only while sections are clickable, which is off by default in
    // QHeaderView.
    setSectionsClickable(true);
}

void CHeaderView::setModel(QAbstractItemModel* pModel)
{
    // Setting the same model again would otherwise connect the row signals twice.
    if (pModel == model())
        return;
    if (model() != nullptr)
    {
        // This connection goes to a lambda, so only the kept handle can end it alone.
        disconnect(m_dataChangedConnection);
        disconnect(model(), &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnUpdateCheckState);
        disconnect(model(), &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnUpdateCheckState);
    }
    QHeaderView::setModel(pModel);
    if (pModel != nullptr && model() == pModel)
    {
        ConnectDataChanged();
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnUpdateCheckState);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnUpdateCheckState);
    }
}

void CHeaderView::ConnectDataChanged()
{
    if (model() == nullptr)
        return;
    m_dataChangedConnection = connect(model(), &QAbstractItemModel::dataChanged, this,
                                      [this](const QModelIndex& topLeft) { OnDataChanged(topLeft); });
}

QVariant CHeaderView::HeaderCheckState() const
{
    return model() != nullptr ? model()->headerData(0, orientation(), Qt::CheckStateRole) : QVariant();
}

int CHeaderView::Indentation() const
{
    // A decorated tree indents its top-level rows, and the box moves along to stay above theirs:
    // with an indentation of 20 it starts 23 pixels into the section.
    auto* pTree = qobject_cast<const QTreeView*>(parentWidget());
    return pTree != nullptr && pTree->rootIsDecorated() ? pTree->indentation() : 0;
}

QRect CHeaderView::CheckBoxRect() const
{
    const int iLeft = sectionViewportPosition(0) + kBoxLeft + Indentation();
    return QRect(iLeft, (height() - kBoxSize) / 2, kBoxSize, kBoxSize);
}

void CHeaderView::paintSection(QPainter* pPainter, const QRect& rect, int iLogicalIndex) const
{
    const QVariant state = HeaderCheckState();
    if (iLogicalIndex != 0 || !state.isValid())
    {
        QHeaderView::paintSection(pPainter, rect, iLogicalIndex);
        return;
    }
    const QRect box(rect.left() + kBoxLeft + Indentation(), rect.top() + (rect.height() - kBoxSize) / 2,
                    kBoxSize, kBoxSize);
    // The section as usual, its text moved right of the box.
    QStyleOptionHeader opt;
    initStyleOptionForIndex(&opt, iLogicalIndex);
    opt.rect = rect;
    pPainter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &opt, pPainter, this);
    // QRect::right() is the last pixel inside the box, so without indentation the text starts at 3
    // + 15 + 4 = 22.
    opt.rect.setLeft(box.right() + 4);
    style()->drawControl(QStyle::CE_HeaderLabel, &opt, pPainter, this);
    pPainter->restore();
    const char* pszImage = ":/images/public/CheckBox/uncheckbox.png";
    if (state.toInt() == Qt::Checked)
        pszImage = ":/images/public/CheckBox/checkbox.png";
    else if (state.toInt() == Qt::PartiallyChecked)
        pszImage = ":/images/public/CheckBox/PartiallyCheckBox.png";
    pPainter->drawPixmap(box, QPixmap(QString::fromLatin1(pszImage)));
}

QSize CHeaderView::sectionSizeFromContents(int iLogicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(iLogicalIndex);
    // The first section's text starts right of its check box (see paintSection).
    if (iLogicalIndex == 0 && HeaderCheckState().isValid())
        size.rwidth() += kBoxLeft + Indentation() + kBoxSize + 4;
    return size;
}

void CHeaderView::mousePressEvent(QMouseEvent* pEvent)
{
    m_bPressedOnBox = pEvent->button() == Qt::LeftButton && sectionsClickable() &&
                      HeaderCheckState().isValid() && CheckBoxRect().contains(pEvent->position().toPoint());
    // The base class never sees a press on the box, so it neither sorts by the section nor starts
    // a resize or move.
    if (m_bPressedOnBox)
        return;
    QHeaderView::mousePressEvent(pEvent);
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (!m_bPressedOnBox)
    {
        QHeaderView::mouseReleaseEvent(pEvent);
        return;
    }
    m_bPressedOnBox = false;
    const QVariant state = HeaderCheckState();
    // Releasing outside the box cancels the click. The state is read again because the model may
    // have changed since the press.
    if (!state.isValid() || !sectionsClickable() || !CheckBoxRect().contains(pEvent->position().toPoint()))
        return;
    // A partly checked header becomes checked; only a fully checked one is cleared.
    const int iNew = state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    // Receivers run before any row changes.
    emit SignalHeadClicked(iNew);
    if (!m_bApplyToRows)
        return;
    QAbstractItemModel* pModel = model();
    // Our own recomputation waits until every row is set.
    disconnect(m_dataChangedConnection);
    for (int i = 0; i < pModel->rowCount(); ++i)
        pModel->setData(pModel->index(i, 0), iNew, Qt::CheckStateRole);
    ConnectDataChanged();
    // The result comes from the rows, not from the click, so the header turns partly checked if
    // the model refuses some of them.
    OnUpdateCheckState();
}

void CHeaderView::OnDataChanged(const QModelIndex& index)
{
    // Only the first cell of a change is asked. One that starts in a cell without a check state,
    // such as plain text, costs no scan.
    if (index.isValid() && index.data(Qt::CheckStateRole).isValid())
        OnUpdateCheckState();
}

void CHeaderView::OnUpdateCheckState()
{
    QAbstractItemModel* pModel = model();
    const QVariant stored = HeaderCheckState();
    if (pModel == nullptr || !stored.isValid())
        return;
    // A partly checked row counts as unchecked; a row holding some other value counts as neither.
    bool bAnyChecked = false;
    bool bAnyUnchecked = false;
    const int iRows = pModel->rowCount();
    for (int i = 0; i < iRows; ++i)
    {
        // A row without a check state reads as 0, which is Qt::Unchecked.
        const int iRow = pModel->index(i, 0).data(Qt::CheckStateRole).toInt();
        if (iRow == Qt::Checked)
            bAnyChecked = true;
        else if (iRow == Qt::Unchecked || iRow == Qt::PartiallyChecked)
            bAnyUnchecked = true;
    }
    // One checked and one unchecked row give partly checked, but two partly checked rows give
    // unchecked, since neither counts as checked. An empty model gives unchecked.
    int iState = Qt::Checked;
    if (iRows == 0)
        iState = Qt::Unchecked;
    else if (bAnyChecked && bAnyUnchecked)
        iState = Qt::PartiallyChecked;
    else if (bAnyUnchecked)
        iState = Qt::Unchecked;
    // No change means no repaint and no signal, so listeners hear of real changes only.
    if (iState == stored.toInt())
        return;
    {
        // The model's own headerDataChanged is held back here, so the repaint below has to be
        // asked for by hand and others learn of the change through SignalCheckStateChanged.
        const QSignalBlocker blocker(pModel);
        pModel->setHeaderData(0, orientation(), iState, Qt::CheckStateRole);
    }
    viewport()->update();
    emit SignalCheckStateChanged(iState);
}

#include "moc_CHeaderView.cpp"
