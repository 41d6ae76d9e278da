// The network services a device runs on the settings it holds: the test mail, DDNS registration,
// PPPoE dial-up and the device's clock (NTP, time zone and daylight saving).

#include "CNetworkServices.h"

#include "CConfigCatalog.h"
#include "CRecordIndex.h"
#include "CSimDevice.h"
#include "CSimWorld.h"

#include <ctime>
#include <set>

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace QuadrelSim
{

namespace
{

// For this long on the world clock a test reports 0, after which it reports 100 unless another
// rule in Progress decides.
constexpr int64_t MAIL_SEND_MS = 3000;

// Holds the running mail tests and, per device, what was forced, which password counts as right
// and which mails went out. One mutex guards all the maps. A test lives until Stop or Reset, while
// the record of its mail stays until Reset.
class CMailTests
{
public:
    static CMailTests& Instance()
    {
        CSimWorld::Instance();
        static CMailTests tests;
        return tests;
    }

    // Files the mail as sent at once, whatever Progress reports later, and returns the handle that
    // Progress and Stop take.
    int32_t Start(int deviceId, const QDR_EMAILCFG& mail)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        Test test;
        test.deviceId = deviceId;
        test.startMs = World().Clock().Now();
        // The record's fields have a fixed width and may be full with no terminator, so every read
        // is bounded by the field's size.
        test.server.assign(mail.smtpServer, ::strnlen(mail.smtpServer, sizeof(mail.smtpServer)));
        SentTestMail sent;
        sent.sender.assign(mail.senderAddress, ::strnlen(mail.senderAddress, sizeof(mail.senderAddress)));
        for (const QDR_EMAIL_RECEIVER& receiver : mail.receivers)
        {
            // Unused receiver slots are empty and are skipped, so the list holds just the
            // addresses in use, in slot order.
            const size_t n = ::strnlen(receiver.address, sizeof(receiver.address));
            if (n > 0)
                sent.receivers.emplace_back(receiver.address, n);
        }
        sent.server = test.server;
        sent.port = mail.smtpPort;
        sent.ssl = mail.ssl != 0;
        const std::string password(mail.password, ::strnlen(mail.password, sizeof(mail.password)));
        auto itPassword = m_mapPasswords.find(deviceId);
        // With no password set for the device this is false, even for an empty one. The record
        // keeps the verdict, not the password.
        sent.passwordMatches = itPassword != m_mapPasswords.end() && itPassword->second == password;
        m_mapSent[deviceId].push_back(sent);
        // Handles count up from 0 and go on across Reset, so a handle from before it cannot match
        // a later test. 0 is a valid handle.
        const int32_t handle = m_iNextHandle++;
        m_mapTests[handle] = test;
        return handle;
    }

    // Works the state out afresh on each call from the start time and the device's forced outcome.
    // False means the handle is unknown, and then *state is left untouched.
    bool Progress(int32_t handle, uint32_t* state)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapTests.find(handle);
        if (it == m_mapTests.end())
            return false;
        const Test& test = it->second;
        // A forced outcome is looked up by device at every poll, so it wins over the other rules
        // and also reaches tests already started. Failing that, an empty server gives 500 and a
        // name ending in ".invalid" gives 400. The length test comes first because size() - 8
        // would wrap on a shorter name; "mail.invalid" has 12 characters and is compared from the
        // fifth.
        auto itForced = m_mapForced.find(test.deviceId);
        if (itForced != m_mapForced.end())
            *state = static_cast<uint32_t>(itForced->second);
        else if (test.server.empty())
            *state = 500;
        else if (test.server.size() >= 8 && test.server.compare(test.server.size() - 8, 8, ".invalid") == 0)
            *state = 400;
        else
            *state = World().Clock().Now() - test.startMs < MAIL_SEND_MS ? 0 : 100;
        return true;
    }

    bool Stop(int32_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // A second Stop on the same handle finds nothing and returns false.
        return m_mapTests.erase(handle) > 0;
    }

    void Force(int deviceId, int state)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // A negative state lifts the forcing. Zero is stored like any other value and holds the
        // device's tests at 0.
        if (state < 0)
            m_mapForced.erase(deviceId);
        else
            m_mapForced[deviceId] = state;
    }

    void SetPassword(int deviceId, const std::string& password)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        m_mapPasswords[deviceId] = password;
    }

    std::vector<SentTestMail> Sent(int deviceId)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapSent.find(deviceId);
        // Returns a copy, so the caller can read it after the lock is released while new tests add
        // to the original.
        return it == m_mapSent.end() ? std::vector<SentTestMail>() : it->second;
    }

    // A test that has reached its final state still counts until it is stopped.
    int Count()
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        return static_cast<int>(m_mapTests.size());
    }

    void Reset()
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        m_mapTests.clear();
        m_mapForced.clear();
        m_mapPasswords.clear();
        m_mapSent.clear();
    }

