// A stand-in of the TV-wall library for the shell tests: two decoders, the second armed, and a record
// of the calls the program made.
#include <wallux/WalluxApi.h>

#include "Public/CObservable.h"
#include "Public/CObserver.h"

#include <WalluxBuildId.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// Taken by the functions that change the decoder list or the record of calls, so that calls from
// several threads do not mix their entries.
std::mutex s_mtx;
std::vector<Wallux::tagDecoderData> s_vecDecoders;
// Calls in the order they came, each closed by a semicolon, for example "init;wall A+;decoder=1;".
// Tests compare this text, so changing the wording of an entry changes what they see.
std::string s_strCalls;
// Stays at -1 until WALLUX_SetTranslator is called, so "not set" differs from language 0.
int s_iLanguage = -1;

// The caller must already hold s_mtx, since a std::mutex cannot be locked twice by one thread.
// Clearing first means that a repeated call leaves two records and not four.
void Fill()
{
    s_vecDecoders.clear();
    for (const auto& [iLSH, pszName, iGuard] : {std::tuple{5, "wall A", 0}, std::tuple{6, "wall B", 1}})
    {
        Wallux::tagDecoderData record;
        record.LSH = iLSH;
        std::strncpy(record.Name, pszName, sizeof(record.Name) - 1);
        record.GuardState = iGuard;
        s_vecDecoders.push_back(record);
    }
}
} // namespace

