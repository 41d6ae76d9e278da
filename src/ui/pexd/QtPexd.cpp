/*
 * Lists the devices LAN discovery reports, changes a device's network parameters or restores its
 * password, and hands the chosen ones to the host. Reports enter through a static callback, are
 * parsed and filtered by mode, and continue as signals on the GUI thread, where the entry list and
 * the table rows are matched by a key of serial number and MAC address. Calls into the discovery
 * library, and both modify commands, run on one worker thread; their results return through
 * BackToWindow, which drops them once the window is gone. The receiving window and the window
 * count are shared by all windows under g_targetMutex: the first window starts discovery and the
 * last one stops it.
 */
#include "QtPexd.h"

#include "CIpStandardItem.h"
#include "QtPexdItemModel.h"
#include "ui_QtPexdClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Discovery/PexdTypeCodes.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/Discovery/CDiscoveryOps.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"
#include "Public/CErrorCode.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/HandOff.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/DecodeDevModel.h"
#include "Public/Model/DeviceModel.h"
#include "Public/Model/NVRModel.h"
#include "Public/UiUtilities.h"

#include <kolt/Kolt.h>
#include <pexd/Pexd.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QMutex>
#include <QMutexLocker>
#include <QShortcut>
#include <QThreadPool>

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace
{

constexpr int KeyRole = Qt::UserRole + 1; // serial number and MAC address of the row's device
// Holds the plain bool behind the translated "Yes" or "No" of the added column, so that code need
// not compare texts. It is unset until the first SetAddedCell.
constexpr int AddedRole = Qt::UserRole;

// The window that receives reports; cleared under the lock before a window goes, so a report in
// flight never reaches a destroyed window.
QMutex g_targetMutex;
// The window constructed last; a newer window takes the reports over from an older one.
QtPexd* g_pTarget = nullptr;
int g_iWindows = 0; // discovery runs while a window exists

// One thread runs every discovery call in the order they were asked for: a stop always comes
// before the next start, and the GUI thread never waits for the library.
QThreadPool* DiscoveryWorker()
{
    static QThreadPool* pPool = []
    {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        // A negative timeout keeps the idle thread from expiring, so one thread serves the calls
        // for as long as the pool exists.
        p->setExpiryTimeout(-1);
        return p;
    }();
    return pPool;
}

// Runs on the GUI thread later, unless the window is gone by then.
template <typename F> void BackToWindow(const std::shared_ptr<bool>& pAlive, F fn)
{
    // Posted to the application object, not the window, so the window pointer inside fn is not
    // touched before the flag is read. The destructor clears the flag on this same GUI thread, so
    // it cannot change between the test and the call. The shared pointer keeps the flag itself
    // alive after the window.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [pAlive, fn]()
        {
            if (*pAlive)
                fn();
        },
        Qt::QueuedConnection);
}

QByteArray Latin1(const QString& str)
{
    return str.toLatin1();
}

void Wipe(QByteArray& bytes)
{
    // Unlike a plain memset, this clearing is not dropped by the optimiser when the bytes are
    // never read again.
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
}

} // namespace

// Loads the packet driver, starts the library and asks the devices to answer, in that order, as
// one job on the worker. If the driver or the start fails, no inquiry goes out and the list stays
// empty.
void QtPexd::StartDiscovery()
{
    Vexmira::StartOnPool(DiscoveryWorker(),
                         []
                         {
                             // The packet driver is never unloaded: it stays for the rest of the run.
                             if (!KOLT_LoadDSo("PACKET.dll"))
                                 return;
                             if (PEXD_Start_V20(&QtPexd::DeviceInfoCallBack, nullptr) == 1)
                                 PEXD_SendInquiry();
                         });
}

