// The log types the device-log search offers: the major box by device type, the minor box by major
// type, codes in the boxes' order and captions as tool tips.

#include "Pages/Config/DevicePages/CDeviceLogTypes.h"
#include "support/DevcfgHarness.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<int> Codes(const QComboBox& box)
{
    std::vector<int> codes;
    for (int i = 0; i < box.count(); ++i)
        codes.push_back(box.itemData(i).toInt());
    return codes;
}

std::vector<int> Codes(std::span<const CDeviceLogTypes::Entry> entries)
{
    std::vector<int> codes;
    for (const auto& entry : entries)
        codes.push_back(entry.iCode);
    return codes;
}

// The dialog's wiring of the two boxes.
struct Boxes
{
    QComboBox major;
    QComboBox minor;
    Boxes()
    {
        QObject::connect(&major, &QComboBox::currentIndexChanged, &minor,
                         [this]
                         { CDeviceLogTypes::FillMinorBox(&minor, CDeviceLogTypes::CurrentCode(&major)); });
    }
    void Choose(int code) { major.setCurrentIndex(major.findData(code)); }
};

TEST(DeviceLogTypes, MajorBoxFollowsTheDeviceType)
{
    const struct
    {
        int type;
        std::vector<int> codes;
        std::vector<QString> captions;
    } cases[] = {
        {200, {0, 1, 2, 3}, {"All", "Alarm", "Exception", "Operation"}},
        {201, {0, 2, 3}, {"All", "Exception", "Operation"}},
        {202, {0, 2, 3, 4}, {"All", "Exception", "Operation", "Information"}},
        {65, {0, 1, 2, 3, 4}, {"All", "Alarm", "Exception", "Operation", "Information"}},
        {2301, {0, 1, 2, 3, 4}, {"All", "Alarm", "Exception", "Operation", "Information"}},
    };
    for (const auto& c : cases)
    {
        QComboBox box;
        box.addItem("left over", 99);
        CDeviceLogTypes::FillMajorBox(&box, c.type);
        EXPECT_EQ(c.codes, Codes(box)) << "type " << c.type;
        std::vector<QString> captions;
        for (int i = 0; i < box.count(); ++i)
            captions.push_back(box.itemText(i));
        EXPECT_EQ(c.captions, captions) << "type " << c.type;
    }
}

TEST(DeviceLogTypes, MinorListsKeepTheirBoxOrder)
{
    EXPECT_EQ((std::vector<int>{0}), Codes(CDeviceLogTypes::MinorTypes(0)));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 14, 15, 16, 17, 18, 19, 7, 8, 20, 21}),
              Codes(CDeviceLogTypes::MinorTypes(1)));
    EXPECT_EQ((std::vector<int>{0, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 47, 45, 46}),
              Codes(CDeviceLogTypes::MinorTypes(2)));
    EXPECT_EQ((std::vector<int>{0, 161, 162, 163, 164, 165, 166, 167, 168, 169, 179, 180, 181}),
              Codes(CDeviceLogTypes::MinorTypes(4)));
    std::vector<int> operation = {0};
    for (int code = 65; code <= 68; ++code)
        operation.push_back(code);
    for (int code = 80; code <= 108; ++code)
        operation.push_back(code);
    for (int code = 257; code <= 268; ++code)
        operation.push_back(code);
    operation.insert(operation.end(), {109, 149, 289, 290, 294});
    for (int code = 112; code <= 144; ++code)
        operation.push_back(code);
    for (int code = 273; code <= 284; ++code)
        operation.push_back(code);
    operation.insert(operation.end(), {150, 305, 306, 310});
    EXPECT_EQ(operation, Codes(CDeviceLogTypes::MinorTypes(3)));
    EXPECT_TRUE(CDeviceLogTypes::MinorTypes(5).empty());
    EXPECT_TRUE(CDeviceLogTypes::MinorTypes(-1).empty());

    // 141 types in all, each list starting with "All".
    size_t total = 0;
    for (int major = 1; major <= 4; ++major)
    {
        const auto entries = CDeviceLogTypes::MinorTypes(major);
        EXPECT_STREQ("All", entries.front().szCaption);
        total += entries.size() - 1;
    }
    EXPECT_EQ(141u, total);
}

TEST(DeviceLogTypes, ChoosingAMajorTypeRefillsTheMinorBox)
{
    Boxes boxes;
    CDeviceLogTypes::FillMajorBox(&boxes.major, 202);
    // Filling the major box leaves the minor box with "All" alone.
    EXPECT_EQ((std::vector<int>{0}), Codes(boxes.minor));

    boxes.Choose(4);
    ASSERT_EQ(13, boxes.minor.count());
    EXPECT_EQ(2, boxes.minor.findData(162));
    EXPECT_EQ("SMART Information", boxes.minor.itemText(2));
    for (int i = 0; i < boxes.minor.count(); ++i)
        EXPECT_EQ(boxes.minor.itemText(i), boxes.minor.itemData(i, Qt::ToolTipRole).toString());

    // A chosen minor type does not survive a new major type: the box starts at "All".
    boxes.minor.setCurrentIndex(5);
    boxes.Choose(2);
    EXPECT_EQ(0, boxes.minor.currentIndex());
    EXPECT_EQ(0, CDeviceLogTypes::CurrentCode(&boxes.minor));
    EXPECT_EQ(15, boxes.minor.count());

    boxes.Choose(0);
    EXPECT_EQ((std::vector<int>{0}), Codes(boxes.minor));
    EXPECT_EQ("All", boxes.minor.itemText(0));

    // Refilling the major box (the device type known) drops back to "All" alone on the way.
    boxes.Choose(3);
    EXPECT_EQ(100, boxes.minor.count());
    CDeviceLogTypes::FillMajorBox(&boxes.major, 201);
    EXPECT_EQ((std::vector<int>{0}), Codes(boxes.minor));
    EXPECT_EQ((std::vector<int>{0, 2, 3}), Codes(boxes.major));
}

TEST(DeviceLogTypes, AnUnknownMajorCodeKeepsTheMinorEntries)
{
    QComboBox minor;
    CDeviceLogTypes::FillMinorBox(&minor, 1);
    minor.setItemData(3, QString(), Qt::ToolTipRole);
    CDeviceLogTypes::FillMinorBox(&minor, 7);
    EXPECT_EQ(Codes(CDeviceLogTypes::MinorTypes(1)), Codes(minor));
    // The tool tips are given again all the same.
    EXPECT_EQ("Motion Detection Starts", minor.itemData(3, Qt::ToolTipRole).toString());

    QComboBox empty;
    EXPECT_EQ(0, CDeviceLogTypes::CurrentCode(&empty));
}

// The dialog fills the Log page's boxes once it knows the device type, and refills the minor types
// when a major type is chosen.
class DeviceLogTypesDialog : public CDevcfgFixture
{
};

TEST_F(DeviceLogTypesDialog, TheLogPageOffersTheTypesOfTheDevice)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.110");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Codes(*ui.m_pMainTypecomboBox));
                              EXPECT_EQ((std::vector<int>{0}), Codes(*ui.m_pMinorTypecomboBox));
                              ui.m_pMainTypecomboBox->setCurrentIndex(ui.m_pMainTypecomboBox->findData(4));
                              EXPECT_EQ(Codes(CDeviceLogTypes::MinorTypes(4)),
                                        Codes(*ui.m_pMinorTypecomboBox));
                              EXPECT_EQ("SMART Information", ui.m_pMinorTypecomboBox->itemText(2));
                          }));
}

} // namespace
