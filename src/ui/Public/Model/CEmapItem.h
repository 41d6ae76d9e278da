#pragma once

#include "InfoMgr/CHandle.h"

#include <QStandardItem>

#include <memory>

namespace Vexmira
{
class CEmap;
class CObserverBridge;
} // namespace Vexmira

// The map row of a group in the e-map tree. It follows its map through the Qt
// bridge and keeps the row's name and its camera rows' hot-spot marks in step
// with the map.
class CEmapItem : public QStandardItem
{
public:
    explicit CEmapItem(const Vexmira::CHandle<Vexmira::CEmap>& hEmap);
    ~CEmapItem() override;

    Vexmira::CHandle<Vexmira::CEmap> GetEmap() const { return m_hEmap; }
    // Marks every camera row of the group with its hot spot on the map, or the
    // camera icon.
    void SyncHotSpots();

private:
    void OnEvent(int iEvent);

    Vexmira::CHandle<Vexmira::CEmap> m_hEmap;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
};
