// The General page's rows of the ConfigPageRoundTrip test: names at and past the field's 32 bytes,
// the scaling and the menu output, whose change asks to reboot.
#include "support/DevcfgRoundTrip.h"

#include <QComboBox>
#include <QLineEdit>

namespace
{

constexpr uint32_t DEVICE_GET = 1100;
constexpr uint32_t OLDER_DEVICE_GET = 100;
constexpr uint32_t MENU_GET = 155649;
constexpr size_t NAME = 4;
constexpr size_t NAME_WIDTH = 32;

// The device's name field starts empty, so that every byte of a new name shows as a change; the older
// record of the general parameters, which shows the same name, too.
void EmptyName(int id)
{
    for (const uint32_t nCommand : {DEVICE_GET, OLDER_DEVICE_GET})
    {
        std::vector<uint8_t> vecBlock;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, nCommand, -1, &vecBlock));
        std::fill(vecBlock.begin() + NAME, vecBlock.begin() + NAME + NAME_WIDTH, 0);
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, -1, vecBlock));
    }
}

std::vector<size_t> Bytes(size_t nFrom, size_t nCount)
{
    std::vector<size_t> vecOffsets;
    for (size_t i = 0; i < nCount; ++i)
        vecOffsets.push_back(nFrom + i);
    return vecOffsets;
}

Ui::DeviceWndConfig& Form(CDeviceConfig& dialog)
{
    return *dialog.Form();
}

const bool s_bGeneralRows = AddRoundTripRows({
    {"general 32-byte name",
     CDeviceConfig::ROW_GENERAL,
     196,
     EmptyName,
     [](CDeviceConfig& dialog)
     { Form(dialog).m_plineEdit_DeviceName->setText(QStringLiteral("Warehouse east loading dock 0123")); },
     {"1101/-1"},
     {{{OLDER_DEVICE_GET, -1}, Bytes(NAME, NAME_WIDTH)}, {{DEVICE_GET, -1}, Bytes(NAME, NAME_WIDTH)}}},
    // 33 bytes whose last character is two bytes long: the character is left out whole.
    {"general 33-byte name ending in a two-byte character",
     CDeviceConfig::ROW_GENERAL,
     196,
     EmptyName,
     [](CDeviceConfig& dialog)
     { Form(dialog).m_plineEdit_DeviceName->setText(QString(31, 'A') + QStringLiteral("\u00e9")); },
     {"1101/-1"},
     {{{OLDER_DEVICE_GET, -1}, Bytes(NAME, 31)}, {{DEVICE_GET, -1}, Bytes(NAME, 31)}}},
    {"general spot scaling",
     CDeviceConfig::ROW_GENERAL,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         QComboBox* pBox = Form(dialog).m_pcomboBox_SubScale;
         pBox->setCurrentIndex(pBox->findText("Enable"));
     },
     {"QDR_SetScaleCFG_V30"},
     {}},
    // The reboot the save offers is declined.
    {"general menu output asks to reboot",
     CDeviceConfig::ROW_GENERAL,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         QComboBox* pBox = Form(dialog).m_pcomboBox_MenuOutPutMode;
         pBox->setCurrentIndex(pBox->findText("VGA"));
         auto* pAnswerer = new CQuestionAnswerer(0);
         pAnswerer->setParent(&dialog);
     },
     {"155650/-1"},
     {{{MENU_GET, -1}, {4}}}},
});

} // namespace
