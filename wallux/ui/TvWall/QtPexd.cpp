/*
 * Lists the devices that answer a LAN inquiry and lets the user choose those not yet added.
 * Reports arrive on the discovery library's thread in ReportCallBack, which parses them and queues
 * them to the one active window; there OnDeviceOnline and OnDeviceOffline update the table. Table
 * row i and m_lstDevices[i] are the same device, so rows are added and removed in both together.
 * OnSelectDev reads the chosen rows back from that list, stores them in m_selDeviList and then
 * signals.
 */
#include "ui/TvWall/QtPexd.h"

#include "Discovery/PexdTypeCodes.h"
#include "Public/HandOff.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include <pexd/Pexd.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>

namespace Wallux
{

namespace
{

// The window that hears the reports; changed on the GUI thread, read on the discovery library's.
std::mutex s_mtxActive;
QtPexd* s_pActive = nullptr;

} // namespace

QtPexd::QtPexd(const std::list<std::string>& lstAdded, int iDeviceClass, QWidget* pParent,
               Qt::WindowFlags flags)
    : QMainWindow(pParent, flags), m_lstAdded(lstAdded), m_iDeviceClass(iDeviceClass)
{
    setObjectName(QStringLiteral("QtPexd"));
    auto* pCentral = new QWidget(this);
    m_pTable = new QTableWidget(0, 5, pCentral);
    m_pTable->setObjectName(QStringLiteral("m_pDeviceTable"));
    m_pTable->setHorizontalHeaderLabels({tr("No."), tr("IP"), tr("Port"), tr("Serial No."), tr("Be Added")});
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setColumnWidth(COLUMN_NO, 40);
    m_pTable->setColumnWidth(COLUMN_ADDRESS, 120);
    m_pTable->setColumnWidth(COLUMN_PORT, 60);
    m_pTable->setColumnWidth(COLUMN_SERIAL, 220);
    m_pRefreshBtn = new QPushButton(tr("Refresh"), pCentral);
    m_pAddBtn = new QPushButton(tr("Add"), pCentral);
    m_pCancelBtn = new QPushButton(tr("Cancel"), pCentral);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pRefreshBtn);
    pButtons->addStretch(1);
    pButtons->addWidget(m_pAddBtn);
    pButtons->addWidget(m_pCancelBtn);
    auto* pLayout = new QVBoxLayout(pCentral);
    pLayout->addWidget(m_pTable, 1);
    pLayout->addLayout(pButtons);
    setCentralWidget(pCentral);
    resize(620, 360);
    connect(m_pRefreshBtn, &QPushButton::clicked, this, &QtPexd::OnRefresh);
    connect(m_pAddBtn, &QPushButton::clicked, this, &QtPexd::OnSelectDev);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QtPexd::CancleBtn_Clicked);
    {
        // Registered before discovery starts, so that the first report finds its window. The lock
        // ends before the library is called, because ReportCallBack takes the same mutex.
        std::lock_guard lock(s_mtxActive);
        s_pActive = this;
    }
    PEXD_Start_V20(&QtPexd::ReportCallBack, nullptr);
    PEXD_SendInquiry();
}

QtPexd::~QtPexd()
{
    bool bLast = false;
    {
        std::lock_guard lock(s_mtxActive);
        // A newer window may have taken the registration over; then discovery goes on for it and
        // this one must not stop it.
        bLast = s_pActive == this;
        if (bLast)
            s_pActive = nullptr;
    }
    // Outside the lock: if the stop waits for a running callback, and that callback waits for the
    // mutex, neither would end.
    if (bLast)
        PEXD_Stop();
}

void QtPexd::ReportCallBack(const PEXD_REPORT* pReport, void*)
{
    PEXD_DEVICE_INFO info;
    int32_t iEvent = 0;
    if (!Vexmira::ParsePexdReport(pReport, sizeof(PEXD_REPORT), &info, &iEvent))
        return;
    // Held until the call is queued, so the destructor cannot finish clearing the pointer while it
    // is used here.
    std::lock_guard lock(s_mtxActive);
    QtPexd* pWindow = s_pActive;
    if (pWindow == nullptr)
        return;
    // Queued on the window's thread; a window gone by then receives nothing.
    if (iEvent == PEXD_EVENT_OFFLINE)
        Vexmira::InvokeHanded(pWindow, [pWindow, info]
                              { pWindow->OnDeviceOffline(QString::fromLatin1(info.szSerialNO)); });
    else
        Vexmira::InvokeHanded(pWindow, [pWindow, info] { pWindow->OnDeviceOnline(info); });
}

