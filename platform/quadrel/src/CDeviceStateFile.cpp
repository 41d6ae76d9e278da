/*
 * Turns the state of a simulated device into JSON text, and reads such text back into a device.
 * Write gathers the setup, the configuration blocks that are not shared, a pending firmware
 * upgrade and the RAID adapter, if there is one. Read checks that the text belongs to the given
 * device, parses it into local copies through one CStateReader, and assigns them to the device
 * only after the last check. The reader is shared by the nested steps, so a failure deep in the
 * RAID part still makes the whole read return false. A key or range changed on one side has to be
 * changed on the other too.
 */
#include "CDeviceStateFile.h"

#include "CConfigCatalog.h"
#include "CSimDevice.h"
#include <quadrel/RaidModel.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace QuadrelSim
{

namespace
{

// Written into the file and compared on reading, so changing this text makes existing state files
// unreadable.
constexpr char STATE_KIND[] = "simulated device state";
// Read accepts this number and no other; there is no conversion between layouts, so raising it
// turns away files written before.
constexpr int STATE_LAYOUT = 1;

// A read that stops at the first value out of place.
class CStateReader
{
public:
    // The problem pointer may be null; the reason is then dropped and only the failed state
    // remains.
    explicit CStateReader(std::string* problem) : m_pProblem(problem) {}
    // The getters return a fallback after a failure instead of leaving the caller, so callers can
    // read several fields in a row and test this once, before they act on the values.
    bool Ok() const { return m_bOk; }
    bool Fail(const std::string& why)
    {
        // Only the first reason is kept. When the port is missing, for example, "'port' missing or
        // out of range" stays, although Read then also reports another device. Returning false
        // lets a caller fail and return in one statement.
        if (m_bOk && m_pProblem)
            *m_pProblem = why;
        m_bOk = false;
        return false;
    }
    // Reads a whole number from low to high, both included. On failure it gives low, so the
    // narrowing casts at the call sites still get a value within their range.
    int64_t Int(const QJsonObject& o, const char* key, int64_t low, int64_t high)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // A missing key or a value of another type also gives -1 here, and -1 can be a legal
        // value, as for the device type. The isDouble test is what tells the two apart.
        const double d = v.toDouble(-1.0);
        // The cast there and back refuses fractions: 2.5 becomes 2 and no longer matches. The
        // numbers are JSON doubles, which hold whole numbers exactly up to 2^53, well above the
        // largest bound used here, 2^40.
        if (!v.isDouble() || d != static_cast<double>(static_cast<int64_t>(d)) ||
            d < static_cast<double>(low) || d > static_cast<double>(high))
        {
            Fail(std::string("'") + key + "' missing or out of range");
            return low;
        }
        return static_cast<int64_t>(d);
    }
    std::string Text(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString())
            Fail(std::string("'") + key + "' missing");
        return v.toString().toStdString();
    }
    QJsonArray Array(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isArray())
            Fail(std::string("'") + key + "' missing");
        return v.toArray();
    }
    // Reads a list of 16-bit slot numbers with the same whole-number rule as Int: 70000 and 2.5
    // both fail the read. An empty array is fine, but a missing one is not.
    std::vector<uint16_t> Slots(const QJsonObject& o, const char* key)
    {
        std::vector<uint16_t> values;
        for (const QJsonValue& v : Array(o, key))
        {
            const double d = v.toDouble(-1.0);
            if (!v.isDouble() || d < 0 || d > 0xFFFF || d != static_cast<double>(static_cast<int>(d)))
                Fail(std::string("'") + key + "' holds a bad slot");
            values.push_back(static_cast<uint16_t>(d));
        }
        return values;
    }

private:
    std::string* m_pProblem;
    bool m_bOk = true;
};

// Keeps the order of the slots, so Slots gives back the same sequence.
QJsonArray SlotArray(const std::vector<uint16_t>& values)
{
    QJsonArray a;
    for (uint16_t s : values)
        a.append(s);
    return a;
}