// C linkage keeps the names unmangled, so they can be found by their plain text, and default
// visibility exports them even when the library is built with hidden symbols.
extern "C"
{
    // Puts the decoders back to "wall A" disarmed and "wall B" armed and forgets calls and
    // language. The library's state lives as long as it is loaded, so a test that counts on a
    // known start calls this first.
    __attribute__((visibility("default"))) void FAKE_Reset()
    {
        std::lock_guard lock(s_mtx);
        Fill();
        s_strCalls.clear();
        s_iLanguage = -1;
    }

    // The pointer leads into s_strCalls itself, so the text has to be copied before the next
    // recorded call or reset, either of which may move or change it.
    __attribute__((visibility("default"))) const char* FAKE_Calls()
    {
        std::lock_guard lock(s_mtx);
        return s_strCalls.c_str();
    }

#if !defined(FAKE_WALLUX_NO_STAMP)
    // The program's own stamp, unless the stand-in plays a library of another build.
    __attribute__((visibility("default"))) int32_t WALLUX_GetAbiStamp(char* pszStamp, int32_t iCapacity)
    {
#if defined(FAKE_WALLUX_STALE_STAMP)
        // Only the build part differs from the program's stamp; the class sizes are passed in as
        // usual, so a mismatch comes from the build alone.
        const char* pszBuild = "0000000000000000";
#else
        const char* pszBuild = WALLUX_BUILD_ID;
#endif
        const std::string strStamp =
            Wallux::MakeAbiStamp(pszBuild, sizeof(Vexmira::CObservable), sizeof(Vexmira::CObserver));
        if (pszStamp != nullptr && iCapacity > 0)
        {
            // One byte is kept for the terminator. With a capacity of 16 and a stamp of 40
            // characters, 15 are copied and 40 is returned, so the caller can tell that the text
            // was cut. A capacity of 1 yields an empty string, and a null buffer just asks for the
            // length.
            const size_t uCopy = std::min(strStamp.size(), static_cast<size_t>(iCapacity) - 1);
            std::memcpy(pszStamp, strStamp.data(), uCopy);
            pszStamp[uCopy] = '\0';
        }
        return static_cast<int32_t>(strStamp.size());
    }
#endif

    __attribute__((visibility("default"))) int FAKE_Language()
    {
        return s_iLanguage;
    }

    __attribute__((visibility("default"))) int WALLUX_GetAllDecoders(Wallux::tagDecoderData* pRecords,
                                                                     int iCapacity)
    {
        std::lock_guard lock(s_mtx);
        // Serves a program that lists the decoders before any reset. Once a call has been recorded
        // an empty list is left empty here, whereas the two lookups below fill it whenever it is
        // empty.
        if (s_vecDecoders.empty() && s_strCalls.empty())
            Fill();
        // The total is returned whatever the capacity. A null buffer therefore asks for the count,
        // and a capacity of 1 copies "wall A" but still answers 2.
        const int iCount = static_cast<int>(s_vecDecoders.size());
        for (int i = 0; pRecords != nullptr && i < iCount && i < iCapacity; ++i)
            pRecords[i] = s_vecDecoders[i];
        return iCount;
    }

    // The decoders' serial numbers are "DEC-" and their LSH.
    __attribute__((visibility("default"))) bool WALLUX_FindeDecoderBySN(const char* pszSerial,
                                                                        Wallux::tagDecoderData* pRecord)
    {
        std::lock_guard lock(s_mtx);
        if (s_vecDecoders.empty())
            Fill();
        // "DEC-6" gives the record of "wall B". Without a match, or with a null argument, the
        // answer is false and the caller's record is not written.
        for (const Wallux::tagDecoderData& record : s_vecDecoders)
        {
            if (pszSerial != nullptr && pRecord != nullptr &&
                "DEC-" + std::to_string(record.LSH) == pszSerial)
            {
                *pRecord = record;
                return true;
            }
        }
        return false;
    }

    __attribute__((visibility("default"))) bool WALLUX_FindeDecoderByLsh(int iLSH,
                                                                         Wallux::tagDecoderData* pRecord)
    {
        // Looks the decoder up by its number, so 5 gives "wall A". A null record pointer makes
        // every comparison fail and leads to false.
        std::lock_guard lock(s_mtx);
        if (s_vecDecoders.empty())
            Fill();
        for (const Wallux::tagDecoderData& record : s_vecDecoders)
        {
            if (pRecord != nullptr && record.LSH == iLSH)
            {
                *pRecord = record;
                return true;
            }
        }
        return false;
    }

    __attribute__((visibility("default"))) bool WALLUX_SetGuardDecoder(const char* pszName, int32_t iOn)
    {
        // Only the low byte carries the flag, so 1 arms and 256 disarms. The upper bytes are
        // ignored, as in the right setters below.
        const bool bOn = (iOn & 0xff) != 0;
        std::lock_guard lock(s_mtx);
        // Recorded before the search, so a request for an unknown decoder shows up too, for
        // example "wall C+;", even though it returns false. The name must not be null.
        s_strCalls += std::string(pszName) + (bOn ? "+" : "-") + ";";
        // The list is not filled here. Before a reset, a listing or a lookup has filled it there
        // is nothing to find and the answer is false.
        for (Wallux::tagDecoderData& record : s_vecDecoders)
        {
            if (std::strcmp(record.Name, pszName) == 0)
            {
                // The change stays in the list, so a later listing or lookup reports the new state
                // until the next reset.
                record.GuardState = bOn ? 1 : 0;
                return true;
            }
        }
        return false;
    }

    // The right setters take the flag in the low byte of an int.
    __attribute__((visibility("default"))) void SetDecoderManageright(int iRight)
    {
        std::lock_guard lock(s_mtx);
        // The masked value is written as a number and not reduced to 0 or 1: 257 is recorded as
        // "decoder=1;" and 2 as "decoder=2;".
        s_strCalls += "decoder=" + std::to_string(iRight & 0xff) + ";";
    }

    __attribute__((visibility("default"))) void SetTVWallRight(int iRight)
    {
        std::lock_guard lock(s_mtx);
        s_strCalls += "wall=" + std::to_string(iRight & 0xff) + ";";
    }

    __attribute__((visibility("default"))) void SetScreenManageRight(int iRight)
    {
        std::lock_guard lock(s_mtx);
        s_strCalls += "screen=" + std::to_string(iRight & 0xff) + ";";
    }

    __attribute__((visibility("default"))) bool WALLUX_StartDecoderPatrol()
    {
        std::lock_guard lock(s_mtx);
        s_strCalls += "patrol;";
        return true;
    }

    // Two makers; the second name fills its slot to the last byte.
    __attribute__((visibility("default"))) int WALLUX_GetFactoryType(Wallux::tagFactoryType* pRecords,
                                                                     int iCapacity)
    {
        // Each slot is written only when the capacity covers it, and the result is 2 in any case.
        // A caller can ask for the count with a null pointer first and fetch the records in a
        // second call.
        if (pRecords != nullptr && iCapacity >= 1)
        {
            pRecords[0].Type = 3;
            std::strcpy(pRecords[0].Name, "ONVIF");
        }
        if (pRecords != nullptr && iCapacity >= 2)
        {
            pRecords[1].Type = 17;
            // No terminating zero remains, so a reader has to stop at the size of the array
            // instead of searching for the end of the string.
            std::memset(pRecords[1].Name, 'X', sizeof(pRecords[1].Name));
        }
        return 2;
    }

    // No pages here: the calls are recorded, the answer is "no page".
    __attribute__((visibility("default"))) void* CreateWallux()
    {
        std::lock_guard lock(s_mtx);
        s_strCalls += "create wall;";
        return nullptr;
    }

    __attribute__((visibility("default"))) void* CreateDevManage()
    {
        std::lock_guard lock(s_mtx);
        s_strCalls += "create decoders;";
        return nullptr;
    }

    __attribute__((visibility("default"))) void* CreateScreenManage()
    {
        std::lock_guard lock(s_mtx);
        s_strCalls += "create screens;";
        return nullptr;
    }

    __attribute__((visibility("default"))) void WALLUX_SetTranslator(int iLanguage)
    {
        std::lock_guard lock(s_mtx);
        // The language is kept as a number for FAKE_Language and also goes into the record, where
        // its place among the other calls can be checked.
        s_iLanguage = iLanguage;
        s_strCalls += "translator=" + std::to_string(iLanguage) + ";";
    }

    __attribute__((visibility("default"))) bool WALLUX_MonitorAlarmShow(int32_t iStreamLSH)
    {
        std::lock_guard lock(s_mtx);
        s_strCalls += "alarm show=" + std::to_string(iStreamLSH) + ";";
        return true;
    }

    // The host's folder is recorded as "init" alone: the tests' folders differ.
    __attribute__((visibility("default"))) void WALLUX_Init(const void* pHostContext)
    {
        std::lock_guard lock(s_mtx);
        // A null context gets an entry of its own, so a test can tell a call without host data
        // from a proper one.
        s_strCalls += pHostContext != nullptr ? "init;" : "init null;";
    }

#define FAKE_SETTER(Name, Type)                                                                              \
    __attribute__((visibility("default"))) void Name(Wallux::Type pFn)                                       \
    {                                                                                                        \
        std::lock_guard lock(s_mtx);                                                                         \
        s_strCalls += std::string(#Name).substr(sizeof("WALLUX_Set") - 1) + (pFn ? ";" : " null;");          \
    }
    // The second argument names the callback type within Wallux, so a setter whose signature no
    // longer agrees with the library's header fails to compile. No semicolon follows, because each
    // line expands to a complete function.
    FAKE_SETTER(WALLUX_SetFindSMSCallBack, FindSMSCallBack)
    FAKE_SETTER(WALLUX_SetFindGroupCallBack, FindGroupCallBack)
    FAKE_SETTER(WALLUX_SetGetStreamCallBack, GetStreamCallBack)
    FAKE_SETTER(WALLUX_SetFindStreamCallBack, FindStreamCallBack)
    FAKE_SETTER(WALLUX_SetFindGroupAndStreamCallBack, FindGroupAndStreamCallBack)
    FAKE_SETTER(WALLUX_SetGetAllGroupsCallBack, GetAllGroupsCallBack)
    FAKE_SETTER(WALLUX_SetGetChannelByStreamCallBack, GetChannelByStreamCallBack)
    FAKE_SETTER(WALLUX_SetGetStreamHandleCallBack, GetStreamHandleCallBack)
    FAKE_SETTER(WALLUX_SetFindDeviceAndChannelCallBack, FindDeviceAndChannelCallBack)
    FAKE_SETTER(WALLUX_SetFindStreamByDevCallBack, FindStreamByDevCallBack)
    FAKE_SETTER(WALLUX_SetAddOperationLogCallBack, AddOperationLogCallBack)
    FAKE_SETTER(WALLUX_SetGetSystemParamDataCallBack, GetSystemParamDataCallBack)
#undef FAKE_SETTER
}
