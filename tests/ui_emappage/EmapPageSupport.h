#pragma once
// The e-map page over a fresh application folder: root signed in, a device of six cameras, the groups
// Lobby (three cameras), Gate (one) and Yard (one), pictures drawn at run time in a folder whose name
// holds a space, and the shared models built over what the managers hold.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Emap/CElectronicMap.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/EmapModel.h"
#include "infomgr/GroupTestFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class EmapPageFixture : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CRootGroupFixture::SetUp());
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Init();
        ASSERT_TRUE(m_pictures.isValid());
        const auto channels = ChannelsOf(AddHandDevice("dev", 6));
        m_hLobby = Groups()->AddGroup("Lobby");
        m_hGate = Groups()->AddGroup("Gate");
        m_hYard = Groups()->AddGroup("Yard");
        for (int i = 0; i < 3; ++i)
            m_lobby.push_back(m_hLobby->AddStream(channels[i], APPEND));
        m_hGateCam = m_hGate->AddStream(channels[3], APPEND);
        m_hYardCam = m_hYard->AddStream(channels[4], APPEND);
        Maps()->Init();
    }

    void TearDown() override
    {
        m_pPage.reset();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        Maps()->Release();
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        CRootGroupFixture::TearDown();
    }

    static Vexmira::CEmapMgr* Maps() { return Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance(); }
    static Vexmira::CUserMgr& Users() { return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance(); }

    // A picture file drawn now; the format follows the ending.
    QString Picture(const QString& strName, const QSize& size)
    {
        const QString strPath = m_pictures.filePath(strName);
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(70, 90, 120));
        EXPECT_TRUE(image.save(strPath));
        return strPath;
    }

    Vexmira::CHandle<Vexmira::CEmap> AddMap(const Vexmira::CHandle<Vexmira::CGroup>& hGroup,
                                            const QString& strPath, const std::string& strName,
                                            double dScale = 1.0)
    {
        const auto hMap = Maps()->AddEmap(hGroup, QFile::encodeName(strPath).toStdString());
        EXPECT_FALSE(hMap.IsEmpty());
        if (!hMap.IsEmpty())
        {
            hMap->SetName(strName);
            hMap->SetScale(dScale);
        }
        return hMap;
    }

    // Builds the models over the managers and shows the page; waits for its picture when it has one.
    CElectronicMap& ShowPage(const QSize& size = QSize(1000, 700))
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
        m_pPage = std::make_unique<CElectronicMap>();
        m_pPage->resize(size);
        m_pPage->show();
        return *m_pPage;
    }

    EmapModel* Model() const { return m_pPage->Model(); }
    QModelIndex GroupRow(int iRow) const { return Model()->index(iRow, 0); }
    QModelIndex ChildRow(int iGroup, int iRow) const { return Model()->index(iRow, 0, GroupRow(iGroup)); }

    // Presses a tree row as the operator does.
    void Press(const QModelIndex& index)
    {
        m_pPage->findChild<CEMapGroupView*>("m_pGroupsTree")->setCurrentIndex(index);
        m_pPage->ClickedGroup(index);
    }

    bool WaitPicture()
    {
        return QTest::qWaitFor([this] { return m_pPage->IsPictureReady(); }, TimeLimit(10000));
    }

    // The rows of NetSys.db as the database shell prints them, one line each, fields split by '|'.
    QStringList Rows(const QString& strSql) const
    {
        QProcess shell;
        // The program's log writer may hold the database a moment: the shell waits for it.
        shell.start(QStringLiteral("/usr/bin/sqlite3"),
                    {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"),
                     QString::fromStdString(m_strAppDir + "/NetSys.db"), strSql});
        if (!shell.waitForFinished(TimeLimit(10000)))
            return {QStringLiteral("<sqlite3 did not finish>")};
        return QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_pictures{QDir::tempPath() + QStringLiteral("/emap pictures XXXXXX")};
    Vexmira::CHandle<Vexmira::CGroup> m_hLobby;
    Vexmira::CHandle<Vexmira::CGroup> m_hGate;
    Vexmira::CHandle<Vexmira::CGroup> m_hYard;
    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_lobby;
    Vexmira::CHandle<Vexmira::CStream> m_hGateCam;
    Vexmira::CHandle<Vexmira::CStream> m_hYardCam;
    std::unique_ptr<CElectronicMap> m_pPage;
};
