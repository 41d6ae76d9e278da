#pragma once
// Control of the player for tests, the benchmark and the demo.

#include <cstdint>
#include <vector>

struct RendoPortCounters
{
    uint64_t decoded = 0;   // video frames
    uint64_t presented = 0; // frames shown (drawn, or handed to the display callback)
    uint64_t dropped = 0;   // frames dropped by a full display queue, plus refused input blocks
    uint64_t audioPackets = 0;
    uint64_t beeps = 0;        // beeps heard in the decoded audio
    int32_t lastBarcode = -1;  // frame index read from the last shown frame
    uint64_t keyOnlySkips = 0; // delta frames passed over at high speed
    uint32_t throwBFrames = 0; // the last count given to Vidra_ThrowBFrameNum
    int32_t speedLevel = 0;
    uint32_t stepsPending = 0; // single steps asked for and not yet shown, one being shown included
    uintptr_t surface = 0;     // the token of the surface it plays to, 0 for none
};

// A video frame a traced port decoded: its stamp, and the frame index read from it once it was shown
// (-1 until then).
struct RendoTracedFrame
{
    uint32_t stamp = 0;
    int32_t barcode = -1;
};

enum class RendoSoundSink
{
    Automatic, // the system's output when there is one, else counting
    Counting,  // consumes at real-time pace and counts
};

struct RendoSoundCounters
{
    uint64_t samples = 0;
    uint64_t beeps = 0;
    int32_t port = -1;
    bool system = false; // a real output is in use
};

// The thread name of the player's decode workers, for a profile's or a benchmark's split of CPU time.
inline constexpr const char* RENDO_DECODE_THREAD_NAME = "rendo-decode";

// File mode runs scale times faster than real time (1 normal); tests raise it.
void RendoControl_SetFileTimeScale(double scale);
bool RendoControl_GetCounters(int32_t port, RendoPortCounters* counters);
void RendoControl_ResetCounters(int32_t port);
// Records the frames the port decodes, in order, from now on (what was recorded before is dropped), or
// stops recording new ones; frames recorded are still read when shown. For a benchmark that decodes
// the very frames a page decoded again on its own.
void RendoControl_TraceFrames(int32_t port, bool on);
std::vector<RendoTracedFrame> RendoControl_TracedFrames(int32_t port);
void RendoControl_SetSoundSink(RendoSoundSink sink);
RendoSoundCounters RendoControl_GetSoundCounters();
// Makes the next count calls of Vidra_GetPort fail as if every port were taken.
void RendoControl_FailGetPort(int count);
int RendoControl_OpenPorts();
// Closed and freed ports give their memory back on a thread of the player's, which then trims the heap: until
// all given so far is back.
void RendoControl_WaitReleased();
// While held, nothing closed is given back (the wait above would not end).
void RendoControl_HoldReleases(bool hold);
// Until all given so far is back, without waiting for the trim.
void RendoControl_WaitFreed();
// The least time between two trims of the heap (a minute unless set); trims made so far.
void RendoControl_SetTrimSpacing(int32_t milliseconds);
int RendoControl_TrimCount();
