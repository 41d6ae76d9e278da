#pragma once

#include "CRecordPair.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CFieldBinding.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A record copied whole between the page and a dialog that keeps it by another type of the same bytes.
template <class To, class From> void CopyRecord(To& to, const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    std::memcpy(Vexmira::RecordBytes(to).data(), Vexmira::RecordBytes(from).data(), sizeof(To));
}

// The block a per-channel service call takes, over a typed record.
template <class C, class R, class Id, class Channel, class Block, class T>
Block* ChannelBlock(R (C::*)(Id, Channel, Block*) const, T& record)
{
    return Vexmira::AsBlock<Block>(record);
}

// What a written record asks of the device besides the write.
enum class RebootRule
{
    None,
    Needed,               // takes effect after a reboot: the save report asks to reboot
    NeededUnlessNoReboot, // the same, except on devices that apply it at once (m_bNoReboot)
    Rebooting,            // the device reboots by itself: the report says so and asks nothing
};

// One SDK record of a page (or a table of per-channel slots of one record): how the frame reads it on
// the page's first visit, shows and reads its fields, compares it on closing and writes it on saving.
// Built with CDeviceConfig::Record and the setters below; rows of a page run in their order.
struct PageRecord
{
    using Channels = std::vector<std::pair<int32_t, int>>; // (SDK channel, slot index)

    const char* pszName = "";
    std::function<CRecordView()> view; // empty view: the record is not held (a block not allocated)
    // Reads the device into the working bytes of one slot (the whole record: channel -1, slot 0): 0, or
    // the error. Empty: read elsewhere (the first show, or a row before it that reads several records).
    // With bCallsOnCopy both run on the frame's job worker with a copy of the bytes.
    std::function<int(int32_t iChannel, uint8_t* pWorking)> get;
    // Writes one slot's working bytes (a writer may stamp the size word into them first): 0 or the
    // error. Empty: the page writes the record itself in its SaveDeviceInfo slot.
    std::function<int(int32_t iChannel, uint8_t* pWorking)> set;
    // Records one read fills besides the row's own (a plain record): their bytes follow the row's in
    // the buffer get is given, in this order.
    std::vector<std::function<CRecordView()>> alsoFills;
    // get and set use only the bytes they are given and what they captured by value (login id), with
    // services that keep no state: the frame runs them on its job's worker. A page with a row without
    // it is read (and a save with one written) on the GUI thread, as the rows reach into its records.
    bool bCallsOnCopy = false;
    std::function<Channels()> channels; // empty: one record
    size_t nSlotBytes = 0;
    std::function<bool()> when; // the record applies to this device; empty: always
    bool bReadOnVisit = true;   // false: read by the dialog's first show or its constructor
    bool bCompared = true;      // part of the unsaved-change question on closing
    int* pGetResult = nullptr;  // the read's result (the network read results)
    // The device refused the read (or the frame's read of it): the zeros in its place are never written
    // nor compared. A row whose failure the page does not handle itself also fails its page.
    bool bReadFailed = false;
    bool bOptional = false; // its page works without it (the page or its launcher tells what is missing)
    int* pResult = nullptr; // save-result slot: its label is reported when the write fails
    std::optional<Vexmira::OperationLogCode> logCode;
    const char* pszLogText = nullptr; // translated in the generic context ("QObject")
    RebootRule reboot = RebootRule::None;
    std::function<bool()> rebootWhen; // empty: every accepted write
    // On the GUI thread when a slot's write was accepted, before its fetched copy takes the working one.
    std::function<void()> accepted;
    CRecordBinding fields; // the page's widgets over the working copy

    PageRecord& When(std::function<bool()> fn)
    {
        when = std::move(fn);
        return *this;
    }
    PageRecord& PerChannel(size_t nBytes, std::function<Channels()> fn)
    {
        nSlotBytes = nBytes;
        channels = std::move(fn);
        return *this;
    }
    PageRecord& CallsOnCopy()
    {
        bCallsOnCopy = true;
        return *this;
    }
    PageRecord& ReadByFrame()
    {
        bReadOnVisit = false;
        return *this;
    }
    PageRecord& NotCompared()
    {
        bCompared = false;
        return *this;
    }
    PageRecord& ReadResult(int* p)
    {
        pGetResult = p;
        bOptional = true;
        return *this;
    }
    PageRecord& Optional()
    {
        bOptional = true;
        return *this;
    }
    PageRecord& Result(int* p)
    {
        pResult = p;
        return *this;
    }
    PageRecord& Log(Vexmira::OperationLogCode code, const char* pszText)
    {
        logCode = code;
        pszLogText = pszText;
        return *this;
    }
    PageRecord& Reboot(RebootRule rule, std::function<bool()> fn = {})
    {
        reboot = rule;
        rebootWhen = std::move(fn);
        return *this;
    }

    bool Applies() const { return !when || when(); }
    // The (channel, slot) pairs, with their bytes; one pair (-1, whole record) for a plain record.
    std::vector<std::pair<int32_t, CRecordView>> Slots() const
    {
        const CRecordView record = view ? view() : CRecordView();
        std::vector<std::pair<int32_t, CRecordView>> vecSlots;
        if (record.IsEmpty())
            return vecSlots;
        if (!channels)
        {
            vecSlots.emplace_back(-1, record);
            return vecSlots;
        }
        for (const auto& [iChannel, iSlot] : channels())
        {
            const CRecordView slot =
                iSlot >= 0 ? record.Slot(static_cast<size_t>(iSlot) * nSlotBytes, nSlotBytes) : CRecordView();
            if (!slot.IsEmpty())
                vecSlots.emplace_back(iChannel, slot);
        }
        return vecSlots;
    }
    bool Differs() const
    {
        if (bReadFailed)
            return false;
        const CRecordView record = view ? view() : CRecordView();
        return record.Differs();
    }
    // The result of a read of the record; a refusal keeps it from being written.
    void TakeReadResult(int iResult)
    {
        if (iResult != 0)
            bReadFailed = true;
    }
};

// A page of the dialog: its list row, its load flag and its records in the order they are read and
// written. The frame drives reading, showing, the widget reader, the close comparison, saving, the
// save report and the operation log from these rows; the page's own slots add what rows cannot say.
struct PageTable
{
    int iRow = -1;
    const char* pszName = "";
    bool* pFirst = nullptr; // true until the page's first visit; null: the page is never read
    std::vector<PageRecord> records;

    bool IsLoaded() const { return pFirst != nullptr && !*pFirst; }
    // A record the page needs could not be read: the page is shown disabled and takes no part in
    // reading the widgets, checking, comparing or saving.
    bool ReadFailed() const
    {
        for (const PageRecord& record : records)
        {
            if (record.bReadFailed && !record.bOptional && record.Applies())
                return true;
        }
        return false;
    }
    // Loaded, and its records were read: its widgets hold what the device holds.
    bool IsEditable() const { return IsLoaded() && !ReadFailed(); }
    PageRecord& Add(PageRecord record)
    {
        records.push_back(std::move(record));
        return records.back();
    }
};