// Builds the widgets and connects the signals first, and only then makes the window the receiver
// of reports, so a report cannot meet a half-built window.
QtPexd::QtPexd(int iMode, QWidget* pParent, Qt::WindowFlags flags)
    : QMainWindow(pParent, flags), m_pUi(std::make_unique<Ui::QtPexdClass>()), m_nMode(iMode),
      m_pAlive(std::make_shared<bool>(true))
{
    m_pUi->setupUi(this);
    CModelMgr* pModels = Vexmira::CSingleton<CModelMgr>::GetInstance();
    m_pDeviceModel = pModels->GetModel(CModelMgr::DeviceModelKey);
    m_pNVRModel = pModels->GetModel(CModelMgr::NVRModelKey);
    m_pDecoderModel = pModels->GetModel(CModelMgr::DecoderModelKey);
    // A device added or removed elsewhere, or one whose serial became known at its login, changes
    // "Be Added" of the rows already listed.
    for (QAbstractItemModel* pModel : {m_pDeviceModel, m_pNVRModel, m_pDecoderModel})
    {
        // A model that is not available is skipped here; DeviceIsAdded then finds nothing in it
        // either.
        if (pModel == nullptr)
            continue;
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &QtPexd::RefreshAddedColumn);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &QtPexd::RefreshAddedColumn);
        connect(pModel, &QAbstractItemModel::dataChanged, this, &QtPexd::RefreshAddedColumn);
    }

    m_pUi->lineEditPort->setMaxLength(5);
    // The validator is wider than the rule in the tip: 80 can be typed here and is refused by
    // OnModifyNetPara, which checks the lower bound of 2000.
    m_pUi->lineEditPort->setValidator(new CIntValidator(0, 65535, this));
    m_pUi->lineEditPort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    m_pUi->lineEditIPAddr->setValidator(new CRegExpValidator(39, this));
    m_pUi->lineEditIPMask->setValidator(new CRegExpValidator(39, this));
    m_pUi->lineEditPort_Password->setMaxLength(16);
    m_pUi->m_pDefaultPwdLEdit->setMaxLength(32);

    CTableView* pTable = m_pUi->tableWidgetDevice;
    m_pItemModel = new QtPexdItemModel(pTable);
    pTable->setModel(m_pItemModel);
    pTable->header()->setSortIndicatorShown(true);
    pTable->header()->setSortIndicator(0, Qt::AscendingOrder);
    pTable->header()->setSectionsClickable(true);
    pTable->setRootIsDecorated(false);
    // Several rows can be chosen for adding, while the detail fields serve exactly one;
    // SingleSelectedRow tells the two cases apart.
    pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);

    // A double click, the select button and the Return key all end in OnSelectDev.
    connect(pTable, &QAbstractItemView::doubleClicked, this, &QtPexd::OnSelectDev);
    connect(pTable, &CTableView::SignalClickRelease, this, &QtPexd::OnDeviceTableClicked);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &QtPexd::SortTable);
    connect(m_pUi->pushButtonModifyNetwork, &QPushButton::clicked, this, &QtPexd::OnModifyNetPara);
    connect(m_pUi->pushButtonModifyPassword, &QPushButton::clicked, this, &QtPexd::OnDefaultPassword);
    connect(m_pUi->pushButtonManualUpdate, &QPushButton::clicked, this, &QtPexd::OnManualUpdate);
    connect(m_pUi->pushButtonCancel, &QPushButton::clicked, this, &QtPexd::OnCancel);
    connect(m_pUi->pushButtonSelectDev, &QPushButton::clicked, this, &QtPexd::OnSelectDev);

    qRegisterMetaType<PEXD_DEVICE_INFO>("PEXD_DEVICE_INFO");
    connect(this, &QtPexd::DeviceOnlineSignal, this, &QtPexd::OnDeviceOnline);
    connect(this, &QtPexd::DeviceOfflineSignal, this, &QtPexd::OnDeviceOffline);
    connect(this, &QtPexd::DeviceUpdateSignal, this, &QtPexd::OnDeviceUpdate);
    auto* pReturn = new QShortcut(QKeySequence(QStringLiteral("return")), this);
    pReturn->setContext(Qt::WindowShortcut);
    connect(pReturn, &QShortcut::activated, this, &QtPexd::OnSelectDev);

    // One width per column, in column order. The loop runs to COLUMN_COUNT, so a new column needs
    // an entry here or the array is read past its end.
    const int widths[] = {50, 80, 104, 100, 60, 230, 130};
    for (int i = 0; i < QtPexdItemModel::COLUMN_COUNT; ++i)
        pTable->setColumnWidth(i, widths[i]);

    bool bFirst = false;
    {
        QMutexLocker lock(&g_targetMutex);
        g_pTarget = this;
        // The old value is compared: only the window that raises the count from 0 to 1 starts
        // discovery.
        bFirst = g_iWindows++ == 0;
    }
    if (bFirst)
        StartDiscovery();
    else
        OnManualUpdate(); // discovery runs already: ask for every device again for this window
    m_selDeviList.clear();
    // Nothing is selected yet, so the detail fields begin empty and disabled.
    SetEditEnabled(false);
}

// The flag is cleared first, so results still queued for this window are dropped. Then the window
// is withdrawn as receiver under the lock, and last the stop is queued; the destructor does not
// wait for it to run.
QtPexd::~QtPexd()
{
    *m_pAlive = false;
    bool bLast = false;
    {
        QMutexLocker lock(&g_targetMutex);
        // A newer window may have become the receiver; it must go on getting reports when this one
        // closes.
        if (g_pTarget == this)
            g_pTarget = nullptr;
        bLast = --g_iWindows == 0;
    }
    // Not under the lock: the stop waits for a report in flight, which takes the lock.
    if (bLast)
        Vexmira::StartOnPool(DiscoveryWorker(), [] { PEXD_Stop(); });
}

// Gives false when calls are still running or queued after the timeout. A negative timeout waits
// without limit.
bool QtPexd::WaitForDiscoveryCalls(int iTimeoutMs)
{
    return DiscoveryWorker()->waitForDone(iTimeoutMs);
}

