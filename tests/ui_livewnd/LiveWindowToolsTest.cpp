// The live window's rectangles (3D positioning), drops of cameras and groups, the zero-channel double
// click, the device tools of tracking cameras, its own cycle and the PTZ panel binding.
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CMainviewGroupView.h"
#include "MainView/CPreviewPlayBottom.h"
#include "MainView/CPreviewPlayWnd.h"
#include "PTZ/CPTZControlWnd.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CSlider.h"
#include "Public/DragData.h"
#include "Public/Model/CGroupItem.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Public/Video/CVideoSurface.h"
#include "StreamState/CStreamStateWnd.h"
#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"
#include "ui_livewnd/LiveWindowFixture.h"

#include <QAction>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <quadrel/SimControl.h>

namespace
{
// The arguments of every journaled call of the function, oldest first.
std::vector<std::string> CallsOf(const std::string& strFunction)
{
    std::vector<std::string> calls;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function == strFunction)
        {
            calls.push_back(entry.arguments);
        }
    }
    return calls;
}

// The event goes through sendEvent, so the surface's handlers have finished when this returns and
// no event loop is needed. A move names no changed button and reports the held ones in buttons, as
// Qt does; for a release the caller passes NoButton, because the button is already up.
void SendSurfaceMouse(QWidget* pSurface, QEvent::Type type, const QPoint& point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(point), pSurface->mapToGlobal(QPointF(point)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(pSurface, &event);
}

// The row of the group in the live-view tree model.
int GroupRow(const CMainviewGroupModel& model, const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    // Looks at the top-level rows and takes an item only when it is a CGroupItem of that very
    // group. A group that is not in the model gives -1, which the caller has to rule out before
    // using the row.
    for (int iRow = 0; iRow < model.rowCount(); ++iRow)
    {
        const auto* pItem = dynamic_cast<CGroupItem*>(model.item(iRow));
        if (pItem != nullptr && pItem->GetGroup() == hGroup)
        {
            return iRow;
        }
    }
    return -1;
}

// A hand-made drop event has no drag behind it and so no source widget; the source is therefore
// passed to HandleDrop beside the event. What the two numbers mean depends on that source: a row
// and a camera index from a tree, the keys of the group and the camera from a live window.
void Drop(CPreviewPlayWnd& window, QObject* pSource, int iFirst, int iSecond)
{
    QMimeData data;
    QByteArray bytes;
    g_EncodeDragData(iFirst, iSecond, bytes);
    data.setData("Group/Stream", bytes);
    QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    window.HandleDrop(&event, pSource);
}
} // namespace

