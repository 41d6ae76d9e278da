#pragma once
// The alarm road under the alarm panel: the alarm fixture's encoder "DVR" with its four cameras in a
// group, root signed in, the zone pinned to CST-8, the local logs running, the shared models built, and every
// message box answered by the test.

#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "alarms/AlarmFixture.h"
#include "support/LocalTimeTestSupport.h"
#include "support/ModelTester.h"

#include <QString>
#include <QStringList>

#include <string>

class CAlarmUiFixture : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        m_zone.Pin("CST-8");
        ASSERT_NO_FATAL_FAILURE(CAlarmFixture::SetUp());
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Init();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
        s_lstBoxes.clear();
        s_iAnswer = 0;
        m_pfnOldHook = SetMessageBoxHook(&Answer);
    }
    void TearDown() override
    {
        SetMessageBoxHook(m_pfnOldHook);
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        CAlarmFixture::TearDown();
        m_zone.Restore();
    }

    // "title|text" of every box asked, and the answer every box gets.
    static inline QStringList s_lstBoxes;
    static inline int s_iAnswer = 0;

    static int Answer(const QString& strTitle, const QString& strText, bool bQuestion)
    {
        (void)bQuestion;
        s_lstBoxes.append(strTitle + "|" + strText);
        return s_iAnswer;
    }

    static int CountRows(const std::string& strSql)
    {
        int iCount = -1;
        Vexmira::QueryRows(strSql, {},
                           [&iCount](const Vexmira::CSQLite3Recordset& rs) { iCount = rs.GetInt(0); });
        return iCount;
    }

    MessageBoxHook m_pfnOldHook = nullptr;
    CTimeZonePin m_zone;
};
