// The device configuration file a device takes back on import: checked whole, and what it accepts
// writes out to the same bytes.
#include <quadrel/SimControl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<QuadrelSim::ConfigFileBlock> blocks;
    QuadrelSim::ConfigFileHead head;
    std::string error;
    if (!QuadrelSim::ParseConfigFile(data, size, &blocks, &error, &head))
        return 0;
    const std::vector<uint8_t> again = QuadrelSim::MakeConfigFile(head, blocks);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data))
        std::abort();
    return 0;
}