TEST_F(LiveWindowTest, ThreeDPositionSendsTheRectangleAndDrawsItOnThePicture)
{
    const auto cameras = Cameras("192.0.2.100", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CPreviewPlayWnd window(10);
    window.resize(202, 102); // a 200 x 100 surface
    window.show();
    CPTZControlWnd panel(nullptr, 0);
    window.SetPTZWnd(&panel);
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    CVideoSurface* pSurface = window.PreviewSurface();
    // The check below reads the pen colours out of the presented picture, so a first picture must
    // have arrived before the mouse is used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pSurface->CurrentImage().isNull(); }, TimeLimit(5000)));
    // The binding comes before the 3D button: it puts the panel on this window's camera, and the
    // next assertion expects the mode to be on for exactly this window's preview.
    window.UpdatePTZBinding(true);
    panel.OnClickBtn3D();
    ASSERT_TRUE(g_Is3DPositionOn(window.Preview()));

    // While the button is held the presented picture carries the rectangle in the two pens.
    SendSurfaceMouse(pSurface, QEvent::MouseButtonPress, {51, 26}, Qt::LeftButton);
    SendSurfaceMouse(pSurface, QEvent::MouseMove, {151, 76}, Qt::LeftButton);
    const auto drawn = [&]
    {
        // The picture need not have the size of the surface, so the mouse points are scaled first.
        // With a picture twice as wide as the surface, x = 51 would be looked for at 102. The two
        // corners are expected in different colours, which shows that both pens draw.
        const QImage image = pSurface->CurrentImage();
        const double dX = static_cast<double>(image.width()) / pSurface->width();
        const double dY = static_cast<double>(image.height()) / pSurface->height();
        return HasColourNear(image, QPoint(int(51 * dX), int(26 * dY)), QColor(172, 168, 168)) &&
               HasColourNear(image, QPoint(int(151 * dX), int(76 * dY)), QColor(169, 172, 172));
    };
    EXPECT_TRUE(QTest::qWaitFor(drawn, TimeLimit(5000))) << "the pen colours at the rectangle's corners";
    // Cleared while the button is still down, so the journal holds the outcome of this first
    // rectangle from its release onwards.
    QuadrelSim::ClearJournal();
    SendSurfaceMouse(pSurface, QEvent::MouseButtonRelease, {151, 76}, Qt::NoButton);

    // Margins of one pixel come off, then the surface's 200 x 100 maps to 0-255.
    struct Case
    {
        QPoint from;
        QPoint to;
        const char* pszFrame;
    };
    // Worked for the first case: 51 - 1 = 50 and 50 * 255 / 200 = 63.75, cut to 63; 151 - 1 = 150
    // gives 191.25, cut to 191. The second runs up and left and keeps its order, start before end.
    // In the last, 400 and -30 lie outside the surface and are clamped to 255 and 0.
    const std::vector<Case> cases{{{51, 26}, {151, 76}, "frame=63,63,191,191"},
                                  {{101, 51}, {1, 1}, "frame=127,127,0,0"},
                                  {{1, 1}, {201, 101}, "frame=0,0,255,255"},
                                  {{101, 51}, {400, -30}, "frame=127,127,255,0"}};
    // Starts at 1 because case 0 is the drag already made above. The entries in the journal must
    // follow the order of the cases, one for each release, since they are compared by index.
    for (size_t i = 1; i < cases.size(); ++i)
    {
        SendSurfaceMouse(pSurface, QEvent::MouseButtonPress, cases[i].from, Qt::LeftButton);
        SendSurfaceMouse(pSurface, QEvent::MouseMove, cases[i].to, Qt::LeftButton);
        SendSurfaceMouse(pSurface, QEvent::MouseButtonRelease, cases[i].to, Qt::NoButton);
    }
    const std::vector<std::string> sent = CallsOf("QDR_PTZSelZoomIn_EX");
    ASSERT_EQ(sent.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
    {
        EXPECT_NE(sent[i].find(cases[i].pszFrame), std::string::npos) << sent[i];
    }
    EXPECT_TRUE(CallsOf("QDR_PTZControlWithSpeed_Other").empty()) << "no mouse PTZ while positioning";
    panel.ClosePanel();
}

TEST_F(LiveWindowTest, TheCursorShowsTheZoneOrTheRectangleMode)
{
    const auto cameras = Cameras("192.0.2.111", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CPreviewPlayWnd window(22);
    CPTZControlWnd panel(nullptr, 0);
    ShowWithPanel(window, panel, QSize(302, 302));
    window.SetSelected(1);
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    // The move is also sent straight to the window with no button held, so its handler has run by
    // the time cursor() is read. The modes are told apart by what a cursor exposes: the size of
    // its pixmap, its hot spot or its shape.
    const auto cursorAt = [&](const QPoint& point)
    {
        QTest::mouseMove(&window, point);
        QMouseEvent move(QEvent::MouseMove, QPointF(point), window.mapToGlobal(QPointF(point)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        return window.cursor();
    };
    EXPECT_EQ(cursorAt({10, 10}).pixmap().size(), QSize(32, 32)) << "a direction of the zone";
    EXPECT_EQ(cursorAt({150, 150}).pixmap().size(), QSize(32, 32)) << "auto scan in the centre";

    window.EZoom();
    EXPECT_TRUE(window.Bottom()->m_pEZoom->property("active").toBool());
    // The same point gave a zone cursor a moment ago, so only the mode can have changed it. The
    // hot spot is (11, 11) in electronic zoom and (14, 14) in 3D positioning.
    EXPECT_EQ(cursorAt({10, 10}).hotSpot(), QPoint(11, 11));
    EXPECT_FALSE(cursorAt({10, 10}).pixmap().isNull());
    // The same call switches electronic zoom off again, so the 3D mode below is tested on its own.
    window.EZoom();
    EXPECT_FALSE(window.Bottom()->m_pEZoom->property("active").toBool());

    window.UpdatePTZBinding(true);
    panel.OnClickBtn3D();
    EXPECT_EQ(cursorAt({10, 10}).hotSpot(), QPoint(14, 14));
    EXPECT_FALSE(cursorAt({10, 10}).pixmap().isNull());

    // Over the bottom bar the arrow shows whatever the mode.
    QEvent enter(QEvent::Enter);
    // The window learns that the mouse is over the bar from the bar's Enter event. 3D positioning
    // is still on here, and the point is the one that showed its cursor just before.
    QCoreApplication::sendEvent(window.Bottom(), &enter);
    EXPECT_EQ(cursorAt({10, 10}).shape(), Qt::ArrowCursor);
    panel.OnClickBtn3D();
    panel.ClosePanel();
}

TEST_F(LiveWindowTest, MousePtzMovesTheCameraAtThePanelSpeed)
{
    int iWorldId = -1;
    const auto cameras = Cameras("192.0.2.101", 1, &iWorldId);
    ASSERT_EQ(cameras.size(), 1u);
    const int iChannel = cameras[0]->GetChannel()->GetInfo()->ChannelNo;
    CPreviewPlayWnd window(11);
    CPTZControlWnd panel(nullptr, 0);
    ShowWithPanel(window, panel, QSize(302, 302));
    window.SetSelected(1);
    ASSERT_TRUE(window.StartPreview(cameras[0]));

    QuadrelSim::ClearJournal();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The simulated camera reports the command it is carrying out, 25 for this corner, and 0 once
    // it has been stopped. The test sets no speed, so the 4 expected below is what applies with a
    // newly made panel.
    EXPECT_EQ(QuadrelSim::GetPtzState(iWorldId, iChannel).moving, 25);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(QuadrelSim::GetPtzState(iWorldId, iChannel).moving, 0);
    const std::vector<std::string> sent = CallsOf("QDR_PTZControlWithSpeed_Other");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("command=25, stop=0, speed=4"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find("command=25, stop=1, speed=4"), std::string::npos) << sent[1];

    // A held drag into another zone turns there; the release stops the last direction.
    QuadrelSim::ClearJournal();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Built by hand because QTest::mouseMove cannot say that a button is held, and without the
    // left button in the event this would not be a drag. The point moves from the left end of the
    // top edge to the right end.
    QMouseEvent move(QEvent::MouseMove, QPointF(290, 10), window.mapToGlobal(QPointF(290, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(290, 10));
    const std::vector<std::string> turned = CallsOf("QDR_PTZControlWithSpeed_Other");
    // Three calls and not four: start 25, start 26, stop 26. The turn sends no stop for 25 in
    // between, and the one stop at the release must leave the camera at rest.
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_NE(turned[1].find("command=26, stop=0"), std::string::npos) << turned[1];
    EXPECT_NE(turned[2].find("command=26, stop=1"), std::string::npos) << turned[2];
    EXPECT_EQ(QuadrelSim::GetPtzState(iWorldId, iChannel).moving, 0);
    panel.ClosePanel();
}

TEST_F(LiveWindowTest, AWheelStepStopsTheCameraItStarted)
{
    const auto cameras = Cameras("192.0.2.102", 2);
    ASSERT_EQ(cameras.size(), 2u);
    // Read before the window changes camera. Channel numbers are what tells the two cameras apart
    // in the journal, so this one shows whom the later stop was meant for.
    const int iFirstChannel = cameras[0]->GetChannel()->GetInfo()->ChannelNo;
    CPreviewPlayWnd window(12);
    window.resize(320, 240);
    window.show();
    CPTZControlWnd panel(nullptr, 0);
    window.SetPTZWnd(&panel);
    ASSERT_TRUE(window.StartPreview(cameras[0]));

    QuadrelSim::ClearJournal();
    // An angle delta of 120 is one notch of an ordinary wheel. A wheel has no release event, so
    // the stop has to follow by itself some time after the start.
    QWheelEvent wheel(QPointF(50, 50), window.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    ASSERT_TRUE(window.StartPreview(cameras[1])); // another camera before the step's stop
    // The second call is the delayed stop and needs the event loop to run. By then the window
    // shows cameras[1], so a stop aimed at the current camera would leave the first one moving.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CallsOf("QDR_PTZControlWithSpeed_Other").size() == 2; },
                                TimeLimit(5000)));
    const std::vector<std::string> sent = CallsOf("QDR_PTZControlWithSpeed_Other");
    // Channel, command and stop stand next to each other in the journal text. Searching for them
    // as one string ties the stop flag to the first camera's channel.
    const std::string strChannel = "channel=" + std::to_string(iFirstChannel) + ", command=12";
    EXPECT_NE(sent[0].find(strChannel + ", stop=0"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find(strChannel + ", stop=1"), std::string::npos) << sent[1];
    panel.ClosePanel();
}

TEST_F(LiveWindowTest, CameraAndGroupDropsComeOnlyFromThePagesOwnTree)
{
    const auto cameras = Cameras("192.0.2.103", 2);
    ASSERT_EQ(cameras.size(), 2u);
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = g_GetStreamGroup(cameras[0]);
    CMainViewMulit page(LiveHost());
    CMainViewMulit otherPage(LiveHost());
    CMainviewGroupModel model;
    CMainviewGroupView tree;
    tree.setModel(&model);
    tree.SetMainView(&page);
    CMainviewGroupView otherTree;
    // Both trees show the same model, so a row number means the same group in either. The only
    // difference between their drops is the page each tree belongs to.
    otherTree.setModel(&model);
    otherTree.SetMainView(&otherPage);
    const int iGroupRow = GroupRow(model, hGroup);
    ASSERT_GE(iGroupRow, 0);

    CPreviewPlayWnd loose(13);
    Drop(loose, &tree, iGroupRow, 1);
    EXPECT_FALSE(loose.IsPreviewing()) << "a window of no page ignores the drop";

    CPreviewPlayWnd window(14);
    window.SetParentView(&page);
    // The spy listens from before the refused drops. The count of 1 expected further down
    // therefore also proves that neither those drops nor the drop of a single camera asked for a
    // group preview.
    QSignalSpy groupPreview(&window, &CPreviewPlayWnd::SignalDragGroupPreview);
    struct Case
    {
        QObject* pSource;
        const char* pszWhy;
    };
    for (const Case& c : {Case{nullptr, "no source"}, Case{&otherTree, "another page's tree"},
                          Case{&window, "the window itself"}})
    {
        Drop(window, c.pSource, iGroupRow, 1);
        EXPECT_FALSE(window.IsPreviewing()) << c.pszWhy;
    }

    // The second number picks the camera inside the group's row, counted from 0, so 1 is
    // cameras[1]. With -1 the drop means the whole group: the window starts nothing itself but
    // emits the signal with the group's LSH.
    Drop(window, &tree, iGroupRow, 1);
    EXPECT_EQ(window.GetStream(), cameras[1]) << "the camera of the row starts";
    Drop(window, &tree, iGroupRow, -1);
    ASSERT_EQ(groupPreview.count(), 1);
    EXPECT_EQ(groupPreview.at(0).at(0).toUInt(), static_cast<uint>(hGroup->GetInfo()->LSH));

    // Another live window names the camera by its keys.
    CPreviewPlayWnd other(15);
    // The format is the same as for a tree, but the numbers are now keys and not a row and an
    // index. This source belongs to no page, so the rule about the page's own tree does not extend
    // to live windows.
    Drop(window, &other, hGroup->GetInfo()->LSH, g_GetStreamLSH(cameras[0]));
    EXPECT_EQ(window.GetStream(), cameras[0]);
}

TEST_F(LiveWindowTest, ADragFromAWindowOfAPageCarriesItsIndex)
{
    const auto cameras = Cameras("192.0.2.112", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CMainViewMulit page(LiveHost());
    CPreviewPlayWnd window(23);
    window.SetParentView(&page);
    window.resize(302, 302);
    window.show();
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The pointer goes 50 pixels each way with the left button held, well past the distance Qt
    // uses by default to tell a drag from a click.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 60), window.mapToGlobal(QPointF(60, 60)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    // Without a display server the drag ends at once; its object stays with the window until then.
    const auto* pDrag = window.findChild<QDrag*>();
    ASSERT_NE(pDrag, nullptr);
    int iIndex = -1;
    int iSecond = -1;
    // A drag that starts in a window of a page uses a format of its own, not the Group/Stream one
    // that the trees send. Its first number is the index given to the window's constructor, 23
    // here, and the second is 0.
    g_DecodeDragData(pDrag->mimeData()->data("PreviewWndIndex/0"), iIndex, iSecond);
    EXPECT_EQ(iIndex, 23);
    EXPECT_EQ(iSecond, 0);
    EXPECT_FALSE(pDrag->pixmap().isNull());
}

TEST_F(LiveWindowTest, DoubleClicksZoomTheZeroChannelOrMaximiseTheWindow)
{
    const auto cameras = Cameras("192.0.2.104", 1);
    ASSERT_EQ(cameras.size(), 1u);
    const Vexmira::CHandle<Vexmira::CStream> hZero = ZeroCamera("Zero tiles");
    ASSERT_FALSE(hZero.IsEmpty());
    CMainViewMulit page(LiveHost());
    CPreviewPlayWnd window(16);
    page.SetAvaliablePlayWnd({&window});
    page.SetCutMode(1);
    page.resize(600, 400);
    page.show();
    // With one window in the layout it fills the page and counts as maximised without a double
    // click. The last double click below depends on this.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.IsPlayWndMaximized(&window); }, TimeLimit(2000)));
    QSignalSpy doubleClicked(&window, &CPreviewPlayWnd::DoubleClickedSignal);

    ASSERT_TRUE(window.StartPreview(cameras[0]));
    QTest::mouseDClick(window.PreviewSurface(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(doubleClicked.count(), 1) << "an ordinary camera's window maximises";

    // The same window is reused, so only the kind of stream decides what the next double click
    // does. The signal count stays at 1 when a tile is enlarged and rises to 2 when the mosaic
    // comes back.
    ASSERT_TRUE(window.StartPreview(hZero));
    QTest::mouseDClick(window.PreviewSurface(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 75));
    EXPECT_TRUE(g_IsZeroChannelZoomed(hZero)) << "the tile under the click is enlarged";
    EXPECT_EQ(doubleClicked.count(), 1) << "without maximising the window";
    QTest::mouseDClick(window.PreviewSurface(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 75));
    EXPECT_FALSE(g_IsZeroChannelZoomed(hZero)) << "a window filling the page restores the mosaic";
    EXPECT_EQ(doubleClicked.count(), 2);
    page.StopAll();
    // The window was declared after the page and is destroyed before it. Emptying the list first
    // keeps the page from holding a pointer to a window that is gone.
    page.SetAvaliablePlayWnd({});
}

TEST_F(LiveWindowTest, IntelligentAnalysisNeedsTheCamerasConfigurationRight)
{
    const auto tracking = Cameras("192.0.2.105", 1, nullptr, 43);
    ASSERT_EQ(tracking.size(), 1u);
    // The handle is copied before the second Cameras call, so it stays on the tracking camera's
    // device whatever the fixture's member holds afterwards.
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = m_hDevice;
    const auto plain = Cameras("192.0.2.106", 1);
    CPreviewPlayWnd window(17);
    window.resize(320, 240);
    window.show();

    ASSERT_TRUE(window.StartPreview(plain[0]));
    window.ShowMenu(QPoint(10, 10));
    EXPECT_FALSE(window.IntelligentAction()->isEnabled()) << "not a tracking camera";
    window.LiveMenu()->hide();

    ASSERT_TRUE(window.StartPreview(tracking[0]));
    // The failure applies to the next call of that function alone. Opening the menu reads the
    // state from the device first, so this attempt ends in a notice and the one after it succeeds
    // with no clean-up.
    QuadrelSim::FailNext("QDR_GetDVRConfig", 7);
    window.ShowMenu(QPoint(10, 10));
    EXPECT_FALSE(window.LiveMenu()->isVisible()) << "no menu without the state";
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), "Get Intelligent State failed.");

    window.ShowMenu(QPoint(10, 10));
    EXPECT_TRUE(window.LiveMenu()->isVisible());
    EXPECT_TRUE(window.IntelligentAction()->isEnabled());
    EXPECT_EQ(window.IntelligentAction()->text(), "Start intelligent analysis");
    window.LiveMenu()->hide();
    window.IntelligentAction()->trigger();
    bool bOn = false;
    // The state is asked of the device and not taken from the action's text, so a menu that merely
    // changed its wording would not pass.
    ASSERT_TRUE(hDevice->GetIntelligentState(bOn));
    EXPECT_TRUE(bOn);
    EXPECT_EQ(window.IntelligentAction()->text(), "Stop intelligent analysis");
    // The device is still analysing after the refused change, so the text has to keep offering the
    // stop. The next trigger then sends that same stop again and succeeds.
    QuadrelSim::FailNext("QDR_SetDVRConfig", 7);
    window.IntelligentAction()->trigger();
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), "Failed to stop intelligent analysis");
    EXPECT_EQ(window.IntelligentAction()->text(), "Stop intelligent analysis") << "a failure changes nothing";
    window.IntelligentAction()->trigger();
    ASSERT_TRUE(hDevice->GetIntelligentState(bOn));
    EXPECT_FALSE(bOn);

    // An operator without the right sees the entry disabled, and the device refuses the change too.
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    window.ShowMenu(QPoint(10, 10));
    EXPECT_FALSE(window.IntelligentAction()->isEnabled());
    window.LiveMenu()->hide();
    QuadrelSim::ClearJournal();
    // Calls the device object directly, past the disabled menu entry. The empty journal shows that
    // the right is checked before anything is sent.
    EXPECT_FALSE(hDevice->SetIntelligentState(true, g_GetStreamLSH(tracking[0])));
    // The mask keeps the low 32 bits, so a code whose top bit is set compares equal even if it was
    // widened with its sign.
    EXPECT_EQ(hDevice->GetErrorCode() & 0xFFFFFFFFU, Vexmira::ERR_CODE_NO_RIGHT);
    EXPECT_TRUE(CallsOf("QDR_SetDVRConfig").empty());
}

TEST_F(LiveWindowTest, TrackingZoomIsSentWhenTheSliderRests)
{
    const auto tracking = Cameras("192.0.2.107", 1, nullptr, 43);
    ASSERT_EQ(tracking.size(), 1u);
    const int iChannel = tracking[0]->GetChannel()->GetInfo()->ChannelNo;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = m_hDevice;
    CPreviewPlayWnd window(18);
    window.resize(320, 240);
    window.show();
    ASSERT_TRUE(window.StartPreview(tracking[0]));
    CSlider* pSlider = window.Bottom()->m_pTrackSlider;
    // Reads the ratio back from the device. If the read fails, -1 stays in place, which matches
    // none of the ratios expected below.
    const auto ratio = [&]
    {
        int iRatio = -1;
        hDevice->GetTrackZoomRatio(iChannel, iRatio);
        return iRatio;
    };

    window.TrackRate();
    EXPECT_TRUE(window.Bottom()->IsTrackingZoom());
    EXPECT_TRUE(pSlider->isEnabled());
    EXPECT_EQ(pSlider->value(), ratio()) << "the slider shows the device's ratio";

    QuadrelSim::ClearJournal();
    for (int iValue : {0, 16})
    {
        // The handler is called directly, so the result does not hang on the range the slider
        // itself allows.
        window.OnTrackValueChanged(iValue);
    }
    EXPECT_TRUE(CallsOf("QDR_SetDVRConfig").empty()) << "0 and 16 are no ratios";

    pSlider->setValue(9); // a click on the groove: sent at once
    EXPECT_EQ(ratio(), 9);

    // While the handle is held, only the value it rests on goes out.
    QuadrelSim::ClearJournal();
    // setSliderDown puts the slider in the state of a handle held by the mouse, which the window
    // treats differently from a click on the groove.
    pSlider->setSliderDown(true);
    // The three changes come without a turn of the event loop, so no delayed send can slip in
    // between them. The wait below lets it run, and the single journaled call shows that 10 and 11
    // were dropped in favour of 12.
    for (int iValue : {10, 11, 12})
    {
        pSlider->setValue(iValue);
    }
    EXPECT_TRUE(CallsOf("QDR_SetDVRConfig").empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ratio() == 12; }, TimeLimit(5000)));
    EXPECT_EQ(CallsOf("QDR_SetDVRConfig").size(), 1u);
    pSlider->setValue(13);
    // The handle has been down since 10, so 13 would still be waiting to rest. The ratio is read
    // right after the release with no event loop turn, so the send must happen inside this call.
    pSlider->setSliderDown(false); // the release sends it without waiting
    EXPECT_EQ(ratio(), 13);

    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    // Tracking zoom is on from the start of the test: the first call leaves it and the second
    // enters it again. Entering it anew makes the slider's state follow the rights of the operator
    // who is now logged in.
    window.TrackRate();
    window.TrackRate();
    EXPECT_FALSE(pSlider->isEnabled()) << "without the configuration right";
    EXPECT_FALSE(hDevice->SetTrackZoomRatio(iChannel, 4, g_GetStreamLSH(tracking[0])));
    EXPECT_EQ(ratio(), 13);
}

TEST_F(LiveWindowTest, AGroupCycleOfThePageKeepsStopPreviewDisabled)
{
    const auto cameras = Cameras("192.0.2.108", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CMainViewMulit page(LiveHost());
    CPreviewPlayWnd window(19);
    page.SetAvaliablePlayWnd({&window});
    ASSERT_TRUE(page.StartGroupCycle(g_GetStreamGroup(cameras[0]), 20, true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.IsStartedLook(); }, TimeLimit(5000)));
    // The page owns this cycle, so a single window may not stop its preview, neither from the menu
    // nor from the bar. Snapshots stay possible because a picture is being shown.
    EXPECT_FALSE(window.StopAction()->isEnabled());
    EXPECT_FALSE(window.Bottom()->m_pStop->isEnabled());
    EXPECT_TRUE(window.SnapshotAction()->isEnabled());
    window.ShowMenu(QPoint(5, 5));
    EXPECT_EQ(window.FullScreenAction()->text(), "Full Screen") << "the page is not in full screen";
    window.LiveMenu()->hide();
    page.StopAll();
    page.SetAvaliablePlayWnd({});

    // Called directly once the page has let go of the window, to check the idle state by itself:
    // actions off, the bar back in mode 0 and hidden.
    window.ResetControls();
    EXPECT_FALSE(window.SnapshotAction()->isEnabled());
    EXPECT_FALSE(window.Bottom()->m_pFast->isEnabled());
    EXPECT_EQ(window.Bottom()->GetMode(), 0);
    EXPECT_TRUE(window.Bottom()->isHidden());
}

TEST_F(LiveWindowTest, TheWindowCyclesAGroupOnItsOwn)
{
    const auto cameras = Cameras("192.0.2.109", 2);
    ASSERT_EQ(cameras.size(), 2u);
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = g_GetStreamGroup(cameras[0]);
    CPreviewPlayWnd window(20);
    EXPECT_EQ(window.GetCycleGroupLsh(), -1);
    EXPECT_FALSE(window.CycleNext());

    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    // The right is checked before anything starts, so a refusal leaves the window not cycling and
    // the later start by root begins from a clean state.
    EXPECT_FALSE(window.StartGroupCycle(hGroup, 20)) << "no preview right";
    EXPECT_FALSE(window.IsCycling());
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("root", "pw"));

    ASSERT_TRUE(window.StartGroupCycle(hGroup, 20));
    EXPECT_TRUE(window.IsCycling());
    // This asks whether the camera belongs to the cycle, not whether it is on the screen: the
    // cycle begins with cameras[0]. After StopCycle the answer for the same camera is false.
    EXPECT_TRUE(window.IsCycleStream(cameras[1]));
    EXPECT_EQ(window.GetCycleGroupLsh(), hGroup->GetInfo()->LSH);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetStream() == cameras[0]; }, TimeLimit(5000)));
    // CycleNext steps forward at once instead of waiting for the interval. The picture follows
    // later, so the change of stream is awaited.
    EXPECT_TRUE(window.CycleNext());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetStream() == cameras[1]; }, TimeLimit(5000)));
    window.StopCycle();
    EXPECT_FALSE(window.IsCycling());
    EXPECT_FALSE(window.IsCycleStream(cameras[1]));
    // Left running on purpose, so that the window's destructor meets an active cycle at the end of
    // the test.
    EXPECT_TRUE(window.StartGroupCycle(hGroup, 20))
        << "a window closed while it cycles stops the cycle first";
}

