// The SDK's playback-by-time entry points: argument checks and journal, then the recording index and
// the playback hub.

#include "CPlaybackHub.h"
#include "CRecordIndex.h"
#include "CSimWorld.h"
#include <quadrel/Quadrel.h>
#include <quadrel/SimWorld.h>

#include <cstring>
#include <ctime>
#include <string>

using QuadrelSim::CPlaybackHub;
using QuadrelSim::CRecordIndex;
using QuadrelSim::CSimCall;
using QuadrelSim::CSimWorld;
using QuadrelSim::RecordedSpan;

namespace
{

// Plays recordings back by time and puts labels on them. An open call turns local time fields into
// seconds, resolves the login to a recorder, clips the recorded files to the stretch asked for and
// gives the spans to the playback hub, which returns a handle. Later calls name only that handle:
// set the data callback, start, pause, poll the position or change the speed, and close. A label
// finds its recorder and channel through the open handle. Hub calls carry PLAY_SDK as the owner,
// while the NAS streams use another owner on the same hub.
constexpr CPlaybackHub::Owner PLAY_SDK = CPlaybackHub::OWNER_SDK;

CPlaybackHub& PlayHub()
{
    return CPlaybackHub::Instance();
}

QDR_BOOL FinishPlay(CSimCall& call, uint32_t error)
{
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}

// Gives -1 for fields out of range, which the entry points turn into QDR_ERR_PARAMETER.
int64_t PlaySeconds(const QDR_TIME& t)
{
    return QuadrelSim::LocalFieldsToSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Returns a string by value; callers use its c_str() only inside the Args expression, at whose end
// the temporary dies.
std::string PlayTimeText(const QDR_TIME* t)
{
    return t ? QuadrelSim::LocalFieldsText(t->year, t->month, t->day, t->hour, t->minute, t->second) : "null";
}

// The login's world device; the channel may be off line (its recordings stay).
uint32_t PlaySessionDevice(int32_t userId, int channel, int* deviceId)
{
    *deviceId = -1;
    const uint32_t error = CSimWorld::Instance().LiveSource(userId, channel, false, true, deviceId);
    // The id was preset to -1, so a negative one means that no device was found. A zero error is
    // then replaced by QDR_ERR_USER_NOT_EXIST, or callers would take the result for success.
    if (*deviceId < 0)
        return error ? error : static_cast<uint32_t>(QDR_ERR_USER_NOT_EXIST);
    // Only the channel state is forgiven; other errors pass through even though the device is
    // known.
    return error == QDR_ERR_CHANNEL_STATE ? static_cast<uint32_t>(QDR_ERR_NONE) : error;
}

// Opens the recorded stretch of a key; the clip is the one of the camera the recordings show.
int32_t OpenPlayStretch(const QuadrelSim::RecordKey& key, int64_t start, int64_t end, uint32_t* error)
{
    const std::vector<QuadrelSim::RecordedFile> files = CRecordIndex::Instance().Files(key, start, end);
    std::vector<RecordedSpan> spans;
    int clipChannel = key.channel;
    for (const QuadrelSim::RecordedFile& file : files)
    {
        // Files cover [start, end): the stretch asked for includes its end second.
        const int64_t from = std::max(file.start, start);
        // A file's end is exclusive and the request's end inclusive, hence the - 1. A file
        // covering [100, 200) asked for 150 to 300 gives the span 150 to 199. Asked for 200 to 300
        // it gives 200 to 199, which the next test drops.
        const int64_t to = std::min(file.end - 1, end);
        if (to < from)
            continue;
        // Must stand before the push: spans is empty only until the first file is kept, so that
        // file alone can choose the clip. If its sourceChannel is 0, the key's own channel stays.
        if (spans.empty() && file.sourceChannel > 0)
            clipChannel = file.sourceChannel;
        spans.push_back({from, to});
    }
    // Also called with no spans at all; the hub's answer to the empty list then becomes the
    // caller's result.
    return PlayHub().Open(PLAY_SDK, key.recorderId, key.channel, clipChannel, std::move(spans), error);
}

// The commands both control calls share; the speed cap needs its 4-byte input.
uint32_t PlayControl(int32_t handle, uint32_t command, uint32_t inValue, bool hasInput, uint32_t* position)
{
    switch (command)
    {
    case QDR_PLAYSTART:
        return PlayHub().Start(PLAY_SDK, handle);
    // Both commands share one hub call, whose last argument is true for pause and false for
    // restart.
    case QDR_PLAYPAUSE:
    case QDR_PLAYRESTART:
        return PlayHub().Pause(PLAY_SDK, handle, command == QDR_PLAYPAUSE);
    // position is null when the caller gave nowhere to put the answer, which is refused before the
    // hub is asked.
    case QDR_PLAYGETPOS:
        return position ? PlayHub().Position(PLAY_SDK, handle, position)
                        : static_cast<uint32_t>(QDR_ERR_PARAMETER);
    case QDR_PLAYSETSPEED:
        return hasInput ? PlayHub().SetSpeed(PLAY_SDK, handle, inValue)
                        : static_cast<uint32_t>(QDR_ERR_PARAMETER);
    default:
        return QDR_ERR_PARAMETER;
    }
}

// N comes from the array itself and strnlen stops there, so a field filled to its last byte
// without a NUL is still read whole and no further.
template <size_t N> std::string PlayFieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

} // namespace

extern "C"
{

    int32_t QDR_PlayBackByTime(int32_t userId, int32_t channel, const QDR_TIME* start, const QDR_TIME* end,
                               uint32_t window)
    {
        CSimCall call("QDR_PlayBackByTime", -1, true);
        // window goes no further than the journal.
        call.Args("userId=%d, channel=%d, start=%s, end=%s, window=%u", userId, channel,
                  PlayTimeText(start).c_str(), PlayTimeText(end).c_str(), window);
        if (!call.Begin(userId))
            return -1;
        if (!CSimWorld::Instance().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        if (!start || !end)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        const int64_t from = PlaySeconds(*start);
        const int64_t to = PlaySeconds(*end);
        // Equal times are allowed and ask for a single second, since the end second is included.
        if (from < 0 || to < 0 || to < from)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        int deviceId = -1;
        if (const uint32_t error = PlaySessionDevice(userId, channel, &deviceId))
            return static_cast<int32_t>(call.Fail(error));
        uint32_t error = QDR_ERR_NONE;
        // The key's last member is 0 here, where QDR_PlayBackByTime_PCNVR puts the id of the
        // recorded device.
        const int32_t handle = OpenPlayStretch({deviceId, channel, 0}, from, to, &error);
        return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
    }

    int32_t QDR_PlayBackByTime_PCNVR(int32_t userId, const QDR_PLAYCOND_PCNVR* condition)
    {
        CSimCall call("QDR_PlayBackByTime_PCNVR", -1, true);
        if (condition)
            call.Args("userId=%d, address=%s, port=%u, serial=%s, channel=%d, start=%s, end=%s", userId,
                      PlayFieldText(condition->address).c_str(), condition->port,
                      PlayFieldText(condition->serial).c_str(), condition->channel,
                      PlayTimeText(&condition->start).c_str(), PlayTimeText(&condition->end).c_str());
        else
            call.Args("userId=%d, condition=null", userId);
        if (!call.Begin(userId))
            return -1;
        if (!CSimWorld::Instance().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        if (!condition || condition->size != sizeof(QDR_PLAYCOND_PCNVR))
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        const int64_t from = PlaySeconds(condition->start);
        const int64_t to = PlaySeconds(condition->end);
        if (from < 0 || to < 0 || to < from)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        int nvrId = -1;
        // Channel 1 is named only to learn which device the login belongs to. The condition tests
        // nvrId and not error, so the state of channel 1 cannot block playback of
        // condition->channel.
        if (const uint32_t error = PlaySessionDevice(userId, 1, &nvrId); nvrId < 0)
            return static_cast<int32_t>(call.Fail(error));
        // The recorded device by its address and port; a serial number given must match it.
        const int sourceId =
            CSimWorld::Instance().FindDevice(PlayFieldText(condition->address), condition->port);
        QuadrelSim::DeviceSetup source;
        if (sourceId < 0 || !CSimWorld::Instance().GetDevice(sourceId, &source))
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_SUPPORTED));
        const std::string serial = PlayFieldText(condition->serial);
        // An empty serial skips the comparison, leaving address and port to pick the device.
        if (!serial.empty() && serial != source.serial)
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_SUPPORTED));
        uint32_t error = QDR_ERR_NONE;
        const int32_t handle = OpenPlayStretch({nvrId, condition->channel, sourceId}, from, to, &error);
        return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
    }

    QDR_BOOL QDR_SetPlayDataCallBack(int32_t playHandle, QDR_PLAYDATA_CALLBACK callback, void* user)
    {
        CSimCall call("QDR_SetPlayDataCallBack", QDR_FALSE, true);
        call.Args("playHandle=%d, callback=%s, user=%p", playHandle, callback ? "set" : "null", user);
        if (!call.Begin())
            return QDR_FALSE;
        return FinishPlay(call, PlayHub().SetCallback(PLAY_SDK, playHandle, callback, user));
    }

    QDR_BOOL QDR_PlayBackControl(int32_t playHandle, uint32_t command, uint32_t inValue, uint32_t* outValue)
    {
        CSimCall call("QDR_PlayBackControl", QDR_FALSE, true);
        call.Args("playHandle=%d, command=%u, inValue=%u", playHandle, command, inValue);
        if (!call.Begin())
            return QDR_FALSE;
        // inValue is a plain argument and so is present in every call, hence the fixed true for
        // hasInput.
        return FinishPlay(call, PlayControl(playHandle, command, inValue, true, outValue));
    }

    QDR_BOOL QDR_PlayBackControl_V40(int32_t playHandle, uint32_t command, const void* in, uint32_t inLength,
                                     void* out, uint32_t* outLength)
    {
        CSimCall call("QDR_PlayBackControl_V40", QDR_FALSE, true);
        uint32_t inValue = 0;
        // Only a non-null input of exactly four bytes counts as a value. Otherwise inValue stays 0
        // and is journalled so, and just the speed command is refused for lack of it. The memcpy
        // spares the caller's pointer any alignment demand.
        const bool hasValue = in && inLength == sizeof(uint32_t);
        if (hasValue)
            std::memcpy(&inValue, in, sizeof(inValue));
        call.Args("playHandle=%d, command=%u, inLength=%u, inValue=%u", playHandle, command, inLength,
                  inValue);
        if (!call.Begin())
            return QDR_FALSE;
        uint32_t position = 0;
        // A null out is passed on as a null position, which makes PlayControl refuse
        // QDR_PLAYGETPOS. The copy below therefore runs only with a non-null out, and a failed
        // call leaves out untouched.
        const uint32_t error = PlayControl(playHandle, command, inValue, hasValue, out ? &position : nullptr);
        if (error == QDR_ERR_NONE && command == QDR_PLAYGETPOS)
        {
            std::memcpy(out, &position, sizeof(position));
            if (outLength)
                *outLength = sizeof(position);
        }
        return FinishPlay(call, error);
    }

    QDR_BOOL QDR_StopPlayBack(int32_t playHandle)
    {
        CSimCall call("QDR_StopPlayBack", QDR_FALSE, true);
        call.Args("playHandle=%d", playHandle);
        if (!call.Begin())
            return QDR_FALSE;
        return FinishPlay(call, PlayHub().Close(PLAY_SDK, playHandle));
    }

    QDR_BOOL QDR_InsertRecordLabel(int32_t playHandle, const QDR_LABEL_INSERT* label, QDR_LABEL_ID* id)
    {
        CSimCall call("QDR_InsertRecordLabel", QDR_FALSE, true);
        call.Args("playHandle=%d, time=%s, noName=%d", playHandle,
                  label ? PlayTimeText(&label->time).c_str() : "null", label ? label->noName : -1);
        if (!call.Begin())
            return QDR_FALSE;
        if (!label || !id || label->size != sizeof(QDR_LABEL_INSERT))
            return FinishPlay(call, QDR_ERR_PARAMETER);
        const int64_t time = PlaySeconds(label->time);
        if (time < 0)
            return FinishPlay(call, QDR_ERR_PARAMETER);
        int recorderId = -1;
        int channel = -1;
        // The handle must still be open under this owner, so a label has to be inserted before
        // QDR_StopPlayBack.
        if (!PlayHub().SourceOf(PLAY_SDK, playHandle, &recorderId, &channel))
            return FinishPlay(call, QDR_ERR_PARAMETER);
        // Only the value 1 drops the name; with any other noName the name field is used.
        const std::string name = label->noName == 1 ? std::string() : PlayFieldText(label->name);
        std::string newId;
        if (!CRecordIndex::Instance().InsertLabel({recorderId, channel, 0}, time, name, &newId))
            return FinishPlay(call, QDR_ERR_OPERATION);
        // Clearing the block first and copying at most one byte less than the id field leaves a
        // closing NUL; a longer id is cut.
        std::memset(id, 0, sizeof(*id));
        std::memcpy(id->id, newId.data(), std::min(newId.size(), sizeof(id->id) - 1));
        return FinishPlay(call, QDR_ERR_NONE);
    }

} // extern "C"
