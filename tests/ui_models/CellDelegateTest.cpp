/*
 * Plays the part of an item view towards the table's cell delegate: it asks for an editor, fills
 * and places it, changes its value, commits it, then reads the cell back. The role set on the cell
 * decides which editor comes up: a combo box for a list of choices, a date edit for the date
 * roles, a line edit otherwise. The tests share a fixture with a one-row table and check values,
 * geometry and signals. Two further tests stand alone: one paints a tree row into an image and
 * samples its pixels, the other checks that the custom role numbers are distinct.
 */
#include "Public/CDateTimeEdit.h"
#include "Public/CRegExpValidator.h"
#include "Public/CUserDataInterface.h"
#include "Public/Table/CTableDelegate.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "support/ModelTester.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{

// Slot 0 of a choice holds the text the combo box shows; slot 1, left unset here, can hold an
// icon.
CUserDataInterface Choice(const QString& strText)
{
    CUserDataInterface choice;
    choice.SetData(strText, 0);
    return choice;
}

class CellDelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AttachModelTester(m_view.model());
        m_view.SetHeaderLabels({"Name", "Value"});
        m_view.AppendRow();
        m_view.resize(400, 200);
        m_view.show();
        // Waits for the window because the tests compare editor geometry with visualRect(). On a
        // timeout the fatal failure keeps the test body from running with a null delegate.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        // The cast is unchecked, so the view must have a CTableDelegate installed as its item
        // delegate.
        m_pDelegate = static_cast<CTableDelegate*>(m_view.itemDelegate());
    }

    // Looked up anew on each call: some tests replace the row between cases, which would leave a
    // stored index invalid.
    QModelIndex Cell() const { return m_view.GetIndex(0, 1); }

    // Follows the order a view uses: create, fill from the model, then place. The editor is a
    // child of the viewport but owned by the caller's pointer; it dies before the view and takes
    // itself off its parent, so it is deleted once.
    std::unique_ptr<QWidget> Editor()
    {
        QStyleOptionViewItem option;
        option.rect = m_view.visualRect(Cell());
        // The 16 px width returns in the line edit test, where it is part of the room kept for the
        // check box.
        option.decorationSize = QSize(16, 16);
        std::unique_ptr<QWidget> pEditor(m_pDelegate->createEditor(m_view.viewport(), option, Cell()));
        if (pEditor != nullptr)
        {
            m_pDelegate->setEditorData(pEditor.get(), Cell());
            m_pDelegate->updateEditorGeometry(pEditor.get(), option, Cell());
        }
        return pEditor;
    }

    CTableView m_view;
    CTableDelegate* m_pDelegate = nullptr;
};

// A cell text missing from the choices is appended to them: two choices plus "Third" give three
// entries, with the last one current.
TEST_F(CellDelegateTest, UnknownComboTextBecomesTheLastChoice)
{
    m_view.SetItemData(0, 1, QVariant::fromValue(QList<CUserDataInterface>{Choice("Main"), Choice("Sub")}),
                       VxRole::ComboItemsRole);
    m_view.SetItemText(0, 1, "Third");
    auto pEditor = Editor();
    auto* pCombo = qobject_cast<QComboBox*>(pEditor.get());
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->count(), 3);
    EXPECT_EQ(pCombo->currentText(), "Third");
    // Reads the list from the cell and not from the box, to show that the added choice was written
    // back to the model.
    const auto lst = Cell().data(VxRole::ComboItemsRole).value<QList<CUserDataInterface>>();
    ASSERT_EQ(lst.size(), 3);
    EXPECT_EQ(lst.at(2).GetData(0).toString(), "Third");
    EXPECT_EQ(pCombo->geometry(), m_view.visualRect(Cell()));
}

