#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace VxTest
{

// One hand-written capability document of tests/fixtures/capability/cases, named after its case.
inline std::string CapabilityCase(const std::string& strName)
{
    std::ifstream file(std::string(VX_SOURCE_DIR) + "/tests/fixtures/capability/cases/" + strName + ".xml",
                       std::ios::binary);
    std::string strText{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (strText.empty())
        throw std::runtime_error("missing capability case " + strName);
    return strText;
}

} // namespace VxTest