// Called by the library with its report, possibly outside the GUI thread, so no widget is touched
// here. The report is copied into info and only that copy, or a string made from it, travels on.
void QtPexd::DeviceInfoCallBack(const PEXD_REPORT* pReport, void*)
{
    PEXD_DEVICE_INFO info;
    int32_t iEvent = 0;
    // A report whose texts do not end inside their slots is dropped whole.
    if (!Vexmira::ParsePexdReport(pReport, Vexmira::PEXD_REPORT_BYTES, &info, &iEvent))
        return;
    // Held until the hand-over is done. The destructor takes the same lock before the window's
    // members go, so pWindow stays valid throughout the switch.
    QMutexLocker lock(&g_targetMutex);
    QtPexd* pWindow = g_pTarget;
    if (!pWindow)
        return;
    // The window's signals go out on the GUI thread: the report is copied here and handed over whole.
    switch (iEvent)
    {
    // A device coming online and one answering an inquiry are treated alike; OnDeviceOnline sorts
    // out whether it is already listed.
    case PEXD_EVENT_ONLINE:
    case PEXD_EVENT_INQUIRY:
        if (!pWindow->IsFilteredType(info.iDevType))
            Vexmira::InvokeHanded(pWindow, [pWindow, info] { emit pWindow->DeviceOnlineSignal(info); });
        break;
    case PEXD_EVENT_CHANGED:
        if (!pWindow->IsFilteredType(info.iDevType))
            Vexmira::InvokeHanded(pWindow, [pWindow, info] { emit pWindow->DeviceUpdateSignal(info); });
        break;
    // Not filtered by type: a serial number that was never listed simply matches no entry and no
    // row.
    case PEXD_EVENT_OFFLINE:
    {
        KOLT_OutputDebug("[RM] PEXD_DEC info, Dev SerialNO = %s.", info.szSerialNO);
        const QString strSerial = LocalToQString(info.szSerialNO);
        Vexmira::InvokeHanded(pWindow,
                              [pWindow, strSerial] { emit pWindow->DeviceOfflineSignal(strSerial); });
        break;
    }
    default:
        break;
    }
}

bool QtPexd::IsFilteredType(int iTypeCode) const
{
    return Vexmira::IsFilteredPexdType(m_nMode, iTypeCode);
}

// Joins serial number and MAC address, so devices that share a serial number, or report none,
// still get entries of their own as long as their MAC addresses differ.
QString QtPexd::KeyOf(const PEXD_DEVICE_INFO& info)
{
    return QString::fromLatin1(info.szSerialNO) + QLatin1Char('/') + QString::fromLatin1(info.szMAC);
}

// Gives the position in m_strDeviList, or -1. It holds only until an entry is removed, so callers
// look it up afresh instead of keeping it.
int QtPexd::FindEntry(const QString& strKey) const
{
    for (int i = 0; i < m_strDeviList.size(); ++i)
        if (KeyOf(m_strDeviList[i]) == strKey)
            return i;
    return -1;
}

// Sorting reorders the table but not m_strDeviList, so a row number is no entry number: row 0 may
// belong to entry 5. The key leads from one to the other.
int QtPexd::FindRow(const QString& strKey) const
{
    for (int iRow = 0; iRow < m_pItemModel->rowCount(); ++iRow)
        if (KeyOfRow(iRow) == strKey)
            return iRow;
    return -1;
}

// Gives an empty string for a row without an ID cell. That matches no entry, since every key
// contains at least the slash.
QString QtPexd::KeyOfRow(int iRow) const
{
    const QStandardItem* pItem = m_pItemModel->item(iRow, QtPexdItemModel::ID_COLUMN);
    return pItem ? pItem->data(KeyRole).toString() : QString();
}

// Gives -1 both for no selection and for several rows, so callers treat the two alike.
int QtPexd::SingleSelectedRow() const
{
    const QModelIndexList rows =
        m_pUi->tableWidgetDevice->selectionModel()->selectedRows(QtPexdItemModel::ID_COLUMN);
    return rows.size() == 1 ? rows.first().row() : -1;
}

// The leading zeros keep the column in order when it is sorted as text: 010 comes after 009,
// whereas 10 would come before 9.
void QtPexd::Renumber()
{
    for (int iRow = 0; iRow < m_pItemModel->rowCount(); ++iRow)
        m_pItemModel->item(iRow, QtPexdItemModel::ID_COLUMN)->setText(QString::asprintf("%03d", iRow + 1));
}

// Adds a new device or refreshes a known one. Entry and row are looked up separately, and each is
// made only when missing, so repeated inquiries do not multiply them.
void QtPexd::OnDeviceOnline(const PEXD_DEVICE_INFO& info)
{
    KOLT_OutputDebug("[RM] Online info, Dev ip = %s.", info.szIPv4Address);
    const QString strKey = KeyOf(info);
    // A device reported again keeps its one entry and row, with what it reports now.
    const int iEntry = FindEntry(strKey);
    if (iEntry >= 0)
        m_strDeviList[iEntry] = info;
    else
        m_strDeviList.append(info);
    int iRow = FindRow(strKey);
    if (iRow < 0)
    {
        // Every cell is created at once because SetRowData uses most of them without a null check.
        QList<QStandardItem*> items;
        for (int i = 0; i < QtPexdItemModel::COLUMN_COUNT; ++i)
            items << new QStandardItem();
        m_pItemModel->appendRow(items);
        iRow = m_pItemModel->rowCount() - 1;
        // The key sits on the ID cell and moves with the row when the table is sorted.
        m_pItemModel->item(iRow, QtPexdItemModel::ID_COLUMN)->setData(strKey, KeyRole);
    }
    SetRowData(iRow, info.szSerialNO, info.szIPv4Address, info.szDevDesc, info.iPort, info.szStartTime);
    // Refreshes the detail fields when the device shown in them reports again. A device just
    // listed cannot be the selected one yet.
    if (iEntry >= 0 && iRow == SingleSelectedRow())
        ShowDeviceDetail(iRow);
}

