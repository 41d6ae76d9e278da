#pragma once

#include "Pages/Config/Frame/CConfigPage.h"
#include "Pages/Config/Frame/CRecordPair.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <memory>
#include <type_traits>

class QLabel;
class QString;
class QWidget;

namespace Ui
{
class DeviceWndConfig;
} // namespace Ui

// What the pages of the device configuration dialog share: the form, the login, the configuration
// service and the records the dialog reads before any page.
struct DeviceConfigShared
{
    Ui::DeviceWndConfig* pUi = nullptr;
    QWidget* pDialog = nullptr; // the parent of the pages' sub-dialogs
    int lUserID = -1;
    Vexmira::CRemoteConfigApp* pApp = nullptr;
    CRecordPair<QDR_DEVICECFG_V40> deviceCfg;                // general device parameters, read first
    std::unique_ptr<CRecordPair<QDR_IPPARA_CFG>> pIPParaCfg; // IP channels; null until the first show
    bool bIPParaSupported = false;
};

// A page of the device configuration dialog: its rows reach the device through the configuration
// service under the dialog's login.
class CDevicePage : public CConfigPage
{
public:
    CDevicePage(const char* pszName, DeviceConfigShared& shared);

    // A row over a record through the configuration service's get and set (nullptr: none); the get
    // and set take the record's own block type.
    template <class T, class Get, class Set>
    static PageRecord Record(const DeviceConfigShared& shared, const char* pszName, CRecordPair<T>& pair,
                             Get get, Set set)
    {
        PageRecord row;
        row.pszName = pszName;
        row.view = [&pair] { return CRecordView::Of(pair); };
        AddCalls<T>(row, shared.lUserID, get, set);
        return row;
    }
    // The same over a record held on the heap (allocated on the first read or the first show).
    template <class T, class Get, class Set>
    static PageRecord Record(const DeviceConfigShared& shared, const char* pszName,
                             std::unique_ptr<CRecordPair<T>>& pPair, Get get, Set set)
    {
        PageRecord row;
        row.pszName = pszName;
        row.view = [&pPair] { return pPair ? CRecordView::Of(*pPair) : CRecordView(); };
        AddCalls<T>(row, shared.lUserID, get, set);
        return row;
    }
    // The row's get and set on the slot's bytes they are given, under the login id taken now: they
    // run on the frame's job worker, through a service of their own (it keeps no state).
    template <class T, class Get, class Set>
    static void AddCalls(PageRecord& row, int iUserID, Get get, Set set)
    {
        row.bCallsOnCopy = true;
        if constexpr (!std::is_null_pointer_v<Get>)
            row.get = [iUserID, get](int32_t, uint8_t* pWorking)
            {
                T& record = *reinterpret_cast<T*>(pWorking);
                return (Vexmira::CRemoteConfigApp().*get)(iUserID, Vexmira::ServiceBlock(get, record));
            };
        if constexpr (!std::is_null_pointer_v<Set>)
            row.set = [iUserID, set](int32_t, uint8_t* pWorking)
            {
                T& record = *reinterpret_cast<T*>(pWorking);
                return (Vexmira::CRemoteConfigApp().*set)(iUserID, Vexmira::ServiceBlock(set, record));
            };
    }

    // The help banner at the top of a page: two sentences.
    static void SetHelpBanner(QLabel* pLabel, const QString& strFirst, const QString& strSecond);

protected:
    template <class Pair, class Get, class Set>
    PageRecord Record(const char* pszName, Pair& pair, Get get, Set set)
    {
        return Record(m_shared, pszName, pair, get, set);
    }
    Ui::DeviceWndConfig& Form() const { return *m_shared.pUi; }

    DeviceConfigShared& m_shared;
};
