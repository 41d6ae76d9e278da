// The player's C entry points over the port table.
#include "CFrameRenderer.h"
#include "CReleaser.h"
#include "CSoundOutput.h"
#include "CVidraPort.h"
#include "rendo/Rendo.h"
#include "rendo/RendoControl.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace rendo
{

void SetFileTimeScale(double scale);

namespace
{

// A port number is an index into ports, and an empty slot is a free number. The mutex guards the
// slots and failGetPort, not what happens inside a port.
struct PortTable
{
    std::mutex mutex;
    std::array<std::shared_ptr<CVidraPort>, VIDRA_MAX_PORTS> ports;
    // How many of the next Vidra_GetPort calls are to be refused.
    int failGetPort = 0;
};

PortTable& Table()
{
    static PortTable* table = new PortTable; // ports may still be in use while statics are destroyed
    return *table;
}

// Holds errors that have no port to keep them: a number out of range, an empty slot, no free port,
// a failed picture file. It belongs to the calling thread, and success does not clear it.
thread_local int32_t t_lastError = 0;

// Hands out a shared reference, so the port stays alive through the caller's work even if another
// thread frees the number meanwhile. A number out of range and an empty slot set different errors.
std::shared_ptr<CVidraPort> Port(int32_t port)
{
    if (port < 0 || port >= VIDRA_MAX_PORTS)
    {
        t_lastError = VIDRA_ERR_PARAMETER;
        return nullptr;
    }
    PortTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    std::shared_ptr<CVidraPort> p = table.ports[static_cast<size_t>(port)];
    if (!p)
        t_lastError = VIDRA_ERR_ORDER;
    return p;
}

// Runs fn after Port has released the table's lock, so a call that takes long on one port does not
// hold up the others. A missing port gives 0 without running fn.
template <typename Fn> int Call(int32_t port, Fn&& fn)
{
    const std::shared_ptr<CVidraPort> p = Port(port);
    return p && fn(*p) ? 1 : 0;
}

} // namespace
} // namespace rendo

using rendo::Call;
using rendo::CVidraPort;

int Vidra_GetPort(int32_t* port)
{
    // Returns before any error is recorded, so the last error still tells of an earlier call.
    if (!port)
        return 0;
    // Qt's image plugins belong to the thread that loads them first. A port's thread writes the
    // snapshots but ends long before the process does, which left them pointing at its freed data at
    // exit: load them here, on the thread that takes the ports.
    static std::once_flag s_imagePlugins;
    std::call_once(s_imagePlugins, [] { QImageWriter::supportedImageFormats(); });
    rendo::PortTable& table = rendo::Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    // A refusal on request looks to the caller just like a full table.
    if (table.failGetPort > 0)
    {
        --table.failGetPort;
        rendo::t_lastError = VIDRA_ERR_NO_PORT;
        return 0;
    }
    // The lowest free number is taken, so a freed one soon comes round again. Search and store
    // share one lock; otherwise two threads could be given the same slot.
    for (int32_t i = 0; i < VIDRA_MAX_PORTS; ++i)
    {
        if (!table.ports[static_cast<size_t>(i)])
        {
            table.ports[static_cast<size_t>(i)] = std::make_shared<CVidraPort>(i);
            *port = i;
            return 1;
        }
    }
    rendo::t_lastError = VIDRA_ERR_NO_PORT;
    return 0;
}

int Vidra_FreePort(int32_t port)
{
    // Declared outside the locked block so that Retire, and perhaps the port's destruction, run
    // without the table's lock. That mutex is not recursive: anything there that came back to the
    // table would block for good.
    std::shared_ptr<CVidraPort> p;
    {
        if (port < 0 || port >= VIDRA_MAX_PORTS)
            return 0;
        rendo::PortTable& table = rendo::Table();
        std::lock_guard<std::mutex> lock(table.mutex);
        // Taking the port out under the lock lets only one of two simultaneous calls have it; the
        // other finds the slot empty and returns 0. From here on the number can be given out
        // again, even while the old port is still finishing.
        p.swap(table.ports[static_cast<size_t>(port)]);
    }
    if (!p)
        return 0;
    // The object itself goes when the last call in flight lets go of it.
    p->Retire();
    return 1;
}

