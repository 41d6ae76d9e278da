#include "PictureSearch.h"

#include "Public/FormatDateTime.h"
#include "Public/Table/CTreeViewItem.h"

#include <QDateTime>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace PictureSearch
{

namespace
{

// The pictures the search found, the worker's own.
struct Found
{
    std::vector<Vexmira::tagRemotePicture*> vecPictures;
    size_t nNext = 0;
};

} // namespace

PictureJob::Calls CallsFor(std::shared_ptr<Vexmira::CRemotePictureSearch> pSearch, int32_t lUserID,
                           const QDR_PICTURE_COND& condition)
{
    auto pFound = std::make_shared<Found>();
    PictureJob::Calls calls;
    calls.start = [pFound, pSearch, lUserID, iChannel = static_cast<int>(condition.channel),
                   iType = static_cast<int>(condition.pictureType), i64Start = NetTimeToTime(condition.start),
                   i64Stop = NetTimeToTime(condition.stop)](int& iError)
    {
        pSearch->SetDevice(lUserID, iChannel);
        // A search ended by a stop failed as well.
        if (pSearch->Search(&pFound->vecPictures, i64Start, i64Stop, iType, std::string()))
            return true;
        iError = SEARCH_FAILED;
        return false;
    };
    calls.next = [pFound](Vexmira::tagRemotePicture& picture)
    {
        if (pFound->nNext >= pFound->vecPictures.size())
            return FindStep::End;
        picture = *pFound->vecPictures[pFound->nNext++];
        return FindStep::Row;
    };
    calls.close = [] {};
    // The device's search runs inside start: a cancel ends it at its next step.
    calls.interrupt = [pSearch] { pSearch->Stop(); };
    return calls;
}

int64_t NetTimeToTime(const QDR_TIME& time)
{
    if (!QDate::isValid(static_cast<int>(time.year), static_cast<int>(time.month),
                        static_cast<int>(time.day)) ||
        !QTime::isValid(static_cast<int>(time.hour), static_cast<int>(time.minute),
                        static_cast<int>(time.second)))
        return -1;
    std::tm fields{};
    fields.tm_year = static_cast<int>(time.year) - 1900;
    fields.tm_mon = static_cast<int>(time.month) - 1;
    fields.tm_mday = static_cast<int>(time.day);
    fields.tm_hour = static_cast<int>(time.hour);
    fields.tm_min = static_cast<int>(time.minute);
    fields.tm_sec = static_cast<int>(time.second);
    // The wall time read as if it were UTC: local times compare by it.
    const int64_t i64Wall = static_cast<int64_t>(::timegm(&fields));
    const auto wallOf = [](int64_t i64Instant)
    {
        const time_t t = static_cast<time_t>(i64Instant);
        std::tm local{};
        ::localtime_r(&t, &local);
        return static_cast<int64_t>(::timegm(&local));
    };
    std::tm request = fields;
    request.tm_isdst = -1;
    const int64_t i64Time = static_cast<int64_t>(std::mktime(&request));
    if (i64Time != -1 && wallOf(i64Time) == i64Wall)
        return i64Time;
    // No instant shows this wall time: the first one past it is where the clocks jumped. Offsets stay
    // within a day, and one day holds at most one jump.
    int64_t i64Low = i64Wall - 16 * 3600;
    int64_t i64High = i64Wall + 16 * 3600;
    while (i64Low < i64High)
    {
        const int64_t i64Mid = i64Low + (i64High - i64Low) / 2;
        if (wallOf(i64Mid) >= i64Wall)
            i64High = i64Mid;
        else
            i64Low = i64Mid + 1;
    }
    return i64Low;
}

CTreeViewItem* MakeRow(const Vexmira::tagRemotePicture& picture, int iIndex)
{
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetItemText(0, QString::number(iIndex + 1));
    pItem->SetData(0, Qt::CheckStateRole, Qt::Unchecked);
    pItem->SetItemText(1, QString::fromStdString(picture.GetFileName()));
    pItem->SetData(PICTURE_COLUMN, Qt::UserRole, QVariant::fromValue(picture));
    pItem->SetItemText(2, QString::fromStdString(Vexmira::FormatDateTime(picture.GetTime())));
    pItem->SetData(2, Qt::UserRole, static_cast<qint64>(picture.GetTime()));
    pItem->SetItemText(3, QStringLiteral("%1K").arg(std::max(1, picture.GetFileSize() >> 10)));
    pItem->SetData(3, Qt::UserRole, picture.GetFileSize());
    return pItem;
}

} // namespace PictureSearch
