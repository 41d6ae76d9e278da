#pragma once

#include <string>

namespace Vexmira
{

// What the program keeps for itself (logs, pictures, databases, the key) is the user's alone whatever
// the umask, and a file read at start-up never blocks on a FIFO put in its place.

// Creates the folder and every missing parent with mode 0700. The folder itself, when it is an
// existing folder of the user's (not a link), is narrowed to 0700. True when it is a folder afterwards.
bool MakePrivateDir(const std::string& strPath);

// Opens an existing file for reading without waiting on a FIFO or device: anything but a regular
// file is refused (-1, errno EINVAL for those). With bNoFollow a link at the last part is refused
// too. The descriptor is blocking again when returned.
int OpenRegularFile(const std::string& strPath, bool bNoFollow = false);

// Narrows an existing regular file of the user's to 0600; a link or another user's file is left
// alone. False only when a file of the user's could not be narrowed.
bool NarrowFileToOwner(const std::string& strPath);

// Folders whose files are never the client's to delete, whatever a setting says: "/", the home
// folder itself, the top-level folders of the system and everything below the system's own trees
// (/etc, /usr, ...). Compared after links are resolved.
bool IsProtectedFolder(const std::string& strPath);

// Why a folder cannot hold the client's files; FOLDER_USABLE when it can.
enum StorageFolderCheck : int
{
    FOLDER_USABLE = 0,
    FOLDER_NOT_ABSOLUTE = 1,
    FOLDER_PROTECTED = 2,    // see IsProtectedFolder
    FOLDER_NOT_A_FOLDER = 3, // the path, or the nearest existing part of it, is no folder
    FOLDER_NOT_WRITABLE = 4, // the folder, or the nearest existing part of a folder still to make
};

// A folder for recordings, pictures or configuration files: an absolute path that exists as a folder
// or can be made below its nearest existing folder, writable by this user and not protected. On
// FOLDER_USABLE strCanonical holds it with links and "." and ".." resolved; it is left alone otherwise.
// Nothing is created.
int CheckStorageFolder(const std::string& strPath, std::string& strCanonical);

// Core dumps would hold the key and every opened password.
void DisableCoreDumps();

} // namespace Vexmira
