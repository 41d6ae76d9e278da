/*
 * Exercises the sealing of stored passwords: round trips through the key file, refusal of damaged
 * input, and what device, email, NVR and decoder rows hold when a value cannot be opened or is in
 * an older form. The tests share process-wide state, namely ApplicationDirectory, the key held in
 * memory and the error handler. A test that changes the key file therefore calls Forget() as well,
 * so that the next use goes back to the file. Without a recording handler a key failure throws
 * CError; after HandleErrors(true) the same failure returns false and leaves an entry to check.
 */
#include "DataProcess/CSecretStore.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CEmailDataProcess.h"
#include "DataProcess/FixedText.h"
#include "DataProcessTestFixture.h"
#include "support/FileSafetyTestSupport.h"

#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace Vexmira;

namespace
{

// KeyPath and Scalar are public because a free function and captureless lambdas use them through a
// CSecretStoreTest reference, where protected members would be out of reach.
class CSecretStoreTest : public CDataProcessTest
{
public:
    std::string KeyPath() const { return m_strDir + "/" + CSecretStore::KeyFileName; }
    using CDataProcessTest::Scalar;

protected:
    // A value of the first sealed form ("sbx1:", no padding) made with the installation's key.
    std::string SealUnpadded(const std::string& clear) const
    {
        std::string made;
        EXPECT_TRUE(CSecretStore::Encrypt("", made)); // makes sure the key file exists
        // The key file holds the raw key bytes with no encoding, so they can be read straight into
        // the buffer.
        unsigned char key[crypto_secretbox_KEYBYTES] = {};
        std::ifstream(KeyPath(), std::ios::binary).read(reinterpret_cast<char*>(key), sizeof(key));
        // The layout is nonce, then authentication code, then ciphertext. For the 9 bytes of
        // "legacy pw" that is 24 + 16 + 9 = 49 bytes.
        std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                       clear.size());
        randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
        crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                              reinterpret_cast<const unsigned char*>(clear.data()), clear.size(), box.data(),
                              key);
        // The encoded length includes the terminating zero: 49 bytes give 68 characters plus 1.
        // Going through c_str() below drops that zero, which would otherwise end up inside the
        // returned string.
        std::string text(sodium_base64_encoded_len(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
        return "sbx1:" + std::string(text.c_str());
    }
};

TEST_F(CSecretStoreTest, SealsWithAnOwnerOnlyKeyCreatedOnFirstUse)
{
    // Setting up the fixture must not create a key; only the first Encrypt does.
    EXPECT_FALSE(std::filesystem::exists(KeyPath()));
    const std::string secret = "p@ss'wörd 12345";
    std::string first;
    std::string second;
    ASSERT_TRUE(CSecretStore::Encrypt(secret, first));
    ASSERT_TRUE(CSecretStore::Encrypt(secret, second));
    EXPECT_EQ(first.find(secret), std::string::npos);
    EXPECT_EQ(first.rfind("sbx2:", 0), 0u);
    // A fresh nonce each time.
    EXPECT_NE(first, second);

    struct stat info
    {
    };
    ASSERT_EQ(::stat(KeyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // 32 is crypto_secretbox_KEYBYTES, the raw key and nothing else, which SealUnpadded depends
    // on.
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
    // Text without a seal prefix counts as a clear value and is handed back unchanged with
    // success.
    ASSERT_TRUE(CSecretStore::Decrypt("12345", clear));
    EXPECT_EQ(clear, "12345");

    std::string sealed;
    ASSERT_TRUE(CSecretStore::Encrypt("secret", sealed));
    std::string damaged = sealed;
    // The swap always changes the character and keeps it valid base64, so the refusal has to come
    // from the authentication code and not from decoding.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    // The other three are a prefix with no data, data that is not base64, and a cut text: 20
    // characters less the 5 of the prefix leave 15, about 11 bytes, which is less than the 24-byte
    // nonce alone.
    for (const std::string& bad :
         {damaged, std::string("sbx1:"), std::string("sbx1:!!!"), sealed.substr(0, 20)})
    {
        // A preset value shows that a failed Decrypt empties its output instead of leaving the old
        // text there.
        clear = "stale";
        EXPECT_FALSE(CSecretStore::Decrypt(bad, clear)) << bad;
        EXPECT_EQ(clear, "");
    }

    // Another installation's key does not open it.
    CSecretStore::Forget();
    // The sealed text exists only in a local variable and in no table, so the store may make a new
    // key here. With sealed rows in the database it would refuse, as
    // MissingKeyIsALostKeyWhileSealedValuesAreStored shows.
    std::filesystem::remove(KeyPath());
    std::string other;
    ASSERT_TRUE(CSecretStore::Encrypt("other", other));
    EXPECT_FALSE(CSecretStore::Decrypt(sealed, clear));
}

TEST_F(CSecretStoreTest, AnExistingKeyFileIsKeptAndTightened)
{
    std::string sealed;
    ASSERT_TRUE(CSecretStore::Encrypt("secret", sealed));
    // With the key still in memory, Decrypt would have no need to open the file, and the loosened
    // mode might go unnoticed.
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
    // Encrypt leaves its output alone on failure, unlike Decrypt, which empties it.
    EXPECT_EQ(stored, "unchanged");
    ASSERT_EQ(handler.m_vEntries.size(), 1u);
    EXPECT_EQ(handler.m_vEntries[0].level1, 3);
    // Still the 5 bytes of "short": overwriting the file would destroy what might be left of a key
    // that stored values need.
    EXPECT_EQ(std::filesystem::file_size(KeyPath()), 5u);
}

TEST_F(CSecretStoreTest, NoKeyMeansNothingIsStored)
{
    // The folder does not exist, so the key file can be neither read nor created.
    ApplicationDirectory = m_strDir + "/missing/";
    std::string stored;
    // No handler is installed yet, so the failure arrives as an exception; the same call after
    // HandleErrors(true) returns false instead.
    EXPECT_THROW(CSecretStore::Encrypt("secret", stored), CError);
    CRecordingErrorHandler& handler = HandleErrors(true);
    EXPECT_FALSE(CSecretStore::Encrypt("secret", stored));
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(handler.m_vEntries.size(), 1u);
}

// The stored password of the only device row, as the table holds it.
std::string StoredDevicePassword(CSecretStoreTest& test)
{
    return test.Scalar("SELECT UserPwd FROM TInfo_Device;");
}

// A new key could not open values sealed with the lost one, so Encrypt refuses to create it while
// such values are stored. With clear values only, nothing is lost and a new key is made.
TEST_F(CSecretStoreTest, MissingKeyIsALostKeyWhileSealedValuesAreStored)
{
    struct Case
    {
        const char* name;
        bool sealedStored;
    };
    for (const Case& c : {Case{"with sealed values", true}, Case{"with clear values only", false}})
    {
        SCOPED_TRACE(c.name);
        // The rows go before the key: a sealed row left from an earlier round would make the
        // missing key a lost one and the Insert below would fail.
        ASSERT_TRUE(ExecuteSQL("DELETE FROM TInfo_Device;"));
        std::filesystem::remove(KeyPath());
        CSecretStore::Forget();
        tagDeviceData row;
        CopyFixedText(row.Name, "door");
        CopyFixedText(row.UserPwd, "secret");
        // CDeviceDataProcess::Insert seals the password, which also creates the key; the plain SQL
        // goes around it and leaves clear text in the column.
        if (c.sealedStored)
            ASSERT_TRUE(CDeviceDataProcess::Insert(row));
        else
            ASSERT_TRUE(InsertSQL("INSERT INTO TInfo_Device (Name, UserPwd) VALUES ('door', 'secret');", {},
                                  row.LSH));
        const std::string stored = StoredDevicePassword(*this);
        CSecretStore::Forget();
        std::filesystem::remove(KeyPath());

        CRecordingErrorHandler& handler = HandleErrors(true);
        // Entries from an earlier round would upset the count checked below.
        handler.m_vEntries.clear();
        std::string sealed;
        EXPECT_EQ(!c.sealedStored, CSecretStore::Encrypt("new", sealed));
        EXPECT_EQ(!c.sealedStored, std::filesystem::exists(KeyPath()));
        if (c.sealedStored)
        {
            ASSERT_EQ(handler.m_vEntries.size(), 1u);
            EXPECT_NE(handler.m_vEntries[0].message.find("missing"), std::string::npos);
            std::string clear = "stale";
            EXPECT_FALSE(CSecretStore::Decrypt(stored, clear));
            EXPECT_EQ(clear, "");
            EXPECT_FALSE(std::filesystem::exists(KeyPath()));
        }

        // A row written again (a login, the start-up count repair) keeps what it had.
        std::vector<tagDeviceData> rows;
        ASSERT_TRUE(CDeviceDataProcess::SelectAll(rows));
        ASSERT_EQ(rows.size(), 1u);
        // An unopened password reads as empty text, while a clear one passes through as stored.
        EXPECT_EQ(FixedText(rows[0].UserPwd), c.sealedStored ? "" : "secret");
        EXPECT_EQ(c.sealedStored, CSecretStore::IsUnopened("TInfo_Device", rows[0].LSH));
        rows[0].InputChanNum = 4;
        // Update receives the whole row, with an empty UserPwd in the sealed case. Only because
        // the row is marked as unopened does the old sealed text survive instead of being replaced
        // by an empty password.
        EXPECT_TRUE(CDeviceDataProcess::Update(rows[0]));
        if (c.sealedStored)
        {
            EXPECT_EQ(StoredDevicePassword(*this), stored);
        }
        ASSERT_TRUE(CDeviceDataProcess::SelectAll(rows));
        EXPECT_EQ(FixedText(rows[0].UserPwd), c.sealedStored ? "" : "secret");
    }
}

TEST_F(CSecretStoreTest, PasswordThatFailedToOpenIsKeptUntilANewOneIsGiven)
{
    struct Case
    {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the fixture is passed
        // in as an argument.
        void (*breakIt)(CSecretStoreTest& test);
    };
    const Case cases[] = {
        {"sealed with another key",
         [](CSecretStoreTest& test)
         {
             // The new key has the right length, so the file loads normally and opening fails only
             // at authentication. Forget() makes the next read use this key.
             CSecretStore::Forget();
             unsigned char key[crypto_secretbox_KEYBYTES];
             crypto_secretbox_keygen(key);
             std::ofstream(test.KeyPath(), std::ios::binary | std::ios::trunc)
                 .write(reinterpret_cast<const char*>(key), sizeof(key));
         }},
        {"damaged text",
         [](CSecretStoreTest&)
         {
             // Characters 31 to 34 are replaced and the rest kept, so length and prefix stay as
             // they were; substr counts from 1. The key itself remains good in this case.
             ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Device SET UserPwd = substr(UserPwd, 1, 30) || 'AAAA' || "
                                    "substr(UserPwd, 35);"));
             ASSERT_TRUE(ExecuteSQL("UPDATE TCfg_Email SET SMTPPwd = substr(SMTPPwd, 1, 30) || 'AAAA' || "
                                    "substr(SMTPPwd, 35);"));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ExecuteSQL("DELETE FROM TInfo_Device;"));
        ASSERT_TRUE(CEmailDataProcess::DeleteAll());
        tagDeviceData device;
        CopyFixedText(device.Name, "door");
        CopyFixedText(device.UserPwd, "secret");
        ASSERT_TRUE(CDeviceDataProcess::Insert(device));
        EMAIL_DATA mail;
        CopyFixedText(mail.SMTPAddr, "smtp.example.org");
        CopyFixedText(mail.SMTPPwd, "mailsecret");
        ASSERT_TRUE(CEmailDataProcess::Save(mail));
        c.breakIt(*this);
        // Read after the damage: what must survive the writes below is the text as it now stands,
        // even if it is broken.
        const std::string storedDevice = StoredDevicePassword(*this);
        const std::string storedMail = Scalar("SELECT SMTPPwd FROM TCfg_Email;");

        std::vector<tagDeviceData> rows;
        ASSERT_TRUE(CDeviceDataProcess::SelectAll(rows));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(FixedText(rows[0].UserPwd), "");
        EXPECT_TRUE(CSecretStore::IsUnopened("TInfo_Device", rows[0].LSH)) << "reads as one to enter again";
        // The same record still holds "mailsecret" from the save, so the empty text below shows
        // that Select overwrites the field when the password does not open.
        ASSERT_TRUE(CEmailDataProcess::Select(mail));
        EXPECT_EQ(FixedText(mail.SMTPPwd), "");

        // Writing the records back keeps the sealed texts.
        rows[0].RealChanNum = 8;
        ASSERT_TRUE(CDeviceDataProcess::Update(rows[0]));
        // Changing another field proves that the save really wrote the row, and did not keep the
        // password merely by doing nothing.
        CopyFixedText(mail.EmailTo, "guard@example.org");
        ASSERT_TRUE(CEmailDataProcess::Save(mail));
        EXPECT_EQ(StoredDevicePassword(*this), storedDevice);
        EXPECT_EQ(Scalar("SELECT SMTPPwd FROM TCfg_Email;"), storedMail);
        EXPECT_EQ(Scalar("SELECT EmailTo FROM TCfg_Email;"), "guard@example.org");

        // A password entered again replaces them.
        CopyFixedText(rows[0].UserPwd, "again");
        // A password that is not empty takes precedence over the kept text and, once read back,
        // the row no longer counts as unopened.
        ASSERT_TRUE(CDeviceDataProcess::Update(rows[0]));
        CopyFixedText(mail.SMTPPwd, "mailagain");
        ASSERT_TRUE(CEmailDataProcess::Save(mail));
        ASSERT_TRUE(CDeviceDataProcess::SelectAll(rows));
        EXPECT_EQ(FixedText(rows[0].UserPwd), "again");
        EXPECT_FALSE(CSecretStore::IsUnopened("TInfo_Device", rows[0].LSH));
        ASSERT_TRUE(CEmailDataProcess::Select(mail));
        EXPECT_EQ(FixedText(mail.SMTPPwd), "mailagain");
    }
}

TEST_F(CSecretStoreTest, SealedLengthTellsNothingOfThePasswordAndOlderValuesStillOpen)
{
    std::vector<size_t> lengths;
    // The samples run from 0 to 64 bytes; the last has 10, as its "ö" takes two in UTF-8. All must
    // seal to one length, or the stored text would give away how long the password is.
    for (const std::string& password : {std::string(), std::string("a"), std::string(63, 'x'),
                                        std::string(64, 'y'), std::string("p@ss'wörd")})
    {
        std::string sealed;
        ASSERT_TRUE(CSecretStore::Encrypt(password, sealed));
        EXPECT_TRUE(CSecretStore::IsCurrentForm(sealed));
        lengths.push_back(sealed.size());
        std::string clear;
        ASSERT_TRUE(CSecretStore::Decrypt(sealed, clear));
        EXPECT_EQ(clear, password);
    }
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), lengths[0]), static_cast<long>(lengths.size()));

    // The first form: the clear text sealed as it is.
    const std::string older = SealUnpadded("legacy pw");
    EXPECT_FALSE(CSecretStore::IsCurrentForm(older));
    std::string clear;
    ASSERT_TRUE(CSecretStore::Decrypt(older, clear));
    EXPECT_EQ(clear, "legacy pw");
}

