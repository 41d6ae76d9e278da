// SimControl for matrices: a matrix with its boards in one step, a board's flags, and what a wall
// device and an output keep.

#include "CSimDecoder.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include <quadrel/SimControl.h>

#include <cstring>

namespace QuadrelSim
{

// Adds the boards first and the matrix last, and takes back everything added if any step fails.
// Returns the matrix's id, or a negative value with the reason left to AddDevice through error.
int AddMatrix(DeviceSetup matrix, const std::vector<DeviceSetup>& boards, std::string* error)
{
    matrix.kind = DeviceKind::Decoder;
    matrix.deviceType = MATRIX_DEVICE_TYPE;
    std::vector<int> added;
    // Holds added by reference, so it removes the boards added up to the moment it is called.
    const auto undo = [&added]
    {
        for (int id : added)
            RemoveDevice(id);
    };
    for (size_t i = 0; i < boards.size(); ++i)
    {
        const int id = AddDevice(boards[i], error);
        if (id < 0)
            return undo(), -1;
        added.push_back(id);
        // Grows the list only when needed, so slots the caller has already described keep their
        // other settings and just get the board's address. Three boards with one slot given extend
        // the list to 2 and then 3.
        if (i >= matrix.decoderSlots.size())
            matrix.decoderSlots.resize(i + 1);
        matrix.decoderSlots[i].boardAddress = boards[i].address;
    }
    const int id = AddDevice(matrix, error);
    if (id < 0)
        undo();
    return id;
}

// The result is false for an unknown device, for one that is no matrix, and for a slot out of
// range; the setup is then left unchanged.
bool SetBoardFlags(int matrixId, int slot, bool trunk)
{
    bool found = false;
    CSimWorld::Instance().EditDevice(matrixId,
                                     [&](DeviceSetup& s)
                                     {
                                         // Testing slot < 1 first matters: a negative slot would
                                         // turn into a huge number in the cast.
                                         if (s.deviceType != MATRIX_DEVICE_TYPE || slot < 1 ||
                                             static_cast<size_t>(slot) > s.decoderSlots.size())
                                             return;
                                         s.decoderSlots[static_cast<size_t>(slot) - 1].trunk = trunk;
                                         found = true;
                                     });
    return found;
}

bool PeekWall(int id, WallState* state)
{
    *state = {};
    return World().OnDevice(id,
                            [&](CSimDevice& device)
                            {
                                CSimDecoder& d = device.m_decoder;
                                state->joins = d.m_mapJoins;
                                state->roves = d.m_mapAllWindows;
                                // The name may fill its array without a closing zero, so its
                                // length is bounded by the array size.
                                for (const auto& [scene, cfg] : d.m_mapScenes)
                                    state->scenes[scene] =
                                        std::string(cfg.name, strnlen(cfg.name, sizeof(cfg.name)));
                            });
}

// State is reset first, so a false result leaves it at its defaults.
bool PeekOutput(int id, int output, OutputState* state)
{
    *state = {};
    bool found = false;
    World().OnDevice(id,
                     [&](CSimDevice& device)
                     {
                         if (device.Setup().kind != DeviceKind::Decoder)
                             return;
                         CSimDecoder& d = device.m_decoder;
                         if (!d.IsBuilt())
                             d.Build(device.Setup());
                         const CSimDecoder::Output* o = d.FindOutput(output);
                         if (!o)
                             return;
                         found = true;
                         const auto* p = reinterpret_cast<const uint8_t*>(&o->display);
                         state->display.assign(p, p + sizeof(o->display));
                         state->enlargedWindow = o->enlargedWindow;
                         state->picture = o->picture;
                         // The logo flags belong to a decoding channel, not to the output, so they
                         // are taken from the channel in the first window. Without such a channel
                         // they keep their defaults, and the call still succeeds.
                         if (const CSimDecoder::Channel* c = d.FindChannel(o->display.joinChannels[0]))
                         {
                             state->logoUploaded = c->logoUploaded;
                             state->logoShown = c->logoShown;
                         }
                     });
    return found;
}

} // namespace QuadrelSim
