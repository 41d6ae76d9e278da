#include "CUnvisitedPages.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace
{
// A page leaves the dialog and comes back under the same style sheet: the style change Qt sends through
// its subtree on each move changes nothing (a widget polished keeps the rules it found in place, one not
// yet polished is polished when shown), yet each combo box would build its popup for it.
class CMoveWithoutStyleChange : public QObject
{
protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        return pEvent->type() == QEvent::StyleChange && pObject->isWidgetType();
    }
};
} // namespace

CUnvisitedPages::CUnvisitedPages(QStackedWidget& stack) : QObject(&stack), m_stack(stack)
{
    const int iCurrent = stack.currentIndex();
    CMoveWithoutStyleChange filter;
    qApp->installEventFilter(&filter);
    for (int i = 0; i < stack.count(); ++i)
    {
        if (i == iCurrent)
            continue;
        QWidget* pPage = stack.widget(i);
        auto* pPlaceholder = new QWidget;
        stack.insertWidget(i, pPlaceholder);
        stack.removeWidget(pPage);
        pPage->setParent(nullptr);
        // Every widget asks for its polish by a posted event when it is made: the page's would polish it
        // all the same on the next turn of the event loop.
        QCoreApplication::removePostedEvents(pPage, QEvent::PolishRequest);
        for (QWidget* pChild : pPage->findChildren<QWidget*>())
            QCoreApplication::removePostedEvents(pChild, QEvent::PolishRequest);
        m_mapHeld[i] = {pPage, pPlaceholder};
    }
    qApp->removeEventFilter(&filter);
    connect(&stack, &QStackedWidget::currentChanged, this, &CUnvisitedPages::PutBack);
}

CUnvisitedPages::~CUnvisitedPages()
{
    for (const auto& [iIndex, held] : m_mapHeld)
        delete held.pPage;
}

void CUnvisitedPages::PutBack(int iIndex)
{
    const auto it = m_mapHeld.find(iIndex);
    if (it == m_mapHeld.end())
        return;
    const Held held = it->second;
    m_mapHeld.erase(it);
    const bool bCurrent = m_stack.currentIndex() == iIndex;
    // The stack made the placeholder current and told so already: the swap tells nothing more.
    const QSignalBlocker blocker(&m_stack);
    CMoveWithoutStyleChange filter;
    qApp->installEventFilter(&filter);
    m_stack.insertWidget(iIndex, held.pPage);
    qApp->removeEventFilter(&filter);
    if (bCurrent)
        m_stack.setCurrentIndex(iIndex);
    m_stack.removeWidget(held.pPlaceholder);
    delete held.pPlaceholder;
}

int CUnvisitedPages::HeldWidgetCount() const
{
    int iCount = 0;
    for (const auto& [iIndex, held] : m_mapHeld)
        iCount += static_cast<int>(held.pPage->findChildren<QWidget*>().size());
    return iCount;
}
