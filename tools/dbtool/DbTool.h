#pragma once
// The database tool's three jobs. Each returns the tool's exit code and says why on stderr.

#include <cstdint>
#include <string>

namespace DbTool
{

enum ExitCode : int
{
    EXIT_OK = 1,
    EXIT_USAGE = 2,
    EXIT_UNSUPPORTED = 3,
    EXIT_DATABASE = 4,
    EXIT_ARCHIVE_REFUSED = 5,
    EXIT_IO = 6,
};

// Limits of an archive to unpack.
constexpr int MAX_ENTRIES = 4;
constexpr uint64_t MAX_ENTRY_BYTES = uint64_t(1) << 30;

// Copies the rows of the columns both files have, table by table, from the source (opened read-only)
// into the staged file in one transaction; the staged file keeps its own version. Then both checks of
// the staged file must pass.
int Update(const std::string& source, const std::string& staged);
// Packs two files under their base names into a new archive, written under a temporary name first.
int Compress(const std::string& first, const std::string& second, const std::string& archive);
// Unpacks an archive of at most MAX_ENTRIES regular "*.db"/"*.mdb" files with plain names into a
// folder (made owner-only when it does not exist). Anything else refuses the whole archive before a
// byte is written.
int Decompress(const std::string& archive, const std::string& folder);

int Run(int argc, char* argv[]);

} // namespace DbTool
