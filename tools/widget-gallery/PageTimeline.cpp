// The time lines: the single-row slider in its normal and large display, the tag slider with its menu
// open, sixteen scrolled rows of the playback page's time line, a row's type filter and the tag dialog.
#include "Gallery.h"

#include "Public/CToolTip.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTagSeries.h"
#include "Public/TimeLine/CTagTimeSlider.h"
#include "Public/TimeLine/CTimeSliderFilterPopup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace
{

// A fixed day in place of today, so the pictures do not change with the date.
const QDate g_galleryDay(2024, 5, 14);

// A day's recordings: continuous most of the day, events now and then, one row's worth.
QList<CDateTimePair> GalleryDay(int iSeed, bool bColoured)
{
    static const QBrush s_continuous(QColor(113, 160, 250));
    static const QBrush s_event(QColor(230, 80, 60));
    QList<CDateTimePair> items;
    const qint64 i64Start = g_galleryDay.startOfDay().toSecsSinceEpoch();
    for (int h = 0; h < 24; ++h)
    {
        // Leaves gaps that shift with the seed: seed 1 has nothing for hours 2, 9, 16 and 23.
        if ((h + iSeed) % 7 == 3)
        {
            continue;
        }
        // Starts 0 to 19 minutes into the hour and lasts 40 to 60 minutes. For seed 1 and h = 0
        // that is minute 13 and 3000 seconds, so 0:13 to 1:03, which overlaps the next segment at
        // 1:00.
        const qint64 i64Begin = i64Start + h * 3600 + ((h * 7 + iSeed * 13) % 20) * 60;
        CDateTimePair item = CDateTimePair::FromSecs(i64Begin, i64Begin + 2400 + ((h + iSeed) % 3) * 600);
        const bool bEvent = (h + iSeed) % 5 == 0;
        item.SetRoleData(TIMELINE_ROLE_RECORD_TYPE, bEvent ? 2 : 1);
        // Without a brush an item carries only its record type, and its colour is left to the time
        // line.
        if (bColoured)
        {
            item.SetRoleData(TIMELINE_ROLE_BRUSH, bEvent ? s_event : s_continuous);
        }
        items.append(item);
    }
    return items;
}

void FillSlider(CTimeSlider& slider)
{
    slider.SetDate(g_galleryDay);
    slider.SetRecordSegments(GalleryDay(1, true));
    slider.SetCurrentDateTime(QDateTime(g_galleryDay, QTime(14, 25, 10)));
}

QImage ShootSliderNormal()
{
    CTimeSlider slider;
    slider.resize(720, 60);
    FillSlider(slider);
    slider.ShowNormalSize();
    return GrabWithPopups(&slider);
}
const GalleryRegistrar s_sliderNormal("timeline", "slider-normal", &ShootSliderNormal);

QImage ShootSliderMax()
{
    CTimeSlider slider;
    slider.resize(900, 60);
    FillSlider(slider);
    slider.SetTitle("Gate 1");
    slider.ShowMaxsize();
    slider.OnSlotZoomOut();
    return GrabWithPopups(&slider);
}
const GalleryRegistrar s_sliderMax("timeline", "slider-max", &ShootSliderMax);

QImage ShootTagMenu()
{
    CTagTimeSlider slider;
    slider.resize(720, 60);
    FillSlider(slider);
    slider.ShowNormalSize();
    QList<CDateTimePair> tags;
    for (int h : {9, 14, 20})
    {
        CDateTimePair tag(QDateTime(g_galleryDay, QTime(h, 10)), QDateTime(g_galleryDay, QTime(h, 15)));
        tag.SetRoleData(TIMELINE_ROLE_TAG_NAME, QString("Delivery %1").arg(h));
        tags.append(tag);
    }
    slider.SetTags(tags);
    // The slider is shown and settled first, so that the icon rectangles asked for next belong to
    // a finished layout.
    slider.show();
    Settle();
    // Icons are looked up by their tag's start in seconds of the day: 14 * 3600 + 600 = 51000 is
    // 14:10, the second tag.
    const QRect icon = slider.TagSeries()->IconRects().value(14 * 3600 + 600);
    QImage shot;
    // RightMouseResponse blocks while its menu is open, so the grab is scheduled beforehand and
    // runs from the menu's event loop. Closing the menu lets the call return; the locals captured
    // by reference are still alive then.
    QTimer::singleShot(80,
                       [&]
                       {
                           QWidget* pMenu = QApplication::activePopupWidget();
                           shot = GrabWithPopups(&slider, {pMenu});
                           if (pMenu != nullptr)
                           {
                               pMenu->close();
                           }
                       });
    QCursor::setPos(slider.mapToGlobal(icon.center()));
    slider.RightMouseResponse(icon.center());
    return shot;
}
const GalleryRegistrar s_tagMenu("timeline", "tag-menu", &ShootTagMenu);

void FillRows(CMultiTimeSlider& slider)
{
    slider.SetDate(g_galleryDay);
    slider.SetRowCount(16);
    QMap<int, QList<CDateTimePair>> rows;
    for (int r = 0; r < 16; ++r)
    {
        slider.AddRowLabel(QString("Window %1").arg(r + 1));
        // The filter types 1 and 2 are the record types GalleryDay gives its items, and must stay
        // equal to them.
        slider.AddFilterItem(r, QIcon(":images/public/Timeslider/IconContinuous.png"), "Continuous", 1);
        slider.AddFilterItem(r, QIcon(":images/public/Timeslider/IconEvent.png"), "Event", 2);
        // Rows 2, 5, 8, 11 and 14 stay empty, and of the others only the even ones are given
        // brushes, so the picture mixes all three cases.
        if (r % 3 != 2)
        {
            rows.insert(r, GalleryDay(r, r % 2 == 0));
        }
    }
    slider.SetAllRowSegments(rows);
    slider.SetCurrentDateTime(QDateTime(g_galleryDay, QTime(9, 40)));
}

QImage ShootRowsScrolled()
{
    CMultiTimeSlider slider;
    slider.resize(1000, 126);
    FillRows(slider);
    slider.show();
    Settle();
    // Scrolled only once the layout has settled: a scroll bar clamps its value to the present
    // range, so an earlier call could be cut short.
    slider.View()->RowScrollBar()->setValue(48);
    return GrabWithPopups(&slider);
}
const GalleryRegistrar s_rowsScrolled("timeline", "rows-scrolled", &ShootRowsScrolled);

QImage ShootFilterPopup()
{
    CTimeSliderFilterPopup popup;
    const char* names[] = {"Continuous", "Motion & Alarm", "Event", "Command", "Smart Search", "Tag"};
    const char* icons[] = {
        ":images/public/Timeslider/IconContinuous.png", ":images/public/Timeslider/IconEvent.png",
        ":images/public/Timeslider/IconEvent.png",      ":images/public/Timeslider/IconCommand.png",
        ":images/public/Timeslider/IconSmart.png",      ":images/public/Timeslider/IconTag.png"};
    const int types[] = {1, 2, 3, 4, 100, 101};
    for (int i = 0; i < 6; ++i)
    {
        popup.AddFilter(QIcon(icons[i]), names[i], types[i]);
    }
    // Boxes are found by type and not by position, so this has to follow the loop that adds them.
    // Motion & Alarm, Command and Tag end up unticked.
    for (int iType : {2, 4, 101})
    {
        popup.TypeBox(iType)->setChecked(false);
    }
    popup.adjustSize();
    popup.move(200, 200);
    return GrabWithPopups(&popup);
}
const GalleryRegistrar s_filterPopup("timeline", "filter-popup", &ShootFilterPopup);

QImage ShootTagDialog()
{
    CLineEditDialog dialog;
    dialog.SetTagTime("2024-05-14 14:10:00");
    dialog.SetTagName("Delivery 14");
    dialog.show();
    Settle();
    // A name of spaces only replaces the valid one, so that the click on OK meets a blank name and
    // the tool label can be grabbed with the dialog.
    dialog.TagNameEdit()->setText("   ");
    dialog.OkButton()->click();
    const QImage img = GrabWithPopups(&dialog, {CToolLabel::Instance()});
    // The label is a shared instance and not part of the dialog, so it is removed once grabbed and
    // does not linger into later shots.
    delete CToolLabel::Instance();
    return img;
}
const GalleryRegistrar s_tagDialog("timeline", "tag-dialog", &ShootTagDialog);

} // namespace
