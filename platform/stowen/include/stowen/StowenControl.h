#pragma once
// Test control of the local storage stand-in.

// The next count calls of NewStowenClass fail.
void Stowen_FailNextNew(int count);
