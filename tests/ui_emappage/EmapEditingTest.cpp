/*
 * Drives the electronic map page through its buttons, tree rows, markers and dialogs, then
 * compares the database rows, the operation log and the page's own nodes with what each edit
 * should leave. The fixture answers message boxes through a hook, so a confirmation does not stop
 * a test, and EditPage brings the page into edit mode where its button allows it. Dialogs run
 * modally inside the click that opens them, so their handler is registered with WhenModal before
 * that click. Later tests cover edits without the right, delayed marker writes, broken pictures
 * and where a dialog is placed.
 */
#include "DataProcess/DataProcessHelper.h"
#include "Emap/CCameraNode.h"
#include "Emap/CEMapAddHotspot.h"
#include "Emap/CEMapAddMap.h"
#include "Emap/CEMapAddRegion.h"
#include "Emap/CEMapNode.h"
#include "Emap/CHotRegionNode.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "Public/CPathComboBox.h"
#include "Public/CValidateLineEdit.h"
#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"
#include "support/ModalTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QSlider>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include "EmapPageForm.h"
#include "EmapPageSupport.h"
#include "support/TimeLimitTestSupport.h"

using namespace Vexmira;

namespace
{

// Returns 1 whatever the text, so a box raised inside a click returns at once and the click can
// finish.
int AnswerOk(const QString&, const QString&, bool)
{
    return 1;
}

// Edits through the page as the operator makes them, with the rows of NetSys.db read after each step.
class EmapEditing : public EmapPageFixture
{
protected:
    // The base comes first, and a fatal failure there returns before the hook is replaced.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EmapPageFixture::SetUp());
        m_pfnOldHook = SetMessageBoxHook(&AnswerOk);
    }
    void TearDown() override
    {
        // The hook is restored before the base is torn down, the reverse of SetUp, so this
        // fixture's answer does not carry over to later tests.
        SetMessageBoxHook(m_pfnOldHook);
        EmapPageFixture::TearDown();
    }

    // Edit mode needs a map to show; a group without one is edited through "Add a map".
    CElectronicMap& EditPage()
    {
        CElectronicMap& page = ShowPage();
        // With the button disabled the page comes back as it is, outside edit mode; a caller that
        // needs edit mode must have stored a map first. The check inside is an EXPECT because an
        // ASSERT contains a plain return, which a function returning a reference cannot have.
        if (PageForm(page)->m_pBtnEditEMap->isEnabled())
        {
            PageForm(page)->m_pBtnEditEMap->click();
            EXPECT_TRUE(page.IsEditMode());
        }
        return page;
    }

    // Ticks every row, as the table header's box does.
    static void TickAll(CEMapPickDialog* pDialog)
    {
        // Works on the model's items in column 0, so neither scrolling nor mouse positions matter.
        // Each row must have an item there, since item() returns null for an empty cell.
        QStandardItemModel* pModel = pDialog->PickModel();
        for (int r = 0; r < pModel->rowCount(); ++r)
            pModel->item(r, 0)->setCheckState(Qt::Checked);
    }

    QStringList SpotRows() const
    {
        // Fields come back joined by a bar, as in "dev_Camera01|700|650". Sorting by the stream
        // key keeps comparisons independent of the order of insertion.
        return Rows("SELECT s.Name, s.XPos, s.YPos FROM TInfo_HotSpot s ORDER BY s.StreamLSH;");
    }

    // Gives the key that TInfo_HotSpot holds in StreamLSH, so a stored row can be matched to its
    // camera.
    static int StreamKey(const CHandle<CStream>& hStream)
    {
        StreamInfo info;
        hStream->GetInfo(info);
        return info.LSH;
    }

    MessageBoxHook m_pfnOldHook = nullptr;
};

