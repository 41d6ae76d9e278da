#pragma once
// Copies the device makes onto its backup devices, and certificate files sent to it.

#include <quadrel/Quadrel.h>

#include <stddef.h>
#include <stdint.h>

extern "C"
{
#pragma pack(push, 1)

    typedef struct
    {
        uint8_t reserved1[4];
        char description[32]; // not terminated when it fills the field
        uint32_t freeMb;
        uint8_t reserved2[12];
    } QDR_BACKUP_DISK;

    typedef struct
    {
        uint32_t size;
        uint32_t count;
        QDR_BACKUP_DISK disks[256];
    } QDR_BACKUP_DISK_LIST;

#pragma pack(pop)

    // The device's backup devices: a QDR_BACKUP_DISK_LIST. Any login may read it.
    QDR_BOOL QDR_GetDiskList(int32_t userId, void* list);

    // Backups (remote right 2) give a handle or -1. QDR_Backup takes type 5 (the log of some disks, the
    // 196-byte request; other types 23): no such backup device 506, too little room 503, a disk the
    // device lacks 510. QDR_BackupByName (3832 bytes, up to 20 record files) and QDR_BackupPicture (8276
    // bytes, up to 50 pictures): no such backup device 60, too little room 59, a device without disks
    // 23. Another backup running on the device: 90. They copy 50 MB per world second.
    int32_t QDR_Backup(int32_t userId, uint32_t type, const void* request, uint32_t size);
    int32_t QDR_BackupByName(int32_t userId, const void* request);
    int32_t QDR_BackupPicture(int32_t userId, const void* request);
    // value: percent below 100, 100 complete, 400 abnormal (the backup device went away).
    QDR_BOOL QDR_GetBackupProgress(int32_t handle, uint32_t* value);
    // Ends the backup and closes the handle.
    QDR_BOOL QDR_StopBackup(int32_t handle);

    // A certificate file (remote right 3), type 1, the 44-byte record (size word 44, kind u16 at 6: 0 CA,
    // 1 user, 2 private key), a regular file of at most 64 KiB: a handle or -1 (29 past three running
    // uploads of a login). States: 2 running (20 % each 500 ms), 1 done, 3 not the kind's PEM block, 4
    // the login dropped.
    int32_t QDR_UploadFile(int32_t userId, uint32_t type, const void* record, uint32_t size,
                           const char* path);
    int32_t QDR_GetUploadState(int32_t handle, uint32_t* progress);
    QDR_BOOL QDR_UploadClose(int32_t handle);
}

static_assert(sizeof(QDR_BACKUP_DISK) == 52);
static_assert(offsetof(QDR_BACKUP_DISK, description) == 4);
static_assert(offsetof(QDR_BACKUP_DISK, freeMb) == 36);
static_assert(sizeof(QDR_BACKUP_DISK_LIST) == 13320);
static_assert(offsetof(QDR_BACKUP_DISK_LIST, count) == 4);
static_assert(offsetof(QDR_BACKUP_DISK_LIST, disks) == 8);
