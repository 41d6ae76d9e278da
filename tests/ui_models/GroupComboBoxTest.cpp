/*
 * Checks which camera CGroupComboBox chooses and announces while the group tree behind it changes.
 * The tree is a plain QStandardItemModel filled by hand, whose signals arrive during the change
 * itself, so most checks need no waiting. Each test adds its starting rows, calls Build() and then
 * inserts, removes, renames or presses. Two things are watched together: the index the box holds
 * as its choice, and a signal spy that counts the announcements.
 */
#include "Public/Model/CGroupComboBox.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Table/CFilterViewContainer.h"
#include "Public/Table/ItemRoles.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A group tree shaped like the shared group model: groups with kind 0, cameras with kind 1.
class GroupComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { AttachModelTester(&m_model); }

    QStandardItem* Group(const QString& strName, int iRow = -1)
    {
        auto* pItem = new QStandardItem(strName);
        pItem->setData(VxItemKind::Group, VxRole::ItemTypeRole);
        // The kind is set before the row goes in, because whoever listens to the insertion may ask
        // for it at once. A negative row appends; the model then owns the item.
        m_model.insertRow(iRow < 0 ? m_model.rowCount() : iRow, pItem);
        return pItem;
    }

    QStandardItem* Camera(QStandardItem* pGroup, const QString& strName, int iRow = -1)
    {
        auto* pItem = new QStandardItem(strName);
        pItem->setData(VxItemKind::Camera, VxRole::ItemTypeRole);
        pGroup->insertRow(iRow < 0 ? pGroup->rowCount() : iRow, pItem);
        return pItem;
    }

    void Build()
    {
        // The spy is created after the box, so the choice made during construction is not counted.
        // Rows that should exist from the start must be added before this call.
        m_pCombo = std::make_unique<CGroupComboBox>(nullptr, &m_model);
        m_pChanged = std::make_unique<QSignalSpy>(m_pCombo.get(), &CGroupComboBox::SignalCurrentIndexChanged);
    }

    // An invalid index gives an empty string, so "" stands for no choice.
    QString Chosen() const { return m_pCombo->CurrentIndex().data().toString(); }

    QStandardItemModel m_model;
    std::unique_ptr<CGroupComboBox> m_pCombo;
    std::unique_ptr<QSignalSpy> m_pChanged;
};

TEST_F(GroupComboBoxTest, ChoosesTheFirstCameraOfTheFirstGroup)
{
    QStandardItem* pLobby = Group("Lobby");
    Camera(pLobby, "Door");
    Camera(pLobby, "Hall");
    Build();
    EXPECT_EQ(Chosen(), "Door");
    // The box itself holds just the chosen camera as its single entry, however many the tree has,
    // and none when nothing is chosen.
    EXPECT_EQ(m_pCombo->count(), 1);
    EXPECT_EQ(m_pCombo->currentText(), "Door");
    m_pCombo->SetCurrent(0, 1);
    EXPECT_EQ(Chosen(), "Hall");
    ASSERT_EQ(m_pChanged->count(), 1);
    m_pCombo->SetCurrentIndex(m_model.index(0, 0)); // a group row is never chosen
    EXPECT_EQ(Chosen(), "Hall");
}

TEST_F(GroupComboBoxTest, EmptyFirstGroupThenACameraArrives)
{
    QStandardItem* pLobby = Group("Lobby");
    QStandardItem* pGate = Group("Gate");
    Build();
    EXPECT_FALSE(m_pCombo->CurrentIndex().isValid());
    EXPECT_EQ(m_pCombo->count(), 0);
    // The first group is still empty, but with nothing chosen the first camera to arrive is taken,
    // here from the second group.
    Camera(pGate, "Barrier");
    EXPECT_EQ(Chosen(), "Barrier");
    ASSERT_EQ(m_pChanged->count(), 1);
    EXPECT_EQ(m_pChanged->at(0).at(0).value<QModelIndex>().data().toString(), "Barrier");
    Camera(pLobby, "Door"); // another group: not taken
    EXPECT_EQ(Chosen(), "Barrier");
}

