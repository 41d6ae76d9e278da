/*
 * Answers what a recorder has recorded by computing it from the device setup and the world clock
 * at each call; of its own it stores just labels and search options, both under m_mtxLabels.
 * MakePlan decides whether a key has explicit recordings or follows the schedule, ForDays walks
 * the days of the schedule, and MakeFile builds the entries that Files returns. Lookups by name
 * and on network disks go back through Files, so a found file matches a listed one. Motion
 * searches and events share MotionTimes, which keeps their times in agreement.
 */
#include "CRecordIndex.h"

#include "CCameraEffects.h"
#include "CSimWorld.h"
#include "CTestPicture.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>

namespace QuadrelSim
{

namespace
{

constexpr int kDays = 7;             // today and the six days before
constexpr int64_t kMotionStep = 780; // a motion event every 13 minutes
constexpr int64_t kMotionLength = 20;
constexpr int64_t kAlarmLength = 30;
constexpr int64_t kPictureStep = 300;
// Listed for each picture without rendering it; PictureBytes makes the JPEG on request, and its
// length may differ.
constexpr uint32_t kPictureListedSize = 65536;
constexpr int kLocalDisk = 1;

// What a recorder keeps for one key.
struct Plan
{
    bool exists = false;
    bool scheduled = false; // the schedule applies (no explicit recordings for the key)
    RecordSchedule schedule = RecordSchedule::Hourly;
    std::vector<RecordingSetup> explicitFiles;
    // The device and channel whose picture the recording shows, which for an IP slot can be
    // another device than the recorder.
    int sourceDeviceId = 0;
    int sourceChannel = 0;
    bool pcNvr = false;
};

bool Records(const DeviceSetup& d)
{
    return d.kind == DeviceKind::Encoder || d.kind == DeviceKind::Camera || d.kind == DeviceKind::NVR;
}

int64_t NowSeconds()
{
    return CSimWorld::Instance().Clock().Now() / 1000;
}

// Fails for an id that is not positive, for an unknown device and for kinds that do not record, so
// the queries need no check of their own.
bool GetSetup(int id, DeviceSetup* setup)
{
    return id > 0 && CSimWorld::Instance().GetDevice(id, setup) && Records(*setup);
}

// ChannelSetup numbers count from 1 whatever the recorder's first channel is: with startChannel
// 33, channel 34 is looked up as number 2. A channel without an entry counts as enabled.
bool IsAnalog(const DeviceSetup& d, int channel)
{
    if (channel < d.startChannel || channel >= d.startChannel + d.analogCount)
        return false;
    for (const ChannelSetup& c : d.channels)
        if (c.no == channel - d.startChannel + 1)
            return c.enabled;
    return true;
}

// The IP slot of a channel, -1 when it is none.
int IpSlot(const DeviceSetup& d, int channel)
{
    const int slot = channel - d.firstIpChannel;
    return slot >= 0 && slot < d.ipCount ? slot : -1;
}

// An empty address marks a recording of the recorder's own channel, so it must match no source
// device.
bool SameSource(const RecordingSetup& r, const DeviceSetup& source)
{
    return !r.sourceAddress.empty() && r.sourceAddress == source.address && r.sourcePort == source.port;
}

// Decides whether the key names something the recorder keeps, and from where. A key without a
// source device means one of the recorder's own channels, analog or IP; one with a source device
// means that device's channel kept by an NVR. The early returns leave exists false, which callers
// take as nothing recorded.
Plan MakePlan(const DeviceSetup& recorder, int recorderId, const RecordKey& key)
{
    Plan plan;
    plan.schedule = recorder.recordSchedule;
    if (key.sourceDeviceId == 0)
    {
        const int slot = IpSlot(recorder, key.channel);
        if (!IsAnalog(recorder, key.channel) && slot < 0)
            return plan;
        // A listed slot without an address holds no camera. A slot beyond the end of ipSources has
        // no entry to say so and is treated as present, as in RecorderChannels.
        if (slot >= 0 && slot < static_cast<int>(recorder.ipSources.size()) &&
            recorder.ipSources[slot].address.empty())
            return plan;
        plan.exists = true;
        plan.sourceDeviceId = recorderId;
        plan.sourceChannel = key.channel;
        if (slot >= 0 && slot < static_cast<int>(recorder.ipSources.size()))
        {
            const IPChannelSetup& ip = recorder.ipSources[slot];
            // If the camera is a device of this world, the plan points to it; otherwise the
            // recorder and its own channel stay as the source.
            const int source = CSimWorld::Instance().FindDevice(ip.address, ip.port);
            if (source > 0)
            {
                plan.sourceDeviceId = source;
                plan.sourceChannel = ip.channel;
            }
        }
        for (const RecordingSetup& r : recorder.recordings)
            if (r.sourceAddress.empty() && r.channel == key.channel)
                plan.explicitFiles.push_back(r);
    }
    else
    {
        DeviceSetup source;
        if (recorder.kind != DeviceKind::NVR || !GetSetup(key.sourceDeviceId, &source))
            return plan;
        plan.pcNvr = true;
        plan.sourceDeviceId = key.sourceDeviceId;
        plan.sourceChannel = key.channel;
        for (const RecordingSetup& r : recorder.recordings)
            if (SameSource(r, source) && r.channel == key.channel)
                plan.explicitFiles.push_back(r);
        // A source channel exists if an IP entry of the recorder names it or if explicit
        // recordings of it are present.
        bool kept = false;
        for (const IPChannelSetup& ip : recorder.ipSources)
            kept |= ip.address == source.address && ip.port == source.port && ip.channel == key.channel;
        plan.exists = kept || !plan.explicitFiles.empty();
    }
    // One explicit recording is enough to switch the schedule off for this key.
    plan.scheduled = plan.exists && plan.explicitFiles.empty() && plan.schedule != RecordSchedule::None;
    std::sort(plan.explicitFiles.begin(), plan.explicitFiles.end(),
              [](const RecordingSetup& a, const RecordingSetup& b) { return a.start < b.start; });
    return plan;
}

// Lets mktime carry days over month ends, so day 31 plus 1 becomes the first of the next month.
// Adding 86400 seconds instead would miss midnight when daylight saving changes, as such a day has
// 23 or 25 hours.
int64_t LocalMidnight(int64_t seconds, int dayOffset)
{
    int f[6];
    CRecordIndex::LocalFields(seconds, f);
    return CRecordIndex::LocalSeconds(f[0], f[1], f[2] + dayOffset, 0, 0, 0);
}

// One local calendar day of the schedule: [start, next) with its gap [gapStart, gapEnd).
struct Day
{
    int64_t start = 0;
    int64_t next = 0;
    int64_t gapStart = 0;
    int64_t gapEnd = 0;
    int fields[6] = {};