private:
    struct Test
    {
        int deviceId = -1;
        int64_t startMs = 0;
        std::string server;
    };

    std::mutex m_mtx;
    std::map<int32_t, Test> m_mapTests;
    std::map<int, int> m_mapForced;
    std::map<int, std::string> m_mapPasswords;
    std::map<int, std::vector<SentTestMail>> m_mapSent;
    int32_t m_iNextHandle = 0;
};

// The delay, in world time, before a saved DDNS or PPPoE setting takes effect.
constexpr int64_t REGISTER_MS = 5000;
constexpr uint32_t DDNS_GET = 1010;
constexpr uint32_t NET_GET = 1000;
constexpr uint32_t NTP_GET = 224;
constexpr uint32_t DST_GET = 128;
// Byte offset of the first DDNS entry's status inside the raw block: the start of the array plus
// the field's place in an entry.
constexpr size_t DDNS_STATUS = offsetof(QDR_DDNSCFG, entries) + offsetof(QDR_DDNS_ENTRY, status);
constexpr size_t PPPOE = offsetof(QDR_NETCFG_V30, pppoe);

// Reads a raw block as a record by copying, which needs no alignment. A short block leaves the
// remaining fields zero and a long one is cut, so an empty block yields an all-zero record;
// LocalTime relies on that.
template <typename T> T RecordAs(const std::vector<uint8_t>& bytes)
{
    T record{};
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof(T)));
    return record;
}

// Points into the block the device itself holds, so a write through it changes the stored setting.
// Null when the catalog has no such command.
std::vector<uint8_t>* StoredBlock(CSimDevice& device, uint32_t command)
{
    bool isSet = false;
    const ConfigCommand* entry = CConfigCatalog::Find(command, &isSet);
    return entry ? &device.Block(*entry, 0) : nullptr;
}

// Asked twice, at the save and again when the delay is over, so both moments apply the same
// conditions.
bool DdnsRegisters(const std::vector<uint8_t>& bytes)
{
    const auto ddns = RecordAs<QDR_DDNSCFG>(bytes);
    return ddns.enable != 0 && ddns.hostType == 0 && ddns.entries[0].serverName[0] != 0;
}

std::string Text(const char* field, size_t width)
{
    return std::string(field, ::strnlen(field, width));
}

// Days since 1970 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // therefore belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 first makes the division round down for
    // negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant moves day 0 to 1970-01-01. That date has era 4, year 369 of the era and day
    // 306, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Uses UTC conversion because the zone is already added to the value; the host's own zone must not
// be added on top.
int YearOf(int64_t ms)
{
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm fields{};
    gmtime_r(&t, &fields);
    return fields.tm_year + 1900;
}

// The moment (ms, as local fields) of a rule point in a year: month 0-11, week 0-3 or 4 the last,
// weekday 0 Sunday.
int64_t RulePoint(int year, const QDR_DST_POINT& point)
{
    const unsigned month = point.month % 12 + 1;
    const int64_t first = DaysFromCivil(year, month, 1);
    // Day 0 gives 11 % 7 = 4, Thursday. Adding 11 also keeps the sum positive for days before
    // 1970, where the remainder can be as low as -6.
    const int firstWeekday = static_cast<int>((first % 7 + 11) % 7); // 1970-01-01 was a Thursday
    // The first day of the month that falls on the wanted weekday, 0 to 6 days after the 1st.
    int64_t day = first + (static_cast<int>(point.weekday % 7) - firstWeekday + 7) % 7;
    if (point.week >= 4)
    {
        // The last such weekday is found by adding weeks while the result stays in the month. For
        // the last Sunday of March 2024 the 1st is a Friday, so the search starts on the 3rd and
        // ends on the 31st.
        const int64_t next = month == 12 ? DaysFromCivil(year + 1, 1, 1) : DaysFromCivil(year, month + 1, 1);
        while (day + 7 < next)
            day += 7;
    }
    else
        day += 7 * point.week;
    return (day * 86400 + point.hour * 3600 + point.minute * 60) * 1000;
}

} // namespace

