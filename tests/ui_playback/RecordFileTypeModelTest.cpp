// The file-type combo box's rows: order, codes, names and icons of the normal and card lists.
#include "Playback/CRecordFileTypeModel.h"
#include "support/ModelTester.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<int> Codes(const CRecordFileTypeModel& model)
{
    std::vector<int> codes;
    for (int row = 0; row < model.rowCount(); ++row)
        codes.push_back(model.index(row, 0).data(Qt::UserRole).toInt());
    return codes;
}

} // namespace

TEST(RecordFileTypeModel, RowsOfBothListsAndTheirRebuild)
{
    CRecordFileTypeModel model;
    AttachModelTester(&model);
    const std::vector<int> normal{255, 0, 1, 2, 3, 4, 6, 7, 10, 11, 12, 13};
    const std::vector<int> card{255, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(Codes(model), normal);
    EXPECT_EQ(model.rowCount(), 12);
    EXPECT_EQ(model.index(3, 0).data().toString(), "Alarm");

    // Each toggle rebuilds the rows; the same code carries the list's own name.
    for (int round = 0; round < 2; ++round)
    {
        model.OnEnableCard(true);
        EXPECT_EQ(Codes(model), card);
        EXPECT_EQ(model.index(3, 0).data().toString(), "Approach Alarm");
        EXPECT_EQ(model.index(7, 0).data().toString(), "Vibration Alarm");
        model.OnEnableCard(false);
        EXPECT_EQ(Codes(model), normal);
        EXPECT_EQ(model.index(7, 0).data().toString(), "Intelligent Record");
    }

    for (int row = 0; row < model.rowCount(); ++row)
    {
        const QModelIndex index = model.index(row, 0);
        EXPECT_EQ(index.data(Qt::ToolTipRole), index.data(Qt::DisplayRole)) << row;
        // Every row but "All" shows its type's icon.
        EXPECT_EQ(index.data(Qt::DecorationRole).value<QIcon>().isNull(), row == 0) << row;
    }
}

TEST(RecordFileTypeModel, NamesAndIconsOfSingleCodes)
{
    struct Case
    {
        int iCode;
        const char* pNormal;
        const char* pCard;
        bool bIcon;
    };
    const Case cases[] = {
        {255, "All", "All", false},
        {5, "Command", "Command", true},
        {8, "", "Environment Alarm", false}, // the normal list has no 8: no icon there either
        {9, "", "Intelligent Alarm", false},
        {13, "Motion | Alarm Input | PIR | Wireless | Emergency Record",
         "Motion | Alarm Input | PIR | Wireless | Emergency Record", true},
        {14, "", "", false},
        {254, "", "", false},
        {256, "", "", false},
        {-1, "", "", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CRecordFileTypeModel::GetTypeName(c.iCode), QString(c.pNormal)) << c.iCode;
        EXPECT_EQ(CRecordFileTypeModel::GetCardTypeName(c.iCode), QString(c.pCard)) << c.iCode;
        EXPECT_EQ(!CRecordFileTypeModel::GetTypeIcon(c.iCode).isNull(), c.bIcon) << c.iCode;
    }
    EXPECT_FALSE(CRecordFileTypeModel::GetCardTypeIcon(8).isNull());
    // The icons come from the program's resources, not empty files.
    EXPECT_FALSE(CRecordFileTypeModel::GetTypeIcon(0).pixmap(16, 16).isNull());
    EXPECT_FALSE(CRecordFileTypeModel::GetTypeIcon(10).pixmap(16, 16).isNull());
}
