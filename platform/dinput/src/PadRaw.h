#pragma once
// What a controller reports, in its own units, before it is scaled to the ranges the reader set.

struct PadAxis
{
    bool present = false;
    int min = 0;
    int max = 0;
    int value = 0;
};

struct PadRaw
{
    PadAxis axis[3]; // X, Y, Z
    bool buttons[128] = {};
    int buttonCount = 0;
};