    bool InGap(int64_t t) const { return t >= gapStart && t < gapEnd; }
};

// Calls visit(day) for the days of the schedule that meet [from, to].
template <typename Visit> void ForDays(int64_t now, int64_t from, int64_t to, Visit visit)
{
    for (int d = -(kDays - 1); d <= 0; ++d)
    {
        Day day;
        day.start = LocalMidnight(now, d);
        day.next = LocalMidnight(now, d + 1);
        // Days are chosen roughly, by their bounds alone, so each visitor still has to compare its
        // own times with from and to. Days run from oldest to newest, which gives the visitors
        // ascending times.
        if (day.next < from || day.start > to || day.start >= now)
            continue;
        CRecordIndex::LocalFields(day.start, day.fields);
        const int* f = day.fields;
        day.gapStart = CRecordIndex::LocalSeconds(f[0], f[1], f[2], 2, 0, 0);
        day.gapEnd = CRecordIndex::LocalSeconds(f[0], f[1], f[2], 2, 20, 0);
        visit(day);
    }
}

// Both ends count: 10 to 20 meets 20 to 30.
bool Overlaps(int64_t start, int64_t end, int64_t from, int64_t to)
{
    return end >= from && start <= to;
}

RecordedFile MakeFile(const Plan& plan, int recorderId, int channel, int64_t start, int64_t end, int type)
{
    RecordedFile f;
    f.start = start;
    f.end = end;
    // The product is formed in 64 bits and capped, since a long recording at a high rate could
    // exceed the 32-bit size field.
    f.size = static_cast<uint32_t>(std::min<int64_t>(
        (end - start) * CCameraEffects::BytesPerSecond(recorderId, channel, start), UINT32_MAX));
    f.fileType = type;
    f.sourceDeviceId = plan.sourceDeviceId;
    f.sourceChannel = plan.sourceChannel;
    f.recorderId = recorderId;
    f.channel = channel;
    f.pcNvr = plan.pcNvr;
    f.name = CRecordIndex::FileName(channel, kLocalDisk, 0, 0, start);
    return f;
}

// Cuts each day into hours and each hour into files, of 60 seconds when Dense and of a full hour
// otherwise. A file that reaches the present ends at now: at 14:25 the hourly list closes with
// 14:00 to 14:25, and that entry grows with later calls.
void ScheduledFiles(const Plan& plan, int recorderId, int channel, int64_t now, int64_t from, int64_t to,
                    std::vector<RecordedFile>* out)
{
    const int64_t step = plan.schedule == RecordSchedule::Dense ? 60 : 3600;
    ForDays(now, from, to,
            [&](const Day& day)
            {
                const int* f = day.fields;
                for (int h = 0; h < 24; ++h)
                {
                    const int64_t hour = CRecordIndex::LocalSeconds(f[0], f[1], f[2], h, 0, 0);
                    const int64_t hourEnd =
                        std::min(CRecordIndex::LocalSeconds(f[0], f[1], f[2], h + 1, 0, 0), day.next);
                    // When daylight saving skips an hour, its start and end can coincide; hours
                    // outside the range or still to come are dropped too.
                    if (hourEnd <= hour || hourEnd < from || hour > to || hour >= now)
                        continue;
                    for (int64_t s = hour; s < hourEnd; s += step)
                    {
                        int64_t start = s;
                        const int64_t end = std::min({s + step, hourEnd, now});
                        if (day.InGap(start))
                        {
                            // Dense files inside the gap vanish, and the next starts at 02:20 by
                            // itself. The hourly file of hour 2 is kept but shortened to 02:20 to
                            // 03:00.
                            if (plan.schedule == RecordSchedule::Dense || h != 2)
                                continue;
                            start = day.gapEnd;
                        }
                        // At 02:10 the shortened file would start at 02:20 and end at 02:10, so
                        // there is none yet.
                        if (start >= end || !Overlaps(start, end, from, to))
                            continue;
                        out->push_back(MakeFile(plan, recorderId, channel, start, end, RecordContinuous));
                    }
                }
            });
}

// Start times of the scheduled motion events of a day.
template <typename Visit> void MotionTimes(const Day& day, int64_t now, Visit visit)
{
    // Events start at midnight and every 13 minutes after it, so 01:57, 02:10 and 02:23 are
    // consecutive, and 02:10 falls into the gap. An event is visited once it has ended by now; its
    // last second is tested with - 1 because the end is exclusive.
    for (int64_t t = day.start; t + kMotionLength <= std::min(day.next, now); t += kMotionStep)
        if (!day.InGap(t) && !day.InGap(t + kMotionLength - 1))
            visit(t);
}

// One alarm an hour, at a minute that differs between neighbouring inputs: input 0 at minute 7,
// input 1 at 18, input 5 at (7 + 55) % 60 = 2. The 02:07 alarm of input 0 falls into the gap and
// is left out.
template <typename Visit> void AlarmTimes(int input, const Day& day, int64_t now, Visit visit)
{
    for (int64_t t = day.start + 60 * ((7 + 11 * input) % 60); t + kAlarmLength <= std::min(day.next, now);
         t += 3600)
        if (!day.InGap(t))
            visit(t);
}

// The cells and strength of a scheduled motion event.
struct MotionShape
{
    // The top left cell of a block of 16 by 16. Rows stay below 48 and columns below 80, so the
    // block ends at row 62 and column 94 at most, inside the 96 columns that SmartHits assumes.
    int row = 0;
    int column = 0;
    int strength = 1;
};

// Derived from the start time alone, so each query sees the same event at the same place. A start
// of 6000 gives k = 100: row 700 % 48 = 28, column 1300 % 80 = 20, strength 1 + 1 = 2.
MotionShape ShapeOf(int64_t start)
{
    const int64_t k = start / 60;
    return {static_cast<int>((k * 7) % 48), static_cast<int>((k * 13) % 80), static_cast<int>(1 + k % 3)};
}

// Lists the recorder's own channels, enabled analog ones first, for the searches that are not
// given a channel. MakePlan does not ask whether an IP camera is on line; this list does.
std::vector<int> RecorderChannels(const DeviceSetup& d)
{
    std::vector<int> channels;
    for (int c = d.startChannel; c < d.startChannel + d.analogCount; ++c)
        if (IsAnalog(d, c))
            channels.push_back(c);
    // An IP slot records while a camera is on line in it.
    for (int slot = 0; slot < d.ipCount; ++slot)
        if (slot >= static_cast<int>(d.ipSources.size()) ||
            (!d.ipSources[slot].address.empty() && d.ipSources[slot].online))
            channels.push_back(d.firstIpChannel + slot);
    return channels;
}

// Reverses FileName: channel at 2, year at 10, then month, day, hour and minute. The digits are
// checked first because stoi throws on text that is no number. The channel is known modulo 100 and
// the start to the minute, so callers must still compare the whole name.
bool ParseName(const std::string& name, int* channel, int64_t* start)
{
    if (name.size() != 22 || name.compare(0, 2, "ch") != 0)
        return false;
    for (size_t i = 2; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    const auto num = [&](size_t at, size_t n) { return std::stoi(name.substr(at, n)); };
    *channel = num(2, 2);
    *start = CRecordIndex::LocalSeconds(num(10, 4), num(14, 2), num(16, 2), num(18, 2), num(20, 2), 0);
    return *start >= 0;
}

std::string PictureName(int channel, int64_t time)
{
    int f[6];
    CRecordIndex::LocalFields(time, f);
    char name[64];
    std::snprintf(name, sizeof(name), "pic%02d_%04d%02d%02d%02d%02d%02d.jpg", channel % 100, f[0], f[1], f[2],
                  f[3], f[4], f[5]);
    return name;
}

// "/nas/rec" -> "/nas_rec": the first "/" after the first character becomes "_".
std::string NasDirectory(const std::string& directory)
{
    std::string dir = directory;
    const size_t slash = dir.find('/', 1);
    if (slash != std::string::npos)
        dir[slash] = '_';
    return dir;
}

} // namespace

CRecordIndex& CRecordIndex::Instance()
{
    static CRecordIndex index;
    return index;
}

// Values out of range are carried over by mktime, which LocalMidnight and the hour 24 in
// ScheduledFiles rely on. With tm_isdst at -1 the library decides whether daylight saving applies.
// Returns -1 when the time cannot be represented.
int64_t CRecordIndex::LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    const time_t s = std::mktime(&t);
    return s == static_cast<time_t>(-1) ? -1 : static_cast<int64_t>(s);
}

void CRecordIndex::LocalFields(int64_t seconds, int fields[6])
{
    const time_t s = static_cast<time_t>(seconds);
    std::tm t{};
    localtime_r(&s, &t);
    fields[0] = t.tm_year + 1900;
    fields[1] = t.tm_mon + 1;
    fields[2] = t.tm_mday;
    fields[3] = t.tm_hour;
    fields[4] = t.tm_min;
    fields[5] = t.tm_sec;
}

// Two digits each for channel, disk, value and data directory, then the start to the minute,
// always 22 characters. Channel 3 on disk 1 from 14:20 begins with ch03010000 and ends with 1420.
// The remainders keep the width fixed, so channel 133 appears as 33.
std::string CRecordIndex::FileName(int channel, int disk, int value, int dataDir, int64_t start)
{
    int f[6];
    LocalFields(start, f);
    char name[32];
    std::snprintf(name, sizeof(name), "ch%02d%02d%02d%02d%04d%02d%02d%02d%02d", channel % 100, disk % 100,
                  value % 100, dataDir % 100, f[0] % 10000, f[1], f[2], f[3], f[4]);
    return name;
}

std::string CRecordIndex::NasPath(const std::string& address, const std::string& directory, int dataDir)
{
    return address + NasDirectory(directory) + "/datadir" + std::to_string(dataDir);
}

// Collects the explicit recordings first and the scheduled ones after them, then trims the
// scheduled ones to the written week and sorts by start. An empty result covers a reversed range,
// an unknown recorder and a channel that does not exist alike. File times may reach beyond from
// and to, as files that merely overlap are returned whole.
std::vector<RecordedFile> CRecordIndex::Files(const RecordKey& key, int64_t from, int64_t to,
                                              int fileType) const
{
    std::vector<RecordedFile> files;
    DeviceSetup recorder;
    if (from > to || !GetSetup(key.recorderId, &recorder))
        return files;
    const Plan plan = MakePlan(recorder, key.recorderId, key);
    if (!plan.exists)
        return files;
    const int64_t now = NowSeconds();
    for (const RecordingSetup& r : plan.explicitFiles)
    {
        if ((fileType != RecordAnyType && r.fileType != fileType) || r.start >= r.end ||
            !Overlaps(r.start, r.end, from, to))
            continue;
        RecordedFile f = MakeFile(plan, key.recorderId, key.channel, r.start, r.end, r.fileType);
        f.locked = r.locked;
        if (r.nasDisk >= 0)
        {
            f.nasDisk = r.nasDisk;
            f.nasValue = r.nasValue;
            f.dataDir = r.dataDir;
            f.name = FileName(key.channel, r.nasDisk, r.nasValue, r.dataDir, r.start);
        }
        files.push_back(std::move(f));
    }
    const size_t explicitCount = files.size();
    if (!plan.scheduled)
        return files;
    // Asking for any type yields the continuous files of the schedule; its motion and alarm files
    // lie within the same time and are returned when asked for by type.
    if (fileType == RecordAnyType || fileType == RecordContinuous)
        ScheduledFiles(plan, key.recorderId, key.channel, now, from, to, &files);
    else if (fileType == RecordMotion)
    {
        const std::vector<int> written = CCameraEffects::WrittenChannels(key.recorderId);
        // An event records on a channel by default until the channel's detection is written; from then
        // it records on the channels that a counting event's detection links.
        const auto records = [&](int64_t t)
        {
            if (!CCameraEffects::MotionWritten(key.recorderId, key.channel, t))
                return true;
            const MotionShape shape = ShapeOf(t);
            for (int source : written)
                if (CCameraEffects::MotionWritten(key.recorderId, source, t) &&
                    CCameraEffects::MotionRecords(key.recorderId, source, key.channel) &&
                    CCameraEffects::MotionCounts(key.recorderId, source, t, shape.row, shape.column))
                    return true;
            return false;
        };
        ForDays(now, from, to,
                [&](const Day& day)
                {
                    MotionTimes(day, now,
                                [&](int64_t t)
                                {
                                    // The detection rules apply to the recorder's own channels; a
                                    // key with a source device keeps each scheduled event.
                                    if (Overlaps(t, t + kMotionLength, from, to) &&
                                        (key.sourceDeviceId != 0 || records(t)))
                                        files.push_back(MakeFile(plan, key.recorderId, key.channel, t,
                                                                 t + kMotionLength, RecordMotion));
                                });
                });
    }
    else if (fileType == RecordAlarm && key.sourceDeviceId == 0)
    {
        // A set, because inputs 60 apart share their minute: inputs 0 and 60 both start at minute
        // 7 and must give one file on a common channel.
        std::set<int64_t> starts;
        for (int input = 0; input < recorder.alarmInCount; ++input)
        {
            bool linked = false;
            const AlarmInSetup* in = nullptr;
            for (const AlarmInSetup& a : recorder.alarmInputs)
                if (a.no == input)
                    in = &a;
            // A list of linked channels replaces the default, by which input n records on the
            // channel n places after the first.
            if (in && !in->linkedChannels.empty())
                linked = std::count(in->linkedChannels.begin(), in->linkedChannels.end(), key.channel) > 0;
            else
                linked = key.channel == recorder.startChannel + input;
            if (!linked)
                continue;
            ForDays(now, from, to,
                    [&](const Day& day)
                    {
                        AlarmTimes(input, day, now,
                                   [&](int64_t t)
                                   {
                                       if (Overlaps(t, t + kAlarmLength, from, to))
                                           starts.insert(t);
                                   });
                    });
        }
        for (int64_t t : starts)
            files.push_back(MakeFile(plan, key.recorderId, key.channel, t, t + kAlarmLength, RecordAlarm));
    }
    // From a record schedule write on, the channel records only inside the written week.
    if (key.sourceDeviceId == 0)
    {
        std::vector<RecordedFile> kept(files.begin(),
                                       files.begin() + static_cast<std::ptrdiff_t>(explicitCount));
        for (size_t i = explicitCount; i < files.size(); ++i)
        {
            RecordedFile f = files[i];
            int64_t end = f.end;
            if (!CCameraEffects::RecordKeeps(key.recorderId, key.channel, f.fileType, f.start, &end))
                continue;
            // RecordKeeps may move the end through the pointer, and the size must follow it. The
            // name holds just the start and stays valid.
            if (end != f.end)
            {
                f.end = end;
                f.size = static_cast<uint32_t>(std::min<int64_t>(
                    (end - f.start) * CCameraEffects::BytesPerSecond(key.recorderId, key.channel, f.start),
                    UINT32_MAX));
            }
            kept.push_back(std::move(f));
        }
        files = std::move(kept);
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const RecordedFile& a, const RecordedFile& b) { return a.start < b.start; });
    return files;
}

