#include "DataProcess/CSecretStore.h"
#include "DataProcessTestFixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace Vexmira;

namespace
{

class CSecretStoreTest : public CDataProcessTest
{
protected:
    std::string KeyPath() const { return m_strDir + "/" + CSecretStore::KeyFileName; }
};

TEST_F(CSecretStoreTest, SealsWithAnOwnerOnlyKeyCreatedOnFirstUse)
{
    EXPECT_FALSE(std::filesystem::exists(KeyPath()));
    const std::string secret = "p@ss'wörd 12345";
    std::string first;
    std::string second;
    ASSERT_TRUE(CSecretStore::Encrypt(secret, first));
    ASSERT_TRUE(CSecretStore::Encrypt(secret, second));
    EXPECT_EQ(first.find(secret), std::string::npos);
    EXPECT_EQ(first.rfind("sbx1:", 0), 0u);
    // A fresh nonce each time.
    EXPECT_NE(first, second);

    struct stat info
    {
    };
    ASSERT_EQ(::stat(KeyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    // The key is read back from its file, not kept only in memory.
    CSecretStore::Forget();
    std::string clear;
    ASSERT_TRUE(CSecretStore::Decrypt(first, clear));
    EXPECT_EQ(clear, secret);
    ASSERT_TRUE(CSecretStore::Decrypt(second, clear));
    EXPECT_EQ(clear, secret);

    std::string empty;
    ASSERT_TRUE(CSecretStore::Encrypt("", empty));
    ASSERT_TRUE(CSecretStore::Decrypt(empty, clear));
    EXPECT_EQ(clear, "");
}

TEST_F(CSecretStoreTest, ClearValuesPassAndDamagedValuesAreRefused)
{
    std::string clear;
    ASSERT_TRUE(CSecretStore::Decrypt("12345", clear));
    EXPECT_EQ(clear, "12345");

    std::string sealed;
    ASSERT_TRUE(CSecretStore::Encrypt("secret", sealed));
    std::string damaged = sealed;
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    for (const std::string& bad :
         {damaged, std::string("sbx1:"), std::string("sbx1:!!!"), sealed.substr(0, 20)})
    {
        clear = "stale";
        EXPECT_FALSE(CSecretStore::Decrypt(bad, clear)) << bad;
        EXPECT_EQ(clear, "");
    }

    // Another installation's key does not open it.
    CSecretStore::Forget();
    std::filesystem::remove(KeyPath());
    EXPECT_FALSE(CSecretStore::Decrypt(sealed, clear));
    EXPECT_TRUE(std::filesystem::exists(KeyPath()));
}

TEST_F(CSecretStoreTest, AnExistingKeyFileIsKeptAndTightened)
{
    std::string sealed;
    ASSERT_TRUE(CSecretStore::Encrypt("secret", sealed));
    CSecretStore::Forget();
    ::chmod(KeyPath().c_str(), 0644);
    std::string clear;
    ASSERT_TRUE(CSecretStore::Decrypt(sealed, clear));
    EXPECT_EQ(clear, "secret");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(KeyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A damaged key file is reported, never replaced.
    CSecretStore::Forget();
    std::ofstream(KeyPath(), std::ios::trunc) << "short";
    CRecordingErrorHandler& handler = HandleErrors(true);
    std::string stored = "unchanged";
    EXPECT_FALSE(CSecretStore::Encrypt("secret", stored));
    EXPECT_EQ(stored, "unchanged");
    ASSERT_EQ(handler.m_vEntries.size(), 1u);
    EXPECT_EQ(handler.m_vEntries[0].level1, 3);
    EXPECT_EQ(std::filesystem::file_size(KeyPath()), 5u);
}

TEST_F(CSecretStoreTest, NoKeyMeansNothingIsStored)
{
    ApplicationDirectory = m_strDir + "/missing/";
    std::string stored;
    EXPECT_THROW(CSecretStore::Encrypt("secret", stored), CError);
    CRecordingErrorHandler& handler = HandleErrors(true);
    EXPECT_FALSE(CSecretStore::Encrypt("secret", stored));
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(handler.m_vEntries.size(), 1u);
}

} // namespace
