// The import, export and upgrade jobs on their worker threads: what each stages or writes, the texts
// of their failures, and the folders they use gone on every way out.

#include "AppFolderFixture.h"

#include "Public/TsanSync.h"

#include "Startup/CDBExportThread.h"
#include "Startup/CDBImportThread.h"
#include "Startup/CUpdateNeySysThread.h"

#include <QDir>

#include <atomic>

#include <zip.h>

using namespace ShellCoreTest;

namespace
{

class DatabaseThreadsTest : public CAppFolderFixture
{
protected:
    // The jobs' temporary folders go to a folder of this test alone.
    void SetUp() override
    {
        CAppFolderFixture::SetUp();
        m_tmp = m_dir / "tmp";
        std::filesystem::create_directories(m_tmp);
        m_bHadTmp = qEnvironmentVariableIsSet("TMPDIR");
        m_savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(m_tmp));
    }
    void TearDown() override
    {
        // An empty TMPDIR left behind would break every later test of the program that wants a temporary
        // path.
        if (m_bHadTmp)
            qputenv("TMPDIR", m_savedTmp);
        else
            qunsetenv("TMPDIR");
        CAppFolderFixture::TearDown();
    }

    // Runs a job on its thread to its end. The stop signal is seen on the job's own thread, so
    // only an atomic flag records it.
    static void RunJob(CBaseProcessThread& thread)
    {
        std::atomic<bool> stopped{false};
        const QMetaObject::Connection connection =
            QObject::connect(&thread, &CBaseProcessThread::SignalStopThread, [&stopped] { stopped = true; });
        thread.start();
        EXPECT_TRUE(thread.wait(30000));
        Vexmira::TsanAcquire(&thread);
        QObject::disconnect(connection);
        EXPECT_TRUE(stopped);
    }

