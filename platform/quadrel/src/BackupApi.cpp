// The SDK's backup and upload entry points: argument checks and journal, then the world's jobs.

#include "CDeviceOps.h"
#include "CSimWorld.h"
#include <quadrel/QuadrelBackup.h>

#include <cstring>

using QuadrelSim::CDeviceOps;
using QuadrelSim::CSimCall;
using QuadrelSim::World;

namespace
{

constexpr uint32_t LOG_BACKUP = 5;
// The request sizes are taken from the SDK's structs by sizeof, so a change of a struct's layout
// moves the accepted size with it.
constexpr uint32_t LOG_REQUEST = sizeof(QDR_BACKUP_LOG_REQUEST);
constexpr uint32_t FILE_REQUEST = sizeof(QDR_BACKUP_FILES_REQUEST);
constexpr uint32_t PICTURE_REQUEST = sizeof(QDR_BACKUP_PICTURES_REQUEST);
constexpr uint32_t CERTIFICATE_UPLOAD = 1;
constexpr uint32_t CERTIFICATE_RECORD = sizeof(QDR_UPLOAD_FILE_CFG);

// Handle 0 reaches the client as a valid one; only a negative handle is a failure, and only then
// does error count.
int32_t BackupHandle(CSimCall& call, int32_t handle, uint32_t error)
{
    return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
}

// Shared body of the three backup calls, which differ in the journal name, the kind and the size.
// The order of the checks decides which error wins: once Begin has passed, a null request on an
// SDK that is not initialised gives QDR_ERR_NOT_INIT, not QDR_ERR_PARAMETER.
int32_t StartBackup(const char* function, int32_t userId, CDeviceOps::BackupKind kind, const void* request,
                    uint32_t size)
{
    CSimCall call(function, -1, true);
    call.Args("userId=%d, size=%u", userId, size);
    if (!call.Begin(userId))
        return -1;
    if (!World().IsInitialised())
        return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
    if (request == nullptr)
        return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
    uint32_t error = QDR_ERR_NONE;
    const int32_t handle =
        CDeviceOps::Instance().StartBackup(userId, kind, static_cast<const uint8_t*>(request), size, &error);
    return BackupHandle(call, handle, error);
}

} // namespace

extern "C"
{
    QDR_BOOL QDR_GetDiskList(int32_t userId, void* list)
    {
        CSimCall call("QDR_GetDiskList", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_NOT_INIT));
        if (list == nullptr)
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        const uint32_t error = CDeviceOps::Instance().BackupDiskList(userId, static_cast<uint8_t*>(list));
        return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
    }

    int32_t QDR_Backup(int32_t userId, uint32_t type, const void* request, uint32_t size)
    {
        // This branch opens its own CSimCall because StartBackup opens one too; a single one above
        // the test would make two for a log backup.
        if (type != LOG_BACKUP)
        {
            CSimCall call("QDR_Backup", -1, true);
            call.Args("userId=%d, type=%u", userId, type);
            if (!call.Begin(userId))
                return -1;
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_SUPPORTED));
        }
        // A size other than LOG_REQUEST is passed on as 0 and not refused here, so the checks in
        // StartBackup come first and the arguments are noted with size=0.
        return StartBackup("QDR_Backup", userId, CDeviceOps::BackupKind::Log, request,
                           size == LOG_REQUEST ? size : 0);
    }

    int32_t QDR_BackupByName(int32_t userId, const void* request)
    {
        // The signature carries no size, so the struct's own size is passed; the request must
        // point to a whole QDR_BACKUP_FILES_REQUEST.
        return StartBackup("QDR_BackupByName", userId, CDeviceOps::BackupKind::Files, request, FILE_REQUEST);
    }

    int32_t QDR_BackupPicture(int32_t userId, const void* request)
    {
        return StartBackup("QDR_BackupPicture", userId, CDeviceOps::BackupKind::Pictures, request,
                           PICTURE_REQUEST);
    }

    QDR_BOOL QDR_GetBackupProgress(int32_t handle, uint32_t* value)
    {
        CSimCall call("QDR_GetBackupProgress", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        const uint32_t error = CDeviceOps::Instance().BackupProgress(handle, value);
        return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
    }

    QDR_BOOL QDR_StopBackup(int32_t handle)
    {
        CSimCall call("QDR_StopBackup", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        const uint32_t error = CDeviceOps::Instance().StopBackup(handle);
        return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
    }

    int32_t QDR_UploadFile(int32_t userId, uint32_t type, const void* record, uint32_t size, const char* path)
    {
        CSimCall call("QDR_UploadFile", -1, true);
        call.Args("userId=%d, type=%u, file=%s", userId, type, path ? path : "(null)");
        if (!call.Begin(userId))
            return -1;
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        // Zero-filled first, because the record is copied only when it is present and of the exact
        // size. Otherwise upload.size stays 0, which cannot equal CERTIFICATE_RECORD, so the one
        // test below also refuses a null record and a wrong size argument.
        QDR_UPLOAD_FILE_CFG upload{};
        if (record != nullptr && size == CERTIFICATE_RECORD)
            std::memcpy(&upload, record, sizeof(upload));
        // The size has to match twice: the argument for the copy above, and the size field inside
        // the record here.
        if (type != CERTIFICATE_UPLOAD || upload.size != CERTIFICATE_RECORD || path == nullptr)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        uint32_t error = QDR_ERR_NONE;
        const int32_t handle = CDeviceOps::Instance().StartUpload(userId, upload.kind, path, &error);
        return BackupHandle(call, handle, error);
    }

    int32_t QDR_GetUploadState(int32_t handle, uint32_t* progress)
    {
        CSimCall call("QDR_GetUploadState", -1, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return -1;
        const int32_t state = CDeviceOps::Instance().UploadState(handle, progress);
        // States of 0 and up are results and go through Done. The worker gives no error code of
        // its own, so a negative state is reported as QDR_ERR_PARAMETER.
        return state < 0 ? static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER))
                         : static_cast<int32_t>(call.Done(state));
    }

    QDR_BOOL QDR_UploadClose(int32_t handle)
    {
        CSimCall call("QDR_UploadClose", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        const uint32_t error = CDeviceOps::Instance().CloseUpload(handle);
        return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
    }
}
