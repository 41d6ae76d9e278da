/*
 * Checks the tables behind the log type and minor type lists, and a few option conversions. Both
 * models run under QAbstractItemModelTester, which aborts the test if a model breaks the rules of
 * the interface, also while the minor list changes its rows. The offered operation types are then
 * compared with the code ranges the database layer searches, so the two tables cannot drift apart
 * unnoticed.
 */
#include "DataProcess/COperationLogDataProcess.h"
#include "Pages/Panel/CLogSubTypeModel.h"
#include "Pages/Panel/CLogTypeModel.h"
#include "Pages/Panel/LogTypeTexts.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using Vexmira::COperationLogDataProcess;

namespace
{

TEST(LogTypeTables, LogTypesCarryTheirValue)
{
    CLogTypeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(3, model.rowCount());
    EXPECT_EQ("Operation Log", model.index(1, 0).data().toString());
    EXPECT_EQ(2, model.index(2, 0).data(Qt::UserRole).toInt());
}

TEST(LogTypeTables, MinorTypesOfEachLog)
{
    CLogSubTypeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Case
    {
        int iLogType;
        int iRows;
        int iLastValue;
        QString strLast;
    };
    // Log type 3 does not exist and must leave the list empty. The alarm log comes again after it
    // to show that an emptied model fills up properly.
    const Case cases[] = {{0, 22, 909, "People Gathering Alarm"},
                          {1, 21, 21, "Device Setalarm"},
                          {2, 5, 3, "UnLock"},
                          {3, 0, 0, {}},
                          {0, 22, 909, "People Gathering Alarm"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iLogType);
        model.OnLogTypeChanged(c.iLogType);
        ASSERT_EQ(c.iRows, model.rowCount());
        if (c.iRows == 0)
            continue;
        EXPECT_EQ("All", model.index(0, 0).data().toString());
        EXPECT_EQ(-1, model.index(0, 0).data(Qt::UserRole).toInt());
        const QModelIndex last = model.index(c.iRows - 1, 0);
        EXPECT_EQ(c.strLast, last.data().toString());
        EXPECT_EQ(c.strLast, last.data(Qt::ToolTipRole).toString());
        EXPECT_EQ(c.iLastValue, last.data(Qt::UserRole).toInt());
    }
    // The alarm types without text (11, 12) and the operation value without a range (7) are skipped.
    model.OnLogTypeChanged(0);
    // Row 0 is All, so values trail their rows by one: row 11 holds 10, and with 11 and 12 left
    // out row 12 holds 13.
    EXPECT_EQ(13, model.index(12, 0).data(Qt::UserRole).toInt());
    model.OnLogTypeChanged(1);
    // Row 7 holds 6, and as 7 is left out row 8 holds 8.
    EXPECT_EQ(8, model.index(8, 0).data(Qt::UserRole).toInt());
}

TEST(LogTypeTables, OperationMinorTypesCoverTheirCodes)
{
    // Both ends of a range belong to it: category 2 takes in 206 but not 207. A category without a
    // range covers nothing.
    const auto covers = [](int iCategory, int iCode)
    {
        int iFirst = 0;
        int iLast = 0;
        return COperationLogDataProcess::CategoryRange(iCategory, iFirst, iLast) && iFirst <= iCode &&
               iCode <= iLast;
    };
    EXPECT_TRUE(covers(2, 200));
    EXPECT_TRUE(covers(2, 206));
    EXPECT_FALSE(covers(2, 207));
    EXPECT_TRUE(covers(12, 1217));
    EXPECT_FALSE(covers(12, 1218));
    int iFirst = 0;
    int iLast = 0;
    EXPECT_FALSE(COperationLogDataProcess::CategoryRange(7, iFirst, iLast));
    // Every offered minor type has codes to search.
    for (int iValue = 0; iValue <= 21; ++iValue)
    {
        // A value without text is not offered in the list and needs no range, as with 7.
        if (!GetSubTypeText(1, iValue).isEmpty())
            EXPECT_TRUE(COperationLogDataProcess::CategoryRange(iValue, iFirst, iLast)) << iValue;
    }
}

TEST(LogTypeTables, OptionConversions)
{
    EXPECT_EQ(7, LogRetentionDays(0));
    EXPECT_EQ(30, LogRetentionDays(2));
    // An index outside the options gives 0 days.
    EXPECT_EQ(0, LogRetentionDays(3));
    EXPECT_EQ(0, LogRetentionDays(-1));
    int iOut = -5;
    // Level and rank run in opposite directions: level 0 is rank 3 and level 2 is rank 1.
    EXPECT_TRUE(PerformanceLevelToRank(0, iOut));
    EXPECT_EQ(3, iOut);
    EXPECT_TRUE(RankToPerformanceLevel(3, iOut));
    EXPECT_EQ(0, iOut);
    EXPECT_TRUE(RankToPerformanceLevel(1, iOut));
    EXPECT_EQ(2, iOut);
    // The odd start value shows that a refused conversion leaves the output alone, since it must
    // still be -5 after both calls.
    iOut = -5;
    EXPECT_FALSE(PerformanceLevelToRank(3, iOut));
    EXPECT_FALSE(RankToPerformanceLevel(0, iOut));
    EXPECT_EQ(-5, iOut);
    EXPECT_TRUE(GetSubTypeText(4, -1).isEmpty());
    EXPECT_EQ("Send Email", GetSubTypeText(1, 16));
}

} // namespace
