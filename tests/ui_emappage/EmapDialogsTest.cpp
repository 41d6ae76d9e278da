/*
 * Tests the three dialogs that add or change hot spots, links to other maps, and map pictures. The
 * two picking dialogs are filled from the page's model, then either keep the ticked rows or, once
 * told which entry to modify, hold one named pick. The tests drive them through the pick model,
 * the table's signals and the OK button, and read the picks back after acceptance. The map dialog
 * takes a name and a path instead. A refused OK shows in the dialog's result, together with a tool
 * tip hint or a notice on screen.
 */
#include "Emap/CEMapAddHotspot.h"
#include "Emap/CEMapAddMap.h"
#include "Emap/CEMapAddRegion.h"
#include "Public/CPathComboBox.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"
#include "Public/Table/CTableView.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <sys/stat.h>

#include "EmapPageSupport.h"
#include "support/TimeLimitTestSupport.h"

using namespace Vexmira;

namespace
{

// Text of the tool tip on screen, or an empty string if there is none. Checking visibility matters
// because a hidden label can still hold the text of an earlier hint.
QString HintText()
{
    return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
               ? CToolLabel::Instance()->text()
               : QString();
}

// The three dialogs over the page's model: Lobby's map holds camera 1; Gate and Yard have maps too.
class EmapDialogs : public EmapPageFixture
{
protected:
    // The maps and the hot spot are stored before the page is shown, so its model starts out with
    // them. Group rows used below are 0 for Lobby, 1 for Gate and 2 for Yard.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EmapPageFixture::SetUp());
        m_hLobbyMap = AddMap(m_hLobby, Picture("plan.png", QSize(300, 200)), "Ground floor");
        m_hGateMap = AddMap(m_hGate, Picture("gate.png", QSize(300, 200)), "Gate map");
        m_hYardMap = AddMap(m_hYard, Picture("yard.png", QSize(300, 200)), "Yard map");
        ASSERT_FALSE(m_hLobbyMap->AddHotSpot(m_lobby[0]).IsEmpty());
        ShowPage();
    }

    // Reads the camera or map names in row order, so comparisons also check the sorting of the
    // list.
    static QStringList Column0(const CEMapPickDialog& dialog)
    {
        QStringList texts;
        for (int r = 0; r < dialog.PickModel()->rowCount(); ++r)
            texts << dialog.PickModel()->item(r, 0)->text();
        return texts;
    }

    // Names of the checked rows; modify mode must leave exactly one.
    static QStringList Ticked(const CEMapPickDialog& dialog)
    {
        QStringList texts;
        for (int r = 0; r < dialog.PickModel()->rowCount(); ++r)
        {
            if (dialog.PickModel()->item(r, 0)->checkState() == Qt::Checked)
                texts << dialog.PickModel()->item(r, 0)->text();
        }
        return texts;
    }

    // QMap iterates by ascending key, so the names come out in key order and not in the order of
    // ticking.
    static QStringList PickNames(const QMap<unsigned, tagEmapPick>& picks)
    {
        QStringList names;
        for (const tagEmapPick& pick : picks)
            names << pick.name;
        return names;
    }

    CHandle<CEmap> m_hLobbyMap;
    CHandle<CEmap> m_hGateMap;
    CHandle<CEmap> m_hYardMap;
};

