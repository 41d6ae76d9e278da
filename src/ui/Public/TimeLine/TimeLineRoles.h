#pragma once

// Every role a time-line item (CDateTimePair) carries: the pages that fill a time line and the series
// that draw it name these, so a bare number does not compile.
enum TimeLineRole : int
{
    TIMELINE_ROLE_TAG_NAME = 32,     // a tag's text (QString)
    TIMELINE_ROLE_RECORD_TYPE = 132, // a span's record type (int), which picks its colour
    TIMELINE_ROLE_BRUSH = 133,       // a span's own brush (QBrush), drawn over the type's colour
};
