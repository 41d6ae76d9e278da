// The TV-wall library's own controls offscreen: the tree's drag payload, double and right clicks, the
// table delegate's editors by role, the question box's width and height, the check box and the two
// generated forms.
#include "Public/CBaseDialog.h"
#include "Public/CPushButton.h"
#include "ui/Monitor/Monitor.h"
#include "ui/TvWall/CCheckBox.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CTableDelegate.h"
#include "ui/TvWall/CViewEdit.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/TreeView.h"
#include "ui/TvWall/WallForms.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using Wallux::CTableDelegate;

// Takes ints so that a value above 0x7F, such as 0xFF, can stand in the list as written; the cast
// then keeps its low eight bits.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int iValue : values)
        bytes.append(static_cast<char>(iValue));
    return bytes;
}

TEST(LibraryControls, TheDragPayloadHoldsGroupAndCameraRowLowByteFirst)
{
    // Group and row take four bytes each: 2 becomes 02 00 00 00 and 5 becomes 05 00 00 00.
    EXPECT_EQ(Bytes({0x02, 0, 0, 0, 0x05, 0, 0, 0}), Wallux::TreeView::DragPayload(2, 5));
    // 300 is 0x12C, so its low byte 2C comes before 01. A row of -1 goes out as a single FF
    // followed by zeros, not as the four FF bytes of a 32-bit -1.
    EXPECT_EQ(Bytes({0x2C, 0x01, 0, 0, 0xFF, 0, 0, 0}), Wallux::TreeView::DragPayload(300, -1));
}

TEST(LibraryControls, TheTreeReportsClicksOnRowsAndADoubleClickDoesNotExpand)
{
    QStandardItemModel model;
    auto* pGroup = new QStandardItem(QStringLiteral("Lobby"));
    // The group needs a child: a row without one could not expand, and the check after the double
    // click would prove nothing.
    pGroup->appendRow(new QStandardItem(QStringLiteral("camera")));
    model.appendRow(pGroup);
    Wallux::TreeView tree;
    tree.setModel(&model);
    tree.resize(200, 200);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QSignalSpy doubles(&tree, &Wallux::TreeView::ItemDoubleClicked);
    QSignalSpy rights(&tree, &Wallux::TreeView::ItemRightClicked);
    // visualRect answers in viewport coordinates, which is why the mouse and menu events below go
    // to the viewport and not to the tree itself.
    const QPoint row = tree.visualRect(model.index(0, 0)).center();
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(1, doubles.count());
    EXPECT_FALSE(tree.isExpanded(model.index(0, 0)));
    // This point lies below the single collapsed row, so the count must stay at the one click made
    // before.
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, QPoint(100, 180));
    EXPECT_EQ(1, doubles.count());
    QContextMenuEvent onRow(QContextMenuEvent::Mouse, row);
    // sendEvent delivers before it returns, so the event may live on the stack and the signal
    // count can be read straight after.
    QApplication::sendEvent(tree.viewport(), &onRow);
    QContextMenuEvent offRow(QContextMenuEvent::Mouse, QPoint(100, 180));
    QApplication::sendEvent(tree.viewport(), &offRow);
    EXPECT_EQ(1, rights.count());
    // A press outside the rows drags nothing, however far the pointer goes.
    tree.setCurrentIndex(QModelIndex());
    const QPoint empty(100, 180);
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, empty);
    // The move is built by hand to carry the left button as held, which a view needs before it
    // considers a drag. The local position lies 120 pixels above the press, far past the usual
    // start distance.
    QMouseEvent away(QEvent::MouseMove, QPointF(empty - QPoint(0, 120)),
                     tree.viewport()->mapToGlobal(QPointF(empty)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &away);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, empty);
    EXPECT_FALSE(tree.currentIndex().isValid());
    // The state is 0 while no group is open and 2 once all are.
    EXPECT_EQ(0, tree.GetExpandState());
    tree.expandAll();
    EXPECT_EQ(2, tree.GetExpandState());
}