// An existing port answers with its own error, otherwise the calling thread's applies. The lookup
// is done here and not through Port, because Port would overwrite the very error being asked for:
// after a refused Vidra_GetPort, an empty slot would turn VIDRA_ERR_NO_PORT into VIDRA_ERR_ORDER.
int32_t Vidra_GetLastError(int32_t port)
{
    if (port >= 0 && port < VIDRA_MAX_PORTS)
    {
        rendo::PortTable& table = rendo::Table();
        std::lock_guard<std::mutex> lock(table.mutex);
        if (const auto& p = table.ports[static_cast<size_t>(port)])
            return p->LastError();
    }
    return rendo::t_lastError;
}

int Vidra_SetStreamOpenMode(int32_t port, int32_t mode)
{
    return Call(port, [&](CVidraPort& p) { return p.SetStreamOpenMode(mode); });
}

int Vidra_OpenStream(int32_t port, const uint8_t* header, uint32_t headerLength, uint32_t bufferSize)
{
    return Call(port, [&](CVidraPort& p) { return p.OpenStream(header, headerLength, bufferSize); });
}

int Vidra_CloseStream(int32_t port)
{
    // Streams and files share Close; the flag is false here and true from Vidra_CloseFile.
    return Call(port, [&](CVidraPort& p) { return p.Close(false); });
}

int Vidra_InputData(int32_t port, const uint8_t* data, uint32_t length)
{
    return Call(port, [&](CVidraPort& p) { return p.InputData(data, length); });
}

int Vidra_WaitInputRoom(int32_t port, uint32_t length, uint32_t timeoutMs)
{
    return Call(port, [&](CVidraPort& p) { return p.WaitInputRoom(length, timeoutMs); });
}

int Vidra_ResetSourceBuffer(int32_t port)
{
    return Call(port, [&](CVidraPort& p) { return p.ResetSourceBuffer(); });
}

// A missing port also gives 0, so only the last error tells it from an empty buffer.
uint32_t Vidra_GetSourceBufferRemain(int32_t port)
{
    const auto p = rendo::Port(port);
    return p ? p->SourceBufferRemain() : 0;
}

int Vidra_OpenFile(int32_t port, const char* path)
{
    return Call(port, [&](CVidraPort& p) { return p.OpenFile(path); });
}

int Vidra_CloseFile(int32_t port)
{
    return Call(port, [&](CVidraPort& p) { return p.Close(true); });
}

int Vidra_SetFileEndCallback(int32_t port, VIDRA_FILE_END_CB callback, void* user)
{
    return Call(port, [&](CVidraPort& p) { return p.SetFileEndCallback(callback, user); });
}

int Vidra_GetFileTimeEx(int32_t port, uint32_t* start, uint32_t* end, uint32_t* third)
{
    return Call(port, [&](CVidraPort& p) { return p.GetFileTimeEx(start, end, third); });
}

uint32_t Vidra_GetFileTime(int32_t port)
{
    const auto p = rendo::Port(port);
    return p ? p->GetFileTime() : 0;
}

float Vidra_GetPlayPos(int32_t port)
{
    const auto p = rendo::Port(port);
    return p ? p->GetPlayPos() : 0.0f;
}

int Vidra_SetPlayPos(int32_t port, float position)
{
    return Call(port, [&](CVidraPort& p) { return p.SetPlayPos(position); });
}

int Vidra_Play(int32_t port, void* window)
{
    return Call(port, [&](CVidraPort& p) { return p.Play(reinterpret_cast<uintptr_t>(window)); });
}

int Vidra_Stop(int32_t port)
{
    return Call(port, [&](CVidraPort& p) { return p.Stop(); });
}

int Vidra_Pause(int32_t port, uint32_t pause)
{
    return Call(port, [&](CVidraPort& p) { return p.Pause(pause != 0); });
}

int Vidra_Fast(int32_t port)
{
    // Vidra_Fast and Vidra_Slow share Speed and differ only in the sign.
    return Call(port, [&](CVidraPort& p) { return p.Speed(1); });
}

