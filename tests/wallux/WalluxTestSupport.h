#pragma once
// A program folder for the library's own code: the factory databases, the host's key, the library's
// connections pointed at it and closed again afterwards.

#include "support/FactoryFiles.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSecretStore.h"
#include "module/ResourceData/WalluxDatabase.h"

#include <QTemporaryDir>

#include <sodium.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

class WalluxFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strFolder = m_dir.path().toStdString() + "/";
        for (const char* pszName : {"ResourceSys.db", "NetSys.db"})
        {
            std::filesystem::copy_file(FactoryDatabase(pszName), m_strFolder + pszName);
            std::filesystem::permissions(m_strFolder + pszName, std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::owner_write);
        }
        WriteKey();
        Wallux::SetAppPath(m_strFolder);
    }

    void TearDown() override
    {
        Wallux::CloseWalluxDatabases();
        Vexmira::CSecretStore::Forget();
    }

    // The host's key, as the program makes it on first use.
    void WriteKey() const
    {
        ASSERT_GE(sodium_init(), 0);
        unsigned char key[crypto_secretbox_KEYBYTES];
        randombytes_buf(key, sizeof(key));
        const int fd = ::open((m_strFolder + Vexmira::CSecretStore::KeyFileName).c_str(),
                              O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, key, sizeof(key)), static_cast<ssize_t>(sizeof(key)));
        ::close(fd);
    }

    // One text of the resource database, read on a connection of the test's own.
    std::string Scalar(const std::string& strSql) const
    {
        Vexmira::CSQLite3Database db;
        db.OpenReadOnly(m_strFolder + "ResourceSys.db");
        Vexmira::CSQLite3Recordset rs;
        db.Query(strSql, rs);
        return rs.IsEOF() ? std::string("<none>") : rs.GetString(0);
    }

    void Exec(const std::string& strSql) const
    {
        Vexmira::CSQLite3Database db;
        db.Open(m_strFolder + "ResourceSys.db");
        db.Exec(strSql);
    }

    // "a b" in the path: every folder of the tests has a space.
    QTemporaryDir m_dir{QDir::tempPath() + "/wallux folder-XXXXXX"};
    std::string m_strFolder;
};
