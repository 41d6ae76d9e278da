#pragma once
// Fixture of the snapshot-mail tests: the super user signed in, the settings loaded, the mail library
// trusting the tests' CA, and a script for a server that wants the stored account's login.

#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "infomgr/SignedInTestFixture.h"
#include "support/SmtpTestServer.h"

#include <postrel/PostrelControl.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

class CMailFixture : public CSignedInFixture
{
protected:
    static constexpr const char* kPassword = "pa:ss w\xc3\xb6rd";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CSignedInFixture::SetUp());
        ASSERT_TRUE(m_dir.isValid());
        Postrel::ResetControl();
        Postrel::SetCaFile(SmtpTestServer::CaFile().toStdString());
        m_script.user = "desk@example.com";
        m_script.password = kPassword;
    }
    void TearDown() override
    {
        Postrel::ResetControl();
        EXPECT_EQ(0, Postrel::LiveMailCount());
        CSignedInFixture::TearDown();
    }

    static Vexmira::CEmailParam& Email() { return *Params().GetEmailParam(); }

    // Settings for the server, as the options page stores them.
    void Configure(const SmtpTestServer& server, const std::string& from = "desk@example.com",
                   const std::string& to = "guard@example.com")
    {
        ASSERT_TRUE(Email().SetSMTPAddr("127.0.0.1"));
        Email().SetSMTPPort(server.Port());
        ASSERT_TRUE(Email().SetSMTPPwd(kPassword));
        ASSERT_TRUE(Email().SetEmailFrom(from));
        ASSERT_TRUE(Email().SetEmailTo(to));
    }

    // An operator without the e-mail right takes over from the super user.
    static void SignInWithoutMailRight()
    {
        ASSERT_NE(nullptr, Users().AddUser("oper", "pw", 2));
        ASSERT_TRUE(Users().Login("oper", "pw"));
        ASSERT_FALSE(Users().HasRight(Vexmira::RIGHT_SEND_EMAIL, -1));
    }

    // A file of size bytes in the test's folder.
    std::string Picture(const QString& name, qsizetype size = 100)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'p'));
        return file.fileName().toStdString();
    }

    SmtpScript m_script;
    QTemporaryDir m_dir;
};
