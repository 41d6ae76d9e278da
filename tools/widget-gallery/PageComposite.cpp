// Composite widgets: tab bar, volume pop-up, picture group, sliders, pager, text frames, progress.
#include "Gallery.h"

#include "Public/CArrowItem.h"
#include "Public/CIntervalSlider.h"
#include "Public/CPageInfo.h"
#include "Public/CPicLabel.h"
#include "Public/CPicLabelList.h"
#include "Public/CPictureGroup.h"
#include "Public/CProgress.h"
#include "Public/CSlider.h"
#include "Public/CTabItem.h"
#include "Public/CTabScene.h"
#include "Public/CTabView.h"
#include "Public/CTextFrame.h"
#include "Public/CTitleBar.h"
#include "Public/CVideoSlider.h"
#include "Public/CVolumeButton.h"
#include "Public/CVolumeWidget.h"

#include "Alarm/Core/CSoundControler.h"

#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "Public/DragData.h"

namespace
{

// A page frame's tab row: the bar of five pages, 560 wide, so the last ones overflow.
struct TabRow
{
    // Adds the pages in array order, then shows the view and lets it settle before the current tab
    // is chosen. The shots below count on that order: Tab(1) is "Main View" and Tab(2) is "E-Map".
    // Inserting or reordering pages shifts what those indexes hit.
    TabRow() : view(&scene)
    {
        view.resize(560, 42);
        const struct
        {
            const char* icon;
            const char* text;
            int type;
        } pages[] = {{":/images/Import/importStream.png", "Control Panel", 1},
                     {":/images/public/TreeView/camera.png", "Main View", 2},
                     {":/images/eMap/map.png", "E-Map", 4},
                     {":/images/Import/GroupList/group.png", "Device Management", 7},
                     {":/images/Dialog/Info.png", "Event Search", 6}};
        for (const auto& page : pages)
        {
            // Page icons are 32 by 32.
            const QPixmap pix =
                QPixmap(page.icon).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // A missing icon resource gives a null pixmap, which stays null through scaling, so
            // the tab still appears but with an empty icon.
            scene.InsertTab(-1, QIcon(pix), page.text, page.type);
        }
        scene.SetTabFixed(0, true);
        view.show();
        Settle();
        scene.SetCurrentIndex(1);
    }
    // The result is in viewport coordinates, which is why the mouse events built from it go to
    // view.viewport() and not to the view itself. It depends on the current scroll position and
    // layout, so take it after the constructor has settled the view.
    QPoint ViewPoint(const QPointF& ptScene) const { return view.mapFromScene(ptScene); }
    // Declared before the view on purpose: members are built in this order and destroyed in
    // reverse, so the view never holds a pointer to a scene that is already gone.
    CTabScene scene;
    CTabView view;
};

// Feeds a mouse event to a viewport without moving the real pointer. The last argument is the set
// of buttons held after the event, so a press passes LeftButton and its release passes NoButton.
void SendViewMouse(QWidget* pPort, QEvent::Type type, const QPoint& pt, Qt::MouseButtons buttons)
{
    // Qt expects a move to name no button as its cause, hence the NoButton case; for presses and
    // releases the cause is the left button.
    QMouseEvent event(type, QPointF(pt), QPointF(pPort->mapToGlobal(pt)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so the event can live on the stack and the
    // widget has already reacted when the caller goes on.
    QApplication::sendEvent(pPort, &event);
}

QImage ShootTabsOverflow()
{
    TabRow row;
    return GrabWithPopups(&row.view);
}
// Built during static initialisation, before there can be a QApplication, so it hands over just
// the function's address; the widgets come into being when that function is called.
const GalleryRegistrar s_tabsOverflow("tabs", "overflow-arrow", &ShootTabsOverflow);

// Opens the tab menu by a press and release at one point on the arrow item, then grabs the view
// together with the menu, which has to be named as an extra widget.
QImage ShootTabsMenu()
{
    TabRow row;
    // The offset of 8 and 20 is counted from the arrow item's own scene position, so the click
    // follows the arrow if the bar is laid out differently.
    const QPoint pt = row.ViewPoint(row.scene.ArrowItem()->scenePos() + QPointF(8, 20));
    SendViewMouse(row.view.viewport(), QEvent::MouseButtonPress, pt, Qt::LeftButton);
    SendViewMouse(row.view.viewport(), QEvent::MouseButtonRelease, pt, Qt::NoButton);
    Settle();
    QImage img = GrabWithPopups(&row.view, {row.scene.TabMenu()});
    // The menu is put away before row is destroyed, so it does not stay open over later shots.
    row.scene.TabMenu()->hide();
    return img;
}
const GalleryRegistrar s_tabsMenu("tabs", "open-menu", &ShootTabsMenu);

QImage ShootTabsClose()
{
    TabRow row;
    CTabItem* pTab = row.scene.Tab(1);
    // CloseRect is in the tab's own coordinates, so its centre passes through two mappings: tab to
    // scene, then scene to viewport.
    const QPoint pt = row.ViewPoint(pTab->mapToScene(pTab->CloseRect().center()));
    // A move with no button held is a hover; with LeftButton in the held set it would read as a
    // drag.
    SendViewMouse(row.view.viewport(), QEvent::MouseMove, pt, Qt::NoButton);
    return GrabWithPopups(&row.view);
}
const GalleryRegistrar s_tabsClose("tabs", "close-hover", &ShootTabsClose);

// Plays the start of a drag straight into the scene, with no QDrag running. Leave and drop are not
// sent, so the scene is still in its drag-over state when the picture is taken.
QImage ShootTabsDrag()
{
    TabRow row;
    // A tab of another frame held over the left half of "E-Map".
    QMimeData mime;
    QByteArray payload;
    g_EncodeDragData(3, 16, payload);
    // The drag carries three parts under separate keys: the encoded payload, the tab's caption as
    // UTF-8, and its icon as image data.
    mime.setData("TabItemData", payload);
    mime.setData("TabItemText", QString("Alarm Event").toUtf8());
    mime.setImageData(QVariant::fromValue(QIcon(":/images/Dialog/Info.png")));
    // Twelve pixels in from the tab's left edge keeps the point in the left half; a point past the
    // middle would test the other side of the tab.
    const QPointF pt = row.scene.Tab(2)->scenePos() + QPointF(12, 20);
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    QGraphicsSceneDragDropEvent move(QEvent::GraphicsSceneDragMove);
    // Enter has to come before move, as in a real drag, so that the scene has seen the data before
    // it is asked about a position.
    for (QGraphicsSceneDragDropEvent* pEvent : {&enter, &move})
    {
        // The view normally fills in the scene position while translating a widget drag event.
        // These events skip the view, so each field the scene may read is set by hand.
        pEvent->setScenePos(pt);
        // The event keeps a bare pointer and does not take ownership, so mime must outlive the
        // loop.
        pEvent->setMimeData(&mime);
        pEvent->setSource(row.view.viewport());
        pEvent->setProposedAction(Qt::MoveAction);
        QApplication::sendEvent(&row.scene, pEvent);
    }
    return GrabWithPopups(&row.view);
}
const GalleryRegistrar s_tabsDrag("tabs", "drag-over-mark", &ShootTabsDrag);

// A loudspeaker, struck through when the sound is off; the play windows bring their own icons.
QIcon SpeakerIcon(bool bOn)
{
    QPixmap pix(22, 22);
    // A new pixmap has undefined content; without this fill the area around the loudspeaker could
    // show garbage.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 230, 236));
    // Six points: a small box from x 3 to 7, then a horn that widens from 6 high at x 7 to 16 high
    // at x 12.
    p.drawPolygon(QPolygonF(
        {QPointF(3, 8), QPointF(7, 8), QPointF(12, 3), QPointF(12, 19), QPointF(7, 14), QPointF(3, 14)}));
    p.setBrush(Qt::NoBrush);
    if (bOn)
    {
        p.setPen(QPen(QColor(225, 230, 236), 1.6));
        // QPainter counts arc angles in sixteenths of a degree, from three o'clock and
        // anticlockwise. Start -60 and span 120 give an arc from -60 to +60 degrees, a sound wave
        // opening to the right.
        p.drawArc(QRectF(9, 6, 8, 10), -60 * 16, 120 * 16);
        p.drawArc(QRectF(9, 3, 12, 16), -60 * 16, 120 * 16);
    }
    else
    {
        p.setPen(QPen(QColor(230, 80, 70), 2));
        p.drawLine(QPointF(14, 7), QPointF(20, 15));
        p.drawLine(QPointF(20, 7), QPointF(14, 15));
    }
    return QIcon(pix);
}

// A play window's tool bar with its sound button and the panel open above it.
QImage ShootVolume(bool bSoundOn)
{
    // The level lives in a singleton shared by the whole process, so it is set before the button
    // is made and remains set after this shot.
    Vexmira::CSoundControler::GetInstance()->SetVolume(40000);
    QFrame bar;
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Window, QColor(40, 44, 52));
    bar.setPalette(palette);
    bar.setAutoFillBackground(true);
    bar.resize(220, 40);
    auto* pLayout = new QHBoxLayout(&bar);
    // This stretch and the one after the button share the spare width equally, which centres the
    // button in the bar.
    pLayout->addStretch();
    auto* pButton = new CVolumeButton(&bar);
    pButton->setIconSize(QSize(20, 20));
    pButton->setAutoRaise(true);
    pButton->SetIcon(SpeakerIcon(bSoundOn));
    pButton->SetEnabled(bSoundOn);
    pLayout->addWidget(pButton);
    pLayout->addStretch();
    // Placed well down the screen so that the panel has room to open above the bar.
    bar.move(600, 500);
    bar.show();
    Settle();
    // The bar is shown and settled first, because the panel opens next to a button whose screen
    // position must already be final.
    pButton->ShowPopup();
    Settle();
    QImage img = GrabWithPopups(&bar, {pButton->Popup()});
    pButton->Popup()->hide();
    return img;
}

QImage ShootVolumeOn()
{
    return ShootVolume(true);
}
const GalleryRegistrar s_volumeOn("volume", "sound-on", &ShootVolumeOn);
QImage ShootVolumeOff()
{
    return ShootVolume(false);
}
const GalleryRegistrar s_volumeOff("volume", "sound-off-slider-locked", &ShootVolumeOff);

// Fills four groups, of nine, three, four and one pictures, then brings them into different
// states: one collapsed, two pictures selected, one picture animated.
QImage ShootGroup()
{
    CPictureGroup group;
    group.SetItemSize(28, 96, 75, 25);
    const QList<TITLE_BTN_INFO> buttons = {
        {0, "", "Modify", QIcon(":/images/Import/GroupList/group.png"), true},
        {2, "", "Refresh", QIcon(":/images/public/lineEdit/Search.png"), true},
        {3, "", "Import", QIcon(":/images/public/TreeView/camera.png"), true},
    };
    group.SetTitleButtons(&buttons);
    group.resize(780, 571);
    group.show();
    QStringList pictures;
    for (int i = 0; i < 9; ++i)
    {
        pictures << DemoPicturePath();
    }
    group.AddGroup("DVR 192.0.2.10 (Lobby)", pictures);
    group.AddGroup("NVR 192.0.2.20", pictures.mid(0, 3));
    // The returned id is kept because the title bar to collapse is looked up by it further down.
    const unsigned int uiCollapsed = group.AddGroup("Encoder 192.0.2.31", pictures.mid(0, 4));
    // No file exists at this path, so the group shows a picture that cannot be loaded.
    group.AddGroup("Camera 192.0.2.44", {"/nowhere/not-fetched-yet.jpg"});
    group.SetTitleButtonEnabled(0, false, 2);
    group.Refresh();
    Settle();
    for (CTitleBar* pBar : group.TitleBars())
    {
        if (pBar->GetLsh() == uiCollapsed)
        {
            // Calls the handler directly in place of a click on the expand button. The loop stops
            // right after it, so the list of bars is not walked further once a group has changed.
            group.OnExpandBtnClicked(pBar);
            break;
        }
    }
    Settle();
    CPicLabelList* pList = nullptr;
    // pList is used only when the lookup succeeds. The indexes 1 and 2 below need a group with at
    // least three pictures, as QList does not tolerate an index past its end.
    if (group.GetPicLabelList(1, pList))
    {
        QList<CPicLabel*> labels;
        pList->GetPicLabels(&labels);
        labels[1]->SetSelected(true);
        labels[2]->SetSelected(true);
    }
    if (group.GetPicLabelList(4, pList))
    {
        QList<CPicLabel*> labels;
        pList->GetPicLabels(&labels);
        labels[0]->SetAnimation(3);
    }
    return GrabWithPopups(&group);
}
const GalleryRegistrar s_group("picture-group", "import-page", &ShootGroup);

// The sliders are created without a parent; adding them to the grid of panel makes panel their
// owner, so they are deleted when it goes out of scope.
QImage ShootSliders()
{
    QWidget panel;
    auto* pGrid = new QGridLayout(&panel);
    auto* pLevel = new CSlider(Qt::Horizontal);
    pLevel->setRange(0, 100);
    pLevel->SetScaleTexts({"Low", "Normal", "High", "Max"});
    pLevel->SetShowScaleText(true);
    pLevel->setValue(66);
    pLevel->setMinimumHeight(36);
    auto* pPtz = new CSlider(Qt::Horizontal);
    pPtz->setRange(1, 7);
    pPtz->setValue(4);
    auto* pVertical = new CSlider;
    pVertical->setRange(0, 90);
    pVertical->setValue(30);
    auto* pSpeed = new CIntervalSlider;
    auto* pPosition = new CVideoSlider;
    pPosition->setRange(0, 1000);
    pPosition->setValue(380);
    pGrid->addWidget(new QLabel("Playback level:"), 0, 0);
    pGrid->addWidget(pLevel, 0, 1);
    pGrid->addWidget(new QLabel("PTZ speed:"), 1, 0);
    pGrid->addWidget(pPtz, 1, 1);
    pGrid->addWidget(new QLabel("Speed:"), 2, 0);
    pGrid->addWidget(pSpeed, 2, 1);
    pGrid->addWidget(new QLabel("Position:"), 3, 0);
    pGrid->addWidget(pPosition, 3, 1);
    // Starts at row 0 in column 2 and spans four rows, so the vertical slider stands beside all
    // four horizontal ones.
    pGrid->addWidget(pVertical, 0, 2, 4, 1);
    panel.resize(400, 200);
    panel.show();
    Settle();
    pSpeed->Slider()->setValue(64);
    return GrabWithPopups(&panel);
}
const GalleryRegistrar s_sliders("sliders", "scales-and-speed", &ShootSliders);

QImage ShootPager()
{
    QWidget panel;
    auto* pLayout = new QVBoxLayout(&panel);
    auto* pMany = new CPageInfo;
    // The page count comes before ShowPage here and below, so that the requested page already lies
    // within the range.
    pMany->SetPageCount(25);
    pMany->ShowPage(13);
    auto* pFew = new CPageInfo;
    pFew->SetPageCount(3);
    pFew->ShowPage(2);
    auto* pLast = new CPageInfo;
    pLast->SetPageCount(25);
    // Page 21 of 25 has four pages after it, so this pager shows the row near its end, while 13 of
    // 25 shows it in the middle.
    pLast->ShowPage(21);
    pLayout->addWidget(pMany);
    pLayout->addWidget(pFew);
    pLayout->addWidget(pLast);
    panel.resize(420, 120);
    panel.show();
    Settle();
    return GrabWithPopups(&panel);
}
const GalleryRegistrar s_pager("pager", "pages-13-of-25-and-2-of-3", &ShootPager);

// Text frames over a camera preview, one of them held.
QImage ShootTextFrames()
{
    QLabel preview;
    // With no aspect mode given, scaled stretches the picture to exactly 480 by 270, the same area
    // the frames are limited to.
    preview.setPixmap(QPixmap(DemoPicturePath()).scaled(480, 270));
    preview.resize(480, 270);
    preview.move(300, 200);
    preview.show();
    Settle();
    // Read after the window has been shown and settled, since a window manager may still move it
    // before that. The frames are placed in screen coordinates, so a stale origin would leave them
    // beside the preview.
    const QPoint origin = preview.mapToGlobal(QPoint(0, 0));
    QList<QWidget*> frames;
    const struct
    {
        const char* text;
        // Offset from the preview's top left corner; origin is added when the frame is moved.
        QPoint at;
    } texts[] = {
        {"Gate 1 - North", {20, 200}}, {"2026-12-13 18:00:00", {250, 12}}, {"Held while dragged", {40, 60}}};
    for (int i = 0; i < 3; ++i)
    {
        auto* pFrame = new CTextFrame(&preview);
        pFrame->SetMaxWidth(480);
        pFrame->SetID(i);
        pFrame->SetText(texts[i].text);
        pFrame->SetLimitRect(origin, origin + QPoint(480, 270));
        const QRect rect = QFontMetrics(CTextFrame::GetFont()).boundingRect(texts[i].text);
        // Leaves 8 pixels beyond the text in each direction: text measuring 90 by 13 gives a frame
        // of 98 by 21. The measure uses the frame's own font, otherwise the text might be cut.
        pFrame->setFixedSize(rect.width() + 8, rect.height() + 8);
        pFrame->move(origin + texts[i].at);
        pFrame->show();
        frames << pFrame;
    }
    Settle();
    // A press without a release, so the third frame is still held when the grab is made.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(frames[2]->mapToGlobal(QPoint(5, 5))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frames[2], &press);
    Settle();
    return GrabWithPopups(&preview, frames);
}
const GalleryRegistrar s_textFrames("text-frame", "over-preview", &ShootTextFrames);

QImage ShootProgress()
{
    CProgress dialog;
    dialog.ProgressLabel()->setText("Searching record files...");
    // Two of five steps done is 40 percent, the figure in the shot's name. The slot is called
    // directly, so no search has to run.
    dialog.OnProgressChanged(2, 5);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_progress("progress", "forty-percent", &ShootProgress);

} // namespace
