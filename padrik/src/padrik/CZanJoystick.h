#pragma once

#include <padrik/CJoystick.h>

// The handler of the joystick device type.
class CZanJoystick : public CJoystick
{
public:
    CZanJoystick(KB_MSG_CALLBACK callback, void* user);
    ~CZanJoystick() override;
};
