// The start-up before the login over a program folder: which database ends up in use and what the
// user is told, the module texts, the device SDK's settings, and a malformed database repaired in one
// start and put in place by the next.

#include "AppFolderFixture.h"

#include "InfoMgr/CGroupMgr.h"
#include "Startup/CStartupInit.h"

#include <quadrel/Quadrel.h>

#include <QTranslator>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <stdexcept>

using namespace ShellCoreTest;
using namespace Vexmira;

namespace
{

class StartupInitTest : public CAppFolderFixture
{
protected:
    void TearDown() override
    {
        FiniModule();
        CStartupInit::TranslateModuleTexts();
        CAppFolderFixture::TearDown();
    }

    // One start-up with the messages it shows.
    bool Start()
    {
        m_messages.clear();
        ResetModule();
        QuadrelSim::ResetWorld();
        ReleaseDatabaseConnections();
        CStartupInit init(nullptr, nullptr, Q(m_dir.Path().string()));
        init.SetMessageSink([this](const QString& text) { m_messages.push_back(text.toStdString()); });
        return init.Init();
    }

    std::vector<std::string> m_messages;
};

// Every message here carries the program folder's database path.
std::string ReadOnlyText(const std::string& folder)
{
    return "Database is not existed or read only." + folder + "/NetSys.db";
}

// A translator that makes every module text of the application longer than any field.
class CLongTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (std::string(context) != "CVexmiraApplication")
            return QString();
        return QString::fromUtf8(source) + QString(600, QChar(0x4E2D));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Which program database is used, by the files the start finds, and what the user sees.
TEST_F(StartupInitTest, TheProgramDatabaseTheStartUses)
{
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        bool started;
        std::vector<std::string> messages;
        std::string version; // of NetSys.db afterwards
    };
    const std::vector<Case> cases = {
        {"the shipped files", [] {}, true, {}, "100020000"},
        {"older than the benchmark: upgraded",
         [this] { SetVersion("NetSys.db", "100000000"); },
         true,
         {},
         "100020000"},
        {"newer: used as it is", [this] { SetVersion("NetSys.db", "100020000"); }, true, {}, "100020000"},
        {"missing with a staged copy: the copy whatever its version",
         [this]
         {
             SetVersion("NetSys.db", "100000000");
             std::filesystem::rename(Db("NetSys.db"), Db("maintain/NetSys.db"));
             std::ofstream(Db("maintain/NetSys.db.complete")).flush();
         },
         true,
         {},
         "100000000"},
        {"missing: the benchmark",
         [this] { std::filesystem::remove(Db("NetSys.db")); },
         true,
         {},
         "100020000"},
        {"all three missing",
         [this]
         {
             std::filesystem::remove(Db("NetSys.db"));
             std::filesystem::remove(Db("maintain/NetSys.db.benchmark"));
         },
         false,
         {"Failed to copy benchmark database, benchmark database is not existed."},
         ""},
        {"an upgrade whose tool fails",
         [this]
         {
             SetVersion("NetSys.db", "100000000");
             AddFakeTool("Broken", "exit 4");
             UseTool("Broken");
         },
         false,
         {"Failed to upgrade database, error code: 4"},
         "100000000"},
        {"a map whose group is gone",
         [this]
         {
             ASSERT_EQ("", Sql(Db("NetSys.db"), "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath) VALUES "
                                                "('lost', 999, 'x.png');"));
         },
         false,
         {"Database exception occurs, please reinstall the database. code: 0"},
         "100020000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const char* name : {"NetSys.db", "maintain/NetSys.db.benchmark"})
            std::filesystem::copy_file(ShellCoreTest::BinDir() / "maintain" / "NetSys.db.benchmark",
                                       m_dir / name, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(Db("maintain/NetSys.db"));
        UseTool("NetSysApp");
        c.prepare();
        EXPECT_EQ(c.started, Start());
        EXPECT_EQ(c.messages, m_messages);
        if (!c.version.empty())
        {
            EXPECT_EQ(c.version, Version("NetSys.db"));
        }
        FiniModule();
    }
}

// A program database that another connection holds locked stops the start; nothing replaces it.
TEST_F(StartupInitTest, ALockedDatabaseStopsTheStart)
{
    ASSERT_EQ("", Sql(Db("NetSys.db"), "INSERT INTO TInfo_Group (Name) VALUES ('mine');"));
    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(Db("NetSys.db").c_str(), &holder));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
    EXPECT_FALSE(Start());
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(std::vector<std::string>{ReadOnlyText(m_dir.Path().string())}, m_messages);
    EXPECT_EQ("mine", Sql(Db("NetSys.db"), "SELECT Name FROM TInfo_Group;"));
    EXPECT_FALSE(Exists("NetSys.db.invalid"));
}

// The SDK's log level and local configuration come from the settings, 0 without them.
TEST_F(StartupInitTest, SettingsForTheSdk)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(0u, QuadrelSim::SdkLog().level);
    EXPECT_EQ(std::vector<uint8_t>(512, 0), QuadrelSim::SdkLocalConfig());
    FiniModule();

