#pragma once

#include "CHandle.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace Vexmira
{

class CStream;

// Keeps what the main view shows (the stream of each live window, the cycling groups with their
// cycle settings, the layout text) and saves it in the database so that the next start can resume
// it. Loaded by Start at module start-up, saved by Stop at shut-down. Reached through
// CSingleton<CWorkStateMgr>::GetInstance().
class CWorkStateMgr : public CSingleton<CWorkStateMgr>, private CNoncopyable
{
    friend class CSingleton<CWorkStateMgr>;

public:
    // (stream LSH, window index)
    using WindowStream = std::pair<int32_t, int32_t>;
    // (group LSH, cycle time followed by the window indexes)
    using GroupCycle = std::pair<int32_t, std::vector<int32_t>>;

    void Start();
    // Writes the state to the database.
    void Stop() { Persist(); }
    // Writes the state now, so that a crash later comes back to it.
    void Persist();

    // Takes a "Preview" reference for the stream; false when the handle is empty or its stream is gone.
    bool AddWindowStream(const CHandle<CStream>& hStream, int32_t iWindowIndex);
    void RemoveWindowStream(int32_t iStreamLSH);
    // Nothing for an empty list.
    void AddGroupCycle(int32_t iGroupLSH, const std::vector<int32_t>& vecCycle);
    bool IsGroupCycling(int32_t iGroupLSH) const;
    // Forgets the window streams and cycles, in memory and in the database.
    void Clear();
    // Forgets the whole state in memory without saving it or releasing stream references: the module
    // reset of the tests.
    void Reset();
    void SetLayoutText(const std::string& strText);
    // Called before a group is deleted: it stops cycling, and its cameras leave the windows.
    void OnGroupDeleted(int32_t iGroupLSH);

    // What the live view resumes from.
    std::string GetLayoutText() const;
    std::list<WindowStream> GetWindowStreams() const;
    std::list<GroupCycle> GetGroupCycles() const;

    bool IsStreamInUse(int32_t iStreamLSH) const;
    bool IsGroupInUse(int32_t iGroupLSH) const;
    bool IsDeviceInUse(int32_t iDeviceLSH) const;
    bool IsSMSInUse(int32_t iSMSLSH) const;

    std::string DumpState() const;
    // The shell's name for the same text (taken when an exception leaves the event loop).
    std::string GetStateText() const { return DumpState(); }

private:
    struct CWindowEntry
    {
        int32_t m_iStreamLSH;
        int32_t m_iWindowIndex;
        // Entries loaded from the database hold no stream reference, so they release none.
        bool m_bReferenced;
    };

    CWorkStateMgr() = default;
    ~CWorkStateMgr() = default;

    // Removes the first window entry of the stream; whether it held a reference, in bReferenced.
    bool RemoveFirstWindowLocked(int32_t iStreamLSH, bool& bReferenced);

    std::list<CWindowEntry> m_lstWindowStreams;
    std::list<GroupCycle> m_lstGroupCycles;
    std::string m_strLayoutText;
    mutable KOLT_Mutex m_mutex;
};

} // namespace Vexmira