// Tells whether video loss or a motion event in progress raises the alarm output now. Of the
// motion events, those of channels with written detection that is tied to this output count.
bool CRecordIndex::DetectionRaises(int recorderId, int output) const
{
    const int64_t now = NowSeconds();
    if (CCameraEffects::VideoLossRaises(recorderId, output, now))
        return true;
    for (int channel : CCameraEffects::WrittenChannels(recorderId))
    {
        if (!CCameraEffects::MotionRaises(recorderId, channel, output))
            continue;
        bool raised = false;
        ForDays(now, now - kMotionLength, now,
                [&](const Day& day)
                {
                    // MotionTimes visits events that have ended by the time it is given. Passing
                    // now + kMotionLength lets the one in progress through: an event begun 5
                    // seconds ago ends in 15. The test on t below then picks exactly that one.
                    MotionTimes(day, now + kMotionLength,
                                [&](int64_t t)
                                {
                                    const MotionShape shape = ShapeOf(t);
                                    raised |= t <= now && now < t + kMotionLength &&
                                              CCameraEffects::MotionWritten(recorderId, channel, t) &&
                                              CCameraEffects::MotionCounts(recorderId, channel, t, shape.row,
                                                                           shape.column);
                                });
                });
        if (raised)
            return true;
    }
    return false;
}