TEST_F(CellDelegateTest, ChoosingAComboItemStoresTextAndIconAndSaysSo)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    CUserDataInterface withIcon = Choice("Sub");
    withIcon.SetData(QIcon(pixmap), 1);
    m_view.SetItemData(0, 1, QVariant::fromValue(QList<CUserDataInterface>{Choice("Main"), withIcon}),
                       VxRole::ComboItemsRole);
    m_view.SetItemText(0, 1, "Main");
    auto pEditor = Editor();
    auto* pCombo = qobject_cast<QComboBox*>(pEditor.get());
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->currentIndex(), 0);
    // The spies start after the editor is filled, so they count only what the choice and its
    // commit cause.
    QSignalSpy combo(&m_view, &CTableView::SignalComboBoxTextChanged);
    QSignalSpy finished(&m_view, &CTableView::SignalEditingFinished);
    pCombo->setCurrentIndex(1);
    m_pDelegate->setModelData(pCombo, m_view.model(), Cell());
    EXPECT_EQ(m_view.GetItemText(0, 1), "Sub");
    EXPECT_FALSE(Cell().data(Qt::DecorationRole).value<QIcon>().isNull());
    // A combo box commit is reported through its own signal, once, and not through the general
    // editing signal.
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(finished.count(), 0);
    // A text that is no choice leaves the box without current item.
    m_view.SetItemData(0, 1, "nothing", Qt::DisplayRole);
    m_pDelegate->setEditorData(pCombo, Cell());
    EXPECT_EQ(pCombo->currentIndex(), -1);
}

TEST_F(CellDelegateTest, DateCellsStoreTheDateAndItsTextWithoutSignal)
{
    struct Case
    {
        int iRole;
        QVariant start;
    };
    const Case cases[] = {{VxRole::DateRole, QDate(2026, 1, 2)},
                          {VxRole::DateTimeRole, QDateTime(QDate(2026, 1, 2), QTime(8, 0))}};
    for (const Case& c : cases)
    {
        // A fresh row drops the role set by the previous case, so the two date roles never meet in
        // one cell.
        m_view.RemoveRow(0);
        m_view.AppendRow();
        m_view.SetItemData(0, 1, c.start, c.iRole);
        QSignalSpy finished(&m_view, &CTableView::SignalEditingFinished);
        auto pEditor = Editor();
        auto* pEdit = qobject_cast<QDateTimeEdit*>(pEditor.get());
        ASSERT_NE(pEdit, nullptr);
        // CDateEdit is expected for the date role only; the date-time role must give some other
        // QDateTimeEdit.
        EXPECT_EQ(c.iRole == VxRole::DateRole, qobject_cast<CDateEdit*>(pEdit) != nullptr);
        EXPECT_TRUE(pEdit->calendarPopup());
        EXPECT_EQ(pEdit->date(), QDate(2026, 1, 2));
        pEdit->setDate(QDate(2026, 3, 4));
        m_pDelegate->setModelData(pEdit, m_view.model(), Cell());
        EXPECT_EQ(Cell().data(c.iRole).toDate(), QDate(2026, 3, 4));
        // Both roles give the same text: the 8:00 of the date-time case does not show up in it.
        EXPECT_EQ(m_view.GetItemText(0, 1), "2026-03-04");
        EXPECT_EQ(finished.count(), 0);
    }
}

TEST_F(CellDelegateTest, LineEditValidatorFromPatternAndLength)
{
    struct Case
    {
        QVariant pattern;
        QVariant maxLength;
        bool bValidator;
        int iLimit;
    };
    // An invalid QVariant means the role is not set. Either a pattern, given as expression or
    // string, or a length is enough to get a validator; a limit of -1 stands for no length limit.
    const Case cases[] = {
        {{}, {}, false, -1},
        {{}, 16, true, 16},
        {QRegularExpression("[/\\\\]"), {}, true, -1},
        {QString("[:]"), 8, true, 8},
    };
    for (const Case& c : cases)
    {
        m_view.RemoveRow(0);
        m_view.AppendRow();
        m_view.SetItemText(0, 1, "cam");
        if (c.pattern.isValid())
            m_view.SetItemData(0, 1, c.pattern, VxRole::RegExpRole);
        if (c.maxLength.isValid())
            m_view.SetItemMaxLength(0, 1, c.maxLength.toInt());
        auto pEditor = Editor();
        auto* pLine = qobject_cast<QLineEdit*>(pEditor.get());
        ASSERT_NE(pLine, nullptr);
        EXPECT_EQ(pLine->text(), "cam");
        auto* pValidator = qobject_cast<const CRegExpValidator*>(pLine->validator());
        EXPECT_EQ(pValidator != nullptr, c.bValidator);
        if (pValidator != nullptr)
        {
            EXPECT_EQ(pValidator->GetMaxLength(), c.iLimit);
        }
    }
}

