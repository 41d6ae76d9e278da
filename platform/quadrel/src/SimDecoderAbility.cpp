// The decoder abilities 608 (version 41) and 624 (decoders made of cards), made from the setup.

#include "CSimDecoder.h"
#include "SimMatrix.h"

#include <quadrel/SimControl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace QuadrelSim
{

namespace DecoderAbilities
{

// N comes from the array itself, so a longer list is cut to fit. With a shorter list the remaining
// places keep their value, which is 0 in the zeroed records used here.
template <size_t N> void PutModes(uint8_t (&modes)[N], const std::vector<int>& list)
{
    for (size_t i = 0; i < N && i < list.size(); ++i)
        modes[i] = static_cast<uint8_t>(list[i]);
}

template <size_t N> void PutCodes(uint32_t (&codes)[N], const std::vector<int>& list)
{
    for (size_t i = 0; i < N && i < list.size(); ++i)
        codes[i] = static_cast<uint32_t>(list[i]);
}

// Replaces whatever the answer held with the record's raw bytes, so Record must be a plain
// structure. The pointer must not be null.
template <typename Record> void Answer(const Record& record, std::vector<uint8_t>* answer)
{
    answer->resize(sizeof(record));
    std::memcpy(answer->data(), &record, sizeof(record));
}

// Expects a record that is already zeroed, as it skips what the setup lacks. Counts and numbers
// are narrowed to one byte, so setup values must lie between 0 and 255 to arrive unchanged.
void FillV41(const DeviceSetup& s, QDR_DECODER_ABILITY_V41& a)
{
    a.size = sizeof(a);
    a.decodeChannels = static_cast<uint8_t>(s.decodeChannels);
    a.startChannel = static_cast<uint8_t>(s.startChannel);
    a.vgaCount = static_cast<uint8_t>(s.vgaOutputs);
    a.vgaFirst = static_cast<uint8_t>(s.vgaFirst);
    a.bncCount = static_cast<uint8_t>(s.bncOutputs);
    a.bncFirst = static_cast<uint8_t>(s.bncFirst);
    a.hdmiCount = static_cast<uint8_t>(s.hdmiOutputs);
    a.hdmiFirst = static_cast<uint8_t>(s.hdmiFirst);
    a.dviCount = static_cast<uint8_t>(s.dviOutputs);
    a.dviFirst = static_cast<uint8_t>(s.dviFirst);
    // Resolutions are reported only for a kind of output the decoder has, even if the setup lists
    // some for the others.
    if (s.vgaOutputs > 0)
        PutCodes(a.vgaResolutions, s.vgaResolutions);
    if (s.hdmiOutputs > 0)
        PutCodes(a.hdmiResolutions, s.hdmiResolutions);
    if (s.dviOutputs > 0)
        PutCodes(a.dviResolutions, s.dviResolutions);
    // One display entry per output, in the order VGA, BNC, HDMI, DVI.
    size_t entry = 0;
    // The order of the rows sets the order of the entries and is independent of the type codes,
    // which run 1, 0, 2, 3. The pointers refer to lists in the setup, so nothing is copied.
    const struct
    {
        int type;
        int count;
        const std::vector<int>* modes;
    } groups[] = {{1, s.vgaOutputs, &s.vgaDivisions},
                  {0, s.bncOutputs, &s.bncDivisions},
                  {2, s.hdmiOutputs, &s.hdmiDivisions},
                  {3, s.dviOutputs, &s.dviDivisions}};
    for (const auto& group : groups)
    {
        // The entry index runs on across the groups while the ordinal restarts at 1. Two VGA and
        // one BNC output fill entries 0 and 1 with ordinals 1 and 2, then entry 2 with ordinal 1.
        // After 32 entries the remaining outputs are dropped.
        for (int i = 0; i < group.count && entry < 32; ++i, ++entry)
        {
            QDR_DECODER_DISPLAY_ENTRY& e = a.displays[entry];
            e.outputType = static_cast<uint8_t>(group.type);
            e.ordinal = static_cast<uint8_t>(i + 1);
            PutModes(e.divideModes, *group.modes);
        }
    }
    a.bigScreens = static_cast<uint8_t>(s.bigScreens);
    a.abilityExt = static_cast<uint8_t>(s.abilityExt);
    a.autoReboot = s.autoReboot ? 1 : 0;
}

void FillCard(const DeviceSetup& s, QDR_CARD_DECODER_ABILITY& a)
{
    a.size = sizeof(a);
    // At most six slots are reported; the loop below uses this count, so it stays within the
    // entries.
    a.entryCount = static_cast<uint8_t>(std::min<size_t>(s.decoderSlots.size(), 6));
    a.base = static_cast<uint8_t>(s.slotBase);
    for (size_t i = 0; i < a.entryCount; ++i)
    {
        const DecoderSlotSetup& slot = s.decoderSlots[i];
        QDR_CARD_DECODER_ENTRY& e = a.entries[i];
        e.kind = static_cast<uint8_t>(slot.kind);
        e.decodeChannels = static_cast<uint8_t>(slot.channels);
        e.outputCount = static_cast<uint8_t>(slot.outputs);
        e.firstOutput = static_cast<uint8_t>(slot.firstOutput);
        // Unpacks the bit mask into one byte per interface. A mask of 10 sets interfaces[1] and
        // interfaces[3], and the tests below then fill the DVI and HDMI lists.
        for (int bit = 0; bit < 8; ++bit)
            e.interfaces[bit] = (slot.interfaces >> bit) & 1 ? 1 : 0;
        // A slot has a single resolution list, which is copied to each interface whose bit is set.
        if (slot.interfaces & 2)
            PutCodes(e.dviResolutions, slot.resolutions);
        if (slot.interfaces & 4)
            PutCodes(e.vgaResolutions, slot.resolutions);
        if (slot.interfaces & 8)
            PutCodes(e.hdmiResolutions, slot.resolutions);
        if (slot.interfaces & 16)
            PutCodes(e.ypbprResolutions, slot.resolutions);
        // Every output of the slot gets the same division modes, for at most 11 outputs.
        for (int j = 0; j < slot.outputs && j < 11; ++j)
            PutModes(e.divideModes[j], slot.divisions);
    }
}

} // namespace DecoderAbilities

// Chooses the record by ability type and device type. When it returns QDR_ERR_NOT_SUPPORTED, the
// answer has not been touched.
uint32_t DecoderAbility(const DeviceSetup& setup, uint32_t type, std::vector<uint8_t>* answer)
{
    const int t = setup.deviceType;
    if (setup.kind != DeviceKind::Decoder || t == 20 || t == 4)
        return QDR_ERR_NOT_SUPPORTED;
    // Device type 201 is made of cards and is described by the card record below instead, so each
    // of the two requests is refused for the other's devices.
    if (type == QDR_ABILITY_DECODER_V41 && t != 201)
    {
        QDR_DECODER_ABILITY_V41 a{};
        DecoderAbilities::FillV41(setup, a);
        DecoderAbilities::Answer(a, answer);
        return QDR_ERR_NONE;
    }
    if (type == QDR_ABILITY_MATRIX && t == MATRIX_DEVICE_TYPE)
    {
        // make_unique zeroes the record just as the braces do for the other two, but keeps it on
        // the heap instead of the stack.
        auto a = std::make_unique<QDR_MATRIX_ABILITY>();
        FillMatrixAbility(setup, *a);
        DecoderAbilities::Answer(*a, answer);
        return QDR_ERR_NONE;
    }
    if (type == QDR_ABILITY_CARD_DECODER && t == 201)
    {
        QDR_CARD_DECODER_ABILITY a{};
        DecoderAbilities::FillCard(setup, a);
        DecoderAbilities::Answer(a, answer);
        return QDR_ERR_NONE;
    }
    return QDR_ERR_NOT_SUPPORTED;
}

} // namespace QuadrelSim