TEST_F(GroupComboBoxTest, AGroupAddedFirstBecomesTheChosenGroup)
{
    Group("Lobby");
    Build();
    // Inserted at row 0, so Lobby moves to row 1 and is what item(1) finds below.
    QStandardItem* pNew = Group("New", 0);
    Camera(m_model.item(1), "Door"); // the old group: not taken
    EXPECT_FALSE(m_pCombo->CurrentIndex().isValid());
    Camera(pNew, "Fresh");
    EXPECT_EQ(Chosen(), "Fresh");
}

TEST_F(GroupComboBoxTest, InsertionsBeforeTheChoiceKeepIt)
{
    QStandardItem* pLobby = Group("Lobby");
    Camera(pLobby, "Door");
    Build();
    // The two insertions move Door from group 0, row 0 to group 1, row 1. The choice must follow
    // it silently, since the camera is the same.
    Group("Before", 0);
    Camera(pLobby, "Earlier", 0);
    EXPECT_EQ(Chosen(), "Door");
    EXPECT_EQ(m_pChanged->count(), 0);
}

TEST_F(GroupComboBoxTest, RemovingTheChosenCameraChoosesANeighbour)
{
    struct Case
    {
        int iChosen;
        int iRemove;
        int iCount;
        const char* pszThen; // "" announces an invalid index
    };
    // Chosen row, first removed row, number removed. With B chosen and removed, C moves up and is
    // taken; with the last one, C, removed, the choice falls back to B; with A and B gone, C
    // remains; with all three gone, nothing does. In the last case A goes and C stays chosen, now
    // at row 1.
    const Case cases[] = {{1, 1, 1, "C"}, {2, 2, 1, "B"}, {1, 0, 2, "C"}, {0, 0, 3, ""}, {2, 0, 1, "C"}};
    for (const Case& c : cases)
    {
        // The box of the previous pass is still attached while the model is emptied and refilled;
        // Build() then replaces it and its spy.
        m_model.clear();
        QStandardItem* pGroup = Group("G");
        for (const char* psz : {"A", "B", "C"})
            Camera(pGroup, psz);
        Build();
        m_pCombo->SetCurrent(0, c.iChosen);
        m_pChanged->clear();
        pGroup->removeRows(c.iRemove, c.iCount);
        EXPECT_EQ(Chosen(), c.pszThen) << c.iChosen << " " << c.iRemove << " " << c.iCount;
        // True when the removed rows lie wholly behind or wholly before the choice, as with {2, 0,
        // 1}, where 0 + 1 <= 2. Then nothing may be announced.
        if (c.iRemove > c.iChosen || c.iRemove + c.iCount <= c.iChosen)
        {
            EXPECT_EQ(m_pChanged->count(), 0);
            continue;
        }
        ASSERT_EQ(m_pChanged->count(), 1);
        EXPECT_EQ(m_pChanged->at(0).at(0).value<QModelIndex>().isValid(), *c.pszThen != 0);
        EXPECT_EQ(m_pCombo->count(), *c.pszThen != 0 ? 1 : 0);
    }
}

TEST_F(GroupComboBoxTest, RemovingTheChosenGroupGoesToTheFirstGroup)
{
    Camera(Group("First"), "One");
    Camera(Group("Second"), "Two");
    Build();
    m_pCombo->SetCurrent(1, 0);
    m_model.removeRow(1);
    EXPECT_EQ(Chosen(), "One");
    // With no group left, the last announcement must carry an invalid index, so that listeners
    // drop their camera too.
    m_model.removeRow(0);
    EXPECT_FALSE(m_pCombo->CurrentIndex().isValid());
    EXPECT_FALSE(m_pChanged->last().at(0).value<QModelIndex>().isValid());
}

