/*
 * Pins down two ways of carrying small data: the byte form of a dragged pair of integers, and a
 * container of variants stored under integer keys. The integers travel as four bytes each, lowest
 * byte first, and -1 stands for a value that is absent. The container tests follow one object
 * through adding, replacing and removing, then wrap it in a QVariant and read it back.
 */
#include "Public/CUserDataInterface.h"
#include "Public/DragData.h"

#include <QVariant>

#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(DragPayload, EncodeRows)
{
    struct Row
    {
        int iFirst;
        int iSecond;
        QByteArray bytes;
        // Differs from the input when the first value is absent: (-1, 7) is written as 07000000,
        // so 7 comes back as the first value and -1 as the second.
        int iDecodedFirst;
        int iDecodedSecond;
    } rows[] = {
        {5, 7, QByteArray::fromHex("0500000007000000"), 5, 7},
        {5, -1, QByteArray::fromHex("05000000"), 5, -1},
        // A value can only be left out at the end.
        {-1, 7, QByteArray::fromHex("07000000"), 7, -1},
        {-1, -1, QByteArray(), -1, -1},
        {258, 0, QByteArray::fromHex("0201000000000000"), 258, 0},
        {0x7fffffff, 1, QByteArray::fromHex("ffffff7f01000000"), 0x7fffffff, 1},
    };
    for (const Row& row : rows)
    {
        // The old content must vanish, because encoding replaces the buffer, unlike g_IntToBytes,
        // which appends.
        QByteArray bytes("stale");
        g_EncodeDragData(row.iFirst, row.iSecond, bytes);
        EXPECT_EQ(bytes.toHex(), row.bytes.toHex()) << row.iFirst << "," << row.iSecond;
        // 99 occurs in no row, so a decoder that leaves an output unwritten is noticed.
        int a = 99;
        int b = 99;
        g_DecodeDragData(bytes, a, b);
        EXPECT_EQ(a, row.iDecodedFirst);
        EXPECT_EQ(b, row.iDecodedSecond);
    }
}

TEST(DragPayload, DecodeRows)
{
    // Fewer than four bytes give no value, four to seven give the first alone, and bytes after the
    // eighth are ignored.
    struct Row
    {
        QByteArray bytes;
        int iFirst;
        int iSecond;
    } rows[] = {
        {QByteArray(), -1, -1},
        {QByteArray::fromHex("010203"), -1, -1},
        {QByteArray::fromHex("0300000004"), 3, -1},
        {QByteArray::fromHex("030000000400"), 3, -1},
        {QByteArray::fromHex("03000000040000"), 3, -1},
        {QByteArray::fromHex("0300000004000000ffff"), 3, 4},
        {QByteArray::fromHex("feffffff"), -2, -1},
    };
    for (const Row& row : rows)
    {
        int a = 99;
        int b = 99;
        g_DecodeDragData(row.bytes, a, b);
        EXPECT_EQ(a, row.iFirst) << row.bytes.toHex().toStdString();
        EXPECT_EQ(b, row.iSecond) << row.bytes.toHex().toStdString();
    }
}

TEST(DragPayload, IntBytes)
{
    QByteArray bytes;
    g_IntToBytes(-2, bytes);
    g_IntToBytes(1, bytes);
    EXPECT_EQ(bytes.toHex(), "feffffff01000000");
    int v = 42;
    g_BytesToInt(bytes, v);
    // Eight bytes are not one integer, so the output keeps its earlier 42.
    EXPECT_EQ(v, 42);
    g_BytesToInt(bytes.left(4), v);
    EXPECT_EQ(v, -2);
}

TEST(UserData, SetDataRules)
{
    CUserDataInterface data;
    EXPECT_EQ(data.Count(), 0);
    EXPECT_FALSE(data.GetData(1).isValid());
    data.SetData(10, 1);
    data.SetData("text", 2);
    EXPECT_EQ(data.Count(), 2);
    data.SetData(10, 1);
    EXPECT_EQ(data.GetData(1), QVariant(10));
    data.SetData(QString("10"), 1);
    // The type is checked because the text "10" replaces the number 10 under the same key.
    EXPECT_EQ(data.GetData(1).metaType(), QMetaType::fromType<QString>());
    // An invalid variant removes its key; for key 5, which was not set, it must add nothing.
    data.SetData(QVariant(), 2);
    EXPECT_EQ(data.Count(), 1);
    EXPECT_FALSE(data.GetData(2).isValid());
    data.SetData(QVariant(), 5);
    EXPECT_EQ(data.Count(), 1);
}

TEST(UserData, ListTravelsInAVariant)
{
    CUserDataInterface data;
    data.SetData(3, 7);
    const QVariant v = QVariant::fromValue(QList<CUserDataInterface>{data});
    // The lookup by name works once the list type is registered under exactly this spelling.
    EXPECT_EQ(QMetaType::fromName("QList<CUserDataInterface>"), v.metaType());
    EXPECT_EQ(v.value<QList<CUserDataInterface>>().front().GetData(7), QVariant(3));
}

} // namespace