// Writes what is known into one row. A null serial, type or start time leaves that column as it
// is, which OnUpdateIpDone uses to change address and port alone. A null address or a row out of
// range, such as the -1 of FindRow, changes nothing.
void QtPexd::SetRowData(int iRow, const char* serial, const char* ip, const char* typeText, int iPort,
                        const char* startTime)
{
    if (!ip || iRow < 0 || iRow >= m_pItemModel->rowCount())
        return;
    QStandardItem* pId = m_pItemModel->item(iRow, QtPexdItemModel::ID_COLUMN);
    // Only a new row is numbered; a later report keeps the number it has.
    if (pId->text().isEmpty())
        pId->setText(QString::asprintf("%03d", iRow + 1));
    if (typeText)
        m_pItemModel->item(iRow, QtPexdItemModel::TYPE_COLUMN)->setText(LocalToQString(typeText));
    QStandardItem* pIp = m_pItemModel->item(iRow, QtPexdItemModel::IP_COLUMN);
    // The cell starts as a plain, empty item. It is replaced once by the kind that compares
    // addresses by number, and the model deletes the old item; from then on only the text changes.
    if (!pIp || pIp->text().isEmpty())
        m_pItemModel->setItem(iRow, QtPexdItemModel::IP_COLUMN, new CIpStandardItem(LocalToQString(ip)));
    else
        pIp->setText(LocalToQString(ip));
    // A port no device can listen on marks the row (the reported number in its tip); such a row
    // cannot be added.
    const bool bPort = iPort >= 1 && iPort <= 65535;
    // A reported 70000 shows as "Invalid", with the number in the tip. The tip is emptied again
    // when a usable port follows.
    QStandardItem* pPort = m_pItemModel->item(iRow, QtPexdItemModel::PORT_COLUMN);
    pPort->setText(bPort ? QString::number(iPort) : tr("Invalid"));
    pPort->setToolTip(bPort ? QString() : tr("The device reported port %1, outside 1-65535.").arg(iPort));
    if (serial)
    {
        m_pItemModel->item(iRow, QtPexdItemModel::SERIAL_COLUMN)->setText(LocalToQString(serial));
        SetAddedCell(iRow, DeviceIsAdded(serial, LocalToQString(ip), iPort));
    }
    if (startTime)
        m_pItemModel->item(iRow, QtPexdItemModel::START_TIME_COLUMN)->setText(LocalToQString(startTime));
    // Done last, so that an address cell replaced above becomes read-only as well; standard items
    // are editable by default.
    for (int i = 0; i < QtPexdItemModel::COLUMN_COUNT; ++i)
    {
        QStandardItem* pItem = m_pItemModel->item(iRow, i);
        pItem->setFlags(pItem->flags() & ~Qt::ItemIsEditable);
    }
}

// Writes only when the answer differs from the stored one. The first call finds no stored value,
// so a "No" is written too instead of being taken for unchanged.
void QtPexd::SetAddedCell(int iRow, bool bAdded)
{
    QStandardItem* pAdded = m_pItemModel->item(iRow, QtPexdItemModel::ADDED_COLUMN);
    if (pAdded == nullptr ||
        (pAdded->data(AddedRole).isValid() && pAdded->data(AddedRole).toBool() == bAdded))
        return;
    pAdded->setText(bAdded ? tr("Yes") : tr("No"));
    pAdded->setData(bAdded, AddedRole);
}

// Works from the cells alone, so it can be the slot for every kind of change in the three models.
// Each change rechecks all rows.
void QtPexd::RefreshAddedColumn()
{
    for (int iRow = 0; iRow < m_pItemModel->rowCount(); ++iRow)
    {
        const QStandardItem* pSerial = m_pItemModel->item(iRow, QtPexdItemModel::SERIAL_COLUMN);
        const QStandardItem* pIp = m_pItemModel->item(iRow, QtPexdItemModel::IP_COLUMN);
        const QStandardItem* pPort = m_pItemModel->item(iRow, QtPexdItemModel::PORT_COLUMN);
        if (pSerial == nullptr || pIp == nullptr || pPort == nullptr)
            continue;
        // Turns the text back into the local encoding the report came in, which is what
        // DeviceIsAdded expects. On the next line, the word shown for an unusable port converts to
        // 0.
        const QByteArray serial = QStringToLocal8Bit(pSerial->text());
        SetAddedCell(iRow, DeviceIsAdded(serial.constData(), pIp->text(), pPort->text().toInt()));
    }
}

// The empty address switches the address comparison off, leaving the serial number alone to
// decide.
bool QtPexd::DeviceIsAdded(const char* serial)
{
    return DeviceIsAdded(serial, QString(), 0);
}

