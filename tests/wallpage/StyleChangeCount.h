#pragma once
// How often each widget was styled: every styling under the application's sheet (at construction in a
// parent, and again whenever the widget or an ancestor moves to another parent) sends it a StyleChange.

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <string>

class CStyleChangeCount : public QObject
{
public:
    CStyleChangeCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~CStyleChangeCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    CStyleChangeCount(const CStyleChangeCount&) = delete;
    CStyleChangeCount& operator=(const CStyleChangeCount&) = delete;

    int Of(const QObject* pObject) const { return m_hashCounts.value(pObject); }

    // The widget and those below it styled more than once, as "class objectName; ...".
    std::string StyledAgain(QWidget& top) const
    {
        QList<QWidget*> listWidgets = top.findChildren<QWidget*>();
        listWidgets.prepend(&top);
        QStringList lst;
        for (const QWidget* pWidget : listWidgets)
            if (Of(pWidget) > 1)
                lst << QStringLiteral("%1 %2").arg(pWidget->metaObject()->className(), pWidget->objectName());
        return lst.join(QStringLiteral("; ")).toStdString();
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::StyleChange)
            ++m_hashCounts[pWatched];
        return false;
    }

private:
    QHash<const QObject*, int> m_hashCounts;
};
