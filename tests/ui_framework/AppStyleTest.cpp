#include "Public/CListWidget.h"
#include "Public/CVexmiraStyle.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// The selectors of the sheet's rules, comments left out.
QStringList Selectors(QString strSheet)
{
    strSheet.remove(QRegularExpression("/\\*.*?\\*/", QRegularExpression::DotMatchesEverythingOption));
    QStringList selectors;
    for (const QString& strRule : strSheet.split('}'))
    {
        for (const QString& strSelector : strRule.section('{', 0, 0).split(','))
        {
            selectors << strSelector.simplified();
        }
    }
    return selectors;
}

QImage Grab(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(AppStyle, TheApplicationRunsTheProgramsStyleAndSheet)
{
    // The sheet's style wraps ours: ask it for what only ours answers.
    const QStyle* pStyle = QApplication::style();
    QStyleOptionSlider horizontal;
    horizontal.orientation = Qt::Horizontal;
    EXPECT_EQ(pStyle->pixelMetric(QStyle::PM_SliderLength, &horizontal), 13);
    EXPECT_EQ(pStyle->pixelMetric(QStyle::PM_MenuButtonIndicator), 0);
    EXPECT_TRUE(qApp->styleSheet().contains("CBaseDialogClass1"));
    EXPECT_TRUE(qApp->styleSheet().contains("CToolLabel"));
    // The sheet leaves progress bars and sliders to the style; only rules scoped to one widget's own
    // slider (the speed selector, the volume pop-up) name them.
    for (const QString& strSelector : Selectors(qApp->styleSheet()))
    {
        EXPECT_FALSE(strSelector.startsWith("QProgressBar") || strSelector.startsWith("QSlider"))
            << strSelector.toStdString();
    }
    EXPECT_FALSE(qApp->styleSheet().contains("QProgressBar"));
}

// The selection colour of every view: a light band behind dark text.
const QColor SELECTION_BAND(188, 215, 245);

// How many pixels of the band a view's cell shows, its viewport as painted.
int BandPixels(QAbstractItemView& view, const QModelIndex& index)
{
    const QImage img = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rc = view.visualRect(index).intersected(img.rect());
    int iCount = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
    {
        for (int x = rc.left(); x <= rc.right(); ++x)
        {
            iCount += QColor(img.pixel(x, y)) == SELECTION_BAND ? 1 : 0;
        }
    }
    return iCount;
}

// The open list of a combo box marks its current item with the band, and only that one; a table's
// chosen row keeps the same band without the focus.
TEST(AppStyle, AnOpenComboListAndATableMarkTheirCurrentItemWithTheOneSelectionColour)
{
    QWidget window;
    auto* pCombo = new QComboBox(&window);
    pCombo->addItems({"Overwrite", "Stop recording", "Alarm"});
    pCombo->setCurrentIndex(1);
    pCombo->setGeometry(10, 10, 160, 24);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pCombo->showPopup();
    QAbstractItemView* pList = pCombo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->isVisible(); }, TimeLimit(2000)));
    // One pass over the posted show and layout events, not a wait: the grab below paints at once.
    QCoreApplication::processEvents();
    const QModelIndex current = pCombo->model()->index(1, 0);
    ASSERT_EQ(pList->currentIndex(), current);
    EXPECT_GT(BandPixels(*pList, current), pList->visualRect(current).width() * 4);
    EXPECT_EQ(BandPixels(*pList, pCombo->model()->index(0, 0)), 0);
    EXPECT_EQ(BandPixels(*pList, pCombo->model()->index(2, 0)), 0);
    pCombo->hidePopup();

    QStandardItemModel model(3, 2);
    for (int r = 0; r < 3; ++r)
    {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("192.0.2.%1").arg(r + 1)));
    }
    auto* pTable = new QTableView(&window);
    pTable->setModel(&model);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setGeometry(10, 50, 260, 120);
    pTable->show();
    pTable->selectRow(2);
    pCombo->setFocus();
    EXPECT_GT(BandPixels(*pTable, model.index(2, 0)), 0);
    EXPECT_EQ(BandPixels(*pTable, model.index(0, 0)), 0);

    // The program's own table (the e-mail receivers, the OSD texts): the chosen row as well.
    auto* pOwn = new CTableView(&window);
    pOwn->SetColumnCount(2);
    for (const char* pszType : {"Receiver01", "Receiver02", "Receiver03"})
    {
        pOwn->SetItemText(pOwn->AppendRow(), 0, pszType);
    }
    pOwn->setGeometry(10, 50, 260, 120);
    pOwn->show();
    pOwn->setCurrentIndex(pOwn->model()->index(1, 0));
    pCombo->setFocus();
    // One pass over the posted show and focus events, not a wait: the grab below paints at once.
    QCoreApplication::processEvents();
    EXPECT_GT(BandPixels(*pOwn, pOwn->model()->index(1, 0)), 0);
    EXPECT_EQ(BandPixels(*pOwn, pOwn->model()->index(0, 0)), 0);
    // Over a model of its own, as the e-mail dialog has it.
    auto* pOther = new CTableView(&window);
    pOther->setModel(&model);
    pOther->setRootIsDecorated(false);
    pOther->setGeometry(10, 50, 260, 120);
    pOther->show();
    pOther->setCurrentIndex(model.index(1, 0));
    pCombo->setFocus();
    // One pass, as above.
    QCoreApplication::processEvents();
    EXPECT_GT(BandPixels(*pOther, model.index(1, 0)), 0);
    EXPECT_EQ(BandPixels(*pOther, model.index(0, 0)), 0);
}