int Vidra_Slow(int32_t port)
{
    return Call(port, [&](CVidraPort& p) { return p.Speed(-1); });
}

int Vidra_OneByOne(int32_t port)
{
    return Call(port, [&](CVidraPort& p) { return p.OneByOne(); });
}

int Vidra_ThrowBFrameNum(int32_t port, uint32_t count)
{
    return Call(port, [&](CVidraPort& p) { return p.ThrowBFrameNum(count); });
}

int Vidra_SetDisplayBuf(int32_t port, uint32_t frames)
{
    return Call(port, [&](CVidraPort& p) { return p.SetDisplayBuf(frames); });
}

int Vidra_RefreshPlay(int32_t port)
{
    return Call(port, [&](CVidraPort& p) { return p.RefreshPlay(); });
}

uint32_t Vidra_GetPlayedTime(int32_t port)
{
    const auto p = rendo::Port(port);
    return p ? p->GetPlayedTime() : 0;
}

uint32_t Vidra_GetSpecialData(int32_t port)
{
    const auto p = rendo::Port(port);
    // All bits set stands for a missing port here, whereas the other getters return 0.
    return p ? p->GetSpecialData() : 0xFFFFFFFFu;
}

int Vidra_GetPictureSize(int32_t port, int32_t* width, int32_t* height)
{
    return Call(port, [&](CVidraPort& p) { return p.GetPictureSize(width, height); });
}

// The region number and the window are accepted but ignored; only the rectangle and the switch
// reach the port.
int Vidra_SetDisplayRegion(int32_t port, uint32_t /*region*/, const VIDRA_RECT* rect, void* /*window*/,
                           int enable)
{
    return Call(port, [&](CVidraPort& p) { return p.SetDisplayRegion(rect, enable != 0); });
}

int Vidra_SetDisplayCallBack(int32_t port, VIDRA_DISPLAY_CB callback)
{
    return Call(port, [&](CVidraPort& p) { return p.SetDisplayCallBack(callback); });
}

int Vidra_RegisterDrawFun(int32_t port, VIDRA_DRAW_CB callback, void* user)
{
    return Call(port, [&](CVidraPort& p) { return p.RegisterDrawFun(callback, user); });
}

// Here buffer is no run of pixels but a VIDRA_FRAME that describes them, hence the test of size
// against that structure. No port is involved, so every failure goes to the calling thread's last
// error.
int Vidra_ConvertToJpegFile(char* buffer, int32_t size, int32_t width, int32_t height, int32_t type,
                            const char* path)
{
    if (!buffer || type != VIDRA_FRAME_YUV || size != static_cast<int32_t>(sizeof(VIDRA_FRAME)) || !path ||
        !*path)
    {
        rendo::t_lastError = VIDRA_ERR_PARAMETER;
        return 0;
    }
    const VIDRA_FRAME& frame = *reinterpret_cast<const VIDRA_FRAME*>(buffer);
    // The sizes passed in must repeat those in the frame; a mismatch is refused before any pixel
    // is read.
    if (frame.width != width || frame.height != height)
    {
        rendo::t_lastError = VIDRA_ERR_PARAMETER;
        return 0;
    }
    const QString file = QString::fromUtf8(path);
    // A missing folder is reported before the work of converting the picture, and nothing is
    // created.
    if (!QFileInfo(file).absoluteDir().exists())
    {
        rendo::t_lastError = VIDRA_ERR_PATH;
        return 0;
    }
    const QImage image = rendo::FrameToImage(frame);
    if (image.isNull())
    {
        rendo::t_lastError = VIDRA_ERR_MEMORY;
        return 0;
    }
    // Owner-only, like every file the program writes.
    const mode_t old = ::umask(0077);
    // QSaveFile writes to a temporary file and renames it on commit, so a picture already at this
    // path stays whole until the new one is complete.
    QSaveFile out(file);
    // A full disk may only show at the flush; the half-written picture is never put in place.
    bool saved = out.open(QIODevice::WriteOnly) && image.save(&out, "JPG", 90) && out.flush() &&
                 out.error() == QFileDevice::NoError;
    ::umask(old);
    // The rename can fail as well, so its result decides in the end. After an earlier failure the
    // temporary file is discarded instead.
    if (saved)
        saved = out.commit();
    else
        out.cancelWriting();
    if (!saved)
    {
        // Every failure to write, a full disk included, is reported as a path error.
        rendo::t_lastError = VIDRA_ERR_PATH;
        return 0;
    }
    ::chmod(path, 0600);
    return 1;
}