// The keys and nesting here are what ReadRaid expects. A task is stored as its kind, state,
// progress and rate, without a start time; the current time is handed to Restore on reading
// instead.
QJsonObject RaidObject(const CRaidModel& raid)
{
    QJsonArray disks;
    for (const CRaidModel::Disk& d : raid.Disks())
        disks.append(QJsonObject{{"slot", d.slot},
                                 {"type", d.type},
                                 {"status", d.status},
                                 {"capacity", static_cast<double>(d.capacityMb)},
                                 {"array", d.arrayId}});
    QJsonArray arrays;
    for (const CRaidModel::Array& a : raid.Arrays())
        arrays.append(QJsonObject{{"id", a.id},
                                  {"level", a.level},
                                  {"status", a.status},
                                  {"name", QString::fromStdString(a.name)},
                                  {"members", SlotArray(a.members)},
                                  {"spares", SlotArray(a.spares)},
                                  {"incoming", SlotArray(a.incoming)},
                                  {"targetLevel", a.targetLevel},
                                  {"taskKind", a.task.kind},
                                  {"taskState", a.task.state},
                                  {"taskProgress", a.task.progress},
                                  {"taskRate", a.task.rate}});
    QJsonArray virtualDisks;
    for (const CRaidModel::VirtualDisk& vd : raid.VirtualDisks())
        virtualDisks.append(QJsonObject{{"id", vd.id},
                                        {"array", vd.arrayId},
                                        {"status", vd.status},
                                        {"name", QString::fromStdString(vd.name)},
                                        {"capacity", static_cast<double>(vd.capacityMb)}});
    return QJsonObject{{"disks", disks}, {"arrays", arrays}, {"virtualDisks", virtualDisks}};
}

// Rebuilds the adapter from the three lists. The result is never null, even after a failure, so
// the caller has to look at the reader's state before using it.
std::shared_ptr<CRaidModel> ReadRaid(const QJsonObject& o, int64_t nowMs, CStateReader& r)
{
    std::vector<CRaidModel::Disk> disks;
    for (const QJsonValue& v : r.Array(o, "disks"))
    {
        const QJsonObject d = v.toObject();
        CRaidModel::Disk disk;
        disk.slot = static_cast<uint16_t>(r.Int(d, "slot", 0, 0xFFFF));
        disk.type = static_cast<uint8_t>(r.Int(d, "type", 0, CRaidModel::RAID_DISK));
        disk.status = static_cast<uint8_t>(r.Int(d, "status", 0, 0xFF));
        disk.capacityMb = static_cast<uint64_t>(r.Int(d, "capacity", 0, int64_t{1} << 40));
        disk.arrayId = static_cast<uint16_t>(r.Int(d, "array", 0, 0xFFFF));
        disks.push_back(disk);
    }
    std::vector<CRaidModel::Array> arrays;
    for (const QJsonValue& v : r.Array(o, "arrays"))
    {
        const QJsonObject a = v.toObject();
        CRaidModel::Array array;
        // The bound is one lower than for a disk's "array" field: a disk may carry 65535 there,
        // but no array may have it as its id.
        array.id = static_cast<uint16_t>(r.Int(a, "id", 0, 0xFFFE));
        array.level = static_cast<uint8_t>(r.Int(a, "level", 0, 0xFF));
        array.status = static_cast<uint8_t>(r.Int(a, "status", 0, 0xFF));
        array.name = r.Text(a, "name");
        array.members = r.Slots(a, "members");
        array.spares = r.Slots(a, "spares");
        array.incoming = r.Slots(a, "incoming");
        array.targetLevel = static_cast<uint8_t>(r.Int(a, "targetLevel", 0, 0xFF));
        array.task.kind = static_cast<uint8_t>(r.Int(a, "taskKind", 0, 0xFF));
        array.task.state = static_cast<uint8_t>(r.Int(a, "taskState", 0, 0xFF));
        array.task.progress = static_cast<uint16_t>(r.Int(a, "taskProgress", 0, 0xFFFF));
        // Read without the reader, so a missing rate counts as 0 and does not fail the file.
        array.task.rate = a.value(QLatin1String("taskRate")).toDouble(0);
        arrays.push_back(array);
    }
    std::vector<CRaidModel::VirtualDisk> virtualDisks;
    for (const QJsonValue& v : r.Array(o, "virtualDisks"))
    {
        const QJsonObject d = v.toObject();
        CRaidModel::VirtualDisk vd;
        vd.id = static_cast<uint16_t>(r.Int(d, "id", 0, 0xFFFF));
        vd.arrayId = static_cast<uint16_t>(r.Int(d, "array", 0, 0xFFFF));
        vd.status = static_cast<uint8_t>(r.Int(d, "status", 0, 0xFF));
        vd.name = r.Text(d, "name");
        vd.capacityMb = static_cast<uint64_t>(r.Int(d, "capacity", 0, int64_t{1} << 40));
        virtualDisks.push_back(vd);
    }
    auto raid = std::make_shared<CRaidModel>();
    // Each field has only been checked on its own so far; Restore judges whether the disks, arrays
    // and virtual disks match each other. It is skipped after an earlier failure, when the lists
    // may hold fallback values.
    if (r.Ok() && !raid->Restore(disks, arrays, virtualDisks, nowMs))
        r.Fail("the RAID adapter's parts do not fit together");
    return raid;
}

} // namespace

