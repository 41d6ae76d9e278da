#pragma once

#include "CComboBox.h"

class CListView;
class QSortFilterProxyModel;

// An editable combo box whose typed text filters the items (a wildcard pattern, any letter case) and
// offers the matches in a completion list below the field.
class CFilterComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CFilterComboBox(QWidget* pParent = nullptr);
    ~CFilterComboBox() override;

    void SetModel(QAbstractItemModel* pModel);
    // Places and shows a list for a field rectangle (null: this combo box); the tree-popup combo
    // boxes place theirs the same way.
    static void ShowPopup(QAbstractItemView* pList, QWidget* pCombo, int iMaxVisible, const QRect& rect);
    // Where ShowPopup puts the list; a null rectangle when the list has no rows.
    static QRect PopupGeometry(QAbstractItemView* pList, QWidget* pCombo, int iMaxVisible, const QRect& rect);

    CListView* CompletionList() const { return m_pPopup; }
    QSortFilterProxyModel* FilterModel() const { return m_pProxyModel; }

signals:
    void SignalActivated(const QModelIndex& index);

public slots:
    void OnShowFilterCompletion();
    void OnComplete(const QModelIndex& index);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    bool FilterKey(QKeyEvent* pEvent);

    CListView* m_pPopup;
    QSortFilterProxyModel* m_pProxyModel;
};
