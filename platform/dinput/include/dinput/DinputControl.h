#pragma once
// Control of the controller input for tests and the demo: virtual pads that are plugged and unplugged
// at will, lost input and failing calls. Virtual pads are enumerated before the event nodes.

#include <string>

namespace DinputSim
{

struct PadSetup
{
    std::string name = "Virtual pad";
    int axisMin = -32768; // raw range of X and Y
    int axisMax = 32767;
    bool hasZ = true;
    int zMin = -32768;
    int zMax = 32767;
    int zValue = 0; // where Z rests when the pad is opened
    int buttons = 12;
};

// A new pad with its axes at the middle of their ranges; returns its id.
int PlugPad(const PadSetup& setup);
bool UnplugPad(int id);
// axis 0 X, 1 Y, 2 Z, in raw units.
bool SetAxis(int id, int axis, int value);
// button from 1.
bool SetButton(int id, int button, bool down);
// The pad's input is lost: the next poll fails and so do the next `acquisitions` acquisitions.
bool LoseInput(int id, int acquisitions);
void FailCreate(bool fail);
void FailEnumeration(bool fail);
// The folder of the event nodes (/dev/input); empty enumerates virtual pads only.
void SetNodeFolder(const std::string& folder);
// Unplugs every pad, clears the failures and puts the node folder back.
void Reset();

} // namespace DinputSim
