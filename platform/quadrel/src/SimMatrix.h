#pragma once
// A video matrix of the world: a decoder device of type MATRIX_DEVICE_TYPE whose slots hold boards, each
// a decoder device of its own at the slot's board address.

#include <quadrel/Quadrel.h>

namespace QuadrelSim
{

struct DeviceSetup;

// The matrix ability (560) made from a completed setup; boards found in the world give their own
// channels and output kinds. Call with the world locked.
void FillMatrixAbility(const DeviceSetup& setup, QDR_MATRIX_ABILITY& ability);

class CSimDevice;

// A join the matrix accepts: every member (position 1-254) an output of one of its boards that no other
// enabled join of the matrix uses. QDR_ERR_NONE, or QDR_ERR_OPERATION. Call with the world locked.
uint32_t CheckMatrixJoin(CSimDevice& matrix, int32_t screen, const QDR_JOIN_CFG& join);

} // namespace QuadrelSim
