#pragma once

#include <QStandardItemModel>

class QDateTime;

// The rows of the alarm and event list. Here only its error entries: newest first, at most 1000.
class CEventModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 1000;

    explicit CEventModel(QObject* pParent = nullptr);
    ~CEventModel() override;

    // Posts an error entry to the event list from any thread; without a list it is dropped and logged.
    static void PostErrorEvent(const QString& strText, const QDateTime& time);

protected:
    void customEvent(QEvent* pEvent) override;
};

// The object that takes the event list's entries (the event model); null drops them.
void SetEventListReceiver(QObject* pReceiver);
QObject* EventListReceiver();