TEST_F(EmapDialogs, TheHotSpotDialogListsCamerasWithoutAHotSpotAndTheKeptOne)
{
    // An invalid index means no camera is kept, so camera 1, which already has a hot spot, is left
    // out.
    CEMapAddHotspot add(m_pPage.get());
    ASSERT_TRUE(add.FillCameras(Model(), GroupRow(0), QModelIndex()));
    EXPECT_EQ((QStringList{"dev_Camera02", "dev_Camera03"}), Column0(add));
    // The third argument names the camera whose hot spot is being changed; it stays listed
    // although it is on the map. Camera rows under a group start at 1, so ChildRow(0, 1) is camera
    // 1.
    CEMapAddHotspot modify(m_pPage.get());
    ASSERT_TRUE(modify.FillCameras(Model(), GroupRow(0), ChildRow(0, 1)));
    EXPECT_EQ((QStringList{"dev_Camera01", "dev_Camera02", "dev_Camera03"}), Column0(modify));

    // Every camera of Gate on its map: nothing to add, but the kept one is listed.
    ASSERT_FALSE(m_hGateMap->AddHotSpot(m_hGateCam).IsEmpty());
    // The dialog reads the model and not the map, so the model must have noticed the new hot spot
    // before a list is filled.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Model()->IsCameraOnMap(ChildRow(1, 1)); }, TimeLimit(5000)));
    CEMapAddHotspot none(m_pPage.get());
    EXPECT_FALSE(none.FillCameras(Model(), GroupRow(1), QModelIndex()));
    CEMapAddHotspot kept(m_pPage.get());
    EXPECT_TRUE(kept.FillCameras(Model(), GroupRow(1), ChildRow(1, 1)));
    // A missing model and an invalid group row both have to be refused with false.
    CEMapAddHotspot noModel(m_pPage.get());
    EXPECT_FALSE(noModel.FillCameras(nullptr, GroupRow(0), QModelIndex()));
    EXPECT_FALSE(noModel.FillCameras(Model(), QModelIndex(), QModelIndex()));
}

TEST_F(EmapDialogs, AddModeKeepsTheTickedPicksWithTheirNamesAndColours)
{
    // Row 0 is camera 2 and row 1 is camera 3, as camera 1 is on the map. Column 0 holds the tick
    // and the camera, column 1 the editable name and column 2 the colour's text.
    CEMapAddHotspot dialog(m_pPage.get());
    ASSERT_TRUE(dialog.FillCameras(Model(), GroupRow(0), QModelIndex()));
    QStandardItemModel* pModel = dialog.PickModel();
    CTableView* pTable = dialog.PickTable();
    // Spaces only: the previous name comes back. Leading spaces are kept.
    pModel->item(0, 1)->setText("   ");
    emit pTable->SignalEditingFinished(pModel->index(0, 1));
    EXPECT_EQ("dev_Camera02", pModel->item(0, 1)->text());
    // Setting the item's text alone is not an edit; the signal stands for the table's editor
    // closing, and the dialog reacts to that.
    pModel->item(1, 1)->setText("  Stairs");
    emit pTable->SignalEditingFinished(pModel->index(1, 1));
    // Palette entry 2 is the QColor(240, 60, 60) expected for this row at the end.
    pModel->item(1, 2)->setText(CEMapPickDialog::ColorText(2));
    emit pTable->SignalComboBoxTextChanged(pModel->index(1, 2));
    // A text that is no palette entry; the row must still end with colour 0.
    pModel->item(0, 2)->setText("  Purple");
    emit pTable->SignalComboBoxTextChanged(pModel->index(0, 2));

    // Nothing ticked: accepted with no picks.
    {
        CEMapAddHotspot empty(m_pPage.get());
        ASSERT_TRUE(empty.FillCameras(Model(), GroupRow(0), QModelIndex()));
        empty.OkButton()->click();
        EXPECT_EQ(QDialog::Accepted, empty.result());
        EXPECT_TRUE(empty.GetHotspots().isEmpty());
    }
    // Ticked only after the edits, so the picks have to carry the names and colours set before.
    for (int r = 0; r < pModel->rowCount(); ++r)
        pModel->item(r, 0)->setCheckState(Qt::Checked);
    dialog.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    const QMap<unsigned, tagHotspotPick> picks = dialog.GetHotspots();
    EXPECT_EQ((QStringList{"dev_Camera02", "  Stairs"}), PickNames(picks));
    // The first pick is row 0 with the fallback colour, the last is row 1 with entry 2.
    EXPECT_EQ((QList<QColor>{CEMapPickDialog::ConvertColor(0), QColor(240, 60, 60)}),
              (QList<QColor>{picks.first().color, picks.last().color}));
    EXPECT_EQ(0, picks.first().icon);
    EXPECT_EQ(0, dialog.GetIcon());
}

