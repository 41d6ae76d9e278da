#pragma once

#include <functional>

class QWidget;

// Start-up marks for the start-up benchmark: "NAME NANOSECONDS [WIDTHxHEIGHT PEAK_RSS_KB]" lines on the
// steady clock, written to the file (the bench's pipe) that VX_STARTUP_MARKS names. Without the variable
// nothing is watched and nothing written.

bool StartupMarksWanted();
void StartupMark(const char* pszName);
// Runs fn once the window has finished its first paint, after what was asked for before it (at once, from
// the event loop, when it already has under a mark).
void OnFirstPaint(QWidget* pWindow, std::function<void()> fn);
// "NAME painted" with the window's size and the peak memory so far, after the window's first paint.
void MarkFirstPaint(QWidget* pWindow, const char* pszName);
