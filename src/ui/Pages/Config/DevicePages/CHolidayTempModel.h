#pragma once

#include <QStandardItemModel>

#include <quadrel/QuadrelChannelConfig.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

// The device's table of 32 holidays, read once at construction (command 1240) and shown in six
// columns; the edit dialog changes the current block, SaveHolidayCfg sends it when it differs from
// what the device holds.
class CHolidayTempModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr size_t BLOCK_BYTES = sizeof(QDR_HOLIDAY_CFG);
    static constexpr size_t RECORD_BYTES = sizeof(QDR_HOLIDAY_ENTRY);
    static constexpr int HOLIDAYS = static_cast<int>(std::size(QDR_HOLIDAY_CFG{}.entries));
    static constexpr int BUTTON_ROLE = 134; // a button cell of the table view
    // Fields of a record: enable, date mode (0 by month, 1 by week, 2 by day), the date area, the name.
    static constexpr size_t ENABLE = offsetof(QDR_HOLIDAY_ENTRY, enable);
    static constexpr size_t MODE = offsetof(QDR_HOLIDAY_ENTRY, dateMode);
    static constexpr size_t DATES = offsetof(QDR_HOLIDAY_ENTRY, date);
    static constexpr size_t NAME = offsetof(QDR_HOLIDAY_ENTRY, name);
    static constexpr size_t NAME_BYTES = sizeof(QDR_HOLIDAY_ENTRY::name);
    using Record = std::array<uint8_t, RECORD_BYTES>;

    CHolidayTempModel(int iUserID, QObject* pParent = nullptr);
    ~CHolidayTempModel() override;

    bool GetHolidayCfg(uint8_t* pDestination) const;
    // False only when the device refused the write.
    bool SaveHolidayCfg();
    // The record of a row in the current block; null for a row outside the table.
    const uint8_t* GetHoliday(int iRow) const;
    bool SetHoliday(int iRow, const Record& record);
    bool IsTimeCross(int iRow, const Record& record) const;
    void RefreshTable();
    bool IsModified() const { return m_abyCurrent != m_abySaved; }
    // The device answered the read of the constructor.
    bool WasRead() const { return m_bRead; }
    // The two blocks, for the dialog's unsaved-change check.
    uint8_t* CurrentBlock() { return m_abyCurrent.data(); }
    uint8_t* SavedBlock() { return m_abySaved.data(); }

    // The start and end texts of a record, as the table shows them.
    static QString StartText(const uint8_t* pRecord);
    static QString EndText(const uint8_t* pRecord);

private:
    int m_iUserID;
    std::array<uint8_t, BLOCK_BYTES> m_abyCurrent{};
    std::array<uint8_t, BLOCK_BYTES> m_abySaved{};
    bool m_bRead = false;
};