TEST_F(CSecretStoreTest, ClearAndOlderValuesAreSealedAnewAtStartUp)
{
    std::string keep;
    ASSERT_TRUE(CSecretStore::Encrypt("current", keep));
    int device = -1;
    int nvr = -1;
    int decoder = -1;
    int lost = -1;
    // The rows are written with plain SQL because the data classes would seal the passwords on the
    // way in.
    ASSERT_TRUE(
        InsertSQL("INSERT INTO TInfo_Device (Name, UserPwd) VALUES ('clear', 'plain pw');", {}, device));
    ASSERT_TRUE(InsertSQL("INSERT INTO TInfo_NVR (Name, UserPwd) VALUES ('older', ?);",
                          {SealUnpadded("nvr pw")}, nvr));
    ASSERT_TRUE(InsertSQL("INSERT INTO TInfo_Decoder (Name, UserPwd) VALUES ('now', ?);", {keep}, decoder));
    ASSERT_TRUE(
        InsertSQL("INSERT INTO TInfo_Device (Name, UserPwd) VALUES ('lost', 'sbx1:AAAA');", {}, lost));
    ASSERT_TRUE(ExecuteSQL("INSERT INTO TCfg_Email (SMTPAddr, SMTPPwd) VALUES ('smtp', '');"));

    // Three rows are rewritten: the clear device password, the older NVR value and the empty mail
    // password. The decoder value already has the current form, and "sbx1:AAAA" decodes to 3
    // bytes, too few for a nonce.
    EXPECT_EQ(3, CSecretStore::ResealStoredValues());
    const auto stored = [this](const char* table, const char* column, int key)
    {
        // Table and column names cannot be bound as parameters, so they are joined into the text.
        return Scalar(std::string("SELECT ") + column + " FROM " + table +
                      " WHERE rowid = " + std::to_string(key));
    };
    struct Expect
    {
        std::string stored;
        std::string clear;
    };
    const Expect expected[] = {{stored("TInfo_Device", "UserPwd", device), "plain pw"},
                               {stored("TInfo_NVR", "UserPwd", nvr), "nvr pw"},
                               {Scalar("SELECT SMTPPwd FROM TCfg_Email;"), ""}};
    for (const Expect& e : expected)
    {
        EXPECT_TRUE(CSecretStore::IsCurrentForm(e.stored)) << e.stored;
        std::string clear;
        ASSERT_TRUE(CSecretStore::Decrypt(e.stored, clear));
        EXPECT_EQ(clear, e.clear);
    }
    EXPECT_EQ(stored("TInfo_Decoder", "UserPwd", decoder), keep);
    EXPECT_EQ(stored("TInfo_Device", "UserPwd", lost), "sbx1:AAAA") << "what cannot be opened stays";
    // A second run finds nothing to do: resealed values are now current, and the one that cannot
    // be opened is not counted.
    EXPECT_EQ(0, CSecretStore::ResealStoredValues());
}