TEST(LibraryControls, TheDelegateEditsByRoleAndKeepsDatesAsText)
{
    // One row with a column for each kind of editor: a choice, a date and a plain text.
    QStandardItemModel model(1, 3);
    QTreeView view;
    view.setModel(&model);
    CTableDelegate delegate(&view);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 26);

    const QModelIndex choice = model.index(0, 0);
    model.setData(choice, QStringLiteral("Weekly"));
    // The list has "weekly" but not "Weekly". The match is case-sensitive, so creating the editor
    // appends the cell's own text: two entries become three, and the longer list is also written
    // back to the model.
    model.setData(choice, QStringList{"Daily", "weekly"}, CTableDelegate::ROLE_COMBO_LIST);
    // The editor is a child of parent, yet the unique_ptr may own it: it is declared later, so it
    // dies first and takes itself out of the parent's children.
    std::unique_ptr<QWidget> pCombo(delegate.createEditor(&parent, option, choice));
    auto* pBox = qobject_cast<QComboBox*>(pCombo.get());
    ASSERT_NE(nullptr, pBox);
    EXPECT_EQ(3, pBox->count());
    EXPECT_EQ(QStringLiteral("Weekly"), pBox->currentText());
    EXPECT_EQ((QStringList{"Daily", "weekly", "Weekly"}),
              choice.data(CTableDelegate::ROLE_COMBO_LIST).toStringList());
    pBox->setCurrentIndex(0);
    // Storing a choice writes two roles, the position 0 and the text "Daily", and both must follow
    // the box.
    delegate.setModelData(pBox, &model, choice);
    EXPECT_EQ(0, choice.data(CTableDelegate::ROLE_COMBO_INDEX).toInt());
    EXPECT_EQ(QStringLiteral("Daily"), choice.data().toString());

    const QModelIndex when = model.index(0, 1);
    // The time of day is not midnight on purpose: the cell's text keeps the date alone, while the
    // date role must still give back 05:06:07.
    const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
    model.setData(when, at, CTableDelegate::ROLE_DATE_TIME);
    std::unique_ptr<QWidget> pWhen(delegate.createEditor(&parent, option, when));
    ASSERT_NE(nullptr, qobject_cast<QDateTimeEdit*>(pWhen.get()));
    // The value goes from the model into the editor and back with no edit between, so any
    // difference afterwards comes from the delegate.
    delegate.setEditorData(pWhen.get(), when);
    delegate.setModelData(pWhen.get(), &model, when);
    EXPECT_EQ(QStringLiteral("2026-03-04"), when.data().toString());
    EXPECT_EQ(at, when.data(CTableDelegate::ROLE_DATE_TIME).toDateTime());

    const QModelIndex name = model.index(0, 2);
    model.setData(name, QStringLiteral("gate"));
    model.setData(name, 4, CTableDelegate::ROLE_MAX_BYTES);
    std::unique_ptr<QWidget> pName(delegate.createEditor(&parent, option, name));
    auto* pEdit = qobject_cast<Wallux::CViewEdit*>(pName.get());
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(name, pEdit->GetModelIndex());
    QSignalSpy finished(pEdit, &Wallux::CViewEdit::SignalEditingFinished);
    // The field is emptied first so that typing alone meets the limit: of the eight letters of
    // "entrance" the first four fit.
    pEdit->setText(QString());
    QTest::keyClicks(pEdit, QStringLiteral("entrance"));
    EXPECT_EQ(QStringLiteral("entr"), pEdit->text());
    // No Return key or loss of focus happens here, so the line edit's own signal is raised by
    // hand. The edit answers with its own signal, which carries the index it was created for.
    emit pEdit->editingFinished();
    ASSERT_EQ(1, finished.count());
    EXPECT_EQ(name, finished.front().front().value<QModelIndex>());
    EXPECT_EQ(nullptr, delegate.createEditor(&parent, option, QModelIndex()));
    EXPECT_EQ(26, delegate.sizeHint(option, name).height());
}

