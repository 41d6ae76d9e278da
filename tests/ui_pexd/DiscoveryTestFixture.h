#pragma once
// The resource model with the super user signed in, the registry's models, the notice service, and
// world devices that answer LAN discovery, with their secrets made at run time.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/Model/CModelMgr.h"
#include "infomgr/GroupTestFixture.h"
#include "pexd/QtPexd.h"
#include "support/DiscoverableDevice.h"

#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <random>
#include <string>

class CDiscoveryFixture : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->Init();
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        std::mt19937 random(std::random_device{}());
        m_strSecret = "pw-" + std::to_string(random());
        m_strCode = "rc-" + std::to_string(random());
    }

    void TearDown() override
    {
        m_pWindow.reset();
        QtPexd::WaitForDiscoveryCalls(5000);
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CRootGroupFixture::TearDown();
    }

    // A world device that answers discovery; "admin" logs in with the fixture's secret.
    int AddDiscoverable(const std::string& strAddress, const std::string& strSerial, int iTypeCode = 0x2041,
                        QuadrelSim::DeviceKind kind = QuadrelSim::DeviceKind::Encoder)
    {
        return AddWorld(
            DiscoverableSetup(strAddress, PORT, strSerial, m_strSecret, m_strCode, iTypeCode, kind));
    }

    // The window of that mode, once it lists that many devices.
    QtPexd* OpenWindow(int iMode, int iRows)
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
        m_pWindow = std::make_unique<QtPexd>(iMode);
        m_pWindow->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Rows() == iRows; }, TimeLimit(5000))) << Rows() << " rows";
        return m_pWindow.get();
    }

    int Rows() const { return m_pWindow ? Table()->model()->rowCount() : -1; }
    CTableView* Table() const { return m_pWindow->findChild<CTableView*>("tableWidgetDevice"); }
    QString Cell(int iRow, int iColumn) const
    {
        return Table()->model()->index(iRow, iColumn).data().toString();
    }
    int RowOfSerial(const QString& strSerial) const
    {
        for (int i = 0; i < Rows(); ++i)
            if (Cell(i, 5) == strSerial)
                return i;
        return -1;
    }
    template <typename T> T* Child(const char* pszName) const { return m_pWindow->findChild<T*>(pszName); }

    void ClickRow(int iRow)
    {
        const QRect rect = Table()->visualRect(Table()->model()->index(iRow, 0));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    static QString LastNotice() { return CBusinessInterfaceMgr::Instance()->LastNotice(); }

    // Waits for the notice after a discovery call the window queued.
    bool WaitForNotice(const QString& strText)
    {
        return QTest::qWaitFor([&] { return LastNotice() == strText; }, TimeLimit(5000));
    }

    // Answers the next modal dialog with its default (accept) or by rejecting it.
    static void AnswerNextModal(bool bAccept)
    {
        auto* pTimer = new QTimer(QCoreApplication::instance());
        QObject::connect(pTimer, &QTimer::timeout, pTimer,
                         [pTimer, bAccept]
                         {
                             if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                             {
                                 bAccept ? pDialog->accept() : pDialog->reject();
                                 pTimer->deleteLater();
                             }
                         });
        pTimer->start(10);
    }

    std::string m_strSecret;
    std::string m_strCode;
    std::unique_ptr<QtPexd> m_pWindow;
};
