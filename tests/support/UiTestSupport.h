#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtMessageHandler>

#include <mutex>
#include <ostream>

// Collects messages while it lives: qWarning and worse, so a test can assert that drawing warned of
// nothing (CWarningCollector), or the debug lines a test expects (CDebugCollector).
template <bool bDebugLines> class CMessageCollector
{
public:
    CMessageCollector() { s_pPrevious = qInstallMessageHandler(&CMessageCollector::Handler); }
    ~CMessageCollector() { qInstallMessageHandler(s_pPrevious); }

    static QStringList Take()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        QStringList out = s_messages;
        s_messages.clear();
        return out;
    }

private:
    static bool Wanted(QtMsgType type, const QString& strMessage)
    {
        if (bDebugLines)
        {
            return type == QtDebugMsg;
        }
        // The offscreen platform says what it cannot do (window masks, size hints); that is not ours.
        return type != QtDebugMsg && type != QtInfoMsg &&
               !strMessage.startsWith("This plugin does not support");
    }

    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& strMessage)
    {
        if (Wanted(type, strMessage))
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            s_messages << strMessage;
        }
        if (s_pPrevious != nullptr)
        {
            s_pPrevious(type, context, strMessage);
        }
    }

    static inline QtMessageHandler s_pPrevious = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_messages;
};
using CWarningCollector = CMessageCollector<false>;
using CDebugCollector = CMessageCollector<true>;

// Pixel tests compare colours by kind, not exact values, so the pictures may change shade.
inline bool IsBluish(QRgb px)
{
    return qBlue(px) > qRed(px) + 40;
}

inline bool IsGreyish(QRgb px)
{
    return std::abs(qRed(px) - qBlue(px)) < 30 && std::abs(qGreen(px) - qBlue(px)) < 30;
}

// Whether a pixel within one pixel of the point has exactly the colour (a pen drawn on a picture).
inline bool HasColourNear(const QImage& image, const QPoint& point, const QColor& colour)
{
    for (int iY = point.y() - 1; iY <= point.y() + 1; ++iY)
    {
        for (int iX = point.x() - 1; iX <= point.x() + 1; ++iX)
        {
            if (image.rect().contains(iX, iY) && image.pixelColor(iX, iY).rgb() == colour.rgb())
            {
                return true;
            }
        }
    }
    return false;
}

// Types text one character at a time, any script (QTest's key table knows only Latin-1 keys).
inline void TypeText(QWidget* pWidget, const QString& strText)
{
    for (const QChar ch : strText)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &release);
    }
}

// Readable failure messages for the Qt types the tests compare.
inline void PrintTo(const QString& str, std::ostream* pOut)
{
    *pOut << '"' << str.toStdString() << '"';
}
inline void PrintTo(const QPoint& pt, std::ostream* pOut)
{
    *pOut << '(' << pt.x() << ", " << pt.y() << ')';
}
inline void PrintTo(const QSize& size, std::ostream* pOut)
{
    *pOut << size.width() << 'x' << size.height();
}
