/*
 * Covers the combo boxes and the file chooser they open. The filter tests type into the line edit
 * or send keys to the completion list, then read the filter model and the list to see what the
 * user would get. The path and chooser tests install a hook in CFileDialog through which
 * ChooserScript supplies a prepared answer and records the folder, options and number of calls.
 * Hook and records are static, so a test must set its answer before opening a chooser and the hook
 * must be removed afterwards. A null answer stands for a cancelled chooser.
 */
#include "Public/CComboBox.h"
#include "Public/CFileDialog.h"
#include "Public/CFilterComboBox.h"
#include "Public/CListView.h"
#include "Public/CPathComboBox.h"
#include "Public/CScheduleComBoBox.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <memory>

#include "support/ChooserScript.h"
#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// An item's own tip is stored under ToolTipRole, but the tooltip of the box follows the text it
// shows: choosing the second item gives "Sub stream" and not "tip of sub".
TEST(ComboBox, ToolTipFollowsSelectionAndTyping)
{
    CComboBox combo;
    combo.AddItem("Main stream", "tip of main", 1);
    combo.AddItem("Sub stream", "tip of sub", 2);
    EXPECT_EQ(combo.itemData(1, Qt::ToolTipRole).toString(), "tip of sub");
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.toolTip(), "Sub stream");
    combo.setEditable(true);
    combo.show();
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), "Third");
    EXPECT_EQ(combo.toolTip(), "Third");
}

// Gives each test a shown combo box with the same five entries. Two pairs of entries share letters
// on purpose of the filter: "park" and "lo" each match two, and the source rows 0 to 4 are what
// completion must report.
class FilterCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_combo.addItems({"Lobby", "Parking north", "parking south", "Gate", "Loading bay"});
        m_combo.resize(200, 24);
        m_combo.show();
        m_pList = m_combo.CompletionList();
    }

    // Clears the line first and then sends one key per character, so the filter runs as it does
    // for a typing user and nothing is left from the previous text.
    void Type(const QString& strText)
    {
        m_combo.lineEdit()->clear();
        QTest::keyClicks(m_combo.lineEdit(), strText);
    }

    // Reads the rows of the filter model, which are the matches in source order, whether or not
    // the list is open.
    QStringList Shown() const
    {
        QStringList rows;
        for (int i = 0; i < m_combo.FilterModel()->rowCount(); ++i)
        {
            rows << m_combo.FilterModel()->index(i, 0).data().toString();
        }
        return rows;
    }

    CFilterComboBox m_combo;
    // Not owned here: the list is deleted together with the combo box.
    CListView* m_pList = nullptr;
};

TEST_F(FilterCombo, WildcardsMatchAnywhereInAnyCase)
{
    // Plain text matches anywhere, so "park" and "*park*" give the same rows. The question mark
    // stands for one character, as in "Lob" and "Loa", and brackets enclose a set of characters.
    struct Row
    {
        const char* pszTyped;
        QStringList expected;
    } rows[] = {
        {"park", {"Parking north", "parking south"}},
        {"*park*", {"Parking north", "parking south"}},
        {"lo?", {"Lobby", "Loading bay"}},
        {"g[a]te", {"Gate"}},
    };
    for (const Row& row : rows)
    {
        Type(row.pszTyped);
        EXPECT_EQ(Shown(), row.expected) << row.pszTyped;
        EXPECT_TRUE(m_pList->isVisible()) << row.pszTyped;
    }
}

TEST_F(FilterCombo, NoMatchOpensNoListButAnOpenListStays)
{
    Type("zzz");
    EXPECT_FALSE(m_pList->isVisible());
    Type("lob");
    EXPECT_TRUE(m_pList->isVisible());
    // The key is sent to the open list, yet it still changes the filter: no entry matches any
    // more. The list stays open although it is empty, while the same empty result did not open a
    // closed one.
    QTest::keyClick(m_pList, Qt::Key_Q);
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_TRUE(m_pList->isVisible());
}

