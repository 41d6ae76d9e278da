#pragma once

struct VexmiraHooks;

// The program: starts once per user and program folder, logs in, builds its pages and runs the main
// window until it is closed. Hooks are for test programs only; the program passes none.
int VexmiraMain(int argc, char* argv[], const VexmiraHooks* pHooks = nullptr);

// What the login dialog asks of the pages when the user changes: every open page hears the switch and
// applies its rights again.
void SetLoginPageHooks();
