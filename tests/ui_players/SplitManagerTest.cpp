// The split layouts: the shipped template against the table of layouts it must hold, the mode
// arithmetic, and the grid built on a real parent with real windows.
#include "PlayWnd/CInterfaceSplitManager.h"

#include <QGridLayout>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The ":/" prefix names a Qt resource, so this template comes from data built into the test
// program and not from the working directory.
const QString kTemplate = ":/template/Default.xml";

// One expected layout, written as text so that the table below stays readable; Expected() turns
// the elements string into the structures the store holds.
struct LayoutRow
{
    // Reads as grid size, then window count: "5x5-13" is a 5 by 5 layout with 13 windows.
    // Expected() takes the number before the 'x' and the template test the one after the '-', so
    // both parts must stay accurate.
    const char* name;
    // Not always the leading number of the name: "2x2-2" has type 3.
    int type;
    // Compared as plain text with what the store read, so spacing and separators must match the
    // template exactly.
    const char* rowStretch;
    const char* columnStretch;
    // "id (row,column)" or "id (row,column RxC)", "spacer " before filler cells; "grid" = every cell.
    const char* elements;
};

// Rows are looked up by name, so their order here is free, but the elements within a row must
// follow the template's order because they are compared index by index. A new layout in the
// template needs a row here and a new count in the tests that expect 19.
const LayoutRow kLayouts[] = {
    {"1x1-1", 1, "0", "0", "0 (0,0)"},
    {"2x2-2", 3, "1,2,1", "1,1", "0 (1,0), 1 (1,1), spacer 2 (0,0), spacer 3 (2,0)"},
    {"2x2-3", 2, "1,1", "1,1,1,1", "0 (0,1 1x2), 1 (1,0 1x2), 2 (1,2 1x2), spacer 3 (0,0), spacer 4 (0,3)"},
    {"2x2-4", 2, "1,1", "1,1", "grid"},
    {"3x3-6", 3, "1,1,1", "1,1,1", "0 (0,0 2x2), 1 (0,2), 2 (1,2), 3 (2,0), 4 (2,1), 5 (2,2)"},
    {"3x3-9", 3, "1,1,1", "1,1,1", "grid"},
    {"4x4-8", 4, "1,1,1,1", "1,1,1,1",
     "0 (0,0 3x3), 1 (0,3), 2 (1,3), 3 (2,3), 4 (3,0), 5 (3,1), 6 (3,2), 7 (3,3)"},
    {"4x4-16", 4, "1,1,1,1", "1,1,1,1", "grid"},
    {"4x4-10", 4, "1,1,1,1", "1,1,1,1",
     "0 (0,0 2x2), 1 (0,2 2x2), 2 (2,0), 3 (2,1), 4 (2,2), 5 (2,3), 6 (3,0), 7 (3,1), 8 (3,2), 9 (3,3)"},
    {"4x4-13", 4, "1,1,1,1", "1,1,1,1",
     "0 (0,0), 1 (0,1), 2 (0,2), 3 (0,3), 4 (1,0), 5 (1,1 2x2), 6 (1,3), 7 (2,0), 8 (2,3), 9 (3,0), 10 "
     "(3,1), "
     "11 (3,2), 12 (3,3)"},
    {"5x5-10", 5, "1,1,1,1,1", "1,1,1,1,1",
     "0 (0,0 4x4), 1 (0,4), 2 (1,4), 3 (2,4), 4 (3,4), 5 (4,0), 6 (4,1), 7 (4,2), 8 (4,3), 9 (4,4)"},
    {"5x5-13", 5, "1,1,1,1,1", "1,1,1,1,1",
     "0 (0,0 2x2), 1 (0,2 2x2), 2 (0,4), 3 (1,4), 4 (2,0 2x2), 5 (2,2 2x2), 6 (2,4), 7 (3,4), 8 (4,0), 9 "
     "(4,1), "
     "10 (4,2), 11 (4,3), 12 (4,4)"},
    {"5x5-14", 5, "1,1,1,1,1", "1,1,1,1,1",
     "0 (0,0 3x3), 1 (0,3 2x2), 2 (2,3), 3 (2,4), 4 (3,0), 5 (3,1), 6 (3,2), 7 (3,3), 8 (3,4), 9 (4,0), 10 "
     "(4,1), "
     "11 (4,2), 12 (4,3), 13 (4,4)"},
    {"5x5-17", 5, "1,1,1,1,1", "1,1,1,1,1",
     "0 (0,0 3x3), 1 (0,3), 2 (0,4), 3 (1,3), 4 (1,4), 5 (2,3), 6 (2,4), 7 (3,0), 8 (3,1), 9 (3,2), 10 "
     "(3,3), "
     "11 (3,4), 12 (4,0), 13 (4,1), 14 (4,2), 15 (4,3), 16 (4,4)"},
    {"5x5-19", 5, "1,1,1,1,1", "1,1,1,1,1",
     "0 (0,0 2x2), 1 (0,2 2x2), 2 (0,4), 3 (1,4), 4 (2,0), 5 (2,1), 6 (2,2), 7 (2,3), 8 (2,4), 9 (3,0), 10 "
     "(3,1), "
     "11 (3,2), 12 (3,3), 13 (3,4), 14 (4,0), 15 (4,1), 16 (4,2), 17 (4,3), 18 (4,4)"},
    {"5x5-22", 5, "1,1,1,1,1", "1,1,1,1,1",
     "0 (0,0 2x2), 1 (0,2), 2 (0,3), 3 (0,4), 4 (1,2), 5 (1,3), 6 (1,4), 7 (2,0), 8 (2,1), 9 (2,2), 10 "
     "(2,3), "
     "11 (2,4), 12 (3,0), 13 (3,1), 14 (3,2), 15 (3,3), 16 (3,4), 17 (4,0), 18 (4,1), 19 (4,2), 20 (4,3), "
     "21 (4,4)"},
    {"5x5-25", 5, "1,1,1,1,1", "1,1,1,1,1", "grid"},
    {"7x7-32", 7, "1,1,1,1,1,1,1", "1,1,1,1,1,1,1",
     "0 (0,0 2x2), 1 (0,2 2x2), 2 (0,4), 3 (0,5), 4 (0,6), 5 (1,4), 6 (1,5), 7 (1,6), 8 (2,0 2x2), 9 (2,2 "
     "3x3), "
     "10 (2,5), 11 (2,6), 12 (3,5), 13 (3,6), 14 (4,0), 15 (4,1), 16 (4,5), 17 (4,6), 18 (5,0), 19 (5,1), "
     "20 (5,2), 21 (5,3), 22 (5,4), 23 (5,5), 24 (5,6), 25 (6,0), 26 (6,1), 27 (6,2), 28 (6,3), 29 (6,4), "
     "30 (6,5), 31 (6,6)"},
    {"8x8-64", 8, "1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1", "grid"},
};

