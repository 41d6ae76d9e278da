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

    // QDR_UploadFile: the file's kind.
    typedef struct
    {
        uint32_t size; // 44
        uint8_t reserved1[2];
        uint16_t kind; // 0 CA, 1 user certificate, 2 private key
        uint8_t reserved2[36];
    } QDR_UPLOAD_FILE_CFG;

    // QDR_Backup type 5: the log of some disks onto a backup device.
    typedef struct
    {
        uint8_t reserved1[4];
        char description[32]; // the backup device's, as QDR_BACKUP_DISK names it
        uint8_t disks[128];   // disk numbers
        uint8_t diskCount;    // 1-128
        uint8_t reserved2[31];
    } QDR_BACKUP_LOG_REQUEST;

    // QDR_BackupByName: record files as the file search found them.
    typedef struct
    {
        uint32_t count; // 1-20
        QDR_FINDDATA_V30 files[20];
        char description[32];
        uint8_t withPlayer; // the player is copied too
        uint8_t reserved[35];
    } QDR_BACKUP_FILES_REQUEST;

    typedef struct
    {
        char name[64];
        QDR_TIME time;
        uint32_t size; // bytes
        char cardNumber[72];
    } QDR_BACKUP_PICTURE;

    // QDR_BackupPicture.
    typedef struct
    {
        uint8_t reserved1[4];
        uint32_t count; // 1-50
        QDR_BACKUP_PICTURE pictures[50];
        char description[32];
        uint8_t withPlayer;
        uint8_t reserved2[35];
    } QDR_BACKUP_PICTURES_REQUEST;

#pragma pack(pop)

    // The device's backup devices: a QDR_BACKUP_DISK_LIST. Any login may read it.
    QDR_BOOL QDR_GetDiskList(int32_t userId, void* list);

    // Backups (remote right 2) give a handle or -1. QDR_Backup takes type 5 (the log of some disks, a
    // QDR_BACKUP_LOG_REQUEST; other types 23): no such backup device 506, too little room 503, a disk the
    // device lacks 510. QDR_BackupByName (a QDR_BACKUP_FILES_REQUEST) and QDR_BackupPicture (a
    // QDR_BACKUP_PICTURES_REQUEST): no such backup device 60, too little room 59, a device without disks
    // 23. Another backup running on the device: 90. They copy 50 MB per world second.
    int32_t QDR_Backup(int32_t userId, uint32_t type, const void* request, uint32_t size);
    int32_t QDR_BackupByName(int32_t userId, const void* request);
    int32_t QDR_BackupPicture(int32_t userId, const void* request);
    // value: percent below 100, 100 complete, 400 abnormal (the backup device went away).
    QDR_BOOL QDR_GetBackupProgress(int32_t handle, uint32_t* value);
    // Ends the backup and closes the handle.
    QDR_BOOL QDR_StopBackup(int32_t handle);

    // A certificate file (remote right 3), type 1, a QDR_UPLOAD_FILE_CFG (size word 44), a regular file of at
    // most 64 KiB: a handle or -1 (29 past three running uploads of a login). States: 2 running (20 % each
    // 500 ms), 1 done, 3 not the kind's PEM block, 4 the login dropped.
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
static_assert(sizeof(QDR_UPLOAD_FILE_CFG) == 44);
static_assert(offsetof(QDR_UPLOAD_FILE_CFG, kind) == 6);
static_assert(sizeof(QDR_BACKUP_LOG_REQUEST) == 196);
static_assert(offsetof(QDR_BACKUP_LOG_REQUEST, description) == 4);
static_assert(offsetof(QDR_BACKUP_LOG_REQUEST, disks) == 36);
static_assert(offsetof(QDR_BACKUP_LOG_REQUEST, diskCount) == 164);
static_assert(sizeof(QDR_BACKUP_FILES_REQUEST) == 3832);
static_assert(offsetof(QDR_BACKUP_FILES_REQUEST, files) == 4);
static_assert(offsetof(QDR_BACKUP_FILES_REQUEST, description) == 3764);
static_assert(offsetof(QDR_BACKUP_FILES_REQUEST, withPlayer) == 3796);
static_assert(sizeof(QDR_BACKUP_PICTURE) == 164);
static_assert(offsetof(QDR_BACKUP_PICTURE, time) == 64);
static_assert(offsetof(QDR_BACKUP_PICTURE, size) == 88);
static_assert(offsetof(QDR_BACKUP_PICTURE, cardNumber) == 92);
static_assert(sizeof(QDR_BACKUP_PICTURES_REQUEST) == 8276);
static_assert(offsetof(QDR_BACKUP_PICTURES_REQUEST, count) == 4);
static_assert(offsetof(QDR_BACKUP_PICTURES_REQUEST, pictures) == 8);
static_assert(offsetof(QDR_BACKUP_PICTURES_REQUEST, description) == 8208);
static_assert(offsetof(QDR_BACKUP_PICTURES_REQUEST, withPlayer) == 8240);