TEST_F(EmapEditing, CamerasAddedTogetherStandOnOnePointAndTheLastIsSelected)
{
    AddMap(m_hLobby, Picture("plan.png", QSize(3000, 2000)), "Ground floor");
    CElectronicMap& page = EditPage();
    ASSERT_TRUE(WaitPicture());
    const QPointF mapAt = page.MapNode()->pos();
    const QSize view = PageForm(page)->m_pViewMap->size();
    // The expected place is the middle of the view in picture coordinates, less a fixed offset.
    // With a view 800 wide, the map at x = 0 and a scale of 0.5, x is 400 / 0.5 - 45 = 755. Both
    // values are taken before the click, from the map position and scale in force when the cameras
    // are added.
    const int x = int((view.width() / 2 - mapAt.x()) / page.Scale() - 45);
    const int y = int((view.height() / 2 - mapAt.y()) / page.Scale() - 50);
    WhenModal<CEMapAddHotspot>(
        [](CEMapAddHotspot* pDialog)
        {
            TickAll(pDialog);
            pDialog->OkButton()->click();
        });
    PageForm(page)->m_pBtnAddCamera->click();
    const QString strAt = QStringLiteral("|%1|%2").arg(x).arg(y);
    EXPECT_EQ((QStringList{"dev_Camera01" + strAt, "dev_Camera02" + strAt, "dev_Camera03" + strAt}),
              SpotRows());
    EXPECT_EQ(3, page.CameraNodes().size());
    // A camera's child row is one above its hot spot index: row 1 is hot spot 0, so row 3 is the
    // third and last camera added.
    EXPECT_EQ(ChildRow(0, 3), PageForm(page)->m_pGroupsTree->currentIndex());
}

TEST_F(EmapEditing, ACameraChangeKeepsThePlaceAndLeavesNothingOfTheFormerCamera)
{
    const auto hMap = AddMap(m_hLobby, Picture("plan.png", QSize(3000, 2000)), "Ground floor");
    const auto hSpot = hMap->AddHotSpot(m_lobby[0]);
    // A place set on purpose, so that a change which put the hot spot back at a default position
    // would show in the final row.
    hSpot->SetPos(100, 120);
    CElectronicMap& page = EditPage();
    Press(ChildRow(0, 1));
    ASSERT_EQ(0, page.SelectedHotspot());
    WhenModal<CEMapAddHotspot>(
        [](CEMapAddHotspot* pDialog)
        {
            EXPECT_TRUE(pDialog->IsModifyMode());
            CTableView* pTable = pDialog->PickTable();
            // The second camera, clicked in the table.
            emit pTable->SignalClickRelease(pDialog->PickModel()->index(1, 0));
            // The name is entered after the row click, so nothing the click puts in the field can
            // replace it.
            pDialog->findChild<CValidateLineEdit*>("m_pEditHotspotName")->setText("Stairs");
            pDialog->OkButton()->click();
        });
    PageForm(page)->m_pBtnModifyCamera->click();
    // The query has no filter, so a row left over from the first camera would lengthen the list
    // and fail the comparison. The new stream key and name must stand beside the old 100 and 120.
    EXPECT_EQ((QStringList{QStringLiteral("%1|Stairs|100|120").arg(StreamKey(m_lobby[1]))}),
              Rows("SELECT StreamLSH, Name, XPos, YPos FROM TInfo_HotSpot;"));
    ASSERT_EQ(1, page.CameraNodes().size());
    EXPECT_EQ("Stairs", page.CameraNodes()[0]->GetName());
}

TEST_F(EmapEditing, RemovingSeveralCtrlSelectedHotSpotsGoesOnPastOneAlreadyGone)
{
    const auto hMap = AddMap(m_hLobby, Picture("plan.png", QSize(3000, 2000)), "Ground floor");
    for (const auto& hCam : m_lobby)
        ASSERT_FALSE(hMap->AddHotSpot(hCam).IsEmpty());
    CElectronicMap& page = EditPage();
    // The second argument stands for Ctrl: each click adds to the selection instead of replacing
    // it, which gives 0, 1, 2.
    for (int i = 0; i < 3; ++i)
        page.HotspotClicked(i, true);
    ASSERT_EQ((QList<int>{0, 1, 2}), page.SelectedHotspots());
    // The middle one goes behind the page's back.
    hMap->RemoveHotSpot(hMap->GetHotSpotByStream(m_lobby[1]));
    // The page still lists three selected spots while the store has two. Stopping at the missing
    // one would leave the third camera's row behind.
    PageForm(page)->m_pRemoveHotspot->click();
    EXPECT_TRUE(SpotRows().isEmpty());
    EXPECT_TRUE(page.CameraNodes().isEmpty());
}

