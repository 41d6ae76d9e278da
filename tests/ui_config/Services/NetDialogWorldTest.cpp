// What the world's device does with its saved network settings: DDNS registers, PPPoE dials and shows
// its address, and the device's clock keeps its zone and season and is put right by a time server.
#include "support/DevcfgHarness.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CPPPOESettings.h"
#include "Public/CComboBox.h"
#include "Public/RecordFields.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTimeZone>

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{

using Row = CDeviceConfig;

// Byte offset of the PPPoE block in the network record that command 1000 reads and 1001 writes.
// Relative to it: enable word at +0, user name at +4, password at +36, the address the device
// reports at +52.
constexpr size_t PPPOE = 1696;

class NetworkServicesWorld : public CDevcfgFixture
{
protected:
    // A pinned zone of the process: the device log's fields are local fields.
    void SetUp() override
    {
        // The value is copied before setenv runs, because the pointer from getenv may not survive
        // a change of the variable. The flag keeps an unset TZ apart from an empty one, so
        // TearDown can restore either.
        const char* pszOld = std::getenv("TZ");
        m_strOldTz = pszOld != nullptr ? pszOld : "";
        m_bHadTz = pszOld != nullptr;
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        CDevcfgFixture::SetUp();
        // From here a test moves the time itself with AdvanceClock, so waits of seconds or minutes
        // pass at once.
        QuadrelSim::PauseClock();
    }
    void TearDown() override
    {
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
        if (m_bHadTz)
            ::setenv("TZ", m_strOldTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    std::string m_strOldTz;
    bool m_bHadTz = false;

    // Keeps Qt's event loop running between checks and returns false once the limit has passed, so
    // a caller has to test the result.
    static bool WaitFor(const std::function<bool()>& fnDone)
    {
        return QTest::qWaitFor(fnDone, TimeLimit(5000));
    }
};

// Saves DDNS through the real dialogs, follows the registration in the device's own record, then
// reopens the service dialog to see the new state on its label.
TEST_F(NetworkServicesWorld, DdnsShowsSucceedAfterSaveAndReopening)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.86", &id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            FillValid(dialog, true);
            ASSERT_TRUE(RunService(dialog, Form(dialog).pDDNSBtn,
                                   [](CBaseDialog& sub)
                                   {
                                       auto& ddns = static_cast<CDDNSSettings&>(sub);
                                       EXPECT_EQ("Failed", ddns.m_pLable->text()) << "not registered yet";
                                       ddns.m_pcheckBox_EnableDDNS->setChecked(true);
                                       ddns.m_pcomboBox_Protocol->setCurrentIndex(
                                           ddns.m_pcomboBox_Protocol->findData(0));
                                       ddns.m_plineEdit_ServerName->setText("members.example.net");
                                       ddns.m_plineEdit_Domain->setText("yard.example.net");
                                       QTest::mouseClick(ddns.OkButton(), Qt::LeftButton);
                                   }));
            // Has to exist before Save; the dialog owns it as its parent and deletes it.
            auto* pAnswerer = new CQuestionAnswerer(0);
            pAnswerer->setParent(&dialog);
            Save(dialog);
            // Byte 182 of the record is 1 while the device registers and 0 once it is done. It can
            // still be seen as 1 here because the clock has not moved since the save.
            EXPECT_EQ(1, Peek(id, 1010)[4 + 178]) << "registering";
            QuadrelSim::AdvanceClock(5000);
            EXPECT_TRUE(WaitFor([&] { return Peek(id, 1010)[4 + 178] == 0; }));
            QString strStatus;
            ASSERT_TRUE(RunService(dialog, Form(dialog).pDDNSBtn,
                                   [&](CBaseDialog& sub)
                                   {
                                       auto& ddns = static_cast<CDDNSSettings&>(sub);
                                       // The text is copied out while the sub-dialog is still
                                       // there. A hidden label yields an empty string, so the
                                       // right text on an invisible label would still fail.
                                       strStatus =
                                           ddns.m_pLable->isVisible() ? ddns.m_pLable->text() : QString();
                                   }));
            EXPECT_EQ("Succeed", strStatus);
        }));
}

