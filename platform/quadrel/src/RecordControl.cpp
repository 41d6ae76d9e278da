// SimControl and the companion view of the world's recordings: thin calls into the recording index.

#include "CRecordIndex.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

namespace QuadrelSim
{

// Runs edit on the device's live setup while m_mtxWorld is held, so the change happens under the
// world's lock. The mutex is recursive, so a callback may enter the world again on the same
// thread. An unknown id returns false and edit is not called.
bool CSimWorld::EditDevice(int id, const std::function<void(DeviceSetup&)>& edit)
{
    std::lock_guard<std::recursive_mutex> lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    if (!device)
        return false;
    edit(device->MutableSetup());
    return true;
}

// Reads all the options, changes one and writes the set back, so limit and failure settings made
// earlier stay. A negative time counts as 0, which means no busy phase.
void SetSearchBusy(int64_t ms)
{
    CRecordIndex::SearchOptions options = CRecordIndex::Instance().Options();
    options.busyMs = ms < 0 ? 0 : ms;
    CRecordIndex::Instance().SetOptions(options);
}

void FailSearchAfter(int after, uint32_t error, int count)
{
    CRecordIndex::SearchOptions options = CRecordIndex::Instance().Options();
    // A negative value must not reach the search, where it means that no failure is planned.
    // Clamped to 0, it makes the first fetch fail.
    options.failAfter = after < 0 ? 0 : after;
    options.failError = error;
    options.failCount = count;
    CRecordIndex::Instance().SetOptions(options);
}

void SetSearchLimit(int limit)
{
    CRecordIndex::SearchOptions options = CRecordIndex::Instance().Options();
    // 0 is a real limit that leaves searches empty; a negative value brings back the default
    // maximum.
    options.limit = limit < 0 ? CRecordIndex::kMaxPerSearch : limit;
    CRecordIndex::Instance().SetOptions(options);
}

bool SetRecordSchedule(int id, RecordSchedule schedule)
{
    return CSimWorld::Instance().EditDevice(id, [&](DeviceSetup& d) { d.recordSchedule = schedule; });
}

// Refuses a recording that is empty, runs backwards or starts before 0. Overlaps with recordings
// already in the list are not checked here.
bool AddRecording(int id, const RecordingSetup& recording)
{
    if (recording.end <= recording.start || recording.start < 0)
        return false;
    return CSimWorld::Instance().EditDevice(id, [&](DeviceSetup& d) { d.recordings.push_back(recording); });
}

// Returns the new label's id, or an empty string if the index refuses the label.
std::string AddLabel(int id, int channel, int64_t time, const std::string& name)
{
    std::string label;
    return CRecordIndex::Instance().InsertLabel({id, channel, 0}, time, name, &label) ? label : std::string();
}

// Takes today's date from the world clock and replaces the time of day. The offset is added to the
// day field, so the 31st with offset 1 goes to LocalSeconds as day 32.
int64_t WorldLocalTime(int dayOffset, int hour, int minute, int second)
{
    int f[6];
    // The clock counts milliseconds, while the index's calendar functions take seconds.
    CRecordIndex::LocalFields(CSimWorld::Instance().Clock().Now() / 1000, f);
    return CRecordIndex::LocalSeconds(f[0], f[1], f[2] + dayOffset, hour, minute, second);
}

bool NasShareExists(const std::string& host, const std::string& share)
{
    return CRecordIndex::Instance().ShareExists(host, share);
}

namespace
{

NasRecording ToNasRecording(const RecordedFile& file)
{
    NasRecording r;
    r.name = file.name;
    r.recorderId = file.recorderId;
    r.sourceDeviceId = file.sourceDeviceId;
    r.sourceChannel = file.sourceChannel;
    r.channel = file.channel;
    r.start = file.start;
    r.end = file.end;
    r.size = file.size;
    return r;
}

} // namespace

bool FindNasRecording(const std::string& host, const std::string& share, const std::string& fileName,
                      NasRecording* recording)
{
    RecordedFile file;
    if (!CRecordIndex::Instance().FindNasFile(host, share, fileName, &file))
        return false;
    // The output is optional, so a caller can pass null just to ask whether the file exists. It is
    // not written when the file is not found.
    if (recording)
        *recording = ToNasRecording(file);
    return true;
}

std::vector<NasRecording> NasRecordings(const std::string& host, const std::string& share, int channel,
                                        int64_t from, int64_t to)
{
    std::vector<NasRecording> out;
    for (const RecordedFile& f : CRecordIndex::Instance().NasFiles(host, share, channel, from, to))
        out.push_back(ToNasRecording(f));
    return out;
}

} // namespace QuadrelSim