TEST_F(EmapEditing, ACancelledRegionAddStillRefreshesTheMap)
{
    const auto hMap = AddMap(m_hLobby, Picture("plan.png", QSize(3000, 2000)), "Ground floor");
    AddMap(m_hGate, Picture("gate.png", QSize(400, 300)), "Gate map");
    CElectronicMap& page = EditPage();
    ASSERT_TRUE(page.CameraNodes().isEmpty());
    // Added straight to the store after the page has loaded, so the page does not show it yet. The
    // node count can go from 0 to 1 only through a refresh, which makes the cancelled dialog's
    // refresh visible.
    ASSERT_FALSE(hMap->AddHotSpot(m_lobby[2]).IsEmpty());
    WhenModal<CEMapAddRegion>([](CEMapAddRegion* pDialog) { pDialog->CancelButton()->click(); });
    PageForm(page)->m_pBtnAddHotRegion->click();
    EXPECT_EQ(1, page.CameraNodes().size());
    EXPECT_TRUE(Rows("SELECT LSH FROM TInfo_HotZone;").isEmpty());
}

// Every operation through the page, with the operation log after each.
TEST_F(EmapEditing, EveryEditWritesItsOperationLogCode)
{
    const QString strPlan = Picture("plan.png", QSize(3000, 2000));
    AddMap(m_hGate, Picture("gate.png", QSize(400, 300)), "Gate map");
    CElectronicMap& page = EditPage();
    // The filter leaves out log rows with codes below 1500, and sorting by key lists the rest in
    // the order of their keys, not of their codes.
    const auto logs = [this]
    { return Rows("SELECT LogType FROM TLog_Operation WHERE LogType >= 1500 ORDER BY LSH;"); };
    // Waits on the program's own connection: a shell polling the file would hold up the log writer.
    const auto waitLogs = [&logs](const QStringList& expected)
    {
        // Polls a plain count until enough rows exist; the codes themselves are compared once,
        // afterwards.
        const auto written = [&expected]
        {
            // Starting at -1 keeps the condition false until a query has filled in a count, even
            // if no rows are expected.
            int64_t iRows = -1;
            Vexmira::QueryInt("SELECT COUNT(*) FROM TLog_Operation WHERE LogType >= 1500;", {}, iRows);
            return iRows >= expected.size();
        };
        // The count may exceed the expected size, but the full comparison then fails, so an extra
        // log row is caught as well as a missing one. On failure the codes found are printed,
        // joined by commas.
        if (QTest::qWaitFor(written, TimeLimit(5000)) && logs() == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << logs().join(',').toStdString();
    };

    WhenModal<CEMapAddMap>(
        [&strPlan](CEMapAddMap* pDialog)
        {
            pDialog->SetMapName("Ground floor");
            pDialog->SetMapPath(strPlan);
            pDialog->OkButton()->click();
        });
    PageForm(page)->m_pBtnAddMap->click();
    EXPECT_TRUE(waitLogs({"1500"}));
    WhenModal<CEMapAddMap>(
        [](CEMapAddMap* pDialog)
        {
            pDialog->SetMapName("  First floor ");
            pDialog->OkButton()->click();
        });
    PageForm(page)->m_pBtnModifyMap->click();
    EXPECT_TRUE(waitLogs({"1500", "1501"}));
    // Calls the drop handler directly instead of simulating a drag. It leaves the camera row that
    // the next steps press.
    page.DropHotspot(0, 1, 40, 50);
    EXPECT_TRUE(waitLogs({"1500", "1501", "1503"}));
    Press(ChildRow(0, 1));
    // Accepting the dialog without changing anything still has to write 1504.
    WhenModal<CEMapAddHotspot>([](CEMapAddHotspot* pDialog) { pDialog->OkButton()->click(); });
    PageForm(page)->m_pBtnModifyCamera->click();
    EXPECT_TRUE(waitLogs({"1500", "1501", "1503", "1504"}));
    // Pressed again so that the removal has a selection, whatever the modification left selected.
    Press(ChildRow(0, 1));
    PageForm(page)->m_pRemoveHotspot->click();
    EXPECT_TRUE(waitLogs({"1500", "1501", "1503", "1504", "1505"}));
    WhenModal<CEMapAddRegion>(
        [](CEMapAddRegion* pDialog)
        {
            TickAll(pDialog);
            pDialog->OkButton()->click();
        });
    PageForm(page)->m_pBtnAddHotRegion->click();
    EXPECT_TRUE(waitLogs({"1500", "1501", "1503", "1504", "1505", "1506"}));
    ASSERT_EQ(1, page.HotRegionNodes().size());
    // With false the click selects this region alone. The region buttons act on the selection, so
    // it is made before the change and again before the removal.
    page.HotRegionClicked(0, false);
    WhenModal<CEMapAddRegion>([](CEMapAddRegion* pDialog) { pDialog->OkButton()->click(); });
    PageForm(page)->m_pBtnModifyRegion->click();
    EXPECT_TRUE(waitLogs({"1500", "1501", "1503", "1504", "1505", "1506", "1507"}));
    page.HotRegionClicked(0, false);
    EXPECT_TRUE(PageForm(page)->m_pBtnRemoveRegion->isEnabled());
    EXPECT_EQ(QList<int>{0}, page.SelectedHotRegions());
    PageForm(page)->m_pBtnRemoveRegion->click();
    EXPECT_TRUE(waitLogs({"1500", "1501", "1503", "1504", "1505", "1506", "1507", "1508"}));
    PageForm(page)->m_pBtnRemoveMap->click();
    // 1502 comes last although it is a lower code than its neighbours, because the list follows
    // the order of the edits.
    EXPECT_TRUE(waitLogs({"1500", "1501", "1503", "1504", "1505", "1506", "1507", "1508", "1502"}));
    EXPECT_EQ(QStringList{"Gate map"}, Rows("SELECT Name FROM TInfo_Emap;"));
}

// The model takes the path first and the name second; the stored row shows which went where.
TEST_F(EmapEditing, TheStoredMapHasItsNameAndItsPathEachInItsOwnField)
{
    const QString strPlan = Picture("Ground floor.png", QSize(300, 200));
    CElectronicMap& page = EditPage();
    WhenModal<CEMapAddMap>(
        [&strPlan](CEMapAddMap* pDialog)
        {
            // Typed into the dialog's own field rather than set through SetMapName, so the path
            // from the field to the stored column is covered too.
            pDialog->findChild<CValidateLineEdit*>("m_pEditName")->setText("Ground floor");
            pDialog->SetMapPath(strPlan);
            pDialog->OkButton()->click();
        });
    PageForm(page)->m_pBtnAddMap->click();
    // Name is selected before the path, so swapped arguments would give the path first and fail.
    EXPECT_EQ(QStringList{"Ground floor|" + strPlan}, Rows("SELECT Name, MapFilePath FROM TInfo_Emap;"));
    EXPECT_TRUE(WaitPicture());
    // Adding the first map must leave the page in edit mode, even when EditPage found its button
    // disabled.
    EXPECT_TRUE(page.IsEditMode());
}

TEST_F(EmapEditing, WithoutTheEmapRightEveryEditIsRefusedWithANoticeAndNoRow)
{
    const auto hMap = AddMap(m_hLobby, Picture("plan.png", QSize(3000, 2000)), "Ground floor");
    AddMap(m_hGate, Picture("gate.png", QSize(400, 300)), "Gate map");
    ASSERT_FALSE(hMap->AddHotSpot(m_lobby[0]).IsEmpty());
    ASSERT_FALSE(
        hMap->AddHotZone("To gate", 10, 10, -1, 0, Maps()->GetEmapByGroup(m_hGate)->GetInfo().LSH).IsEmpty());
    ASSERT_NE(nullptr, Users().AddUser("operator", "pw", 2));
    CElectronicMap& page = EditPage();
    // Edit mode and a selected camera are set up before the login changes, so the camera edits are
    // refused for want of the right and not for want of a selection.
    Press(ChildRow(0, 1));
    ASSERT_TRUE(Users().Login("operator", "pw"));
    // UNION ALL keeps duplicate rows, so the snapshot notices a change in their number. The
    // closing comparison repeats the same queries in the same order, and the two must stay alike.
    const QStringList before = Rows("SELECT * FROM TInfo_HotSpot UNION ALL SELECT * FROM TInfo_HotZone;") +
                               Rows("SELECT * FROM TInfo_Emap;");
    const struct
    {
        const char* pszName;
        // Handlers are called directly, because a disabled button would swallow the click and the
        // check on the right would never run.
        std::function<void()> fnEdit;
    } edits[] = {
        {"add map", [&page] { page.on_m_pBtnAddMap_clicked(); }},
        {"modify map", [&page] { page.on_m_pBtnModifyMap_clicked(); }},
        {"remove map", [&page] { page.on_m_pBtnRemoveMap_clicked(); }},
        {"add camera", [&page] { page.on_m_pBtnAddCamera_clicked(); }},
        {"modify camera", [&page] { page.on_m_pBtnModifyCamera_clicked(); }},
        {"remove camera", [&page] { page.on_m_pRemoveHotspot_clicked(); }},
        {"drop", [&page] { page.DropHotspot(0, 2, 5, 5); }},
        {"add region", [&page] { page.OnClickAddHotRegion(); }},
        {"modify region", [&page] { page.OnClickModHotRegion(); }},
        {"remove region", [&page] { page.OnClickDeleteHotRegion(); }},
    };
    for (const auto& edit : edits)
    {
        SCOPED_TRACE(edit.pszName);
        // Each refusal has the same text, so a dash is shown first and waited for. The refusal
        // found afterwards must then come from this edit and not from the one before.
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(QStringLiteral("-"), nullptr,
                                                                              false);
        ASSERT_TRUE(QTest::qWaitFor([] { return CBusinessInterfaceMgr::Instance()->LastNotice() == "-"; },
                                    TimeLimit(5000)));
        edit.fnEdit();
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return CBusinessInterfaceMgr::Instance()->LastNotice() == "No Emap config privilege."; },
            TimeLimit(5000)));
        // The refusal must not leave a dialog open.
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    }
    EXPECT_EQ(before, Rows("SELECT * FROM TInfo_HotSpot UNION ALL SELECT * FROM TInfo_HotZone;") +
                          Rows("SELECT * FROM TInfo_Emap;"));
}

