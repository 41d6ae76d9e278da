/*
 * Passes the callback and user pointer on to CJoystick, which does the work.
 */
#include <padrik/CZanJoystick.h>

CZanJoystick::CZanJoystick(KB_MSG_CALLBACK callback, void* user) : CJoystick(callback, user) {}

CZanJoystick::~CZanJoystick() = default;
