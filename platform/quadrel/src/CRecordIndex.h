#pragma once
// The world's recordings. Every recorder (a device or an NVR) keeps, per channel, a deterministic
// index worked out from the world clock's "now": hourly files over the last 7 local calendar days
// (today included) with a daily gap from 02:00 to 02:20, motion events every 13 minutes (20 s),
// alarm-input events, pictures every 5 minutes and labels. Explicit recordings of the world file
// replace the schedule of their channel. All times are seconds since 1970; calendar rules (days,
// hours, the gap) follow the local time zone.

#include <quadrel/SimControl.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace QuadrelSim
{

// File types of the record-file search.
enum RecordFileType : int
{
    RecordContinuous = 0,
    RecordMotion = 1,
    RecordAlarm = 2,
    RecordAnyType = 255,
};

// Which recordings of a recorder: its own channel, or (PC-NVR) the channel of another device that
// the recorder kept.
struct RecordKey
{
    int recorderId = 0;     // world device ID of the device or NVR holding the files
    int channel = 0;        // the recorder's channel number; for a PC-NVR key the source's channel
    int sourceDeviceId = 0; // 0: the recorder's own channel; else the PC-NVR's source device
};

// One recorded file. Its range is [start, end): the next file of a run starts at this end.
struct RecordedFile
{
    std::string name; // 22 characters, see the naming below
    int64_t start = 0;
    int64_t end = 0;
    uint32_t size = 0; // bytes, kBytesPerSecond per second
    int fileType = RecordContinuous;
    bool locked = false;
    // The camera the pictures come from: the recorder itself, the source of an NVR's IP channel or
    // the PC-NVR's source device; sourceChannel is that device's channel number.
    int sourceDeviceId = 0;
    int sourceChannel = 0;
    int recorderId = 0;
    int channel = 0; // the key's channel
    bool pcNvr = false;
    // A file on a network disk of the recorder: disk 8..11 and value 0/1 give NAS number
    // (disk - 8) * 2 + value; dataDir is its data folder number. nasDisk -1: a local disk.
    int nasDisk = -1;
    int nasValue = 0;
    int dataDir = 0;
};

// An event of the event search: one record per instant, with the channels that recorded it.
struct RecordedEvent
{
    int64_t start = 0;
    int64_t end = 0;
    std::vector<int> channels; // recorder channel numbers, ascending
};

struct RecordedPicture
{
    std::string name; // at most 63 characters, ends in ".jpg"
    int64_t time = 0;
    uint32_t size = 0; // the listed size: an upper bound of the picture's bytes
    std::string cardNumber;
};

struct RecordLabel
{
    int64_t time = 0;
    std::string name;
    std::string id; // at most 63 characters, unique in the world
};

class CRecordIndex
{
public:
    static constexpr uint32_t kBytesPerSecond = 65536;
    static constexpr int kMaxPerSearch = 4000; // entries one search handle hands out at most

    static CRecordIndex& Instance();

    // ---- queries (each one a snapshot at the world's present "now") ----
    // Files that overlap [from, to] (both included, a file touching `from` with its end counts), in
    // start order; fileType 255 any. Empty for an unknown recorder or channel.
    std::vector<RecordedFile> Files(const RecordKey& key, int64_t from, int64_t to,
                                    int fileType = RecordAnyType) const;
    // Whether the recorder has that channel (for a PC-NVR key: keeps that device's channel).
    bool HasChannel(const RecordKey& key) const;
    // The file of that name on the recorder (own channels and PC-NVR sources), false when none.
    bool FindFile(int recorderId, const std::string& name, RecordedFile* file) const;
    // Events of a recorder in [from, to]: major 0 motion on the flagged channels (recorder channel
    // numbers), 1 alarm input on the flagged inputs (indexes from 0).
    std::vector<RecordedEvent> Events(int recorderId, int major, const std::vector<int>& flags, int64_t from,
                                      int64_t to) const;
    // Motion events of a channel whose area meets the given cells (64 rows of 96 bytes, non-zero
    // = selected) and whose strength (1..3) reaches 4 - level, level 1..3.
    std::vector<std::pair<int64_t, int64_t>> SmartHits(const RecordKey& key, int64_t from, int64_t to,
                                                       const uint8_t* area, int level) const;
    std::vector<RecordedPicture> Pictures(const RecordKey& key, int64_t from, int64_t to) const;
    // Whether a motion event now, or a lost signal, that a channel's written detection links to the
    // device's alarm output raises it.
    bool DetectionRaises(int recorderId, int output) const;
    // The JPEG of a listed picture, false when the recorder has no picture of that name.
    bool PictureBytes(int recorderId, const std::string& name, std::vector<uint8_t>* jpeg) const;

    // ---- labels (kept until the world is reset) ----
    // Adds a label; an empty name is stored as given. The new ID goes to *id.
    bool InsertLabel(const RecordKey& key, int64_t time, const std::string& name, std::string* id);
    std::vector<RecordLabel> Labels(const RecordKey& key, int64_t from, int64_t to) const;
    bool RenameLabel(int recorderId, const std::string& id, const std::string& name);
    bool DeleteLabel(int recorderId, const std::string& id);
    bool LabelExists(int recorderId, const std::string& id) const;

    // ---- NAS shares of the world (a recorder's network disks) ----
    bool ShareExists(const std::string& host, const std::string& share) const;
    // The NAS file of that name in the share "<dir>/datadir<n>" of host, false when none.
    bool FindNasFile(const std::string& host, const std::string& share, const std::string& name,
                     RecordedFile* file) const;

    // The NAS files of a share on a recorder channel that overlap [from, to], in start order.
    std::vector<RecordedFile> NasFiles(const std::string& host, const std::string& share, int channel,
                                       int64_t from, int64_t to) const;

    void Reset(); // labels go; the search options return to their defaults

    // ---- how searches answer (world controls) ----
    struct SearchOptions
    {
        int64_t busyMs = 0;     // world time a new search answers "still searching"
        int failAfter = -1;     // the next searches fail after this many entries; -1 never
        uint32_t failError = 0; // the error they leave
        int failCount = 0;      // searches still to fail
        int limit = kMaxPerSearch;
    };
    SearchOptions Options() const;
    void SetOptions(const SearchOptions& options);
    // Options for a search that opens now: takes one of the failing searches.
    SearchOptions TakeOptions();

    // Local calendar fields <-> seconds since 1970; an invalid date gives -1.
    static int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second);
    static void LocalFields(int64_t seconds, int fields[6]); // year, month, day, hour, minute, second

    // File names: "ch" + channel (2 digits) + disk (2) + value (2) + data folder (2) + start as
    // yyyymmddhhmm (12) = 22 characters; local files use disk 01, value 00, folder 00.
    static std::string FileName(int channel, int disk, int value, int dataDir, int64_t start);
    // The NAS path of a disk: address + directory (its first "/" after the first character turned
    // into "_") + "/datadir" + folder number.
    static std::string NasPath(const std::string& address, const std::string& directory, int dataDir);

private:
    CRecordIndex() = default;

    mutable std::mutex m_mtxLabels; // labels and options
    SearchOptions m_struOptions;
    std::map<std::pair<int, int>, std::vector<RecordLabel>> m_mapLabels; // (recorder, channel)
    uint64_t m_uNextLabel = 1;
};

} // namespace QuadrelSim