bool CRecordIndex::HasChannel(const RecordKey& key) const
{
    DeviceSetup recorder;
    return GetSetup(key.recorderId, &recorder) && MakePlan(recorder, key.recorderId, key).exists;
}

// Several channels can share the two digits in a name, such as 1 and 101, so keys for all
// candidates are gathered, including source devices named by explicit recordings. Each key's files
// of that minute are then compared by full name, and the first match wins.
bool CRecordIndex::FindFile(int recorderId, const std::string& name, RecordedFile* file) const
{
    int channel = 0;
    int64_t start = 0;
    if (!ParseName(name, &channel, &start))
        return false;
    DeviceSetup recorder;
    if (!GetSetup(recorderId, &recorder))
        return false;
    std::vector<RecordKey> keys;
    for (int c : RecorderChannels(recorder))
        if (c % 100 == channel)
            keys.push_back({recorderId, c, 0});
    for (const RecordingSetup& r : recorder.recordings)
        if (!r.sourceAddress.empty() && r.channel % 100 == channel)
            if (const int source = CSimWorld::Instance().FindDevice(r.sourceAddress, r.sourcePort);
                source > 0)
                keys.push_back({recorderId, r.channel, source});
    // The name drops the seconds, so the file may start anywhere in the minute.
    for (const RecordKey& key : keys)
        for (RecordedFile& f : Files(key, start, start + 59))
            if (f.name == name)
            {
                if (file)
                    *file = std::move(f);
                return true;
            }
    return false;
}

