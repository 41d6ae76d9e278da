#pragma once

#include <Qt>

// Data roles shared by the row model, the views, the cell delegates and the resource tree models:
// the one table of them, each from Qt::UserRole (256) up so that Qt never reads one as its own.
// Page-local models number their roles from Qt::UserRole + 1; these keep clear of those.
namespace VxRole
{
constexpr int ItemFlagsRole = Qt::UserRole + 99;   // Qt::ItemFlags of a cell, as an int
constexpr int ItemTypeRole = Qt::UserRole + 100;   // VxItemKind below
constexpr int ComboItemsRole = Qt::UserRole + 101; // the choices of a combo-box cell
constexpr int ButtonRole = Qt::UserRole + 102;
// The attachment of a log row: its picture's resource path and the keys of what it names.
constexpr int PixmapPathRole = Qt::UserRole + 104;
constexpr int DateTimeRole = Qt::UserRole + 105;
constexpr int DateRole = Qt::UserRole + 106;
constexpr int DeviceKeyRole = Qt::UserRole + 107;
constexpr int ChannelKeyRole = Qt::UserRole + 108;
constexpr int GroupKeyRole = Qt::UserRole + 109;
constexpr int StreamKeyRole = Qt::UserRole + 110;
constexpr int AlarmInNumberRole = Qt::UserRole + 113; // an alarm input's number on its device
constexpr int ClipKeyRole = Qt::UserRole + 114;
constexpr int CaptureKeyRole = Qt::UserRole + 115;
constexpr int SecondIconRole = Qt::UserRole + 118;
constexpr int FirstIconRole = Qt::UserRole + 119;
constexpr int RegExpRole = Qt::UserRole + 120; // a QRegularExpression, or its pattern as a QString
constexpr int MaxLengthRole = Qt::UserRole + 121;
// An alarm row: its number, its time (64-bit seconds), its sender's kind, texts, start mark and type.
constexpr int AlarmNumberRole = Qt::UserRole + 200;
constexpr int AlarmTimeRole = Qt::UserRole + 201;
constexpr int SortKeyRole = Qt::UserRole + 202;  // the key a column sorts by where its text would not do
constexpr int AlarmSourceTypeRole = SortKeyRole; // on the Preview cell of an alarm row
constexpr int AlarmSourceTextRole = Qt::UserRole + 203;
constexpr int AlarmTypeNameRole = Qt::UserRole + 204;
constexpr int AlarmStartRole = Qt::UserRole + 210;
constexpr int AlarmLogKeyRole = Qt::UserRole + 211; // the key of the alarm's row in the local alarm log
constexpr int AlarmTypeRole = Qt::UserRole + 300;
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
