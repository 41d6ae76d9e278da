/*
 * Turns a world description in XML into a list of DeviceSetup. Parse walks the stream by nesting
 * depth: the root, the devices, their children and the children of a Raid element. Elements are
 * read through CAttributes, which leaves a default alone when an attribute is absent and writes
 * the first error into one shared problem string; once that is filled, the walk ends and the
 * result is emptied. Boards are treated more mildly: they go into their matrices after the whole
 * file is read, and one that doesn't fit is dropped with a reason while the other devices stay.
 */
#include "CWorldFile.h"

#include "CRecordIndex.h"
#include "CSimWorld.h"

#include <QtCore/QDateTime>
#include <QtCore/QXmlStreamReader>

#include <quadrel/RaidModel.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace QuadrelSim
{

namespace
{

// Reads the attributes of one element; the first problem is kept with its line.
class CAttributes
{
public:
    // The reader must stand on the start of an element, as its name, line and attributes are
    // copied here. An attribute outside the known list is an error, so a misspelt name is reported
    // instead of leaving a default silently in force. To read a new attribute, add it to the
    // caller's list as well.
    CAttributes(const QXmlStreamReader& reader, std::initializer_list<const char*> known,
                std::string* problem)
        : m_iLine(reader.lineNumber()), m_strElement(reader.name().toString().toStdString()),
          m_pProblem(problem)
    {
        const std::set<std::string> names(known.begin(), known.end());
        for (const QXmlStreamAttribute& a : reader.attributes())
        {
            const std::string name = a.name().toString().toStdString();
            if (!names.count(name))
                Problem("unknown attribute '" + name + "'");
            m_mapValues[name] = a.value().toString();
        }
    }

    // True for an attribute that is written at all, even with an empty or bad value. Callers use
    // it to tell a written value from a default.
    bool Has(const char* name) const { return m_mapValues.count(name) != 0; }

    // An absent attribute leaves out as it was, which is how the defaults of the setup structures
    // survive; the other readers below keep the same rule. An attribute written empty does replace
    // the default with an empty string.
    void Text(const char* name, std::string& out) const
    {
        auto it = m_mapValues.find(name);
        if (it != m_mapValues.end())
            out = it->second.toStdString();
    }

    void Int(const char* name, int& out, int low, int high) const
    {
        auto it = m_mapValues.find(name);
        if (it == m_mapValues.end())
            return;
        bool ok = false;
        // Base 0 follows the C rules: 0x10 is 16 and 010 is 8. Text that is no whole number or
        // doesn't fit an int clears ok, and out changes only after the range test too.
        const int value = it->second.trimmed().toInt(&ok, 0);
        if (!ok || value < low || value > high)
            return Problem("'" + std::string(name) + "' must be a number from " + std::to_string(low) +
                           " to " + std::to_string(high));
        out = value;
    }

    void Int64(const char* name, int64_t& out) const
    {
        auto it = m_mapValues.find(name);
        if (it == m_mapValues.end())
            return;
        bool ok = false;
        // Has no upper bound but that of 64 bits; a larger number clears ok like any other bad
        // text.
        const qlonglong value = it->second.trimmed().toLongLong(&ok, 0);
        if (!ok || value < 0)
            return Problem("'" + std::string(name) + "' must be a number of 0 or more");
        out = value;
    }

    void UInt32(const char* name, uint32_t& out) const
    {
        auto it = m_mapValues.find(name);
        if (it == m_mapValues.end())
            return;
        bool ok = false;
        // The conversion itself refuses what doesn't fit 32 bits, so no range test follows.
        const uint value = it->second.trimmed().toUInt(&ok, 0);
        if (!ok)
            return Problem("'" + std::string(name) + "' must be an unsigned number");
        out = value;
    }

    void Port(const char* name, uint16_t& out) const
    {
        // Goes through an int so that the range is tested before narrowing: 70000 is reported and
        // not wrapped to 4464. Starting from out keeps the default when the attribute is absent.
        int value = out;
        Int(name, value, 1, 65535);
        out = static_cast<uint16_t>(value);
    }

    void Bool(const char* name, bool& out) const
    {
        auto it = m_mapValues.find(name);
        if (it == m_mapValues.end())
            return;
        const QString v = it->second.trimmed();
        // Only these four spellings count, and case matters: TRUE or yes is an error.
        if (v == "true" || v == "1")
            out = true;
        else if (v == "false" || v == "0")
            out = false;
        else
            Problem("'" + std::string(name) + "' must be true or false");
    }

    void List(const char* name, std::vector<int>& out) const
    {
        auto it = m_mapValues.find(name);
        if (it == m_mapValues.end())
            return;
        // The default list goes as soon as the attribute is present, so an empty value means an
        // empty list.
        out.clear();
        // Empty parts are skipped, so "1,,2," gives 1 and 2. A part of blanks alone isn't empty at
        // this point and is reported as no number.
        const QStringList parts = it->second.split(',', Qt::SkipEmptyParts);
        for (const QString& part : parts)
        {
            bool ok = false;
            const int value = part.trimmed().toInt(&ok, 0);
            if (!ok)
                return Problem("'" + std::string(name) + "' must be a comma-separated list of numbers");
            out.push_back(value);
        }
    }

    // Tests presence only; an attribute written with an empty value passes.
    void Require(const char* name) const
    {
        if (!Has(name))
            Problem("missing attribute '" + std::string(name) + "'");
    }

    void Problem(const std::string& text) const
    {
        // Keeps the first problem and drops later ones, which may only follow from it. Reading
        // goes on to the end of the element, since this neither throws nor stops the caller; Parse
        // looks at the string before it takes the next element.
        if (m_pProblem->empty())
            *m_pProblem = "line " + std::to_string(m_iLine) + ", <" + m_strElement + ">: " + text;
    }

private:
    qint64 m_iLine;
    std::string m_strElement;
    // Not owned. Problem uses it without a null test, so it must point to a string that outlives
    // this object.
    std::string* m_pProblem;
    std::map<std::string, QString> m_mapValues;
};

// The file numbers slots from 1 to this; a matrix's decoderSlots list is indexed by the number
// less one.
constexpr int MATRIX_SLOTS = 120;
constexpr uint16_t BOARD_PORT = 8000;

// The type codes a board may carry: 102 and 131 to 133. ReadDevice gives 132 to a board written
// without a type.
bool IsBoardType(int type)
{
    return type == 102 || (type >= 131 && type <= 133);
}

// Where a board of the file sits: read with the device, resolved once the whole file is read.
struct Placement
{
    // The word as written. KindOf gives matrix, board and plain decoder the same DeviceKind, so
    // PlaceBoards can tell them apart only by this.
    std::string kind;
    qint64 line = 0;
    // Separates a board that names no matrix from one whose matrix isn't in the file; the two get
    // different reasons.
    bool hasMatrix = false;
    std::string matrix;
    // Kept as text and checked in PlaceBoards, so that a bad slot leaves out one board. Reading it
    // with Int would fail the whole file.
    QString slotText;
    bool hasSlot = false;
    bool trunk = false;
};

// Matrices and boards are decoders to the world: a matrix of MATRIX_DEVICE_TYPE, a board of its own.
bool KindOf(const std::string& text, DeviceKind* kind)
{
    static const std::map<std::string, DeviceKind> kinds = {
        {"encoder", DeviceKind::Encoder},  {"camera", DeviceKind::Camera},     {"nvr", DeviceKind::NVR},
        {"decoder", DeviceKind::Decoder},  {"matrix", DeviceKind::Decoder},    {"board", DeviceKind::Decoder},
        {"sms", DeviceKind::StreamServer}, {"ipserver", DeviceKind::IPServer},
    };
    // The match is exact, case included. For a word not in the table the caller's kind keeps its
    // value.
    auto it = kinds.find(text);
    if (it == kinds.end())
        return false;
    *kind = it->second;
    return true;
}

// Fills a DeviceSetup from the device's own attributes. It runs before the children are read, and
// ReadChild relies on the device type settled here. For a board it also notes the wanted matrix
// and slot, which PlaceBoards resolves later. Each attribute read here must also stand in Parse's
// list for the Device element, or it is refused as unknown.
void ReadDevice(const CAttributes& a, DeviceSetup& d, Placement& place)
{
    a.Require("kind");
    a.Require("address");
    std::string kind;
    a.Text("kind", kind);
    if (!kind.empty() && !KindOf(kind, &d.kind))
        a.Problem("unknown kind '" + kind +
                  "' (encoder, camera, nvr, decoder, matrix, board, sms, ipserver)");
    place.kind = kind;
    a.Text("name", d.name);
    a.Text("address", d.address);
    a.Port("port", d.port);
    a.Text("hostName", d.hostName);
    a.Text("serial", d.serial);
    a.Int("type", d.deviceType, 0, 65535);
    a.Int("analog", d.analogCount, 0, 255);
    a.Int("ip", d.ipCount, 0, 255);
    a.Int("zero", d.zeroCount, 0, 255);
    a.Int("startChannel", d.startChannel, 0, 255);
    a.Int("firstIP", d.firstIpChannel, 1, 255);
    a.Int("alarmIn", d.alarmInCount, 0, 255);
    a.Int("alarmOut", d.alarmOutCount, 0, 255);
    a.Int("disks", d.diskCount, 0, 255);
    a.Int("networkCards", d.networkCards, 1, 8);
    bool bonding = false;
    // Without this test an absent attribute would overwrite the setup's default with 0, because
    // the local bool starts as false. The same goes for poe below.
    if (a.Has("bonding"))
    {
        a.Bool("bonding", bonding);
        d.bonding = bonding ? 1 : 0;
    }
    bool poe = false;
    if (a.Has("poe"))
    {
        a.Bool("poe", poe);
        d.poe = poe ? 1 : 0;
    }
    a.UInt32("softwareVersion", d.softwareVersion);
    a.List("pictureSizes", d.pictureSizes);
    a.Bool("pictureAbility", d.pictureAbility);
    a.Int("mainResolution", d.mainResolution, 0, 255);
    a.Int("decodeChannels", d.decodeChannels, 0, 255);
    a.Int("vga", d.vgaOutputs, 0, 255);
    a.Int("bnc", d.bncOutputs, 0, 255);
    a.Int("hdmi", d.hdmiOutputs, 0, 255);
    a.Int("dvi", d.dviOutputs, 0, 255);
    a.List("vgaDivisions", d.vgaDivisions);
    a.List("bncDivisions", d.bncDivisions);
    a.List("hdmiDivisions", d.hdmiDivisions);
    a.List("dviDivisions", d.dviDivisions);
    a.Int("slotBase", d.slotBase, 0, 255);
    a.Int("vgaFirst", d.vgaFirst, 0, 255);
    a.Int("bncFirst", d.bncFirst, 0, 255);
    a.Int("hdmiFirst", d.hdmiFirst, 0, 255);
    a.Int("dviFirst", d.dviFirst, 0, 255);
    a.List("vgaResolutions", d.vgaResolutions);
    a.List("hdmiResolutions", d.hdmiResolutions);
    a.List("dviResolutions", d.dviResolutions);
    a.Int("bigScreens", d.bigScreens, 0, 255);
    a.Int("abilityExt", d.abilityExt, 0, 255);
    a.Port("privatePort", d.privatePort);
    a.Port("lowerPort", d.lowerPort);
    a.Port("upperPort", d.upperPort);
    a.Bool("reachable", d.reachable);
    a.Int64("latency", d.latencyMs);
    a.Bool("smartSearch", d.smartSearch);
    // An absent attribute leaves this empty, which matches no word, so the setup's schedule stays.
    // The last branch reports a value that was written but isn't known, an empty one included.
    std::string schedule;
    a.Text("recordSchedule", schedule);
    if (schedule == "hourly")
        d.recordSchedule = RecordSchedule::Hourly;
    else if (schedule == "dense")
        d.recordSchedule = RecordSchedule::Dense;
    else if (schedule == "none")
        d.recordSchedule = RecordSchedule::None;
    else if (a.Has("recordSchedule"))
        a.Problem("unknown recordSchedule '" + schedule + "' (hourly, dense, none)");

    // Only the word matrix makes a device a target for boards. That is why a plain decoder
    // carrying the matrix type is refused below: PlaceBoards wouldn't look at it and no board
    // could be put into it.
    if (kind == "matrix")
    {
        a.Require("name"); // its boards find it by name
        // A type is compared only when it was written, as the setup's default need not be the
        // matrix type; the line after the test then sets it in either case.
        if (a.Has("type") && d.deviceType != MATRIX_DEVICE_TYPE)
            a.Problem("a matrix is of type " + std::to_string(MATRIX_DEVICE_TYPE));
        d.deviceType = MATRIX_DEVICE_TYPE;
    }
    else if (kind == "decoder" && d.deviceType == MATRIX_DEVICE_TYPE)
        a.Problem("a matrix is written kind=\"matrix\"");
    if (kind == "board")
    {
        if (!a.Has("type"))
            d.deviceType = 132;
        else if (!IsBoardType(d.deviceType))
            a.Problem("a board is of type 102 or 131 to 133");
        // Looks at the setup's port after reading, so the default is tested as well when the file
        // gives none.
        if (d.port != BOARD_PORT)
            a.Problem("a board answers on port " + std::to_string(BOARD_PORT));
        // Only noted here. The matrix may stand further down in the file, so its name can't be
        // looked up yet.
        place.hasMatrix = a.Has("matrix");
        a.Text("matrix", place.matrix);
        place.hasSlot = a.Has("slot");
        std::string slot;
        a.Text("slot", slot);
        place.slotText = QString::fromStdString(slot).trimmed();
        a.Bool("trunk", place.trunk);
    }
    else if (a.Has("matrix") || a.Has("slot") || a.Has("trunk"))
        a.Problem("only a board names a matrix, slot or trunk");
}

// Puts every board into its matrix's slot. A board that does not fit is taken out of the file's
// devices, with the reason; so is a second matrix of a name already used.
void PlaceBoards(std::vector<DeviceSetup>& devices, const std::vector<Placement>& places,
                 std::vector<std::string>* leftOut)
{
    // Matrix name to index in devices. Boards, matrices and places are matched by index
    // throughout, so nothing may be taken out of devices before the last loop.
    std::map<std::string, size_t> matrices;
    std::vector<bool> keep(devices.size(), true);
    // Marks a device for removal and, if the caller asked for reasons, adds one. It reads the name
    // and address from devices, which are still whole because entries are moved out only at the
    // end.
    const auto leave = [&](size_t i, const std::string& why)
    {
        keep[i] = false;
        if (leftOut)
            leftOut->push_back("line " + std::to_string(places[i].line) + ", " + places[i].kind + " '" +
                               devices[i].name + "' (" + devices[i].address + "): " + why + "; left out");
    };
    for (size_t i = 0; i < devices.size(); ++i)
    {
        // The first matrix of a name wins: emplace refuses the second, which is left out, and
        // boards that give this name go to the first.
        if (places[i].kind == "matrix" && !matrices.emplace(devices[i].name, i).second)
            leave(i, "another matrix is named '" + devices[i].name + "'");
    }
    // Matrix index and slot number to the board that holds the slot, so slot 3 of one matrix
    // doesn't clash with slot 3 of another.
    std::map<std::pair<size_t, int>, size_t> taken;
    // A second pass, with all matrices known, so a board may be written before its matrix.
    for (size_t i = 0; i < devices.size(); ++i)
    {
        const Placement& place = places[i];
        if (place.kind != "board")
            continue;
        const auto matrix = matrices.find(place.matrix);
        if (!place.hasMatrix || matrix == matrices.end())
        {
            leave(i, place.hasMatrix ? "no matrix is named '" + place.matrix + "'" : "it names no matrix");
            continue;
        }
        bool ok = false;
        // Base 10, unlike the attribute readers: "010" is slot 10 here, not 8. Empty or other text
        // clears ok and is reported as no slot.
        const int slot = place.slotText.toInt(&ok);
        if (!place.hasSlot || !ok || slot < 1 || slot > MATRIX_SLOTS)
        {
            leave(i, "slot '" + place.slotText.toStdString() + "' is not a slot from 1 to " +
                         std::to_string(MATRIX_SLOTS));
            continue;
        }
        // When the slot is taken, emplace changes nothing and other points to the earlier board,
        // whose address goes into the reason. The first board in the file keeps the slot.
        const auto [other, added] = taken.emplace(std::pair{matrix->second, slot}, i);
        if (!added)
        {
            leave(i, "slot " + std::to_string(slot) + " of '" + place.matrix + "' already holds " +
                         devices[other->second].address);
            continue;
        }
        std::vector<DecoderSlotSetup>& boardSlots = devices[matrix->second].decoderSlots;
        // Grows to the highest slot used and never shrinks, so the order of the boards doesn't
        // matter. Boards in slots 2 and 5 give five entries, with 1, 3 and 4 left at their
        // defaults.
        if (boardSlots.size() < static_cast<size_t>(slot))
            boardSlots.resize(static_cast<size_t>(slot));
        boardSlots[static_cast<size_t>(slot) - 1].boardAddress = devices[i].address;
        boardSlots[static_cast<size_t>(slot) - 1].trunk = place.trunk;
    }
    // Collects the devices that stay, in the order of the file, then swaps them in. After this the
    // indexes in places no longer match devices.
    std::vector<DeviceSetup> kept;
    for (size_t i = 0; i < devices.size(); ++i)
    {
        if (keep[i])
            kept.push_back(std::move(devices[i]));
    }
    devices.swap(kept);
}

// A recording time: "yyyy-MM-ddTHH:mm:ss" (local), or "HH:mm[:ss]" on the world's today + day.
bool RecordingTime(const QString& text, int day, int64_t* seconds)
{
    const QString t = text.trimmed();
    const QDateTime full = QDateTime::fromString(t, Qt::ISODate);
    // The ISO format also takes a date without a time and reads it as midnight. Asking for the T
    // sends such text on to the clock formats below, which refuse it.
    if (full.isValid() && t.contains('T'))
    {
        const QDate d = full.date();
        const QTime h = full.time();
        *seconds = CRecordIndex::LocalSeconds(d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second());
        // A negative result counts as a time that can't be used. The day offset has no part in
        // this form, as the date is written out.
        return *seconds >= 0;
    }
    QTime time = QTime::fromString(t, "HH:mm:ss");
    if (!time.isValid())
        time = QTime::fromString(t, "HH:mm");
    if (!time.isValid())
        return false;
    int f[6];
    // The world clock counts milliseconds, these fields come from seconds. Today is the world's
    // day, which can differ from the computer's once the clock was moved on. The day of the month
    // plus the offset can be 0 or less: on the 2nd an offset of -6 gives -4, so LocalSeconds has
    // to carry that into the month before.
    CRecordIndex::LocalFields(CSimWorld::Instance().Clock().Now() / 1000, f);
    *seconds = CRecordIndex::LocalSeconds(f[0], f[1], f[2] + day, time.hour(), time.minute(), time.second());
    return *seconds >= 0;
}

void ReadRecording(const CAttributes& a, const QXmlStreamReader& r, RecordingSetup& rec)
{
    a.Require("start");
    a.Require("end");
    a.Int("channel", rec.channel, 0, 255);
    a.Int("type", rec.fileType, 0, 13);
    a.Bool("locked", rec.locked);
    // 0 is the world's today and -6 six days earlier. It acts on both times, but only when they
    // are written as a clock time.
    int day = 0;
    a.Int("day", day, -6, 0);
    // The text comes straight from the reader, as CAttributes has no reader for times. Both clock
    // times fall on the same day, so 23:30 to 00:30 fails the order test below; a recording across
    // midnight needs full dates.
    for (const char* name : {"start", "end"})
    {
        const QString text = r.attributes().value(QLatin1String(name)).toString();
        int64_t& out = std::string(name) == "start" ? rec.start : rec.end;
        if (a.Has(name) && !RecordingTime(text, day, &out))
            a.Problem("'" + std::string(name) + "' must be yyyy-MM-ddTHH:mm:ss or HH:mm[:ss]");
    }
    if (a.Has("start") && a.Has("end") && rec.end <= rec.start)
        a.Problem("'end' must come after 'start'");
    std::string source;
    a.Text("source", source);
    if (!source.empty())
    {
        // Splits at the last colon, so colons further left stay in the address part.
        const size_t colon = source.rfind(':');
        bool ok = colon != std::string::npos;
        // Without a colon the conversion is skipped and ok stays false. With one, toInt overwrites
        // ok, so a single test below covers both cases.
        const int port = ok ? QString::fromStdString(source.substr(colon + 1)).toInt(&ok) : 0;
        if (!ok || port < 1 || port > 65535)
            a.Problem("'source' must be address:port");
        else
        {
            rec.sourceAddress = source.substr(0, colon);
            rec.sourcePort = static_cast<uint16_t>(port);
        }
    }
    a.Int("nasDisk", rec.nasDisk, 8, 11);
    a.Int("nasValue", rec.nasValue, 0, 1);
    a.Int("dataDir", rec.dataDir, 0, 99);
}

// A level by its name as the adapter shows it; 0 when there is none.
uint8_t RaidLevel(const std::string& text)
{
    static const std::map<std::string, uint8_t> levels = {
        {"RAID0", CRaidModel::RAID0},   {"RAID1", CRaidModel::RAID1},   {"RAID10", CRaidModel::RAID10},
        {"RAID1E", CRaidModel::RAID1E}, {"RAID5", CRaidModel::RAID5},   {"RAID6", CRaidModel::RAID6},
        {"RAID50", CRaidModel::RAID50}, {"RAID60", CRaidModel::RAID60}, {"JBOD", CRaidModel::JBOD}};
    // The name must match exactly, so "raid5" isn't found. The caller takes 0 for an unknown
    // level, so no level in the table may have the value 0.
    auto it = levels.find(text);
    return it == levels.end() ? 0 : it->second;
}

// Disk numbers 1..count in the file; the adapter's diskSlots count from 0.
bool RaidSlots(const std::vector<int>& numbers, const CRaidModel& model, std::vector<uint16_t>* diskSlots)
{
    // Stops at the first number out of range, with the earlier ones already appended; the callers
    // then report a problem, which discards the file. Repeated disks aren't looked for here but
    // left to the model. An empty list passes, which is how an array without spares gets through.
    for (int n : numbers)
    {
        if (n < 1 || n > static_cast<int>(model.Disks().size()))
            return false;
        diskSlots->push_back(static_cast<uint16_t>(n - 1));
    }
    return true;
}

// One child of a <Raid>: an array on free disks, a virtual disk cut from a named array, a spare.
void ReadRaidChild(const QXmlStreamReader& r, CRaidModel& model, std::string* problem)
{
    // Changes the model at once, child by child, so the order in the file counts: a virtual disk
    // must stand below its array, and an array finds the disks as the children above it left them.
    const QStringView name = r.name();
    std::vector<uint16_t> diskSlots;
    if (name == QLatin1String("Array"))
    {
        CAttributes a(r, {"level", "name", "disks", "spares"}, problem);
        a.Require("level");
        a.Require("name");
        a.Require("disks");
        std::string levelText, arrayName;
        a.Text("level", levelText);
        a.Text("name", arrayName);
        std::vector<int> disks, spares;
        a.List("disks", disks);
        a.List("spares", spares);
        const uint8_t level = RaidLevel(levelText);
        // From here on the model is changed, so all attributes must have been read without a
        // problem first.
        if (!problem->empty())
            return;
        if (level == 0)
            return a.Problem("unknown level '" + levelText +
                             "' (RAID0, RAID1, RAID10, RAID1E, RAID5, RAID6, " + "RAID50, RAID60, JBOD)");
        if (!RaidSlots(disks, model, &diskSlots))
            return a.Problem("'disks' must be disk numbers from 1 to " +
                             std::to_string(model.Disks().size()));
        uint16_t id = 0;
        // The id filled in here ties the spares below to this array; the file itself knows arrays
        // only by name.
        if (model.CreateArray(level, arrayName, diskSlots, &id) != 0)
            return a.Problem("the array '" + arrayName +
                             "' cannot be made: its disks must be free and fit the level, its name 1-16 " +
                             "bytes and unique");
        // The list still holds the array's own disks. Without clearing it, the loop below would
        // try to make those spares as well.
        diskSlots.clear();
        if (!RaidSlots(spares, model, &diskSlots))
            return a.Problem("'spares' must be disk numbers from 1 to " +
                             std::to_string(model.Disks().size()));
        // Slots count from 0, so the message adds 1 to show the number written in the file.
        for (uint16_t slot : diskSlots)
            if (model.SetSpare(slot, id, CRaidModel::ARRAY_SPARE) != 0)
                return a.Problem("disk " + std::to_string(slot + 1) +
                                 " cannot be a spare: it is in an array");
    }
    else if (name == QLatin1String("VirtualDisk"))
    {
        CAttributes a(r, {"array", "name", "capacity"}, problem);
        a.Require("array");
        a.Require("name");
        a.Require("capacity");
        std::string arrayName, diskName;
        a.Text("array", arrayName);
        a.Text("name", diskName);
        int64_t capacityMb = 0;
        a.Int64("capacity", capacityMb);
        if (!problem->empty())
            return;
        const auto& arrays = model.Arrays();
        // Sees only the arrays made so far, so one written further down isn't found.
        auto it = std::find_if(arrays.begin(), arrays.end(),
                               [&](const CRaidModel::Array& array) { return array.name == arrayName; });
        if (it == arrays.end())
            return a.Problem("no array '" + arrayName + "' above it");
        // Int64 lets 0 through, so a capacity of 0 is refused here, before the model is asked.
        if (capacityMb == 0 || model.CreateVirtualDisk(it->id, diskName, capacityMb) != 0)
            return a.Problem("the virtual disk '" + diskName + "' does not fit the free room of '" +
                             arrayName + "'");
    }
    else if (name == QLatin1String("Spare"))
    {
        CAttributes a(r, {"disk"}, problem);
        a.Require("disk");
        int disk = 0;
        // The upper bound is the number of disks in the model, which the enclosing Raid element
        // has set.
        a.Int("disk", disk, 1, static_cast<int>(model.Disks().size()));
        // The problem test comes first: after a bad number disk is still 0, and 0 - 1 would turn
        // into slot 65535.
        if (problem->empty() && model.SetSpare(static_cast<uint16_t>(disk - 1), CRaidModel::NO_ARRAY,
                                               CRaidModel::GLOBAL_SPARE) != 0)
            a.Problem("disk " + std::to_string(disk) + " cannot be a spare: it is in an array");
    }
    else if (problem->empty())
    {
        *problem = "line " + std::to_string(r.lineNumber()) + ": unknown element <" +
                   name.toString().toStdString() + "> in <Raid>";
    }
}

// One child element of a <Device>.
void ReadChild(const QXmlStreamReader& r, DeviceSetup& d, std::string* problem)
{
    // The branches share one pattern: list the known attributes, start from a setup with its
    // defaults, read over it and append it to the device. The setup is appended even after a
    // problem, because Parse then clears all devices. Discovery and Raid differ: they fill a
    // single member of the device instead of a list.
    const QStringView name = r.name();
    if (name == QLatin1String("User"))
    {
        CAttributes a(r, {"name", "password", "type", "rights"}, problem);
        a.Require("name");
        a.Require("password");
        UserAccount u;
        a.Text("name", u.name);
        a.Text("password", u.password);
        a.Int("type", u.type, 0, 255);
        // rights: remote right numbers 0-31, comma-separated
        std::string rights;
        a.Text("rights", rights);
        // Right numbers are read in base 10, and the first bad one ends the loop.
        for (const QString& part : QString::fromStdString(rights).split(u',', Qt::SkipEmptyParts))
        {
            bool ok = false;
            const int right = part.trimmed().toInt(&ok);
            if (!ok || right < 0 || right > 31)
            {
                if (problem && problem->empty())
                    *problem = "User rights: \"" + rights + "\" is not a list of rights 0-31";
                break;
            }
            u.rights.push_back(right);
        }
        d.users.push_back(u);
    }
    else if (name == QLatin1String("AlarmScript"))
    {
        // kind: motion (every channel's motion), sensor (an alarm input), vca (a rule alarm).
        CAttributes a(r, {"kind", "every", "channel", "input", "rule", "picture"}, problem);
        a.Require("kind");
        std::string kind;
        a.Text("kind", kind);
        AlarmScriptSetup script;
        int seconds = 30;
        a.Int("every", seconds, 1, 86400);
        // The file gives seconds, the setup holds milliseconds: every="5" becomes 5000, and
        // without the attribute it is 30000.
        script.everyMs = int64_t{seconds} * 1000;
        a.Int("channel", script.channel, 1, 255);
        a.Int("input", script.input, 0, 159);
        // Motion and sensor set only the type and keep the setup's default command; vca changes
        // both. The rule and picture attributes are read for vca alone, so on the other kinds they
        // are accepted without effect.
        if (kind == "motion")
            script.type = 3;
        else if (kind == "sensor")
            script.type = 0;
        else if (kind == "vca")
        {
            script.command = 0x1102;
            script.type = 8;
            // The rule number replaces the type; 8 stands when no rule is given.
            a.Int("rule", script.type, 1, 256);
            a.Bool("picture", script.picture);
        }
        else
            a.Problem("unknown alarm kind '" + kind + "' (motion, sensor, vca)");
        d.alarmScripts.push_back(script);
    }
    else if (name == QLatin1String("Registration"))
    {
        CAttributes a(r, {"server", "port", "name"}, problem);
        a.Require("server");
        a.Require("name");
        Registration reg;
        a.Text("server", reg.server);
        a.Port("port", reg.port);
        a.Text("name", reg.name);
        d.registrations.push_back(reg);
    }
    else if (name == QLatin1String("Channel"))
    {
        CAttributes a(r, {"no", "name", "enabled"}, problem);
        a.Require("no");
        ChannelSetup c;
        a.Int("no", c.no, 1, 255);
        a.Text("name", c.name);
        a.Bool("enabled", c.enabled);
        d.channels.push_back(c);
    }
    else if (name == QLatin1String("AlarmIn"))
    {
        CAttributes a(r, {"no", "name", "linked"}, problem);
        a.Require("no");
        AlarmInSetup in;
        a.Int("no", in.no, 0, 255);
        a.Text("name", in.name);
        a.List("linked", in.linkedChannels);
        d.alarmInputs.push_back(in);
    }
    else if (name == QLatin1String("IPChannel"))
    {
        CAttributes a(r, {"address", "port", "channel", "online", "name"}, problem);
        a.Require("address");
        IPChannelSetup c;
        a.Text("address", c.address);
        a.Port("port", c.port);
        a.Int("channel", c.channel, 1, 255);
        a.Bool("online", c.online);
        a.Text("name", c.name);
        d.ipSources.push_back(c);
    }
    else if (name == QLatin1String("Picture"))
    {
        CAttributes a(r, {"channel", "ipChannel", "motion", "sensitivity", "showName", "showDate", "texts"},
                      problem);
        PictureSetup p;
        // Equal means both or neither were written; exactly one is wanted.
        if (a.Has("ipChannel") == a.Has("channel"))
            a.Problem("give either 'channel' or 'ipChannel'");
        p.ip = a.Has("ipChannel");
        // One index field serves both numberings, and p.ip tells which of them it belongs to.
        a.Int(p.ip ? "ipChannel" : "channel", p.index, 1, 255);
        std::vector<int> motion;
        a.List("motion", motion);
        // An absent or empty list keeps the setup's area. Otherwise four numbers must describe an
        // area inside the grid: 0,0,22,18 covers all of it, while 20,0,3,1 is refused because 20 +
        // 3 passes column 22.
        if (!motion.empty() && (motion.size() != 4 || motion[0] < 0 || motion[1] < 0 || motion[2] < 1 ||
                                motion[3] < 1 || motion[0] + motion[2] > 22 || motion[1] + motion[3] > 18))
            a.Problem("'motion' must be left,top,columns,rows of the 22 x 18 grid");
        else if (!motion.empty())
        {
            p.motionLeft = motion[0];
            p.motionTop = motion[1];
            p.motionColumns = motion[2];
            p.motionRows = motion[3];
        }
        a.Int("sensitivity", p.sensitivity, 0, 5);
        a.Bool("showName", p.showName);
        a.Bool("showDate", p.showDate);
        std::string texts;
        a.Text("texts", texts);
        // Empty parts are skipped, so "A||B" gives two texts, and a text can't itself contain the
        // bar.
        for (const QString& text : QString::fromStdString(texts).split('|', Qt::SkipEmptyParts))
            p.texts.push_back(text.toStdString());
        if (p.texts.size() > 8)
            a.Problem("at most 8 'texts', joined by '|'");
        d.pictures.push_back(p);
    }
    else if (name == QLatin1String("IPAlarmIn"))
    {
        CAttributes a(r, {"device", "input", "name", "slot"}, problem);
        IPAlarmInSetup in;
        a.Int("device", in.ipDevice, 1, 64);
        a.Int("input", in.input, 1, 255);
        a.Text("name", in.name);
        a.Int("slot", in.slot, 0, 127);
        d.ipAlarmInputs.push_back(in);
    }
    else if (name == QLatin1String("Recording"))
    {
        CAttributes a(
            r,
            {"channel", "start", "end", "day", "type", "locked", "source", "nasDisk", "nasValue", "dataDir"},
            problem);
        RecordingSetup rec;
        ReadRecording(a, r, rec);
        d.recordings.push_back(rec);
    }
    else if (name == QLatin1String("Label"))
    {
        CAttributes a(r, {"channel", "time", "day", "name"}, problem);
        a.Require("time");
        LabelSetup label;
        a.Int("channel", label.channel, 1, 255);
        int day = 0;
        // Shifts a clock time to an earlier day, as for a recording; a time with its full date
        // ignores it.
        a.Int("day", day, -6, 0);
        if (a.Has("time") &&
            !RecordingTime(r.attributes().value(QLatin1String("time")).toString(), day, &label.time))
            a.Problem("'time' must be yyyy-MM-ddTHH:mm:ss or HH:mm[:ss]");
        a.Text("name", label.name);
        d.labels.push_back(label);
    }
    else if (name == QLatin1String("Disk"))
    {
        CAttributes a(r, {"capacity", "free"}, problem);
        a.Require("capacity");
        DiskSetup disk;
        a.Int("capacity", disk.capacityMb, 0, 0x7FFFFFFF);
        // Set between the two reads, so that a disk without a free attribute counts as empty:
        // capacity 1000 alone gives 1000 free.
        disk.freeMb = disk.capacityMb;
        a.Int("free", disk.freeMb, 0, 0x7FFFFFFF);
        d.disks.push_back(disk);
    }
    else if (name == QLatin1String("NetDisk"))
    {
        CAttributes a(r, {"address", "directory", "type"}, problem);
        a.Require("address");
        a.Require("directory");
        NetDiskSetup disk;
        a.Text("address", disk.address);
        a.Text("directory", disk.directory);
        // The recorder's table holds 15 address characters and 128 directory bytes, and takes an
        // entry with an empty directory for an unused one.
        if (disk.address.size() > 15)
            a.Problem("'address' must be at most 15 characters");
        // Has keeps this test to a directory that was written; an absent one is already reported
        // by Require.
        if (a.Has("directory") && (disk.directory.empty() || disk.directory.size() > 128))
            a.Problem("'directory' must be 1 to 128 bytes");
        if (a.Has("type"))
        {
            std::string type;
            a.Text("type", type);
            if (type == "NAS")
                disk.type = NetDiskType::Nas;
            else if (type == "IP SAN")
                disk.type = NetDiskType::IpSan;
            else
                a.Problem("'type' must be NAS or IP SAN");
        }
        // Tested before the entry is added, so the eighth disk passes and the ninth is refused.
        if (d.netDisks.size() >= 8)
            a.Problem("at most 8 network disks");
        d.netDisks.push_back(disk);
    }
    else if (name == QLatin1String("BackupDevice"))
    {
        CAttributes a(r, {"description", "free"}, problem);
        a.Require("description");
        a.Require("free");
        BackupDeviceSetup disk;
        a.Text("description", disk.description);
        int freeMb = 0;
        a.Int("free", freeMb, 0, 0x7FFFFFFF);
        // The range test in Int keeps the value at 0 or above, so the conversion to unsigned loses
        // nothing.
        disk.freeMb = static_cast<uint32_t>(freeMb);
        if (disk.description.empty() || disk.description.size() > 32)
            a.Problem("'description' must be 1-32 bytes");
        // Compares with the devices already in the list, before this one joins them; otherwise it
        // would match itself.
        for (const BackupDeviceSetup& other : d.backupDevices)
            if (other.description == disk.description)
                a.Problem("a second backup device of that description");
        d.backupDevices.push_back(disk);
    }
    else if (name == QLatin1String("WifiAp"))
    {
        CAttributes a(r, {"ssid", "mode", "security", "channel", "signal", "rate", "key", "wps"}, problem);
        a.Require("ssid");
        WifiApSetup ap;
        a.Text("ssid", ap.ssid);
        a.Int("mode", ap.workMode, 0, 1);
        a.Int("security", ap.securityMode, 0, 5);
        // Int works on int while the setup holds unsigned fields. The locals start from the
        // setup's defaults, so an absent attribute writes the same value back.
        int channel = static_cast<int>(ap.channel);
        int signal = static_cast<int>(ap.signal);
        int rate = static_cast<int>(ap.rate);
        a.Int("channel", channel, 1, 196);
        a.Int("signal", signal, 0, 100);
        a.Int("rate", rate, 1, 10000);
        ap.channel = static_cast<uint32_t>(channel);
        ap.signal = static_cast<uint32_t>(signal);
        ap.rate = static_cast<uint32_t>(rate);
        a.Text("key", ap.key);
        a.Bool("wps", ap.wps);
        // Counts bytes of UTF-8, so a name with accented letters reaches the limit with fewer than
        // 32 characters.
        if (ap.ssid.empty() || ap.ssid.size() > 32)
            a.Problem("'ssid' must be 1-32 bytes");
        if (ap.key.size() > 63)
            a.Problem("'key' must be at most 63 bytes");
        d.wifiAccessPoints.push_back(ap);
    }
    else if (name == QLatin1String("Discovery"))
    {
        CAttributes a(r,
                      {"discoverable", "mac", "mask", "typeCode", "description", "startTime", "version",
                       "factoryPassword", "resetCode"},
                      problem);
        // A reference into the device, not a new entry: a second Discovery element overwrites only
        // the attributes it gives.
        DiscoverySetup& s = d.discovery;
        // Writing the element is enough to make the device discoverable. It is set before the
        // attribute is read, so that discoverable="false" can still turn it off.
        s.discoverable = true;
        a.Bool("discoverable", s.discoverable);
        a.Text("mac", s.mac);
        a.Text("mask", s.mask);
        a.Int("typeCode", s.typeCode, 0, 0x7FFFFFFF);
        a.Text("description", s.description);
        a.Text("startTime", s.startTime);
        a.Text("version", s.version);
        a.Text("factoryPassword", s.factoryPassword);
        a.Text("resetCode", s.resetCode);
    }
    else if (name == QLatin1String("Raid"))
    {
        CAttributes a(r, {"disks", "capacity", "enabled"}, problem);
        a.Require("disks");
        a.Require("capacity");
        a.Bool("enabled", d.raidEnabled);
        // Must come before the new model is stored below, or a second Raid would go unnoticed.
        if (d.raid)
            a.Problem("at most one <Raid> a device");
        int disks = 0;
        int64_t capacityMb = 0;
        a.Int("disks", disks, 1, CRaidModel::MAX_DISKS);
        a.Int64("capacity", capacityMb);
        // Made as a non-const object, which is what lets Parse cast the const away later and hand
        // the model to ReadRaidChild for its arrays and spares.
        auto model = std::make_shared<CRaidModel>();
        model->SetDisks(disks, static_cast<uint64_t>(capacityMb));
        d.raid = model;
    }
    else if (name == QLatin1String("Decode"))
    {
        CAttributes a(r, {"channel", "address", "port", "cameraChannel", "user", "password"}, problem);
        a.Require("channel");
        a.Require("address");
        DecodeSetup decode;
        a.Int("channel", decode.channel, 1, 255);
        a.Text("address", decode.address);
        a.Port("port", decode.port);
        a.Int("cameraChannel", decode.cameraChannel, 1, 255);
        a.Text("user", decode.user);
        a.Text("password", decode.password);
        // The decoder's source record keeps these widths with their ends.
        if (decode.address.size() > 15 || decode.user.size() > 31 || decode.password.size() > 15)
            a.Problem("'address' has at most 15 bytes, 'user' 31 and 'password' 15");
        d.decodes.push_back(decode);
    }
    else if (name == QLatin1String("WallScene"))
    {
        CAttributes a(r, {"no", "name", "current"}, problem);
        a.Require("no");
        WallSceneSetup scene;
        a.Int("no", scene.no, 1, 4);
        a.Text("name", scene.name);
        a.Bool("current", scene.current);
        // A name of 31 bytes just fits; 32 would leave no room for the end.
        if (scene.name.size() > 31) // the scene record keeps 32 bytes with its end
            a.Problem("a scene 'name' has at most 31 bytes");
        d.wallScenes.push_back(scene);
    }
    else if (name == QLatin1String("WallPos"))
    {
        CAttributes a(r, {"scene", "output", "row", "column"}, problem);
        a.Require("output");
        WallPosSetup place;
        a.Int("scene", place.scene, 1, 4);
        a.Int("output", place.output, 1, 255);
        a.Int("row", place.row, 0, 63);
        a.Int("column", place.column, 0, 63);
        d.wallPlaces.push_back(place);
    }
    else if (name == QLatin1String("WallWindow"))
    {
        CAttributes a(r, {"scene", "no", "layer", "x", "y", "width", "height"}, problem);
        a.Require("no");
        a.Require("width");
        a.Require("height");
        WallWindowSetup window;
        a.Int("scene", window.scene, 1, 4);
        a.Int("no", window.no, 1, 32);
        a.Int("layer", window.layer, 1, 32);
        a.Int("x", window.x, 0, 0xFFFF);
        a.Int("y", window.y, 0, 0xFFFF);
        a.Int("width", window.width, 1, 0xFFFF);
        a.Int("height", window.height, 1, 0xFFFF);
        d.wallWindows.push_back(window);
    }
    else if (name == QLatin1String("Slot"))
    {
        CAttributes a(r, {"kind", "channels", "outputs", "first", "divisions", "interfaces", "resolutions"},
                      problem);
        // Possible here because the device's own attributes, type included, are read before its
        // children. The slots of a matrix are filled by PlaceBoards from the boards that name it.
        if (d.deviceType == MATRIX_DEVICE_TYPE)
            a.Problem("a matrix's slots hold boards: <Device kind=\"board\" matrix=... slot=...>");
        // A slot takes its number from its place in the file: the first Slot element has index 0,
        // matching PlaceBoards, which puts slot 1 at index 0.
        DecoderSlotSetup s;
        a.Int("kind", s.kind, 0, 2);
        a.Int("channels", s.channels, 0, 255);
        a.Int("outputs", s.outputs, 0, 8);
        a.Int("first", s.firstOutput, 0, 255);
        a.List("divisions", s.divisions);
        a.Int("interfaces", s.interfaces, 0, 255);
        a.List("resolutions", s.resolutions);
        d.decoderSlots.push_back(s);
    }
    else if (problem->empty())
    {
        *problem = "line " + std::to_string(r.lineNumber()) + ": unknown element <" +
                   name.toString().toStdString() + ">";
    }
}

} // namespace

// Either fails as a whole, with devices empty and the first problem in error, or returns true with
// the devices read. devices must not be null; error and leftOut may be. Whatever devices held
// before is lost in both cases.
bool CWorldFile::Parse(const std::string& xml, std::vector<DeviceSetup>* devices, std::string* error,
                       std::vector<std::string>* leftOut)
{
    devices->clear();
    // Runs in step with devices, one entry for each, because PlaceBoards matches the two by index.
    std::vector<Placement> places;
    std::string problem;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    bool rootSeen = false;
    int depth = 0; // 1 root, 2 device, 3 device child, 4 a <Raid>'s child
    bool inRaid = false;
    // The problem test ends the walk after the first element with an error, so the reader's
    // position never has to be repaired.
    while (!r.atEnd() && problem.empty())
    {
        r.readNext();
        if (r.isStartElement())
        {
            ++depth;
            if (depth == 1)
            {
                rootSeen = true;
                if (r.name() != QLatin1String("QuadrelSim"))
                    problem = "the root element must be <QuadrelSim>";
            }
            else if (depth == 2)
            {
                if (r.name() != QLatin1String("Device"))
                {
                    problem = "line " + std::to_string(r.lineNumber()) + ": unknown element <" +
                              r.name().toString().toStdString() + ">";
                    break;
                }
                devices->emplace_back();
                places.emplace_back();
                places.back().line = r.lineNumber();
                // The full set of names a Device element may carry. It has to be kept in step with
                // ReadDevice: a name read there but not listed here fails as an unknown attribute.
                CAttributes a(r,
                              {"kind",
                               "name",
                               "address",
                               "port",
                               "hostName",
                               "serial",
                               "type",
                               "analog",
                               "ip",
                               "zero",
                               "startChannel",
                               "firstIP",
                               "alarmIn",
                               "alarmOut",
                               "disks",
                               "networkCards",
                               "bonding",
                               "poe",
                               "softwareVersion",
                               "pictureSizes",
                               "pictureAbility",
                               "mainResolution",
                               "decodeChannels",
                               "vga",
                               "bnc",
                               "hdmi",
                               "dvi",
                               "vgaDivisions",
                               "bncDivisions",
                               "hdmiDivisions",
                               "dviDivisions",
                               "slotBase",
                               "vgaFirst",
                               "bncFirst",
                               "hdmiFirst",
                               "dviFirst",
                               "vgaResolutions",
                               "hdmiResolutions",
                               "dviResolutions",
                               "bigScreens",
                               "abilityExt",
                               "privatePort",
                               "lowerPort",
                               "upperPort",
                               "reachable",
                               "latency",
                               "smartSearch",
                               "recordSchedule",
                               "matrix",
                               "slot",
                               "trunk"},
                              &problem);
                ReadDevice(a, devices->back(), places.back());
            }
            else if (depth == 3)
            {
                // back() is the device whose start was seen last, and so the one that encloses
                // this child.
                ReadChild(r, devices->back(), &problem);
                // Set anew for each child of a device, so that only elements directly inside a
                // Raid are taken at depth 4. When it is true, ReadChild has just stored a model,
                // so raid isn't null there.
                inRaid = r.name() == QLatin1String("Raid");
            }
            else if (depth == 4 && inRaid)
            {
                // The model was made just above and is only this file's until the parse ends.
                ReadRaidChild(r, const_cast<CRaidModel&>(*devices->back().raid), &problem);
            }
            else
            {
                // Reached by a child of any device element but Raid, and by anything below a
                // Raid's own children.
                problem = "line " + std::to_string(r.lineNumber()) + ": elements nest too deep";
            }
        }
        else if (r.isEndElement())
        {
            // Pairs with the count at the start of an element. An empty element also reports both
            // a start and an end, so the depth stays right for it.
            --depth;
        }
    }
    // Malformed XML makes the reader report its end, which leaves the loop. The parser's own
    // message is used only when no problem was found earlier.
    if (problem.empty() && r.hasError())
        problem = "line " + std::to_string(r.lineNumber()) + ": " + r.errorString().toStdString();
    if (problem.empty() && !rootSeen)
        problem = "no <QuadrelSim> element";
    // A half-read list never reaches the caller: one bad element empties it all.
    if (!problem.empty())
    {
        devices->clear();
        if (error)
            *error = problem;
        return false;
    }
    // Done last because a board may stand before its matrix, and only for a file without problems.
    // Boards left out don't make the parse fail; the caller learns of them through leftOut.
    PlaceBoards(*devices, places, leftOut);
    return true;
}

} // namespace QuadrelSim
