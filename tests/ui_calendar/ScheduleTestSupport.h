/*
 * Gives each schedule test its own world and puts the shared state back afterwards. SetUp copies
 * the database into a new folder, points the program's global directory at it, pins the time zone,
 * installs a manager for ScheduleFrame and hooks the message boxes; TearDown undoes this. A test
 * queues its answers in s_answers before the action that asks, and can read the questions from
 * s_questions. Count and RecordingRows query the database directly.
 */
#pragma once
// The schedule editor's tests: a fresh program folder (its path holds a space) with the factory copy
// of NetSys.db, a template manager of its own per test, the time zone pinned, and question boxes
// answered by a script.

#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/CRecordScheduleMgr.h"
#include "Public/CWarningDlg.h"
#include "Public/ModuleText.h"
#include "Public/Schedule/CGraphicsView.h"
#include "Public/Schedule/ScheduleDayScene.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "support/LocalTimeTestSupport.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class CFreshScheduleMgr : public Vexmira::CRecordScheduleMgr
{
};

class CScheduleStoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vx schedule XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so pattern holds the real path
        // afterwards.
        ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
        m_strAppDir = pattern;
        std::filesystem::copy_file(std::filesystem::path(VX_BINARY_DIR) / "bin" / "maintain" /
                                       "NetSys.db.benchmark",
                                   std::filesystem::path(m_strAppDir) / "NetSys.db");
        // Done before the directory changes, so that no connection stays open on another folder's
        // database.
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        Vexmira::ApplicationDirectory = m_strAppDir + "/";
        // POSIX counts the offset westwards, so this is eight hours ahead of UTC, with no summer
        // time.
        m_zone.Pin("CST-8");
        m_pManager = std::make_unique<CFreshScheduleMgr>();
        ScheduleFrame::SetTemplateManager(m_pManager.get());
        s_answers.clear();
        s_questions.clear();
        m_pfnOldHook = SetMessageBoxHook(&ScriptedAnswer);
    }

    void TearDown() override
    {
        SetMessageBoxHook(m_pfnOldHook);
        // The frame holds only a plain pointer, so it is cleared before the manager is destroyed.
        ScheduleFrame::SetTemplateManager(nullptr);
        m_pManager.reset();
        m_zone.Restore();
        Vexmira::ReleaseDatabaseConnections();
        std::error_code ignored;
        // The error_code form doesn't throw, so a leftover folder cannot fail a test.
        std::filesystem::remove_all(m_strAppDir, ignored);
        EXPECT_TRUE(s_answers.isEmpty()) << "questions expected but not asked";
    }

    // Every question asked is recorded; the answers given are taken in order (1 yes, 0 no).
    static int ScriptedAnswer(const QString&, const QString& strText, bool)
    {
        s_questions << strText;
        // A question with no answer queued gets no.
        return s_answers.isEmpty() ? 0 : s_answers.takeFirst();
    }

    static int64_t Count(const std::string& sql, const Vexmira::CSQLiteParams& params = {})
    {
        // Stays -1 if the query delivers no value, which keeps that case apart from a count of 0.
        int64_t value = -1;
        Vexmira::QueryInt(sql, params, value);
        return value;
    }

    // Every TCfg_RecordingTime row as "day row: begin-end type", in key order.
    static QStringList RecordingRows()
    {
        QStringList rows;
        Vexmira::QueryRows("SELECT RecordScheduleLSH, BeginTime, EndTime, RecordType FROM TCfg_RecordingTime "
                           "ORDER BY LSH;",
                           {},
                           [&rows](const Vexmira::CSQLite3Recordset& rs)
                           {
                               rows << QStringLiteral("%1: %2-%3 %4")
                                           .arg(rs.GetInt(0))
                                           .arg(QString::fromStdString(rs.GetString(1)),
                                                QString::fromStdString(rs.GetString(2)))
                                           .arg(rs.GetInt(3));
                           });
        return rows;
    }

    // Static because the hook is a plain function without a fixture object; SetUp therefore
    // empties both lists for each test.
    static inline QList<int> s_answers;
    static inline QStringList s_questions;
    std::string m_strAppDir;
    CTimeZonePin m_zone;
    std::unique_ptr<CFreshScheduleMgr> m_pManager;
    MessageBoxHook m_pfnOldHook = nullptr;
};
