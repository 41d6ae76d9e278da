// The matrix's ability and its sub-decoder-system join information, derived from its boards at each read.

#include "SimMatrix.h"

#include "CSimDecoder.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include <quadrel/SimControl.h>

#include <algorithm>
#include <cstring>
#include <memory>

using QuadrelSim::CSimCall;
using QuadrelSim::CSimDecoder;
using QuadrelSim::CSimDevice;
using QuadrelSim::World;

namespace QuadrelSim
{

namespace MatrixCalls
{

// Caps each loop over slots, since the slot number is used directly as an index into the per-slot
// arrays of the answers.
constexpr size_t MAX_SLOTS = 120;
constexpr uint16_t BOARD_PORT = 8000;

// A slot the world file left between two boards holds nothing.
bool SlotEmpty(const DecoderSlotSetup& slot)
{
    return slot.boardAddress.empty() && slot.channels == 0 && slot.outputs == 0;
}

// Gives -1 for a slot without an address, even when the slot lists channels or outputs of its own.
int BoardDevice(const DecoderSlotSetup& slot)
{
    return slot.boardAddress.empty() ? -1 : World().FindDevice(slot.boardAddress, BOARD_PORT);
}

// The board's decoder state, built on first use; null when the slot has no board in the world.
CSimDecoder* BoardDecoder(int deviceId, CSimDevice** pDevice)
{
    // The pointers handed back outlive the OnDevice call, so they may be used only while the
    // caller still holds the world locked. When null is returned, *pDevice has not been written.
    CSimDecoder* decoder = nullptr;
    World().OnDevice(deviceId,
                     [&](CSimDevice& device)
                     {
                         if (device.Setup().kind != DeviceKind::Decoder)
                             return;
                         if (!device.m_decoder.IsBuilt())
                             device.m_decoder.Build(device.Setup());
                         decoder = &device.m_decoder;
                         *pDevice = &device;
                     });
    return decoder;
}

} // namespace MatrixCalls

void FillMatrixAbility(const DeviceSetup& s, QDR_MATRIX_ABILITY& a)
{
    a.size = sizeof(a);
    // Clamped before narrowing, so 300 screens are reported as 255 and not as 44.
    a.bigScreens = static_cast<uint8_t>(std::clamp(s.bigScreens, 0, 255));
    a.sceneFlag = s.matrixScenes ? 1 : 0;
    a.autoMainSlot = s.matrixAutoMainSlot ? 1 : 0;
    const size_t count = std::min(s.decoderSlots.size(), MatrixCalls::MAX_SLOTS);
    for (size_t i = 0; i < count; ++i)
    {
        const DecoderSlotSetup& slot = s.decoderSlots[i];
        // An empty slot is skipped without moving the later ones up: slot 3 is described in
        // subSystems[2] whether or not slot 2 holds a board.
        if (MatrixCalls::SlotEmpty(slot))
            continue;
        QDR_MATRIX_SUBSYSTEM& sub = a.subSystems[i];
        sub.decoding = 1;
        sub.slot = static_cast<uint8_t>(i + 1);
        sub.channels = static_cast<uint8_t>(slot.channels);
        sub.firstChannel = 1;
        // Without a board in the world the slot's own setup decides: kind 2 sets entry 2, any
        // other kind sets entry 1, and only if the slot has outputs.
        sub.outputKinds[slot.kind == 2 ? 2 : 1] = slot.outputs > 0 ? 1 : 0;
        DeviceSetup board;
        const int id = MatrixCalls::BoardDevice(slot);
        // A board found in the world replaces the slot's channel count, first channel and all four
        // output kinds with its own values.
        if (id > 0 && World().GetDevice(id, &board))
        {
            sub.channels = static_cast<uint8_t>(std::clamp(board.decodeChannels, 0, 255));
            sub.firstChannel = static_cast<uint8_t>(std::clamp(board.startChannel, 0, 255));
            sub.outputKinds[0] = board.vgaOutputs > 0 ? 1 : 0;
            sub.outputKinds[1] = board.bncOutputs > 0 ? 1 : 0;
            sub.outputKinds[2] = board.hdmiOutputs > 0 ? 1 : 0;
            sub.outputKinds[3] = board.dviOutputs > 0 ? 1 : 0;
        }
    }
}

uint32_t CheckMatrixJoin(CSimDevice& matrix, int32_t screen, const QDR_JOIN_CFG& join)
{
    // Values 0 and 255 leave the join disabled, so it is accepted without looking at its members.
    if (join.enable == 0 || join.enable == 255)
        return QDR_ERR_NONE;
    const DeviceSetup& s = matrix.Setup();
    const size_t count = std::min(s.decoderSlots.size(), MatrixCalls::MAX_SLOTS);
    const auto isMember = [](const QDR_JOIN_MEMBER& m) { return m.position != 0 && m.position != 255; };
    for (const QDR_JOIN_MEMBER& member : join.members)
    {
        if (!isMember(member))
            continue;
        // Slots count from 1, so this range must hold before slot - 1 is used as an index below.
        if (member.slot < 1 || member.slot > count)
            return QDR_ERR_OPERATION;
        CSimDevice* device = nullptr;
        CSimDecoder* board =
            MatrixCalls::BoardDecoder(MatrixCalls::BoardDevice(s.decoderSlots[member.slot - 1]), &device);
        // Refuses a slot whose board is absent from the world or is no decoder, as well as an
        // output number the board lacks.
        if (!board || !board->FindOutput(member.outputNo))
            return QDR_ERR_OPERATION;
        for (const auto& [other, bytes] : matrix.m_decoder.m_mapJoins)
        {
            // The screen's own stored join is passed over, so it can be saved again with the same
            // outputs. If screen 1 holds output 1 of slot 2, saving screen 1 again is accepted,
            // while screen 3 asking for that output is refused.
            if (other == screen || bytes.size() < sizeof(QDR_JOIN_CFG))
                continue;
            QDR_JOIN_CFG taken;
            std::memcpy(&taken, bytes.data(), sizeof(taken));
            if (taken.enable == 0 || taken.enable == 255)
                continue;
            for (const QDR_JOIN_MEMBER& used : taken.members)
            {
                // An output is identified by slot and number together, since boards in different
                // slots can use the same output numbers.
                if (isMember(used) && used.slot == member.slot && used.outputNo == member.outputNo)
                    return QDR_ERR_OPERATION;
            }
        }
    }
    return QDR_ERR_NONE;
}

} // namespace QuadrelSim

