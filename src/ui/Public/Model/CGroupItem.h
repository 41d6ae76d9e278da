#pragma once

#include "InfoMgr/CHandle.h"

#include <QStandardItem>

namespace Vexmira
{
class CGroup;
}

// A group row of the group tree. Rows a subclass puts above the cameras (a map row) are counted by
// the first-camera row.
class CGroupItem : public QStandardItem
{
public:
    explicit CGroupItem(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
    ~CGroupItem() override;

    Vexmira::CHandle<Vexmira::CGroup> GetGroup() const { return m_hGroup; }
    int GetFirstStreamRow() const { return m_iFirstStreamRow; }
    void IncFirstStreamRow() { ++m_iFirstStreamRow; }
    void DecFirstStreamRow() { --m_iFirstStreamRow; }

private:
    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
    int m_iFirstStreamRow = 0;
};