CNetworkServices& CNetworkServices::Instance()
{
    CSimWorld::Instance();
    static CNetworkServices services;
    return services;
}

// Looks into the block only for these two keys at the exact record size. Everything else passes,
// as does a disabled server whatever its other fields hold.
uint32_t CNetworkServices::CheckSet(uint32_t key, const void* block, uint32_t size)
{
    if ((key != 134 && key != 6103) || size != sizeof(QDR_FTPCFG))
        return QDR_ERR_NONE;
    QDR_FTPCFG ftp{};
    std::memcpy(&ftp, block, sizeof(ftp));
    if (ftp.enable == 0)
        return QDR_ERR_NONE;
    // A host address: four dotted parts, the first 1 to 223 and the last not 0.
    const std::string server = Text(ftp.server, sizeof(ftp.server));
    unsigned a = 0, b = 0, c = 0, d = 0;
    char tail = 0;
    const bool host = std::sscanf(server.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a >= 1 &&
                      a <= 223 && b <= 255 && c <= 255 && d >= 1 && d <= 255 &&
                      server.find_first_not_of("0123456789.") == std::string::npos;
    // Taken before the record is zeroed, which clears the port too.
    const bool port = ftp.port >= 1;
    std::memset(&ftp, 0, sizeof(ftp));
    return host && port ? QDR_ERR_NONE : QDR_ERR_PARAMETER;
}

void CNetworkServices::Reset()
{
    CMailTests::Instance().Reset();
    std::lock_guard<std::mutex> lock(m_mtx);
    m_mapPppoe.clear();
    m_setTimeServers.clear();
    m_mapClocks.clear();
}

// Changes the stored block at once where no answer is needed and schedules the rest. The scheduled
// jobs capture the id, not the device, and look the device up again when they run.
void CNetworkServices::AfterSet(CSimDevice& device, uint32_t key, const std::vector<uint8_t>& after)
{
    const int id = device.Id();
    if (key == DDNS_GET && after.size() == sizeof(QDR_DDNSCFG))
    {
        // Not registered until the service answers; only the saved state counts then.
        if (std::vector<uint8_t>* block = StoredBlock(device, DDNS_GET))
            (*block)[DDNS_STATUS] = 1;
        // The job checks the stored block again, because the setting may have been switched off or
        // changed during the delay.
        if (DdnsRegisters(after))
            World().Schedule(World().Clock().Now() + REGISTER_MS,
                             [id]
                             {
                                 World().OnDevice(id,
                                                  [](CSimDevice& d)
                                                  {
                                                      std::vector<uint8_t>* block = StoredBlock(d, DDNS_GET);
                                                      if (block && DdnsRegisters(*block))
                                                          (*block)[DDNS_STATUS] = 0;
                                                  });
                             });
        return;
    }
    if (key == NET_GET && after.size() == sizeof(QDR_NETCFG_V30))
    {
        const auto net = RecordAs<QDR_NETCFG_V30>(after);
        std::vector<uint8_t>* block = StoredBlock(device, NET_GET);
        if (!block)
            return;
        if (net.pppoe.enable == 0)
        {
            // Switching PPPoE off drops the address straight away, without the delay.
            std::memset(block->data() + PPPOE + offsetof(QDR_PPPOE_CFG, address), 0, sizeof(QDR_IPADDR));
            return;
        }
        bool known = false;
        {
            std::lock_guard<std::mutex> lock(m_mtx);
            auto it = m_mapPppoe.find(id);
            // Both user name and password must equal the account set for this device. Otherwise
            // nothing is scheduled and no new address is given.
            known = it != m_mapPppoe.end() &&
                    it->second.first == Text(net.pppoe.userName, sizeof(net.pppoe.userName)) &&
                    it->second.second == Text(net.pppoe.password, sizeof(net.pppoe.password));
        }
        if (!known)
            return;
        World().Schedule(World().Clock().Now() + REGISTER_MS,
                         [id]
                         {
                             World().OnDevice(
                                 id,
                                 [id](CSimDevice& d)
                                 {
                                     std::vector<uint8_t>* stored = StoredBlock(d, NET_GET);
                                     // PPPoE may have been disabled since the job was scheduled,
                                     // and then the cleared address must stay cleared.
                                     if (!stored || RecordAs<QDR_NETCFG_V30>(*stored).pppoe.enable == 0)
                                         return;
                                     const std::string address = "203.0.113." + std::to_string(id);
                                     char* v4 = reinterpret_cast<char*>(stored->data() + PPPOE +
                                                                        offsetof(QDR_PPPOE_CFG, address));
                                     // Clearing all 16 bytes first removes the tail of a longer
                                     // earlier address and terminates the new one.
                                     std::memset(v4, 0, 16);
                                     std::memcpy(v4, address.data(), std::min<size_t>(address.size(), 16));
                                 });
                         });
    }
}

void CNetworkServices::SetPppoeAccount(int id, const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_mapPppoe[id] = {user, password};
}

void CNetworkServices::AddTimeServer(const std::string& host)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_setTimeServers.insert(host);
}

