/*
 * Packs integers into drag payloads and reads them back by position alone, as nothing in the bytes
 * says which value is which.
 */
#include "DragData.h"

#include <QtEndian>
#include <QtGlobal>

void g_IntToBytes(int iValue, QByteArray& bytes)
{
    char buf[4];
    qToLittleEndian<qint32>(iValue, buf);
    bytes.append(buf, 4);
}

void g_BytesToInt(const QByteArray& bytes, int& iValue)
{
    if (bytes.size() == 4)
    {
        iValue = qFromLittleEndian<qint32>(bytes.constData());
    }
}

void g_EncodeDragData(int iFirst, int iSecond, QByteArray& bytes)
{
    if (iFirst < 0 && iSecond >= 0)
    {
        // The receiver would read the second value as the first.
        qWarning("g_EncodeDragData: second value %d given without a first one", iSecond);
    }
    // Old contents go first, as g_IntToBytes appends: 3 and 7 give 03 00 00 00 07 00 00 00, and 3
    // with -1 gives the first four bytes alone.
    bytes.clear();
    if (iFirst >= 0)
    {
        g_IntToBytes(iFirst, bytes);
    }
    if (iSecond >= 0)
    {
        g_IntToBytes(iSecond, bytes);
    }
}

void g_DecodeDragData(const QByteArray& bytes, int& iFirst, int& iSecond)
{
    // Set before the length check, so a short payload leaves no old value of the caller's behind.
    iFirst = -1;
    iSecond = -1;
    if (bytes.size() < 4)
    {
        return;
    }
    iFirst = qFromLittleEndian<qint32>(bytes.constData());
    if (bytes.size() >= 8)
    {
        iSecond = qFromLittleEndian<qint32>(bytes.constData() + 4);
    }
}