    // What the jobs left in the temporary folder.
    QStringList TemporaryFolders() const
    {
        return QDir(QString::fromStdString(m_tmp)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    std::string m_tmp;
    bool m_bHadTmp = false;
    QByteArray m_savedTmp;

    std::string Copy(const std::string& from, const std::string& name)
    {
        const std::string to = m_dir / name;
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        return to;
    }
};

} // namespace

// Export and import round trip: the archive holds both databases under their names, owner-only; an
// older archive is replaced only by a complete new one; importing it stages both files.
TEST_F(DatabaseThreadsTest, ExportThenImport)
{
    ASSERT_EQ("", Sql(Db("NetSys.db"), "INSERT INTO TInfo_Group (Name) VALUES ('exported');"));
    const QStringList before = TemporaryFolders();
    const std::string archive = m_dir / "config.zip";
    std::ofstream(archive) << "the previous export";
    {
        CDBExportThread thread(Q(archive));
        RunJob(thread);
        ASSERT_TRUE(thread.IsSuccess()) << thread.GetError().toStdString();
    }
    EXPECT_EQ(0600, Mode(archive));
    EXPECT_EQ(before, TemporaryFolders());

    // A tool that fails keeps the previous archive.
    AddFakeTool("Broken", "exit 6");
    UseTool("Broken");
    const auto size = std::filesystem::file_size(archive);
    {
        CDBExportThread thread(Q(archive));
        RunJob(thread);
        EXPECT_FALSE(thread.IsSuccess());
        EXPECT_EQ("Failed to export the database, failed to compress database files. Error code: 6",
                  thread.GetError().toStdString());
    }
    EXPECT_EQ(size, std::filesystem::file_size(archive));
    EXPECT_EQ(before, TemporaryFolders());

    UseTool("NetSysApp");
    {
        CDBImportThread thread(Q(archive));
        RunJob(thread);
        ASSERT_TRUE(thread.IsSuccess()) << thread.GetError().toStdString();
    }
    EXPECT_EQ("exported", Sql(Db("maintain/NetSys.db"), "SELECT Name FROM TInfo_Group;"));
    EXPECT_TRUE(Exists("maintain/ResourceSys.db"));
    EXPECT_EQ(before, TemporaryFolders());
}

// Archives that cannot be taken: a wrong name, one that reaches out of its folder, one missing.
TEST_F(DatabaseThreadsTest, ArchivesThatCannotBeTaken)
{
    const QStringList before = TemporaryFolders();
    const std::string outside = m_dir / "x.db";
    const std::string reaching = m_dir / "reaching.zip";
    {
        int error = 0;
        zip_t* zip = zip_open(reaching.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(nullptr, zip);
        static const char bytes[] = "SQLite format 3";
        zip_file_add(zip, "../x.db", zip_source_buffer(zip, bytes, sizeof(bytes), 0), 0);
        ASSERT_EQ(0, zip_close(zip));
    }
    struct Case
    {
        std::string archive;
        std::string error;
    };
    const std::vector<Case> cases = {
        {m_dir / "config.ZIP", "Invalid parameters: " + (m_dir / "config.ZIP")},
        {reaching, "Failed to import the database, failed to compress database files. Error Code: 5"},
        {m_dir / "missing.zip",
         "Failed to import the database, failed to compress database files. Error Code: 6"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.archive);
        CDBImportThread thread(Q(c.archive));
        RunJob(thread);
        EXPECT_FALSE(thread.IsSuccess());
        EXPECT_EQ(c.error, thread.GetError().toStdString());
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(Exists("maintain/NetSys.db"));
    EXPECT_EQ(before, TemporaryFolders());
    CDBImportThread empty(QStringList{});
    RunJob(empty);
    EXPECT_EQ("No imported database. ", empty.GetError().toStdString());
}

// Which files of a list are imported, and the texts of those that are not.
TEST_F(DatabaseThreadsTest, ImportOfAListOfFiles)
{
    const std::string first = Copy(Db("NetSys.db"), "first.db");
    ASSERT_EQ("", Sql(first, "INSERT INTO TInfo_Group (Name) VALUES ('first');"));
    const std::string second = Copy(Db("NetSys.db"), "second.db");
    const std::string resource = Copy(Db("ResourceSys.db"), "wall.db");
    const std::string text = m_dir / "notes.db";
    std::ofstream(text) << "words";
    const std::string capital = m_dir / "legacy.MDB";
    std::ofstream(capital) << "words";
    const std::string newer = Copy(Db("NetSys.db"), "newer.db");
    ASSERT_EQ("",
              Sql(newer, "UPDATE TCfg_SystemParam SET DatabaseVersion = 100030000 WHERE ConfigType = 0;"));
    struct Case
    {
        const char* name;
        std::vector<std::string> files;
        bool success;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"two program databases: the first", {first, second, resource}, true, ""},
        {"an ending in capitals is no legacy file",
         {capital},
         false,
         "Unrecognized database: " + capital + ". "},
        {"unrecognised, then a newer one",
         {text, newer},
         false,
         "Unrecognized database: " + text +
             ". Failed to import database, the database version is higher than the benchmark database."},
        {"nothing", {}, false, "No files can be imported."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Db("maintain/NetSys.db"));
        QStringList files;
        for (const std::string& file : c.files)
            files.append(Q(file));
        CDBImportThread thread(files);
        QString error;
        EXPECT_EQ(c.success, thread.Process(error, files));
        EXPECT_EQ(c.error, error.toStdString());
    }
    // The first program database of a list is the one staged.
    QString error;
    const QStringList files = {Q(first), Q(second)};
    CDBImportThread thread(files);
    ASSERT_TRUE(thread.Process(error, files));
    EXPECT_EQ("first", Sql(Db("maintain/NetSys.db"), "SELECT Name FROM TInfo_Group;"));
}

// The upgrade job reports the upgrade's own text.
TEST_F(DatabaseThreadsTest, UpgradeJob)
{
    SetVersion("NetSys.db", "100000000");
    AddFakeTool("Broken", "exit 2");
    UseTool("Broken");
    CUpdateNeySysThread failing;
    RunJob(failing);
    EXPECT_FALSE(failing.IsSuccess());
    EXPECT_EQ("Failed to upgrade database, error code: 2", failing.GetError().toStdString());
    UseTool("NetSysApp");
    CUpdateNeySysThread thread;
    RunJob(thread);
    EXPECT_TRUE(thread.IsSuccess());
    EXPECT_TRUE(thread.GetError().isEmpty());
    EXPECT_EQ("100020000", Version("NetSys.db"));
}
