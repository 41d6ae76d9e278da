#pragma once

#include <string>

namespace Vexmira
{

// The switches of the "Preview" section of Module.xml, all on until the section turns one off.
struct DebugPreviewSwitches
{
    bool OnStream = true;
    bool OnDecode = true;
    bool OnDraw = true;

    // Reads the section's raw content; a switch whose element is missing, or whose text does not
    // begin with a number, keeps its value.
    void Read(const std::string& strContent);

    bool operator==(const DebugPreviewSwitches&) const = default;
};

} // namespace Vexmira