// Marker positions are written in edit mode only, gathered into one batch; view-mode zooms store the
// map's own scale and nothing of the markers.
TEST_F(EmapEditing, MarkerPositionsAreStoredFromEditModeOnly)
{
    const auto hMap = AddMap(m_hLobby, Picture("plan.png", QSize(3000, 2000)), "Ground floor");
    for (const auto& hCam : m_lobby)
        hMap->AddHotSpot(hCam)->SetPos(500, 400);
    // Opened with ShowPage, so the first half runs in view mode; edit mode is entered further
    // down.
    CElectronicMap& page = ShowPage();
    const QStringList stored = SpotRows();
    QSlider* pSlider = PageForm(page)->m_pSliderMapSize;
    // Setting a slider to its present value emits no change, so a different one is chosen: 100
    // goes to 50, and anything else goes to 100.
    pSlider->setValue(pSlider->value() == 100 ? 50 : 100);
    // The zoom moved every marker on the picture; their writes come now rather than in 500 ms.
    for (CCameraNode* pNode : page.CameraNodes())
        pNode->SavePos();
    // Nothing may even be queued in view mode; a queued position would be written later, after the
    // row check below has passed.
    EXPECT_FALSE(page.HasPendingMarkPositions());
    EXPECT_EQ(stored, SpotRows());
    EXPECT_DOUBLE_EQ(page.Scale(), hMap->GetInfo().Scale);

    PageForm(page)->m_pBtnEditEMap->click();
    // No SavePos follows here: the move alone has to lead to the delayed write, which is why the
    // next check polls.
    page.CameraNodes()[0]->setPos(700, 650);
    const auto hFirst = hMap->GetHotSpotByStream(m_lobby[0]);
    EXPECT_TRUE(QTest::qWaitFor([&hFirst] { return hFirst->GetInfo().XPos == 700; }, TimeLimit(5000)));
    EXPECT_TRUE(SpotRows().contains("dev_Camera01|700|650"));
    EXPECT_FALSE(page.HasPendingMarkPositions());
}