TEST_F(CSecretStoreTest, KeyFileThatIsAFifoIsRefusedWithoutWaiting)
{
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open of the
    // key path could hang the caller.
    ASSERT_EQ(0, ::mkfifo(KeyPath().c_str(), 0600));
    CRecordingErrorHandler& handler = HandleErrors(true);
    std::string stored = "unchanged";
    // Starts as true so that a call which never finished cannot pass for a refusal.
    bool bSealed = true;
    const bool bReturned = VxTest::ReturnsWithin(
        std::chrono::seconds(5), [&] { bSealed = CSecretStore::Encrypt("secret", stored); }, KeyPath());
    EXPECT_TRUE(bReturned) << "waited on the FIFO";
    EXPECT_FALSE(bSealed);
    EXPECT_EQ(stored, "unchanged");
    EXPECT_EQ(handler.m_vEntries.size(), 1u);
}

TEST_F(CSecretStoreTest, FilesAreNeverMadeOutsideAnAbsoluteApplicationFolder)
{
    namespace fs = std::filesystem;
    const fs::path cwd = fs::current_path();
    const fs::path work = fs::path(m_strDir) / "work";
    // The folder exists, so a relative path would work if it were tried; the failures below must
    // come from the refusal and not from a missing folder.
    fs::create_directories(work / "relative");
    fs::current_path(work);
    CRecordingErrorHandler& handler = HandleErrors(true);
    for (const char* folder : {"", "relative/", "./relative/"})
    {
        SCOPED_TRACE(folder);
        // Open connections and a key in memory would hide the changed folder, so both are dropped
        // before each round.
        ReleaseDatabaseConnections();
        CSecretStore::Forget();
        ApplicationDirectory = folder;
        // The database getters throw even with the recording handler installed, whereas Encrypt
        // reports to it and returns false.
        EXPECT_THROW(GetNetSysDB(), CError);
        EXPECT_THROW(GetResourceSysDB(), CError);
        std::string stored;
        handler.m_vEntries.clear();
        EXPECT_FALSE(CSecretStore::Encrypt("secret", stored));
        EXPECT_EQ(handler.m_vEntries.size(), 1u);
    }
    // The working directory belongs to the whole process and has to be put back for the tests that
    // follow.
    fs::current_path(cwd);
    for (const char* name : {"NetSys.db", "ResourceSys.db", "NetSys.key"})
    {
        EXPECT_FALSE(fs::exists(work / name)) << name;
        EXPECT_FALSE(fs::exists(work / "relative" / name)) << name;
    }
    ApplicationDirectory = m_strDir + "/";
}

} // namespace

