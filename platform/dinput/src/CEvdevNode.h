#pragma once

#include "PadRaw.h"

#include <dinput/Dinput.h>

#include <string>
#include <vector>

// One event node of a game controller, read without grabbing it, so other readers still see it.
class CEvdevNode
{
public:
    explicit CEvdevNode(std::string path);
    ~CEvdevNode();
    CEvdevNode(const CEvdevNode&) = delete;
    CEvdevNode& operator=(const CEvdevNode&) = delete;

    // The event<N> nodes of a folder, in numeric order, that look like game controllers.
    static std::vector<std::string> ListPads(const std::string& folder);
    static std::string NodeName(const std::string& path);

    // Opens the stored path and reads the whole state; DINP_ERR_INPUTLOST when the node is gone.
    DINP_RESULT Open();
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // Takes in the pending events; DINP_ERR_INPUTLOST (and closed) when the node went away.
    DINP_RESULT Drain();
    const PadRaw& Raw() const { return m_raw; }

private:
    static bool LooksLikePad(int fd);
    void ReadCapabilities();
    void Resync();

    std::string m_path;
    int m_fd = -1;
    bool m_bDropping = false;
    PadRaw m_raw;
    std::vector<int> m_buttonOfKey; // key code -> button index, -1 for none
};