// Builds the element list of a row, either computed for a full grid or parsed from the text. Ids,
// positions and spans are numbers in both cases, and a window element has an empty name.
std::vector<SplitElement> Expected(const LayoutRow& row)
{
    std::vector<SplitElement> out;
    if (QLatin1String(row.elements) == QLatin1String("grid"))
    {
        // The digits before the first 'x' give the side of the square. For "4x4-16" g is 4, so
        // window 6 lands in row 6 / 4 = 1, column 6 % 4 = 2.
        const int g = QString(row.name).section('x', 0, 0).toInt();
        for (int i = 0; i < g * g; ++i)
        {
            out.push_back({"", i, i / g, i % g, 1, 1});
        }
        return out;
    }
    // Groups 5 and 6 are the optional span. "5 (1,1 2x2)" gives id 5, row 1, column 1 and span
    // 2x2, while "1 (0,2)" leaves both groups empty and falls back to 1x1 below. Text that does
    // not match is skipped silently, so a typing slip in the table shows up as a differing element
    // count.
    static const QRegularExpression re(R"((spacer )?(\d+) \((\d+),(\d+)(?: (\d+)x(\d+))?\))");
    auto it = re.globalMatch(row.elements);
    while (it.hasNext())
    {
        const auto m = it.next();
        out.push_back({m.captured(1).isEmpty() ? "" : "QSpacerItem", m.captured(2).toInt(),
                       m.captured(3).toInt(), m.captured(4).toInt(),
                       m.captured(5).isEmpty() ? 1 : m.captured(5).toInt(),
                       m.captured(6).isEmpty() ? 1 : m.captured(6).toInt()});
    }
    return out;
}

