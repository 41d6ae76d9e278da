#pragma once

#include "Public/CObjectSingleton.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QWidget;

// The notices of the UI: texts at the screen's lower right, callable from any thread. The application
// creates the one instance (CObjectSingleton<CBusinessInterfaceMgr>::CreateInstance with itself as
// parent); the object lives on the GUI thread and shows every notice there.
class CBusinessInterfaceMgr : public QObject, public CObjectSingleton<CBusinessInterfaceMgr>
{
    Q_OBJECT

public:
    explicit CBusinessInterfaceMgr(QObject* pParent = nullptr);

    // Enters the text in the event list and shows it as a notice; nothing for an empty text.
    void ShowInformation(const QString& strText, QWidget* pParent);
    // An auto-closing notice only; nothing for an empty text.
    void ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent, int iFlag);
    // "<first> <second> <text of the error>".
    void ShowErrorInformation(uint32_t uHigh, uint32_t uLow, const QString& strFirst,
                              const QString& strSecond, QWidget* pParent);
    void ShowErrorInformation(uint64_t uError, const QString& strFirst, const QString& strSecond,
                              QWidget* pParent);

    // The last text shown, for those who check what the user saw.
    QString LastNotice() const;

signals:
    void SignalNoticeShown(const QString& strText);

private:
    void ShowOnGuiThread(const QString& strText, QWidget* pParent);

    QString m_strLastNotice;
};
