#pragma once

#include <QObject>

#include <map>

class QStackedWidget;
class QWidget;

// Keeps the pages of a configuration dialog's stack that are not current out of the dialog's widget tree
// until their first visit: Qt polishes every child of a dialog when it is first shown, hidden stack pages
// too, and matches the style sheet for each of them. A light placeholder keeps each page's index; the
// page takes its place back when the stack first makes it current, and is polished when it is shown.
class CUnvisitedPages : public QObject
{
public:
    // Takes out every page but the current one; owned by the stack.
    explicit CUnvisitedPages(QStackedWidget& stack);
    ~CUnvisitedPages() override;

    // Puts the page of the index back into the stack; nothing for a page in place.
    void PutBack(int iIndex);
    bool IsHeld(int iIndex) const { return m_mapHeld.count(iIndex) != 0; }
    // The widgets inside the pages still out: what the dialog built beyond the placeholders standing for
    // them.
    int HeldWidgetCount() const;

private:
    struct Held
    {
        QWidget* pPage = nullptr;
        QWidget* pPlaceholder = nullptr;
    };

    QStackedWidget& m_stack;
    std::map<int, Held> m_mapHeld;
};
