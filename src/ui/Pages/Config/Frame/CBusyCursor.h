#pragma once

#include <QApplication>

// A busy cursor while a dialog talks to the device on the GUI thread, restored however the calls end.
// The configuration pages still make their device calls there; once a page's round trip is one job behind
// the wait dialog, its cursor goes.
class CBusyCursor
{
public:
    CBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CBusyCursor() { QApplication::restoreOverrideCursor(); }
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;
};