    UseTool("NetSysApp", "<LogLevel><Value>2</Value></LogLevel><DeviceAbilityType><Value>261</Value>"
                         "</DeviceAbilityType>");
    ASSERT_TRUE(Start());
    EXPECT_EQ(2u, QuadrelSim::SdkLog().level);
    std::vector<uint8_t> expected(512, 0);
    expected[0] = 5; // the low byte
    EXPECT_EQ(expected, QuadrelSim::SdkLocalConfig());
    FiniModule();

    ResetModule();
    QuadrelSim::ResetWorld();
    ReleaseDatabaseConnections();
    QuadrelSim::InjectFault({"QDR_SetSDKLocalConfig", QDR_ERR_OPERATION, 0, 1, -1});
    CStartupInit init(nullptr, nullptr, Q(m_dir.Path().string()));
    EXPECT_THROW(init.Init(), std::logic_error);
}

// The module texts take the current translation, cut to their fields on a character boundary.
TEST_F(StartupInitTest, ModuleTextsTakeTheTranslationCutToTheirFields)
{
    CLongTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CStartupInit::TranslateModuleTexts();
    QCoreApplication::removeTranslator(&translator);
    struct Field
    {
        const char* text;
        std::size_t width;
        const char* start;
    };
    const std::vector<Field> fields = {
        {g_CameraNamePrefix, KIND_NAME_TEXT_LEN, "Camera"},
        {g_ZeroCameraNamePrefix, KIND_NAME_TEXT_LEN, "ZeroCamera"},
        {g_AlarmTypeName[25], ALARM_TEXT_LEN, "People gathering alarm"},
        {g_GuardFailedFormat[2], GUARD_FORMAT_TEXT_LEN, "Failed to setup alarm, decoder name: %s"},
    };
    for (const Field& field : fields)
    {
        SCOPED_TRACE(field.start);
        const std::string text(field.text);
        EXPECT_EQ(0u, text.find(field.start));
        EXPECT_LE(text.size(), field.width - 1);
        EXPECT_GT(text.size(), field.width - 4);
        EXPECT_TRUE(QString::fromUtf8(text.c_str()).toUtf8().toStdString() == text)
            << "cut inside a character";
    }
    CStartupInit::TranslateModuleTexts();
    EXPECT_STREQ("Camera", g_CameraNamePrefix);
}

// A malformed program database: this start rebuilds it beside the damaged one and stops; the next
// start puts the rebuilt file in place, keeps the damaged one, and reads the data.
TEST_F(StartupInitTest, AMalformedDatabaseIsRepairedAndTakenAtTheNextStart)
{
    const std::string database = Db("NetSys.db");
    BreakAGroupPage("NetSys.db");
    EXPECT_FALSE(Start());
    EXPECT_EQ((std::vector<std::string>{"Database disk image is malformed, try to repair.",
                                        "Take effect after reboot."}),
              m_messages);
    EXPECT_TRUE(Exists("NetSys.db.repair.bak"));
    EXPECT_FALSE(Exists("NetSys.db.repair.sql"));
    EXPECT_EQ(0600, Mode(Db("NetSys.db.repair.bak")));

    ASSERT_TRUE(Start()) << (m_messages.empty() ? "" : m_messages[0]);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_FALSE(Exists("NetSys.db.repair.bak"));
    EXPECT_TRUE(Exists("NetSys.db.damaged"));
    EXPECT_EQ("ok", Sql(database, "PRAGMA integrity_check;"));
    std::vector<CHandle<CGroup>> vecGroups;
    CSingleton<CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    const int groups = static_cast<int>(vecGroups.size());
    EXPECT_GT(groups, 2500);
    EXPECT_LT(groups, 3000);
}

