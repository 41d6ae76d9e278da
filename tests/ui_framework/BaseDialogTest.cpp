/*
 * Drives CBaseDialog through its public interface with synthetic mouse and key events, then reads
 * back what the dialog, its buttons and its title widget report. The tests build their own dialogs
 * and share nothing but the application object, so their order does not matter. Table-driven tests
 * make a fresh dialog for each row, because a dialog that was accepted, closed or dragged would
 * carry that state into the next one. The heap test is the exception in weight: it changes the
 * application's style sheet for its duration, opens and destroys many dialogs, and measures what
 * stays allocated.
 */
#include "Public/CBaseDialog.h"
#include "Public/CPushButton.h"
#include "Public/CTitleWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include "support/UiTestSupport.h"
#include "support/WaitTestSupport.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

// The order counts: the values 0, 1 and 2 index the tally in the title test, which has exactly
// three slots.
enum class Shown
{
    Whole,
    CutWithDot,
    Elided
};

// The three rules of a centred title with right margin 22 in a title of width W.
Shown Expected(int w, int W)
{
    // A centred text reaches half its width to the right of the middle, so that half is what must
    // stay clear of the margin. With W = 300 the limit is 128, and integer division lets a width
    // of 257 still count as whole.
    if (w / 2 <= W / 2 - 22)
    {
        return Shown::Whole;
    }
    // Past the first limit the text is judged by its full width. With W = 300, widths 258 to 278
    // are cut with a dot and 279 is the first to be elided.
    return w <= W - 22 ? Shown::CutWithDot : Shown::Elided;
}

// Computes the expected rule from the measured text width instead of fixed strings, so the test
// holds for whatever font the machine supplies.
TEST(BaseDialog, TitleIsWholeThenCutThenElidedAsItGrows)
{
    CBaseDialog dialog;
    CTitleWidget* pTitle = dialog.TitleWidget();
    const int W = 300;
    const QFontMetrics fm = pTitle->fontMetrics();
    int seen[3] = {0, 0, 0};
    // The titles grow by one letter at a time. The middle rule spans just 21 pixels at this width,
    // so a bigger step could jump over it and leave its tally at zero.
    for (int k = 1; k <= 80; ++k)
    {
        const QString strTitle = QString("Camera ") + QString(k, QChar('m'));
        pTitle->SetTitle(strTitle);
        const int w = fm.horizontalAdvance(strTitle);
        const QString strShown = pTitle->VisibleTitle(W);
        const Shown expected = Expected(w, W);
        ++seen[static_cast<int>(expected)];
        SCOPED_TRACE(QString("k=%1 w=%2 shown=%3").arg(k).arg(w).arg(strShown).toStdString());
        switch (expected)
        {
        case Shown::Whole:
            EXPECT_EQ(strShown, strTitle);
            break;
        case Shown::CutWithDot:
            EXPECT_TRUE(strShown.endsWith('.'));
            // Without the final dot the shown text has to be a prefix of the title: letters are
            // dropped at the end and none are replaced.
            EXPECT_TRUE(strTitle.startsWith(strShown.chopped(1)));
            // The comparison is strict and includes the dot: half the shown width must be below
            // 128, so the cut text is at most 255 pixels wide.
            EXPECT_LT(fm.horizontalAdvance(strShown) / 2, W / 2 - 22);
            break;
        case Shown::Elided:
            // The elided text gets the title width less one margin, 278 pixels here, which is the
            // same bound that separates this rule from the cut.
            EXPECT_EQ(strShown, fm.elidedText(strTitle, Qt::ElideRight, W - 22));
            break;
        }
    }
    // The table really crossed all three rules.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

// The rows sit on both sides of the edge of the strip: a press at y = 32 still drags, one at 33
// does not. The release happens far below the strip, so a drag must end wherever the button comes
// up.
TEST(BaseDialog, DragStartsOnlyInTheTopStripAndEndsOnRelease)
{
    CBaseDialog dialog;
    dialog.show();
    struct Row
    {
        int y;
        bool bDrags;
    } rows[] = {{0, true}, {32, true}, {33, false}, {100, false}};
    for (const Row& row : rows)
    {
        QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(60, row.y));
        EXPECT_EQ(dialog.IsDragging(), row.bDrags) << "y=" << row.y;
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(300, 200));
        EXPECT_FALSE(dialog.IsDragging());
    }
}

