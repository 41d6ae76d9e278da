#pragma once
// The storage object of the picture mode: one file per object, in <folder>/AlarmPicture/<key>/<day>/.

#include <stowen/Stowen.h>

#include <QtCore/QString>

#include <atomic>
#include <mutex>

class CStowenStore : public CStowenClass
{
public:
    bool Init(const StowenParam* param) override;
    bool Store(const char* key, const void* data, uint32_t length, char* pathBuffer) override;
    bool DeleteBefore(const StowenTime* time) override;

    // A key as one safe folder name: only letters, digits, '.', '-' and '_' (others become '_').
    static QString SafeKey(const char* key);

private:
    std::mutex m_mtxStore;
    bool m_bInitialised = false;
    QString m_strRoot; // <folder>/AlarmPicture
    STOWEN_CALLBACK m_pfnCallback = nullptr;
    std::atomic<uint32_t> m_iSequence{0};
};
