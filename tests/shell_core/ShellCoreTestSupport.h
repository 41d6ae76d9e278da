#pragma once
// What the start-up tests share: a fresh owner-only folder, the shipped files, SQL on a file of its
// own, and the database tools run as the program runs them.

#include "support/TimeLimitTestSupport.h"
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ShellCoreTest
{

inline std::filesystem::path BinDir()
{
    return std::filesystem::path(VX_BINARY_DIR) / "bin";
}

// A temporary folder removed with its content.
class CScratchDir
{
public:
    CScratchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vx-shellcore-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~CScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CScratchDir(const CScratchDir&) = delete;
    CScratchDir& operator=(const CScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Runs SQL on a file; the first column of the last row as text ("" for none, "error: ..." on failure).
inline std::string Sql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        sqlite3_close_v2(db);
        return "error: cannot open";
    }
    char* error = nullptr;
    auto keep = [](void* out, int columns, char** values, char**) -> int
    {
        if (columns > 0)
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
    };
    if (sqlite3_exec(db, sql.c_str(), keep, &result, &error) != SQLITE_OK)
    {
        result = std::string("error: ") + (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3_close_v2(db);
    return result;
}

inline int Mode(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// A tool of the build run with arguments; its exit code, -1 when it did not run.
inline int RunTool(const std::string& tool, const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QString::fromStdString((BinDir() / tool).string()), args);
    if (!process.waitForFinished(TimeLimit(30000)) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace ShellCoreTest
