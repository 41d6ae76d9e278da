#pragma once
// What the user page and user dialog tests share: the shared models built and dropped with each
// test, and a way to act on the next modal dialog once its exec() runs.

#include "UserTestFixture.h"

#include "Public/Model/CModelMgr.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

class CUserUiFixture : public CUserTestFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CUserTestFixture::SetUp());
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    }

    void TearDown() override
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CUserTestFixture::TearDown();
    }

    template <typename Dialog> static void WhenModalShows(const std::function<void(Dialog*)>& fn)
    {
        QTimer::singleShot(0,
                           [fn]
                           {
                               auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
                               ASSERT_NE(pDialog, nullptr);
                               fn(pDialog);
                           });
    }

    static int OperationRows(int iCode)
    {
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        return static_cast<int>(
            QueryValue("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ?;", {iCode}));
    }
};