// Also notes the moment, from which LocalTime counts the NTP interval; setting the offset again
// restarts that count. An offset of 0 is still an entry, and LogSeconds treats it as a clock of
// its own.
void CNetworkServices::SetClockOffset(int id, int64_t offsetMs)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_mapClocks[id] = {offsetMs, World().Clock().Now()};
}

// Builds the wall clock as world time plus drift, zone and summer bias. It is not a pure read:
// when a synchronisation is due it erases the drift entry.
int64_t CNetworkServices::LocalTime(int id)
{
    std::vector<uint8_t> ntpBytes;
    std::vector<uint8_t> dstBytes;
    // Read before m_mtx is taken. AfterSet takes that mutex with the world locked, so a config
    // read under it could take the two locks in the opposite order.
    World().PeekConfig(id, NTP_GET, -1, &ntpBytes);
    const bool hasDst = World().PeekConfig(id, DST_GET, -1, &dstBytes);
    const int64_t now = World().Clock().Now();
    const auto ntp = RecordAs<QDR_NTPCFG>(ntpBytes);
    int64_t offset = 0;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapClocks.find(id);
        if (it != m_mapClocks.end())
        {
            // A reachable time server puts the clock right at the first synchronisation after the drift.
            const int64_t intervalMs = static_cast<int64_t>(ntp.interval) * 60000;
            // The interval is in minutes, so 60 means 3600000 ms since the offset was set. The
            // server must match an added host exactly, and an interval of 0 never synchronises.
            const bool synced = ntp.enable != 0 && intervalMs > 0 &&
                                m_setTimeServers.count(Text(ntp.server, sizeof(ntp.server))) > 0 &&
                                now - it->second.second >= intervalMs;
            if (synced)
                m_mapClocks.erase(it);
            else
                offset = it->second.first;
        }
    }
    const int hours = ntp.differenceHours;
    const int minutes = ntp.differenceMinutes;
    // The minutes follow the sign of the hours: -3 hours and 30 minutes is -(180 + 30) = -210
    // minutes, or -12600000 ms.
    const int64_t zoneMs = (hours * 60 + (hours < 0 ? -minutes : minutes)) * 60000LL;
    const int64_t standard = now + offset + zoneMs;
    if (!hasDst)
        return standard;
    const auto dst = RecordAs<QDR_ZONE_DST_CFG>(dstBytes);
    if (dst.dstEnable == 0)
        return standard;
    // The year is the local one, which near New Year can differ from that of world time.
    const int year = YearOf(standard);
    const int64_t begin = RulePoint(year, dst.begin);
    const int64_t end = RulePoint(year, dst.end);
    // When begin is later in the year than end, as from October to April, summer time runs across
    // New Year and holds after begin or before end. Equal points mean no summer time.
    const bool summer = begin < end ? standard >= begin && standard < end
                                    : begin > end && (standard >= begin || standard < end);
    return summer ? standard + static_cast<int64_t>(dst.dstBias) * 60000 : standard;
}

