#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <stowen/Stowen.h>

#include <cstdint>
#include <string>

namespace Vexmira
{

// The program's one owner of the local store of alarm pictures.
class CStowenWrapper : private CNoncopyable
{
    friend class CSingleton<CStowenWrapper>;

public:
    // Creates the store in picture mode over the capture folder of the system parameters; nothing when
    // a store exists or cannot be created.
    void Init(STOWEN_CALLBACK callback);
    // Stores the data under the key and leaves the stored file's path in the buffer (261 bytes).
    // False without a store.
    bool Store(const char* key, const void* data, uint32_t length, char* path);
    // Deletes what was stored more than one day before the time (seconds since 1970). False without a
    // store and for a time within the first day of 1970.
    bool DeleteBefore(int64_t time);
    void Release();

private:
    CStowenWrapper() = default;
    ~CStowenWrapper();

    CStowenClass* m_pStowen = nullptr;
    // The store's folder below the capture folder; empty without one.
    std::string m_strPictureRoot;
};

} // namespace Vexmira
