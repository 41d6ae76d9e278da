#pragma once
// Aliases of library names for KOLT_LoadDSo: a name with an alias loads what the alias names
// instead, "" the running program itself, NULL nothing (the library counts as absent). Without an
// alias the name is loaded as a path.

extern "C"
{

    // Sets (or with clear non-zero removes) the alias of a library name.
    void KOLT_SetDsoAlias(const char* name, const char* target, int clear);

} // extern "C"
