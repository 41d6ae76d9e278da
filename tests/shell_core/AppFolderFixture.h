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
        ASSERT_FALSE(m_dir.Path().empty());
        const auto bin = ShellCoreTest::BinDir();
        std::filesystem::create_directories(m_dir.Path() / "maintain");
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

    void TearDown() override
    {
        Vexmira::ResetModule();
        QuadrelSim::ResetWorld();
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        SetDatabaseToolTimeout(0);
        Config()->Clear();
    }

    static ClientConfigList* Config() { return Vexmira::CSingleton<ClientConfigList>::GetInstance(); }

    // Settings naming the tool (and any further items as "<Tag><Value>v</Value></Tag>").
    void UseTool(const std::string& tool, const std::string& more = std::string())
    {
        const std::string path = m_dir / "Setup.xml";
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup><DBToolName><Value>"
                            << tool << "</Value></DBToolName>" << more << "</Setup>\n";
        Config()->Clear();
        ASSERT_TRUE(Config()->Load(ShellCoreTest::Q(path)));
    }

    // A shell script as a tool beside the program: it appends its arguments to "<name>.log".
    void AddFakeTool(const std::string& name, const std::string& body)
    {
        const std::string path = m_dir / name;
        std::ofstream(path) << "#!/bin/sh\necho \"$@\" >> \"" << path << ".log\"\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    std::string FakeToolLog(const std::string& name) const
    {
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

    ShellCoreTest::CScratchDir m_dir;
};
