/*
 * Turns alarm starts and ends, reported on other threads, into table rows on the GUI thread.
 * OnAlarm and OnAlarmEnd put a copy into a locked queue and post an event; customEvent answers it
 * with BuildRows, which takes a block, makes Row values, trims the bottom of the list and inserts
 * the new rows on top. m_mapStarts links an end to the number and notation of its start; it has no
 * lock and must stay in step with the rows that leave. During the insertion, data, setData and
 * flags work on the cells prepared for the block.
 */
#include "CAlarmModel.h"

#include "CAlarmInfoEvent.h"
#include "CAlarmPreviewWnd.h"

#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "Alarm/Core/CVCAAlarmInfoBase.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Public/CSingleton.h"
#include "Public/CSoundPlayer.h"
#include "Public/FormatDateTime.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace
{

const QColor kUnread(255, 0, 0, 255);
// The value a signed LSH of -1 takes after the casts in MakeRow.
constexpr uint32_t kNoLSH = 0xFFFFFFFFu;

enum SoundField
{
    SOUND_NONE,
    SOUND_MOTION,
    SOUND_VIDEO,
    SOUND_INPUT,
    SOUND_DEVICE
};

// A type without a case, such as 11, plays nothing, and SoundFileOfType then returns before it
// copies the system parameters.
SoundField SoundFieldOfType(int iType)
{
    switch (iType)
    {
    case 0:
        return SOUND_INPUT;
    case 2:
    case 6:
    case 9:
        return SOUND_VIDEO;
    case 3:
        return SOUND_MOTION;
    case 1:
    case 4:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return SOUND_DEVICE;
    default:
        return SOUND_NONE;
    }
}

// Types whose start row offers a preview whatever their channel; the others never, but a sensor
// alarm does when its input is linked to a channel.
bool HasPreview(int iType, bool bChannel)
{
    switch (iType)
    {
    case 1:
    case 4:
    case 5:
    case 7:
    case 8:
    case 12:
        return false;
    // Type 3 with a channel gives true, without one false.
    default:
        return bChannel;
    }
}

} // namespace

// The plain values of one list row, taken from the alarm up front so that the queued copy can be
// freed before the cells are made.
struct CAlarmModel::Row
{
    bool bStart = true;
    int iNumber = 0;
    QString strTime;
    QString strSource;
    QString strDetail;
    QString strTypeName;
    int32_t iType = 0;
    int32_t iSourceType = 0;
    uint32_t uSourceLSH = kNoLSH;
    uint32_t uChannelLSH = kNoLSH;
    qint64 i64Time = 0;
    int32_t iLogLSH = -1;
    uint32_t uPictureLSH = kNoLSH;
    bool bPreview = false;
    bool bVCA = false;
    QString strNotation;
};

