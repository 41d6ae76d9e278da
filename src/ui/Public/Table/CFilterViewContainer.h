#pragma once

#include <QWidget>

class QAbstractItemView;
class QModelIndex;

// A pop-up window holding an item view, with an optional search box above it.
class CFilterViewContainer : public QWidget
{
    Q_OBJECT

public:
    CFilterViewContainer(QAbstractItemView* pView, bool bFilterVisible, QWidget* pParent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    // The container takes the view; the previous one is deleted.
    void SetItemView(QAbstractItemView* pView);
    QAbstractItemView* ItemView() const { return m_pView; }

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QAbstractItemView* m_pView = nullptr;
    bool m_bFilterVisible;
};