TEST_F(NetworkServicesWorld, PppoeDialsWithAKnownAccountAndShowsItsAddress)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.87", &id);
    ASSERT_TRUE(hDevice->Login());
    QuadrelSim::SetPppoeAccount(id, "dialer", "Dial-pw-1");
    // Reads the whole network record, changes only the PPPoE fields and writes it back, so the
    // other network settings stay as they are.
    const auto dial = [&](uint32_t nEnable, const char* pszPassword)
    {
        std::vector<uint8_t> net = Peek(id, 1000);
        WriteRecordField(net, PPPOE, 4, nEnable);
        // The 48 bytes are the 32 of the user name and the 16 of the password. They end just
        // before the address at +52 and leave no tail of a longer earlier value.
        std::memset(net.data() + PPPOE + 4, 0, 48);
        std::memcpy(net.data() + PPPOE + 4, "dialer", 6);
        std::memcpy(net.data() + PPPOE + 36, pszPassword, std::strlen(pszPassword));
        return QDR_SetDVRConfig(hDevice->GetUserID(), 1001, -1, net.data(),
                                static_cast<uint32_t>(net.size()));
    };
    const auto address = [&]
    { return std::string(reinterpret_cast<const char*>(Peek(id, 1000).data() + PPPOE + 52)); };
    const std::string strExpected = "203.0.113." + std::to_string(id);
    ASSERT_TRUE(dial(1, "Wrong-pw"));
    // The device takes the write even with a wrong password; the failure shows only as an address
    // that is still empty after the time for dialling.
    QuadrelSim::AdvanceClock(6000);
    EXPECT_EQ("", address()) << "an account the world does not know dials nothing";
    ASSERT_TRUE(dial(1, "Dial-pw-1"));
    QuadrelSim::AdvanceClock(5000);
    ASSERT_TRUE(WaitFor([&] { return address() == strExpected; })) << address();
    CPPPOESettings dialog;
    const std::vector<uint8_t> net = Peek(id, 1000);
    std::memcpy(dialog.m_struPPPoECfg.data(), net.data() + PPPOE, CPPPOESettings::RECORD_BYTES);
    dialog.ShowSettings(false);
    EXPECT_EQ(QString::fromStdString(strExpected), dialog.m_plineEdit_IP->text());
    EXPECT_FALSE(dialog.m_plineEdit_IP->isEnabled());
    // No clock step follows: switching PPPoE off has to clear the address at once.
    ASSERT_TRUE(dial(0, "Dial-pw-1"));
    EXPECT_EQ("", address()) << "hung up";
}

// An FTP server that is on needs a host address and a port; one that is off may hold anything.
TEST_F(NetworkServicesWorld, AnEnabledFtpServerNeedsAHostAndAPort)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(188, "192.0.2.90", &id);
    ASSERT_TRUE(hDevice->Login());
    // The last row holds the upper edges that are still taken, first octet 223 and port 65535; one
    // octet higher, 224, is multicast and refused.
    const struct
    {
        uint32_t nEnable;
        const char* pszServer;
        uint32_t nPort;
        bool bTaken;
    } cases[] = {
        {1, "192.0.2.30", 21, true}, {1, "0.0.0.0", 21, false}, {1, "224.0.0.1", 21, false},
        {1, "192.0.2.30", 0, false}, {0, "0.0.0.0", 0, true},   {1, "223.1.1.1", 65535, true},
    };
    // Both write commands must apply the same rule to the same layout: enable at 4, a 16-byte host
    // at 8, port at 24. Their matching reads are 134 and 6103.
    for (const uint32_t nCommand : {135u, 6104u})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::to_string(nCommand) + " " + c.pszServer + ":" + std::to_string(c.nPort));
            std::vector<uint8_t> vecFtp = Peek(id, nCommand == 135 ? 134 : 6103);
            WriteRecordField(vecFtp, 4, 4, c.nEnable);
            std::memset(vecFtp.data() + 8, 0, 16);
            std::memcpy(vecFtp.data() + 8, c.pszServer, std::strlen(c.pszServer));
            WriteRecordField(vecFtp, 24, 4, c.nPort);
            const bool bTaken =
                QDR_SetDVRConfig(hDevice->GetUserID(), nCommand, -1, vecFtp.data(), 108) != QDR_FALSE;
            EXPECT_EQ(c.bTaken, bTaken);
            if (!bTaken)
                EXPECT_EQ(17u, QDR_GetLastError());
        }
}