TEST_F(LiveWindowTest, PanelStateAndConfigurationOpenOnTheWindowsCamera)
{
    const auto cameras = Cameras("192.0.2.110", 2);
    ASSERT_EQ(cameras.size(), 2u);
    CPreviewPlayWnd window(21);
    CPTZControlWnd panel(nullptr, 0);
    window.SetPTZWnd(&panel);
    Vexmira::CHandle<Vexmira::CStream> hOpened;
    // The opener is static and serves every live window, and this one refers to the local hOpened.
    // It is cleared again below, because a call after the test has ended would write to a variable
    // that no longer exists.
    CPreviewPlayWnd::SetStreamConfigOpener([&](const Vexmira::CHandle<Vexmira::CStream>& h) { hOpened = h; });

    window.ShowStreamConfig();
    EXPECT_TRUE(hOpened.IsEmpty()) << "nothing to configure without a preview";
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    window.ShowStreamConfig();
    EXPECT_EQ(hOpened, cameras[0]);
    CPreviewPlayWnd::SetStreamConfigOpener({});

    // Electronic zoom is switched on first so that showing the panel has something to end. ShowPTZ
    // also binds the panel to the camera on show, and UpdatePTZBinding(false) takes the camera
    // away again.
    window.EZoom();
    window.ShowPTZ();
    EXPECT_FALSE(window.IsEZoom()) << "the panel ends electronic zoom";
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.GetStream(), cameras[0]);
    window.UpdatePTZBinding(false);
    EXPECT_TRUE(panel.GetStream().IsEmpty());

    window.ShowStreamState();
    ASSERT_NE(window.StreamStateWnd(), nullptr);
    EXPECT_TRUE(window.StreamStateWnd()->isVisible());
    window.StreamStateWnd()->hide();
    panel.ClosePanel();
}