// For major 0 the flags are channels and the events are motion; for major 1 they are alarm inputs
// counted from 0. Equal time ranges are merged in the map, so an event appears once with all its
// channels, and its order gives events by start time.
std::vector<RecordedEvent> CRecordIndex::Events(int recorderId, int major, const std::vector<int>& flags,
                                                int64_t from, int64_t to) const
{
    std::vector<RecordedEvent> events;
    DeviceSetup recorder;
    if (from > to || !GetSetup(recorderId, &recorder) || (major != 0 && major != 1))
        return events;
    const int64_t now = NowSeconds();
    // (start, end) -> channels that recorded it
    std::map<std::pair<int64_t, int64_t>, std::set<int>> found;
    const std::vector<int> channels = RecorderChannels(recorder);
    if (major == 0)
    {
        std::set<int> wanted(flags.begin(), flags.end());
        for (int c : channels)
        {
            const Plan plan = MakePlan(recorder, recorderId, {recorderId, c, 0});
            std::vector<std::pair<int64_t, int64_t>> mine;
            for (const RecordingSetup& r : plan.explicitFiles)
                if (r.fileType == RecordMotion && r.start < r.end && Overlaps(r.start, r.end, from, to))
                    mine.emplace_back(r.start, r.end);
            if (plan.scheduled)
                ForDays(now, from, to,
                        [&](const Day& day)
                        {
                            MotionTimes(day, now,
                                        [&](int64_t t)
                                        {
                                            if (Overlaps(t, t + kMotionLength, from, to))
                                                mine.emplace_back(t, t + kMotionLength);
                                        });
                        });
            for (const auto& range : mine)
                found[range].insert(c);
        }
        // A wanted channel selects the event, but the result names the other channels that
        // recorded it too.
        for (auto& [range, on] : found)
        {
            const bool flagged =
                std::any_of(on.begin(), on.end(), [&](int c) { return wanted.count(c) > 0; });
            if (flagged)
                events.push_back({range.first, range.second, std::vector<int>(on.begin(), on.end())});
        }
        return events;
    }
    for (int input : flags)
    {
        if (input < 0 || input >= recorder.alarmInCount)
            continue;
        std::vector<int> linked;
        for (const AlarmInSetup& a : recorder.alarmInputs)
            if (a.no == input)
                linked = a.linkedChannels;
        if (linked.empty())
            linked.push_back(recorder.startChannel + input);
        ForDays(now, from, to,
                [&](const Day& day)
                {
                    AlarmTimes(input, day, now,
                               [&](int64_t t)
                               {
                                   if (Overlaps(t, t + kAlarmLength, from, to))
                                       found[{t, t + kAlarmLength}].insert(linked.begin(), linked.end());
                               });
                });
    }
    for (auto& [range, on] : found)
        events.push_back({range.first, range.second, std::vector<int>(on.begin(), on.end())});
    return events;
}

