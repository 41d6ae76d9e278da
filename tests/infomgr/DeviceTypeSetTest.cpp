/*
 * Checks how device type codes are sorted into encoders, limited cameras and the bonding family,
 * by asking the one shared CDeviceTypeSet about codes inside and beside each group. The answers
 * are independent of each other: 130 is no encoder yet counts as a limited camera, and 202 belongs
 * to none of the three.
 */
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"

#include <gtest/gtest.h>

using Vexmira::CDeviceTypeSet;
using Vexmira::CSingleton;

TEST(DeviceTypeSetTest, DecodersAndNVRsAreNoEncoders)
{
    const CDeviceTypeSet* types = CSingleton<CDeviceTypeSet>::GetInstance();
    for (uint16_t type : {202, 4, 20, 27, 28, 29, 102, 130, 133, 201, 309, 313, 701, 702, 703, 704, 706})
        EXPECT_FALSE(types->IsEncoderType(type)) << type;
    for (uint16_t type : {0, 31, 65, 200, 203, 705, 2001, 65535})
        EXPECT_TRUE(types->IsEncoderType(type)) << type;
}

TEST(DeviceTypeSetTest, LimitedCameras)
{
    const CDeviceTypeSet* types = CSingleton<CDeviceTypeSet>::GetInstance();
    for (uint16_t type : {101, 104, 125, 130, 134, 303, 308, 314, 322})
        EXPECT_TRUE(types->IsLimitedCameraType(type)) << type;
    for (uint16_t type : {31, 102, 302, 309, 313, 323, 202})
        EXPECT_FALSE(types->IsLimitedCameraType(type)) << type;
}

TEST(DeviceTypeSetTest, BondingFamily)
{
    const CDeviceTypeSet* types = CSingleton<CDeviceTypeSet>::GetInstance();
    for (int type : {65, 196})
        EXPECT_TRUE(types->IsBondingType(type)) << type;
    // A type code above 16 bits must not wrap onto a family member.
    for (int type : {0, 31, 64, 66, 195, 197, 202, 65536 + 65, -1})
        EXPECT_FALSE(types->IsBondingType(type)) << type;
}
