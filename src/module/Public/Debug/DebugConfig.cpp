#include "DebugConfig.h"

#include "Log/LogService.h"
#include "Public/Markup/CXmlMarkup.h"
#include "Public/Utilities/Utilities.h"
#include <kolt/Kolt.h>

#include <initializer_list>
#include <sstream>
#include <utility>

namespace Vexmira
{

namespace
{

void Report(const char* pFormat, const std::string& strPath)
{
    KOLT_OutputDebug(pFormat, strPath.c_str());
    WriteLog(LOG_DBG, __FILE__, __LINE__, pFormat, strPath.c_str());
}

// Reads the switches of one group from its own document, in order, each after the previous match.
void ReadSwitches(const std::string& strGroupContent,
                  std::initializer_list<std::pair<const char*, bool*>> switches)
{
    CXmlMarkup group(strGroupContent);
    for (const auto& [pName, pbSwitch] : switches)
    {
        if (!group.FindElement(pName))
            continue;
        std::istringstream stream(group.GetElementContent());
        int iValue = 0;
        // A content that does not start with a number leaves the switch as it is (on).
        if (stream >> iValue)
            *pbSwitch = iValue != 0;
    }
}

} // namespace

DebugConfig::DebugConfig()
{
    Load(GetExeDir() + "Module.xml");
}

DebugConfig::DebugConfig(const std::string& strDirectory)
{
    Load(strDirectory + "Module.xml");
}

void DebugConfig::Load(const std::string& strPath)
{
    CXmlMarkup xml;
    xml.Load(strPath);
    if (!xml.FindElement("Module"))
    {
        Report("[qe]Failed to load [%s]", strPath);
        return;
    }
    xml.EnterElement();
    if (!xml.FindElement("Debug"))
    {
        Report("[qe] [%s] no Debug configuration", strPath);
        return;
    }
    Report("[qe]Load [%s] successful", strPath);
    xml.EnterElement();
    if (xml.FindElement("Preview"))
        ReadSwitches(xml.GetElementContent(),
                     {{"OnStream", &m_bOnStream}, {"OnDecode", &m_bOnDecode}, {"OnDraw", &m_bOnDraw}});
    if (xml.FindElement("Alarm"))
        ReadSwitches(xml.GetElementContent(), {{"OnAlarm", &m_bOnAlarm}});
    if (xml.FindElement("Template"))
        ReadSwitches(xml.GetElementContent(), {{"OnTemp1", &m_bOnTemp1},
                                               {"OnTemp2", &m_bOnTemp2},
                                               {"OnTemp3", &m_bOnTemp3},
                                               {"OnTemp4", &m_bOnTemp4},
                                               {"OnTemp5", &m_bOnTemp5}});
}

} // namespace Vexmira
