#pragma once
// Decoder management over the simulated world: decoders of types 701, 706 and 28 and the boards of a
// matrix, a fresh decoder list, the page's right granted, and what the operator is told and the host's
// operation log keeps.
#include "wallux/WallFixture.h"

#include "module/CallBack/CLogCallBack.h"
#include "module/ScreenMgr/CWallModelMgr.h"
#include "ui/CWallModels.h"
#include "ui/DecodeDevModel.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>

namespace wallmgmt
{

struct tagLogEntry
{
    int Type = 0;
    int DeviceLSH = 0;
    std::string Text;
};

inline std::mutex s_mtxLog;
inline std::vector<tagLogEntry> s_vecLog;

inline bool RecordLog(int32_t iDevice, int32_t, int32_t, uint32_t, uint32_t, int32_t iType,
                      const char* pszText, int32_t, bool, int32_t, bool, int32_t)
{
    std::lock_guard lock(s_mtxLog);
    s_vecLog.push_back({iType, iDevice, pszText != nullptr ? pszText : ""});
    return true;
}

class DecoderMgmtWorld : public WallWorld
{
protected:
    void SetUp() override
    {
        WallWorld::SetUp();
        Rights().SetDecoderManageRight(true);
        Vexmira::CSingleton<Wallux::CLogCallBack>::GetInstance()->SetAddOperationLogCallBack(&RecordLog);
        {
            std::lock_guard lock(s_mtxLog);
            s_vecLog.clear();
        }
        Wallux::SetInfoPopupObserver([this](const QString& strText) { m_vecPopups.push_back(strText); });
        DropListModel();
    }

    void TearDown() override
    {
        DropListModel();
        Wallux::SetInfoPopupObserver({});
        Vexmira::CSingleton<Wallux::CLogCallBack>::GetInstance()->SetAddOperationLogCallBack(nullptr);
        Rights().SetDecoderManageRight(false);
        WallWorld::TearDown();
    }

    static Wallux::CWallRights& Rights() { return *Vexmira::CSingleton<Wallux::CWallRights>::GetInstance(); }

    // The next list is made from the decoders the test has at the time it asks.
    static void DropListModel()
    {
        auto& registry = *Vexmira::CSingleton<Wallux::CWallModelMgr>::GetInstance();
        QObject* pOld = registry.GetModel(Wallux::CWallModelMgr::DECODER_LIST_MODEL);
        registry.UnregisterModel(Wallux::CWallModelMgr::DECODER_LIST_MODEL);
        delete pOld;
    }

    // A decoder of the world only, not of the library.
    static int WorldDecoder(const std::string& strAddress, int iType, const std::string& strSerial = "")
    {
        return AddWorld(DecoderSetup(strAddress, iType, strSerial));
    }

    // A decoder of the world and of the library, stored, not logged in.
    static Wallux::CHandle<Wallux::CDecoder> Listed(const std::string& strName, const std::string& strAddress,
                                                    int iType = 28)
    {
        WorldDecoder(strAddress, iType);
        Wallux::tagDecoderData rec = Record(strName, strAddress);
        rec.SubSysType = static_cast<uint16_t>(iType);
        return Add(rec);
    }

    static std::vector<tagLogEntry> Log()
    {
        std::lock_guard lock(s_mtxLog);
        return s_vecLog;
    }
    static std::vector<int> LogTypes()
    {
        std::vector<int> vecTypes;
        for (const tagLogEntry& entry : Log())
            vecTypes.push_back(entry.Type);
        return vecTypes;
    }

    std::string Rows(const std::string& strWhere = "1") const
    {
        return Scalar("SELECT COUNT(*) FROM TInfo_Decoder WHERE " + strWhere + ";");
    }

    // Runs on the next modal dialog once it shows (the one the code under test opens with exec()).
    static void OnNextModal(std::function<void(QDialog*)> fnAct)
    {
        QTimer::singleShot(0, qApp,
                           [fnAct]
                           {
                               auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                               if (pDialog != nullptr)
                                   fnAct(pDialog);
                           });
    }
    // Runs on the first modal dialog of that class to show within the next few seconds.
    template <typename Dialog> static void WhenModal(std::function<void(Dialog*)> fnAct)
    {
        auto* pTimer = new QTimer(qApp);
        auto iTries = std::make_shared<int>(0);
        QObject::connect(pTimer, &QTimer::timeout, pTimer,
                         [pTimer, fnAct, iTries]
                         {
                             auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
                             if (pDialog == nullptr && ++*iTries < 500)
                                 return;
                             pTimer->stop();
                             pTimer->deleteLater();
                             if (pDialog != nullptr)
                                 fnAct(pDialog);
                         });
        pTimer->start(10);
    }
    static void AnswerNextQuestion(bool bOk)
    {
        OnNextModal(
            [bOk](QDialog* pDialog)
            {
                auto* pQuestion = qobject_cast<Wallux::CWarnDlg*>(pDialog);
                if (pQuestion != nullptr && bOk)
                    pQuestion->OkButton()->click();
                else
                    pDialog->close();
            });
    }

    std::vector<QString> m_vecPopups;
};

} // namespace wallmgmt