CAlarmModel::CAlarmModel(QObject* pParent)
    : QStandardItemModel(0, ColumnCount, pParent), CAlarmListener(-1, -1),
      m_iconPreview(":/images/MainView/ButtonIcon/StartViewing.png"),
      m_iconEmail(":/images/AlarmEvent/Email.png"), m_iconTvWall(":/images/Tab/ico_Main-View.png"),
      m_iconPicture(":/images/MainView/Preview/snapshot.png")
{
    setObjectName("CAlarmModel");
    setHorizontalHeaderLabels({tr("ID"), tr("Alarm Time"), tr("Alarm Source"), tr("Alarm Detail"),
                               tr("Alarm Content"), tr("Preview"), tr("Send Email"), tr("Show In TV Wall"),
                               tr("Picture"), tr("Alarm Notation")});
    for (int iColumn = 0; iColumn < ColumnCount; ++iColumn)
        setHeaderData(iColumn, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    // Registration comes last, because alarms can arrive from this call on and need the finished
    // members and headers.
    Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->AddAlarmListener(this);
}

CAlarmModel::~CAlarmModel()
{
    // Waits for a delivery under way; what is still queued goes with the queue.
    Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveAlarmListener(this);
}

void CAlarmModel::OnAlarm(const Vexmira::CAlarmInfo* pAlarm)
{
    Queue(pAlarm, true);
}

void CAlarmModel::OnAlarmEnd(const Vexmira::CAlarmInfo* pAlarm)
{
    Queue(pAlarm, false);
}

// The alarm is copied before the lock is taken, so the mutex is held just for the push and
// reporting threads hardly wait for each other.
void CAlarmModel::Queue(const Vexmira::CAlarmInfo* pAlarm, bool bStart)
{
    if (pAlarm == nullptr)
        return;
    auto pEvent = std::make_unique<CAlarmInfoEvent>(*pAlarm, bStart);
    bool bWake = false;
    {
        std::lock_guard<std::mutex> lock(m_mtxQueue);
        // Has to be read before the push. A queue that already holds alarms has its wake coming,
        // from the first push or from BuildRows when it left a rest.
        bWake = m_queue.empty();
        m_queue.push_back(std::move(pEvent));
    }
    // One wake for everything queued until the GUI thread takes the queue.
    if (bWake)
        QCoreApplication::postEvent(this, new QEvent(VxEvent::ModuleEvent));
}

// Qt delivers a posted event on the thread the model lives in, whichever thread posted it.
void CAlarmModel::customEvent(QEvent* pEvent)
{
    if (pEvent->type() == VxEvent::ModuleEvent)
        BuildRows();
    else
        QStandardItemModel::customEvent(pEvent);
}

QString CAlarmModel::FilterKey(int iType)
{
    // Type 7 gives Filter007.
    return QStringLiteral("Filter%1").arg(iType, 3, 10, QLatin1Char('0'));
}

QString CAlarmModel::SoundFileOfType(int iType)
{
    const Vexmira::CSystemParam* pParam =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    const SoundField field = SoundFieldOfType(iType);
    if (pParam == nullptr || field == SOUND_NONE)
        return QString();
    const Vexmira::SYSTEM_PARAM_DATA data = pParam->GetDataCopy();
    switch (field)
    {
    case SOUND_MOTION:
        return FixedNameToQString(data.MotionSoundFile);
    case SOUND_VIDEO:
        return FixedNameToQString(data.VideoAbnormalSoundFile);
    case SOUND_INPUT:
        return FixedNameToQString(data.AlarmInputSoundFile);
    case SOUND_DEVICE:
        return FixedNameToQString(data.DeviceAbnormalSoundFile);
    case SOUND_NONE:
        break;
    }
    return QString();
}

// Also numbers the row: a start takes the next number and enters m_mapStarts, an end looks its
// start up there. Rows must therefore be made in queue order, or an end could miss a start from
// the same block.
CAlarmModel::Row CAlarmModel::MakeRow(const Vexmira::CAlarmInfo& alarm, bool bStart)
{
    Row row;
    row.bStart = bStart;
    row.iType = alarm.GetType();
    row.iSourceType = alarm.GetSourceType();
    row.uSourceLSH = static_cast<uint32_t>(alarm.GetDeviceLSH());
    row.uChannelLSH = static_cast<uint32_t>(alarm.GetChannelLSH());
    row.i64Time = alarm.GetTime();
    row.iLogLSH = alarm.GetLogLSH();
    // An end shows the moment its row is made. i64Time keeps the alarm's own time in both cases,
    // because the key is built from it.
    const qint64 i64Shown = bStart ? row.i64Time : QDateTime::currentSecsSinceEpoch();
    row.strTime = QString::fromStdString(Vexmira::FormatDateTime(i64Shown));
    switch (row.iSourceType)
    {
    case Vexmira::CAlarmInfo::SOURCE_DEVICE:
        row.strSource = tr("DVR");
        break;
    case Vexmira::CAlarmInfo::SOURCE_NVR:
        row.strSource = tr("NVR");
        break;
    case Vexmira::CAlarmInfo::SOURCE_DECODER:
        row.strSource = tr("Decoder");
        break;
    default:
        break;
    }
    row.strDetail = LocalToQString(alarm.GetSourceText().c_str());
    row.strTypeName = LocalToQString(alarm.GetTypeName());
    row.bVCA = Vexmira::IsVCAAlarmType(row.iType);
    if (row.bVCA)
    {
        // If the object is not of this class, the picture stays kNoLSH and the row gets no picture
        // button.
        if (const auto* pVCA = dynamic_cast<const Vexmira::CVCAAlarmInfoBase*>(&alarm))
            row.uPictureLSH = static_cast<uint32_t>(pVCA->GetPictureLSH());
    }
    row.bPreview = bStart && HasPreview(row.iType, row.uChannelLSH != kNoLSH);

    const AlarmKey key{row.iType, row.iSourceType, row.uSourceLSH, row.uChannelLSH, row.i64Time};
    if (bStart)
    {
        row.iNumber = ++m_iRowCounter;
        // A second start with the same key replaces the first, so a later end pairs with the newer
        // one. BuildRows fills in the cell pointer once the items are in the model.
        m_mapStarts[key] = StartRow{row.iNumber, nullptr};
        return row;
    }
    // An end row shows the number of its start row, and takes its notation, while that row is listed.
    const auto it = m_mapStarts.find(key);
    // With the counter at 41, an end without a listed start becomes row 42. A matched entry stays
    // in the map, so a repeated end gets the same number again.
    if (it == m_mapStarts.end())
    {
        row.iNumber = ++m_iRowCounter;
        return row;
    }
    row.iNumber = it->second.iNumber;
    if (it->second.pNotation != nullptr)
        row.strNotation = it->second.pNotation->text();
    return row;
}

// The cells have no owner until BuildRows hands them to the model with setItem.
QList<QStandardItem*> CAlarmModel::MakeItems(const Row& row) const
{
    QList<QStandardItem*> items;
    for (int iColumn = 0; iColumn < ColumnCount; ++iColumn)
    {
        auto* pItem = new QStandardItem;
        pItem->setForeground(kUnread);
        pItem->setEditable(false);
        items.append(pItem);
    }
    items[ColumnId]->setText(QString::number(row.iNumber));
    // A numeric key, since as text 10 would sort before 9. Row 7 gets 1007.
    items[ColumnId]->setData(row.iNumber + 1000, VxRole::SortKeyRole);
    items[ColumnTime]->setText(row.strTime);
    items[ColumnSource]->setText(row.strSource);
    items[ColumnDetail]->setText(row.strDetail);
    items[ColumnDetail]->setToolTip(PlainToolTip(row.strDetail));
    items[ColumnContent]->setText(row.strTypeName + QLatin1Char(' ') +
                                  (row.bStart ? tr("Start") : tr("Stop")));
    items[ColumnContent]->setData(FilterKey(row.iType), FilterKeyRole);

    // This cell carries the data of the whole alarm. ForgetRows rebuilds the AlarmKey from its
    // roles, so a change to the key needs the same change here and there.
    QStandardItem* pPreview = items[ColumnPreview];
    pPreview->setData(row.iNumber, VxRole::AlarmNumberRole);
    pPreview->setData(row.i64Time, VxRole::AlarmTimeRole);
    pPreview->setData(row.iSourceType, VxRole::AlarmSourceTypeRole);
    pPreview->setData(row.strDetail, VxRole::AlarmSourceTextRole);
    pPreview->setData(row.strTypeName, VxRole::AlarmTypeNameRole);
    pPreview->setData(row.iType, VxRole::AlarmTypeRole);
    pPreview->setData(row.uSourceLSH, VxRole::DeviceKeyRole);
    pPreview->setData(row.uChannelLSH, VxRole::ChannelKeyRole);
    pPreview->setData(row.bStart, VxRole::AlarmStartRole);
    pPreview->setData(row.iLogLSH, VxRole::AlarmLogKeyRole);
    if (row.bPreview)
    {
        pPreview->setIcon(m_iconPreview);
        pPreview->setData(true, VxRole::ButtonRole);
    }
    if (row.bStart)
    {
        items[ColumnEmail]->setIcon(m_iconEmail);
        items[ColumnEmail]->setData(true, VxRole::ButtonRole);
    }
    if (row.bStart && row.uChannelLSH != kNoLSH)
    {
        items[ColumnTvWall]->setIcon(m_iconTvWall);
        items[ColumnTvWall]->setData(true, VxRole::ButtonRole);
    }
    if (row.bStart && row.bVCA)
    {
        // The key is stored even when it is kNoLSH; icon and button need a real picture.
        items[ColumnPicture]->setData(row.uPictureLSH, VxRole::CaptureKeyRole);
        if (row.uPictureLSH != kNoLSH)
        {
            items[ColumnPicture]->setIcon(m_iconPicture);
            items[ColumnPicture]->setData(true, VxRole::ButtonRole);
        }
    }
    QStandardItem* pNotation = items[ColumnNotation];
    // Undoes the read-only setting from the loop above for this one column.
    pNotation->setEditable(true);
    pNotation->setData(NotationLength, VxRole::MaxLengthRole);
    if (!row.strNotation.isEmpty())
        pNotation->setText(row.strNotation);
    return items;
}

// Must run on the GUI thread, as the map and the items have no lock. The steps depend on their
// order: number the rows, trim, insert, link the notation cells, then signal.
void CAlarmModel::BuildRows()
{
    std::vector<std::unique_ptr<CAlarmInfoEvent>> vecEvents;
    bool bMore = false;
    {
        std::lock_guard<std::mutex> lock(m_mtxQueue);
        // 300 waiting alarms are taken as 128, 128 and 44 in three turns.
        const size_t uTake = std::min<size_t>(m_queue.size(), MaxBlockRows);
        for (size_t i = 0; i < uTake; ++i)
        {
            vecEvents.push_back(std::move(m_queue.front()));
            m_queue.pop_front();
        }
        // Queue posts no wake while alarms are waiting, so a rest must get its wake from here or
        // it would stay in the queue.
        bMore = !m_queue.empty();
    }
    // The rest waits for the next turn of the event loop, so that the GUI thread never stalls for long.
    if (bMore)
        QCoreApplication::postEvent(this, new QEvent(VxEvent::ModuleEvent));
    if (vecEvents.empty())
        return;

    std::vector<Row> vecRows;
    vecRows.reserve(vecEvents.size());
    for (const std::unique_ptr<CAlarmInfoEvent>& pEvent : vecEvents)
        vecRows.push_back(MakeRow(*pEvent->GetAlarmInfo(), pEvent->IsStart()));
    vecEvents.clear();
    m_i64BuiltRows += static_cast<qint64>(vecRows.size());

    bool bChannelStart = false;
    QStringList lstSounds;
    // Remembers the answer for each type, the empty one too, so that a block of equal alarms
    // copies the system parameters at most once.
    std::map<int, QString> mapSoundOfType;
    for (const Row& row : vecRows)
    {
        bChannelStart = bChannelStart || (row.bStart && row.uChannelLSH != kNoLSH);
        if (m_bSoundOn)
        {
            auto itSound = mapSoundOfType.find(row.iType);
            if (itSound == mapSoundOfType.end())
                itSound = mapSoundOfType.emplace(row.iType, SoundFileOfType(row.iType)).first;
            const QString& strFile = itSound->second;
            // One request per sound and block: the sound would still be playing for the rest.
            if (!strFile.isEmpty() && !lstSounds.contains(strFile))
                lstSounds.append(strFile);
        }
    }

    // Only the newest rows of a long block would stay; the older ones count and sound all the same.
    const int iShown = static_cast<int>(std::min<size_t>(vecRows.size(), MaxRows));
    // Rows before this index do not reach the model, so their starts must leave the map as well.
    // 1200 rows would give 200; a block no longer than MaxRows gives 0.
    const size_t uFirstShown = vecRows.size() - static_cast<size_t>(iShown);
    for (size_t i = 0; i < uFirstShown; ++i)
    {
        const Row& row = vecRows[i];
        if (row.bStart)
            m_mapStarts.erase(
                AlarmKey{row.iType, row.iSourceType, row.uSourceLSH, row.uChannelLSH, row.i64Time});
    }
    // Makes room before the insertion, so the list does not pass MaxRows on the way: with 950 rows
    // listed and 128 new ones, 872 stay and 78 go.
    const int iKeep = std::max(0, std::min(rowCount(), MaxRows - iShown));
    const int iTrimmed = rowCount() - iKeep;
    emit SignalBlockAboutToChange(iTrimmed);
    if (iTrimmed > 0)
    {
        // Has to come before removeRows, which deletes the cells that the keys are read from and
        // that pNotation points to.
        ForgetRows(iKeep, iTrimmed);
        removeRows(iKeep, iTrimmed);
    }

    // The block goes in at the top in one insertion, newest first. Its cells are made first and answered
    // from there while the rows are announced, so a sorted or filtered view places each row as it
    // comes; filling empty rows after would make it sort the whole list again for every block.
    std::vector<QList<QStandardItem*>> vecItems;
    // vecRows runs oldest first and the list newest first: of five rows, i = 0 takes vecRows[4].
    vecItems.reserve(static_cast<size_t>(iShown));
    for (int i = 0; i < iShown; ++i)
        vecItems.push_back(MakeItems(vecRows[vecRows.size() - 1 - static_cast<size_t>(i)]));
    m_pBlock = &vecItems;
    // Counted after the trim, for example 872 + 128 = 1000. BlockItem compares it with the live
    // count to tell whether the new rows are in.
    m_iBlockRows = rowCount() + iShown;
    m_vecBlockWritten.clear();
    insertRows(0, iShown);
    // Reset before the cells move into the model, so that the base class answers for them from
    // here on and no pointer to the local vector remains.
    m_pBlock = nullptr;
    {
        // setItem would report a change for each cell, though the views could already read these
        // values while the rows were announced.
        const QSignalBlocker blocker(this);
        for (int i = 0; i < iShown; ++i)
        {
            const Row& row = vecRows[vecRows.size() - 1 - static_cast<size_t>(i)];
            const QList<QStandardItem*>& items = vecItems[static_cast<size_t>(i)];
            for (int iColumn = 0; iColumn < ColumnCount; ++iColumn)
                setItem(i, iColumn, items[iColumn]);
            if (row.bStart)
            {
                const auto it = m_mapStarts.find(
                    AlarmKey{row.iType, row.iSourceType, row.uSourceLSH, row.uChannelLSH, row.i64Time});
                // Two starts with one key in the same block, say numbers 5 and 6, share an entry
                // that holds 6, so just row 6 links its cell.
                if (it != m_mapStarts.end() && it->second.iNumber == row.iNumber)
                    it->second.pNotation = items[ColumnNotation];
            }
        }
    }
    // Told cell by cell, so that a view sorted by another column keeps its order.
    for (const QModelIndex& written : std::exchange(m_vecBlockWritten, {}))
        emit dataChanged(written, written);
    emit SignalBlockChanged();

    // Comes after the insertion, so that a slot finds the new rows in place.
    if (bChannelStart)
    {
        emit SignalUpdateAlarm();
        if (m_bAutoPreview)
            emit SignalOutoPreview();
    }
    for (const QString& strFile : lstSounds)
        CSoundPlayer::Play(ToAbsolutePath(strFile));
}

// With 3 new rows over 10 old ones, m_iBlockRows is 13. While the count is still 10, row 0 is an
// old row and the result is null; at 13, rows 0 to 2 come from the block and row 3 from the model.
QStandardItem* CAlarmModel::BlockItem(const QModelIndex& index) const
{
    // Before the rows are in, the first rows are still the old ones.
    if (m_pBlock == nullptr || !index.isValid() || index.parent().isValid() ||
        static_cast<size_t>(index.row()) >= m_pBlock->size() || index.column() >= ColumnCount ||
        QStandardItemModel::rowCount() != m_iBlockRows)
        return nullptr;
    return (*m_pBlock)[static_cast<size_t>(index.row())][index.column()];
}

// insertRows adds rows without items, so a view asking during the announcement would otherwise
// read empty values.
QVariant CAlarmModel::data(const QModelIndex& index, int iRole) const
{
    if (const QStandardItem* pItem = BlockItem(index))
        return pItem->data(iRole);
    return QStandardItemModel::data(index, iRole);
}

bool CAlarmModel::setData(const QModelIndex& index, const QVariant& value, int iRole)
{
    // A listener of the insertion writing into a new row writes into the cell that goes in.
    if (QStandardItem* pItem = BlockItem(index))
    {
        pItem->setData(value, iRole);
        // The cell is in no model yet and cannot report its change, so BuildRows emits dataChanged
        // for this index after the cells are set.
        m_vecBlockWritten.push_back(index);
        return true;
    }
    return QStandardItemModel::setData(index, value, iRole);
}

// For a row without items the base class would report every cell as editable.
Qt::ItemFlags CAlarmModel::flags(const QModelIndex& index) const
{
    if (const QStandardItem* pItem = BlockItem(index))
        return pItem->flags();
    return QStandardItemModel::flags(index);
}

// Drops the entries of start rows about to be removed, so that a late end does not read the text
// of a deleted notation cell.
void CAlarmModel::ForgetRows(int iFirst, int iCount)
{
    for (int iRow = iFirst; iRow < iFirst + iCount; ++iRow)
    {
        const QStandardItem* pPreview = item(iRow, ColumnPreview);
        // An end row carries the key of its start but owns no entry.
        if (pPreview == nullptr || !pPreview->data(VxRole::AlarmStartRole).toBool())
            continue;
        const auto it = m_mapStarts.find(AlarmKey{pPreview->data(VxRole::AlarmTypeRole).toInt(),
                                                  pPreview->data(VxRole::AlarmSourceTypeRole).toInt(),
                                                  pPreview->data(VxRole::DeviceKeyRole).toUInt(),
                                                  pPreview->data(VxRole::ChannelKeyRole).toUInt(),
                                                  pPreview->data(VxRole::AlarmTimeRole).toLongLong()});
        // Comparing the cell protects a newer start with the same key: the entry then points to
        // that row and must outlive the older one.
        if (it != m_mapStarts.end() && it->second.pNotation == item(iRow, ColumnNotation))
            m_mapStarts.erase(it);
    }
}

void CAlarmModel::Clear()
{
    // The entries point to cells that removeRows deletes. Alarms still in the queue are kept and
    // arrive afterwards, numbered from 1.
    m_mapStarts.clear();
    removeRows(0, rowCount());
    m_iRowCounter = 0;
}

QModelIndexList CAlarmModel::GetPreviewAlarms() const
{
    return CAlarmPreviewWnd::PreviewAlarms(this);
}

#include "moc_CAlarmModel.cpp"
