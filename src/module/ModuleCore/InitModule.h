#pragma once
// The module layer's one start-up and shut-down root: the managers come up in a fixed order and go
// down in the reverse one, instead of dying at exit in reverse order of first use.

namespace Vexmira
{

// Starts the module layer once (on the GUI thread): the error-handling centre, then the resource
// managers loaded from the database, the local log, the run state, time synchronisation and last the
// TV-wall binding. A step that throws stops what started before it, and the error passes on; the
// module counts as not started then.
void InitModule(int iSdkLogLevel);
// Stops what InitModule started, threads first, in the reverse order. Does nothing before a completed
// InitModule; afterwards InitModule stays done for the rest of the process.
int FiniModule();
// For tests: stops every step whether it ran or not, forgets what the module's singletons and caches
// keep in memory (the run state unsaved), and lets InitModule run again. Each test then starts as a
// fresh process would, with nothing left of the previous test's objects and keys.
void ResetModule();

} // namespace Vexmira
