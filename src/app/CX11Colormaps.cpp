/*
 * Reacts to the Show event of a widget that is a window: it asks the X server for the window's
 * visual and colormap and, where a screen with that root visual has another default colormap, sets
 * that default. Every path ends in the base class filter, so the event still reaches the widget.
 */
#include "CX11Colormaps.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

CX11Colormaps::CX11Colormaps(QObject* pParent) : QObject(pParent) {}

bool CX11Colormaps::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::Show || !pObject->isWidgetType())
        return QObject::eventFilter(pObject, pEvent);
    auto* pWidget = static_cast<QWidget*>(pObject);
    const auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without a native window yet, winId() below would create one as a side effect, so such
    // widgets are passed over.
    if (!pWidget->isWindow() || pX11 == nullptr || pX11->connection() == nullptr ||
        !pWidget->testAttribute(Qt::WA_WState_Created))
        return QObject::eventFilter(pObject, pEvent);
    xcb_connection_t* pConnection = pX11->connection();
    const auto window = static_cast<xcb_window_t>(pWidget->winId());
    xcb_get_window_attributes_reply_t* pReply =
        xcb_get_window_attributes_reply(pConnection, xcb_get_window_attributes(pConnection, window), nullptr);
    if (pReply == nullptr)
        return QObject::eventFilter(pObject, pEvent);
    // The screen the window was made on: its root visual and default colormap.
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(pConnection)); it.rem > 0;
         xcb_screen_next(&it))
    {
        if (it.data->root_visual == pReply->visual && pReply->colormap != it.data->default_colormap)
        {
            const uint32_t colormap = it.data->default_colormap;
            xcb_change_window_attributes(pConnection, window, XCB_CW_COLORMAP, &colormap);
            // xcb only queues the change; the flush sends it now.
            xcb_flush(pConnection);
            break;
        }
    }
    // The reply is malloc'ed by xcb and belongs to the caller.
    std::free(pReply);
    return QObject::eventFilter(pObject, pEvent);
}
