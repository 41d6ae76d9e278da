/*
 * Answers yes-or-no questions about a device type number, in some cases combined with a kind
 * number, from fixed lists. The constructor fills the set of decoder types once, and the const
 * methods only read it. Type 201 is in that set, while 200 and 202 are not, so methods that treat
 * these three differently name them explicitly. The order of the tests therefore matters: the
 * first rule that applies decides.
 */
#include "CDeviceTypeSet.h"

#include <algorithm>
#include <initializer_list>

namespace Wallux
{

namespace
{

constexpr uint16_t kTypeDecoderHD = 200;
constexpr uint16_t kTypeDecoder = 201;
constexpr uint16_t kTypeDecoderCard = 202;

bool IsIn(int32_t iValue, std::initializer_list<int32_t> values)
{
    return std::find(values.begin(), values.end(), iValue) != values.end();
}

// Both ends belong to the range.
bool InRange(uint16_t usType, uint16_t usFirst, uint16_t usLast)
{
    return usType >= usFirst && usType <= usLast;
}

} // namespace

CDeviceTypeSet::CDeviceTypeSet()
    : m_setDecoderTypes{4,   20,  27,  28,  29,  102, 130, 131, 132, 133, 201,
                        309, 310, 311, 312, 313, 701, 702, 703, 704, 706}
{
}

bool CDeviceTypeSet::IsDecoderType(uint16_t usType) const
{
    return m_setDecoderTypes.count(usType) != 0;
}

bool CDeviceTypeSet::IsExtendedRightsType(uint16_t usType) const
{
    return IsIn(usType, {65, 68, 76, 77, 90, 91, 92, 95, 96, 97, 98, 112, 113, 204}) ||
           InRange(usType, 185, 191) || InRange(usType, 194, 198);
}

// Close to the extended rights list but not the same: 116 to 119 are added, while 185 and 204 are
// missing. A change to one list does not carry over to the other.
bool CDeviceTypeSet::RebootsOnConfigImport(uint16_t usType) const
{
    return IsIn(usType, {65, 68, 76, 77, 90, 91, 92, 95, 96, 97, 98, 112, 113}) ||
           InRange(usType, 116, 119) || InRange(usType, 186, 191) || InRange(usType, 194, 198);
}

bool CDeviceTypeSet::IsLocalRightShown(uint16_t usType, int32_t /*iKind*/) const
{
    return !IsDecoderType(usType) && usType != kTypeDecoderHD && usType != kTypeDecoderCard;
}

bool CDeviceTypeSet::IsRemoteRightShown(uint16_t usType, int32_t iKind) const
{
    // Must come before the IsDecoderType test below, which also holds for 201 and would hide other
    // kinds: kind 0 is shown for 201 but not for type 20.
    if (usType == kTypeDecoder)
        return !IsIn(iKind, {1, 5, 6, 7, 9, 10, 12});
    if (usType == kTypeDecoderHD)
        return !IsIn(iKind, {1, 9});
    if (usType == kTypeDecoderCard)
        return !IsIn(iKind, {0, 1, 6, 7, 9, 10});
    if (IsDecoderType(usType))
        return !IsIn(iKind, {0, 1, 2, 4, 5, 7, 9, 12});
    return true;
}

bool CDeviceTypeSet::HasLocalChannelList(uint16_t usType, int32_t iKind) const
{
    if (IsDecoderType(usType) || usType == kTypeDecoderHD || usType == kTypeDecoderCard)
        return false;
    if (IsExtendedRightsType(usType))
        return IsIn(iKind, {0, 1, 2, 8});
    return iKind == 2;
}

bool CDeviceTypeSet::HasRemoteChannelList(uint16_t usType, int32_t iKind) const
{
    // Types 200 and 202 pass this test because they are outside the set, and get their own lists
    // below.
    if (IsDecoderType(usType))
        return false;
    if (usType == kTypeDecoderCard)
        return iKind == 2;
    if (usType == kTypeDecoderHD)
        return IsIn(iKind, {0, 2, 7});
    if (IsExtendedRightsType(usType))
        return IsIn(iKind, {0, 1, 2, 7});
    return IsIn(iKind, {2, 7});
}

bool CDeviceTypeSet::HasLogPage(uint16_t usType) const
{
    // Type 201 is the one member of the decoder set with a log page; 200 and 202 have one because
    // they are not members.
    return usType == kTypeDecoder || !IsDecoderType(usType);
}

// Only 200, 201 and 202 are restricted. Other members of the decoder set, such as 309, allow every
// kind.
bool CDeviceTypeSet::IsItemAllowedForType(uint16_t usType, int32_t iKind) const
{
    if (usType == kTypeDecoderCard)
        return IsIn(iKind, {2, 3, 4});
    if (usType == kTypeDecoderHD)
        return IsIn(iKind, {1, 2, 3});
    if (usType == kTypeDecoder)
        return IsIn(iKind, {2, 3});
    return true;
}

} // namespace Wallux
