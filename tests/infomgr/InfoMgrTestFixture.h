#pragma once
// Shared fixture of the resource-model tests: a fresh application folder holding a copy of the
// shipped NetSys.db, and an empty simulated device world with the device SDK initialised. Whatever
// a test starts of the module is reset after it, so the next one starts as a fresh process would.

#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "ModuleCore/InitModule.h"
#include "Public/ModuleText.h"
#include "support/FactoryFiles.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

class CInfoMgrFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vx-infomgr-XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
        m_strAppDir = pattern;
        std::filesystem::copy_file(FactoryDatabase("NetSys.db"),
                                   std::filesystem::path(m_strAppDir) / "NetSys.db");
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        Vexmira::ApplicationDirectory = m_strAppDir + "/";

        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
    }

    void TearDown() override
    {
        Vexmira::ResetModule();
        QDR_Cleanup();
        QuadrelSim::ResetWorld();
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        std::error_code ignored;
        std::filesystem::remove_all(m_strAppDir, ignored);
    }

    // A device of the simulated world that the user "admin" with password "12345" can log in to.
    static int AddWorldDevice(QuadrelSim::DeviceKind kind, const std::string& address, uint16_t port,
                              int deviceType = -1, const std::string& serial = std::string())
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = kind;
        setup.address = address;
        setup.port = port;
        setup.deviceType = deviceType;
        setup.serial = serial;
        setup.users.push_back({"admin", "12345"});
        return QuadrelSim::AddDevice(setup);
    }

    // Column 0 of the first row of a query on NetSys.db, -1 when there is none.
    static int64_t QueryValue(const std::string& sql, const Vexmira::CSQLiteParams& params = {})
    {
        int64_t value = -1;
        Vexmira::QueryInt(sql, params, value);
        return value;
    }

    std::string m_strAppDir;
};
