#pragma once
// Local storage: a storage object keeps what it is given in files below a configured folder.

#include <cstddef>
#include <cstdint>
#include <list>

// Storage modes.
enum : int32_t
{
    STOWEN_MODE_PICTURE = 1, // one file per stored object (alarm pictures), deleted by age
};

constexpr size_t STOWEN_FOLDER_SIZE = 260;      // a folder entry: at most 259 characters and a NUL
constexpr size_t STOWEN_STORED_PATH_SIZE = 261; // the path buffer of Store

// ---- record mode ------------------------------------------------------------------------------
// A recording per key, written in the stream format to <folder>/<YYYYMMDD>/<key>_<time>_<clock>.mp4 and
// cut at a key frame (with the padding right in front of it) once a file passes the size limit
// (iReserved3, MiB) or ten minutes. Messages come on the library's own thread: STOWEN_MSG_FILE_DONE
// with the path at STOWEN_DONE_PATH_OFFSET of the text, STOWEN_MSG_FILE_DROPPED with the path of an own
// oldest file removed for free space (below 2 GiB), STOWEN_MSG_WRITE_FAILED; the record argument is the user
// data of the key's open. A path goes whole, NUL-terminated, with its length in bytes as the value argument
// (a file whose path would reach PATH_MAX is not made).
enum : int32_t
{
    STOWEN_MODE_RECORD = 64,
    STOWEN_MSG_WRITE_FAILED = 1,
    STOWEN_MSG_FILE_DROPPED = 4,
    STOWEN_MSG_FILE_DONE = 5,
    STOWEN_ERR_KEY_IN_USE = -13, // a second open of a key that records
    STOWEN_ERR_NOT_INIT = -1,
    STOWEN_ERR_PARAMETER = -2,
    STOWEN_ERR_CREATE_FILE = -3,
};
constexpr size_t STOWEN_DONE_PATH_OFFSET = 128;
constexpr int32_t STOWEN_BLOCK_HEAD = 1; // block type of the 40-byte stream head

// Passed with every record call; the library keeps its meaning.
struct StowenOptions
{
    uint8_t reserved1[8] = {};
    uint8_t reserved2[8] = {};
    uint32_t flag = 1;
    uint8_t last = 0;
};

// Called by the library on its own threads; the codes are the library's.
using STOWEN_CALLBACK = int32_t (*)(int32_t code, char* text, int32_t value, void* record);

struct StowenPath
{
    char szPath[STOWEN_FOLDER_SIZE];
};

struct StowenParam
{
    int32_t iMode = 0;
    int32_t iReserved1 = 0;
    uint8_t byFlag1 = 0;
    uint8_t byFlag2 = 0;
    STOWEN_CALLBACK pfnCallback = nullptr;
    std::list<StowenPath> listFolders; // the first folder takes the stored objects
    // Kept for the library; the picture mode does not use them.
    int32_t iReserved2 = 0;
    int32_t iReserved3 = 256;
    int32_t iReserved4 = 1;
    int32_t iReserved5 = 0;
};

#pragma pack(push, 1)
struct StowenTime // local time
{
    uint16_t wYear;
    uint8_t byMonth;
    uint8_t byDay;
    uint8_t byHour;
    uint8_t byMinute;
    uint8_t bySecond;
};
#pragma pack(pop)
static_assert(sizeof(StowenTime) == 7);

class CStowenClass
{
public:
    virtual ~CStowenClass() = default;
    // Takes the mode, the callback and the folders; false for a mode this library does not keep or
    // without a folder.
    virtual bool Init(const StowenParam* param) = 0;
    // Stores one object under a key and writes the stored file's path (NUL-terminated) into the
    // buffer of STOWEN_STORED_PATH_SIZE bytes.
    virtual bool Store(const char* key, const void* data, uint32_t length, char* pathBuffer) = 0;
    // Deletes the stored objects older than the time.
    virtual bool DeleteBefore(const StowenTime* time) = 0;
    // Record mode (see above); false with GetLastError telling why.
    virtual bool OpenRecord(const char* key, void* user, const StowenOptions* options) = 0;
    virtual void CloseRecord(const char* key, const StowenOptions* options) = 0;
    virtual bool WriteRecord(const char* key, int32_t type, const void* data, uint32_t size,
                             const StowenOptions* options) = 0;
    virtual int32_t GetLastError() = 0;
};

// Creates a storage object into *store; false (and null) on failure.
bool NewStowenClass(CStowenClass** store);
// Deletes it and sets *store to null.
void DelStowenClass(CStowenClass** store);