extern "C"
{

    QDR_BOOL QDR_MatrixGetSubDecSystemJoinInfo_V40(int32_t userId, void* info)
    {
        using namespace QuadrelSim;
        CSimCall call("QDR_MatrixGetSubDecSystemJoinInfo_V40", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_NOT_INIT));
        if (info == nullptr)
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        // The caller must set the leading size field before the call. Only the exact struct size
        // is accepted, and nothing is written to info until that has been checked.
        uint32_t size = 0;
        std::memcpy(&size, info, sizeof(size));
        if (size != sizeof(QDR_MATRIX_JOIN_INFO_V40))
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        // Starts zeroed, so slots and resources not filled below read as zero. Building the answer
        // apart from info also leaves the caller's struct untouched when the device call fails.
        auto answer = std::make_unique<QDR_MATRIX_JOIN_INFO_V40>();
        answer->size = sizeof(QDR_MATRIX_JOIN_INFO_V40);
        const uint32_t error = World().OnLoginDevice(
            userId, -1,
            [&](CSimDevice& matrix) -> uint32_t
            {
                const DeviceSetup& s = matrix.Setup();
                // An ordinary decoder is refused too; the device must carry the matrix type.
                if (s.kind != DeviceKind::Decoder || s.deviceType != MATRIX_DEVICE_TYPE)
                    return QDR_ERR_NOT_SUPPORTED;
                if (!matrix.m_decoder.IsBuilt())
                    matrix.m_decoder.Build(s);
                const size_t count = std::min(s.decoderSlots.size(), MatrixCalls::MAX_SLOTS);
                // Every board's outputs, by slot: which (slot, channel) each window decodes.
                struct Shown
                {
                    int userSlot;
                    int display;
                    int window;
                };
                // Indexed by the slot of the board that owns the window. Each entry pairs the slot
                // and channel the window decodes with the place it is shown, and those two slots
                // may differ.
                std::vector<std::vector<std::pair<std::pair<int, int>, Shown>>> windows(count);
                // A slot without a board in the world keeps 1 as its first channel.
                std::vector<int> firstChannels(count, 1);
                for (size_t i = 0; i < count; ++i)
                {
                    CSimDevice* device = nullptr;
                    CSimDecoder* board =
                        MatrixCalls::BoardDecoder(MatrixCalls::BoardDevice(s.decoderSlots[i]), &device);
                    if (!board)
                        continue;
                    firstChannels[i] = board->FirstChannel();
                    for (const auto& [no, output] : board->Outputs())
                    {
                        // The cap keeps w inside the 36 windows; mode 0 contributes none.
                        const uint32_t mode = std::min<uint32_t>(output.display.windowMode, 36);
                        for (uint32_t w = 0; w < mode; ++w)
                        {
                            // Channel 0 means the window has nothing assigned.
                            if (output.display.joinChannels[w] == 0)
                                continue;
                            windows[i].push_back(
                                {{output.display.joinSlots[w], output.display.joinChannels[w]},
                                 {static_cast<int>(i + 1), no, static_cast<int>(w + 1)}});
                        }
                    }
                }
                for (size_t i = 0; i < count; ++i)
                {
                    if (MatrixCalls::SlotEmpty(s.decoderSlots[i]))
                        continue;
                    QDR_MATRIX_JOIN_BOARD& rec = answer->boards[i];
                    rec.valid = 1;
                    rec.slot = static_cast<uint8_t>(i + 1);
                    rec.trunk = s.decoderSlots[i].trunk ? 1 : 0;
                    // Turns the lists round: for four consecutive channels of this slot, find a
                    // window that decodes them. A board whose first channel is 33 reports channels
                    // 33 to 36.
                    for (int r = 0; r < 4; ++r)
                    {
                        const int channel = firstChannels[i] + r;
                        // All boards are searched, since a window on one board can show a channel
                        // of another. Say window 3 of output 1 on slot 5 decodes slot 2, channel
                        // 2, and slot 2 starts at channel 1: boards[1].resources[1] becomes 1, 5,
                        // 1, 3.
                        for (const auto& list : windows)
                        {
                            const auto it =
                                std::find_if(list.begin(), list.end(),
                                             [&](const auto& e) {
                                                 return e.first.first == static_cast<int>(i + 1) &&
                                                        e.first.second == channel;
                                             });
                            if (it == list.end())
                                continue;
                            rec.resources[r] = {1,
                                                static_cast<uint8_t>(it->second.userSlot),
                                                static_cast<uint8_t>(it->second.display),
                                                static_cast<uint8_t>(it->second.window),
                                                {}};
                            // One resource holds one window, so the first match in slot order is
                            // kept and later ones are not reported.
                            break;
                        }
                    }
                }
                // A joined screen's main board.
                for (const auto& [screen, bytes] : matrix.m_decoder.m_mapJoins)
                {
                    // These bytes are read by offset, so they depend on the layout of QDR_JOIN_CFG
                    // and must follow any change to it. The size test has to come first; byte 4 is
                    // then tested for the disabled values 0 and 255.
                    if (bytes.size() < sizeof(QDR_JOIN_CFG) || bytes[4] == 0 || bytes[4] == 255)
                        continue;
                    const uint8_t mainSlot = bytes[7];
                    // A main slot of 0, or one beyond the slots in use, marks no board.
                    if (mainSlot >= 1 && mainSlot <= count)
                        answer->boards[mainSlot - 1].bigScreen = 1;
                }
                return QDR_ERR_NONE;
            });
        if (error != QDR_ERR_NONE)
            return static_cast<QDR_BOOL>(call.Fail(error));
        std::memcpy(info, answer.get(), sizeof(QDR_MATRIX_JOIN_INFO_V40));
        return static_cast<QDR_BOOL>(call.Done(QDR_TRUE));
    }

} // extern "C"