TEST(LibraryControls, TheQuestionBoxFitsItsWidthToTheTextAndGrowsForATallOne)
{
    QWidget owner;
    // Without an owner the call gives -1, apart from the 1 and 0 of an answered box. It must
    // return at once, since no timer is set here to answer a modal box.
    EXPECT_EQ(-1, Wallux::ShowWarnQuestionBox("Information", "Delete?", nullptr));
    {
        Wallux::CWarnDlg dialog(&owner);
        dialog.SetMessage(QStringLiteral("Information"), QStringLiteral("Delete?"));
        EXPECT_EQ(300, dialog.width());
    }
    {
        Wallux::CWarnDlg dialog(&owner);
        const QFontMetrics metrics(dialog.GetBrowser()->font());
        QString strLong;
        // The length is measured in the browser's own font, so the text passes the widest box
        // whatever font the machine has. The width then stops at 1024, with 1002 of it for the
        // browser.
        while (metrics.horizontalAdvance(strLong) < 2000)
            strLong += QStringLiteral("a long question ");
        dialog.SetMessage(QStringLiteral("Information"), strLong);
        EXPECT_EQ(1024, dialog.width());
        EXPECT_EQ(1002, dialog.GetBrowser()->width());
        const int iBefore = dialog.height();
        dialog.GetBrowser()->setPlainText(QString(QStringLiteral("line\n")).repeated(40));
        // The size is handed over directly, so the height is tested without waiting for a layout
        // signal. Forty lines need more room than the box had before.
        dialog.TextNeededSize(dialog.GetBrowser()->document()->size());
        EXPECT_GT(dialog.height(), iBefore);
    }
    // OK gives 1, a close 0.
    QTimer::singleShot(0,
                       []
                       {
                           // This runs in the event loop of the modal box, so the timer has to be
                           // set before the call below, which returns only once the box is
                           // answered.
                           if (auto* pDialog =
                                   qobject_cast<Wallux::CWarnDlg*>(QApplication::activeModalWidget()))
                               pDialog->OkButton()->click();
                       });
    EXPECT_EQ(1, Wallux::ShowWarnQuestionBox("Join Screen", "Do you want to join the screen?", &owner));
    QTimer::singleShot(0,
                       []
                       {
                           if (auto* pDialog =
                                   qobject_cast<Wallux::CWarnDlg*>(QApplication::activeModalWidget()))
                               pDialog->close();
                       });
    EXPECT_EQ(0, Wallux::ShowWarnQuestionBox("Join Screen", "Do you want to join the screen?", &owner));
}

TEST(LibraryControls, TheCheckBoxAndTheFormsKeepTheirNamesAndTexts)
{
    Wallux::CCheckBox box;
    QTest::mouseClick(&box, Qt::LeftButton);
    // The state is set outright, so the check below does not depend on where in the box the click
    // landed.
    box.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    // The box carries no sheet of its own: its indicator's rules are its class's in the library's sheet.
    EXPECT_TRUE(box.styleSheet().isEmpty());
    // A style sheet writes the :: of a namespaced class name as two hyphens, hence
    // Wallux--CCheckBox.
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("Wallux--CCheckBox::indicator:checked")));

    QWidget named;
    // setupUi gives the widget the form's name only if it has none: this host keeps its own, while
    // the unnamed one below becomes DlgTVWallDecOut.
    named.setObjectName(QStringLiteral("renameHost"));
    Ui::DlgSceneRename rename;
    rename.setupUi(&named);
    EXPECT_EQ(QStringLiteral("renameHost"), named.objectName());
    EXPECT_EQ(QStringLiteral("Scene Name:"), rename.label->text());
    QWidget unnamed;
    Ui::DlgTVWallDecOut output;
    output.setupUi(&unnamed);
    EXPECT_EQ(QStringLiteral("DlgTVWallDecOut"), unnamed.objectName());
    output.m_pcomboBoxDispFormat->addItem(QStringLiteral("1080P"));
    // With the label emptied, its text afterwards can come only from retranslateUi. The item added
    // above must survive the same call, since only fixed texts are set again.
    output.label_1->setText(QString());
    output.retranslateUi(&unnamed);
    EXPECT_EQ(QStringLiteral("Nickname:"), output.label_1->text());
    EXPECT_EQ(1, output.m_pcomboBoxDispFormat->count());
    EXPECT_FALSE(output.m_pradioButtonPAL->isChecked() || output.m_pradioButtonNTSC->isChecked());
}

TEST(LibraryControls, TheInformationPopUpIsOneAndSaysTheLastText)
{
    QWidget page;
    Wallux::ShowInfoPopup(QStringLiteral("Database error."), &page);
    Wallux::ShowPopupInformation(QStringLiteral("Join failed."), &page);
    int iShown = 0;
    QString strText;
    // Both calls above must end in the same pop-up. Only visible ones are counted, and the text
    // read is that of the last one found, which is clear only when the count is 1.
    for (QWidget* pWidget : QApplication::topLevelWidgets())
    {
        if (auto* pPopup = qobject_cast<Wallux::CInfoPopup*>(pWidget);
            pPopup != nullptr && pPopup->isVisible())
        {
            ++iShown;
            strText = pPopup->text();
        }
    }
    EXPECT_EQ(1, iShown);
    EXPECT_EQ(QStringLiteral("Join failed."), strText);
}

} // namespace

