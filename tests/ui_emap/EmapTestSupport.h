/*
 * Gives tests of map items a map on screen without the real page. The fake page stores each
 * request it gets in the order made, and the fixture holds that page beside a scene, its view and
 * one map picture. A test acts on the items, then reads the fake's two logs.
 */
#pragma once

#include "Emap/CEMapNode.h"
#include "Emap/CEMapSceneHarness.h"
#include "Emap/IEMapPage.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStringList>

#include <vector>

// Records what the map items ask of the page.
class FakeEmapPage : public IEMapPage
{
public:
    struct RatioCall
    {
        bool bEmit;
        double x;
        double y;
    };

    void MoveMapToRatio(bool bEmit, double x, double y) override { ratios.push_back({bEmit, x, y}); }
    void on_m_pBtnModifyCamera_clicked() override { calls << "ModifyCamera"; }
    void on_m_pRemoveHotspot_clicked() override { calls << "RemoveHotspot"; }
    void ClearHotspotAlarm() override { calls << "ClearHotspotAlarm"; }
    void OnClickModHotRegion() override { calls << "ModHotRegion"; }
    void OnClickDeleteHotRegion() override { calls << "DeleteHotRegion"; }
    void OnGotoLinkMap() override { calls << "GotoLinkMap"; }
    void ClearLinkedMapAlarm(int iMapLSH) override
    {
        calls << QStringLiteral("ClearLinkedMapAlarm %1").arg(iMapLSH);
    }

    std::vector<RatioCall> ratios;
    QStringList calls;
};

// A shown view over the harness's scene holding one map picture; markers are made as its children.
struct EmapSceneFixture
{
    explicit EmapSceneFixture(int iMapWidth = 400, int iMapHeight = 300)
        : harness(QSize(iMapWidth, iMapHeight), QSize(800, 600)), scene(harness.Scene()),
          view(harness.View()), pMap(harness.Map())
    {
        // A fixed rect keeps the view from following the scene's own bounds, which would shift
        // view points as items are added.
        view.setSceneRect(-100, -100, 1000, 800);
        view.show();
    }

    // Goes from item to scene to viewport coordinates, so the result can serve as a mouse
    // position.
    QPoint ViewPoint(const QGraphicsItem* pItem, const QPointF& local) const
    {
        return view.mapFromScene(pItem->mapToScene(local));
    }

    // Declared first: members are built in this order, and the two references and pMap are taken
    // from it.
    CEMapSceneHarness harness;
    QGraphicsScene& scene;
    QGraphicsView& view;
    CEMapNode* pMap = nullptr;
    FakeEmapPage page;
};
