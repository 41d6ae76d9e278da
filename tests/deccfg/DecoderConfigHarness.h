#pragma once
// The decoder configuration dialog over the simulated world, opened the way the decoder management page
// opens it (RunDecoderConfig on the decoder's login id): a decoder of a profile (its device type) in the
// world and held by the library's decoder manager, steps run while the dialog is up, edits through
// QTest, the writes read back from the SDK journal and the decoder's stored blocks.

#include "wallux/DecoderWorldFixture.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "ui/DecoderConfig/CDecoderConfig.h"
#include "ui/DecoderConfig/ui_DecodeWndConfig.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"

#include <quadrel/SimControl.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The block the decoder stores for the command and channel.
inline std::vector<uint8_t> Peek(int id, uint32_t nCommand, int32_t iChannel = -1)
{
    std::vector<uint8_t> vecBytes;
    EXPECT_TRUE(QuadrelSim::PeekConfig(id, nCommand, iChannel, &vecBytes)) << nCommand;
    return vecBytes;
}

// Answers every question box with OK (or Cancel from the given count on) while it lives, keeping the
// questions' texts in order; the pop-up notices are kept too.
class CDecoderAnswers
{
public:
    explicit CDecoderAnswers(int iCancelFrom = -1) : m_iCancelFrom(iCancelFrom)
    {
        Wallux::SetInfoPopupObserver([this](const QString& strText) { m_lstNotices << strText; });
        m_pTimer = new QTimer();
        m_pTimer->setInterval(5);
        QObject::connect(m_pTimer, &QTimer::timeout,
                         [this]
                         {
                             auto* pBox = qobject_cast<Wallux::CWarnDlg*>(QApplication::activeModalWidget());
                             if (pBox == nullptr)
                                 return;
                             m_lstQuestions << pBox->GetBrowser()->toPlainText();
                             if (m_iCancelFrom >= 0 && m_lstQuestions.size() > m_iCancelFrom)
                                 pBox->close();
                             else
                                 pBox->OkButton()->click();
                         });
        m_pTimer->start();
    }
    ~CDecoderAnswers()
    {
        Wallux::SetInfoPopupObserver({});
        delete m_pTimer;
    }
    CDecoderAnswers(const CDecoderAnswers&) = delete;
    CDecoderAnswers& operator=(const CDecoderAnswers&) = delete;

    const QStringList& Questions() const { return m_lstQuestions; }
    const QStringList& Notices() const { return m_lstNotices; }

private:
    int m_iCancelFrom;
    QTimer* m_pTimer = nullptr;
    QStringList m_lstQuestions;
    QStringList m_lstNotices;
};

class CDecoderConfigFixture : public DecoderWorld
{
protected:
    void SetUp() override
    {
        DecoderWorld::SetUp();
        Vexmira::CSingleton<Wallux::CWallRights>::GetInstance()->SetDecoderManageRight(true);
    }
    void TearDown() override
    {
        Wallux::SetDecoderConfigWatcher({});
        Vexmira::CSingleton<Wallux::CWallRights>::GetInstance()->SetDecoderManageRight(false);
        DecoderWorld::TearDown();
    }

    // A decoder of the profile (its device type) in the world and held, logged in, by the manager; its
    // world id in *pId. The serial's characters 3 and 4 are "64" for the type-255 decoders that count
    // as 701.
    Wallux::CHandle<Wallux::CDecoder> AddProfile(
        int iType, const std::string& strAddress, int* pId = nullptr,
        const std::function<void(QuadrelSim::DeviceSetup&)>& fnSetup = {})
    {
        QuadrelSim::DeviceSetup setup = DecoderSetup(strAddress, iType, "DEC64-" + std::to_string(iType));
        if (fnSetup)
            fnSetup(setup);
        const int id = AddWorld(setup);
        if (pId != nullptr)
            *pId = id;
        Wallux::CHandle<Wallux::CDecoder> hDecoder =
            Add(Record("deccfg " + std::to_string(iType), strAddress));
        EXPECT_FALSE(hDecoder.IsEmpty());
        if (!hDecoder.IsEmpty() && hDecoder->GetUserID() < 0)
            hDecoder->Login();
        EXPECT_GE(hDecoder->GetUserID(), 0);
        return hDecoder;
    }

    // Runs the dialog on the decoder's login id, fnSteps while it is up (journal cleared after the first
    // records); the dialog is closed by its close button after the steps unless they closed it. False
    // when it did not open.
    static bool RunDialog(const Wallux::CHandle<Wallux::CDecoder>& hDecoder,
                          const std::function<void(Wallux::CDecoderConfig&)>& fnSteps)
    {
        QWidget parent;
        parent.show();
        bool bRan = false;
        Wallux::SetDecoderConfigWatcher(
            [&](Wallux::CDecoderConfig* pConfig)
            {
                QuadrelSim::ClearJournal();
                QPointer<Wallux::CDecoderConfig> guard(pConfig);
                QTimer::singleShot(0, pConfig,
                                   [&, guard]
                                   {
                                       bRan = true;
                                       fnSteps(*guard);
                                       if (!guard.isNull() && guard->isVisible())
                                           guard->accept();
                                   });
            });
        const bool bOpened = Wallux::RunDecoderConfig(hDecoder->GetUserID(), &parent);
        Wallux::SetDecoderConfigWatcher({});
        return bOpened && bRan;
    }

public:
    static Ui_DecodeWndConfig& Form(Wallux::CDecoderConfig& dialog) { return *dialog.Form(); }
    static void ShowPage(Wallux::CDecoderConfig& dialog, int iRow)
    {
        Form(dialog).m_pListWidget->setCurrentRow(iRow);
    }
    static void Save(Wallux::CDecoderConfig& dialog)
    {
        QTest::mouseClick(Form(dialog).m_pSaveBtn, Qt::LeftButton);
    }
    static void Close(Wallux::CDecoderConfig& dialog)
    {
        QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
    }

    static void SetText(QLineEdit* pEdit, const QString& strText)
    {
        pEdit->selectAll();
        pEdit->setText(strText);
    }

protected:
    static std::string Argument(const std::string& strArguments, const std::string& strName)
    {
        const std::string strKey = strName + "=";
        for (size_t nAt = strArguments.find(strKey); nAt != std::string::npos;
             nAt = strArguments.find(strKey, nAt + 1))
        {
            if (nAt != 0 && strArguments[nAt - 1] != ' ' && strArguments[nAt - 1] != ',')
                continue;
            const size_t nBegin = nAt + strKey.size();
            const size_t nEnd = strArguments.find(',', nBegin);
            return strArguments.substr(nBegin, nEnd == std::string::npos ? std::string::npos : nEnd - nBegin);
        }
        return std::string();
    }

    // The configuration calls of the journal since it was cleared, as "command/channel" ("=0" after a
    // refused one).
    static std::vector<std::string> JournalCalls(const std::string& strFunction)
    {
        std::vector<std::string> vecCalls;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function != strFunction)
                continue;
            vecCalls.push_back(Argument(entry.arguments, "command") + "/" +
                               Argument(entry.arguments, "channel") + (entry.result != 0 ? "" : "=0"));
        }
        return vecCalls;
    }
    static std::vector<std::string> JournalSets() { return JournalCalls("QDR_SetDVRConfig"); }
    static std::vector<std::string> JournalGets() { return JournalCalls("QDR_GetDVRConfig"); }
};
