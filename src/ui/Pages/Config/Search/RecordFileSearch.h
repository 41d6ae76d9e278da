#pragma once
// The record-file search of the configuration dialogs, read by a paged search job: the calls that open,
// read and close the device's search, and the table's rows.

#include "CPagedSearchJob.h"

#include <quadrel/Quadrel.h>

#include <QMetaType>
#include <QVariant>

#include <cstdint>

class CTreeViewItem;

using RecordFileJob = CPagedSearchJob<QDR_FINDDATA_V30>;

namespace RecordFileSearch
{

constexpr int BATCH = 50;
constexpr int BUSY_PAUSE_MS = 5;
constexpr int RECORD_COLUMN = 1; // the found record, under the file name
constexpr int VIEW_COLUMN = 6;

// Opens the search of the condition on the login; the device's error when it would not.
RecordFileJob::Calls CallsFor(int32_t lUserID, const QDR_FILECOND_V30& condition);

// Rows are numbered without a check box for a list that backs nothing up.
CTreeViewItem* MakeRow(const QDR_FINDDATA_V30& data, int iNumber, bool bCheckable = true);
// The found record a row carries (a zeroed record for a row without one).
QDR_FINDDATA_V30 RecordOf(const CTreeViewItem& item);
QDR_FINDDATA_V30 RecordOf(const QVariant& value);

} // namespace RecordFileSearch

Q_DECLARE_METATYPE(QDR_FINDDATA_V30)
