#pragma once
// Page-manager state is process-wide: every test starts with no page, no view and the factory in.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/CPageMgr.h"
#include "Pages/PageFactory.h"
#include "Shell/CViewMgr.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

inline CPageMgr* Pages()
{
    return Vexmira::CSingleton<CPageMgr>::GetInstance();
}

class CPageStateGuard
{
public:
    CPageStateGuard()
    {
        // Made once, as the application object does.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        // No TV-wall library: its pages are absent.
        Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(std::string());
        InstallPageFactory();
        Reset();
    }
    ~CPageStateGuard() { Reset(); }

    static void Reset()
    {
        GetViewMgr()->Clear();
        Pages()->DeleteAllPages();
        Pages()->SetMainWindow(nullptr);
        Pages()->ResetViewIndex();
    }
};

// Stands for a page frame: the page manager reaches frames only through these invokable slots.
class CFrameProbe : public QWidget
{
    Q_OBJECT

public:
    explicit CFrameProbe(QWidget* pParent) : QWidget(pParent) {}
    Q_INVOKABLE void ShowPage(int iType) { m_vecShown.push_back(iType); }
    Q_INVOKABLE void OnOpenSystem(int iTab) { m_vecSystem.push_back(iTab); }

    std::vector<int> m_vecShown;
    std::vector<int> m_vecSystem;
};

// Answers each modal dialog that opens while it lives, and counts them.
class CModalAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit CModalAnswerer(std::function<void(QWidget*)> fnAnswer) : m_fnAnswer(std::move(fnAnswer))
    {
        connect(&m_timer, &QTimer::timeout, this, &CModalAnswerer::Poll);
        m_timer.start(20);
    }
    int Count() const { return m_iCount; }
    QStringList Classes() const { return m_listClasses; }

private:
    void Poll()
    {
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal == nullptr || pModal == m_pLast)
        {
            return;
        }
        m_pLast = pModal;
        ++m_iCount;
        m_listClasses << pModal->metaObject()->className();
        m_fnAnswer(pModal);
    }

    std::function<void(QWidget*)> m_fnAnswer;
    QTimer m_timer;
    QPointer<QWidget> m_pLast;
    int m_iCount = 0;
    QStringList m_listClasses;
};
