#pragma once

#include "Pages/Config/Frame/CConfigFrame.h"

// The frame's driver with no dialog around it: a page alone on its records.
class CPageHost : public CConfigFrame
{
public:
    CPageHost() : CConfigFrame(nullptr, Parts()) {}
    using CConfigFrame::AddPage;
    using CConfigFrame::AddReportLine;
    using CConfigFrame::AnyRecordDiffers;
    using CConfigFrame::ClearResults;
    using CConfigFrame::FailedItems;
    using CConfigFrame::m_bNeedReboot;
    using CConfigFrame::Page;
    using CConfigFrame::ReadPages;
    using CConfigFrame::SavePages;
    using CConfigFrame::VisitPage;
};
