/*
 * Gives the tab tests a shown bar they can operate with the mouse and a way to hand a drag
 * straight to a scene. TabBar joins a scene and its view, turns the scene's signals into lines of
 * text in one log, and sends mouse events to the viewport at points worked out from the tabs'
 * current places. DeliverDrag bypasses the view and the system's drag loop, so a drop can be
 * tested without a real drag.
 */
#pragma once

#include "Public/CTabItem.h"
#include "Public/CTabScene.h"
#include "Public/CTabView.h"

#include <QApplication>
#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTest>

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// One page frame's tab bar, shown, with its reports written to a log in the order they came.
struct TabBar
{
    explicit TabBar(int iWidth = 1000, const QStringList& texts = {}, const QList<int>& data = {})
        : view(&scene)
    {
        view.resize(iWidth, 42);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        for (int i = 0; i < texts.size(); ++i)
        {
            // Tabs without given data get 100, 101 and so on by index. They go in before the
            // signals are connected, so inserting them leaves nothing in the log.
            scene.InsertTab(-1, QIcon(":/images/eMap/map.png"), texts[i], data.value(i, 100 + i));
        }
        auto note = [this](const QString& strLine) { log << strLine; };
        QObject::connect(&scene, &CTabScene::SignalCurrentChanged,
                         [note](int i) { note(QString("current %1").arg(i)); });
        QObject::connect(&scene, &CTabScene::SignalDragLeaveTabBar, [note] { note("leave"); });
        QObject::connect(&scene, &CTabScene::SignalDragOutTabBar, [note] { note("out"); });
        QObject::connect(&scene, &CTabScene::SignalTabAboutToClose,
                         [note](int i) { note(QString("close %1").arg(i)); });
        QObject::connect(&scene, &CTabScene::SignalTabMoved,
                         [note](int iFrom, int iTo) { note(QString("moved %1 %2").arg(iFrom).arg(iTo)); });
        QObject::connect(&scene, &CTabScene::SignalTabDragAdded,
                         [note](int i) { note(QString("added %1").arg(i)); });
    }
    // A graphics view takes its mouse input through the viewport, so events are sent there and not
    // to the view.
    QWidget* Port() { return view.viewport(); }
    // A point of a tab in view coordinates; fx and fy are fractions of its width and height.
    QPoint At(int iTab, qreal fx = 0.5, qreal fy = 0.5) const
    {
        // Reads the tab's present place, so a point must be fetched again after a layout. A tab at
        // (5, 2) of 150 by 39 with fx 0.3 and fy 0.5 gives scene point (50, 21.5), which is then
        // rounded to whole view pixels.
        const QRectF rect = scene.Tab(iTab)->sceneBoundingRect();
        return view.mapFromScene(rect.topLeft() + QPointF(rect.width() * fx, rect.height() * fy));
    }
    void Press(const QPoint& pt)
    {
        SendMouse(Port(), QEvent::MouseButtonPress, pt, Qt::LeftButton, Qt::LeftButton);
    }
    // No button causes a move, but the left one is passed as held, which makes this a drag and not
    // a hover.
    void MoveTo(const QPoint& pt) { SendMouse(Port(), QEvent::MouseMove, pt, Qt::NoButton, Qt::LeftButton); }
    void Release(const QPoint& pt)
    {
        SendMouse(Port(), QEvent::MouseButtonRelease, pt, Qt::LeftButton, Qt::NoButton);
    }
    // The tab texts from front to back, hidden tabs included.
    QStringList Texts() const
    {
        QStringList texts;
        for (int i = 0; i < scene.Count(); ++i)
        {
            texts << scene.Tab(i)->Text();
        }
        return texts;
    }

    // Must stay declared before the view: the view is built on it and has to be destroyed first.
    CTabScene scene;
    CTabView view;
    QStringList log;
};

// Sends a drag to a scene the way a view does: enter, then move while accepted, then drop; the
// action the scene took, or IgnoreAction.
inline Qt::DropAction DeliverDrag(CTabScene& target, const QMimeData* pMime, const QPointF& pt,
                                  QWidget* pSource)
{
    auto make = [&](QEvent::Type type)
    {
        // Each step gets a fresh event, so the answer to one does not carry over to the next. The
        // mime data stays with the caller.
        auto pEvent = std::make_unique<QGraphicsSceneDragDropEvent>(type);
        pEvent->setScenePos(pt);
        // Reuses the scene point, so the screen position is not a real place on the screen.
        pEvent->setScreenPos(pt.toPoint());
        pEvent->setButtons(Qt::LeftButton);
        pEvent->setPossibleActions(Qt::MoveAction);
        pEvent->setProposedAction(Qt::MoveAction);
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->setMimeData(pMime);
        pEvent->setSource(pSource);
        return pEvent;
    };
    auto enter = make(QEvent::GraphicsSceneDragEnter);
    QApplication::sendEvent(&target, enter.get());
    // A new event counts as accepted until a handler ignores it. A refused enter ends the drag
    // with no leave event.
    if (!enter->isAccepted())
    {
        return Qt::IgnoreAction;
    }
    auto move = make(QEvent::GraphicsSceneDragMove);
    QApplication::sendEvent(&target, move.get());
    // The scene has already accepted the enter here, so it is sent a leave to end the drag on its
    // side.
    if (!move->isAccepted())
    {
        auto leave = make(QEvent::GraphicsSceneDragLeave);
        QApplication::sendEvent(&target, leave.get());
        return Qt::IgnoreAction;
    }
    auto drop = make(QEvent::GraphicsSceneDrop);
    QApplication::sendEvent(&target, drop.get());
    return drop->isAccepted() ? drop->dropAction() : Qt::IgnoreAction;
}