int Vidra_PlaySound(int32_t port)
{
    // The port is looked up only to make sure it exists; the one shared sound output is told its
    // number, not the object.
    return Call(port, [&](CVidraPort&) { return rendo::CSoundOutput::Instance().Play(port); });
}

// Needs no port number, as there is a single sound output, and it leaves the last error alone.
int Vidra_StopSound()
{
    return rendo::CSoundOutput::Instance().Stop() ? 1 : 0;
}

int Vidra_SetVolume(int32_t port, uint16_t volume)
{
    return Call(port,
                [&](CVidraPort& p)
                {
                    if (rendo::CSoundOutput::Instance().SetVolume(port, volume))
                        return true;
                    // The error is stored on the port because Vidra_GetLastError asks an existing
                    // port first and would not look at the thread's error.
                    p.SetError(VIDRA_ERR_ORDER);
                    return false;
                });
}

// ---- control -------------------------------------------------------------------------------

void RendoControl_SetFileTimeScale(double scale)
{
    rendo::SetFileTimeScale(scale);
}

// On false the caller's counters are left as they were.
bool RendoControl_GetCounters(int32_t port, RendoPortCounters* counters)
{
    const auto p = rendo::Port(port);
    if (!p || !counters)
        return false;
    *counters = p->Counters();
    return true;
}

void RendoControl_ResetCounters(int32_t port)
{
    // An unknown port is passed over without a result, but the lookup still sets the thread's last
    // error.
    if (const auto p = rendo::Port(port))
        p->ResetCounters();
}

void RendoControl_TraceFrames(int32_t port, bool on)
{
    if (const auto p = rendo::Port(port))
        p->TraceFrames(on);
}

std::vector<RendoTracedFrame> RendoControl_TracedFrames(int32_t port)
{
    const auto p = rendo::Port(port);
    // An unknown port gives the same empty list as one with nothing traced.
    return p ? p->TracedFrames() : std::vector<RendoTracedFrame>();
}

void RendoControl_SetSoundSink(RendoSoundSink sink)
{
    rendo::CSoundOutput::Instance().SetSink(sink);
}

RendoSoundCounters RendoControl_GetSoundCounters()
{
    return rendo::CSoundOutput::Instance().Counters();
}

// The count replaces what was left of an earlier one: 2 makes the next two Vidra_GetPort calls
// fail and lets the third search the table. Zero or less ends the refusals.
void RendoControl_FailGetPort(int count)
{
    rendo::PortTable& table = rendo::Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.failGetPort = count > 0 ? count : 0;
}

// Counts occupied slots. A freed port drops out at once, even if a call in flight still keeps its
// object alive.
int RendoControl_OpenPorts()
{
    rendo::PortTable& table = rendo::Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    int n = 0;
    for (const auto& p : table.ports)
        n += p ? 1 : 0;
    return n;
}

// Goes to the shared releaser without taking the table's lock, so ports can be taken and freed by
// other threads while this waits.
void RendoControl_WaitReleased()
{
    rendo::CReleaser::Instance().WaitIdle();
}

void RendoControl_HoldReleases(bool hold)
{
    rendo::CReleaser::Instance().Hold(hold);
}

void RendoControl_WaitFreed()
{
    rendo::CReleaser::Instance().WaitFreed();
}

void RendoControl_SetTrimSpacing(int32_t milliseconds)
{
    rendo::CReleaser::Instance().SetTrimSpacing(std::chrono::milliseconds(milliseconds));
}

int RendoControl_TrimCount()
{
    return rendo::CReleaser::Instance().TrimCount();
}
