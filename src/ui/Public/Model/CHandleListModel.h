#pragma once

#include "CModuleEvent.h"
#include "DeviceListSupport.h"
#include "InfoMgr/CHandle.h"
#include "ModelSupport.h"
#include "Public/CObserverBridge.h"
#include "Public/UiUtilities.h"

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// A list of logged-in objects (devices, NVRs, decoders) in three columns (name, address, serial), one
// row per handle in the list's order. Each listed object is followed through its own Qt bridge (one
// that went cannot keep the others' notifications from the rows); its code is read on the notifying
// thread and handled on the GUI thread by OnHandleEvent. Role 32 of a row's first cell flips on every
// change of its login state. T's record has Name, Address, Identifier and LoginType.
template <class T> class CHandleListModel : public QStandardItemModel
{
public:
    using Handle = Vexmira::CHandle<T>;

    ~CHandleListModel() override
    {
        for (auto& entry : m_mapBridges)
            ReleaseBridge(entry.second);
    }

    Handle GetHandle(int iRow) const
    {
        return iRow >= 0 && iRow < static_cast<int>(m_vecHandles.size()) ? m_vecHandles[iRow] : Handle();
    }
    Handle GetHandle(const QModelIndex& index) const
    {
        return index.isValid() ? GetHandle(index.row()) : Handle();
    }
    int FindHandle(const Handle& hObject) const
    {
        // Every login of a large site looks its row up several times; a search through all rows for each
        // made the start quadratic. Handles are equal when they share a link, so the link stands for the
        // object; the first row wins, as a search from the top would find it.
        if (m_bRowsStale)
        {
            m_mapRows.clear();
            for (int i = 0; i < static_cast<int>(m_vecHandles.size()); ++i)
                m_mapRows.emplace(m_vecHandles[i].GetLink(), i);
            m_bRowsStale = false;
        }
        const auto it = m_mapRows.find(hObject.GetLink());
        return it == m_mapRows.end() ? -1 : it->second;
    }

protected:
    // iMaxNamedLoginType: the highest login type whose address cell shows the address as stored.
    CHandleListModel(QObject* pParent, const QStringList& lstTitles, int iMaxNamedLoginType)
        : QStandardItemModel(pParent), m_iMaxNamedLoginType(iMaxNamedLoginType)
    {
        SetDeviceHeaders(this, lstTitles);
    }

    // By default a login rewrites the row and a logout flips it; other codes are ignored.
    virtual void OnHandleEvent(const Handle& hObject, int iEvent)
    {
        const int iRow = FindHandle(hObject);
        if (iRow < 0)
            return;
        if (iEvent == T::EVENT_LOGIN)
            RewriteRow(hObject);
        if (iEvent == T::EVENT_LOGIN || iEvent == T::EVENT_LOGOUT)
            FlipState(iRow);
    }

    // Appends the handle's row; false for an empty handle, and with bUnique for one already listed.
    bool AppendHandle(const Handle& hObject, bool bUnique)
    {
        if (hObject.IsEmpty() || (bUnique && FindHandle(hObject) >= 0))
            return false;
        Observe(hObject);
        m_vecHandles.push_back(hObject);
        if (!m_bRowsStale)
            m_mapRows.emplace(hObject.GetLink(), static_cast<int>(m_vecHandles.size()) - 1);
        appendRow(MakeRow(hObject));
        return true;
    }

    // Takes the row out of the list and stops following its object unless it is listed again.
    bool TakeRow(int iRow)
    {
        const Handle hObject = m_vecHandles[iRow];
        const bool bRemoved = removeRow(iRow);
        m_vecHandles.erase(m_vecHandles.begin() + iRow);
        m_bRowsStale = true;
        if (FindHandle(hObject) < 0)
        {
            const auto it = m_mapBridges.find(hObject);
            if (it != m_mapBridges.end())
            {
                ReleaseBridge(it->second);
                m_mapBridges.erase(it);
            }
        }
        return bRemoved;
    }

    bool IsRow(int iRow) const { return iRow >= 0 && iRow < static_cast<int>(m_vecHandles.size()); }

    // Writes the object's name, address and serial into its row; false when it is not listed or gone.
    bool RewriteRow(const Handle& hObject)
    {
        const int iRow = FindHandle(hObject);
        if (iRow < 0)
            return false;
        // The pin keeps the record the cells are read from alive to the last cell.
        const auto pObject = hObject.TryPin();
        if (!pObject)
            return false;
        const auto* pInfo = pObject->GetInfo();
        setData(index(iRow, 0), LocalToQString(pInfo->Name), Qt::DisplayRole);
        SetAddressCell(this, index(iRow, 1), pInfo->Address, pInfo->LoginType, m_iMaxNamedLoginType);
        setData(index(iRow, 2), LocalToQString(pInfo->Identifier), Qt::DisplayRole);
        return true;
    }

    void FlipState(int iRow)
    {
        const QModelIndex idx = index(iRow, 0);
        setData(idx, !idx.data(Qt::UserRole).toBool(), Qt::UserRole);
    }

private:
    void Observe(const Handle& hObject)
    {
        std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hObject];
        if (pBridge != nullptr)
            return;
        pBridge = std::make_unique<Vexmira::CObserverBridge>(hObject.GetLink(), [hObject]
                                                             { return CModuleEvent<T>::ReadEvent(hObject); });
        QObject::connect(pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
                         [this, hObject](int iEvent) { OnHandleEvent(hObject, iEvent); });
    }

    QList<QStandardItem*> MakeRow(const Handle& hObject) const
    {
        const auto pObject = hObject.TryPin();
        if (!pObject)
            return MakeDeviceRow("", "", "", -1, m_iMaxNamedLoginType);
        const auto* pInfo = pObject->GetInfo();
        return MakeDeviceRow(pInfo->Name, pInfo->Address, pInfo->Identifier, pInfo->LoginType,
                             m_iMaxNamedLoginType);
    }

    const int m_iMaxNamedLoginType;
    std::vector<Handle> m_vecHandles;
    // A handle's link to its first row; built again after a row goes.
    mutable std::unordered_map<const void*, int> m_mapRows;
    mutable bool m_bRowsStale = true;
    std::map<Handle, std::unique_ptr<Vexmira::CObserverBridge>> m_mapBridges;
};
