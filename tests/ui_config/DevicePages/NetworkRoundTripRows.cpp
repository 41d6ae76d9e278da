// The Network page's rows of the ConfigPageRoundTrip test: the Lobby DVR's address, the work mode of
// a two-card recorder switched from each card on its own to bonded, which writes the bonding record
// alone (the reboot each asks for is declined), the second card's MTU of a recorder whose cards stand
// on their own, which writes the multi-card record alone, and a mail password typed in the e-mail
// dialog, which changes the bytes that differ from the stored one.
#include "support/DevcfgRoundTrip.h"

#include "Pages/Config/Services/CEmailSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstddef>
#include <cstring>

namespace
{

constexpr uint32_t NET_GET = 1000;
constexpr uint32_t BOND_GET = 1254;
constexpr size_t BOND_NIC = 16; // the first bond entry's card
constexpr uint32_t CARDS_GET = 1161;
constexpr size_t LAN2_MTU = offsetof(QDR_NETCFG_MULTI, cards[1].mtu);
constexpr uint32_t EMAIL_GET = 1012;
constexpr size_t EMAIL_PASSWORD = 36;

std::vector<size_t> Text(size_t nFrom, const char* pszText)
{
    std::vector<size_t> vecOffsets;
    for (size_t i = 0; i < std::strlen(pszText); ++i)
        vecOffsets.push_back(nFrom + i);
    return vecOffsets;
}

std::vector<size_t> Join(std::initializer_list<std::vector<size_t>> parts)
{
    std::vector<size_t> vecAll;
    for (const std::vector<size_t>& part : parts)
        vecAll.insert(vecAll.end(), part.begin(), part.end());
    std::sort(vecAll.begin(), vecAll.end());
    return vecAll;
}

void DeclineReboot(CDeviceConfig& dialog)
{
    auto* pAnswerer = new CQuestionAnswerer(0);
    pAnswerer->setParent(&dialog);
}

const bool s_bNetworkRows = AddRoundTripRows({
    // "192.0.2.100" becomes "192.0.2.77": three bytes of the first card's address text.
    {"network lobby DVR address",
     CDeviceConfig::ROW_NETWORK,
     65,
     {},
     [](CDeviceConfig& dialog)
     {
         dialog.Form()->m_plineEdit_IPAddress->setText("192.0.2.77");
         DeclineReboot(dialog);
     },
     {"1001/-1"},
     {{{NET_GET, -1}, {12, 13, 14}}}},
    {"network recorder cards to bonded",
     CDeviceConfig::ROW_NETWORK,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         Ui::DeviceWndConfig& ui = *dialog.Form();
         ui.m_pNetWorkModeComboBox->setCurrentIndex(0);
         ui.m_plineEdit_IPAddress->setText("192.0.2.100");
         ui.m_plineEdit_Mask->setText("255.255.255.0");
         ui.m_plineEdit_Gateway->setText("192.0.2.1");
         ui.m_plineEdit_MTU->setText("1500");
         DeclineReboot(dialog);
     },
     {"1255/-1"},
     {{{BOND_GET, -1},
       Join({{4},
             Text(BOND_NIC, "192.0.2.100"),
             Text(BOND_NIC + 144, "255.255.255.0"),
             {BOND_NIC + 292, BOND_NIC + 293, BOND_NIC + 294, BOND_NIC + 295},
             Text(8 + 312, "192.0.2.1")})}},
     [](QuadrelSim::DeviceSetup& setup)
     {
         setup.networkCards = 2;
         setup.bonding = 0;
     }},
    // Each card on its own, the second one configured: its MTU 1500 becomes 1234, both bytes of its
    // field.
    {"network recorder second card MTU",
     CDeviceConfig::ROW_NETWORK,
     196,
     [](int id)
     {
         QDR_NETCFG_MULTI cards{};
         std::vector<uint8_t> vecCards;
         ASSERT_TRUE(QuadrelSim::PeekConfig(id, CARDS_GET, -1, &vecCards));
         ASSERT_EQ(vecCards.size(), sizeof(cards));
         std::memcpy(&cards, vecCards.data(), sizeof(cards));
         std::strcpy(cards.cards[1].address.ipv4, "192.0.2.101");
         std::strcpy(cards.cards[1].gateway.ipv4, "192.0.2.1");
         std::memcpy(vecCards.data(), &cards, sizeof(cards));
         ASSERT_TRUE(QuadrelSim::PokeConfig(id, CARDS_GET, -1, vecCards));
     },
     [](CDeviceConfig& dialog)
     {
         dialog.Form()->m_plineEdit_MTU_6->setText("1234");
         DeclineReboot(dialog);
     },
     {"1162/-1"},
     {{{CARDS_GET, -1}, {LAN2_MTU, LAN2_MTU + 1}}},
     [](QuadrelSim::DeviceSetup& setup)
     {
         setup.networkCards = 2;
         setup.bonding = 0;
     }},
    {"network e-mail password typed in its dialog",
     CDeviceConfig::ROW_NETWORK,
     196,
     [](int id)
     {
         std::vector<uint8_t> vecEmail;
         ASSERT_TRUE(QuadrelSim::PeekConfig(id, EMAIL_GET, -1, &vecEmail));
         std::memcpy(vecEmail.data() + EMAIL_PASSWORD, "abcdefgh", 8);
         ASSERT_TRUE(QuadrelSim::PokeConfig(id, EMAIL_GET, -1, vecEmail));
     },
     [](CDeviceConfig& dialog)
     {
         QTimer::singleShot(0, &dialog,
                            []
                            {
                                auto* pEmail =
                                    qobject_cast<CEmailSettings*>(QApplication::activeModalWidget());
                                ASSERT_NE(pEmail, nullptr);
                                QTest::keyClicks(pEmail->PasswordEdit(), "abcdWXYZ");
                                QTest::mouseClick(pEmail->OkButton(), Qt::LeftButton);
                            });
         dialog.Form()->pEmailBtn->click();
     },
     {"1013/-1"},
     {{{EMAIL_GET, -1}, {40, 41, 42, 43}}}},
});

} // namespace
