#pragma once
// The open record, event, label, smart and picture searches of the SDK.

namespace QuadrelSim
{

void ResetRecordSearches(); // every handle is closed

} // namespace QuadrelSim