TEST_F(CellDelegateTest, LineEditStartsRightOfTheCheckBoxAndCommitsWithSignal)
{
    m_view.SetItemText(0, 1, "old");
    auto pEditor = Editor();
    const QRect cell = m_view.visualRect(Cell());
    // The cell is checkable by default, so the editor starts 16 px of box plus 4 px of gap to the
    // right of the cell's edge.
    EXPECT_EQ(pEditor->geometry().left(), cell.left() + 16 + 4);
    // The new flags leave out Qt::ItemIsUserCheckable; placing the same editor again must then
    // drop the 20 px offset.
    m_view.SetItemFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    m_pDelegate->updateEditorGeometry(
        pEditor.get(),
        [&]
        {
            QStyleOptionViewItem o;
            o.rect = cell;
            o.decorationSize = QSize(16, 16);
            return o;
        }(),
        Cell());
    EXPECT_NE(pEditor->geometry().left(), cell.left() + 20);
    QSignalSpy finished(&m_view, &CTableView::SignalEditingFinished);
    static_cast<QLineEdit*>(pEditor.get())->setText("new");
    m_pDelegate->setModelData(pEditor.get(), m_view.model(), Cell());
    EXPECT_EQ(m_view.GetItemText(0, 1), "new");
    EXPECT_EQ(finished.count(), 1);
    // An invalid index gets no editor.
    EXPECT_EQ(m_pDelegate->createEditor(m_view.viewport(), QStyleOptionViewItem(), QModelIndex()), nullptr);
}

TEST(CellDelegate, TreeIconsAreCentredOnTheRow)
{
    CTreeView view;
    view.SetHeaderLabels({"All"});
    const QModelIndex top = view.InsertRowAfter(QModelIndex());
    view.model()->insertRows(0, 1, top);
    const QModelIndex child = view.model()->index(0, 0, top);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    QPixmap blue(6, 6);
    blue.fill(Qt::blue);
    view.model()->setData(child, red, VxRole::FirstIconRole);
    view.model()->setData(child, blue, VxRole::SecondIconRole);
    CTreeViewDelegate delegate;
    QImage image(200, 30, QImage::Format_ARGB32);
    // A white ground makes every pixel the delegate leaves alone recognisable.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 30);
    option.widget = &view;
    delegate.paint(&painter, option, child);
    painter.end();
    // Right-most icon 4 px from the right edge, the second 4 px left of it; both centred.
    EXPECT_EQ(image.pixelColor(199 - 4 - 5, 15), QColor(Qt::red));
    // Counting from x = 199: 4 px margin, 10 px red icon, 4 px gap, then 3 px into the 6 px blue
    // icon gives x = 178.
    EXPECT_EQ(image.pixelColor(199 - 4 - 10 - 4 - 3, 15), QColor(Qt::blue));
    // The blue icon is 6 px high in a 30 px row, so it starts at (30 - 6) / 2 = 12: row 10 is
    // still white and row 12 is blue.
    EXPECT_EQ(image.pixelColor(199 - 4 - 10 - 4 - 3, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(199 - 4 - 10 - 4 - 3, 12), QColor(Qt::blue));
}

} // namespace

// Custom roles lie above Qt's own (none may be read by Qt as one of its roles) and apart from each
// other.
TEST(ItemRolesTest, EveryCustomRoleIsAUserRoleOfItsOwn)
{
    // The list is kept by hand: a new role is checked only once it is added here.
    const int roles[] = {VxRole::ItemFlagsRole,  VxRole::ItemTypeRole,  VxRole::ComboItemsRole,
                         VxRole::ButtonRole,     VxRole::DateTimeRole,  VxRole::DateRole,
                         VxRole::SecondIconRole, VxRole::FirstIconRole, VxRole::RegExpRole,
                         VxRole::MaxLengthRole,  VxRole::SortKeyRole,   VxRole::PixmapPathRole,
                         VxRole::DeviceKeyRole,  VxRole::GroupKeyRole,  VxRole::StreamKeyRole,
                         VxRole::ClipKeyRole,    VxRole::CaptureKeyRole};
    std::set<int> seen;
    for (const int role : roles)
    {
        EXPECT_GE(role, Qt::UserRole) << role;
        // insert() reports false in its second member when the number was already seen, which
        // exposes a duplicate.
        EXPECT_TRUE(seen.insert(role).second) << role;
    }
}