// The pointer goes from (50, 10) to (60, 20) in dialog coordinates, a step of 10 each way, so a
// dialog placed at (100, 100) must end at (110, 110).
TEST(BaseDialog, DragMovesTheDialogWithThePointer)
{
    CBaseDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(50, 10));
    // The event names the left button as held, as a real drag does. Its global point is worked out
    // here, while the dialog is still at its starting place; once the dialog has moved, the same
    // local point would map elsewhere.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 20), QPointF(dialog.mapToGlobal(QPoint(60, 20))),
                     Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &move);
    EXPECT_EQ(dialog.pos(), QPoint(110, 110));
}

TEST(BaseDialog, KeysReturnClicksOkEscapeNeverCloses)
{
    // In the rows that stay open, Rejected is simply the result a QDialog starts with, since its
    // value is 0. For those rows the visibility check is the one that shows nothing was triggered.
    struct Row
    {
        const char* pszName;
        bool bBottomFrame;
        bool bOkEnabled;
        int iKey;
        bool bStaysOpen;
        int iResult;
    } rows[] = {
        {"Return accepts", true, true, Qt::Key_Return, false, QDialog::Accepted},
        {"Enter accepts", true, true, Qt::Key_Enter, false, QDialog::Accepted},
        {"Return with OK disabled does nothing", true, false, Qt::Key_Return, true, QDialog::Rejected},
        {"Escape never closes", true, true, Qt::Key_Escape, true, QDialog::Rejected},
        {"hidden bottom frame still accepts", false, true, Qt::Key_Return, false, QDialog::Accepted},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszName);
        CBaseDialog dialog(nullptr, row.bBottomFrame);
        dialog.SetOkBtnEnable(row.bOkEnabled);
        dialog.show();
        QTest::keyClick(&dialog, static_cast<Qt::Key>(row.iKey));
        EXPECT_EQ(dialog.isVisible(), row.bStaysOpen);
        EXPECT_EQ(dialog.result(), row.iResult);
    }
}

