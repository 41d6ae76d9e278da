#pragma once
// Every row of a configuration dialog's pages that calls the device runs on copies of its bytes, so
// that the frame reads and saves each page as one job of the wait dialog.

#include "Pages/Config/Frame/CConfigFrame.h"

#include <gtest/gtest.h>

inline void ExpectEveryRowOnCopies(const CConfigFrame& dialog)
{
    for (int iRow = 0; iRow < dialog.PageCount(); ++iRow)
    {
        for (const PageRecord& record : dialog.Page(iRow).records)
        {
            if (record.get || record.set)
                EXPECT_TRUE(record.bCallsOnCopy) << dialog.PageAt(iRow).Name() << ": " << record.pszName;
        }
    }
}
