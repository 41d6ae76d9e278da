/*
 * Loads Module.xml once in the constructor, descends through Module and Debug, and hands the raw
 * content of up to three sections to the switch structs.
 */
#include "DebugConfig.h"

#include "Log/LogService.h"
#include "Public/Markup/CXmlMarkup.h"
#include "Public/Utilities/Utilities.h"
#include <kolt/Kolt.h>

namespace Vexmira
{

namespace
{

void Report(const char* pFormat, const std::string& strPath)
{
    KOLT_OutputDebug(pFormat, strPath.c_str());
    WriteLog(LOG_DBG, __FILE__, __LINE__, pFormat, strPath.c_str());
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
    // A failed load leaves an empty document, so the lookup below fails for an unreadable file as
    // well.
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
    // Lookups go forward from the last section found, so a section written before it is missed; a
    // failed lookup does not move the cursor.
    if (xml.FindElement("Preview"))
        m_preview.Read(xml.GetElementContent());
    if (xml.FindElement("Alarm"))
        m_alarm.Read(xml.GetElementContent());
    if (xml.FindElement("Template"))
        m_template.Read(xml.GetElementContent());
}

} // namespace Vexmira