// With the three flags off, a click just emits its signal and the dialog stays open, which is why
// all three buttons can be clicked in a row on one dialog.
TEST(BaseDialog, AutoFlagsChooseBetweenActingAndReporting)
{
    CBaseDialog dialog;
    dialog.SetCloseBtnVisible(true);
    dialog.SetAutoAccept(false);
    dialog.SetAutoReject(false);
    dialog.SetAutoClose(false);
    QSignalSpy ok(&dialog, &CBaseDialog::ClickedOKBtnSig);
    QSignalSpy cancel(&dialog, &CBaseDialog::ClickedCancleBtnSig);
    QSignalSpy close(&dialog, &CBaseDialog::ClickedCloseBtnSig);
    dialog.show();
    dialog.OkButton()->click();
    dialog.CancelButton()->click();
    dialog.CloseButton()->click();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(dialog.isVisible());

    // Turning one flag on is enough to make that button act. The result alone would not prove it,
    // as Rejected is also the starting value; the dialog being hidden does.
    dialog.SetAutoReject(true);
    dialog.CancelButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The dialogs are never shown, so isVisible() would be false for all their buttons. isHidden()
// tells whether a button itself is hidden, whatever its parent's state.
TEST(BaseDialog, ConstructionDefaults)
{
    CBaseDialog plain;
    EXPECT_TRUE(plain.CloseButton()->isHidden());
    EXPECT_EQ(plain.OkButton()->text(), "Confirm");
    EXPECT_EQ(plain.CancelButton()->text(), "Cancel");
    EXPECT_TRUE(plain.LeftButton()->isHidden());
    EXPECT_EQ(plain.objectName(), "CBaseDialogClass2");

    CBaseDialog yesNo(nullptr, CBaseDialog::Part::OkButton | CBaseDialog::Part::CancelButton |
                                   CBaseDialog::Part::LeftButton | CBaseDialog::Part::YesNoTexts);
    EXPECT_EQ(yesNo.OkButton()->text(), "Yes");
    EXPECT_EQ(yesNo.CancelButton()->text(), "No");
    EXPECT_FALSE(yesNo.LeftButton()->isHidden());
    EXPECT_EQ(yesNo.objectName(), "CBaseDialogClass1");
    // The object name follows the bottom frame and not the constructor used: Class1 without the
    // frame, Class2 with it, and it has to change when the frame is switched on later.
    yesNo.SetBottomFrameVisible(true);
    EXPECT_EQ(yesNo.objectName(), "CBaseDialogClass2");

    QSignalSpy left(&yesNo, &CBaseDialog::SignalLeftBtnClicked);
    yesNo.LeftButton()->click();
    EXPECT_EQ(left.count(), 1);
}

// Each part shows alone and with the others; the five switches the parts replace give the same parts.
TEST(BaseDialog, PartsChooseTheFramesButtonsAndTexts)
{
    using Part = CBaseDialog::Part;
    using Parts = CBaseDialog::Parts;
    struct Case
    {
        Parts parts;
        // In order: bottom frame, OK, Cancel, left button, and the standard texts. The last one
        // runs opposite to its part: true means Confirm and Cancel, and false matches YesNoTexts.
        bool bSwitches[5];
    };
    const Case cases[] = {
        {CBaseDialog::StandardParts, {true, true, true, false, true}},
        {Parts(), {false, false, false, false, true}},
        {Parts(Part::OkButton) | Part::CancelButton, {false, true, true, false, true}},
        {Parts(Part::BottomFrame) | Part::CancelButton, {true, false, true, false, true}},
        {Parts(Part::BottomFrame), {true, false, false, false, true}},
        {CBaseDialog::StandardParts | Part::LeftButton, {true, true, true, true, true}},
        {Parts(Part::LeftButton) | Part::OkButton | Part::YesNoTexts, {false, true, false, true, false}},
    };
    for (const Case& test : cases)
    {
        const bool* b = test.bSwitches;
        EXPECT_EQ(test.parts, CBaseDialog::PartsOf(b[0], b[1], b[2], b[3], b[4]));
        CBaseDialog fromParts(nullptr, test.parts);
        CBaseDialog fromSwitches(nullptr, b[0], b[1], b[2], b[3], b[4]);
        // Both construction paths go through the same checks against the flags, so a difference
        // between them shows even if PartsOf agrees with the table.
        for (const CBaseDialog* pDialog : {&fromParts, &fromSwitches})
        {
            SCOPED_TRACE(testing::Message() << "parts 0x" << std::hex << test.parts.toInt());
            // The flag is negated because the widget is asked whether it is hidden: a part that is
            // absent must give true on both sides.
            EXPECT_EQ(!test.parts.testFlag(Part::BottomFrame), pDialog->BottomFrame()->isHidden());
            EXPECT_EQ(!test.parts.testFlag(Part::OkButton), pDialog->OkButton()->isHidden());
            EXPECT_EQ(!test.parts.testFlag(Part::CancelButton), pDialog->CancelButton()->isHidden());
            EXPECT_EQ(!test.parts.testFlag(Part::LeftButton), pDialog->LeftButton()->isHidden());
            const bool bYesNo = test.parts.testFlag(Part::YesNoTexts);
            EXPECT_EQ(bYesNo ? "Yes" : "Confirm", pDialog->OkButton()->text());
            EXPECT_EQ(bYesNo ? "No" : "Cancel", pDialog->CancelButton()->text());
            EXPECT_EQ(test.parts.testFlag(Part::BottomFrame) ? "CBaseDialogClass2" : "CBaseDialogClass1",
                      pDialog->objectName());
            EXPECT_TRUE(pDialog->CloseButton()->isHidden());
        }
    }
}

// A second content widget joins the first instead of replacing it: the first keeps the content
// frame as its parent, and the two end up at different positions once shown. A null widget is
// refused.
TEST(BaseDialog, ContentWidgetAndRoundedMask)
{
    CBaseDialog dialog;
    EXPECT_FALSE(dialog.SetContentWidget(nullptr));
    auto* pFirst = new QWidget;
    auto* pSecond = new QWidget;
    EXPECT_TRUE(dialog.SetContentWidget(pFirst));
    EXPECT_TRUE(dialog.SetContentWidget(pSecond));
    EXPECT_EQ(pFirst->parentWidget(), dialog.GetContentFrame());
    dialog.resize(300, 200);
    dialog.show();
    EXPECT_NE(pFirst->pos(), pSecond->pos());
    // The mask cuts the corners of the 300 by 200 dialog, whose last pixel is (299, 199). The cut
    // is small: on the top row the pixel at x = 0 is outside and the one at x = 2 is already
    // inside.
    const QRegion mask = dialog.mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(299, 199)));
    EXPECT_TRUE(mask.contains(QPoint(150, 100)));
    EXPECT_TRUE(mask.contains(QPoint(2, 0)));
}

