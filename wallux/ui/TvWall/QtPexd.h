#pragma once

#include "Discovery/PexdDeviceInfo.h"

#include <QList>
#include <QMainWindow>

#include <list>
#include <string>

class QPushButton;
struct PEXD_REPORT;
class QTableWidget;

namespace Wallux
{

// The library's LAN discovery window: the devices that report themselves, those already registered
// (by serial number) marked and not to be chosen. Device class 3 lists decoders only. One window at a
// time hears the reports; they reach it queued on its own thread.
class QtPexd : public QMainWindow
{
    Q_OBJECT

public:
    enum : int
    {
        COLUMN_NO,
        COLUMN_ADDRESS,
        COLUMN_PORT,
        COLUMN_SERIAL,
        COLUMN_ADDED,
    };

    QtPexd(const std::list<std::string>& lstAdded, int iDeviceClass, QWidget* pParent = nullptr,
           Qt::WindowFlags flags = Qt::WindowFlags());
    ~QtPexd() override;

    // The devices chosen by the last confirmed selection, read by the window's user.
    QList<PEXD_DEVICE_INFO> m_selDeviList;

    QTableWidget* DeviceTable() const { return m_pTable; }
    // A device as a report brings it; the tests feed the window this way too.
    void OnDeviceOnline(const PEXD_DEVICE_INFO& info);
    void OnDeviceOffline(const QString& strSerial);
    bool IsAdded(const PEXD_DEVICE_INFO& info) const;

signals:
    void CancleBtn_Clicked();
    void SelectDevBtn_Clicked();

public slots:
    void OnSelectDev();
    void OnRefresh();

private:
    static void ReportCallBack(const PEXD_REPORT* pReport, void* pUser);
    int FindRow(const QString& strSerial) const;

    std::list<std::string> m_lstAdded;
    int m_iDeviceClass = 0;
    QList<PEXD_DEVICE_INFO> m_lstDevices;
    QTableWidget* m_pTable = nullptr;
    QPushButton* m_pRefreshBtn = nullptr;
    QPushButton* m_pAddBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
};

} // namespace Wallux