// A program database whose stored table definitions end in shell commands (as an import staged it
// before imports were checked), then damaged: the repair runs none of them and the devices come back.
TEST_F(StartupInitTest, TheRepairRunsNothingTheDamagedFileCarries)
{
    ASSERT_EQ("", Sql(Db("NetSys.db"), "INSERT INTO TInfo_Device (Name, Address, Port) VALUES "
                                       "('lobby', '192.0.2.10', 8000), ('gate', '192.0.2.11', 8000);"));
    MakeHostile("NetSys.db");
    BreakAGroupPage("NetSys.db");
    EXPECT_FALSE(Start());
    EXPECT_EQ("Take effect after reboot.", m_messages.empty() ? "" : m_messages.back());
    ASSERT_TRUE(Start()) << (m_messages.empty() ? "" : m_messages[0]);
    EXPECT_EQ(std::vector<std::string>(), Markers());
    EXPECT_EQ("lobby,gate",
              Sql(Db("NetSys.db"), "SELECT group_concat(Name) FROM (SELECT Name FROM TInfo_Device "
                                   "ORDER BY LSH);"));
    EXPECT_EQ(std::string::npos,
              Sql(Db("NetSys.db"), "SELECT group_concat(sql) FROM sqlite_schema;").find(".shell"));
}

// The program killed during the start-up's upgrade, at points of the tool's work: before it writes,
// at random moments while it fills the new copy, and once it is done but before the copy is put in
// place. The next start keeps every device and group and ends on the shipped version.
TEST_F(StartupInitTest, AKilledUpgradeLosesNoDeviceOrGroup)
{
    const std::string tool = Db("NetSysApp");
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pause(0, 60);
    struct Case
    {
        std::string name;
        std::string body;
    };
    std::vector<Case> cases = {
        {"before the tool writes", "kill -9 $PPID\nexit 1"},
        {"after the tool, before the copy", "\"" + tool + "\" \"$@\"\nkill -9 $PPID\nexit 1"},
    };
    for (int i = 0; i < 4; ++i)
    {
        const std::string ms = std::to_string(pause(random));
        cases.push_back(
            {"the tool killed after " + ms + " ms", "\"" + tool + "\" \"$@\" &\nsleep 0." +
                                                        std::string(3 - std::min<size_t>(3, ms.size()), '0') +
                                                        ms + "\nkill -9 $! $PPID\nexit 1"});
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::copy_file(ShellCoreTest::BinDir() / "maintain" / "NetSys.db.benchmark",
                                   Db("NetSys.db"), std::filesystem::copy_options::overwrite_existing);
        SetVersion("NetSys.db", "100000000");
        ASSERT_EQ("", Sql(Db("NetSys.db"), "INSERT INTO TInfo_Group (Name) VALUES ('lobby'), ('gate');"
                                           "INSERT INTO TInfo_Device (Name, Address, Port) VALUES "
                                           "('door', '192.0.2.7', 8000), ('yard', '192.0.2.8', 8000);"));
        std::filesystem::remove(Db("Killer.log"));
        AddFakeTool("Killer", c.body);
        UseTool("Killer");
        // The upgrade runs in a child process that the tool kills, as a kill or power cut would.
        const pid_t child = ::fork();
        ASSERT_NE(-1, child);
        if (child == 0)
        {
            QString error;
            UpgradeNetSysDb(error);
            ::_exit(0);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        UseTool("NetSysApp");
        EXPECT_TRUE(Start());
        EXPECT_EQ("gate,lobby",
                  Sql(Db("NetSys.db"), "SELECT group_concat(Name) FROM (SELECT Name FROM "
                                       "TInfo_Group WHERE Name IN ('lobby', 'gate') ORDER BY Name);"));
        EXPECT_EQ("door,yard", Sql(Db("NetSys.db"), "SELECT group_concat(Name) FROM (SELECT Name FROM "
                                                    "TInfo_Device ORDER BY Name);"));
        EXPECT_EQ("100020000", Version("NetSys.db"));
        FiniModule();
    }
}