int64_t CNetworkServices::LogSeconds(int id)
{
    const int64_t now = World().Clock().Now();
    // Called before the lock below for two reasons: it takes the same non-recursive mutex, and it
    // may drop the clock entry that is counted next.
    const int64_t local = LocalTime(id);
    bool ownClock = false;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        ownClock = m_mapClocks.count(id) > 0;
    }
    if (!ownClock && local == now)
        return now / 1000;
    // UTC conversion splits the already shifted time into wall clock fields, which LocalSeconds
    // then turns into seconds.
    const std::time_t t = static_cast<std::time_t>(local / 1000);
    std::tm f{};
    gmtime_r(&t, &f);
    return CRecordIndex::LocalSeconds(f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min,
                                      f.tm_sec);
}

// Succeeds for any id, since the account is merely filed under it. It matters at the next save of
// the network record.
bool SetPppoeAccount(int id, const std::string& user, const std::string& password)
{
    CNetworkServices::Instance().SetPppoeAccount(id, user, password);
    return true;
}

void AddTimeServer(const std::string& host)
{
    CNetworkServices::Instance().AddTimeServer(host);
}

bool SetDeviceClockOffset(int id, int64_t offsetMs)
{
    CNetworkServices::Instance().SetClockOffset(id, offsetMs);
    return true;
}

int64_t DeviceLocalTime(int id)
{
    return CNetworkServices::Instance().LocalTime(id);
}

// A negative state returns the device to the ordinary rules.
bool SetEmailTestOutcome(int id, int state)
{
    CMailTests::Instance().Force(id, state);
    return true;
}

bool SetEmailAccountPassword(int id, const std::string& password)
{
    CMailTests::Instance().SetPassword(id, password);
    return true;
}

std::vector<SentTestMail> SentTestMails(int id)
{
    return CMailTests::Instance().Sent(id);
}

int EmailTestCount()
{
    return CMailTests::Instance().Count();
}

} // namespace QuadrelSim

using QuadrelSim::CSimCall;
using QuadrelSim::World;

extern "C"
{

    // Returns a test handle from 0 upwards, or -1 if the call cannot begin. The device must be
    // reachable before its mail settings are read.
    int32_t QDR_StartEmailTest(int32_t userId)
    {
        CSimCall call("QDR_StartEmailTest", -1, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return -1;
        if (const uint32_t error = World().Reach(userId))
            return static_cast<int32_t>(call.Fail(error));
        const int deviceId = World().DeviceOfSession(userId);
        std::vector<uint8_t> bytes;
        // The exact size is required because the block is copied over the whole record below.
        if (!World().PeekConfig(deviceId, 1012, -1, &bytes) || bytes.size() != sizeof(QDR_EMAILCFG))
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_SUPPORTED));
        QDR_EMAILCFG mail{};
        std::memcpy(&mail, bytes.data(), sizeof(mail));
        const int32_t handle = QuadrelSim::CMailTests::Instance().Start(deviceId, mail);
        // Start has made its own copies by now, so the record with the account's password can be
        // zeroed.
        std::memset(&mail, 0, sizeof(mail));
        return static_cast<int32_t>(call.Done(handle));
    }

    QDR_BOOL QDR_GetEmailTestProgress(int32_t handle, uint32_t* state)
    {
        CSimCall call("QDR_GetEmailTestProgress", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        // The pointer is tested first because Progress writes through it unchecked.
        if (state == nullptr || !QuadrelSim::CMailTests::Instance().Progress(handle, state))
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        return static_cast<QDR_BOOL>(call.Done(QDR_TRUE));
    }

    QDR_BOOL QDR_StopEmailTest(int32_t handle)
    {
        CSimCall call("QDR_StopEmailTest", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        if (!QuadrelSim::CMailTests::Instance().Stop(handle))
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        return static_cast<QDR_BOOL>(call.Done(QDR_TRUE));
    }

} // extern "C"
