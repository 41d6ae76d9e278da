#pragma once

#include <QByteArray>

// Drag payloads ("Group/Stream", "Group/StreamMap", "PreviewWndIndex/0", "TabItemData"): one or two
// signed 32-bit integers, little-endian, each left out when negative.

// Appends the value's four bytes, least significant first.
void g_IntToBytes(int iValue, QByteArray& bytes);
// Exactly four bytes give a value; anything else leaves iValue unchanged.
void g_BytesToInt(const QByteArray& bytes, int& iValue);
// A value can only be left out at the end: a second value needs a first one >= 0.
void g_EncodeDragData(int iFirst, int iSecond, QByteArray& bytes);
// -1 for each value the payload does not hold; bytes beyond the eighth are ignored.
void g_DecodeDragData(const QByteArray& bytes, int& iFirst, int& iSecond);
