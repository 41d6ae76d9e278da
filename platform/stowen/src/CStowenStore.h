#pragma once
// The storage object of the picture mode: one file per object, in <folder>/AlarmPicture/<key>/<day>/.

#include <stowen/Stowen.h>

#include <QtCore/QString>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CStowenStore : public CStowenClass
{
public:
    bool Init(const StowenParam* param) override;
    bool Store(const char* key, const void* data, uint32_t length, char* pathBuffer) override;
    bool DeleteBefore(const StowenTime* time) override;
    ~CStowenStore() override;
    bool OpenRecord(const char* key, void* user, const StowenOptions* options) override;
    void CloseRecord(const char* key, const StowenOptions* options) override;
    bool WriteRecord(const char* key, int32_t type, const void* data, uint32_t size,
                     const StowenOptions* options) override;
    int32_t GetLastError() override;

    // A key as one safe folder name: only letters, digits, '.', '-' and '_' (others become '_').
    static QString SafeKey(const char* key);

private:
    std::mutex m_mtxStore;
    bool m_bInitialised = false;
    QString m_strRoot; // <folder>/AlarmPicture
    STOWEN_CALLBACK m_pfnCallback = nullptr;
    std::atomic<uint32_t> m_iSequence{0};

    // ---- record mode ----
    struct Record
    {
        void* user = nullptr;
        QString keyPart;
        std::vector<uint8_t> head;
        std::FILE* file = nullptr;
        QString path;
        uint64_t bytes = 0; // written whole; a failed write is cut back to this
        int64_t startMs = 0;
        bool failed = false; // a write failed: the recording ends there until it is closed
    };
    struct Message
    {
        int32_t message;
        std::string path;
        void* user;
    };
    bool Refuse(int32_t error);
    bool OpenFile(Record& record);
    void FinishFile(Record& record);
    // Appends to the open file; a failed write fails the file.
    bool WriteBytes(Record& record, const uint8_t* bytes, size_t size);
    // After a failed write: the file keeps its whole packets (one holding no packet goes) and the
    // failure is posted once for the recording.
    bool FailFile(Record& record);
    void DropOldestWhileShort();
    void Post(int32_t message, const std::string& path, void* user);
    void RunMessages();

    int32_t m_iMode = 0;
    int32_t m_iLimitMiB = 1024;
    QString m_strVideoRoot;
    std::map<std::string, Record> m_mapRecords;
    std::deque<QString> m_lstOwnFiles;
    std::atomic<int32_t> m_iLastError{0};
    std::mutex m_mtxMessages;
    std::condition_variable m_cvMessages;
    std::condition_variable m_cvDelivered;
    std::deque<Message> m_queMessages;
    uint64_t m_u64Posted = 0;
    uint64_t m_u64Delivered = 0;
    bool m_bStopMessages = false;
    std::thread m_messageThread;
};