TEST_F(EmapDialogs, ThePaletteTurnsIndexesAndColoursIntoEachOther)
{
    // Valid indexes run from 0 to 6. The values just outside, -1 and 7, give the colour of entry
    // 0.
    const struct
    {
        int iIndex;
        QColor color;
    } cases[] = {{0, QColor(146, 189, 86)},
                 {2, QColor(240, 60, 60)},
                 {6, QColor(50, 50, 50)},
                 {-1, QColor(146, 189, 86)},
                 {7, QColor(146, 189, 86)}};
    for (const auto& c : cases)
        EXPECT_EQ(c.color, CEMapPickDialog::ConvertColor(c.iIndex)) << c.iIndex;
    // The way back needs an exact match: an unknown colour gives 0, and so does entry 5's colour
    // once its alpha is 128, because alpha is compared too.
    EXPECT_EQ(5, CEMapPickDialog::ConvertColor(QColor(55, 85, 240)));
    EXPECT_EQ(0, CEMapPickDialog::ConvertColor(QColor(1, 2, 3)));
    EXPECT_EQ(0, CEMapPickDialog::ConvertColor(QColor(55, 85, 240, 128)));
}

TEST_F(EmapDialogs, ModifyModePicksOneCameraAndPreviewsNameAndColour)
{
    CEMapAddHotspot dialog(m_pPage.get());
    // Watches the colour signal from the start, so the single signal counted later also proves
    // that the calls before it sent none.
    QSignalSpy colours(&dialog, &CEMapAddHotspot::SingalHotspotColorChange);
    ASSERT_TRUE(dialog.FillCameras(Model(), GroupRow(0), ChildRow(0, 1)));
    // A colour outside the palette while the box already shows 0: no change signalled, the colour stays.
    dialog.SetColor(QColor(1, 2, 3));
    // The box can show only palette entries, so the dialog keeps the real colour apart from it; a
    // hot spot with another colour does not lose it by being opened.
    EXPECT_EQ(0, dialog.findChild<QComboBox*>("m_pcomboBoxColor")->currentIndex());
    EXPECT_EQ(QColor(1, 2, 3), dialog.GetColor());
    // A camera that is not listed leaves add mode.
    dialog.SetModifyHotspot(Model(), ChildRow(1, 1), "Gate");
    EXPECT_FALSE(dialog.IsModifyMode());
    // isHidden is asked because the dialog is never shown: isVisible would be false for the edit
    // in both modes.
    EXPECT_TRUE(dialog.findChild<CValidateLineEdit*>("m_pEditHotspotName")->isHidden());

    dialog.SetModifyHotspot(Model(), ChildRow(0, 1), "Entrance");
    EXPECT_TRUE(dialog.IsModifyMode());
    EXPECT_FALSE(dialog.findChild<CValidateLineEdit*>("m_pEditHotspotName")->isHidden());
    EXPECT_EQ("Entrance", dialog.GetHotspotName());
    EXPECT_EQ(QStringList{"dev_Camera01"}, Ticked(dialog));
    // A choice made in the box is signalled at once, before OK, so that a caller can preview it.
    // Entry 3 is QColor(250, 250, 70).
    dialog.findChild<QComboBox*>("m_pcomboBoxColor")->setCurrentIndex(3);
    ASSERT_EQ(1, colours.size());
    EXPECT_EQ(QColor(250, 250, 70), colours[0][0].value<QColor>());
    // Clicking another camera ticks it alone and takes its name.
    emit dialog.PickTable()->SignalClickRelease(dialog.PickModel()->index(2, 0));
    EXPECT_EQ(QStringList{"dev_Camera03"}, Ticked(dialog));
    EXPECT_EQ("dev_Camera03", dialog.GetHotspotName());

    // Spaces count as an empty name: OK gives the hint and the dialog is not accepted.
    dialog.findChild<CValidateLineEdit*>("m_pEditHotspotName")->setText("   ");
    dialog.OkButton()->click();
    EXPECT_EQ("Name cannot be empty.", HintText());
    EXPECT_NE(QDialog::Accepted, dialog.result());
    // The name is free text and does not select a camera: camera 3 stays the pick although it now
    // bears camera 1's name.
    dialog.findChild<CValidateLineEdit*>("m_pEditHotspotName")->setText("dev_Camera01");
    dialog.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    ASSERT_EQ(1, dialog.GetHotspots().size());
    // The pick refers to the row in the page's model, here camera 3 of Lobby, and not to the row
    // in the dialog's own list.
    EXPECT_EQ(ChildRow(0, 3), QModelIndex(dialog.GetHotspots().first().index));
}