// A PNG of nothing but a header that claims the size: no decoder gets as far as its pixels.
void WritePngHeader(const QString& strPath, quint32 uWidth, quint32 uHeight)
{
    // The chunk starts with its type because the PNG checksum covers type and data but not the
    // length in front of them.
    QByteArray chunk("IHDR");
    // PNG numbers are big-endian, so the highest byte goes first: 20001 is 0x4E21 and becomes 00
    // 00 4E 21.
    for (const quint32 v : {uWidth, uHeight})
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(static_cast<char>((v >> shift) & 0xFF));
    // The length is passed explicitly because the data contains zero bytes, at which a plain C
    // string would end.
    chunk.append("\x08\x02\x00\x00\x00", 5);
    // CRC-32 as PNG defines it, worked bit by bit: it starts with all bits set and is inverted at
    // the end. With a correct checksum, the claimed size is what a reader has to judge.
    quint32 uCrc = 0xFFFFFFFFu;
    for (const char c : std::as_const(chunk))
    {
        // The cast stops a negative char from being sign-extended into the upper 24 bits.
        uCrc ^= static_cast<quint8>(c);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when a 1 is shifted out. A value of 1 becomes 0xEDB88320, and
        // a value of 2 simply becomes 1.
        for (int k = 0; k < 8; ++k)
            uCrc = (uCrc >> 1) ^ (0xEDB88320u & (0u - (uCrc & 1u)));
    }
    uCrc = ~uCrc;
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    // The length 13 counts the data alone: two sizes of 4 bytes and the 5 bytes after them,
    // without the 4 of the type.
    file.append("\x00\x00\x00\x0d", 4).append(chunk);
    for (int shift = 24; shift >= 0; shift -= 8)
        file.append(static_cast<char>((uCrc >> shift) & 0xFF));
    QFile out(strPath);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next
    // statement.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
}