std::string CDeviceStateFile::FileName(const CSimDevice& device)
{
    std::string name = device.Setup().address + "_" + std::to_string(device.Setup().port);
    // An address names no folder: only what an address or host name is made of stays.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            c = '_';
    // A leading dot would make a hidden file on Unix-like systems. The name is never empty here,
    // because the underscore and the port are always in it.
    if (name.front() == '.')
        name.front() = '_';
    return name + ".state";
}

QByteArray CDeviceStateFile::Write(const CSimDevice& device)
{
    const DeviceSetup& setup = device.Setup();
    QJsonArray users;
    for (const UserAccount& u : setup.users)
    {
        QJsonArray rights;
        for (int right : u.rights)
            rights.append(right);
        users.append(QJsonObject{{"name", QString::fromStdString(u.name)},
                                 {"password", QString::fromStdString(u.password)},
                                 {"type", u.type},
                                 {"rights", rights}});
    }
    QJsonArray disks;
    for (const DiskSetup& d : setup.disks)
        disks.append(QJsonObject{{"capacity", d.capacityMb}, {"free", d.freeMb}, {"state", d.state}});
    QJsonArray blocks;
    // Blocks marked as shared are left out, so reading the file back does not touch them. The
    // bytes go through Base64 because a JSON string holds text, not raw bytes.
    for (const auto& [key, stored] : device.StoredBlocks())
        if (!stored.shared)
            blocks.append(QJsonObject{
                {"key", static_cast<double>(key.first)},
                {"index", key.second},
                {"bytes", QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(stored.bytes->data()),
                                                         static_cast<qsizetype>(stored.bytes->size()))
                                                  .toBase64())}});
    QJsonObject o{{"kind", STATE_KIND},
                  {"layout", STATE_LAYOUT},
                  {"address", QString::fromStdString(setup.address)},
                  {"port", setup.port},
                  {"type", setup.deviceType},
                  {"softwareVersion", static_cast<double>(setup.softwareVersion)},
                  {"users", users},
                  {"disks", disks},
                  {"blocks", blocks}};
    // This key and "raid" are written only when they apply, and Read takes their absence as
    // meaningful, not as an error.
    if (device.m_bUpgradePending)
        o.insert("pendingFirmware",
                 QJsonObject{{"version", static_cast<double>(device.m_struPendingFirmware.version)},
                             {"date", static_cast<double>(device.m_struPendingFirmware.buildDate)}});
    if (device.m_pRaid)
        o.insert("raid", RaidObject(*device.m_pRaid));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Returns false with the first reason in problem and the device unchanged, or true once everything