// A play area with 64 windows registered in order.
struct PlayArea
{
    // The windows are created before show() because Qt shows existing children together with their
    // parent, whereas a child added to a visible parent stays hidden until shown itself. All 64
    // therefore start out shown, enough for the largest layout, and hiding the surplus is left to
    // the code under test.
    PlayArea()
    {
        area.resize(800, 600);
        for (int i = 0; i < 64; ++i)
        {
            windows << new QWidget(&area);
        }
        area.show();
    }
    // Uses isHidden() and not isVisible(), so the answer depends on each window's own state and
    // not on whether the area is on screen. The result keeps registration order, which lets tests
    // compare it with slices of the window list.
    QList<QWidget*> Visible() const
    {
        QList<QWidget*> out;
        for (QWidget* w : windows)
        {
            if (!w->isHidden())
            {
                out << w;
            }
        }
        return out;
    }
    // Null when the area has no layout or one of another kind, hence the checks before it is
    // dereferenced.
    QGridLayout* Grid() const { return qobject_cast<QGridLayout*>(area.layout()); }

    QWidget area;
    // Plain pointers; the area is the parent of these widgets and deletes them.
    QList<QWidget*> windows;
};

// Replaces existing content, since WriteOnly truncates, and the file is closed on return, so a
// caller can load it at once. The ASSERT needs a void function and leaves only this helper, not
// the calling test.
void WriteFile(const QString& strPath, const QByteArray& data)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

TEST(SplitTemplate, ShippedFileHoldsEveryLayoutOfTheTable)
{
    CSplitTemplateStore store;
    ASSERT_TRUE(CInterfaceSplitManager::LoadTemplates(kTemplate, store));
    // Together with the lookup of 19 distinct names below, this count also rules out a layout in
    // the template that the table does not know.
    EXPECT_EQ(store.Count(), 19);
    for (const LayoutRow& row : kLayouts)
    {
        SCOPED_TRACE(row.name);
        const SplitTemplate* pTemplate = store.Find(row.name);
        ASSERT_NE(pTemplate, nullptr);
        EXPECT_EQ(pTemplate->type, row.type);
        EXPECT_EQ(pTemplate->rowStretch, row.rowStretch);
        EXPECT_EQ(pTemplate->columnStretch, row.columnStretch);
        const std::vector<SplitElement> expected = Expected(row);
        // Must be fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(pTemplate->elements.size(), expected.size());
        int iWindows = 0;
        for (size_t i = 0; i < expected.size(); ++i)
        {
            const SplitElement& a = pTemplate->elements[i];
            const SplitElement& e = expected[i];
            EXPECT_EQ(std::tie(a.name, a.id, a.row, a.column, a.rowSpan, a.columnSpan),
                      std::tie(e.name, e.id, e.row, e.column, e.rowSpan, e.columnSpan))
                << "element " << i;
            // Spacers carry a name and windows do not, so only windows are counted. "2x2-3" has
            // five elements, two of them spacers, which leaves the 3 its name promises.
            iWindows += a.name.isEmpty() ? 1 : 0;
        }
        EXPECT_EQ(iWindows, QString(row.name).section('-', 1).toInt());
    }
}

TEST(SplitTemplate, ModeArithmetic)
{
    EXPECT_EQ(CInterfaceSplitManager::GetTemplateName(7), "4x4-13");
    EXPECT_EQ(CInterfaceSplitManager::GetTemplateName(0), "");
    EXPECT_EQ(CInterfaceSplitManager::GetTemplateName(18), "");
    EXPECT_EQ(CInterfaceSplitManager::GetModeByName("7x7-32"), 16);
    // This layout is in the template, yet it yields 1, the mode the other tests use for the
    // single-window layout. Having a template entry does not imply having a mode of its own.
    EXPECT_EQ(CInterfaceSplitManager::GetModeByName("2x2-3"), 1);
    EXPECT_EQ(CInterfaceSplitManager::GetWndCount(7), 13);
    EXPECT_EQ(CInterfaceSplitManager::GetGridSize(7), 4);
    EXPECT_EQ(CInterfaceSplitManager::GetWndCount(2), 4);
    EXPECT_EQ(CInterfaceSplitManager::GetGridSize(2), 2);
    EXPECT_EQ(CInterfaceSplitManager::GetWndCount(18), 0);
    EXPECT_EQ(CInterfaceSplitManager::GetGridSize(0), 0);
    struct
    {
        // The range is inclusive and the lowest fitting mode is expected: 9 to 10 matches mode 4
        // with nine windows as well as mode 6 with ten, and gives 4. No layout has 11 or 12
        // windows, so that range gives 0, as does the reversed range 8 to 7.
        int iMin, iMax, iMode;
    } const cases[] = {{5, 7, 3},   {9, 10, 4},  {11, 12, 0}, {33, 64, 17},
                       {10, 10, 6}, {13, 13, 7}, {8, 7, 0},   {1, 64, 1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CInterfaceSplitManager::GetModeByWndCount(c.iMin, c.iMax), c.iMode)
            << c.iMin << "-" << c.iMax;
    }
}