void QtPexd::OnRefresh()
{
    PEXD_SendInquiry();
}

bool QtPexd::IsAdded(const PEXD_DEVICE_INFO& info) const
{
    // strnlen stops at the field's end when the serial number fills it without a closing zero.
    const std::string strSerial(info.szSerialNO, strnlen(info.szSerialNO, sizeof(info.szSerialNO)));
    return !strSerial.empty() &&
           std::find(m_lstAdded.begin(), m_lstAdded.end(), strSerial) != m_lstAdded.end();
}

int QtPexd::FindRow(const QString& strSerial) const
{
    for (int iRow = 0; iRow < m_pTable->rowCount(); ++iRow)
        if (m_pTable->item(iRow, COLUMN_SERIAL)->text() == strSerial)
            return iRow;
    return -1;
}

void QtPexd::OnDeviceOnline(const PEXD_DEVICE_INFO& info)
{
    if (Vexmira::IsFilteredPexdType(m_iDeviceClass, info.iDevType))
        return;
    const QString strSerial = QString::fromLatin1(info.szSerialNO);
    // A device that reports again overwrites its own row; a new one with three rows listed gets
    // index 3 and the number 4.
    int iRow = FindRow(strSerial);
    if (iRow < 0)
    {
        iRow = m_pTable->rowCount();
        m_pTable->insertRow(iRow);
        m_lstDevices.append(info);
    }
    else
        m_lstDevices[iRow] = info;
    const QStringList cells = {QString::number(iRow + 1), QString::fromLatin1(info.szIPv4Address),
                               QString::number(info.iPort), strSerial, IsAdded(info) ? tr("Yes") : tr("No")};
    for (int iColumn = 0; iColumn < cells.size(); ++iColumn)
        m_pTable->setItem(iRow, iColumn, new QTableWidgetItem(cells[iColumn]));
}

void QtPexd::OnDeviceOffline(const QString& strSerial)
{
    const int iRow = FindRow(strSerial);
    if (iRow < 0)
        return;
    m_pTable->removeRow(iRow);
    m_lstDevices.removeAt(iRow);
    // Rows below move up by one: after index 1 of four goes, the old 2 and 3 become 1 and 2 and
    // are numbered 2 and 3.
    for (int i = iRow; i < m_pTable->rowCount(); ++i)
        m_pTable->item(i, COLUMN_NO)->setText(QString::number(i + 1));
}

void QtPexd::OnSelectDev()
{
    QList<int> lstRows;
    for (const QModelIndex& index : m_pTable->selectionModel()->selectedRows())
        lstRows.append(index.row());
    std::sort(lstRows.begin(), lstRows.end());
    QList<PEXD_DEVICE_INFO> lstChosen;
    int iAdded = 0;
    // Walks from the bottom row up, so rows 1, 3 and 5 are chosen as 5, 3, 1.
    for (auto it = lstRows.crbegin(); it != lstRows.crend(); ++it)
    {
        const PEXD_DEVICE_INFO& info = m_lstDevices[*it];
        if (IsAdded(info))
            ++iAdded;
        else
            lstChosen.append(info);
    }
    // With nothing selected this ends silently; the popup comes only when every selected device
    // was added already.
    if (lstChosen.isEmpty())
    {
        if (iAdded > 0)
            ShowInfoPopup(iAdded == 1 ? tr("This device already exist.") : tr("These devices already exist."),
                          this);
        return;
    }
    const QString strQuestion = lstChosen.size() == 1 ? tr("Are you sure you want to add this device?")
                                                      : tr("Are you sure you want to add these devices?");
    if (ShowWarnQuestionBox(tr("Information"), strQuestion, this) != 1)
        return;
    // Set before the signal, so a directly connected slot reads this choice; a refused question
    // leaves the earlier one.
    m_selDeviList = lstChosen;
    emit SelectDevBtn_Clicked();
}

} // namespace Wallux