TEST_F(GroupComboBoxTest, RenamingFollowsOnlyTheChosenCamera)
{
    QStandardItem* pGroup = Group("G");
    QStandardItem* pDoor = Camera(pGroup, "Door");
    QStandardItem* pHall = Camera(pGroup, "Hall");
    Build();
    pHall->setText("Hall 2");
    EXPECT_EQ(m_pCombo->currentText(), "Door");
    pDoor->setText("Front door");
    EXPECT_EQ(m_pCombo->currentText(), "Front door");
}

TEST_F(GroupComboBoxTest, PressesInThePopup)
{
    QStandardItem* pGroup = Group("G");
    Camera(pGroup, "Door");
    Camera(pGroup, "Hall");
    Build();
    QSignalSpy pressed(m_pCombo.get(), &CGroupComboBox::SignalPressed);
    // Neither the group row nor the camera that is already chosen counts as a press worth
    // reporting; only Hall does.
    m_pCombo->OnPressed(m_model.index(0, 0));
    m_pCombo->OnPressed(m_model.index(0, 0, m_model.index(0, 0)));
    EXPECT_EQ(pressed.count(), 0);
    m_pCombo->OnPressed(m_model.index(1, 0, m_model.index(0, 0)));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(m_pChanged->count(), 1);
    EXPECT_EQ(m_pCombo->currentText(), "Hall");
}

TEST_F(GroupComboBoxTest, RightClickMenuOnlyOnGroups)
{
    QStandardItem* pGroup = Group("G");
    Camera(pGroup, "Door");
    Group("H");
    Build();
    QModelIndex camera = m_model.index(0, 0, m_model.index(0, 0));
    m_pCombo->OnItemRightClicked(camera);
    EXPECT_EQ(m_pCombo->findChild<QMenu*>(), nullptr);
    QModelIndex group = m_model.index(0, 0);
    // Brings the tree into a known state, in which the second action is the checked one.
    m_pCombo->TreeView()->collapseAll();
    m_pCombo->OnItemRightClicked(group);
    auto* pMenu = m_pCombo->findChild<QMenu*>();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->actions().size(), 2);
    const QImage unchecked = QIcon(":/images/public/CheckBox/uncheckbox.png").pixmap(16).toImage();
    const QImage checked = QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16).toImage();
    EXPECT_EQ(pMenu->actions().at(0)->icon().pixmap(16).toImage(), unchecked);
    EXPECT_EQ(pMenu->actions().at(1)->icon().pixmap(16).toImage(), checked);
    // The action must change the tree and move the check mark in the menu that is still open.
    pMenu->actions().at(0)->trigger();
    EXPECT_EQ(m_pCombo->TreeView()->GetExpandState(), 2);
    EXPECT_EQ(pMenu->actions().at(0)->icon().pixmap(16).toImage(), checked);
    pMenu->close();
}

TEST_F(GroupComboBoxTest, ClickingTheBoxWhileOpenClosesIt)
{
    Camera(Group("G"), "Door");
    Build();
    m_pCombo->resize(200, 24);
    m_pCombo->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pCombo.get()));
    m_pCombo->showPopup();
    QWidget* pPopup = m_pCombo->Container();
    ASSERT_TRUE(pPopup->isVisible());
    EXPECT_EQ(pPopup->height(), 500);
    // A press outside the pop-up reaches the pop-up itself; here at the combo box's place.
    const QPoint global = m_pCombo->mapToGlobal(m_pCombo->rect().center());
    // The event is sent straight to the pop-up, so the position over the box is translated into
    // the pop-up's own coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, pPopup->mapFromGlobal(global), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pPopup, &press);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pPopup->isVisible(); }, TimeLimit(1000)));
    // Without this attribute Qt may replay the closing press to the widget underneath, which here
    // is the box, and the pop-up would open again.
    EXPECT_TRUE(pPopup->testAttribute(Qt::WA_NoMouseReplay));
}

} // namespace