// Finds scheduled motion that touches a marked cell of the area, a grid with 96 cells to a row. A
// higher level accepts weaker events: level 1 needs strength 3, level 2 needs 2 and level 3 takes
// all. Keys with explicit recordings give no hits, as those carry no cells.
std::vector<std::pair<int64_t, int64_t>> CRecordIndex::SmartHits(const RecordKey& key, int64_t from,
                                                                 int64_t to, const uint8_t* area,
                                                                 int level) const
{
    std::vector<std::pair<int64_t, int64_t>> hits;
    DeviceSetup recorder;
    if (!area || level < 1 || level > 3 || from > to || !GetSetup(key.recorderId, &recorder))
        return hits;
    const Plan plan = MakePlan(recorder, key.recorderId, key);
    if (!plan.scheduled)
        return hits;
    const auto meets = [&](int64_t t)
    {
        const MotionShape shape = ShapeOf(t);
        if (shape.strength < 4 - level)
            return false;
        for (int r = shape.row; r < shape.row + 16; ++r)
            for (int c = shape.column; c < shape.column + 16; ++c)
                if (area[r * 96 + c])
                    return true;
        return false;
    };
    const int64_t now = NowSeconds();
    ForDays(now, from, to,
            [&](const Day& day)
            {
                MotionTimes(day, now,
                            [&](int64_t t)
                            {
                                if (Overlaps(t, t + kMotionLength, from, to) && meets(t))
                                    hits.emplace_back(t, t + kMotionLength);
                            });
            });
    return hits;
}

