// The Exception page's rows of the ConfigPageRoundTrip test: the output ticks of a type land on the
// trigger flags of their own outputs, IP outputs on the flag of their slot.
#include "support/DevcfgRoundTrip.h"

#include <QCheckBox>
#include <QComboBox>

namespace
{

constexpr uint32_t EXCEPTION_GET = 1034;
constexpr uint32_t IP_ALARM_OUT_GET = 1052;
constexpr size_t HANDLER = 4;   // handler 0, "HDD Full"
constexpr size_t TRIGGERS = 8;  // its trigger flags
constexpr size_t IP_ENTRY = 20; // an entry of the IP alarm-output list

// IP alarm outputs in slots 0 and 5 of the list, on the device's two IP channels.
void IPOutputsInSlots0And5(int id)
{
    std::vector<uint8_t> vecList;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, IP_ALARM_OUT_GET, 0, &vecList));
    vecList[4 + 0 * IP_ENTRY] = 1;
    vecList[4 + 0 * IP_ENTRY + 1] = 1;
    vecList[4 + 5 * IP_ENTRY] = 2;
    vecList[4 + 5 * IP_ENTRY + 1] = 1;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, IP_ALARM_OUT_GET, 0, vecList));
}

void TickEveryOutput(CDeviceConfig& dialog)
{
    Ui::DeviceWndConfig& ui = *dialog.Form();
    ui.m_pExceptioncheckBox_Alarmout->setChecked(true);
    QAbstractItemModel* pModel = ui.m_pAnalogTreeView->model();
    for (int iRow = 0; iRow < pModel->rowCount(); ++iRow)
        pModel->setData(pModel->index(iRow, 0), Qt::Checked, Qt::CheckStateRole);
}

const bool s_bExceptionRows = AddRoundTripRows({
    {"exception outputs by slot",
     CDeviceConfig::ROW_EXCEPTION,
     196,
     IPOutputsInSlots0And5,
     TickEveryOutput,
     {"1035/-1"},
     {{{EXCEPTION_GET, -1},
       {HANDLER, TRIGGERS + 0, TRIGGERS + 1, TRIGGERS + 2, TRIGGERS + 3, TRIGGERS + 32, TRIGGERS + 37}}},
     [](QuadrelSim::DeviceSetup& setup) { setup.alarmOutCount = 4; }},
    // The handler is stored before the next type shows: both types go out in the one write.
    {"exception two types",
     CDeviceConfig::ROW_EXCEPTION,
     65,
     {},
     [](CDeviceConfig& dialog)
     {
         Ui::DeviceWndConfig& ui = *dialog.Form();
         ui.m_pExceptioncheckBox_Email->setChecked(true);
         ui.m_pcomboBox_ExceptionType->setCurrentIndex(ui.m_pcomboBox_ExceptionType->findData(2));
         ui.m_pExceptioncheckBox_Audio->setChecked(false);
     },
     {"1035/-1"},
     {{{EXCEPTION_GET, -1}, {HANDLER, HANDLER + 2 * 100}}}},
});

} // namespace