// A device counts as added when its serial number is known, or when a registered one has the same
// address and port. Two devices behind one address, on ports 8000 and 8001, are thus told apart.
bool QtPexd::DeviceIsAdded(const char* serial, const QString& strAddress, int iPort)
{
    if (!serial)
        return false;
    const std::string strSerial = serial;
    const std::string strIp = QStringToStdString(strAddress);
    // An empty serial names no device; an address is compared with its port.
    const auto matches = [&](const auto* pInfo, bool bSerial)
    {
        return (bSerial && !strSerial.empty()) ||
               (!strIp.empty() && strIp == pInfo->Address && iPort == static_cast<int>(pInfo->Port));
    };
    auto devices = [&]
    {
        // A missing model gives null here; the loop condition then fails at once and the answer is
        // false.
        auto* pModel = qobject_cast<DeviceModel*>(m_pDeviceModel);
        for (int i = 0; pModel && i < pModel->rowCount(); ++i)
        {
            // Deleted meanwhile: not registered.
            const auto pDevice = pModel->GetDevice(i).TryPin();
            if (pDevice && matches(pDevice->GetInfo(), pDevice->HasIdentifier(strSerial)))
                return true;
        }
        return false;
    };
    auto nvrs = [&]
    {
        auto* pModel = qobject_cast<NVRModel*>(m_pNVRModel);
        for (int i = 0; pModel && i < pModel->rowCount(); ++i)
        {
            const auto pNVR = pModel->GetNVR(i).TryPin();
            if (pNVR && matches(pNVR->GetInfo(), pNVR->HasIdentifier(strSerial)))
                return true;
        }
        return false;
    };
    auto decoders = [&]
    {
        auto* pModel = qobject_cast<DecodeDevModel*>(m_pDecoderModel);
        for (int i = 0; pModel && i < pModel->rowCount(); ++i)
        {
            const auto pDecoder = pModel->GetDecoder(i).TryPin();
            // Decoders are compared by their one Identifier, while devices and NVRs are asked
            // through HasIdentifier.
            if (pDecoder && matches(pDecoder->GetInfo(), strSerial == pDecoder->GetInfo()->Identifier))
                return true;
        }
        return false;
    };
    // Mode 0 searches all three kinds and stops at the first hit; modes 1 to 3 look only at their
    // own kind, so a device registered as another kind does not count there.
    switch (m_nMode)
    {
    case 0:
        return devices() || nvrs() || decoders();
    case 1:
        return devices();
    case 2:
        return nvrs();
    case 3:
        return decoders();
    default:
        return false;
    }
}

// The report carries no MAC address, so everything listed under this serial number is removed,
// from the entries and from the table.
void QtPexd::OnDeviceOffline(const QString serial)
{
    // Read before anything is removed, as removals change both the row numbers and the selection.
    const int iSelected = SingleSelectedRow();
    const bool bSelectedGone =
        iSelected >= 0 && m_pItemModel->item(iSelected, QtPexdItemModel::SERIAL_COLUMN)->text() == serial;
    // Runs backwards so that a removal does not shift entries still to be visited.
    for (int i = m_strDeviList.size() - 1; i >= 0; --i)
    {
        if (LocalToQString(m_strDeviList[i].szSerialNO) != serial)
            continue;
        // Logged before the removal, while the texts still exist.
        KOLT_OutputDebug("[RM] m_strDeviList.remove info, Dev ip = %s, Dev serialNum = %s.",
                         m_strDeviList[i].szIPv4Address, m_strDeviList[i].szSerialNO);
        m_strDeviList.removeAt(i);
    }
    // Backwards for the same reason as the entries above.
    for (int iRow = m_pItemModel->rowCount() - 1; iRow >= 0; --iRow)
        if (m_pItemModel->item(iRow, QtPexdItemModel::SERIAL_COLUMN)->text() == serial)
            m_pItemModel->removeRow(iRow);
    // Closes the gaps in the numbers: after the second of three rows goes, the last one changes
    // from 003 to 002.
    Renumber();
    if (bSelectedGone)
        SetEditEnabled(false);
}

// Refreshes a device already listed; unlike OnDeviceOnline it adds nothing for an unknown one.
void QtPexd::OnDeviceUpdate(const PEXD_DEVICE_INFO& info)
{
    WriteLog(LOG_ERR, "src/ui/pexd/QtPexd", __LINE__, "[vok][QtPexd::OnDeviceUpdate]dev_info.iPort = %d",
             info.iPort);
    const QString strKey = KeyOf(info);
    const int iEntry = FindEntry(strKey);
    if (iEntry >= 0)
    {
        PEXD_DEVICE_INFO& entry = m_strDeviList[iEntry];
        // Whole slots are copied, terminators included; both sides are the same struct, so the
        // sizes agree. Fields not copied here, such as the software version, keep their earlier
        // values.
        std::memcpy(entry.szIPv4Address, info.szIPv4Address, sizeof(entry.szIPv4Address));
        std::memcpy(entry.szIPv4SubnetMask, info.szIPv4SubnetMask, sizeof(entry.szIPv4SubnetMask));
        std::memcpy(entry.szStartTime, info.szStartTime, sizeof(entry.szStartTime));
        entry.iPort = info.iPort;
        entry.byValid = info.byValid;
    }
    const int iRow = FindRow(strKey);
    if (iRow < 0)
        return;
    SetRowData(iRow, info.szSerialNO, info.szIPv4Address, info.szDevDesc, info.iPort, info.szStartTime);
    // The current row can be one that is no longer selected, after a click with Ctrl for instance,
    // so both are compared before the detail fields are rewritten.
    if (iRow == m_pUi->tableWidgetDevice->currentIndex().row() && iRow == SingleSelectedRow())
        ShowDeviceDetail(iRow);
}

void QtPexd::OnDeviceTableClicked(const QModelIndex&)
{
    const int iRow = SingleSelectedRow();
    // With no row or several rows selected there is no one device to show, so the fields are
    // emptied and locked.
    if (iRow < 0)
    {
        SetEditEnabled(false);
        return;
    }
    ShowDeviceDetail(iRow);
    SetEditEnabled(true);
}

