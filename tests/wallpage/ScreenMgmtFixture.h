#pragma once
// The screen side of the wall management over the simulated world: the library's models made anew for
// each test, what the operator is told (pop-ups and balloons), the host's operation log, and helpers that
// answer the modal dialogs a page opens.
#include "WallOpsFixture.h"

#include "DataProcess/CSQLite3Database.h"
#include "Public/CToolTip.h"
#include "module/CallBack/CLogCallBack.h"
#include "module/ResourceData/WalluxDatabase.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CWallModelMgr.h"
#include "ui/CWallModels.h"
#include "ui/ScreenModel.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvwallGroupModelEx.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <mutex>

namespace wallmgmt
{

// The codes of the host's operation log, as the page tests' recorder keeps them.
inline std::vector<int> LogCodes()
{
    std::lock_guard lock(wallops::s_mtxLog);
    return wallops::s_vecLogCodes;
}

// The answers still waiting for their dialog; a test's end drops them.
inline std::vector<QPointer<QTimer>>& PendingAnswers()
{
    static std::vector<QPointer<QTimer>> s_vec;
    return s_vec;
}

inline void DropPendingAnswers()
{
    for (const QPointer<QTimer>& pTimer : PendingAnswers())
        delete pTimer.data();
    PendingAnswers().clear();
}

// Runs fn on the next modal dialog of type D once it shows; gives up after about 3 s of the event loop.
template <typename D> void OnNextDialog(std::function<void(D*)> fn)
{
    auto* pTimer = new QTimer(qApp);
    PendingAnswers().emplace_back(pTimer);
    auto iTicks = std::make_shared<int>(0);
    QObject::connect(pTimer, &QTimer::timeout, pTimer,
                     [pTimer, fn, iTicks]
                     {
                         if (auto* pDialog = qobject_cast<D*>(QApplication::activeModalWidget()))
                         {
                             pTimer->stop();
                             pTimer->deleteLater();
                             fn(pDialog);
                         }
                         else if (++*iTicks > 300)
                         {
                             pTimer->stop();
                             pTimer->deleteLater();
                         }
                     });
    pTimer->start(10);
}

class ScreenWorld : public WallWorld
{
protected:
    void SetUp() override
    {
        WallWorld::SetUp();
        Vexmira::CSingleton<Wallux::CLogCallBack>::GetInstance()->SetAddOperationLogCallBack(
            &wallops::RecordLog);
        {
            std::lock_guard lock(wallops::s_mtxLog);
            wallops::s_vecLogCodes.clear();
        }
        Wallux::SetInfoPopupObserver([this](const QString& strText) { m_vecPopups.push_back(strText); });
    }

    void TearDown() override
    {
        DropPendingAnswers();
        DropModels();
        Wallux::SetInfoPopupObserver({});
        Vexmira::CSingleton<Wallux::CLogCallBack>::GetInstance()->SetAddOperationLogCallBack(nullptr);
        WallWorld::TearDown();
    }

    // The shared models as the wall page's start-up makes them, from what the managers hold now.
    static void MakeModels()
    {
        DropModels();
        Wallux::CreateWallModels();
    }
    static void DropModels()
    {
        auto& models = *Vexmira::CSingleton<Wallux::CWallModelMgr>::GetInstance();
        for (int iKey : {Wallux::CWallModelMgr::DECODER_TREE_MODEL, Wallux::CWallModelMgr::SCREEN_MODEL})
        {
            QObject* pModel = models.GetModel(iKey);
            models.UnregisterModel(iKey);
            delete pModel;
        }
    }

    // A background stored and built through the control centre.
    static Wallux::tagScreenBackGroundData Background(const std::string& strName, int iRows, int iColumns)
    {
        Wallux::tagScreenBackGroundData rec;
        Vexmira::CopyFixedText(rec.BackgroundName, strName);
        rec.RowNum = iRows;
        rec.ColumnNum = iColumns;
        EXPECT_TRUE(Centre().AddScreen(rec)) << strName;
        return rec;
    }

    // The stored backgrounds' names in table order.
    static std::vector<std::string> StoredNames()
    {
        std::vector<Wallux::tagScreenBackGroundData> vecRows;
        Wallux::CScreenBackGroundDataProcess::Select(vecRows);
        std::vector<std::string> vecNames;
        for (const auto& rec : vecRows)
            vecNames.emplace_back(rec.BackgroundName);
        return vecNames;
    }

    static int RegionRows(int iOutputLsh)
    {
        std::vector<Wallux::tagDecoderOutputRegion> vecRegions;
        Mgr().GetOutputRegions(vecRegions, iOutputLsh);
        return static_cast<int>(vecRegions.size());
    }

    // The database refuses every insert into the table from now on.
    static void RefuseInserts(const std::string& strTable)
    {
        Wallux::GetResourceSysDatabase()->Exec("CREATE TRIGGER vx_test_refuse BEFORE INSERT ON " + strTable +
                                               " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }

    static QString Balloon()
    {
        const CToolLabel* pLabel = CToolLabel::Instance();
        return pLabel != nullptr && pLabel->isVisible() ? pLabel->text() : QString();
    }

    static Wallux::CHandle<Wallux::CDecOutput> Output(const Wallux::CHandle<Wallux::CDecoder>& hDecoder,
                                                      int iNo)
    {
        Wallux::CHandle<Wallux::CDecOutput> hOutput;
        hDecoder->GetOutputByNo(iNo, hOutput);
        return hOutput;
    }

    std::vector<QString> m_vecPopups;
};

} // namespace wallmgmt
