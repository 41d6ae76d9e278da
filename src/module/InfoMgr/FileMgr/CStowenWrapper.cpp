/*
 * Keeps alarm pictures in a Stowen store over the capture folder and narrows access to them. Init
 * creates the store and remembers the picture root, which Store then uses to narrow the folders
 * above each new file. DeleteBefore turns seconds into the local calendar record the store takes.
 * Until Init has created a store, both answer false.
 */
#include "CStowenWrapper.h"

#include "DataProcess/FixedText.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Public/FileAccess/FileAccess.h"

#include <cstring>
#include <ctime>
#include <filesystem>

namespace Vexmira
{

namespace
{

constexpr int64_t kOneDay = 86400;

} // namespace

CStowenWrapper::~CStowenWrapper()
{
    Release();
}

void CStowenWrapper::Init(STOWEN_CALLBACK callback)
{
    if (m_pStowen)
        return;
    if (!NewStowenClass(&m_pStowen))
    {
        // Null again, so that Store and DeleteBefore answer false and a later Init can try anew.
        m_pStowen = nullptr;
        return;
    }
    StowenParam param;
    param.iMode = STOWEN_MODE_PICTURE;
    param.iReserved1 = 0;
    param.byFlag1 = 0;
    param.byFlag2 = 0;
    param.pfnCallback = callback;
    if (const CSystemParam* pSystemParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam())
    {
        StowenPath folder;
        const std::string strCapture = FixedText(pSystemParam->GetDataCopy().CaptureFile);
        CopyFixedText(folder.szPath, strCapture);
        param.listFolders.push_back(folder);
        // Alarm pictures show what the cameras saw: their folder is the user's alone.
        if (!strCapture.empty())
        {
            std::error_code error;
            // Absolute and normalised, because Store compares this text with the start of each
            // folder's path.
            m_strPictureRoot =
                (std::filesystem::absolute(strCapture, error) / "AlarmPicture").lexically_normal().string();
            MakePrivateDir(m_strPictureRoot);
        }
    }
    param.iReserved2 = 1;
    param.iReserved3 = 1024;
    param.iReserved4 = 1;
    param.iReserved5 = 1;
    m_pStowen->Init(&param);
}

bool CStowenWrapper::Store(const char* key, const void* data, uint32_t length, char* path)
{
    if (!m_pStowen || !m_pStowen->Store(key, data, length, path))
        return false;
    // The store makes its folders and files by the umask; below the picture folder they are narrowed.
    const std::filesystem::path file(std::string(path, ::strnlen(path, STOWEN_STORED_PATH_SIZE)));
    NarrowFileToOwner(file.string());
    const std::filesystem::path root(m_strPictureRoot);
    // Climbs from the file's folder and stops below the root, which Init has already narrowed: for
    // root/a/b/x it takes b, then a. The added slash keeps out a sibling such as AlarmPicture2.
    for (std::filesystem::path folder = file.parent_path();
         !m_strPictureRoot.empty() && folder != root && folder.string().rfind(m_strPictureRoot + "/", 0) == 0;
         folder = folder.parent_path())
        MakePrivateDir(folder.string());
    return true;
}

bool CStowenWrapper::DeleteBefore(int64_t time)
{
    if (!m_pStowen)
        return false;
    // Pictures stay a day longer than the log rows that refer to them.
    const int64_t cutOff = time - kOneDay;
    // A time of 86399 gives -1 and is refused; 86400 gives 0 and passes.
    if (cutOff < 0)
        return false;
    const std::time_t seconds = static_cast<std::time_t>(cutOff);
    std::tm local = {};
    if (!::localtime_r(&seconds, &local))
        return false;
    StowenTime record;
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
    record.wYear = static_cast<uint16_t>(local.tm_year + 1900);
    record.byMonth = static_cast<uint8_t>(local.tm_mon + 1);
    record.byDay = static_cast<uint8_t>(local.tm_mday);
    record.byHour = static_cast<uint8_t>(local.tm_hour);
    record.byMinute = static_cast<uint8_t>(local.tm_min);
    record.bySecond = static_cast<uint8_t>(local.tm_sec);
    return m_pStowen->DeleteBefore(&record);
}

void CStowenWrapper::Release()
{
    if (m_pStowen)
        DelStowenClass(&m_pStowen);
    m_strPictureRoot.clear();
}

} // namespace Vexmira