TEST_F(EmapDialogs, TheRegionDialogListsOnlyMapsOfOtherGroupsThatNothingLinksTo)
{
    // The third argument is the key of a linked map to keep in the list; 0 keeps none. Lobby's own
    // map is left out.
    CEMapAddRegion fresh(m_pPage.get());
    ASSERT_TRUE(fresh.FillMaps(Model(), GroupRow(0), 0));
    EXPECT_EQ((QStringList{"Gate map", "Yard map"}), Column0(fresh));

    const int iGate = m_hGateMap->GetInfo().LSH;
    // Yard now links to Gate. A map that is already a target is not offered again, even when the
    // link comes from a third group.
    ASSERT_FALSE(m_hYardMap->AddHotZone("To gate", 0, 0, -1, 0, iGate).IsEmpty());
    CEMapAddRegion add(m_pPage.get());
    ASSERT_TRUE(add.FillMaps(Model(), GroupRow(0), 0));
    EXPECT_EQ(QStringList{"Yard map"}, Column0(add));
    // Changing an existing link must still show its target, so passing Gate's key brings Gate
    // back.
    CEMapAddRegion kept(m_pPage.get());
    ASSERT_TRUE(kept.FillMaps(Model(), GroupRow(0), iGate));
    EXPECT_EQ((QStringList{"Gate map", "Yard map"}), Column0(kept));
    // No listed map has this key, so the dialog stays in add mode.
    kept.SetModifyHotRegion(12345, "Nowhere");
    EXPECT_FALSE(kept.IsModifyMode());
    kept.SetModifyHotRegion(iGate, "To gate");
    EXPECT_TRUE(kept.IsModifyMode());
    EXPECT_EQ(QStringList{"Gate map"}, Ticked(kept));
    EXPECT_EQ("To gate", kept.GetHotRegionName());

    // With Yard linked from Gate as well, both candidates are targets, and FillMaps reports an
    // empty list with false.
    ASSERT_FALSE(m_hGateMap->AddHotZone("To yard", 0, 0, -1, 0, m_hYardMap->GetInfo().LSH).IsEmpty());
    CEMapAddRegion none(m_pPage.get());
    EXPECT_FALSE(none.FillMaps(Model(), GroupRow(0), 0));
}

// Two maps of one name stay apart: the target is found by its key, not by the shown name.
TEST_F(EmapDialogs, TwoMapsOfOneNameAreToldApartByTheirKeys)
{
    ASSERT_TRUE(m_hYardMap->SetName("Gate map"));
    // The page is made anew after the rename, so its model is built with the new name.
    m_pPage.reset();
    ShowPage();
    const int iYard = m_hYardMap->GetInfo().LSH;
    CEMapAddRegion dialog(m_pPage.get());
    ASSERT_TRUE(dialog.FillMaps(Model(), GroupRow(0), 0));
    EXPECT_EQ((QStringList{"Gate map", "Gate map"}), Column0(dialog));
    // Both rows show the same text, so the tick can only be right if it was set by key; the pick's
    // map key then shows which row was taken.
    dialog.SetModifyHotRegion(iYard, "Back");
    dialog.OkButton()->click();
    ASSERT_EQ(1, dialog.GetHotRegions().size());
    EXPECT_EQ(static_cast<unsigned>(iYard), dialog.GetHotRegions().firstKey());
}