// The letter l matches "Lobby" and "Loading bay", so the last row is 1. With no current row, Down
// enters at the top and Up at the bottom; at either end the selection stays put and does not wrap
// round.
TEST_F(FilterCombo, ArrowKeysMoveWithinTheList)
{
    Type("l");
    const int iLast = m_combo.FilterModel()->rowCount() - 1;
    QTest::keyClick(m_pList, Qt::Key_Down);
    EXPECT_EQ(m_pList->currentIndex().row(), 0);
    m_pList->setCurrentIndex(QModelIndex());
    QTest::keyClick(m_pList, Qt::Key_Up);
    EXPECT_EQ(m_pList->currentIndex().row(), iLast);
    QTest::keyClick(m_pList, Qt::Key_Down);
    EXPECT_EQ(m_pList->currentIndex().row(), iLast);
    m_pList->setCurrentIndex(m_combo.FilterModel()->index(0, 0));
    QTest::keyClick(m_pList, Qt::Key_Up);
    EXPECT_EQ(m_pList->currentIndex().row(), 0);
}

TEST_F(FilterCombo, ReturnAndClickCompleteWithTheSourceIndex)
{
    QSignalSpy activated(&m_combo, &CFilterComboBox::SignalActivated);
    Type("south");
    QTest::keyClick(m_pList, Qt::Key_Down);
    QTest::keyClick(m_pList, Qt::Key_Return);
    ASSERT_EQ(activated.count(), 1);
    // The match is row 0 of the filter model but row 2 of the source. The signal and the current
    // index must both use the source row, or a filtered choice would select the wrong entry.
    EXPECT_EQ(activated.at(0).at(0).value<QModelIndex>().row(), 2);
    EXPECT_EQ(m_combo.currentIndex(), 2);
    EXPECT_FALSE(m_pList->isVisible());

    Type("gate");
    // visualRect() gives viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    const QRect rc = m_pList->visualRect(m_combo.FilterModel()->index(0, 0));
    QTest::mouseClick(m_pList->viewport(), Qt::LeftButton, {}, rc.center());
    ASSERT_EQ(activated.count(), 2);
    EXPECT_EQ(m_combo.currentIndex(), 3);
}

TEST_F(FilterCombo, PressOutsideClosesTheList)
{
    Type("l");
    ASSERT_TRUE(m_pList->isVisible());
    // The point lies above and to the left of the list, outside its rectangle, though the list is
    // the widget that receives the press.
    QTest::mousePress(m_pList, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_FALSE(m_pList->isVisible());
}

// The list has no parent, so Qt's parent-child deletion does not cover it and the combo box has to
// delete it. The QPointer turns null when that has happened.
TEST(ComboBox, CompletionListGoesWithTheComboBox)
{
    auto* pCombo = new CFilterComboBox;
    QPointer<CListView> pList = pCombo->CompletionList();
    EXPECT_EQ(pList->parent(), nullptr);
    delete pCombo;
    EXPECT_TRUE(pList.isNull());
}

// Installs the scripted chooser for each path test and removes it again, because the hook is
// static and would stay in place for later tests. SetUp resets the call count but not the answer,
// so each test sets its own.
class PathCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFileDialog::SetChooserHook(&ChooserScript::Answer);
        ChooserScript::s_iCalls = 0;
    }
    void TearDown() override { CFileDialog::SetChooserHook(nullptr); }

    QTemporaryDir m_dir;
};

// The suffix is compared with case: "log.XML" does not count as ending in ".xml" and becomes
// "log.XML.xml". The choice replaces the single entry, so the count stays 1.
TEST_F(PathCombo, SaveModeAddsTheFilterSuffix)
{
    struct Row
    {
        const char* pszChosen;
        const char* pszResult;
    } rows[] = {{"log", "log.xml"}, {"log.xml", "log.xml"}, {"log.XML", "log.XML.xml"}};
    for (const Row& row : rows)
    {
        CPathComboBox combo;
        combo.SetPathMode(CPathComboBox::SaveFile);
        combo.SetFilter("XML(*.xml)");
        combo.addItem(m_dir.path() + "/");
        ChooserScript::s_strAnswer = m_dir.filePath(row.pszChosen);
        combo.showPopup();
        EXPECT_EQ(combo.currentText(), m_dir.filePath(row.pszResult));
        EXPECT_EQ(combo.count(), 1);
        EXPECT_EQ(combo.toolTip(), combo.currentText());
        // Saving over a file is always confirmed.
        EXPECT_FALSE(ChooserScript::s_options.testFlag(QFileDialog::DontConfirmOverwrite));
    }
}

