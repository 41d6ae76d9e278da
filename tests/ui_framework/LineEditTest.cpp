/*
 * Drives the line edits with simulated keys, mouse and clipboard, and checks the text they keep,
 * the signals they send and how their buttons look. Signal spies count the changes, so a refused
 * input must leave both the text and the count as they were. Fades run on timers and are waited
 * for, while text, margins and signals are checked straight after the input.
 */
#include "Public/CFilterLineEdit.h"
#include "Public/CIconButton.h"
#include "Public/CPasswordLineEdit.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "support/UiTestSupport.h"

#include "BalloonFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using LineEdit = CBalloonFixture;

TEST_F(LineEdit, ValidateRefusesAForbiddenCharacterAndKeepsTheRest)
{
    CValidateLineEdit edit;
    edit.show();
    QSignalSpy changed(&edit, &CValidateLineEdit::SignalTextChanged);
    QTest::keyClick(&edit, Qt::Key_A);
    QTest::keyClicks(&edit, ":");
    // The refusal must have raised the balloon by now; the assertion keeps the next lines from
    // using a null pointer.
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_EQ(CToolLabel::Instance()->text(), CValidateLineEdit::RefusalText());
    EXPECT_TRUE(CToolLabel::Instance()->text().endsWith("\n / \\ : * ? \" < > |"));
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_EQ(edit.text(), "ab");
    // One signal each for "a" and "ab"; the refused colon sends none.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), "a");
    EXPECT_EQ(changed.at(1).at(0).toString(), "ab");
}

// Text set by the program passes the same check as typed text. A forbidden character refuses the
// whole new text, and setting the text already shown sends no signal.
TEST_F(LineEdit, ValidateRows)
{
    struct Row
    {
        const char* pszSet;
        const char* pszAfter;
        int iSignals;
    } rows[] = {
        {"cam 1", "cam 1", 1}, {"it's.v2", "it's.v2", 1}, {"cam/1", "start", 0}, {"a\\b", "start", 0},
        {"x|y", "start", 0},   {"<b>", "start", 0},       {"start", "start", 0},
    };
    for (const Row& row : rows)
    {
        CValidateLineEdit edit;
        edit.setText("start");
        // Made after the first setText, so that "start" is not counted.
        QSignalSpy changed(&edit, &CValidateLineEdit::SignalTextChanged);
        edit.setText(row.pszSet);
        EXPECT_EQ(edit.text(), QString(row.pszAfter)) << row.pszSet;
        EXPECT_EQ(changed.count(), row.iSignals) << row.pszSet;
    }
}

TEST_F(LineEdit, PasteOfAForbiddenTextIsRefusedWhole)
{
    CValidateLineEdit edit;
    edit.setText("cam");
    QApplication::clipboard()->setText("1:2");
    // Puts the cursor at the end without selecting, so an accepted paste would append to "cam" and
    // not replace it.
    edit.end(false);
    edit.paste();
    // Not even the allowed characters 1 and 2 get in: a paste is taken whole or not at all.
    EXPECT_EQ(edit.text(), "cam");
}

TEST_F(LineEdit, PasswordFieldRefusesClipboardKeysMenuAndDrops)
{
    CPasswordLineEdit edit;
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(edit.acceptDrops());
    QApplication::clipboard()->setText("secret");
    QTest::keyClicks(&edit, "pw");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "pw");
    // With everything selected, a working cut would empty the field and a working copy would
    // replace "secret" on the clipboard; the two checks below rule out both.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "pw");
    EXPECT_EQ(QApplication::clipboard()->text(), "secret");
}

TEST_F(LineEdit, FilterClearButtonFadesInReservesSpaceAndClears)
{
    CFilterLineEdit edit;
    edit.resize(200, 22);
    edit.show();
    CIconButton* pClear = edit.Button(CFancyLineEdit::Right);
    EXPECT_EQ(pClear->GetIconOpacity(), 0.0f);
    EXPECT_EQ(edit.textMargins().right(), 0);
    EXPECT_EQ(edit.placeholderText(), "Filter");
    QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);

    QTest::keyClick(&edit, Qt::Key_C);
    // The space is reserved at the first character, without waiting for the fade to end.
    EXPECT_EQ(edit.textMargins().right(), 16 + 8);
    EXPECT_TRUE(QTest::qWaitFor([pClear] { return pClear->GetIconOpacity() == 1.0f; }, TimeLimit(1000)));
    EXPECT_EQ(pClear->toolTip(), "Clear Text");
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(filter.count(), 2);

    // Clearing by the button counts as a filter change and reports the empty text, so the list
    // behind the field can show everything again.
    QTest::mouseClick(pClear, Qt::LeftButton);
    EXPECT_TRUE(edit.text().isEmpty());
    ASSERT_EQ(filter.count(), 3);
    EXPECT_EQ(filter.at(2).at(0).toString(), "");
    EXPECT_EQ(edit.textMargins().right(), 0);
    EXPECT_TRUE(QTest::qWaitFor([pClear] { return pClear->GetIconOpacity() == 0.0f; }, TimeLimit(1000)));

    // The field is already empty, so clearing it again must not send a fourth signal.
    edit.clear();
    EXPECT_EQ(filter.count(), 3);
}

// The dialogs make filter fields at every opening: they share one clear picture instead of each loading
// its own into the pixmap cache.
TEST_F(LineEdit, FilterFieldsShareTheirClearPicture)
{
    CFilterLineEdit first;
    CFilterLineEdit second;
    const QPixmap picture = first.Button(CFancyLineEdit::Right)->GetPixmap();
    // Null pixmaps all have the cache key 0, so without this check two missing pictures would
    // compare as shared.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(second.Button(CFancyLineEdit::Right)->GetPixmap().cacheKey(), picture.cacheKey());
}

TEST_F(LineEdit, IconButtonStartsFadedOut)
{
    CIconButton button;
    EXPECT_EQ(button.GetIconOpacity(), 0.0f);
    EXPECT_FALSE(button.GetAutoHide());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

TEST_F(LineEdit, PlainLineEditReportsFinishCursorAndFocus)
{
    CLineEdit edit;
    edit.show();
    QSignalSpy finished(&edit, &CLineEdit::SignalEditingFinished);
    QSignalSpy cursor(&edit, &CLineEdit::SignalCursorPosition);
    edit.setText("camera");
    // setText left the cursor behind "camera" and the click near the left edge moves it. The spy
    // has watched since before setText, so the count of 1 covers both steps.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(2, edit.height() / 2));
    EXPECT_EQ(cursor.count(), 1);
    QTest::keyClick(&edit, Qt::Key_Return);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), "camera");
}

} // namespace
