#pragma once

#include <QHeaderView>
#include <QMetaObject>

// A header with a check box in section 0 that follows the top-level rows' check states and, when
// clicked, checks or unchecks them all.
class CHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    CHeaderView(Qt::Orientation orientation, QWidget* pParent = nullptr);

    void setModel(QAbstractItemModel* pModel) override;
    // Where the box of section 0 is drawn, in viewport coordinates.
    QRect CheckBoxRect() const;
    // Off: a click only reports the new state; the view's owner changes the rows.
    void SetApplyToRows(bool bApply) { m_bApplyToRows = bApply; }
    void SetAutoCheck(bool bAuto) { SetApplyToRows(bAuto); }

signals:
    void SignalHeadClicked(int iState);
    void SignalCheckStateChanged(int iState);

public slots:
    void OnDataChanged(const QModelIndex& index);
    void OnUpdateCheckState();

protected:
    void paintSection(QPainter* pPainter, const QRect& rect, int iLogicalIndex) const override;
    QSize sectionSizeFromContents(int iLogicalIndex) const override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    QVariant HeaderCheckState() const;
    int Indentation() const;
    void ConnectDataChanged();

    QMetaObject::Connection m_dataChangedConnection;
    bool m_bPressedOnBox = false;
    bool m_bApplyToRows = true;
};
