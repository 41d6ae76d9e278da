#pragma once

#include "DebugAlarmSwitches.h"
#include "DebugPreviewSwitches.h"
#include "DebugTemplateSwitches.h"

#include <string>

namespace Vexmira
{

// Per-module debugging switches, read once from Module.xml. Every switch is on unless the file
// turns it off; a missing or damaged file leaves them all on.
class DebugConfig
{
public:
    // Reads Module.xml in the executable's folder.
    DebugConfig();
    // Reads Module.xml in the given folder (with its trailing separator).
    explicit DebugConfig(const std::string& strDirectory);

    bool IsOnStream() const { return m_preview.OnStream; }
    bool IsOnDecode() const { return m_preview.OnDecode; }
    bool IsOnDraw() const { return m_preview.OnDraw; }
    bool IsOnAlarm() const { return m_alarm.OnAlarm; }
    bool IsOnTemp1() const { return m_template.OnTemp1; }
    bool IsOnTemp2() const { return m_template.OnTemp2; }
    bool IsOnTemp3() const { return m_template.OnTemp3; }
    bool IsOnTemp4() const { return m_template.OnTemp4; }
    bool IsOnTemp5() const { return m_template.OnTemp5; }

private:
    void Load(const std::string& strPath);

    DebugPreviewSwitches m_preview;
    DebugAlarmSwitches m_alarm;
    DebugTemplateSwitches m_template;
};

} // namespace Vexmira
