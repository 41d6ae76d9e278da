#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

class QGraphicsScene;

// The one phase clock of a scene: every alarmed marker of the scene blinks on its ticks, so 500
// markers share one timer, and the timer runs only while some marker blinks.
class CEMapBlinkClock : public QObject
{
    Q_OBJECT

public:
    explicit CEMapBlinkClock(QObject* pParent = nullptr);

    // The scene's clock, made on first use as a child of the scene.
    static CEMapBlinkClock* Of(QGraphicsScene* pScene);

    void Subscribe(const QObject* pMarker);
    void Unsubscribe(const QObject* pMarker);
    bool IsRunning() const { return m_timer.isActive(); }

signals:
    void Tick();

private:
    QTimer m_timer;
    QSet<const QObject*> m_markers;
};
