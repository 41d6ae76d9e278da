/*
 * Fetches a list of pictures from the device on a thread of its own and saves them as .jpg files
 * under folder/date/subfolder. SetExportParam hands over the job before the thread is started; run
 * then holds the job's mutex to the end, so a new job waits until the current one is over.
 * ExportOne fetches and stores one picture, and run reports progress after each and the two counts
 * at the end.
 */
#include "CExportPicThread.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/FormatDateTime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <random>

namespace
{

// The path with links, "." and ".." resolved; empty when it does not exist.
std::string Resolved(const std::string& strPath)
{
    char szResolved[PATH_MAX];
    return ::realpath(strPath.c_str(), szResolved) != nullptr ? std::string(szResolved) : std::string();
}

// A single write may take only part of the data, so it repeats from where the last one stopped.
bool WriteAll(int fd, const char* pData, size_t nBytes)
{
    size_t nDone = 0;
    while (nDone < nBytes)
    {
        const ssize_t n = ::write(fd, pData + nDone, nBytes - nDone);
        if (n <= 0)
            return false;
        nDone += static_cast<size_t>(n);
    }
    return true;
}

// The bytes into a new file of the user's beside the target, then renamed over it.
bool ReplaceFile(const std::string& strDir, const std::string& strName, const char* pData, size_t nBytes)
{
    static thread_local std::mt19937_64 s_random{std::random_device{}()};
    for (int iTry = 0; iTry < 8; ++iTry)
    {
        const std::string strTemp =
            strDir + "." + strName + "." + std::to_string(s_random() % 1000000000) + ".part";
        // With O_EXCL a name already taken, even by a link, fails with EEXIST instead of being
        // opened.
        const int fd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            // Only a taken name is worth another random number; any other error would come back.
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Synced before the rename, so that the final name does not appear ahead of its data on
        // disk.
        const bool bWritten = WriteAll(fd, pData, nBytes) && ::fsync(fd) == 0;
        // close stands first so that it runs in every case. After a failed write the rename is
        // skipped, and an older picture of that name stays whole.
        if (::close(fd) != 0 || !bWritten || ::rename(strTemp.c_str(), (strDir + strName).c_str()) != 0)
        {
            ::unlink(strTemp.c_str());
            return false;
        }
        return true;
    }
    return false;
}

} // namespace

CExportPicThread::~CExportPicThread()
{
    // The stop takes effect between two pictures, so wait can last as long as the transfer under
    // way.
    Stop();
    wait();
    const std::lock_guard<std::mutex> lock(m_mtxJob);
}

std::string CExportPicThread::SafePart(const std::string& strDeviceText)
{
    const std::string strPart = Vexmira::CRemotePictureSearch::SafePictureName(strDeviceText);
    // An empty part would drop a level from the path, or leave a file named just ".jpg".
    return strPart.empty() ? std::string("_") : strPart;
}

void CExportPicThread::SetExportParam(const std::vector<Vexmira::tagRemotePicture>& vecPictures,
                                      const QString& strFolder, const QString& strSubFolder, int32_t lUserID,
                                      int32_t iChannel)
{
    const std::lock_guard<std::mutex> lock(m_mtxJob);
    // A Stop between this and the start still stops the run.
    m_bStop = false;
    m_vecPictures = vecPictures;
    m_strFolder = strFolder.toStdString();
    if (m_strFolder.empty() || m_strFolder.back() != '/')
        m_strFolder += '/';
    m_strSubFolder = SafePart(strSubFolder.toStdString()) + "/";
    m_lUserID = lUserID;
    m_iChannel = iChannel;
}

bool CExportPicThread::ExportOne(const Vexmira::tagRemotePicture& picture, const std::string& strDate,
                                 std::string* pDisplay)
{
    const std::string strName = SafePart(picture.strFileName) + ".jpg";
    const std::string strDir = m_strFolder + strDate + "/" + m_strSubFolder;
    *pDisplay = ".../" + strDate + "/" + m_strSubFolder + strName;
    Vexmira::MakePrivateDir(strDir);
    // The size comes from the device: a negative one becomes 0, one above the maximum is cut to
    // it.
    const size_t nSize = std::min<size_t>(static_cast<size_t>(std::max(picture.iSize, 0)),
                                          Vexmira::CRemotePictureSearch::MAX_PICTURE_BYTES);
    std::vector<char> vecBuffer(std::max<size_t>(nSize, 1));
    uint32_t nReturned = 0;
    if (!Vexmira::CDeviceOperationApp().GetPicture(m_lUserID, m_iChannel, picture.strFileName,
                                                   vecBuffer.data(), static_cast<uint32_t>(nSize),
                                                   &nReturned))
        return false;
    // A folder of the tree that is a link elsewhere takes nothing.
    const std::string strFolder = Resolved(m_strFolder);
    const std::string strTarget = Resolved(strDir);
    // A missing folder resolves to an empty path and fails here too. The added slash keeps
    // "/pics2" from passing as part of "/pics".
    if (strFolder.empty() || strTarget.compare(0, strFolder.size() + 1, strFolder + "/") != 0)
        return false;
    return ReplaceFile(strTarget + "/", strName, vecBuffer.data(), std::min<size_t>(nReturned, nSize));
}

void CExportPicThread::run()
{
    const std::lock_guard<std::mutex> lock(m_mtxJob);
    int iSucceeded = 0;
    int iFailed = 0;
    qint64 i64Bytes = 0;
    for (size_t i = 0; !m_bStop && i < m_vecPictures.size(); ++i)
    {
        const Vexmira::tagRemotePicture& picture = m_vecPictures[i];
        const std::string strDate = Vexmira::FormatDateTimeCompact(picture.i64Time).substr(0, 8);
        // Counts the listed size even if the picture fails, so progress still reaches the total.
        i64Bytes += std::max(picture.iSize, 0);
        std::string strDisplay;
        if (ExportOne(picture, strDate, &strDisplay))
            ++iSucceeded;
        else
            ++iFailed;
        emit SetExportProcessToView(i64Bytes, QString::fromStdString(strDisplay));
    }
    // Also sent after a stop; the two counts then add up to less than the list.
    emit SetFinishInfo(iSucceeded, iFailed);
}
