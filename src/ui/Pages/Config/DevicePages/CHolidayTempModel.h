#pragma once

#include <QStandardItemModel>

#include <quadrel/QuadrelChannelConfig.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

// The device's table of 32 holidays (read with command 1240, written with 1241 by the page's row on
// the frame's jobs) shown in six columns; the edit dialog changes the current block.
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

    using Block = std::array<uint8_t, BLOCK_BYTES>;

    // Empty until TakeRead.
    explicit CHolidayTempModel(QObject* pParent = nullptr);
    ~CHolidayTempModel() override;

    // The device's block and its write (0 or the error): both run on a job's worker.
    static std::optional<Block> ReadBlock(int iUserID);
    static int WriteBlock(int iUserID, uint8_t* pBlock);
    // What the read gave (nothing: refused) becomes both blocks and the table.
    void TakeRead(const std::optional<Block>& read);
    // The record of a row in the current block; null for a row outside the table.
    const uint8_t* GetHoliday(int iRow) const;
    bool SetHoliday(int iRow, const Record& record);
    bool IsTimeCross(int iRow, const Record& record) const;
    void RefreshTable();
    bool IsModified() const { return m_abyCurrent != m_abySaved; }
    // The device answered the read.
    bool WasRead() const { return m_bRead; }
    // The two blocks, for the dialog's unsaved-change check.
    uint8_t* CurrentBlock() { return m_abyCurrent.data(); }
    uint8_t* SavedBlock() { return m_abySaved.data(); }

    // The start and end texts of a record, as the table shows them.
    static QString StartText(const uint8_t* pRecord);
    static QString EndText(const uint8_t* pRecord);

private:
    std::array<uint8_t, BLOCK_BYTES> m_abyCurrent{};
    std::array<uint8_t, BLOCK_BYTES> m_abySaved{};
    bool m_bRead = false;
};
