#pragma once
// Test control of the local storage stand-in.

#include <cstdint>

// The next count calls of NewStowenClass fail.
void Stowen_FailNextNew(int count);
// Record mode: files are cut past this many bytes instead of the configured MiB (0 puts that back).
void Stowen_SetRecordCutBytes(uint64_t bytes);
// Record mode: the free space the store sees (0: the disk's own figure).
void Stowen_SetFreeBytes(uint64_t bytes);
