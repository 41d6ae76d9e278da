#pragma once

#include <QList>
#include <QVariant>

#include <utility>
#include <vector>

// One row of a CTreeViewModel: per column a short list of (role, value) pairs. Rows may be built and
// filled on any thread before they are handed to a model; from then on the model owns them.
class CTreeViewItem
{
public:
    explicit CTreeViewItem(CTreeViewItem* pParent = nullptr);
    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;
    virtual ~CTreeViewItem();

    CTreeViewItem* Child(int iRow) const;
    int ChildCount() const { return static_cast<int>(m_lstChildren.size()); }
    int Row() const;
    int ColumnCount() const { return static_cast<int>(m_vecHeaderText.size()); }

    // Edit role is display role.
    QVariant Data(int iColumn, int iRole) const;
    bool SetData(int iColumn, int iRole, const QVariant& value);
    QVariant HeaderData(int iSection, int iRole) const;
    bool SetHeaderData(int iSection, int iRole, const QVariant& value);
    // The display text and the tool tip of a column.
    void SetItemText(int iColumn, const QString& strText);
    void SetItemToolTip(int iColumn, const QString& strText);

    bool InsertColumns(int iPosition, int iCount);
    bool RemoveColumns(int iPosition, int iCount);
    bool InsertChildren(int iPosition, int iCount);
    bool InsertChild(int iPosition, CTreeViewItem* pItem);
    bool InsertChildItems(int iPosition, const QList<CTreeViewItem*>& lstItems);
    bool RemoveChildren(int iPosition, int iCount);

    CTreeViewItem* Parent() const { return m_pParent; }
    void SetParent(CTreeViewItem* pParent) { m_pParent = pParent; }

    Qt::ItemFlags GetFlags(int iColumn) const;
    void SetFlags(int iColumn, Qt::ItemFlags flags);
    void SetFlag(int iColumn, bool bOn, Qt::ItemFlags flag);
    void SetEnabled(int iColumn, bool bOn);

private:
    QList<CTreeViewItem*> m_lstChildren;
    std::vector<QVariant> m_vecHeaderText;
    std::vector<QVariant> m_vecHeaderCheck;
    CTreeViewItem* m_pParent;
    std::vector<std::vector<std::pair<int, QVariant>>> m_vecCells;
};
