/*
 * Fills a file-type list from one table whose rows give each record code a name and an icon for
 * normal searches and a second pair for card searches. The static lookups and the list builder
 * read that table through the same two helpers, so a list row and a lookup of the same code agree.
 * The constructor builds the normal list, and OnEnableCard rebuilds the rows for either kind. The
 * lookups need no instance and also answer for the one named code that the list leaves out.
 */
#include "CRecordFileTypeModel.h"

#include <QCoreApplication>
#include <QStandardItem>

namespace
{

// Has to equal the code of the table's first row, or BuildRows finds no name for it and the list
// loses its "All" entry.
constexpr int kAllCode = 255;

enum class Icon
{
    None,
    Continuous,
    Event,
    Command,
    OtherEvent,
};

struct TypeRow
{
    int iCode;
    const char* pName; // in the normal list; null when it names no such code
    Icon icon;
    const char* pCardName; // in the card list
    Icon cardIcon;
};

// Code 5 "Command" is named but never offered; the normal list has no 8 and 9.
const TypeRow kRows[] = {
    {255, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "All"), Icon::None,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "All"), Icon::None},
    {0, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Schedule"), Icon::Continuous,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Schedule"), Icon::Continuous},
    {1, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion Detection"), Icon::Event,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion Detection"), Icon::Event},
    {2, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm"), Icon::Event,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Approach Alarm"), Icon::Event},
    {3, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm | Motion"), Icon::Event,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "CashOut Alarm"), Icon::Event},
    {4, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm & Motion"), Icon::Event,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "CashIn Alarm"), Icon::Event},
    {5, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Command"), Icon::Command,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Command"), Icon::Command},
    {6, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Manual Record"), Icon::Continuous,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Manual Record"), Icon::Continuous},
    {7, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Intelligent Record"), Icon::Command,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Vibration Alarm"), Icon::Event},
    {8, nullptr, Icon::None, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Environment Alarm"), Icon::Event},
    {9, nullptr, Icon::None, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Intelligent Alarm"), Icon::Command},
    {10, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "PIR Record"), Icon::OtherEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "PIR Record"), Icon::OtherEvent},
    {11, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Wireless Record"), Icon::OtherEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Wireless Record"), Icon::OtherEvent},
    {12, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Emergency Record"), Icon::OtherEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Emergency Record"), Icon::OtherEvent},
    {13,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion | Alarm Input | PIR | Wireless | Emergency Record"),
     Icon::OtherEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion | Alarm Input | PIR | Wireless | Emergency Record"),
     Icon::OtherEvent},
};

// Searches by code instead of indexing, because the 255 row stands first and shifts the rest: code
// 0 is at index 1. Returns null for a code without a row.
const TypeRow* FindRow(int iCode)
{
    for (const TypeRow& row : kRows)
    {
        if (row.iCode == iCode)
            return &row;
    }
    return nullptr;
}

QString RowName(bool bCard, int iCode)
{
    const TypeRow* pRow = FindRow(iCode);
    // An unknown code and a row without a normal name both end as null, which becomes an empty
    // string. Code 8 is empty for the normal list and "Environment Alarm" for the card list.
    const char* pName = pRow ? (bCard ? pRow->pCardName : pRow->pName) : nullptr;
    // The context must match the one in the table's QT_TRANSLATE_NOOP marks, or the translation is
    // not found and the source text comes back.
    return pName ? QCoreApplication::translate("CRecordFileTypeModel", pName) : QString();
}

QIcon RowIcon(bool bCard, int iCode)
{
    const TypeRow* pRow = FindRow(iCode);
    // An unknown code counts as Icon::None, so it gives a null icon just as "All" does.
    switch (pRow ? (bCard ? pRow->cardIcon : pRow->icon) : Icon::None)
    {
    case Icon::Continuous:
        return QIcon(QStringLiteral(":images/public/Timeslider/IconContinuous.png"));
    case Icon::Event:
        return QIcon(QStringLiteral(":images/public/Timeslider/IconEvent.png"));
    case Icon::Command:
        return QIcon(QStringLiteral(":images/public/Timeslider/IconCommand.png"));
    case Icon::OtherEvent:
        return QIcon(QStringLiteral(":images/public/Timeslider/IconIPCOtherEvent.png"));
    case Icon::None:
        break;
    }
    return QIcon();
}

} // namespace

CRecordFileTypeModel::CRecordFileTypeModel(QObject* pParent) : QStandardItemModel(pParent)
{
    BuildRows(false);
}

CRecordFileTypeModel::~CRecordFileTypeModel() = default;

QString CRecordFileTypeModel::GetTypeName(int iCode)
{
    return RowName(false, iCode);
}

QString CRecordFileTypeModel::GetCardTypeName(int iCode)
{
    return RowName(true, iCode);
}

QIcon CRecordFileTypeModel::GetTypeIcon(int iCode)
{
    return RowIcon(false, iCode);
}

QIcon CRecordFileTypeModel::GetCardTypeIcon(int iCode)
{
    return RowIcon(true, iCode);
}

void CRecordFileTypeModel::OnEnableCard(bool bCard)
{
    BuildRows(bCard);
}

void CRecordFileTypeModel::BuildRows(bool bCard)
{
    // The old rows go first, so model indexes and item pointers taken before a switch are invalid
    // afterwards.
    removeRows(0, rowCount());
    // "All" first, then the codes in ascending order; "Command" is never offered.
    for (int i = -1; i < 20; ++i)
    {
        const int iCode = i < 0 ? kAllCode : i;
        if (iCode == 5)
            continue;
        const QString strName = RowName(bCard, iCode);
        // Drops the codes that have no name in the chosen list: 14 to 19 in both, 8 and 9 in the
        // normal one. This leaves 12 normal rows and 14 card rows. A code of 20 or more would also
        // need a higher loop bound.
        if (strName.isEmpty())
            continue;
        auto* pItem = new QStandardItem(RowIcon(bCard, iCode), strName);
        // Readers must take the code from here and not from the row number: code 10 is row 8 in
        // the normal list and row 10 in the card list.
        pItem->setData(iCode, Qt::UserRole);
        pItem->setData(strName, Qt::ToolTipRole);
        appendRow(pItem);
    }
}