// Reads the entry and not the table, which has no columns for the MAC address, the subnet mask and
// the software version. A row without an entry leaves the fields as they are.
void QtPexd::ShowDeviceDetail(int iRow)
{
    const int iEntry = FindEntry(KeyOfRow(iRow));
    if (iEntry < 0)
        return;
    const PEXD_DEVICE_INFO& entry = m_strDeviList[iEntry];
    EnableNetEdit();
    const int iType = entry.iDevType;
    if ((iType >= 0x9D00 && iType <= 0x9DFF) || (iType >= 0x9E00 && iType <= 0x9EFF) ||
        (iType >= 0x9F00 && iType <= 0x9FFF))
        DisableNetEdit();
    m_pUi->lineEditSerial->setText(LocalToQString(entry.szSerialNO));
    // Shows the beginning of a serial number too long for the field; setting the text leaves the
    // cursor at the end.
    m_pUi->lineEditSerial->setCursorPosition(0);
    m_pUi->lineEditMacAddr->setText(LocalToQString(entry.szMAC));
    m_pUi->lineEditSoftVersion->setText(LocalToQString(entry.szSoftwareVersion));
    m_pUi->lineEditIPAddr->setText(LocalToQString(entry.szIPv4Address));
    m_pUi->lineEditIPMask->setText(LocalToQString(entry.szIPv4SubnetMask));
    m_pUi->lineEditPort->setText(QString::number(entry.iPort));
}

void QtPexd::EnableNetEdit()
{
    // The casts give the list one element type, which the loop needs since fields and buttons are
    // different classes.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pUi->lineEditIPAddr), static_cast<QWidget*>(m_pUi->lineEditIPMask),
          static_cast<QWidget*>(m_pUi->lineEditPort), static_cast<QWidget*>(m_pUi->lineEditPort_Password),
          static_cast<QWidget*>(m_pUi->m_pDefaultPwdLEdit),
          static_cast<QWidget*>(m_pUi->pushButtonModifyNetwork),
          static_cast<QWidget*>(m_pUi->pushButtonModifyPassword)})
        pWidget->setEnabled(true);
}

// Must name the same widgets as EnableNetEdit, or one would stay locked or open. The texts remain,
// unlike with SetEditEnabled(false).
void QtPexd::DisableNetEdit()
{
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pUi->lineEditIPAddr), static_cast<QWidget*>(m_pUi->lineEditIPMask),
          static_cast<QWidget*>(m_pUi->lineEditPort), static_cast<QWidget*>(m_pUi->lineEditPort_Password),
          static_cast<QWidget*>(m_pUi->m_pDefaultPwdLEdit),
          static_cast<QWidget*>(m_pUi->pushButtonModifyNetwork),
          static_cast<QWidget*>(m_pUi->pushButtonModifyPassword)})
        pWidget->setEnabled(false);
}

// Switching off also empties the fields, both password fields included, so nothing typed for one
// device is left when another is selected.
void QtPexd::SetEditEnabled(bool bOn)
{
    if (bOn)
    {
        m_pUi->lineEditSerial->setEnabled(true);
        EnableNetEdit();
        return;
    }
    m_pUi->lineEditMacAddr->clear();
    m_pUi->lineEditSoftVersion->clear();
    for (QLineEdit* pEdit : {m_pUi->lineEditSerial, m_pUi->lineEditIPAddr, m_pUi->lineEditIPMask,
                             m_pUi->lineEditPort, m_pUi->lineEditPort_Password, m_pUi->m_pDefaultPwdLEdit})
    {
        pEdit->clear();
        pEdit->setEnabled(false);
    }
    m_pUi->pushButtonModifyNetwork->setEnabled(false);
    m_pUi->pushButtonModifyPassword->setEnabled(false);
}