TEST(SplitManager, ModesBuildTheirGrids)
{
    PlayArea play;
    CInterfaceSplitManager mgr;
    mgr.Setup({kTemplate, &play.area, play.windows, 0});
    EXPECT_EQ(play.area.layout(), nullptr) << "mode 0 builds nothing";
    // Counts the windows handed to Setup(), not the ones a layout shows, so it is 64 even with no
    // layout built.
    EXPECT_EQ(mgr.GetWindowCount(), 64);

    ASSERT_TRUE(mgr.SetMode(2));
    EXPECT_EQ(play.Visible(), play.windows.mid(0, 4));
    ASSERT_NE(play.Grid(), nullptr);
    EXPECT_EQ(play.Grid()->rowStretch(1), 1);
    EXPECT_EQ(play.Grid()->columnStretch(1), 1);
    int r = 0, c = 0, rs = 0, cs = 0;
    // Window 3 of the full 2x2 grid belongs at row 3 / 2 = 1, column 3 % 2 = 1, with a span of one
    // cell.
    play.Grid()->getItemPosition(play.Grid()->indexOf(play.windows[3]), &r, &c, &rs, &cs);
    EXPECT_EQ(std::tie(r, c, rs, cs), std::make_tuple(1, 1, 1, 1));

    ASSERT_TRUE(mgr.SetMode(7));
    EXPECT_EQ(play.Visible().size(), 13);
    // Window 5 is the big middle cell of "4x4-13", so this checks that spans reach the real grid
    // and not just the parsed template.
    play.Grid()->getItemPosition(play.Grid()->indexOf(play.windows[5]), &r, &c, &rs, &cs);
    EXPECT_EQ(std::tie(r, c, rs, cs), std::make_tuple(1, 1, 2, 2));

    // The same mode again keeps the very same layout object.
    QLayout* pBefore = play.area.layout();
    EXPECT_TRUE(mgr.SetMode(7));
    EXPECT_EQ(play.area.layout(), pBefore);

    // A mode outside the list fails but stays current, so asking again is a quiet success.
    EXPECT_FALSE(mgr.SetMode(40));
    EXPECT_EQ(play.area.layout(), pBefore);
    EXPECT_TRUE(mgr.SetMode(40));
}

TEST(SplitManager, SingleWindowAndBack)
{
    PlayArea play;
    CInterfaceSplitManager mgr;
    mgr.Setup({kTemplate, &play.area, play.windows, 1});
    mgr.ShowSingleWindow(0);
    EXPECT_FALSE(mgr.IsSingleWindow(play.windows[0])) << "one-window layout never maximises";

    // Six windows, with window 4 in an ordinary cell, so showing it alone has five others to hide.
    // The mode number must survive this, since it tells which grid to return to.
    ASSERT_TRUE(mgr.SetMode(3));
    mgr.ShowSingleWindow(4);
    EXPECT_EQ(play.Visible(), QList<QWidget*>{play.windows[4]});
    EXPECT_TRUE(mgr.IsSingleWindow(play.windows[4]));
    EXPECT_FALSE(mgr.IsSingleWindow(play.windows[0]));
    EXPECT_EQ(mgr.GetMode(), 3);

    // The same mode rebuilds the grid while one window is shown alone.
    EXPECT_TRUE(mgr.SetMode(3));
    EXPECT_EQ(play.Visible().size(), 6);
    EXPECT_FALSE(mgr.IsSingleWindow(play.windows[4]));

    // The same round trip one level down: Maximize() takes the widget itself where
    // ShowSingleWindow() takes an index, and Restore() brings back the grid without a mode being
    // set again. Mode 4 is the nine-window grid and window 8 its last cell.
    CSplitLayout layout;
    layout.Setup(kTemplate, &play.area, play.windows, 4);
    layout.Maximize(play.windows[8]);
    EXPECT_TRUE(layout.IsMaximized(play.windows[8]));
    layout.Restore();
    EXPECT_EQ(play.Visible().size(), 9);
    EXPECT_FALSE(layout.IsMaximized(play.windows[8]));
}

