#include "CLocalOutputs.h"

namespace QuadrelSim
{

// Recorders with a local menu scale their pictures; cameras and decoders have no menu of their own,
// the encode servers (200) no outputs at all.
LocalOutputs LocalOutputsOf(const DeviceSetup& setup)
{
    LocalOutputs outputs;
    if ((setup.kind != DeviceKind::Encoder && setup.kind != DeviceKind::NVR) || setup.deviceType == 200)
        return outputs;
    outputs.scaling = true;
    switch (setup.deviceType)
    {
    case 196: // the hybrid recorders drive each output on its own
        outputs.menuModes = "auto,mainCVBS,HDMI,VGA";
        break;
    case 2301: // the mobile recorders pick their output themselves
        outputs.menuModes = "auto";
        break;
    default:
        outputs.menuModes = setup.kind == DeviceKind::NVR ? "auto,HDMI/VGA" : "auto,mainCVBS,HDMI/VGA";
        break;
    }
    return outputs;
}

} // namespace QuadrelSim