// Checks address, mask and port in that order, stopping at the first refusal, then sends the
// change on the worker. OnUpdateIpDone takes the result.
void QtPexd::OnModifyNetPara()
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // The password is taken, and its field emptied, whatever happens next.
    QByteArray password = Latin1(m_pUi->lineEditPort_Password->text());
    m_pUi->lineEditPort_Password->clear();
    // Goes by the current row, not the selection; its key leads to the entry.
    const int iEntry = m_pUi->tableWidgetDevice->currentIndex().isValid()
                           ? FindEntry(KeyOfRow(m_pUi->tableWidgetDevice->currentIndex().row()))
                           : -1;
    if (iEntry < 0)
    {
        Wipe(password);
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select a device."), this, false);
        return;
    }
    // The shared way out of every failed check: it clears the password, shows the reason just
    // below the field and puts the cursor there.
    auto refuse = [&](QLineEdit* pField, const QString& strText)
    {
        Wipe(password);
        CToolTip::ShowText(pField->mapToGlobal(QPoint(0, pField->height())), strText, pField);
        pField->setFocus();
    };
    const QString strIP = m_pUi->lineEditIPAddr->text().trimmed();
    if (strIP.isEmpty())
        return refuse(m_pUi->lineEditIPAddr, tr("IP address cannot be empty."));
    if (!IsValidHostIPv4(strIP) && !IsValidIPv6(strIP))
        return refuse(m_pUi->lineEditIPAddr, tr("IP Address not correct."));
    const QString strMask = m_pUi->lineEditIPMask->text().trimmed();
    if (strMask.isEmpty())
        return refuse(m_pUi->lineEditIPMask, tr("Subnet mask cannot be empty."));
    if (!IsValidSubnetMask(strMask))
        return refuse(m_pUi->lineEditIPMask, tr("Subnet Mask not correct."));
    const QString strPort = m_pUi->lineEditPort->text().trimmed();
    bool bNumber = false;
    const int iPort = strPort.toInt(&bNumber);
    // An empty, non-numeric or overflowing text fails the conversion. 1999 is refused, 2000 and
    // 65535 pass.
    if (!bNumber || iPort < 2000 || iPort > 65535)
        return refuse(m_pUi->lineEditPort, tr("Device port ranges from 2000 to 65535."));

    // A copy, because reports may change or remove the entry while the worker is busy.
    const PEXD_DEVICE_INFO target = m_strDeviList[iEntry];
    const QByteArray ip = Latin1(strIP);
    const QByteArray mask = Latin1(strMask);
    const QByteArray port = Latin1(QString::number(iPort));
    // Stays disabled until the result arrives, so that one click sends one request.
    m_pUi->pushButtonModifyNetwork->setEnabled(false);
    const std::shared_ptr<bool> pAlive = m_pAlive;
    // Queued behind earlier discovery calls. The lambda is mutable so that it can clear its own
    // copy of the password; it uses the window pointer only inside BackToWindow.
    Vexmira::StartOnPool(
        DiscoveryWorker(),
        [this, pAlive, target, ip, mask, port, password, strIP, strMask, iPort]() mutable
        {
            std::string strPassword(password.constData(), static_cast<size_t>(password.size()));
            Wipe(password);
            const int iResult = Vexmira::CDiscoveryOps::SendUpdateIp(
                target, ip.toStdString(), mask.toStdString(), strPassword, port.toStdString());
            sodium_memzero(strPassword.data(), strPassword.size());
            BackToWindow(pAlive, [this, iResult, target, strIP, strMask, iPort]
                         { OnUpdateIpDone(iResult, target, strIP, strMask, iPort); });
        });
}

// Back on the GUI thread. On success the row and the entry are brought up to date at once, without
// waiting for the device to report its new address.
void QtPexd::OnUpdateIpDone(int iResult, const PEXD_DEVICE_INFO& target, const QString& strIP,
                            const QString& strMask, int iPort)
{
    // The selection may have changed during the call; without exactly one selected row the button
    // stays disabled.
    m_pUi->pushButtonModifyNetwork->setEnabled(SingleSelectedRow() >= 0);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (iResult == Vexmira::CDiscoveryOps::DONE)
    {
        const QString strKey = KeyOf(target);
        const QByteArray ip = Latin1(strIP);
        SetRowData(FindRow(strKey), nullptr, ip.constData(), nullptr, iPort, nullptr);
        const int iEntry = FindEntry(strKey);
        // The device may have gone offline meanwhile. Then there is no entry to change, and
        // SetRowData has ignored the missing row too.
        if (iEntry >= 0)
        {
            PEXD_DEVICE_INFO& entry = m_strDeviList[iEntry];
            const QByteArray mask = Latin1(strMask);
            // Zeroing first and copying at most one byte less than the slot keeps both texts
            // terminated, whatever their length.
            std::memset(entry.szIPv4Address, 0, sizeof(entry.szIPv4Address));
            std::memset(entry.szIPv4SubnetMask, 0, sizeof(entry.szIPv4SubnetMask));
            std::memcpy(entry.szIPv4Address, ip.constData(),
                        std::min<size_t>(ip.size(), sizeof(entry.szIPv4Address) - 1));
            std::memcpy(entry.szIPv4SubnetMask, mask.constData(),
                        std::min<size_t>(mask.size(), sizeof(entry.szIPv4SubnetMask) - 1));
            entry.iPort = iPort;
        }
        pNotices->ShowInformationAtScreenRightBottom(tr("Modify network parameter succeed."), this, false);
    }
    else if (iResult == Vexmira::CDiscoveryOps::NO_RIGHT)
    {
        ShowNoRight();
    }
    else
    {
        pNotices->ShowInformation(tr("Modify network parameter failed!"), this);
    }
    // Emitted after every outcome, failure included, once the lists and the notice are dealt with.
    emit SignalDiscoveryCallDone();
}