TEST(SplitManager, NeighbourWindows)
{
    PlayArea play;
    CInterfaceSplitManager mgr;
    EXPECT_EQ(mgr.GetNeighbourWindow(play.windows[0], 2), nullptr) << "no layout yet";
    mgr.Setup({kTemplate, &play.area, play.windows, 2});
    struct
    {
        // Directions 2 and 0 wrap around: from window 3 of four to 0, and from 0 to 3. Direction 1
        // goes up and 3 goes down, following cells and spans: in mode 7 window 5 covers rows 1 and
        // 2 from column 1, so below it lies window 10 at (3,1). At the top edge, or for the
        // unknown direction 7, the window itself is returned.
        int iMode, iFrom, iDirection, iTo;
    } const cases[] = {
        {2, 3, 2, 0}, {2, 0, 0, 3}, {2, 1, 3, 3}, {2, 2, 1, 0}, {2, 0, 7, 0},
        {3, 3, 1, 0}, {3, 0, 3, 3}, {3, 1, 1, 1}, {3, 1, 3, 2}, {7, 5, 3, 10},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(mgr.SetMode(c.iMode));
        EXPECT_EQ(mgr.GetNeighbourWindow(play.windows[c.iFrom], c.iDirection), play.windows[c.iTo])
            << "mode " << c.iMode << " from " << c.iFrom << " direction " << c.iDirection;
    }
    // The last case leaves mode 7 current, which places windows 0 to 12 only, so window 40 is
    // registered but has no cell.
    EXPECT_EQ(mgr.GetNeighbourWindow(play.windows[40], 2), nullptr) << "window outside the layout";
}

TEST(SplitManager, DamagedTemplatesAndShortWindowLists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CSplitTemplateStore store;
    ASSERT_TRUE(CInterfaceSplitManager::LoadTemplates(kTemplate, store));
    EXPECT_FALSE(CInterfaceSplitManager::LoadTemplates(dir.filePath("missing.xml"), store));
    WriteFile(dir.filePath("broken.xml"), "<Config><ElementConfig>");
    EXPECT_FALSE(CInterfaceSplitManager::LoadTemplates(dir.filePath("broken.xml"), store));
    EXPECT_EQ(store.Count(), 19) << "a failed load keeps what was there";

    // Well-formed XML with odd content: another root name, an unknown element, a type that is no
    // number, a fractional id, a bad row and a missing column. Loading must accept it, with 1.7
    // read as 1 and unreadable numbers as 0.
    WriteFile(dir.filePath("odd.xml"),
              "<Any><Other/><ElementConfig><Name>2x2-4</Name><Type>x</Type>"
              "<ElementItems><E id=\"1.7\" row=\"0\" column=\"1\" rowSpan=\"1\" "
              "columnSpan=\"1\"/><E id=\"0\" row=\"zz\" rowSpan=\"1\" columnSpan=\"1\"/>"
              "<E id=\"9\" row=\"1\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
              "</ElementItems></ElementConfig></Any>");
    PlayArea play;
    CInterfaceSplitManager mgr;
    // Only two windows are passed, so ids 1 and 0 can be placed but the third element, id 9, has
    // none.
    mgr.Setup({dir.filePath("odd.xml"), &play.area, play.windows.mid(0, 2), 2});
    const SplitTemplate* pTemplate = mgr.Store().Find("2x2-4");
    ASSERT_NE(pTemplate, nullptr);
    EXPECT_EQ(pTemplate->type, 0);
    EXPECT_EQ(pTemplate->elements[0].id, 1);
    EXPECT_EQ(pTemplate->elements[1].row, 0);
    ASSERT_NE(play.Grid(), nullptr) << "placing stops at the missing window, the grid still stands";
    EXPECT_EQ(play.Grid()->count(), 2);
    EXPECT_EQ(play.Grid()->rowStretch(0), 0);
    // Both placed windows sit in row 0; a second row would mean that the element with id 9 had
    // still touched the grid.
    EXPECT_EQ(play.Grid()->rowCount(), 1);
    EXPECT_FALSE(mgr.SetMode(3)) << "no such layout in this file";
    // The failed switch must leave the two placed windows in the grid.
    EXPECT_EQ(play.Grid()->count(), 2);
}

