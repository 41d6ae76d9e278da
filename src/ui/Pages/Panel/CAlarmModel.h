#pragma once

#include "Alarm/Core/CAlarmListener.h"

#include <QIcon>
#include <QModelIndexList>
#include <QStandardItemModel>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

class CAlarmInfoEvent;

// The rows of the alarm list: one start row for each new alarm and one end row for each ended alarm,
// newest on top, at most 1000. It hears every alarm of the alarm centre. The centre's threads only
// queue a copy and wake the GUI thread when the queue was empty; the GUI thread turns the queued
// alarms into rows in their order and puts them in as one block of at most 128, so that a storm of
// alarms costs one insertion and one pair of signals per block and never holds the GUI thread long.
// A block's cells are there when its rows are announced: a sorted view places the new rows and does
// not sort the whole list again.
class CAlarmModel : public QStandardItemModel, public Vexmira::CAlarmListener
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 1000;
    // The most alarms one turn of the GUI thread makes rows of; more wait for the next turn.
    static constexpr int MaxBlockRows = 128;
    // The filter key of a row ("Filter" and the alarm type in three digits) on its Alarm Content cell.
    static constexpr int FilterKeyRole = Qt::UserRole + 1;
    static constexpr int NotationLength = 64;

    enum Column
    {
        ColumnId,
        ColumnTime,
        ColumnSource,
        ColumnDetail,
        ColumnContent,
        ColumnPreview,
        ColumnEmail,
        ColumnTvWall,
        ColumnPicture,
        ColumnNotation,
        ColumnCount
    };

    // Registers with the alarm centre, which replays the alarms it holds as start rows.
    explicit CAlarmModel(QObject* pParent = nullptr);
    ~CAlarmModel() override;

    // Any thread.
    void OnAlarm(const Vexmira::CAlarmInfo* pAlarm) override;
    void OnAlarmEnd(const Vexmira::CAlarmInfo* pAlarm) override;

    void SetSoundOn(bool bOn) { m_bSoundOn = bOn; }
    bool IsSoundOn() const { return m_bSoundOn; }
    void SetAutoPreview(bool bOn) { m_bAutoPreview = bOn; }
    bool IsAutoPreview() const { return m_bAutoPreview; }

    // Every row goes and numbering starts again at 1.
    void Clear();
    // The Preview cells of the rows that offer a preview, lowest alarm number first.
    QModelIndexList GetPreviewAlarms() const;

    // While a block is announced its rows are answered from the cells made for it.
    QVariant data(const QModelIndex& index, int iRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int iRole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every row built since the start, those a long block pushed out at once included.
    qint64 BuiltRows() const { return m_i64BuiltRows; }

    static QString FilterKey(int iType);
    // The sound field of the system options that a type plays; empty for none.
    static QString SoundFileOfType(int iType);

signals:
    // Around each block: the oldest iTrimmed rows go, then the block comes in at the top. A sorted view
    // moves many scattered rows at once more cheaply in the model's own order.
    void SignalBlockAboutToChange(int iTrimmed);
    void SignalBlockChanged();
    // After a block that holds a start row with a channel.
    void SignalUpdateAlarm();
    // Right after SignalUpdateAlarm while automatic preview is on.
    void SignalOutoPreview();

protected:
    void customEvent(QEvent* pEvent) override;

private:
    struct Row;
    // Type, source type, source LSH, channel LSH, time: what pairs an end row with its start row.
    using AlarmKey = std::tuple<int32_t, int32_t, uint32_t, uint32_t, qint64>;
    struct StartRow
    {
        int iNumber = 0;
        // The Notation cell of the start row once it is in the model; null while it is in the block.
        QStandardItem* pNotation = nullptr;
    };

    void Queue(const Vexmira::CAlarmInfo* pAlarm, bool bStart);
    void BuildRows();
    Row MakeRow(const Vexmira::CAlarmInfo& alarm, bool bStart);
    QList<QStandardItem*> MakeItems(const Row& row) const;
    void ForgetRows(int iFirst, int iCount);
    // The cell made for a row of the block being announced; null otherwise.
    QStandardItem* BlockItem(const QModelIndex& index) const;

    // Shared by every row: made once, not read from the resources per row.
    const QIcon m_iconPreview;
    const QIcon m_iconEmail;
    const QIcon m_iconTvWall;
    const QIcon m_iconPicture;
    // The cells of the block being inserted, newest row first; null outside the insertion.
    const std::vector<QList<QStandardItem*>>* m_pBlock = nullptr;
    // The row count once the block is in.
    int m_iBlockRows = 0;
    // Cells a listener wrote into while the block was announced.
    std::vector<QModelIndex> m_vecBlockWritten;
    bool m_bSoundOn = false;
    int32_t m_iRowCounter = 0;
    bool m_bAutoPreview = false;
    qint64 m_i64BuiltRows = 0;

    std::mutex m_mtxQueue;
    std::deque<std::unique_ptr<CAlarmInfoEvent>> m_queue;
    std::map<AlarmKey, StartRow> m_mapStarts;
};
