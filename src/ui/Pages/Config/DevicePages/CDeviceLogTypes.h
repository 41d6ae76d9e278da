#pragma once

#include <cstdint>
#include <span>

class CTableView;
class QComboBox;

// The major and minor log types the device-log search offers, in the order of their boxes. The codes
// go unchanged into the search; 0 stands for every type. Captions are translated in the context of
// the configuration dialog. Found entries are named by the search's own tables, not by these.
class CDeviceLogTypes
{
public:
    struct Entry
    {
        int32_t iCode;
        const char* szCaption; // source text of the dialog's context
    };

    static constexpr const char* CONTEXT = "CDeviceConfig";

    // "All", "Alarm", "Exception", "Operation", "Information".
    static std::span<const Entry> MajorTypes();
    // The minor list of a major code 0-4, "All" first; empty for any other code.
    static std::span<const Entry> MinorTypes(int iMajor);
    // Whether a device of this type offers the major type (the search's own "All" always).
    static bool IsMajorAllowed(int iDeviceType, int iMajor);

    // Clears the box and adds "All" and the major types the device type allows, the code as user data.
    static void FillMajorBox(QComboBox* pBox, int iDeviceType);
    // Refills the minor box for a major code 0-4 (any other code keeps its entries), then gives every
    // entry its caption as tool tip.
    static void FillMinorBox(QComboBox* pBox, int iMajor);
    // The code of the box's current entry, 0 when it has none.
    static int32_t CurrentCode(const QComboBox* pBox);
    // The found-log table's columns: captions, widths that show them whole, and row tracking.
    static void SetUpTable(CTableView* pTable);
};
