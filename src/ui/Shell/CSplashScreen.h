#pragma once

#include <QSplashScreen>

class QLabel;

// The start-up picture with a progress message and a version line in a band below its upper part.
// A click does not hide it.
class CSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit CSplashScreen(const QPixmap& pixmap);

    QLabel* MessageLabel() const { return m_pMessageLabel; }
    QLabel* VersionLabel() const { return m_pVersionLabel; }

    // The texts the start-up shows (context CVexmiraApplication).
    static QString InitializingText();
    // "Init Client...(6%)" for the first of 15 pages.
    static QString InitClientText(int iPage, int iPageCount);
    static QString RestoreStateText();

public slots:
    void OnShowMessage(const QString& strMessage, Qt::Alignment alignment);
    void OnShowMessage(const QString& strMessage);
    void OnShowVersionMessage(const QString& strMessage, Qt::Alignment alignment);
    void OnShowVersionMessage(const QString& strMessage);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QLabel* m_pMessageLabel;
    QLabel* m_pVersionLabel;
};
