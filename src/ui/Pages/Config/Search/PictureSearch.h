#pragma once
// The device's picture search of the device dialog, read by a paged search job: the device searches on
// the search object (which keeps the pictures for the picture window), then its pictures come as rows.

#include "CPagedSearchJob.h"
#include "Playback/CRemotePictureSearch.h"

#include <quadrel/Quadrel.h>

#include <QMetaType>

#include <cstdint>
#include <memory>

class CTreeViewItem;

using PictureJob = CPagedSearchJob<Vexmira::tagRemotePicture>;

namespace PictureSearch
{

constexpr int BATCH = 500;
constexpr int VIEW_COLUMN = 4;
// The picture itself, by value, under the file name: the next search frees the search's own.
constexpr int PICTURE_COLUMN = 1;
// The end's error of a search the device could not run.
constexpr int SEARCH_FAILED = 2;

// Runs the condition's search on the object, which the job keeps alive while it runs.
PictureJob::Calls CallsFor(std::shared_ptr<Vexmira::CRemotePictureSearch> pSearch, int32_t lUserID,
                           const QDR_PICTURE_COND& condition);

// Local device time to seconds since 1970; a time inside a spring gap is the instant the clocks
// jumped, so a span that starts or ends in the gap still holds; -1 for no valid time.
int64_t NetTimeToTime(const QDR_TIME& time);
CTreeViewItem* MakeRow(const Vexmira::tagRemotePicture& picture, int iIndex);

} // namespace PictureSearch

Q_DECLARE_METATYPE(Vexmira::tagRemotePicture)
