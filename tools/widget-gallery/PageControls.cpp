// Buttons, progress bars and sliders of the application style, the list widget and every image.
#include "Gallery.h"

#include "Public/CBaseDialog.h"
#include "Public/CDelayButton.h"
#include "Public/CListWidget.h"
#include "Public/CPushButton.h"
#include "Public/CRadioEditComb.h"
#include "Public/CRankButton.h"
#include "Public/CToolButton.h"

#include <QCursor>
#include <QDirIterator>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>

namespace
{

// Puts standard and custom controls into fixed states and turns each set into one picture. The
// widget builders share a pattern: a panel, dialog or list on the stack owns its children, gets
// its values, and is grabbed before it is destroyed. The registrars between them tie a page name
// and a shot name to each builder. The image sheet at the end needs no widgets; it paints its
// picture directly.
QImage ShootButtons()
{
    CBaseDialog dialog(nullptr, true, true, true, true, true);
    dialog.SetTitle("Buttons");
    dialog.SetCloseBtnVisible(true);
    dialog.SetLeftBtnText("Online Devices");
    // Disabled so that one shot covers the disabled look next to the normal and hovered ones.
    dialog.OkButton()->setEnabled(false);
    auto* pContent = new QWidget;
    auto* pGrid = new QGridLayout(pContent);
    auto* pRank1 = new CRankButton;
    auto* pRank3 = new CRankButton;
    pRank3->SetRank(3);
    // Forms give the row its height; the buttons themselves may grow.
    pRank1->setFixedHeight(28);
    pRank3->setFixedHeight(28);
    pGrid->addWidget(new QLabel("Rank 1:"), 0, 0);
    pGrid->addWidget(pRank1, 0, 1);
    pGrid->addWidget(new QLabel("Rank 3:"), 1, 0);
    pGrid->addWidget(pRank3, 1, 1);
    auto* pTool = new CToolButton;
    pTool->setText("Snapshot");
    pGrid->addWidget(new QLabel("Tool button:"), 2, 0);
    pGrid->addWidget(pTool, 2, 1);
    auto* pDelay = new CDelayButton("Hold to zoom");
    pGrid->addWidget(new QLabel("Delay button:"), 3, 0);
    pGrid->addWidget(pDelay, 3, 1);
    // Handed over once the grid is complete; pContent has no parent until then.
    dialog.SetContentWidget(pContent);
    dialog.resize(460, 240);
    dialog.show();
    Settle();
    // Hovered: the pointer rests on Cancel.
    CPushButton* pCancel = dialog.CancelButton();
    // Needs the settled dialog, because mapToGlobal gives the right spot only when the window has
    // its final place. It moves the real pointer of the desktop, if there is one.
    QCursor::setPos(pCancel->mapToGlobal(pCancel->rect().center()));
    // Set by hand because Qt sets this attribute while handling an enter event, which may not
    // arrive before the grab. The update that follows asks for a repaint in the hovered look.
    pCancel->setAttribute(Qt::WA_UnderMouse);
    pCancel->update();
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_buttons("buttons", "states", &ShootButtons);

QImage ShootRadio()
{
    QWidget panel;
    auto* pGrid = new QGridLayout(&panel);
    const char* names[] = {"Radio", "Radio selected", "Edit", "Label"};
    for (int i = 0; i < 4; ++i)
    {
        auto* pComb = new CRadioEditComb;
        pComb->OnSetText(i == 1 ? "Weekday schedule for the gate" : "Holiday");
        // Rows 0 and 1 both use mode 1 and differ in selection; rows 2 and 3 use the mode equal to
        // their index. The four rows therefore get modes 1, 1, 2 and 3.
        pComb->SetMode(i < 2 ? 1 : i);
        if (i == 1)
        {
            pComb->SetSelected(true, true);
        }
        pGrid->addWidget(new QLabel(names[i]), i, 0);
        pGrid->addWidget(pComb, i, 1);
    }
    panel.resize(300, 170);
    return GrabWithPopups(&panel);
}
const GalleryRegistrar s_radio("radioeditcomb", "modes", &ShootRadio);

QImage ShootStyleProgress()
{
    QWidget panel;
    auto* pGrid = new QGridLayout(&panel);
    struct Row
    {
        const char* pszName;
        int iMax;
        int iValue;
    } rows[] = {{"Minimum", 100, 0}, {"Half", 100, 50}, {"Maximum", 100, 100}, {"Busy", 0, 0}};
    int r = 0;
    for (const Row& row : rows)
    {
        auto* pBar = new QProgressBar;
        // A range of 0 to 0, as in the "Busy" row, makes QProgressBar show its busy indicator in
        // place of a share done.
        pBar->setRange(0, row.iMax);
        pBar->setValue(row.iValue);
        pBar->setTextVisible(false);
        pBar->setFixedHeight(14);
        pGrid->addWidget(new QLabel(row.pszName), r, 0);
        // The row number advances here, after the label has used it, so label and bar land in the
        // same row.
        pGrid->addWidget(pBar, r++, 1);
    }
    panel.resize(360, 150);
    return GrabWithPopups(&panel);
}
const GalleryRegistrar s_styleProgress("style", "progress-bars", &ShootStyleProgress);

QImage ShootStyleSliders()
{
    QWidget panel;
    auto* pGrid = new QGridLayout(&panel);
    auto* pPlain = new QSlider(Qt::Horizontal);
    pPlain->setRange(0, 100);
    pPlain->setValue(35);
    auto* pTicks = new QSlider(Qt::Horizontal);
    pTicks->setRange(0, 10);
    pTicks->setValue(7);
    pTicks->setTickPosition(QSlider::TicksBelow);
    // Ticks are drawn below the groove and need height beyond that of a plain slider.
    pTicks->setMinimumHeight(24);
    auto* pVertical = new QSlider(Qt::Vertical);
    pVertical->setRange(0, 10);
    pVertical->setValue(4);
    pGrid->addWidget(new QLabel("Volume:"), 0, 0);
    pGrid->addWidget(pPlain, 0, 1);
    pGrid->addWidget(new QLabel("Speed:"), 1, 0);
    pGrid->addWidget(pTicks, 1, 1);
    // Label and slider each span both rows, so the vertical slider gets the full height of the
    // panel.
    pGrid->addWidget(new QLabel("Vertical:"), 0, 2, 2, 1);
    pGrid->addWidget(pVertical, 0, 3, 2, 1);
    panel.resize(380, 130);
    return GrabWithPopups(&panel);
}
const GalleryRegistrar s_styleSliders("style", "sliders", &ShootStyleSliders);

QImage ShootList()
{
    CListWidget list;
    list.setViewMode(QListView::IconMode);
    list.setIconSize(QSize(48, 48));
    // Four cells of 110 take 440 pixels, which fits the list's width of 470 and keeps the items in
    // one row.
    list.setGridSize(QSize(110, 84));
    const char* names[] = {"Main View", "Event Search", "E-map", "Playback"};
    const char* icons[] = {":/images/public/TreeView/camera.png", ":/images/Dialog/Info.png",
                           ":/images/eMap/map.png", ":/images/Player/4cif.png"};
    for (int i = 0; i < 4; ++i)
    {
        auto* pItem = new QListWidgetItem(QIcon(icons[i]), names[i]);
        // The hover picture is set as a fixed background, so the look appears without a pointer. A
        // pixmap brush repeats, so an item area larger than 48 by 48 shows it tiled.
        pItem->setBackground(QBrush(QPixmap(":images/ControlPanel/ListView-hover.png")
                                        .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        // The list takes ownership of the item and deletes it with itself.
        list.addItem(pItem);
    }
    list.resize(470, 110);
    list.show();
    list.item(1)->setSelected(true);
    return GrabWithPopups(&list);
}
const GalleryRegistrar s_list("listwidget", "hover-and-selection", &ShootList);

// Every compiled-in image on a checkerboard, so transparency and edges show.
QImage ShootImages()
{
    QStringList paths;
    QDirIterator it(":/images", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        paths << it.next();
    }
    // QDirIterator promises no order, so sorting keeps each image in the same cell from run to
    // run.
    paths.sort();
    const int iColumns = 6;
    const QSize cell(200, 96);
    // Rounds the row count up: 13 images give (13 + 5) / 6 = 3 rows and a height of 288. With no
    // images the height is 0 and the result is a null image.
    QImage sheet(iColumns * cell.width(), ((paths.size() + iColumns - 1) / iColumns) * cell.height(),
                 QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter p(&sheet);
    p.setFont(QFont("Liberation Sans", 7));
    for (int i = 0; i < paths.size(); ++i)
    {
        // Cells fill row by row: image 8 lies in column 2 of row 1, so its box starts at (400,
        // 96).
        const QRect box((i % iColumns) * cell.width(), (i / iColumns) * cell.height(), cell.width(),
                        cell.height());
        QImage img(paths[i]);
        // Images larger than 184 by 70 are shrunk with their proportions kept; smaller ones stay
        // at their own size. The limit leaves 8 pixels at each side and room for the caption
        // below.
        if (img.width() > cell.width() - 16 || img.height() > cell.height() - 26)
        {
            img = img.scaled(cell.width() - 16, cell.height() - 26, Qt::KeepAspectRatio);
        }
        const QRect area(box.x() + (box.width() - img.width()) / 2, box.y() + 6, img.width(), img.height());
        // QRect's bottom and right are the last pixels inside, hence the <= in both loops. An
        // image that fails to load has size 0, so neither loop runs and the cell shows just its
        // caption.
        for (int y = area.top(); y <= area.bottom(); y += 4)
        {
            for (int x = area.left(); x <= area.right(); x += 4)
            {
                // Clipping trims the last squares: at a width of 10 they start at 0, 4 and 8, and
                // the third is cut to 2 pixels. The parity of column plus row picks the colour,
                // with white at the top left.
                p.fillRect(QRect(x, y, 4, 4).intersected(area),
                           ((x - area.left()) / 4 + (y - area.top()) / 4) % 2 ? QColor(200, 200, 200)
                                                                              : Qt::white);
            }
        }
        p.drawImage(area.topLeft(), img);
        p.setPen(Qt::black);
        p.drawText(QRect(box.x() + 2, box.bottom() - 18, box.width() - 4, 16), Qt::AlignCenter,
                   paths[i].mid(QString(":/images/").size()));
    }
    return sheet;
}
const GalleryRegistrar s_images("images", "all", &ShootImages);

} // namespace
