/*
 * Lends out a fixed pool of analysers by index, each cutting the stream fed to it into packets
 * through its own vxs::CStreamReader. A caller takes a handle, opens it with a stream head,
 * alternates between feeding data and fetching packets until PARSIX_NEED_DATA, and closes it to
 * return the slot. The pool mutex decides who holds a slot, while the mutex of each analyser
 * serialises work on its reader.
 */
#include "parsix/Parsix.h"
#include <vxstream/CStreamReader.h>

#include <array>
#include <memory>
#include <mutex>

namespace
{

// Input beyond this without packets taken is refused: a stored stream is fed in 1-MiB pieces.
constexpr size_t CAPACITY = 8 * 1024 * 1024;

struct Analyser
{
    std::mutex mutex;
    bool taken = false;
    bool open = false;
    // Created by ParsixOpenStreamEx and dropped by ParsixClose; null while open is false on a
    // fresh slot.
    std::unique_ptr<vxs::CStreamReader> reader;
};

// The analysers hold mutexes and cannot be moved, so they stay in one static array and pointers to
// them remain valid.
std::array<Analyser, PARSIX_MAX_HANDLES>& Pool()
{
    static std::array<Analyser, PARSIX_MAX_HANDLES> pool;
    return pool;
}

std::mutex& PoolMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Gives null for an index outside 0 to 63 and for a slot nobody has taken.
Analyser* Find(int32_t handle)
{
    if (handle < 0 || handle >= PARSIX_MAX_HANDLES)
        return nullptr;
    Analyser& a = Pool()[static_cast<size_t>(handle)];
    std::lock_guard<std::mutex> lock(PoolMutex());
    return a.taken ? &a : nullptr;
}

} // namespace

int32_t ParsixGetSafeHandle()
{
    std::lock_guard<std::mutex> lock(PoolMutex());
    for (size_t i = 0; i < Pool().size(); ++i)
    {
        Analyser& a = Pool()[i];
        if (!a.taken)
        {
            a.taken = true;
            a.open = false;
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t ParsixOpenStreamEx(int32_t handle, const uint8_t* header)
{
    Analyser* a = Find(handle);
    // The head is checked before anything changes, so a bad one leaves an already open stream as
    // it was.
    if (!a || !vxs::ReadHead(header, vxs::HEAD_SIZE, nullptr))
        return PARSIX_ERROR;
    std::lock_guard<std::mutex> lock(a->mutex);
    // Opening again replaces the reader, and with it all data still buffered from the earlier
    // stream.
    a->reader = std::make_unique<vxs::CStreamReader>(CAPACITY);
    a->open = true;
    return PARSIX_OK;
}

int32_t ParsixInputData(int32_t handle, const uint8_t* data, uint32_t length)
{
    Analyser* a = Find(handle);
    if (!a)
        return PARSIX_ERROR;
    std::lock_guard<std::mutex> lock(a->mutex);
    // The open flag is tested first because there may be no reader yet.
    if (!a->open || !a->reader->Feed(data, length))
        return PARSIX_ERROR;
    return PARSIX_OK;
}

int32_t ParsixGetPacketEx(int32_t handle, PARSIX_PACKET* packet)
{
    Analyser* a = Find(handle);
    if (!a || !packet)
        return PARSIX_ERROR;
    std::lock_guard<std::mutex> lock(a->mutex);
    if (!a->open)
        return PARSIX_ERROR;
    vxs::StreamItem item;
    do
    {
        if (!a->reader->Next(&item))
            return PARSIX_NEED_DATA;
    } while (item.kind != vxs::StreamItem::Packet); // heads inside the stream are no packets
    const vxs::PacketHeader& h = item.packet;
    *packet = PARSIX_PACKET{};
    packet->type = h.type;
    packet->flags = h.flags;
    packet->sequence = h.sequence;
    packet->stamp = h.stamp;
    packet->packedTime = h.packedTime;
    // Without a packed time the date fields keep the zeros set above.
    if (h.packedTime != vxs::PACKED_TIME_NONE)
    {
        // From the top: 6 bits of year, 4 of month, 5 of day, 5 of hour, 6 of minute and 6 of
        // second. 1623910287 unpacks to 2024-03-05 14:30:15.
        packet->year = 2000 + (h.packedTime >> 26);
        packet->month = (h.packedTime >> 22) & 0xF;
        packet->day = (h.packedTime >> 17) & 0x1F;
        packet->hour = (h.packedTime >> 12) & 0x1F;
        packet->minute = (h.packedTime >> 6) & 0x3F;
        packet->second = h.packedTime & 0x3F;
    }
    packet->data = item.bytes;
    packet->length = static_cast<uint32_t>(item.size);
    packet->payloadLength = h.length;
    return PARSIX_OK;
}

int32_t ParsixGetTail(int32_t handle, const uint8_t** data, uint32_t* length)
{
    Analyser* a = Find(handle);
    if (!a || !data || !length)
        return PARSIX_ERROR;
    std::lock_guard<std::mutex> lock(a->mutex);
    if (!a->open)
        return PARSIX_ERROR;
    size_t size = 0;
    *data = a->reader->Tail(&size);
    *length = static_cast<uint32_t>(size);
    return PARSIX_OK;
}

int32_t ParsixClose(int32_t handle)
{
    if (handle < 0 || handle >= PARSIX_MAX_HANDLES)
        return PARSIX_ERROR;
    Analyser& a = Pool()[static_cast<size_t>(handle)];
    {
        // The reader goes before the slot is marked free, so the next holder does not meet old
        // data. The two locks are taken one after the other, not nested.
        std::lock_guard<std::mutex> lock(a.mutex);
        a.reader.reset();
        a.open = false;
    }
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!a.taken)
        return PARSIX_ERROR;
    a.taken = false;
    return PARSIX_OK;
}