// Zone -4:30 with summer time from the last Sunday of March 02:00: the clock jumps an hour there.
TEST_F(NetworkServicesWorld, TheDeviceClockKeepsItsZoneAndSeason)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.88", &id);
    std::vector<uint8_t> ntp = Peek(id, 224);
    // Byte 67 holds the signed hours and byte 68 the minutes, which count in the direction of the
    // hours: -4 and 30 give 270 minutes behind UTC.
    ntp[67] = static_cast<uint8_t>(static_cast<int8_t>(-4));
    ntp[68] = 30;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 224, -1, ntp));
    std::vector<uint8_t> dst = Peek(id, 128);
    WriteRecordField(dst, 20, 4, 1);
    dst[24] = 60;
    // Five values for the start, then five for the end: month from 0, week (0 first, 4 last),
    // weekday (0 Sunday), hour, and a value that is 0 here. So 2, 4, 0, 2 is the last Sunday of
    // March at 02:00.
    const uint32_t aRule[] = {2, 4, 0, 2, 0, 9, 4, 0, 3, 0};
    for (size_t i = 0; i < 10; ++i)
        WriteRecordField(dst, 28 + 4 * i, 4, aRule[i]);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 128, -1, dst));
    // 2027-03-28 is the last Sunday of March; 01:59 there is 06:29 UTC.
    const int64_t i64Before =
        QDateTime(QDate(2027, 3, 28), QTime(1, 59), QTimeZone::utc()).toMSecsSinceEpoch();
    const int64_t i64Utc = i64Before + (4 * 60 + 30) * 60000LL;
    // The offset is the wanted UTC minus the world's present time; it stays exact because the
    // clock is paused.
    QuadrelSim::SetDeviceClockOffset(id, i64Utc - QuadrelSim::Now());
    EXPECT_EQ(i64Before, QuadrelSim::DeviceLocalTime(id));
    // The device logs a remote change at its own wall clock: 01:59, then 03:00 a minute later.
    ASSERT_TRUE(hDevice->Login());
    // Writes the time settings back unchanged, only to make the device add a log entry.
    const auto logChange = [&]
    {
        std::vector<uint8_t> vecNtp = Peek(id, 224);
        ASSERT_TRUE(QDR_SetDVRConfig(hDevice->GetUserID(), 225, -1, vecNtp.data(), 80));
    };
    const auto lastLogFields = [&]
    {
        std::vector<QuadrelSim::DeviceLogEntry> log = QuadrelSim::DeviceLog(id);
        // Takes the first match as the latest, so it relies on the log being newest first. With no
        // match, time 0 reads as 01:00 in Berlin, which equals neither expected time.
        const auto it = std::find_if(log.begin(), log.end(), [](const auto& e) { return e.minor == 0x77; });
        const time_t t = it == log.end() ? 0 : static_cast<time_t>(it->time);
        std::tm fields{};
        localtime_r(&t, &fields);
        return QTime(fields.tm_hour, fields.tm_min);
    };
    logChange();
    EXPECT_EQ(QTime(1, 59), lastLogFields());
    QuadrelSim::AdvanceClock(60000);
    EXPECT_EQ(QDateTime(QDate(2027, 3, 28), QTime(3, 0), QTimeZone::utc()).toMSecsSinceEpoch(),
              QuadrelSim::DeviceLocalTime(id));
    logChange();
    EXPECT_EQ(QTime(3, 0), lastLogFields());
    // A reachable time server puts the clock right at its interval: back to world UTC and the zone.
    QuadrelSim::AddTimeServer("ntp.tavirnddns.example");
    // Only the name's 64 bytes are cleared. The zone at 67 and 68 set above stays in the record,
    // and the final check needs it.
    std::memset(ntp.data(), 0, 64);
    std::memcpy(ntp.data(), "ntp.tavirnddns.example", 22);
    ntp[66] = 1;
    WriteRecordField(ntp, 64, 2, 10);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 224, -1, ntp));
    QuadrelSim::AdvanceClock(10 * 60000);
    const int64_t i64Now = QuadrelSim::Now();
    const int64_t i64Local = QuadrelSim::DeviceLocalTime(id);
    const int64_t i64Zone = -(4 * 60 + 30) * 60000LL;
    // The world's date decides whether the season rule applies, so both results are right: 270
    // minutes behind UTC, or 210 in summer time.
    EXPECT_TRUE(i64Local == i64Now + i64Zone || i64Local == i64Now + i64Zone + 3600000) << i64Local - i64Now;
}

// Summer time of a rule that starts after it ends spans the new year; equal dates never hold.
TEST_F(NetworkServicesWorld, ASeasonRuleWrapsTheYearAndEqualDatesNeverHold)
{
    int id = -1;
    AddProfileDevice(196, "192.0.2.91", &id);
    const auto setRule = [&](const std::array<uint32_t, 10>& rule)
    {
        std::vector<uint8_t> vecDst = Peek(id, 128);
        WriteRecordField(vecDst, 20, 4, 1);
        vecDst[24] = 60;
        for (size_t i = 0; i < rule.size(); ++i)
            WriteRecordField(vecDst, 28 + 4 * i, 4, rule[i]);
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, 128, -1, vecDst));
    };
    // Sets the device to the given UTC moment and returns how many minutes its wall clock is
    // ahead. This is the season's share alone only while the device's zone adds nothing, as the 0
    // expected in June confirms.
    const auto biasAt = [&](const QDateTime& utc)
    {
        QuadrelSim::SetDeviceClockOffset(id, utc.toMSecsSinceEpoch() - QuadrelSim::Now());
        return (QuadrelSim::DeviceLocalTime(id) - utc.toMSecsSinceEpoch()) / 60000;
    };
    const auto at = [](int iMonth, int iDay)
    { return QDateTime(QDate(2027, iMonth, iDay), QTime(12, 0), QTimeZone::utc()); };
    // From the first Sunday of October to the first Sunday of April.
    setRule({9, 0, 0, 2, 0, 3, 0, 0, 3, 0});
    // January lies before the April end and December after the October start, so both are in
    // season although the start month is the later one; June lies between end and start.
    EXPECT_EQ(60, biasAt(at(1, 15)));
    EXPECT_EQ(0, biasAt(at(6, 15)));
    EXPECT_EQ(60, biasAt(at(12, 15)));
    // The same day and hour at both ends.
    setRule({2, 4, 0, 2, 0, 2, 4, 0, 2, 0});
    // The 28th of March at noon is just past the shared date, where a season that had wrongly
    // begun would show.
    for (const int iMonth : {1, 3, 7})
        EXPECT_EQ(0, biasAt(at(iMonth, 28))) << iMonth;
}

} // namespace
