// The library's exported C interface. Every export catches whatever the work behind it throws, logs it
// and gives its default answer: nothing crosses into the host.
#include <wallux/WalluxApi.h>

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "Public/CObservable.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"
#include "Public/Utilities/TrustedFile.h"
#include "module/CWallRights.h"
#include "module/CallBack/CDeviceChannelCallBack.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/CallBack/CLogCallBack.h"
#include "module/CallBack/CSMSCallBack.h"
#include "module/CallBack/CSystemParamCallBack.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/WalluxGuard.h"
#include "module/WalluxLog.h"
#include "ui/CDeviceManageDlg.h"
#include "ui/CScreenMgrFrame.h"
#include "ui/CWalluxLanguage.h"
#include "ui/DecoderConfig/CDecoderConfig.h"
#include "ui/DisplayMainFrame.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/WalluxPaths.h"

#include <WalluxBuildId.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

// The codes cross the interface as int32_t, with the values the host was given.
static_assert(std::is_same_v<std::underlying_type_t<Wallux::WallOperation>, int32_t> &&
              std::is_same_v<std::underlying_type_t<Wallux::WallGroupKind>, int32_t>);
// The host passes bare numbers, so renumbering an enumerator must stop the build here rather than
// change what a call does: UpdateDecoder with 3 has to stay a removal.
static_assert(static_cast<int32_t>(Wallux::WallOperation::Add) == 1 &&
              static_cast<int32_t>(Wallux::WallOperation::Modify) == 2 &&
              static_cast<int32_t>(Wallux::WallOperation::Remove) == 3);
static_assert(static_cast<int32_t>(Wallux::WallGroupKind::MatrixGroup) == 1 &&
              static_cast<int32_t>(Wallux::WallGroupKind::DecoderGroup) == 2 &&
              static_cast<int32_t>(Wallux::WallGroupKind::CameraGroup) == 3 &&
              static_cast<int32_t>(Wallux::WallGroupKind::Camera) == 4);

namespace
{

// The three pages live as long as the library; only the create functions set them, on the GUI thread.
QPointer<Wallux::DisplayMainFrame> s_pMainFrame;
// A QPointer turns null when its page is destroyed. The exports therefore test isNull() before
// using a page, and the next create call builds a destroyed page anew.
QPointer<Wallux::CDeviceManageDlg> s_pDeviceManage;
QPointer<Wallux::CScreenMgrFrame> s_pScreenManage;

// Gives the one shared instance of T. Callbacks and rights are kept in such instances and not in
// the pages, so the exports and the pages reach the same state.
template <typename T> T* Holder()
{
    return Vexmira::CSingleton<T>::GetInstance();
}

// A page's constructor may call the host, and the host the library again: such a call gets the pages made so
// far (none for the one being built), never a second page.
bool s_bCreating = false;

// Builds whichever pages are missing, in a fixed order: main frame, device page, screen page. Each
// pointer is set only after its constructor has returned. If the device page's constructor makes
// the host call back, CreateWallux therefore answers with the main frame, while CreateDevManage
// and CreateScreenManage answer null.
void CreatePages()
{
    if (s_bCreating)
        return;
    s_bCreating = true;
    // The look the library's windows share, before any of their dialogs opens. The sheet was laid at the
    // library's start; this lays it again only if the host replaced its sheet since.
    Wallux::StartLibraryUi();
    // A page constructor that throws also runs this destructor, so a later create call gets past
    // the flag and tries again for the pages still missing.
    struct CDone
    {
        ~CDone() { s_bCreating = false; }
    } done;
    if (s_pMainFrame.isNull())
        s_pMainFrame = new Wallux::DisplayMainFrame();
    if (s_pDeviceManage.isNull())
    {
        // The runner belongs to the class, not to one page, and is set before the constructor
        // runs, so a page made here has it from the start.
        Wallux::CDeviceManageDlg::SetConfigRunner(&Wallux::RunDecoderConfig);
        s_pDeviceManage = new Wallux::CDeviceManageDlg();
    }
    if (s_pScreenManage.isNull())
        s_pScreenManage = new Wallux::CScreenMgrFrame();
}

// The page is taken by reference because it is read only after CreatePages has filled it; a copy
// made at the call would still be null. A throw from any of the three constructors gives null,
// even when the wanted page was already built: if the screen page fails, CreateWallux answers
// null, and the next call builds only the screen page and returns the existing main frame.
template <typename Page> void* CreateAndGet(const char* pszWhere, QPointer<Page>& page)
{
    return Wallux::Guarded<void*>(pszWhere, nullptr,
                                  [&page]() -> void*
                                  {
                                      CreatePages();
                                      return page.data();
                                  });
}

// The record as it leaves the library: the host has no use for the decoder's password.
void CopyOut(const Wallux::tagDecoderData& decoder, Wallux::tagDecoderData* pOut)
{
    // The order matters: the whole record is copied first, password included, and then the
    // password is wiped in the copy. Wiping first would be undone by the copy. The texts are
    // terminated last, on what the caller will read.
    std::memcpy(pOut, &decoder, sizeof(decoder));
    Vexmira::CSecretStore::Wipe(pOut->UserPwd);
    Wallux::CDecoder::TerminateTexts(*pOut);
}

// The found decoder's record; false, the caller's record untouched, when nothing was found.
bool CopyOut(const Wallux::CHandle<Wallux::CDecoder>& hDecoder, Wallux::tagDecoderData* pOut)
{
    // The pinned decoder is held in a local until the record has been copied. An empty result
    // leaves pOut unwritten.
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return false;
    // This local copy still holds the password, so it is wiped as well once the caller's record is
    // done.
    Wallux::tagDecoderData found = pDecoder->CopyDecoderData();
    CopyOut(found, pOut);
    Vexmira::CSecretStore::Wipe(found.UserPwd);
    return true;
}

// The plugins folder beside the program, when it is one code may be loaded from.
void AddPluginFolder()
{
    // The folder's text has to end in a separator, because "plugins" is appended to it directly.
    const QString strFolder = Wallux::ApplicationFolder();
    std::string strReason;
    if (!QDir(strFolder + QStringLiteral("plugins")).exists())
        return;
    // The check comes before the path is added, since Qt loads code from its library paths. A
    // folder that does not exist returns silently above; a refused one leaves its reason in the
    // log.
    if (!Vexmira::IsTrustedFile(QFile::encodeName(strFolder).toStdString(), "plugins", strReason))
    {
        qCWarning(lcWallux, "plugins folder not used: %s", strReason.c_str());
        return;
    }
    QCoreApplication::addLibraryPath(strFolder + QStringLiteral("plugins"));
}

} // namespace

