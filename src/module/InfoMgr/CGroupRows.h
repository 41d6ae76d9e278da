#pragma once

#include <cstdint>
#include <vector>

namespace Vexmira
{

// Rows that name only one camera or one camera group. They go together with the camera or group,
// so that no start-up refuses them later and nothing stays behind for a key that is gone.
class CGroupRows
{
public:
    // The cameras' rows, the users' rights on them and their marks on e-maps, in one transaction.
    // Keys of -1 are passed over.
    static void DeleteStreams(const std::vector<int32_t>& vecStreamLSH);
    // The group's row, its cameras (as above) and its e-map with the marks placed on it.
    static void DeleteGroup(int32_t iGroupLSH);
    // The camera's row into another group at a position, and its marks on e-maps gone (a mark lies
    // on the old group's map), in one transaction; false when it was not stored.
    static bool MoveStream(int32_t iStreamLSH, int32_t iGroupLSH, int32_t iSequence);
    // Whether the channel's row and its device's row are both stored. True also when the check
    // itself failed, so that an unsure answer never leads to deleting a camera.
    static bool IsChannelStored(int32_t iChannelLSH);
};

} // namespace Vexmira
