#pragma once
// The system options dialog over a fresh application folder: "root" signed in beside "operator" (no
// rights), the stored settings loaded, played sounds and display-scale changes recorded, event-list
// rows and notices readable, and modal boxes answered by a callback.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Login/CSystemOptionWidget.h"
#include "Public/CEventModel.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "support/CountingSoundOutput.h"
#include "support/UiTestSupport.h"
#include "ui_shell/ShellTestFixture.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class COptionsFixture : public CShellFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CShellFixture::SetUp());
        Params().Init();
        ASSERT_NE(nullptr, Params().GetSystemParam());
        SetEventListReceiver(&m_events);
        m_pSound = std::make_unique<CCountingSoundOutput>(true);
        CSystemOptionWidget::ViewHooks hooks;
        hooks.setDisplayScale = [this](int iScale) { m_scales.push_back(iScale); };
        hooks.openKeyboard = [this](int iPort) { m_keyboardPorts.push_back(iPort); };
        CSystemOptionWidget::SetViewHooks(hooks);
        m_notices = std::make_unique<QSignalSpy>(
            Notices(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    }

    void TearDown() override
    {
        m_answer.stop();
        Vexmira::CSingleton<Vexmira::CSyncTimeMgr>::GetInstance()->StopThread();
        m_pSound.reset();
        CSystemOptionWidget::SetViewHooks({});
        SetEventListReceiver(nullptr);
        m_notices.reset();
        Params().Release();
        CShellFixture::TearDown();
    }

    static Vexmira::CSystemParamMgr& Params()
    {
        return *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    }
    static Vexmira::CSystemParam& System() { return *Params().GetSystemParam(); }
    static const Vexmira::SYSTEM_PARAM_DATA& Stored() { return System().GetData(); }
    static Vexmira::CEmailParam& Email() { return *Params().GetEmailParam(); }

    // The texts of the lower-right notices so far.
    QStringList NoticeTexts() const
    {
        QStringList texts;
        for (const QList<QVariant>& args : *m_notices)
            texts << args.at(0).toString();
        return texts;
    }

    // The event list's texts, newest first, once the posted rows arrived.
    QStringList EventTexts()
    {
        QCoreApplication::sendPostedEvents(&m_events);
        QStringList texts;
        for (int iRow = 0; iRow < m_events.rowCount(); ++iRow)
            texts << m_events.index(iRow, 1).data(Qt::ToolTipRole).toString();
        return texts;
    }

    // Each modal box that opens from now on goes to the callback, with its text when it is a
    // message box; the callback answers it (accept or reject).
    void AnswerModals(std::function<void(QDialog*, const QString&)> fnAnswer)
    {
        m_answer.stop();
        m_answer.disconnect();
        QObject::connect(&m_answer, &QTimer::timeout,
                         [this, fnAnswer]
                         {
                             auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                             if (pBox == nullptr || pBox == m_pLastModal)
                                 return;
                             m_pLastModal = pBox;
                             auto* pMessage = qobject_cast<CWarningDlg*>(pBox);
                             const QString strText = pMessage ? pMessage->GetText() : QString();
                             m_modalTexts << strText;
                             fnAnswer(pBox, strText);
                         });
        m_answer.start(10);
    }

    CEventModel m_events;
    std::unique_ptr<CCountingSoundOutput> m_pSound;
    std::vector<int> m_scales;
    // The ports the control keyboard was opened on again.
    std::vector<int> m_keyboardPorts;
    std::unique_ptr<QSignalSpy> m_notices;
    QStringList m_modalTexts;

private:
    QTimer m_answer;
    QPointer<QDialog> m_pLastModal;
};
