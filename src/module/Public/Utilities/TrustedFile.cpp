/*
 * Decides whether a named entry of the application folder may be used for loading code.
 * IsTrustedFile first checks the form of the arguments, then resolves folder and entry to real
 * paths and compares them, and last has IsSafelyOwned look at the owner and mode of both.
 */
#include "TrustedFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Vexmira
{

namespace
{

// Resolves links, "." and ".."; an empty result means failure, such as a missing target.
std::string RealPath(const std::string& strPath)
{
    char szReal[PATH_MAX];
    return ::realpath(strPath.c_str(), szReal) != nullptr ? std::string(szReal) : std::string();
}

// Owned by us or root and writable by nobody else.
bool IsSafelyOwned(const std::string& strPath, const char* pszWhat, std::string& strReason)
{
    struct stat info
    {
    };
    if (::stat(strPath.c_str(), &info) != 0)
    {
        strReason = std::string(pszWhat) + " " + strPath + ": " + std::strerror(errno);
        return false;
    }
    if (info.st_uid != ::geteuid() && info.st_uid != 0)
    {
        strReason = std::string(pszWhat) + " " + strPath + " belongs to another user";
        return false;
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    {
        strReason = std::string(pszWhat) + " " + strPath + " is writable by others";
        return false;
    }
    return true;
}

} // namespace

bool IsTrustedFile(const std::string& strFolder, const std::string& strName, std::string& strReason)
{
    // The name must be a single path component, so it cannot step into another folder by itself.
    if (strFolder.empty() || strFolder.front() != '/' || strName.empty() ||
        strName.find('/') != std::string::npos)
    {
        strReason = "no application folder";
        return false;
    }
    std::string strPath = strFolder;
    if (strPath.back() != '/')
        strPath += '/';
    strPath += strName;
    struct stat link
    {
    };
    // Looks at the entry itself, so a missing name is reported with the system's reason, while a
    // dangling link fails later in RealPath.
    if (::lstat(strPath.c_str(), &link) != 0)
    {
        strReason = strPath + ": " + std::strerror(errno);
        return false;
    }
    const std::string strRealFolder = RealPath(strFolder);
    // The comparison adds a slash to the folder, so /opt/app does not accept /opt/app2/x.
    const std::string strRealFile = RealPath(strPath);
    // Only a link that stays in the folder is followed.
    if (strRealFolder.empty() || strRealFile.empty() || strRealFile.rfind(strRealFolder + "/", 0) != 0)
    {
        strReason = strPath + " leads out of " + strFolder;
        return false;
    }
    return IsSafelyOwned(strRealFolder, "folder", strReason) && IsSafelyOwned(strRealFile, "file", strReason);
}

} // namespace Vexmira