TEST_F(CSecretStoreTest, ReadBatchesOpenValuesAndNestAcrossAForget)
{
    std::string sealed;
    ASSERT_TRUE(CSecretStore::Encrypt("one", sealed));
    std::string clear;
    {
        // The batch lasts as long as this object, so it needs a name; an unnamed temporary would
        // end at once.
        const CSecretStore::CReadBatch outer;
        ASSERT_TRUE(CSecretStore::Decrypt(sealed, clear));
        EXPECT_EQ("one", clear);
        {
            const CSecretStore::CReadBatch inner;
            CSecretStore::Forget(); // the key is read from its file again, inside the batch
            ASSERT_TRUE(CSecretStore::Decrypt(sealed, clear));
            EXPECT_EQ("one", clear);
        }
        std::string other;
        // The inner batch has ended but the outer has not: sealing and opening must both still
        // work, with the key that was reloaded after Forget().
        ASSERT_TRUE(CSecretStore::Encrypt("two", other));
        ASSERT_TRUE(CSecretStore::Decrypt(other, clear));
        EXPECT_EQ("two", clear);
    }
    // Once the last batch is over, each value opens on its own as before.
    ASSERT_TRUE(CSecretStore::Decrypt(sealed, clear));
    EXPECT_EQ("one", clear);
    CSecretStore::Forget();
    ASSERT_TRUE(CSecretStore::Decrypt(sealed, clear));
    EXPECT_EQ("one", clear);
}