// C linkage keeps the names unmangled, so a host can look the exports up by plain name. It also
// means that no two of them can be overloads.
extern "C"
{

    int32_t WALLUX_GetAbiStamp(char* pszStamp, int32_t iCapacity)
    {
        // Built once, on the first call, and the same for the rest of the run.
        static const std::string s_strStamp =
            Wallux::MakeAbiStamp(WALLUX_BUILD_ID, sizeof(Vexmira::CObservable), sizeof(Vexmira::CObserver));
        if (pszStamp != nullptr && iCapacity > 0)
        {
            // One byte is kept for the terminator: a capacity of 8 takes 7 characters, "build="
            // and one more. The full length is returned in any case, so a result not below the
            // capacity tells the caller that the text was cut, and the buffer needs the result
            // plus one.
            const size_t uCopy = std::min(s_strStamp.size(), static_cast<size_t>(iCapacity) - 1);
            std::memcpy(pszStamp, s_strStamp.data(), uCopy);
            pszStamp[uCopy] = '\0';
        }
        return static_cast<int32_t>(s_strStamp.size());
    }

    void* CreateWallux(void)
    {
        return CreateAndGet("CreateWallux", s_pMainFrame);
    }

    void* CreateDevManage(void)
    {
        return CreateAndGet("CreateDevManage", s_pDeviceManage);
    }

    void* CreateScreenManage(void)
    {
        return CreateAndGet("CreateScreenManage", s_pScreenManage);
    }

    bool ReleaseWallux(void)
    {
        // The default answer is true, unlike in the other bool exports, so a throw during the
        // release is also answered with true. The call is static and needs no page.
        WALLUX_GUARD("ReleaseWallux", true, { return Wallux::DisplayMainFrame::Release(); });
    }

    void WALLUX_Init(const void* pHostContext)
    {
        // The host's folder is set before the plugin folder is looked for, because that search
        // starts from the application folder. The sheet touches widgets and so is laid only on the
        // application's own thread; on another thread, or before the application object exists, it
        // is left to StartLibraryUi in CreatePages.
        WALLUX_GUARD_VOID("WALLUX_Init", {
            // The host hands over its application folder (UTF-8); tests run from a
            // folder of their own.
            if (pHostContext != nullptr)
                Wallux::SetHostFolder(QString::fromUtf8(static_cast<const char*>(pHostContext)));
            AddPluginFolder();
            // The sheet is laid now, while the host has few widgets: laid on the first visit to the
            // wall, it restyled every widget of the host in one turn, seconds at a large site.
            const QCoreApplication* pApp = QCoreApplication::instance();
            if (pApp != nullptr && QThread::currentThread() == pApp->thread())
                Wallux::InstallLibrarySheet();
        });
    }

    bool UpdateDecoder(int32_t iOperation, const Wallux::tagDecoderData* pDecoder, int32_t* pNewKey)
    {
        // Without a main frame the answer is false and pNewKey is not written. The work runs on
        // the caller's thread; only UpdateGroup moves to the page's thread.
        WALLUX_GUARD("UpdateDecoder", false, {
            return !s_pMainFrame.isNull() &&
                   s_pMainFrame->UpdateDecoder(static_cast<Wallux::WallOperation>(iOperation), pDecoder,
                                               pNewKey);
        });
    }

    bool UpdateGroup(int32_t iOperation, int32_t iKind, int32_t iKey)
    {
        WALLUX_GUARD("UpdateGroup", false, {
            if (s_pMainFrame.isNull())
                return false;
            // A worker of the host (the device adding) may report a new group: the page changes on its own
            // thread, later.
            if (QThread::currentThread() != s_pMainFrame->thread())
            {
                // The three numbers are captured by value, as the caller has returned by the time
                // this runs. The page is the context object, so Qt drops the call if the page is
                // destroyed first.
                QMetaObject::invokeMethod(
                    s_pMainFrame.data(),
                    [iOperation, iKind, iKey]
                    {
                        // This needs a guard of its own: it runs from the event loop, when the
                        // outer guard is long gone, and a throw would end up in the host's loop.
                        WALLUX_GUARD_VOID("UpdateGroup", {
                            if (!s_pMainFrame.isNull())
                                s_pMainFrame->UpdateGroup(static_cast<Wallux::WallOperation>(iOperation),
                                                          static_cast<Wallux::WallGroupKind>(iKind), iKey);
                        });
                    },
                    Qt::QueuedConnection);
                // True here means only that the change was queued. On the page's own thread the
                // caller gets the page's real answer.
                return true;
            }
            return s_pMainFrame->UpdateGroup(static_cast<Wallux::WallOperation>(iOperation),
                                             static_cast<Wallux::WallGroupKind>(iKind), iKey);
        });
    }

    bool WALLUX_MonitorAlarmShow(int32_t iStreamLSH)
    {
        // Before the main frame exists there is nothing to show the alarm on, and the answer is
        // false.
        WALLUX_GUARD("WALLUX_MonitorAlarmShow", false,
                     { return !s_pMainFrame.isNull() && s_pMainFrame->MonitorAlarmShow(iStreamLSH); });
    }

    void SetTVWallRight(int32_t iRight)
    {
        // A right given before the main frame exists is dropped, not remembered, so the host has
        // to set it after creating the pages. Only the low byte decides: 0x101 grants, 0x100 does
        // not.
        if (!s_pMainFrame.isNull())
            Holder<Wallux::CWallRights>()->SetTVWallRight((iRight & 0xff) != 0);
    }

    void SetDecoderManageright(int32_t iRight)
    {
        // Tied to the device page in the same way, though the right itself is kept in the shared
        // rights object.
        if (!s_pDeviceManage.isNull())
            Holder<Wallux::CWallRights>()->SetDecoderManageRight((iRight & 0xff) != 0);
    }

    void SetScreenManageRight(int32_t iRight)
    {
        if (!s_pScreenManage.isNull())
            Holder<Wallux::CWallRights>()->SetScreenManageRight((iRight & 0xff) != 0);
    }

    void WALLUX_SupportScreenCtrl(int32_t iSupport)
    {
        // This flag depends on the device page, not on the screen page.
        if (!s_pDeviceManage.isNull())
            Holder<Wallux::CWallRights>()->SetSupportScreenCtrl((iSupport & 0xff) != 0);
    }

    void WALLUX_SetTranslator(int32_t iLanguage)
    {
        // Needs no page, so the language can be set before the pages are created.
        WALLUX_GUARD_VOID("WALLUX_SetTranslator", { Wallux::CWalluxLanguage::SetLanguage(iLanguage); });
    }

    void WALLUX_RefreshDisplayFrame(void)
    {
        // Emits the page's own signal from outside; without a page the call does nothing.
        if (!s_pMainFrame.isNull())
            emit s_pMainFrame->RefreshFrameSiganl();
    }

    int32_t WALLUX_GetAllDecoders(Wallux::tagDecoderData* pDecoders, int32_t iCapacity)
    {
        // The return value is the full count, whatever was written: with five decoders and room
        // for three, three records are filled and 5 is returned. A null array or a capacity of 0
        // or less writes nothing. The fetched records hold passwords, so all of them are wiped at
        // the end, including those that did not fit.
        WALLUX_GUARD("WALLUX_GetAllDecoders", int32_t{0}, {
            std::vector<Wallux::tagDecoderData> vecDecoders =
                Holder<Wallux::CDecoderMgr>()->GetAllDecoderRecords();
            const int32_t iCount = static_cast<int32_t>(vecDecoders.size());
            for (int32_t i = 0; pDecoders != nullptr && i < std::min(iCount, iCapacity); ++i)
                CopyOut(vecDecoders[static_cast<size_t>(i)], pDecoders + i);
            for (Wallux::tagDecoderData& decoder : vecDecoders)
                Vexmira::CSecretStore::Wipe(decoder.UserPwd);
            return iCount;
        });
    }

    bool WALLUX_FindeDecoderBySN(const char* pszSerial, Wallux::tagDecoderData* pDecoder)
    {
        // Both pointers are tested before the search; a serial that matches nothing is handled in
        // CopyOut, which answers false and leaves the record as it was.
        WALLUX_GUARD("WALLUX_FindeDecoderBySN", false, {
            if (pszSerial == nullptr || pDecoder == nullptr)
                return false;
            return CopyOut(Holder<Wallux::CDecoderMgr>()->FindDecoderBySN(pszSerial), pDecoder);
        });
    }

    bool WALLUX_FindeDecoderByLsh(int32_t iLSH, Wallux::tagDecoderData* pDecoder)
    {
        // The key is not checked here; an unknown one ends in CopyOut like an unknown serial.
        WALLUX_GUARD("WALLUX_FindeDecoderByLsh", false, {
            return pDecoder != nullptr &&
                   CopyOut(Holder<Wallux::CDecoderMgr>()->FindDecoderByLsh(iLSH), pDecoder);
        });
    }

    bool WALLUX_SetGuardDecoder(const char* pszName, int32_t iOn)
    {
        // True means that the decoder was found and SetGuard returned, not that the device has
        // confirmed anything. As with the rights, only the low byte of iOn counts.
        WALLUX_GUARD("WALLUX_SetGuardDecoder", false, {
            if (pszName == nullptr)
                return false;
            const auto pDecoder = Holder<Wallux::CDecoderMgr>()->FindDecoderByName(pszName).TryPin();
            if (!pDecoder)
                return false;
            pDecoder->SetGuard((iOn & 0xff) != 0, true);
            return true;
        });
    }

    bool WALLUX_StartDecoderPatrol(void)
    {
        // Start and stop are one call with a different flag, and both answer true unless something
        // throws.
        WALLUX_GUARD("WALLUX_StartDecoderPatrol", false, {
            Holder<Wallux::CDecoderMgr>()->Patrol(true);
            return true;
        });
    }

    bool WALLUX_StopDecoderPatrol(void)
    {
        WALLUX_GUARD("WALLUX_StopDecoderPatrol", false, {
            Holder<Wallux::CDecoderMgr>()->Patrol(false);
            return true;
        });
    }

    int32_t WALLUX_GetFactoryType(Wallux::tagFactoryType* pTypes, int32_t iCapacity)
    {
        // The map is ordered by type number, so a short array gets the lowest types: with types 1,
        // 4 and 9 and room for two, 1 and 4 are written and 3 is returned. Each record is reset
        // first, so nothing the caller had in it remains.
        WALLUX_GUARD("WALLUX_GetFactoryType", int32_t{0}, {
            std::map<int32_t, std::string> mapTypes;
            Holder<Wallux::CDecoderMgr>()->GetFactoryType(mapTypes);
            int32_t i = 0;
            for (auto it = mapTypes.begin(); pTypes != nullptr && it != mapTypes.end() && i < iCapacity;
                 ++it, ++i)
            {
                pTypes[i] = Wallux::tagFactoryType();
                pTypes[i].Type = it->first;
                Vexmira::CopyFixedText(pTypes[i].Name, it->second);
            }
            return static_cast<int32_t>(mapTypes.size());
        });
    }

    void WALLUX_SetFindSMSCallBack(Wallux::FindSMSCallBack pFn)
    {
        // The callback setters need no page. The host should register before it creates the pages,
        // because a page's constructor may already call the host.
        Holder<Wallux::CSMSCallBack>()->SetFindSMSCallBack(pFn);
    }

    void WALLUX_SetFindGroupCallBack(Wallux::FindGroupCallBack pFn)
    {
        // This setter and the next six, up to WALLUX_SetGetStreamHandleCallBack, fill one shared
        // holder, each its own callback.
        Holder<Wallux::CGroupStreamCallBack>()->SetFindGroupCallBack(pFn);
    }

    void WALLUX_SetGetStreamCallBack(Wallux::GetStreamCallBack pFn)
    {
        Holder<Wallux::CGroupStreamCallBack>()->SetGetStreamCallBack(pFn);
    }

    void WALLUX_SetFindStreamCallBack(Wallux::FindStreamCallBack pFn)
    {
        Holder<Wallux::CGroupStreamCallBack>()->SetFindStreamCallBack(pFn);
    }

    void WALLUX_SetFindGroupAndStreamCallBack(Wallux::FindGroupAndStreamCallBack pFn)
    {
        Holder<Wallux::CGroupStreamCallBack>()->SetFindGroupAndStreamCallBack(pFn);
    }

    void WALLUX_SetGetAllGroupsCallBack(Wallux::GetAllGroupsCallBack pFn)
    {
        Holder<Wallux::CGroupStreamCallBack>()->SetGetAllGroupsCallBack(pFn);
    }

    void WALLUX_SetGetChannelByStreamCallBack(Wallux::GetChannelByStreamCallBack pFn)
    {
        Holder<Wallux::CGroupStreamCallBack>()->SetGetChannelByStreamCallBack(pFn);
    }

    void WALLUX_SetGetStreamHandleCallBack(Wallux::GetStreamHandleCallBack pFn)
    {
        // This callback hands over a live C++ object instead of a plain record, which is why
        // WALLUX_GetAbiStamp includes the sizes of CObservable and CObserver.
        Holder<Wallux::CGroupStreamCallBack>()->SetGetStreamHandleCallBack(pFn);
    }

    void WALLUX_SetFindDeviceAndChannelCallBack(Wallux::FindDeviceAndChannelCallBack pFn)
    {
        // The two device lookups have a holder of their own: this one starts from a channel key,
        // the next from address, port and channel number.
        Holder<Wallux::CDeviceChannelCallBack>()->SetFindDeviceAndChannelCallBack(pFn);
    }

    void WALLUX_SetFindStreamByDevCallBack(Wallux::FindStreamByDevCallBack pFn)
    {
        Holder<Wallux::CDeviceChannelCallBack>()->SetFindStreamByDevCallBack(pFn);
    }

    void WALLUX_SetAddAlarmLogCallBack(Wallux::AddAlarmLogCallBack pFn)
    {
        // The alarm, operation and system log callbacks share one holder.
        Holder<Wallux::CLogCallBack>()->SetAddAlarmLogCallBack(pFn);
    }

    void WALLUX_SetAddOperationLogCallBack(Wallux::AddOperationLogCallBack pFn)
    {
        Holder<Wallux::CLogCallBack>()->SetAddOperationLogCallBack(pFn);
    }

    void WALLUX_SetAddSystemLogllBack(Wallux::AddSystemLogCallBack pFn)
    {
        // The host finds the export by this exact spelling, so it must stay, although the inner
        // setter is spelled differently.
        Holder<Wallux::CLogCallBack>()->SetAddSystemLogCallBack(pFn);
    }

    void WALLUX_SetGetSystemParamDataCallBack(Wallux::GetSystemParamDataCallBack pFn)
    {
        // The callback fills a SYSTEM_PARAM_DATA, whose size is also part of the stamp.
        Holder<Wallux::CSystemParamCallBack>()->SetGetSystemParamDataCallBack(pFn);
    }
}