// Every monitor of a wall sets up a manager of its own: the shipped file is parsed once, while a file
// on disk is read again by each manager, since it may have changed.
TEST(SplitManager, ManagersOfTheShippedFileShareItsLayoutsAndAFileOnDiskIsReadAgain)
{
    PlayArea first;
    PlayArea second;
    CInterfaceSplitManager one;
    CInterfaceSplitManager two;
    one.Setup({kTemplate, &first.area, first.windows, 1});
    two.Setup({kTemplate, &second.area, second.windows, 1});
    // Compares addresses, not contents: both managers must refer to one store object.
    EXPECT_EQ(&one.Store(), &two.Store());
    EXPECT_EQ(one.Store().Count(), 19);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteFile(dir.filePath("one.xml"), "<Any><ElementConfig><Name>1x1-1</Name><Type>0</Type><ElementItems>"
                                       "<E id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
                                       "</ElementItems></ElementConfig></Any>");
    CInterfaceSplitManager disk;
    disk.Setup({dir.filePath("one.xml"), &first.area, first.windows, 1});
    EXPECT_EQ(disk.Store().Count(), 1);
    // Same path, new content without layouts. A store cached by path for disk files would make the
    // next manager still report 1, and one shared between them would change the count of the
    // first.
    WriteFile(dir.filePath("one.xml"), "<Any/>");
    CInterfaceSplitManager later;
    later.Setup({dir.filePath("one.xml"), &second.area, second.windows, 1});
    EXPECT_EQ(later.Store().Count(), 0);
    EXPECT_EQ(disk.Store().Count(), 1) << "the first manager keeps what it read";
}

// Read ahead (the wall library does so as it starts), the shipped file's layouts are there for the first
// manager; a file that does not load is reported.
TEST(SplitManager, PreloadingReadsTheShippedLayoutsAheadAndReportsAFileThatDoesNotLoad)
{
    EXPECT_TRUE(CInterfaceSplitManager::PreloadTemplates(kTemplate));
    PlayArea play;
    CInterfaceSplitManager mgr;
    mgr.Setup({kTemplate, &play.area, play.windows, 1});
    EXPECT_EQ(mgr.Store().Count(), 19);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Tries a missing resource and a missing disk file, as the two kinds of path are treated
    // differently when managers load them.
    for (const QString& strPath : {QStringLiteral(":/template/NoSuchLayouts.xml"), dir.filePath("none.xml")})
        EXPECT_FALSE(CInterfaceSplitManager::PreloadTemplates(strPath)) << strPath.toStdString();
}

TEST(SplitTemplate, PickerIconsAreDrawnFromTheTemplate)
{
    for (int iMode = 1; iMode <= 17; ++iMode)
    {
        // The file name comes from the mode arithmetic, so mode 7 asks for Cut_4_13.png. An absent
        // image loads as a null QImage of size 0x0 and fails the size check too.
        const QString strPath = QString(":/images/MainView/CutWnd/Cut_%1_%2.png")
                                    .arg(CInterfaceSplitManager::GetGridSize(iMode))
                                    .arg(CInterfaceSplitManager::GetWndCount(iMode));
        const QImage img(strPath);
        EXPECT_EQ(img.size(), QSize(40, 32)) << strPath.toStdString();
    }
    // Fewer, bigger cells draw fewer cell lines.
    const auto lines = [](const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
        {
            for (int x = 0; x < img.width(); ++x)
            {
                // Counts dark pixels as line pixels. The alpha test is needed because a fully
                // transparent pixel can have black colour values and would otherwise count.
                n += qGray(img.pixel(x, y)) < 80 && qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        return n;
    };
    // Both icons show a 5 by 5 grid, but in the first a single 4x4 cell swallows the lines between
    // 16 small ones.
    EXPECT_LT(lines(QImage(":/images/MainView/CutWnd/Cut_5_10.png")),
              lines(QImage(":/images/MainView/CutWnd/Cut_5_25.png")));
}