// Follows the same path as OnModifyNetPara: take the text and empty its field, find the current
// entry, send from the worker. OnSetPasswordDone takes the result.
void QtPexd::OnDefaultPassword()
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QByteArray code = Latin1(m_pUi->m_pDefaultPwdLEdit->text());
    m_pUi->m_pDefaultPwdLEdit->clear();
    const int iEntry = m_pUi->tableWidgetDevice->currentIndex().isValid()
                           ? FindEntry(KeyOfRow(m_pUi->tableWidgetDevice->currentIndex().row()))
                           : -1;
    if (iEntry < 0)
    {
        Wipe(code);
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select a device."), this, false);
        return;
    }
    if (code.isEmpty())
    {
        CToolTip::ShowText(
            m_pUi->m_pDefaultPwdLEdit->mapToGlobal(QPoint(0, m_pUi->m_pDefaultPwdLEdit->height())),
            tr("Password cannot be empty."), m_pUi->m_pDefaultPwdLEdit);
        m_pUi->m_pDefaultPwdLEdit->setFocus();
        return;
    }
    const PEXD_DEVICE_INFO target = m_strDeviList[iEntry];
    const QByteArray ip = Latin1(m_pUi->lineEditIPAddr->text().trimmed());
    const QByteArray mask = Latin1(m_pUi->lineEditIPMask->text().trimmed());
    const QByteArray port = Latin1(m_pUi->lineEditPort->text().trimmed());
    // Disabled until OnSetPasswordDone, so the command is not sent twice.
    m_pUi->pushButtonModifyPassword->setEnabled(false);
    const std::shared_ptr<bool> pAlive = m_pAlive;
    // The string exists only for the call and is cleared right after it, before the result is sent
    // back.
    Vexmira::StartOnPool(DiscoveryWorker(),
                         [this, pAlive, target, ip, mask, port, code]() mutable
                         {
                             std::string strCode(code.constData(), static_cast<size_t>(code.size()));
                             Wipe(code);
                             const int iResult = Vexmira::CDiscoveryOps::SendSetUserPasswd(
                                 target, ip.toStdString(), mask.toStdString(), strCode, port.toStdString());
                             sodium_memzero(strCode.data(), strCode.size());
                             BackToWindow(pAlive, [this, iResult] { OnSetPasswordDone(iResult); });
                         });
}

// No entry or row changes here; the answer is only shown.
void QtPexd::OnSetPasswordDone(int iResult)
{
    m_pUi->pushButtonModifyPassword->setEnabled(SingleSelectedRow() >= 0);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (iResult == Vexmira::CDiscoveryOps::DONE)
        pNotices->ShowInformationAtScreenRightBottom(tr("Restore default password succeed."), this, false);
    else if (iResult == Vexmira::CDiscoveryOps::NO_RIGHT)
        ShowNoRight();
    else
        pNotices->ShowInformation(tr("Restore default password failed!"), this);
    emit SignalDiscoveryCallDone();
}

void QtPexd::ShowNoRight()
{
    CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
        Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SELF,
                                 Vexmira::ERR_NO_USER_RIGHT),
        QString(), QString(), this);
}

// The list is not emptied first: answers refresh the rows present or add new ones, and a device
// that does not answer keeps its row.
void QtPexd::OnManualUpdate()
{
    Vexmira::StartOnPool(DiscoveryWorker(), [] { PEXD_SendInquiry(); });
}

void QtPexd::OnCancel()
{
    emit CancleBtn_Clicked();
}

// Gathers the selected devices that can still be added into m_selDeviList and, once the operator
// agrees, signals the host, which reads the list from there.
void QtPexd::OnSelectDev()
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QModelIndexList rows =
        m_pUi->tableWidgetDevice->selectionModel()->selectedRows(QtPexdItemModel::ID_COLUMN);
    if (rows.isEmpty())
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select a device."), this, false);
        return;
    }
    // The selection model promises no order, so the rows are sorted by position first.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    m_selDeviList.clear();
    bool bInvalidPort = false;
    // Walks upwards, so the list comes out in reverse table order: selected rows 1, 3 and 5 are
    // stored as 5, 3, 1.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
    {
        const int iRow = it->row();
        // Devices already registered are left out without a word as long as another one remains.
        if (m_pItemModel->item(iRow, QtPexdItemModel::ADDED_COLUMN)->data(AddedRole).toBool())
            continue;
        const int iEntry = FindEntry(KeyOfRow(iRow));
        if (iEntry < 0)
            continue;
        if (!m_strDeviList[iEntry].byValid)
        {
            bInvalidPort = true;
            continue;
        }
        m_selDeviList.append(m_strDeviList[iEntry]);
    }
    // Counts the rows selected, not the devices left: with three selected and two already added,
    // the question still uses the plural.
    const bool bOne = rows.size() == 1;
    // Checked before the notice about existing devices, since with an unusable port among the rows
    // that notice would not be true of all of them.
    if (m_selDeviList.isEmpty() && bInvalidPort)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("The device reported a port outside 1-65535."), this,
                                                     false);
        return;
    }
    if (m_selDeviList.isEmpty())
    {
        pNotices->ShowInformationAtScreenRightBottom(
            bOne ? tr("This device already exist.") : tr("These devices already exist."), this, false);
        return;
    }
    // Only the answer 1 goes on. After a refusal the list stays filled, but without the signal the
    // host does not take it, and the next attempt clears it.
    if (ShowQuestionBox(tr("Information"),
                        bOne ? tr("Are you sure you want to add this device?")
                             : tr("Are you sure you want to add these devices?"),
                        this) == 1)
        emit SelectDevBtn_Clicked();
}

// On a click the header has already updated its indicator when this slot runs, so its order is
// used as it stands. The number cells move with their rows and are not renewed.
void QtPexd::SortTable(int iColumn)
{
    QHeaderView* pHeader = m_pUi->tableWidgetDevice->header();
    pHeader->setSortIndicatorShown(true);
    m_pUi->tableWidgetDevice->sortByColumn(iColumn, pHeader->sortIndicatorOrder());
}

#include "moc_QtPexd.cpp"