// A picture every five minutes from midnight up to and including now, without the four from 02:00
// to 02:15. The bytes stay empty here; PictureBytes makes them from the name.
std::vector<RecordedPicture> CRecordIndex::Pictures(const RecordKey& key, int64_t from, int64_t to) const
{
    std::vector<RecordedPicture> pictures;
    DeviceSetup recorder;
    if (from > to || key.sourceDeviceId != 0 || !GetSetup(key.recorderId, &recorder))
        return pictures;
    const Plan plan = MakePlan(recorder, key.recorderId, key);
    if (!plan.scheduled)
        return pictures;
    const int64_t now = NowSeconds();
    ForDays(now, from, to,
            [&](const Day& day)
            {
                for (int64_t t = day.start; t < std::min(day.next, now + 1); t += kPictureStep)
                    if (t >= from && t <= to && !day.InGap(t))
                        pictures.push_back({PictureName(key.channel, t), t, kPictureListedSize, {}});
            });
    return pictures;
}

// sscanf accepts spaces and signs and reports 7 fields whatever follows the last one, so the
// parsed values just narrow the search. The name must then equal one that Pictures lists for that
// second, which also rejects times in the gap or in the future.
bool CRecordIndex::PictureBytes(int recorderId, const std::string& name, std::vector<uint8_t>* jpeg) const
{
    int channel = 0, f[6] = {};
    if (name.size() != 24 || std::sscanf(name.c_str(), "pic%2d_%4d%2d%2d%2d%2d%2d.jpg", &channel, &f[0],
                                         &f[1], &f[2], &f[3], &f[4], &f[5]) != 7)
        return false;
    const int64_t time = LocalSeconds(f[0], f[1], f[2], f[3], f[4], f[5]);
    DeviceSetup recorder;
    if (time < 0 || !GetSetup(recorderId, &recorder))
        return false;
    for (int c : RecorderChannels(recorder))
    {
        if (c % 100 != channel)
            continue;
        for (const RecordedPicture& p : Pictures({recorderId, c, 0}, time, time))
        {
            if (p.name != name)
                continue;
            CTestPicture::Caption caption;
            caption.device = recorder.name;
            char text[16];
            std::snprintf(text, sizeof(text), "CH %02d", c);
            caption.channel = text;
            caption.address = recorder.address + ":" + std::to_string(recorder.port);
            caption.timeMs = time * 1000;
            caption.tint = c;
            return CTestPicture::EncodeJpeg(jpeg, 0, 2, caption);
        }
    }
    return false;
}

// Needs a channel the recorder keeps, but not a recording at that time. Names are cut to 39 bytes,
// here and in RenameLabel.
bool CRecordIndex::InsertLabel(const RecordKey& key, int64_t time, const std::string& name, std::string* id)
{
    DeviceSetup recorder;
    if (time < 0 || !GetSetup(key.recorderId, &recorder) || !MakePlan(recorder, key.recorderId, key).exists)
        return false;
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    RecordLabel label;
    label.time = time;
    label.name = name.substr(0, 39);
    // Reset leaves the counter alone, so labels made after it do not take over the ids of earlier
    // ones.
    label.id = "label-" + std::to_string(key.recorderId) + "-" + std::to_string(key.channel) + "-" +
               std::to_string(m_uNextLabel++);
    auto& labels = m_mapLabels[{key.recorderId, key.channel}];
    // upper_bound puts a label behind those of the same time, so the list stays sorted and equal
    // times keep their order of insertion.
    const auto at = std::upper_bound(labels.begin(), labels.end(), time,
                                     [](int64_t t, const RecordLabel& l) { return t < l.time; });
    labels.insert(at, label);
    if (id)
        *id = label.id;
    return true;
}

std::vector<RecordLabel> CRecordIndex::Labels(const RecordKey& key, int64_t from, int64_t to) const
{
    std::vector<RecordLabel> out;
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    auto it = m_mapLabels.find({key.recorderId, key.channel});
    if (it != m_mapLabels.end())
        for (const RecordLabel& l : it->second)
            if (l.time >= from && l.time <= to)
                out.push_back(l);
    return out;
}

// The id is compared as a whole and not taken apart, so the lists of all the recorder's channels
// are searched.
bool CRecordIndex::RenameLabel(int recorderId, const std::string& id, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    for (auto& [key, labels] : m_mapLabels)
        if (key.first == recorderId)
            for (RecordLabel& l : labels)
                if (l.id == id)
                {
                    l.name = name.substr(0, 39);
                    return true;
                }
    return false;
}

