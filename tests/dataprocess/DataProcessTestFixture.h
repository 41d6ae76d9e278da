#pragma once

// Shared fixture of the database tests: every test gets a temporary application folder holding fresh
// copies of the shipped NetSys.db and ResourceSys.db, and the shared connections open there.

#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CErrorImpl.h"
#include "Public/CSingleton.h"
#include "Public/ModuleText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Records what reaches the error-handling centre and answers as told.
class CRecordingErrorHandler : public Vexmira::CErrorImpl
{
public:
    struct Entry
    {
        int level1;
        int level2;
        std::string message;
    };

    bool Handle(Vexmira::CError& error) override
    {
        m_vEntries.push_back(
            {error.GetErrorCodeLevel1(), error.GetErrorCodeLevel2(), error.GetErrorMessage()});
        return m_bAnswer;
    }

    bool m_bAnswer = true;
    std::vector<Entry> m_vEntries;
};

class CDataProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vx_dataprocess_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_strDir = pattern;
        CopyShipped(VX_NETSYS_BENCHMARK, "NetSys.db");
        CopyShipped(VX_RESOURCESYS_BENCHMARK, "ResourceSys.db");
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        Vexmira::ApplicationDirectory = m_strDir + "/";
    }

    void TearDown() override
    {
        if (m_bHandlerRegistered)
            Center()->Unregister(&m_handler);
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        std::error_code ignored;
        std::filesystem::remove_all(m_strDir, ignored);
    }

    static Vexmira::CErrorHandleCenter* Center()
    {
        return Vexmira::CSingleton<Vexmira::CErrorHandleCenter>::GetInstance();
    }

    // From now on failures reaching the centre are recorded and answered with handled.
    CRecordingErrorHandler& HandleErrors(bool handled = true)
    {
        m_handler.m_bAnswer = handled;
        if (!m_bHandlerRegistered)
            m_bHandlerRegistered = Center()->Register(&m_handler);
        return m_handler;
    }

    std::string NetSysPath() const { return m_strDir + "/NetSys.db"; }
    std::string ResourceSysPath() const { return m_strDir + "/ResourceSys.db"; }

    // Column 0 of the first row of a query run on a connection of the test's own.
    static std::string ScalarOn(const std::string& path, const std::string& sql)
    {
        sqlite3* db = nullptr;
        std::string value;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return value;
    }

    std::string Scalar(const std::string& sql) const { return ScalarOn(NetSysPath(), sql); }

    std::string m_strDir;
    CRecordingErrorHandler m_handler;
    bool m_bHandlerRegistered = false;

private:
    void CopyShipped(const char* from, const char* name)
    {
        namespace fs = std::filesystem;
        const fs::path to = fs::path(m_strDir) / name;
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    }
};

// Pins the local time zone for one scope (a POSIX zone text, so no zone files are needed).
class CPinnedTimeZone
{
public:
    explicit CPinnedTimeZone(const char* zone)
    {
        const char* old = std::getenv("TZ");
        m_bHadOld = old != nullptr;
        if (old)
            m_strOld = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~CPinnedTimeZone()
    {
        if (m_bHadOld)
            ::setenv("TZ", m_strOld.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_bHadOld = false;
    std::string m_strOld;
};