// The chosen folder gets a closing slash that the chooser's answer did not have. After a cancelled
// second chooser the path from the first must still be there.
TEST_F(PathCombo, DirectoryModeEndsWithASlashAndCancelChangesNothing)
{
    CPathComboBox combo;
    combo.SetPathMode(CPathComboBox::Directory);
    combo.addItem("/old/");
    ChooserScript::s_strAnswer = m_dir.path();
    combo.showPopup();
    EXPECT_EQ(combo.currentText(), m_dir.path() + "/");
    EXPECT_EQ(combo.GetCaption(), "Select Directory");
    ChooserScript::s_strAnswer = QString();
    combo.showPopup();
    EXPECT_EQ(combo.currentText(), m_dir.path() + "/");
}

// In a box 200 wide, a click at x = 20 falls on the text and one at x = 190 on the button. The
// second check waits, so the chooser may open after the click has been handled.
TEST_F(PathCombo, OnlyTheButtonAreaOpensTheChooser)
{
    CPathComboBox combo;
    combo.SetPathMode(CPathComboBox::OpenFile);
    combo.resize(200, 24);
    combo.show();
    ChooserScript::s_strAnswer = QString();
    QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_EQ(ChooserScript::s_iCalls, 0);
    QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(190, 12));
    EXPECT_TRUE(QTest::qWaitFor([] { return ChooserScript::s_iCalls == 1; }, TimeLimit(2000)));
}

// The suffix comes from the first pattern in the parentheses, so "*.png *.jpg" gives ".png", with
// or without a space before them. A filter without a pattern gives an empty suffix.
TEST(ComboBox, DefaultSuffixOfFilters)
{
    EXPECT_EQ(CPathComboBox::DefaultSuffix("XML(*.xml)"), ".xml");
    EXPECT_EQ(CPathComboBox::DefaultSuffix("Images (*.png *.jpg)"), ".png");
    EXPECT_EQ(CPathComboBox::DefaultSuffix("Pictures(*.png *.jpg)"), ".png");
    EXPECT_EQ(CPathComboBox::DefaultSuffix("All files"), "");
}

TEST(ComboBox, ScheduleBoxAsksForItsDialogInsteadOfAList)
{
    CScheduleComBoBox combo;
    combo.addItem("All day");
    QSignalSpy ask(&combo, &CScheduleComBoBox::ShowDialog);
    combo.showPopup();
    EXPECT_EQ(ask.count(), 1);
    EXPECT_FALSE(combo.view()->isVisible());
}

TEST(FileDialog, StartDirectoryRows)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("a.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder that names none, or none that exists, is the user's: never the program's working folder.
    const QString strUsers = CFileDialog::LastFolder(QString());
    // An existing folder stands for itself, and a file path for the folder holding it, even if the
    // file does not exist yet. When that folder is missing too, the argument is dropped and the
    // user's folder is taken.
    struct Row
    {
        QString strArg;
        QString strExpected;
    } rows[] = {
        {dir.path(), QDir(dir.path()).absolutePath()},
        {dir.filePath("a.xml"), QDir(dir.path()).absolutePath()},
        {dir.filePath("new.xml"), QDir(dir.path()).absolutePath()},
        {dir.filePath("no/such/folder"), strUsers},
        {"", strUsers},
        {".", strUsers},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(CFileDialog::StartDirectory(row.strArg), row.strExpected) << row.strArg.toStdString();
    }
}