TEST_F(EmapDialogs, TheMapDialogRefusesWhatItCannotStoreOrShow)
{
    const QString strPlan = Picture("plan.png", QSize(300, 200));
    // Has a picture's ending but plain text inside, so it passes the checks for an empty or
    // missing path and fails only on loading.
    const QString strText = m_pictures.filePath("notes.png");
    {
        QFile file(strText);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture\n");
    }
    const QString strPipe = m_pictures.filePath("pipe.png");
    // A pipe exists as a path, but opening one for reading normally blocks until a writer comes.
    // The dialog has to report a failed load and not hang.
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(strPipe).constData(), 0600));
    // 5 characters of folder, 248 letters and 4 of ending give 257 bytes. No such file is created,
    // so the expected hint also shows that length is checked before existence.
    const QString strLong = QString(257 - 9, QLatin1Char('d')).prepend(QStringLiteral("/tmp/")) + ".png";
    ASSERT_EQ(257 - 9 + 5 + 4, QFile::encodeName(strLong).size());
    // Each case expects either a hint at the field or a notice on screen. The second case has
    // neither name nor path and shows that the name is checked first.
    const struct
    {
        QString strName;
        QString strPath;
        QString strHint;
        QString strNotice;
    } cases[] = {
        {"   ", strPlan, "Name cannot be empty.", ""},
        {"", "", "Name cannot be empty.", ""},
        {"Plan", "", "File path cannot be empty.", ""},
        {"Plan", m_pictures.filePath("deleted.png"), "This file is not exist.", ""},
        {"Plan", strText, "", "Load map file failed."},
        {"Plan", strPipe, "", "Load map file failed."},
        {"Plan", strLong, "File path is too long.", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strPath.toStdString());
        // Both outputs outlive a dialog, so they are reset for each case; otherwise the text of
        // the case before could satisfy this one. The "-" marks the notice as reset, and it is
        // awaited because it may not appear at once.
        CToolTip::HideText();
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(QStringLiteral("-"), nullptr,
                                                                              false);
        ASSERT_TRUE(QTest::qWaitFor([] { return CBusinessInterfaceMgr::Instance()->LastNotice() == "-"; },
                                    TimeLimit(5000)));
        CEMapAddMap dialog(m_pPage.get());
        dialog.SetMapName(c.strName);
        if (!c.strPath.isEmpty())
            dialog.SetMapPath(c.strPath);
        dialog.OkButton()->click();
        EXPECT_NE(QDialog::Accepted, dialog.result());
        EXPECT_EQ(c.strHint, HintText());
        if (!c.strNotice.isEmpty())
            EXPECT_TRUE(QTest::qWaitFor(
                [&c] { return CBusinessInterfaceMgr::Instance()->LastNotice() == c.strNotice; },
                TimeLimit(5000)));
    }

    // Return confirms; the name comes back trimmed, the path as it stands.
    CEMapAddMap dialog(m_pPage.get());
    dialog.SetMapName("  Ground floor ");
    dialog.SetMapPath(strPlan);
    dialog.show();
    // The key goes to the name field, so Return has to confirm from inside the edit, without a
    // click on OK.
    QTest::keyClick(dialog.findChild<CValidateLineEdit*>("m_pEditName"), Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("Ground floor", dialog.GetMapName());
    EXPECT_EQ(strPlan, dialog.GetMapPath());
}

} // namespace

namespace
{

// Names are never compared: a name another hot spot, region or map already has is taken as it is; a
// group without a map offers nothing to link to.
TEST_F(EmapDialogs, NamesOfOthersAreAcceptedAndGroupsWithoutAMapAreNotOffered)
{
    // Opened on camera 1's own hot spot and given the name of another camera of the same group.
    CEMapAddHotspot spot(m_pPage.get());
    ASSERT_TRUE(spot.FillCameras(Model(), GroupRow(0), ChildRow(0, 1)));
    spot.SetModifyHotspot(Model(), ChildRow(0, 1), "dev_Camera01");
    spot.findChild<CValidateLineEdit*>("m_pEditHotspotName")->setText("dev_Camera02");
    spot.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, spot.result());

    // Gate's map already has this name; OK must accept it with a different picture.
    CEMapAddMap map(m_pPage.get());
    map.SetMapName("Gate map");
    map.SetMapPath(Picture("other.png", QSize(40, 30)));
    map.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, map.result());

    // Removed through the page's model; the check on the map store makes sure that the map itself
    // is gone and not just its row.
    Model()->RemoveMap(GroupRow(2));
    ASSERT_TRUE(Maps()->GetEmapByGroup(m_hYard).IsEmpty());
    CEMapAddRegion region(m_pPage.get());
    ASSERT_TRUE(region.FillMaps(Model(), GroupRow(0), 0));
    EXPECT_EQ(QStringList{"Gate map"}, Column0(region));
    // Only Gate is left to tick. Its link name is then edited in column 1, and the pick must
    // return that name and not the map's.
    for (int r = 0; r < region.PickModel()->rowCount(); ++r)
        region.PickModel()->item(r, 0)->setCheckState(Qt::Checked);
    region.PickModel()->item(0, 1)->setText("To gate");
    emit region.PickTable()->SignalEditingFinished(region.PickModel()->index(0, 1));
    region.OkButton()->click();
    EXPECT_EQ(QStringList{"To gate"}, PickNames(region.GetHotRegions()));
}

} // namespace
