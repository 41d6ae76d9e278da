// The Other page's rows of the ConfigPageRoundTrip test: a new work mode of port 1 (whose reboot is
// declined) and of port 3, each the one field of the serial record.
#include "support/DevcfgRoundTrip.h"

#include <QComboBox>

namespace
{

constexpr uint32_t SERIAL_GET = 1036;

void TransparentChannel(CDeviceConfig& dialog, int iPort)
{
    Ui::DeviceWndConfig& ui = *dialog.Form();
    ui.m_pcomboBox_COM->setCurrentIndex(iPort);
    ui.m_pcomboBox_Model->setCurrentIndex(ui.m_pcomboBox_Model->findData(2));
    auto* pAnswerer = new CQuestionAnswerer(0);
    pAnswerer->setParent(&dialog);
}

const bool s_bOtherRows = AddRoundTripRows({
    {"other port 1 work mode",
     CDeviceConfig::ROW_OTHER,
     196,
     {},
     [](CDeviceConfig& dialog) { TransparentChannel(dialog, 0); },
     {"1037/-1"},
     {{{SERIAL_GET, -1}, {4 + 8}}}},
    {"other port 3 work mode",
     CDeviceConfig::ROW_OTHER,
     196,
     {},
     [](CDeviceConfig& dialog) { TransparentChannel(dialog, 2); },
     {"1037/-1"},
     {{{SERIAL_GET, -1}, {4 + 24 + 8}}}},
});

} // namespace
