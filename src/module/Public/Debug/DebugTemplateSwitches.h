#pragma once

#include <string>

namespace Vexmira
{

// The switches of the "Template" section of Module.xml, all on until the section turns one off.
struct DebugTemplateSwitches
{
    bool OnTemp1 = true;
    bool OnTemp2 = true;
    bool OnTemp3 = true;
    bool OnTemp4 = true;
    bool OnTemp5 = true;

    // Reads the section's raw content; a switch whose element is missing, or whose text does not
    // begin with a number, keeps its value.
    void Read(const std::string& strContent);

    bool operator==(const DebugTemplateSwitches&) const = default;
};

} // namespace Vexmira
