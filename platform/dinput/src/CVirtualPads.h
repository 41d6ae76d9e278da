#pragma once

#include "PadRaw.h"

#include <dinput/Dinput.h>
#include <dinput/DinputControl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The pads that tests plug in, and the failures they ask for. One per process.
class CVirtualPads
{
public:
    static CVirtualPads& Instance();

    int Plug(const DinputSim::PadSetup& setup);
    bool Unplug(int id);
    bool SetAxis(int id, int axis, int value);
    bool SetButton(int id, int button, bool down);
    bool LoseInput(int id, int acquisitions);
    void Reset();

    struct Listed
    {
        int id;
        std::string name;
    };
    std::vector<Listed> List() const;
    // False once the pad is unplugged or its input is lost.
    bool Read(int id, PadRaw& raw) const;
    // The pad's state whether or not its input is lost; false once unplugged.
    bool Peek(int id, PadRaw& raw) const;
    // DINP_OK, or DINP_ERR_INPUTLOST while unplugged or for the acquisitions still to fail.
    DINP_RESULT Acquire(int id);

    std::atomic<bool> failCreate{false};
    std::atomic<bool> failEnumeration{false};
    std::string NodeFolder() const;
    void SetNodeFolder(const std::string& folder);

private:
    struct Pad
    {
        std::string name;
        PadRaw raw;
        bool lost = false;
        int failAcquisitions = 0;
    };
    mutable std::mutex m_mutex;
    std::map<int, Pad> m_pads;
    int m_nextId = 1;
    std::string m_nodeFolder = "/dev/input";
};
