#pragma once

#include <string>

namespace Vexmira
{

// The camera-parameter abilities a device reports as an XML text. An empty text gives an empty
// record; a device holds one from login to logout.
class CCameraParamCapability
{
public:
    explicit CCameraParamCapability(const std::string& strXml = std::string());

    bool IsEmpty() const { return m_strXml.empty(); }

private:
    std::string m_strXml;
};

} // namespace Vexmira
