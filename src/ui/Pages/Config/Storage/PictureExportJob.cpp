/*
 * Copies pictures from a device into dated folders below one the user chose. ExportOne builds the
 * names, lets OpenTargetDir walk to the folder, fetches the picture into memory and hands it to
 * ReplaceFile. Below the chosen folder each step works relative to an open descriptor, so a path
 * part swapped in the meantime cannot redirect the write.
 */
#include "PictureExportJob.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/FormatDateTime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <vector>

namespace
{

constexpr mode_t kPrivateDirMode = 0700;

bool WriteAll(int fd, const char* pData, size_t nBytes)
{
    // write may take only part of the data, so the loop resumes at nDone: if 4 of 10 bytes are
    // taken, the next call offers the other 6.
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

// The folder strPart below the open folder, made the user's alone when it is new; a link or anything
// but a folder there ends the walk (-1). The descriptor of the parent is closed either way.
int OpenPartOf(int fdParent, const std::string& strPart, bool bNarrow)
{
    // A failed earlier step arrives as -1 and is passed on, so calls can be chained and only the
    // last result checked.
    if (fdParent < 0)
        return -1;
    // EEXIST is fine, as an earlier picture or another worker may have made the folder; openat
    // then settles whether it really is one.
    if (::mkdirat(fdParent, strPart.c_str(), kPrivateDirMode) != 0 && errno != EEXIST)
    {
        ::close(fdParent);
        return -1;
    }
    const int fd = ::openat(fdParent, strPart.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(fdParent);
    struct stat info
    {
    };
    // Only a folder the user owns is narrowed, and only when group or others hold some right: 0755
    // & 077 is 055, so it becomes 0700.
    if (fd >= 0 && bNarrow && ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() &&
        (info.st_mode & 077) != 0)
        ::fchmod(fd, kPrivateDirMode);
    return fd;
}

// The bytes into a new file of the user's in the folder, then renamed over the target there.
bool ReplaceFile(int fdDir, const std::string& strName, const char* pData, size_t nBytes)
{
    static thread_local std::mt19937_64 s_random{std::random_device{}()};
    for (int iTry = 0; iTry < 8; ++iTry)
    {
        // The temporary file lies in the target's own folder, because a rename replaces a file in
        // one step only within a file system.
        const std::string strTemp = "." + strName + "." + std::to_string(s_random() % 1000000000) + ".part";
        const int fd =
            ::openat(fdDir, strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            // O_EXCL refuses a name already there, so another random one is tried, up to 8 in all;
            // other errors end the attempt.
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Synced before the rename, so that a crash does not leave the target name on data that
        // never reached the disk.
        const bool bWritten = WriteAll(fd, pData, nBytes) && ::fsync(fd) == 0;
        // close stands first in the condition so that the descriptor is released even when writing
        // failed.
        if (::close(fd) != 0 || !bWritten || ::renameat(fdDir, strTemp.c_str(), fdDir, strName.c_str()) != 0)
        {
            ::unlinkat(fdDir, strTemp.c_str(), 0);
            return false;
        }
        return true;
    }
    return false;
}

} // namespace

CPictureExportJob::CPictureExportJob(const QString& strFolder, const QString& strSubFolder, int32_t lUserID,
                                     int32_t iChannel)
    : m_strFolder(strFolder.toStdString()), m_strSubFolder(SafePart(strSubFolder.toStdString()) + "/"),
      m_lUserID(lUserID), m_iChannel(iChannel)
{
    if (m_strFolder.empty() || m_strFolder.back() != '/')
        m_strFolder += '/';
}

std::string CPictureExportJob::SafePart(const std::string& strDeviceText)
{
    const std::string strPart = Vexmira::CRemotePictureSearch::SafePictureName(strDeviceText);
    return strPart.empty() ? std::string("_") : strPart;
}

int CPictureExportJob::OpenTargetDir(const std::string& strDate) const
{
    // The chosen folder is taken as the user named it; every level below is walked from it without
    // following a link, so nothing is made or narrowed outside it.
    int fd = ::open(m_strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a missing folder is made; after other errors fd stays -1 and both OpenPartOf calls pass
    // it through.
    if (fd < 0 && errno == ENOENT && Vexmira::MakePrivateDir(m_strFolder))
        fd = ::open(m_strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fd = OpenPartOf(fd, strDate, false);
    // The constructor ends the sub-folder with a slash for the display path; it is cut off here to
    // give a single path part.
    return OpenPartOf(fd, m_strSubFolder.substr(0, m_strSubFolder.size() - 1), true);
}

bool CPictureExportJob::ExportOne(const Vexmira::tagRemotePicture& picture, std::string* pDisplay) const
{
    const std::string strDate = Vexmira::FormatDateTimeCompact(picture.i64Time).substr(0, 8);
    const std::string strName = SafePart(picture.strFileName) + ".jpg";
    *pDisplay = ".../" + strDate + "/" + m_strSubFolder + strName;
    // Opened before the fetch, so an unusable target costs no transfer from the device.
    const int fdDir = OpenTargetDir(strDate);
    if (fdDir < 0)
        return false;
    // A negative size counts as 0 and a huge one is cut to MAX_PICTURE_BYTES, which bounds the
    // buffer.
    const size_t nSize = std::min<size_t>(static_cast<size_t>(std::max(picture.iSize, 0)),
                                          Vexmira::CRemotePictureSearch::MAX_PICTURE_BYTES);
    std::vector<char> vecBuffer(std::max<size_t>(nSize, 1));
    uint32_t nReturned = 0;
    const bool bDone = Vexmira::CDeviceOperationApp().GetPicture(m_lUserID, m_iChannel, picture.strFileName,
                                                                 vecBuffer.data(),
                                                                 static_cast<uint32_t>(nSize), &nReturned) &&
                       ReplaceFile(fdDir, strName, vecBuffer.data(), std::min<size_t>(nReturned, nSize));
    ::close(fdDir);
    return bDone;
}
