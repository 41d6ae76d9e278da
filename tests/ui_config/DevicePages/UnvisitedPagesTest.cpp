// The pages of a configuration stack kept out of the dialog until their first visit: the first show
// polishes the current page only, a visit puts the page back at its index, shown and polished, and the
// dialog owns what was never visited.

#include "Pages/Config/Frame/CUnvisitedPages.h"
#include "support/WaitTestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A dialog of four pages, each a label and a combo box, page iCurrent current when the pages are held.
struct StackDialog
{
    explicit StackDialog(int iCurrent)
    {
        auto* pLayout = new QVBoxLayout(&dialog);
        pStack = new QStackedWidget(&dialog);
        pLayout->addWidget(pStack);
        for (int i = 0; i < 4; ++i)
        {
            auto* pPage = new QWidget;
            auto* pPageLayout = new QVBoxLayout(pPage);
            auto* pLabel = new QLabel(QStringLiteral("Page %1").arg(i), pPage);
            auto* pCombo = new QComboBox(pPage);
            pCombo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            pPageLayout->addWidget(pLabel);
            pPageLayout->addWidget(pCombo);
            pStack->addWidget(pPage);
            vecPages.push_back(pPage);
            vecLabels.push_back(pLabel);
        }
        pStack->setCurrentIndex(iCurrent);
        iBuilt = WidgetsIn(dialog);
        pUnvisited = new CUnvisitedPages(*pStack);
    }

    void Show()
    {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        DeliverQueuedEvents();
    }

    static int WidgetsIn(const QWidget& widget)
    {
        return static_cast<int>(widget.findChildren<QWidget*>().size());
    }

    QDialog dialog;
    int iBuilt = 0;
    QStackedWidget* pStack = nullptr;
    CUnvisitedPages* pUnvisited = nullptr;
    std::vector<QPointer<QWidget>> vecPages;
    std::vector<QLabel*> vecLabels;
};

bool Polished(const QWidget* pWidget)
{
    return pWidget->testAttribute(Qt::WA_WState_Polished);
}

TEST(UnvisitedPages, OnlyTheCurrentPageIsPolishedByTheFirstShow)
{
    StackDialog stack(1);
    // What was built, no more (no combo box built its popup for the move): the placeholders stand for
    // the pages.
    EXPECT_EQ(stack.iBuilt, StackDialog::WidgetsIn(stack.dialog) + stack.pUnvisited->HeldWidgetCount());
    stack.Show();
    EXPECT_EQ(4, stack.pStack->count());
    EXPECT_EQ(1, stack.pStack->currentIndex());
    EXPECT_EQ(stack.vecPages[1], stack.pStack->currentWidget());
    EXPECT_TRUE(Polished(stack.vecLabels[1]));
    for (int i : {0, 2, 3})
    {
        EXPECT_TRUE(stack.pUnvisited->IsHeld(i)) << i;
        EXPECT_FALSE(stack.dialog.isAncestorOf(stack.vecPages[static_cast<size_t>(i)])) << i;
    }
    // The first page added was current, and so shown and polished, while the stack was filled.
    for (int i : {2, 3})
        EXPECT_FALSE(Polished(stack.vecLabels[static_cast<size_t>(i)])) << i;
}

// A visit before, after and at the far end of the current page: the page comes back at its index,
// shown and polished, the current index moves only to it, and the stack tells the change once.
TEST(UnvisitedPages, AVisitPutsThePageBackAtItsIndexShownAndPolished)
{
    const struct
    {
        int iCurrent;
        int iVisit;
    } cases[] = {{1, 0}, {1, 2}, {0, 3}, {3, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "current " << c.iCurrent << " visit " << c.iVisit);
        StackDialog stack(c.iCurrent);
        stack.Show();
        QSignalSpy changed(stack.pStack, &QStackedWidget::currentChanged);
        stack.pStack->setCurrentIndex(c.iVisit);
        EXPECT_EQ(1, changed.count());
        EXPECT_EQ(c.iVisit, stack.pStack->currentIndex());
        QWidget* pPage = stack.vecPages[static_cast<size_t>(c.iVisit)];
        EXPECT_EQ(pPage, stack.pStack->currentWidget());
        EXPECT_EQ(pPage, stack.pStack->widget(c.iVisit));
        EXPECT_TRUE(pPage->isVisible());
        EXPECT_TRUE(Polished(stack.vecLabels[static_cast<size_t>(c.iVisit)]));
        EXPECT_FALSE(stack.pUnvisited->IsHeld(c.iVisit));
        EXPECT_EQ(4, stack.pStack->count());
        // Back to the first page: it never left, and every page keeps its index.
        stack.pStack->setCurrentIndex(c.iCurrent);
        EXPECT_EQ(stack.vecPages[static_cast<size_t>(c.iCurrent)], stack.pStack->currentWidget());
        EXPECT_EQ(pPage, stack.pStack->widget(c.iVisit));
    }
}

TEST(UnvisitedPages, TheDialogDeletesThePagesNeverVisited)
{
    auto pStack = std::make_unique<StackDialog>(0);
    const std::vector<QPointer<QWidget>> vecPages = pStack->vecPages;
    pStack->pStack->setCurrentIndex(2);
    pStack.reset();
    for (const QPointer<QWidget>& pPage : vecPages)
        EXPECT_TRUE(pPage.isNull());
}

} // namespace