namespace
{

// A button a library dialog holds back looks held back under the library's own sheet.
TEST(LibraryControls, ADisabledDialogButtonLooksDisabled)
{
    CBaseDialog dialog(nullptr);
    Wallux::UseLibraryLook(dialog);
    dialog.resize(400, 300);
    dialog.show();
    CPushButton* pOk = dialog.OkButton();
    ASSERT_NE(nullptr, pOk);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage enabled = pOk->grab().toImage();
    pOk->setEnabled(false);
    const QImage disabled = pOk->grab().toImage();
    // Images of different size also compare as unequal, so equal sizes are required first; the
    // difference below then lies in the pixels.
    ASSERT_EQ(enabled.size(), disabled.size());
    EXPECT_NE(enabled, disabled);
}

} // namespace

namespace
{

// Counts the marker comment in the application's sheet: 0 means the library's sheet is absent, 1
// that it was laid once, 2 that it was laid again over itself.
int SheetMarks()
{
    return static_cast<int>(qApp->styleSheet().count(QStringLiteral("/* wallux-sheet */")));
}

// A frame of the page's tool strip, alone (5 x 50) in a window of its own.
struct CToolFrame
{
    // The window must stay declared before the frame: members are initialised in this order, and
    // the frame is created as its child. The window also deletes it.
    QWidget window;
    QFrame* pFrame = new QFrame(&window);

    CToolFrame()
    {
        pFrame->setObjectName(QStringLiteral("frame_2"));
        pFrame->setGeometry(0, 0, 5, 50);
        window.resize(5, 50);
    }
    // grab renders the frame without the window being shown, with the style sheet in force at that
    // moment.
    QImage Shot() { return pFrame->grab().toImage(); }
};

// The library's sheet lies once on the application, after the host's, and its rules hold only in the
// windows the library marks: a host widget of the same name keeps its look.
TEST(LibraryControls, TheLibrarySheetLiesOnceAfterTheHostsAndKeepsToTheLibrarysWindows)
{
    // The sheet belongs to the whole application and so to the other tests too; it is put back at
    // the end.
    const QString strSaved = qApp->styleSheet();
    const QString strHost = QStringLiteral("QWidget#hostOnly { color: red; }");
    qApp->setStyleSheet(strHost);
    ASSERT_EQ(0, SheetMarks());

    CToolFrame host;
    // Taken before the library's sheet is laid, this is the picture that the unmarked frame must
    // still give afterwards.
    const QImage before = host.Shot();
    CToolFrame library;
    Wallux::UseLibraryLook(library.window);
    // The mark is a dynamic property on the window, which a style sheet rule can select by.
    EXPECT_EQ(QVariant(true), library.window.property("walluxLook"));
    EXPECT_TRUE(qApp->styleSheet().startsWith(strHost)) << "the host's sheet stays first, unchanged";
    EXPECT_EQ(1, SheetMarks());

    CToolFrame second;
    Wallux::UseLibraryLook(second.window);
    Wallux::InstallLibrarySheet();
    EXPECT_EQ(1, SheetMarks()) << "installed once however many windows use it";

    EXPECT_EQ(before, host.Shot()) << "a host frame named as the library's keeps its look";
    EXPECT_NE(before, library.Shot()) << "the library's frame takes the library's picture";
    EXPECT_EQ(library.Shot(), second.Shot());
    qApp->setStyleSheet(strSaved);
}

// The library's pages make the look its windows share before any of their dialogs opens: the sheet once,
// after the host's, again only when the host laid its own sheet anew, and the monitors' layouts.
TEST(LibraryControls, StartingTheLibraryUiLaysItsSheetOnceAfterTheHostsAndReadsTheMonitorLayouts)
{
    // The application's one sheet is what is tested: the host lays its own as the program does, and the
    // test puts the saved one back.
    const QString strSaved = qApp->styleSheet();
    const QString strHost = QStringLiteral("QWidget#hostOnly { color: red; }");
    qApp->setStyleSheet(strHost);
    Wallux::StartLibraryUi();
    EXPECT_TRUE(qApp->styleSheet().startsWith(strHost));
    EXPECT_EQ(1, SheetMarks());
    Wallux::StartLibraryUi();
    EXPECT_EQ(1, SheetMarks()) << "a second start lays nothing more";
    // Setting the host's sheet replaces the whole text, the library's part included. A start
    // therefore has to go by what the application's sheet holds now, not by having run before.
    qApp->setStyleSheet(strHost);
    Wallux::StartLibraryUi();
    EXPECT_EQ(1, SheetMarks()) << "the host's new sheet gets the library's after it";
    EXPECT_TRUE(Wallux::Monitor::PreloadLayouts());
    qApp->setStyleSheet(strSaved);
}

} // namespace