// Under an application sheet, a closed dialog leaves the style nothing of its own: the parts the sheet
// does not style itself (a spin box's line edit, a combo box's popup frame, a list's viewport) and the
// fields of a page never shown. Each opening keeps a block that shifts the heap, as a running program
// does, so that no opening lands on the addresses of the last.
TEST(BaseDialog, ClosedUnderASheetLeavesTheStyleNothingOfItsWidgets)
{
    const QString strSheet = qApp->styleSheet();
    // Puts the old sheet back however the test ends, since the sheet belongs to the application
    // and later tests would otherwise run under the added rule.
    const auto restore = qScopeGuard([&] { qApp->setStyleSheet(strSheet); });
    qApp->setStyleSheet(strSheet + QStringLiteral("\nQSpinBox, QComboBox { padding: 1px; }"));
    // Adds the blocks malloc maps separately, which uordblks leaves out, so a large allocation is
    // counted too. The sum is a double because a difference between two readings may be negative.
    const auto heapInUse = []
    {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<double>(info.uordblks + info.hblkhd);
    };
    std::vector<std::unique_ptr<char[]>> vecShifts;
    // The test makes 8 + 3 * 10 = 38 openings, so the vector never has to grow, and its own
    // reallocation cannot show up as memory kept by a dialog.
    vecShifts.reserve(64);
    double dShifted = 0;
    const auto openAndClose = [&]
    {
        // The size grows by 16 bytes with each opening, from 512 to 1104 in the last. The
        // requested bytes are added up so the measurement can subtract them; what the allocator
        // adds per block is tiny against the limit.
        const size_t nShift = 512 + 16 * vecShifts.size();
        vecShifts.push_back(std::make_unique<char[]>(nShift));
        dShifted += static_cast<double>(nShift);
        auto pDialog = std::make_unique<CBaseDialog>();
        auto* pStack = new QStackedWidget;
        // The stack shows its first page, so the second holds the fields that are never shown.
        // Each page has 12 spin boxes, 12 combo boxes and a list.
        for (int iPage = 0; iPage < 2; ++iPage)
        {
            auto* pPage = new QWidget;
            auto* pLayout = new QVBoxLayout(pPage);
            for (int i = 0; i < 12; ++i)
            {
                pLayout->addWidget(new QSpinBox);
                auto* pCombo = new QComboBox;
                pCombo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
                pLayout->addWidget(pCombo);
            }
            pLayout->addWidget(new QListWidget);
            pStack->addWidget(pPage);
        }
        pDialog->SetContentWidget(pStack);
        pDialog->show();
        DeliverQueuedEvents();
        pDialog->hide();
        pDialog.reset();
        // No event loop returns here to carry out deferred deletions, so they are sent by hand.
        // Without this, objects waiting for deleteLater() would be counted as kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The style's tables reach their size in the first openings.
    for (int i = 0; i < 8; ++i)
        openAndClose();
    // The least of three runs: what each opening keeps shows in all of them, a one-off allocation of
    // the platform's (a font or glyph cache) in one.
    double dKeptPerOpening = 0;
    for (int iRun = 0; iRun < 3; ++iRun)
    {
        constexpr int OPENINGS = 10;
        const double dBefore = heapInUse() - dShifted;
        for (int i = 0; i < OPENINGS; ++i)
            openAndClose();
        const double dKept = (heapInUse() - dShifted - dBefore) / OPENINGS;
        // The first run sets the value outright, because the initial 0 would otherwise win every
        // comparison and the test could not fail. As an example, 20480 bytes left after ten
        // openings count as 2048 per opening.
        dKeptPerOpening = iRun == 0 ? dKept : std::min(dKeptPerOpening, dKept);
    }
    // Each opening kept about 40 KB of rules before.
    EXPECT_LT(dKeptPerOpening, 4096.0);
}

} // namespace