// A map whose picture broke after its marks were placed: the page shows the warning, edit mode stores
// nothing, and every camera keeps its stored place.
TEST_F(EmapEditing, AMapWhosePictureBrokeKeepsItsMarksInEditMode)
{
    const struct
    {
        const char* name;
        // Takes the path of the stored picture and spoils the file in place, so the map's row
        // still points at it.
        std::function<void(const QString&)> breakIt;
    } cases[] = {
        {"now a text file",
         [](const QString& strPath)
         {
             QFile file(strPath);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("not a picture any more\n");
         }},
        {"now empty", [](const QString& strPath) { QFile(strPath).resize(0); }},
        {"a header claiming 30000x30000",
         [](const QString& strPath) { WritePngHeader(strPath, 30000, 30000); }},
        {"a header claiming 20001x1", [](const QString& strPath) { WritePngHeader(strPath, 20001, 1); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The picture is written anew for each case, since the previous case has spoilt the file.
        const QString strPlan = Picture("plan.png", QSize(800, 600));
        const auto hMap = AddMap(m_hLobby, strPlan, "Ground floor");
        for (const auto& hCam : m_lobby)
            hMap->AddHotSpot(hCam)->SetPos(500, 400);
        const QStringList stored = SpotRows();
        ASSERT_EQ(3, stored.size());
        c.breakIt(strPlan);

        CElectronicMap& page = ShowPage();
        // Copies the form's widget pointers, which stay valid only until the page is reset at the
        // end of the round.
        const EmapPageForm ui = *PageForm(page);
        Press(GroupRow(0));
        // A disabled edit button is accepted too; the stored rows must survive either way.
        if (ui.m_pBtnEditEMap->isEnabled())
            ui.m_pBtnEditEMap->click();
        for (CCameraNode* pNode : page.CameraNodes())
        {
            // Moves and saves whatever markers exist, to provoke the write that must not happen.
            // With no markers the loop does nothing.
            pNode->setPos(pNode->pos() + QPointF(5, 5));
            pNode->SavePos();
        }
        // Forces out anything queued now, so the comparison below does not pass merely because a
        // delayed write is still to come.
        page.FlushMarkPositions();
        EXPECT_EQ(ui.m_pPageAddMap, ui.m_pStackedWidget->currentWidget());
        EXPECT_TRUE(ui.m_pLabelWarnInfo->isVisible());
        EXPECT_EQ(stored, SpotRows());
        EXPECT_FALSE(page.HasPendingMarkPositions());
        // The page goes before its map is removed, so it never shows a map that no longer exists.
        // The next round needs both gone: it expects exactly three hot spot rows again.
        m_pPage.reset();
        Maps()->RemoveEmap(hMap);
    }
}

} // namespace

namespace
{

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class EmapEditingShortcuts : public EmapEditing
{
};

// A double-click on the bare map opens the map dialog in edit mode only, and never with Ctrl held; a
// modify without a selected hot spot opens nothing.
TEST_F(EmapEditingShortcuts, DoubleClicksAndModifyWithoutSelection)
{
    const auto hMap = AddMap(m_hLobby, Picture("plan.png", QSize(3000, 2000)), "Ground floor");
    ASSERT_FALSE(hMap->AddHotSpot(m_lobby[0]).IsEmpty());
    CElectronicMap& page = EditPage();
    QWidget* pViewport = PageForm(page)->m_pViewMap->viewport();
    const struct
    {
        bool bEdit;
        Qt::KeyboardModifiers modifiers;
        bool bOpens;
    } cases[] = {
        {true, Qt::NoModifier, true}, {true, Qt::ControlModifier, false}, {false, Qt::NoModifier, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bEdit);
        (c.bEdit ? PageForm(page)->m_pBtnEditEMap : PageForm(page)->m_pBtnViewMap)->click();
        // Shrinks the picture so that its far corner lies inside the view, where the double-click
        // can reach it.
        PageForm(page)->m_pSliderMapSize->setValue(10);
        // A corner of the picture far from the marker.
        const QPoint bare =
            PageForm(page)->m_pViewMap->mapFromScene(page.MapNode()->mapToScene(QPointF(2900, 1900)));
        bool bOpened = false;
        // The timer is set before the double-click because an opening dialog would hold that call
        // in its own event loop. The check then runs inside that loop and rejects the dialog,
        // which lets the call return.
        QTimer::singleShot(0, &page,
                           [&bOpened]
                           {
                               if (auto* pDialog =
                                       qobject_cast<CEMapAddMap*>(QApplication::activeModalWidget()))
                               {
                                   bOpened = true;
                                   pDialog->reject();
                               }
                           });
        QTest::mouseDClick(pViewport, Qt::LeftButton, c.modifiers, bare);
        // Without a dialog the check runs here.
        QCoreApplication::processEvents();
        EXPECT_EQ(c.bOpens, bOpened);
    }
    // The last case ended in view mode, so edit mode is entered again; otherwise the missing
    // dialog could be put down to the mode.
    PageForm(page)->m_pBtnEditEMap->click();
    // Pressing the group's own row clears the hot spot selection, which then reads -1.
    Press(GroupRow(0));
    ASSERT_EQ(-1, page.SelectedHotspot());
    page.on_m_pBtnModifyCamera_clicked();
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
}

TEST_F(EmapEditingShortcuts, AModifyDialogOpensBesideItsMarkerInsideTheScreen)
{
    const auto hMap = AddMap(m_hLobby, Picture("plan.png", QSize(3000, 2000)), "Ground floor");
    ASSERT_FALSE(hMap->AddHotSpot(m_lobby[0]).IsEmpty());
    CElectronicMap& page = EditPage();
    page.move(0, 0);
    CCameraNode* pNode = page.CameraNodes().value(0);
    ASSERT_NE(nullptr, pNode);
    const QRect screen = page.screen()->geometry();
    const struct
    {
        QPointF at;
        // True when the dialog is expected to the left of the marker. A marker near the left edge
        // leaves room on its right, and one near the right edge does not.
        bool bLeft;
    } cases[] = {{QPointF(10, 10), false}, {QPointF(PageForm(page)->m_pViewMap->width() - 100, 10), true}};
    for (const auto& c : cases)
    {
        // QRect::right() is the last column inside the rectangle, hence the + 1. On a screen from
        // 0 to 1919, a page 1000 wide goes to 920 and ends exactly at 1919.
        page.move(c.bLeft ? screen.right() - page.width() + 1 : 0, 0);
        // The map is put in place before the marker, because the conversion on the next line
        // depends on where the map stands.
        page.MapNode()->SetMapPos(false, 0, 0);
        // The marker's position is in the map's coordinates, while the case gives a scene point.
        pNode->setPos(page.MapNode()->mapFromScene(c.at));
        QPointF anchor;
        int w = 0;
        int h = 0;
        ASSERT_TRUE(pNode->GetPopupAnchor(anchor, w, h));
        const QPoint at = page.CalcEditDialogPos(460, 450, pNode);
        EXPECT_EQ(c.bLeft, at.x() < anchor.x()) << at.x() << " " << anchor.x();
        // The whole 460 by 450 rectangle is tested, so a dialog that starts on the screen but runs
        // over its edge fails too.
        EXPECT_TRUE(screen.contains(QRect(at, QSize(460, 450)))) << at.x() << "," << at.y();
    }
}

} // namespace
