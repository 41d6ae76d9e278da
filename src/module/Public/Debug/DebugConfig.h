#pragma once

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

    bool IsOnStream() const { return m_bOnStream; }
    bool IsOnDecode() const { return m_bOnDecode; }
    bool IsOnDraw() const { return m_bOnDraw; }
    bool IsOnAlarm() const { return m_bOnAlarm; }
    bool IsOnTemp1() const { return m_bOnTemp1; }
    bool IsOnTemp2() const { return m_bOnTemp2; }
    bool IsOnTemp3() const { return m_bOnTemp3; }
    bool IsOnTemp4() const { return m_bOnTemp4; }
    bool IsOnTemp5() const { return m_bOnTemp5; }

private:
    void Load(const std::string& strPath);

    bool m_bOnStream = true;
    bool m_bOnDecode = true;
    bool m_bOnDraw = true;
    bool m_bOnAlarm = true;
    bool m_bOnTemp1 = true;
    bool m_bOnTemp2 = true;
    bool m_bOnTemp3 = true;
    bool m_bOnTemp4 = true;
    bool m_bOnTemp5 = true;
};

} // namespace Vexmira
