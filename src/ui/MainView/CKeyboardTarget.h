#pragma once

#include "Public/CSingleton.h"

// The live window that control-keyboard and joystick actions act on: the one the live view selected
// last, -1 until a window was selected. GUI thread only.
class CKeyboardTarget
{
    friend class Vexmira::CSingleton<CKeyboardTarget>;

public:
    // An equal index changes nothing.
    void SetWindow(int iIndex)
    {
        if (iIndex == m_iIndex)
            return;
        m_iUnset = 0;
        m_iIndex = iIndex;
    }
    int GetWindow() const { return m_iUnset != 0 ? -1 : m_iIndex; }

private:
    CKeyboardTarget() = default;
    ~CKeyboardTarget() = default;

    int m_iUnset = -1;
    int m_iIndex = -1;
};
