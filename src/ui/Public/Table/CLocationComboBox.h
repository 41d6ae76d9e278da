#pragma once

#include "Public/CComboBox.h"

class QAbstractItemView;

// A combo box whose drop-down is a container with an item view (a tree) instead of Qt's list.
class CLocationComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CLocationComboBox(QWidget* pParent = nullptr);
    ~CLocationComboBox() override;

    // The combo box takes the container; the previous one is deleted.
    void SetContainer(QWidget* pContainer);
    QWidget* Container() const { return m_pContainer; }
    void SetModel(QAbstractItemModel* pModel);
    QAbstractItemModel* Model() const;
    QAbstractItemView* View() const;
    // -1 leaves a dimension to the placement.
    void SetPopupSize(int iWidth, int iHeight);

    void showPopup() override;
    void hidePopup() override;

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QStyle::SubControl HitTest(const QPoint& pos) const;

    QWidget* m_pContainer = nullptr;
    int m_iPopupWidth = -1;
    int m_iPopupHeight = -1;
};
