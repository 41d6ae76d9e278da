#pragma once
// The module layer's one start-up and shut-down root: the managers come up in a fixed order and go
// down in the reverse one, instead of dying at exit in reverse order of first use.

namespace Vexmira
{

// Starts what the login window needs, once (on the GUI thread): the system parameters and the users. A
// step that throws stops what started before it and the error passes on.
void InitModuleForLogin();
// Starts the module layer once (on the GUI thread): what InitModuleForLogin starts when it has not run,
// then the device SDK with its log at that level, the stream-media client, the error-handling centre, the
// other resource managers loaded from the database, arming, the local log, the device exceptions, the run
// state, time synchronisation and last the TV-wall binding. A step that throws stops what started
// before it, the SDK included, and the error passes on; the module counts as not started then. The SDK
// or the stream-media client failing to start throws std::logic_error.
void InitModule(int iSdkLogLevel);
// Stops what InitModule started, threads first, in the reverse order, and returns the SDK clean-up's
// result. A step that fails is logged and the others still run. Does nothing and returns 0 before a completed
// InitModule; afterwards InitModule stays done for the rest of the process.
int FiniModule();
// False when a step of the last FiniModule failed (logged; the steps after it still ran).
bool WasStopClean();
// For tests: stops every step whether it ran or not, forgets what the module's singletons and caches
// keep in memory (the run state unsaved), and lets InitModule run again. Each test then starts as a
// fresh process would, with nothing left of the previous test's objects and keys.
void ResetModule();
// The device SDK's connect time-out by the stored network performance: 3000, 15000 or 30000 ms for
// 0, 1 or 2, no retry; any other value leaves the SDK's own. Start-up and the system options call it.
void SetConnectTime();

} // namespace Vexmira