TEST(AppStyle, ProgressBarPixels)
{
    struct Row
    {
        const char* pszName;
        int iMin;
        int iMax;
        int iValue;
        bool bBarAt25;
        bool bBarAt75;
        bool bRightEndBar;
    } rows[] = {
        {"minimum", 0, 100, 0, false, false, false},
        {"half", 0, 100, 50, true, false, false},
        {"maximum", 0, 100, 100, true, true, true},
        {"busy", 0, 0, 0, false, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszName);
        QProgressBar bar;
        bar.setTextVisible(false);
        bar.setRange(row.iMin, row.iMax);
        bar.setValue(row.iValue);
        bar.resize(200, 14);
        const QImage img = Grab(bar);
        const int y = 7;
        EXPECT_EQ(IsBluish(img.pixel(50, y)), row.bBarAt25);
        EXPECT_EQ(IsBluish(img.pixel(150, y)), row.bBarAt75);
        EXPECT_EQ(IsBluish(img.pixel(196, y)), row.bRightEndBar);
        EXPECT_TRUE(IsGreyish(img.pixel(100, 1)) || IsBluish(img.pixel(100, 1)));
    }
}

TEST(AppStyle, HalfwayBarCoversHalfTheSpan)
{
    QProgressBar bar;
    bar.setTextVisible(false);
    bar.setRange(0, 100);
    bar.setValue(50);
    bar.resize(207, 14);
    const QImage img = Grab(bar);
    // Span = 207 - 7 (bar's left end) - 7 (groove's right end) = 193; the bar starts at 7.
    const int iEnd = 7 + 193 / 2;
    EXPECT_TRUE(IsBluish(img.pixel(iEnd - 2, 7)));
    EXPECT_FALSE(IsBluish(img.pixel(iEnd + 2, 7)));
}

TEST(AppStyle, VerticalSliderLooksAsUnderThePlainWindowsStyle)
{
    std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
    QSlider ours(Qt::Vertical);
    QSlider plain(Qt::Vertical);
    plain.setStyle(windows.get());
    for (QSlider* pSlider : {&ours, &plain})
    {
        pSlider->setRange(0, 10);
        pSlider->setValue(3);
        pSlider->setTickPosition(QSlider::TicksBothSides);
        pSlider->resize(30, 150);
    }
    EXPECT_EQ(Grab(ours), Grab(plain));
}

TEST(AppStyle, HorizontalSliderIsDrawnFromThePictures)
{
    QSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.resize(200, 20);
    const QImage img = Grab(slider);
    // Filled part left of the handle is blue, the rest grey.
    EXPECT_TRUE(IsBluish(img.pixel(40, 10))) << QColor(img.pixel(40, 10)).name().toStdString();
    EXPECT_FALSE(IsBluish(img.pixel(170, 10)));
}

TEST(AppStyle, NoFocusRectangle)
{
    QWidget window;
    auto* pButton = new QPushButton("Confirm", &window);
    pButton->resize(100, 30);
    window.show();
    QApplication::setActiveWindow(&window);
    const QImage without = Grab(*pButton);
    pButton->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pButton->hasFocus(); }, TimeLimit(1000)));
    EXPECT_EQ(Grab(*pButton), without);
}

TEST(ListWidget, KeysAndOtherButtonsChangeNothing)
{
    CListWidget list;
    list.addItems({"Device management", "Event search", "E-map"});
    list.resize(200, 120);
    list.show();
    list.setCurrentRow(1);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_E})
    {
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.currentRow(), 1) << key;
    }
    const QPoint pt = list.visualItemRect(list.item(2)).center();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
    {
        QTest::mouseClick(list.viewport(), button, {}, pt);
        EXPECT_FALSE(list.item(2)->isSelected()) << button;
    }
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, pt);
    EXPECT_TRUE(list.item(2)->isSelected());
}

TEST(ListWidget, LeaveIsReportedOncePerLeave)
{
    CListWidget list;
    QSignalSpy leave(&list, &CListWidget::LeaveWidget);
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(list.viewport(), &event);
    QApplication::sendEvent(list.viewport(), &event);
    EXPECT_EQ(leave.count(), 2);
}

TEST(ListWidget, MarkOnlyWithABackgroundBrush)
{
    CListWidget list;
    list.setIconSize(QSize(32, 32));
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    list.addItem(new QListWidgetItem(QIcon(icon), "plain"));
    auto* pBrushed = new QListWidgetItem(QIcon(icon), "brushed");
    pBrushed->setBackground(QColor(255, 0, 0));
    list.addItem(pBrushed);
    list.resize(200, 120);
    list.show();
    const QImage before = Grab(list);
    list.item(0)->setSelected(true);
    EXPECT_EQ(Grab(list), before);
    list.item(0)->setSelected(false);
    pBrushed->setSelected(true);
    const QImage after = Grab(list);
    const QRect rc = list.visualItemRect(pBrushed).translated(list.viewport()->pos());
    bool bRed = false;
    for (int x = rc.left(); x < rc.left() + 40 && !bRed; ++x)
    {
        bRed = qRed(after.pixel(x, rc.center().y())) > 200 && qGreen(after.pixel(x, rc.center().y())) < 60;
    }
    EXPECT_TRUE(bRed);
}

} // namespace
