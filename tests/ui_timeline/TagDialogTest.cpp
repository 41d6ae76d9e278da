// The tag name dialog: what OK reports, blank names and the byte limit of a name.
#include "Public/CToolTip.h"
#include "Public/TimeLine/CLineEditDialog.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Opens a fresh dialog for each case with "Gate A" as the stored name, types a text and presses
// OK. Blanks around the name are cut before it is compared, so "  Gate A" with a tab closes
// without a save, while "  Gate B " is saved as "Gate B".
TEST(TimelineTagDialog, OkReportsOnlyAChangedNonBlankName)
{
    struct Case
    {
        QString strTyped;
        QString strSaved;
        bool bCloses;
    };
    const Case cases[] = {
        {"Gate A", "", true},
        {"  Gate A\t", "", true},
        {"  Gate B ", "Gate B", true},
        {"   ", "", false},
    };
    for (const Case& c : cases)
    {
        CLineEditDialog dialog;
        dialog.SetTagTime("2024-05-14 06:00:00");
        dialog.SetTagName("Gate A");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.TagTimeEdit()->isReadOnly());
        QSignalSpy saves(&dialog, &CLineEditDialog::SignalSaveInput);
        QSignalSpy closes(&dialog, &CLineEditDialog::SignalClosed);
        dialog.TagNameEdit()->setText(c.strTyped);
        dialog.OkButton()->click();
        EXPECT_EQ(dialog.isVisible(), !c.bCloses) << c.strTyped.toStdString();
        EXPECT_EQ(closes.size(), c.bCloses ? 1 : 0);
        // An empty strSaved stands for no save signal at all; a null QString equals an empty one.
        EXPECT_EQ(saves.isEmpty() ? QString() : saves.at(0).at(0).toString(), c.strSaved);
        // A blank name shows the hint and keeps the dialog open, so the single closed signal comes
        // from reject() and nothing is saved.
        if (!c.bCloses)
        {
            ASSERT_NE(CToolLabel::Instance(), nullptr);
            EXPECT_EQ(CToolLabel::Instance()->text(), "Tag name cannot be empty.");
            dialog.reject();
            EXPECT_EQ(closes.size(), 1);
            EXPECT_TRUE(saves.isEmpty());
        }
    }
}

TEST(TimelineTagDialog, NameStopsAtFortyBytes)
{
    CLineEditDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The text is typed as key events. Each x is one byte, so the 41st key is the first one over
    // the limit and is dropped.
    QTest::keyClicks(dialog.TagNameEdit(), QString(41, QLatin1Char('x')));
    EXPECT_EQ(dialog.TagNameEdit()->text(), QString(40, QLatin1Char('x')));
}

} // namespace
