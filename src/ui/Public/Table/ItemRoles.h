#pragma once

#include <Qt>

// Data roles shared by the row model, the views, the cell delegates and the resource tree models.
namespace VxRole
{
constexpr int ItemFlagsRole = 31;
constexpr int ItemTypeRole = Qt::UserRole + 100; // 132: 0 group, 1 camera, 2 clips, 3 snapshots, 4 map
constexpr int ComboItemsRole = 133;
constexpr int ButtonRole = 134;
constexpr int DateTimeRole = 137;
constexpr int DateRole = 138;
constexpr int SecondIconRole = 150;
constexpr int FirstIconRole = 151;
constexpr int RegExpRole = 152;
constexpr int MaxLengthRole = 153;
constexpr int SortKeyRole = 234;
} // namespace VxRole

// Item kinds under ItemTypeRole.
namespace VxItemKind
{
constexpr int Group = 0;
constexpr int Camera = 1;
constexpr int LocalClips = 2;
constexpr int SnapShots = 3;
constexpr int Map = 4;
} // namespace VxItemKind
