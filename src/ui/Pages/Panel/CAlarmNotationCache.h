#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <deque>

// The five fields that pair an alarm's start row with its end row.
struct AlarmNotationKey
{
    int32_t iAlarmType = 0;
    int32_t iSourceType = 0;
    uint32_t uSourceLSH = 0;
    uint32_t uChannelLSH = 0;
    qint64 i64AlarmTime = 0;

    bool operator==(const AlarmNotationKey& other) const = default;
};

// Notations typed on start rows whose end row has not come yet, to be written into that end row. Rule
// alarms never end, so the cache keeps only the newest 1000 and lets the oldest go.
class CAlarmNotationCache
{
public:
    static constexpr int MaxEntries = 1000;

    // An empty text removes the key's entry; another text replaces it, or is added as the newest.
    void Put(const AlarmNotationKey& key, const QString& strText);
    void Remove(const AlarmNotationKey& key);
    // The key's text, which leaves the cache; empty when none is held.
    QString Take(const AlarmNotationKey& key);
    int Count() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        AlarmNotationKey key;
        QString strText;
    };
    std::deque<Entry> m_entries;
};
