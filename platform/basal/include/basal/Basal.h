#pragma once
// Utility library: disk space and NAS drive mapping. Drive names "D:" to "Z:" are logical names kept
// inside the library (no system drive exists, "C:" is never one); a mapping ties a name to a share of
// the world's network disks. Credentials are accepted for the call's shape and never kept.

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    // A mapped drive name, or a folder path (the nearest existing folder of it is measured). 0 with
    // both figures in bytes; -1 when the drive is not mapped or the path has no existing folder.
    int32_t GetLocalDriveSpace(const char* drive, uint64_t* totalBytes, uint64_t* freeBytes);
    // type 0 (a disk share). 0 on success, else BASAL_ERR_...
    int32_t MapNetworkDriveToLocal(int32_t type, const char* host, const char* share, const char* drive,
                                   const char* userName, const char* password);
    // target: a mapped drive name. force 1 cancels even while files are open. 0, or BASAL_ERR_NOT_MAPPED.
    int32_t MapCancelLocalTarget(const char* target, int32_t force);

    enum
    {
        BASAL_ERR_PARAMETER = 1,  // a missing argument, a type other than 0, or no such drive name
        BASAL_ERR_IN_USE = 2,     // the drive name is mapped already
        BASAL_ERR_NO_SHARE = 3,   // the host has no such share
        BASAL_ERR_NOT_MAPPED = 4, // cancel of a drive that is not mapped
    };

#ifdef __cplusplus
} // extern "C"

#include <string>

namespace Basal
{

// The host and share mapped at a drive name; false when it is not mapped.
bool MappedShare(const std::string& drive, std::string* host, std::string* share);

} // namespace Basal
#endif
