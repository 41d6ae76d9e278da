// The logins remembered for the add dialogs: held in memory for the run, never in a settings store,
// and wiped on request.

#include "Public/Model/CTempSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Hands out the one shared object, so whatever a test stores is still there for the next one
// unless the fixture wipes it.
CTempSettings& Remembered()
{
    return *Vexmira::CSingleton<CTempSettings>::GetInstance();
}

// Every file below the folder, hidden ones too.
QStringList FilesBelow(const QString& strRoot)
{
    QStringList files;
    // QDir::Hidden matters for folders as well as files: without it the iterator would not go into
    // a hidden folder such as the .config used below.
    QDirIterator it(strRoot, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

class TempSettingsTest : public ::testing::Test
{
protected:
    // The wipe runs before and after each test because the shared object outlives them all: the
    // first removes what other code left, the second leaves nothing behind.
    void SetUp() override { CTempSettings::Clear(); }
    void TearDown() override { CTempSettings::Clear(); }
};

} // namespace

TEST_F(TempSettingsTest, DeviceAndNVRLoginsAreKeptApartAndAbsentKeysGiveTheDefault)
{
    QString strUser;
    QString strPassword;
    // Both strings are outputs. With nothing stored, the call supplies the user name "admin" and
    // an empty password itself.
    Remembered().GetOfferedDeviceLogin(strUser, strPassword);
    EXPECT_EQ("admin", strUser) << "nothing added yet this run";
    EXPECT_TRUE(strPassword.isEmpty());
    EXPECT_FALSE(Remembered().GetValue(CTempSettings::KeyNVRUser).isValid());
    EXPECT_EQ("fallback", Remembered().GetValue(CTempSettings::KeyNVRUser, "fallback").toString());

    Remembered().RememberDeviceLogin("operator", "Remembered-Pw-1");
    Remembered().GetOfferedDeviceLogin(strUser, strPassword);
    EXPECT_EQ("operator", strUser);
    EXPECT_EQ("Remembered-Pw-1", strPassword);
    EXPECT_FALSE(Remembered().GetValue(CTempSettings::KeyNVRUser).isValid());
    EXPECT_FALSE(Remembered().GetValue(CTempSettings::KeyNVRPassword).isValid());

    Remembered().RememberNVRLogin(QString::fromUtf8("Überwacher"), "nvr-pw");
    EXPECT_EQ(QString::fromUtf8("Überwacher"), Remembered().GetValue(CTempSettings::KeyNVRUser).toString());
    EXPECT_EQ("nvr-pw", Remembered().GetValue(CTempSettings::KeyNVRPassword).toString());
    EXPECT_EQ("operator", Remembered().GetValue(CTempSettings::KeyDeviceUser).toString());
    EXPECT_EQ("Remembered-Pw-1", Remembered().GetValue(CTempSettings::KeyDevicePassword).toString());

    // A login without a user name is no login to offer.
    Remembered().RememberDeviceLogin("", "orphan");
    // The two strings still hold "operator" and "Remembered-Pw-1" here, so this also shows that
    // the call overwrites both and never leaves an older password next to the default user.
    Remembered().GetOfferedDeviceLogin(strUser, strPassword);
    EXPECT_EQ("admin", strUser);
    EXPECT_TRUE(strPassword.isEmpty());

    // An invalid value forgets the key.
    Remembered().SetValue(CTempSettings::KeyNVRPassword, QVariant());
    // Only the named key is dropped; the user name stored with that password stays.
    EXPECT_FALSE(Remembered().GetValue(CTempSettings::KeyNVRPassword).isValid());
    EXPECT_TRUE(Remembered().GetValue(CTempSettings::KeyNVRUser).isValid());
}

TEST_F(TempSettingsTest, AWipeLeavesNothingAndNoStoreFileIsEverWritten)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Both variables are redirected before any login is stored, so code that looks up the home
    // folder from then on finds the empty temporary one.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());

    Remembered().RememberDeviceLogin("admin", "Remembered-Pw-1");
    Remembered().RememberNVRLogin("admin", "nvr-pw");
    EXPECT_FALSE(Remembered().IsEmpty());
    // This only reads. QSettings writes no file for a store in which nothing was set, so the check
    // does not disturb the file search below.
    EXPECT_TRUE(QSettings("Temporary", QString()).allKeys().isEmpty());
    CTempSettings::Clear();
    EXPECT_TRUE(Remembered().IsEmpty());
    for (const QString& strKey : {CTempSettings::KeyDeviceUser, CTempSettings::KeyDevicePassword,
                                  CTempSettings::KeyNVRUser, CTempSettings::KeyNVRPassword})
        EXPECT_FALSE(Remembered().GetValue(strKey).isValid()) << strKey.toStdString();

    EXPECT_TRUE(FilesBelow(home.path()).isEmpty()) << FilesBelow(home.path()).join(' ').toStdString();
    // The working folder may hold unrelated files, so only paths containing "Temporary" count.
    EXPECT_TRUE(FilesBelow(QDir::currentPath()).filter("Temporary").isEmpty());
    qputenv("HOME", oldHome);
    // qgetenv gives a null array for an unset variable. Putting that back with qputenv would leave
    // the variable defined but empty, so it is removed instead.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}
