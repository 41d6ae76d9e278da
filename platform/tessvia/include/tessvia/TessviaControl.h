#pragma once
// What tests and the demo read of the smart-analysis library; failures are injected and calls read
// through the device world's journal (QuadrelSim::FailNext("TessviaInit", ...), QuadrelSim::Journal).

#include <string>
#include <vector>

class QWidget;

namespace Tessvia
{

// Between a successful TessviaInit and TessviaDestroy.
bool IsOpen();
// The device login the library holds, -1 when none.
int LoginId();
// The panel in the host's window, nullptr when none.
QWidget* Panel();
// The lines the panel shows: the channel, then one per rule, then the stream; empty without a panel.
std::vector<std::string> PanelLines();
// Closes whatever a test left open, as TessviaDestroy would.
void Reset();

} // namespace Tessvia
