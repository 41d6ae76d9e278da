/*
 * Drives a search field and the tree search built on it with simulated input, and checks what they
 * report or select. The first test covers the plain box: its signals, text and length limit. The
 * others share a fixture that binds a location widget to a tree view over a small model of groups,
 * cameras and excluded rows. Text goes in through the filter slot or the field, and the result is
 * read back as the view's current row.
 */
#include "Public/Table/CSearchLineEdit.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "support/ModelTester.h"

#include <gtest/gtest.h>

namespace
{

TEST(SearchLineEditTest, PassesFilterAndSearchOn)
{
    CSearchLineEdit box;
    box.show();
    QSignalSpy filter(&box, &CSearchLineEdit::SignalFilterChanged);
    QSignalSpy search(&box, &CSearchLineEdit::SignalSearch);
    auto* pField = box.findChild<QLineEdit*>("m_pFilterLineEdit");
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(pField->placeholderText(), "Search...");
    EXPECT_EQ(box.height(), 23);
    QTest::keyClicks(pField, "ab");
    EXPECT_EQ(filter.count(), 2);
    EXPECT_EQ(box.Text(), "ab");
    QTest::mouseClick(box.findChild<QPushButton*>("m_pSearchBtn"), Qt::LeftButton);
    EXPECT_EQ(search.count(), 1);
    box.SetMaxLength(4, &box);
    // Emptied first, since the "ab" already there would use two of the four places; of "abcdef"
    // the last two keys are then dropped.
    pField->clear();
    QTest::keyClicks(pField, "abcdef");
    EXPECT_EQ(box.Text(), "abcd");
}

// Groups with cameras; the live view's own rows and a map row carry excluded kinds.
class LocationViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Attached while the model is empty, so the row insertions below are checked too.
        AttachModelTester(&m_model);
        Add(nullptr, "Local Clips", VxItemKind::LocalClips);
        QStandardItem* pLobby = Add(nullptr, "Lobby", VxItemKind::Group);
        Add(pLobby, "Lobby map", VxItemKind::Map);
        Add(pLobby, "Door Cam", VxItemKind::Camera);
        Add(pLobby, "door cam 2", VxItemKind::Camera);
        QStandardItem* pGate = Add(nullptr, "Gate", VxItemKind::Group);
        Add(pGate, "Gate DOOR", VxItemKind::Camera);
        m_view.setModel(&m_model);
        m_box.SetTargetView(&m_view);
    }

    // A null parent makes a top-level row. The model owns the item once appended; the returned
    // pointer only serves to add children.
    QStandardItem* Add(QStandardItem* pParent, const QString& strText, int iKind)
    {
        auto* pItem = new QStandardItem(strText);
        pItem->setData(iKind, VxRole::ItemTypeRole);
        (pParent != nullptr ? pParent : m_model.invisibleRootItem())->appendRow(pItem);
        return pItem;
    }

    QString Current() const { return m_view.currentIndex().data().toString(); }
    // Calls the slot directly, so the field's own text stays unchanged.
    void Type(const QString& strText) { m_box.OnFilterChanged(strText); }

    // Declared before the view and the box, so it is destroyed after both.
    QStandardItemModel m_model;
    CTreeView m_view;
    CLocationViewWidget m_box;
};

TEST_F(LocationViewTest, TypingSelectsTheFirstMatch)
{
    struct Case
    {
        const char* pszTyped;
        const char* pszCurrent;
    };
    // For "door cam", "Door Cam" fits the first word but has no lowercase "cam", so the next
    // camera wins. "DOOR Gate" shows that word order does not matter.
    const Case cases[] = {
        {"door", "Door Cam"},     // any case, pre-order
        {"  gate ", "Gate"},      // trimmed
        {"door Cam", "Door Cam"}, // second word case-sensitive
        {"door cam", "door cam 2"},
        {"DOOR Gate", "Gate DOOR"},
        {"nothing", ""},
        {"clips", ""}, // the first match is excluded: cleared, no later match
        {"map", ""},
        {"", ""}, // the first row is the clips row
    };
    for (const Case& c : cases)
    {
        Type(c.pszTyped);
        EXPECT_EQ(Current(), c.pszCurrent) << c.pszTyped;
    }
}

TEST_F(LocationViewTest, SearchButtonWalksAllMatchesAndWraps)
{
    // The first row holding "o" is the clips row: typing chose nothing.
    m_box.findChild<QLineEdit*>("m_pFilterLineEdit")->setText("o");
    EXPECT_EQ(Current(), "");
    QStringList walked;
    // Four selectable rows hold an "o" in either case, so the fifth step shows the wrap; the group
    // "Gate" has none.
    for (int i = 0; i < 5; ++i)
    {
        m_box.OnSearchNext();
        walked << Current();
    }
    // The clips and map rows are skipped; after the last match the first comes again.
    EXPECT_EQ(walked, QStringList({"Lobby", "Door Cam", "door cam 2", "Gate DOOR", "Lobby"}));
}

TEST_F(LocationViewTest, OneMatchNotCurrentLeavesTheButtonIdle)
{
    m_box.findChild<QLineEdit*>("m_pFilterLineEdit")->setText("Gate DOOR");
    // Drops the selection, so a step that chose the single match again would show.
    m_view.setCurrentIndex(QModelIndex());
    m_box.OnSearchNext();
    EXPECT_FALSE(m_view.currentIndex().isValid());
}

TEST_F(LocationViewTest, ANewTargetViewReplacesTheOld)
{
    CTreeView other;
    other.setModel(&m_model);
    m_box.SetTargetView(&other);
    Type("Gate");
    EXPECT_EQ(other.currentIndex().data().toString(), "Gate");
    EXPECT_FALSE(m_view.currentIndex().isValid());
    // Also unbinds the local view before it is destroyed, as the box outlives it.
    m_box.SetTargetView(nullptr);
    Type("Lobby"); // nothing bound: nothing happens
    EXPECT_EQ(other.currentIndex().data().toString(), "Gate");
}

} // namespace
