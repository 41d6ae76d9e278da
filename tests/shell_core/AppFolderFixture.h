/*
 * Gives each test a scratch program folder, points the process-wide state at it and clears that
 * state again afterwards. SetUp fills the folder before it sets the application directory and
 * loads the settings, and TearDown drops the module, simulator, connections, secrets and settings.
 * The helpers work on files in that folder: they swap the tool, read or change versions, and
 * damage a database in set ways.
 */
#pragma once
// A fresh program folder as the start-up finds it: the shipped databases and their benchmark copies
// in "maintain/", the two database tools of the build beside them, and settings that name a tool.

#include "ShellCoreTestSupport.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "ModuleCore/InitModule.h"
#include "Public/CSingleton.h"
#include "Public/ClientConfigList.h"
#include "Public/ModuleText.h"
#include "Startup/DatabaseFiles.h"

#include <quadrel/SimControl.h>

#include <fstream>

class CAppFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With an empty path the folders and copies below would land in the working directory.
        ASSERT_FALSE(m_dir.Path().empty());
        const auto bin = ShellCoreTest::BinDir();
        std::filesystem::create_directories(m_dir.Path() / "maintain");
        // The database in use and its benchmark come from the same file, so a test starts with
        // equal versions and no upgrade due.
        for (const char* name : {"NetSys.db", "ResourceSys.db"})
        {
            std::filesystem::copy_file(bin / "maintain" / (std::string(name) + ".benchmark"), m_dir / name);
            std::filesystem::copy_file(bin / "maintain" / (std::string(name) + ".benchmark"),
                                       m_dir / ("maintain/" + std::string(name) + ".benchmark"));
        }
        for (const char* tool : {"NetSysApp", "ResourceSysApp"})
            std::filesystem::create_symlink(bin / tool, m_dir / tool);
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        Vexmira::ApplicationDirectory = m_dir.Path().string() + "/";
        UseTool("NetSysApp");
        QuadrelSim::ResetWorld();
    }

    // GoogleTest calls this even when SetUp or the test failed, so it must cope with a half-built
    // folder.
    void TearDown() override
    {
        Vexmira::ResetModule();
        QuadrelSim::ResetWorld();
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        // Tests set limits as short as 300 ms, which must not carry over into the next one.
        SetDatabaseToolTimeout(0);
        Config()->Clear();
    }

    static ClientConfigList* Config() { return Vexmira::CSingleton<ClientConfigList>::GetInstance(); }

    // Settings naming the tool (and any further items as "<Tag><Value>v</Value></Tag>").
    void UseTool(const std::string& tool, const std::string& more = std::string())
    {
        const std::string path = m_dir / "Setup.xml";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load reads it. Both strings go in unescaped and must be valid XML text.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup><DBToolName><Value>"
                            << tool << "</Value></DBToolName>" << more << "</Setup>\n";
        Config()->Clear();
        ASSERT_TRUE(Config()->Load(ShellCoreTest::Q(path)));
    }

    // A shell script as a tool beside the program: it appends its arguments to "<name>.log".
    void AddFakeTool(const std::string& name, const std::string& body)
    {
        // AddFakeTool("ExitTwo", "exit 2") logs the call and then exits with 2. The log line comes
        // before the body, so a body that exits or never returns still leaves its record.
        const std::string path = m_dir / name;
        std::ofstream(path) << "#!/bin/sh\necho \"$@\" >> \"" << path << ".log\"\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    std::string FakeToolLog(const std::string& name) const
    {
        // A log that does not exist reads as an empty string, which tells a test that the tool was
        // never started.
        std::ifstream in(m_dir / (name + ".log"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string Db(const std::string& name) const { return m_dir / name; }
    std::string Version(const std::string& name) const
    {
        return ShellCoreTest::Sql(Db(name),
                                  "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0;");
    }
    void SetVersion(const std::string& name, const std::string& value) const
    {
        ASSERT_EQ("", ShellCoreTest::Sql(Db(name), "UPDATE TCfg_SystemParam SET DatabaseVersion = " + value +
                                                       " WHERE ConfigType = 0;"));
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_dir / name); }

    // Table definitions ending in lines of shell commands, as a hostile file may carry them: a repair
    // or import that ever fed them to the SQLite shell would leave a marker file in the folder.
    void MakeHostile(const std::string& name) const
    {
        const std::string markers = m_dir / "marker ";
        const std::vector<std::pair<std::string, std::string>> commands = {
            {"TInfo_Group", ".shell touch \"" + markers + "shell\""},
            {"TInfo_Device", ".system touch \"" + markers + "system\""},
            {"TLog_Alarm", ".output \"" + markers + "output\""},
        };
        std::string sql = "PRAGMA writable_schema = ON;";
        for (const auto& [table, command] : commands)
            sql += "UPDATE sqlite_schema SET sql = sql || ';' || char(10) || '" + command +
                   "' || char(10) || '--' "
                   "WHERE name = '" +
                   table + "';";
        ASSERT_EQ("", ShellCoreTest::Sql(Db(name), sql));
        // An update that matches no table raises no error, so one definition is read back.
        ASSERT_NE(std::string::npos,
                  ShellCoreTest::Sql(Db(name), "SELECT sql FROM sqlite_schema WHERE name = 'TInfo_Group';")
                      .find(".shell"));
    }
    std::vector<std::string> Markers() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
        {
            // Searching back from position 0 can only match at the start of the name.
            if (entry.path().filename().string().rfind("marker", 0) == 0)
                found.push_back(entry.path().filename().string());
        }
        return found;
    }

    // Many groups, then one of their leaf pages broken, so that the file reads as malformed.
    void BreakAGroupPage(const std::string& name) const
    {
        // The 3000 names of 33 bytes make 99,000 bytes, over 24 pages of 4096, so a leaf at offset
        // 20 exists.
        const std::string database = Db(name);
        ASSERT_EQ("", ShellCoreTest::Sql(
                          database,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                          "INSERT INTO TInfo_Group (Name) SELECT printf('group %05d of the lobby, floor %d', "
                          "i, i % 9) FROM n;"));
        const std::string page = ShellCoreTest::Sql(
            database,
            "SELECT pageno FROM dbstat WHERE name = 'TInfo_Group' AND pagetype = 'leaf' LIMIT 1 OFFSET 20;");
        ASSERT_FALSE(page.empty());
        ASSERT_EQ(std::string::npos, page.find("error")) << page;
        std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 1: page 30 starts at 29 * 4096 = 118784. This holds only for a page
        // size of 4096.
        file.seekp((std::stoll(page) - 1) * 4096);
        // Overwrites the page header, whose first byte gives the page type; 0xFF is not a valid
        // one.
        const std::string garbage(32, '\xFF');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }

    ShellCoreTest::CScratchDir m_dir;
};