// has been applied.
bool CDeviceStateFile::Read(const QByteArray& text, CSimDevice& device, int64_t nowMs, std::string* problem)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    CStateReader r(problem);
    if (!doc.isObject())
        return r.Fail("not a state file: " + error.errorString().toStdString());
    const QJsonObject o = doc.object();
    const DeviceSetup& setup = device.Setup();
    if (o.value(QLatin1String("kind")).toString() != QLatin1String(STATE_KIND) ||
        o.value(QLatin1String("layout")).toInt(-1) != STATE_LAYOUT)
        return r.Fail("not a state file of this layout");
    // A state fits only the device with the same address, port and type. The comparison runs
    // before the rest is parsed, so a file of another device is named as such and not refused over
    // its disks or blocks.
    if (r.Text(o, "address") != setup.address || r.Int(o, "port", 0, 0xFFFF) != setup.port ||
        r.Int(o, "type", -1, 0x7FFFFFFF) != setup.deviceType)
        return r.Fail("the state of another device");

    // Everything is read into these first; the device changes only when all of it is sound.
    const auto version = static_cast<uint32_t>(r.Int(o, "softwareVersion", 0, 0xFFFFFFFF));
    std::vector<UserAccount> users;
    for (const QJsonValue& v : r.Array(o, "users"))
    {
        const QJsonObject u = v.toObject();
        UserAccount account;
        account.name = r.Text(u, "name");
        account.password = r.Text(u, "password");
        account.type = static_cast<int>(r.Int(u, "type", -1, 255));
        for (const QJsonValue& right : r.Array(u, "rights"))
            account.rights.push_back(right.toInt(-1));
        if (account.name.empty())
            r.Fail("an account without a name");
        users.push_back(std::move(account));
    }
    std::vector<DiskSetup> disks;
    for (const QJsonValue& v : r.Array(o, "disks"))
    {
        const QJsonObject d = v.toObject();
        DiskSetup disk;
        disk.capacityMb = static_cast<int>(r.Int(d, "capacity", 0, 0x7FFFFFFF));
        // The capacity just read is the upper bound, so a disk of 500 with 600 free is refused.
        disk.freeMb = static_cast<int>(r.Int(d, "free", 0, disk.capacityMb));
        disk.state = static_cast<int>(r.Int(d, "state", 0, 0xFF));
        disks.push_back(disk);
    }
    // The number of disks has to match the device's setup; their capacities may differ and are
    // taken from the file.
    if (disks.size() != setup.disks.size())
        r.Fail("another set of disks");
    std::vector<std::pair<const ConfigCommand*, std::pair<int32_t, QByteArray>>> blocks;
    for (const QJsonValue& v : r.Array(o, "blocks"))
    {
        const QJsonObject b = v.toObject();
        bool isSet = false;
        const ConfigCommand* command =
            CConfigCatalog::Find(static_cast<uint32_t>(r.Int(b, "key", 1, 0xFFFFFFFF)), &isSet);
        const auto index = static_cast<int32_t>(r.Int(b, "index", -0x7FFFFFFF, 0x7FFFFFFF));
        // With this option a stray character makes the decoding fail; by default Qt skips such
        // characters and would return altered bytes.
        const auto bytes = QByteArray::fromBase64Encoding(r.Text(b, "bytes").c_str(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        // Stops before the lookups below, since the key or index may be a fallback value by now.
        if (!r.Ok())
            break;
        // The order matters: the command must exist before it is dereferenced, and the index must
        // be valid before ReadBlock is asked for it. The size ReadBlock gives for that index is
        // the size the stored bytes must have.
        if (!command || !device.IsValidIndex(*command, index) || !bytes ||
            static_cast<size_t>((*bytes).size()) != device.ReadBlock(*command, index).size())
        {
            r.Fail("a configuration block the device does not have, or of another size");
            break;
        }
        blocks.push_back({command, {index, *bytes}});
    }
    std::shared_ptr<CRaidModel> raid;
    if (r.Ok() && o.contains(QLatin1String("raid")))
        raid = ReadRaid(o.value(QLatin1String("raid")).toObject(), nowMs, r);
    FirmwareInfo pending;
    const bool hasPending = o.contains(QLatin1String("pendingFirmware"));
    if (hasPending)
    {
        const QJsonObject p = o.value(QLatin1String("pendingFirmware")).toObject();
        // The family is not stored in the file; it follows from the device's kind.
        pending.family = FirmwareFamilyOf(setup.kind);
        pending.version = static_cast<uint32_t>(r.Int(p, "version", 0, 0xFFFFFFFF));
        pending.buildDate = static_cast<uint32_t>(r.Int(p, "date", 0, 0xFFFFFFFF));
    }
    // The last point at which the read can be refused. Any new check belongs above it, or a bad
    // file could leave the device half changed.
    if (!r.Ok())
        return false;

    DeviceSetup& changed = device.MutableSetup();
    changed.softwareVersion = version;
    changed.users = std::move(users);
    changed.disks = std::move(disks);
    // Only blocks named in the file are overwritten; the device's other blocks keep their present
    // content.
    for (const auto& [command, block] : blocks)
    {
        const QByteArray& bytes = block.second;
        device.Block(*command, block.first).assign(bytes.begin(), bytes.end());
    }
    // A file without a "raid" part leaves the present adapter as it is.
    if (raid)
        device.m_pRaid = std::move(raid);
    // Unlike the adapter, a missing "pendingFirmware" does change the device: it clears an upgrade
    // that was pending and resets its firmware record.
    device.m_bUpgradePending = hasPending;
    device.m_struPendingFirmware = pending;
    return true;
}

} // namespace QuadrelSim