bool CRecordIndex::DeleteLabel(int recorderId, const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    for (auto& [key, labels] : m_mapLabels)
        if (key.first == recorderId)
            for (auto it = labels.begin(); it != labels.end(); ++it)
                if (it->id == id)
                {
                    labels.erase(it);
                    return true;
                }
    return false;
}

bool CRecordIndex::LabelExists(int recorderId, const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    for (const auto& [key, labels] : m_mapLabels)
        if (key.first == recorderId)
            for (const RecordLabel& l : labels)
                if (l.id == id)
                    return true;
    return false;
}

// A share is a disk's directory in its joined form plus a numbered data directory. For "/nas/rec",
// "nas_rec/datadir3" matches, while "nas_rec/datadir" lacks the number and "nas_rec/datadir3x" has
// more than digits. The number itself is not compared with the recordings.
bool CRecordIndex::ShareExists(const std::string& host, const std::string& share) const
{
    if (host.empty() || share.empty())
        return false;
    for (int id : CSimWorld::Instance().DeviceIds())
    {
        DeviceSetup d;
        if (!GetSetup(id, &d))
            continue;
        for (const NetDiskSetup& disk : d.netDisks)
        {
            if (disk.address != host || disk.type != NetDiskType::Nas)
                continue;
            const std::string prefix = NasDirectory(disk.directory) + "/datadir";
            const std::string full = "/" + share;
            if (full.size() > prefix.size() && full.compare(0, prefix.size(), prefix) == 0 &&
                full.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
                return true;
        }
    }
    return false;
}

// Disks 8 to 11 are network disks, and each stands for two entries of netDisks told apart by
// nasValue: disk 9 with value 1 is entry (9 - 8) * 2 + 1 = 3. The path rebuilt from that entry
// must equal the one asked for, so a file is found in its own data directory and no other.
bool CRecordIndex::FindNasFile(const std::string& host, const std::string& share, const std::string& name,
                               RecordedFile* file) const
{
    if (name.size() != 22 || !ShareExists(host, share))
        return false;
    for (int id : CSimWorld::Instance().DeviceIds())
    {
        DeviceSetup d;
        if (!GetSetup(id, &d))
            continue;
        RecordedFile found;
        if (!FindFile(id, name, &found) || found.nasDisk < 8 || found.nasDisk > 11)
            continue;
        const size_t nas = static_cast<size_t>((found.nasDisk - 8) * 2 + found.nasValue);
        if (nas >= d.netDisks.size() || d.netDisks[nas].address != host)
            continue;
        const std::string path = NasPath(d.netDisks[nas].address, d.netDisks[nas].directory, found.dataDir);
        if (path != host + "/" + share)
            continue;
        if (file)
            *file = std::move(found);
        return true;
    }
    return false;
}

// Gathers the channel's files from all recorders that write to the share, so the lists have to be
// sorted together at the end.
std::vector<RecordedFile> CRecordIndex::NasFiles(const std::string& host, const std::string& share,
                                                 int channel, int64_t from, int64_t to) const
{
    std::vector<RecordedFile> files;
    if (!ShareExists(host, share))
        return files;
    for (int id : CSimWorld::Instance().DeviceIds())
    {
        DeviceSetup d;
        if (!GetSetup(id, &d))
            continue;
        for (RecordedFile& f : Files({id, channel, 0}, from, to))
        {
            if (f.nasDisk < 8)
                continue;
            const size_t nas = static_cast<size_t>((f.nasDisk - 8) * 2 + f.nasValue);
            if (nas < d.netDisks.size() && d.netDisks[nas].address == host &&
                NasPath(host, d.netDisks[nas].directory, f.dataDir) == host + "/" + share)
                files.push_back(std::move(f));
        }
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const RecordedFile& a, const RecordedFile& b) { return a.start < b.start; });
    return files;
}

// The mutex is held while CCameraEffects is reset and is not recursive, so that call must not come
// back to a method here that locks it.
void CRecordIndex::Reset()
{
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    m_mapLabels.clear();
    m_struOptions = SearchOptions();
    CCameraEffects::Reset();
}

CRecordIndex::SearchOptions CRecordIndex::Options() const
{
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    return m_struOptions;
}

void CRecordIndex::SetOptions(const SearchOptions& options)
{
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    m_struOptions = options;
}

// Hands out the options and uses up one failure. With failCount 2, two calls return failAfter as
// it was set; the third finds 0 and returns -1 instead. The copy is taken before the count drops,
// or the last failure would be lost.
CRecordIndex::SearchOptions CRecordIndex::TakeOptions()
{
    std::lock_guard<std::mutex> lock(m_mtxLabels);
    SearchOptions taken = m_struOptions;
    if (m_struOptions.failCount > 0)
        --m_struOptions.failCount;
    if (taken.failCount <= 0)
        taken.failAfter = -1;
    return taken;
}

} // namespace QuadrelSim