// A chooser given no folder (the log backup's, the database's) opens in the folder of the last choice
// while it exists, else in the home folder; its file list shows as columns.
TEST(FileDialog, WithoutAFolderTheLastChoiceOrHomeAndTheListInColumns)
{
    // Held by pointer so that the folder can be removed from disk in the middle of the test, while
    // CFileDialog still remembers it.
    auto pChosen = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/vx chosen XXXXXX");
    ASSERT_TRUE(pChosen->isValid());
    const QString strChosen = QDir(pChosen->path()).absolutePath();
    CFileDialog::SetChooserHook(&ChooserScript::Answer);
    ChooserScript::s_strAnswer = strChosen + "/backup.xml";
    EXPECT_EQ(CFileDialog::GetSaveFileName(nullptr, "Save", ".", "XML(*.xml)"), strChosen + "/backup.xml");

    CPathComboBox combo;
    combo.SetPathMode(CPathComboBox::SaveFile);
    combo.SetFilter("XML(*.xml)");
    ChooserScript::s_strAnswer = QString();
    // The answer is null, so this chooser is cancelled, but the script has recorded the folder it
    // started in. A cancelled chooser must also leave the remembered folder alone, as the next
    // line checks.
    combo.showPopup();
    EXPECT_EQ(ChooserScript::s_strDirectory, strChosen);
    EXPECT_EQ(CFileDialog::StartDirectory(""), strChosen);

    // Deletes the remembered folder. From here the chooser starts in the home folder, and
    // LastFolder() returns the fallback it is given.
    pChosen.reset();
    combo.showPopup();
    EXPECT_EQ(ChooserScript::s_strDirectory, QDir::homePath());
    EXPECT_EQ(CFileDialog::LastFolder("/fallback"), "/fallback");

    // The list as the user meets it: in columns, the size, type and date each shown whole.
    QTemporaryDir listed;
    QFile file(listed.filePath("a log backup with a long name.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CFileDialog::SetChooserHook(
        [](CFileDialog* pDialog, QFileDialog* pFileDialog)
        {
            EXPECT_EQ(pFileDialog->viewMode(), QFileDialog::Detail);
            // Queued so that the check runs from the event loop while the chooser is open; the
            // hook itself returns at once. The file model fills in the background, hence the wait
            // for a first row.
            QMetaObject::invokeMethod(
                pDialog,
                [pDialog, pFileDialog]
                {
                    auto* pList = pFileDialog->findChild<QTreeView*>("treeView");
                    EXPECT_TRUE(pList != nullptr &&
                                QTest::qWaitFor([pList]
                                                { return pList->model()->rowCount(pList->rootIndex()) > 0; },
                                                TimeLimit(5000)));
                    if (pList != nullptr)
                    {
                        // Starts at 1 because the name column is not held to showing its text
                        // whole; a long name may be cut. It just has to be wider than the size
                        // column.
                        for (int i = 1; i < pList->header()->count(); ++i)
                        {
                            const QString strShown =
                                pList->model()->index(0, i, pList->rootIndex()).data().toString();
                            EXPECT_GT(pList->columnWidth(i), pList->fontMetrics().horizontalAdvance(strShown))
                                << "column " << i << ": " << strShown.toStdString();
                        }
                        EXPECT_GT(pList->columnWidth(0), pList->columnWidth(1));
                    }
                    // Reached even when the list was not found, because the chooser has to be
                    // closed for the waiting call to return. Rejecting it also produces the null
                    // result expected below.
                    pDialog->reject();
                },
                Qt::QueuedConnection);
        });
    EXPECT_TRUE(CFileDialog::GetOpenFileName(nullptr, "Open", listed.path(), "XML(*.xml)").isNull());
    CFileDialog::SetChooserHook(nullptr);
}

// A file given as the start opens its folder. Cancelling yields a null string from the single
// choosers and an empty list from the multiple one.
TEST(FileDialog, ChoosersReturnTheChoiceOrNull)
{
    QTemporaryDir dir;
    for (const char* pszName : {"a.xml", "b.xml"})
    {
        QFile file(dir.filePath(pszName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CFileDialog::SetChooserHook(&ChooserScript::Answer);
    ChooserScript::s_strAnswer = dir.filePath("b.xml");
    EXPECT_EQ(CFileDialog::GetOpenFileName(nullptr, "Open", dir.filePath("a.xml"), "XML(*.xml)"),
              dir.filePath("b.xml"));
    EXPECT_EQ(ChooserScript::s_strDirectory, QDir(dir.path()).absolutePath());
    EXPECT_TRUE(ChooserScript::s_options.testFlag(QFileDialog::ReadOnly));
    ChooserScript::s_strAnswer = QString();
    EXPECT_TRUE(CFileDialog::GetOpenFileName(nullptr, "Open", dir.path(), "XML(*.xml)").isNull());
    EXPECT_TRUE(CFileDialog::GetOpenFileNames(nullptr, "Open", dir.path(), "XML(*.xml)").isEmpty());
    // The caller asks to skip the overwrite question, but the option must not reach the chooser,
    // as the check after it shows.
    EXPECT_TRUE(CFileDialog::GetSaveFileName(nullptr, "Save", dir.path(), "XML(*.xml)", {}, nullptr,
                                             QFileDialog::DontConfirmOverwrite)
                    .isNull());
    EXPECT_FALSE(ChooserScript::s_options.testFlag(QFileDialog::DontConfirmOverwrite));
    // Done by hand, since these tests have no fixture whose TearDown would remove the hook.
    CFileDialog::SetChooserHook(nullptr);
}

} // namespace
