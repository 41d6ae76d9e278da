// The network sub-dialogs under the byte oracle: each record seeded with legal random values (a
// device's record through PokeConfig), OK without edits gives every byte back, an edit changes only
// its field, and Cancel or the close button keep the record.
#include "support/SubDialogRoundTrip.h"

#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CDSTSettings.h"
#include "Pages/Config/Services/CEmailSettings.h"
#include "Pages/Config/Services/CFTPSettings.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Pages/Config/Services/CPPPOESettings.h"
#include "Public/CComboBox.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cstring>
#include <string>

namespace
{

using Rng = std::mt19937;
using Record = std::vector<uint8_t>;

// Random letters and digits, 1 to nMax bytes, zero-padded to the field.
void PutWord(Rng& rng, Record& record, size_t nOffset, size_t nWidth, size_t nMax)
{
    // The whole field is cleared first so that bytes past the word are zero. nMax must not exceed
    // nWidth, because the loop below writes up to nMax bytes without a check.
    std::memset(record.data() + nOffset, 0, nWidth);
    // The length is at least 1, so the word is never empty. With nMax one below the width the last
    // byte stays zero; with nMax equal to the width the word can fill the field and leave no
    // terminator.
    const size_t nLength = 1 + rng() % nMax;
    for (size_t i = 0; i < nLength; ++i)
        record[nOffset + i] = static_cast<uint8_t>(i % 5 == 4 ? '0' + rng() % 10 : 'a' + rng() % 26);
}

// Text longer than the field is cut at nWidth, and text that fills it exactly has no terminator;
// anything shorter is zero-padded.
void PutText(Record& record, size_t nOffset, size_t nWidth, const std::string& strText)
{
    std::memset(record.data() + nOffset, 0, nWidth);
    std::memcpy(record.data() + nOffset, strText.data(), std::min(strText.size(), nWidth));
}

// The range is half-open, nFrom up to but not including nTo, and nTo must not pass the end of the
// record. Patterns that call it over a whole record must do so before they write the legal fields.
void PutRandom(Rng& rng, Record& record, size_t nFrom, size_t nTo)
{
    for (size_t i = nFrom; i < nTo; ++i)
        record[i] = static_cast<uint8_t>(rng());
}

// The first octet is 1 to 223, which stays below the multicast range, and the last is 1 to 254, so
// no address ends in 0 or 255. The longest result has 15 characters and fits a 16-byte field with
// its terminator.
std::string HostAddress(Rng& rng)
{
    return std::to_string(1 + rng() % 223) + "." + std::to_string(rng() % 256) + "." +
           std::to_string(rng() % 256) + "." + std::to_string(1 + rng() % 254);
}

// Lists the offsets of a half-open byte range, in the form vecOffsets takes for the bytes an edit
// may change: Span(148, 196) gives the 48 offsets 148 to 195.
std::vector<size_t> Span(size_t nFrom, size_t nTo)
{
    std::vector<size_t> vecOffsets;
    for (size_t i = nFrom; i < nTo; ++i)
        vecOffsets.push_back(i);
    return vecOffsets;
}

// Selecting the old text makes the first key replace it. Typing through key events, unlike
// setText, puts the text through the field's validator as a user's input would go.
void Retype(QLineEdit* pEdit, const QString& strText)
{
    pEdit->selectAll();
    QTest::keyClicks(pEdit, strText);
}

// Builds a row's handBack from a pointer to the dialog's record member; Dialog and N are deduced
// from it. The downcast is unchecked, so the row's open must create that same Dialog type.
template <class Dialog, size_t N>
std::function<void(QDialog&, Record&)> HandBack(std::array<uint8_t, N> Dialog::*pRecord)
{
    return [pRecord](QDialog& dialog, Record& copy)
    {
        const auto& record = static_cast<Dialog&>(dialog).*pRecord;
        copy.assign(record.begin(), record.end());
    };
}

// N comes from the dialog's own array, so the copy must hold at least N bytes.
template <class Dialog, size_t N> void Load(std::array<uint8_t, N>& record, const Record& copy)
{
    std::memcpy(record.data(), copy.data(), N);
}

SubDialogRow DdnsRow()
{
    SubDialogRow row;
    row.strName = "DDNS domain";
    row.nCommand = 1010;
    // On, on a service that has a server; every entry's texts, ports and status at random.
    row.pattern = [](Rng& rng, Record& record)
    {
        // Random bytes go in first and the legal fields are written over them. What stays random
        // is data that has to come back unchanged.
        PutRandom(rng, record, 0, record.size());
        record[0] = 1;
        record[1] = static_cast<uint8_t>(std::array<int, 3>{0, 1, 3}[rng() % 3]);
        for (size_t e = 0; e < 10; ++e)
        {
            // Ten entries of 188 bytes follow a 4-byte head, so entry 3 starts at 568. The first
            // two texts keep room for a terminator, while the two 64-byte ones may fill their
            // field.
            const size_t nEntry = 4 + 188 * e;
            PutWord(rng, record, nEntry, 32, 31);
            PutWord(rng, record, nEntry + 32, 16, 15);
            PutWord(rng, record, nEntry + 48, 64, 64);
            PutWord(rng, record, nEntry + 112, 64, 64);
        }
    };
    row.open = [](QWidget* pParent, Record& copy) -> QDialog*
    {
        auto* p = new CDDNSSettings(pParent);
        p->m_wDeviceType = 196;
        Load<CDDNSSettings>(p->m_struDDNSCfg, copy);
        p->ShowSettings();
        return p;
    };
    row.handBack = HandBack(&CDDNSSettings::m_struDDNSCfg);
    row.edit = [](QDialog& dialog)
    { Retype(static_cast<CDDNSSettings&>(dialog).m_plineEdit_Domain, "yard.example.org"); };
    // The offsets are fixed before the pattern draws the service in byte 1, so the domain field of
    // each service it can pick is listed. For service 3 that is 4 + 564 + 48 = 616 up to 680.
    for (const size_t nType : {0, 1, 3})
        for (const size_t nAt : Span(4 + 188 * nType + 48, 4 + 188 * nType + 112))
            row.vecOffsets.push_back(nAt);
    return row;
}

SubDialogRow EmailRow()
{
    SubDialogRow row;
    row.strName = "mail server";
    row.nCommand = 1012;
    row.pattern = [](Rng& rng, Record& record)
    {
        // The first four bytes are left as they came; random data starts behind them.
        PutRandom(rng, record, 4, record.size());
        PutWord(rng, record, 4, 32, 31);
        PutWord(rng, record, 36, 32, 31);
        PutWord(rng, record, 68, 32, 31);
        // This field repeats the word at offset 4. Reading that word as a C string is bounded
        // because PutWord was limited to 31 of its 32 bytes, which leaves a zero at the end.
        PutText(record, 100, 48, std::string(reinterpret_cast<const char*>(record.data() + 4)));
        PutText(record, 148, 48, "smtp" + std::to_string(rng() % 100) + ".example.org");
        // Three 80-byte entries, each a 32-byte word and a 48-byte address, start at 244, 324 and
        // 404 and end at 484, where the single-byte settings begin.
        for (size_t r = 0; r < 3; ++r)
        {
            PutWord(rng, record, 244 + 80 * r, 32, 31);
            PutText(record, 276 + 80 * r, 48, "guard" + std::to_string(r) + "@example.org");
        }
        record[484] = static_cast<uint8_t>(rng() % 2);
        record[485] = 1;
        record[486] = static_cast<uint8_t>(std::array<int, 6>{1, 3, 5, 10, 15, 30}[rng() % 6]);
        record[487] = static_cast<uint8_t>(rng() % 2);
        WriteRecordField(record, 488, 2, 1 + rng() % 65535);
    };
    row.open = [](QWidget* pParent, Record& copy) -> QDialog*
    {
        auto* p = new CEmailSettings(pParent);
        p->m_wDeviceType = 196;
        p->m_bNoReboot = true;
        Load<CEmailSettings>(p->m_struEmailCfg, copy);
        p->ShowSettings();
        return p;
    };
    row.handBack = HandBack(&CEmailSettings::m_struEmailCfg);
    row.edit = [](QDialog& dialog)
    { Retype(static_cast<CEmailSettings&>(dialog).m_plineEdit_SMTP, "mail.example.org"); };
    // The whole 48-byte field counts, not just the typed length: replacing "smtp37.example.org"
    // with the shorter "mail.example.org" also clears bytes behind the new text.
    row.vecOffsets = Span(148, 196);
    return row;
}

SubDialogRow AdvanceRow()
{
    SubDialogRow row;
    row.strName = "advanced network DNS 2";
    // This row sets a record size and no command, so the test runs it without a device.
    row.nSize = CNetAdvanceSettings::RECORD_BYTES;
    // Each address IPv4 with IPv6 "::", or IPv6 with IPv4 "0.0.0.0", as the device keeps them.
    row.pattern = [](Rng& rng, Record& record)
    {
        for (const size_t nAt : {0, 144, 288})
        {
            // Each of the three addresses draws its family separately, so one record can mix IPv4
            // and IPv6. An address takes 144 bytes, 16 for the IPv4 text and 128 for the IPv6
            // text.
            const bool bV4 = rng() % 2 == 0;
            PutText(record, nAt, 16, bV4 ? HostAddress(rng) : "0.0.0.0");
            PutText(record, nAt + 16, 128, bV4 ? "::" : "2001:db8::" + std::to_string(1 + rng() % 999));
        }
        WriteRecordField(record, 432, 2, rng() % 65536);
    };
    row.open = [](QWidget* pParent, Record& copy) -> QDialog*
    {
        auto* p = new CNetAdvanceSettings(true, pParent);
        Load<CNetAdvanceSettings>(p->m_struNetAdvance, copy);
        p->ShowSettings();
        return p;
    };
    row.handBack = HandBack(&CNetAdvanceSettings::m_struNetAdvance);
    row.edit = [](QDialog& dialog)
    { Retype(static_cast<CNetAdvanceSettings&>(dialog).m_plineEdit_DNS2, "192.0.2.53"); };
    // Both halves of the second address belong to the field, since typing an IPv4 address over an
    // IPv6 seed has to change the IPv6 text too.
    row.vecOffsets = Span(144, 288);
    return row;
}

void FtpPattern(Rng& rng, Record& record)
{
    // Offsets 84 to 107 overlap none of the fields below, so they stay random and must survive OK.
    // The two words at 28 and 60 may fill their fields without a terminator.
    PutRandom(rng, record, 84, 108);
    WriteRecordField(record, 4, 4, 1);
    PutText(record, 8, 16, HostAddress(rng));
    WriteRecordField(record, 24, 4, 1 + rng() % 65535);
    PutWord(rng, record, 28, 32, 32);
    PutWord(rng, record, 60, 16, 16);
    WriteRecordField(record, 76, 4, rng() % 3);
    WriteRecordField(record, 80, 2, 1 + rng() % 3);
    WriteRecordField(record, 82, 2, 1 + rng() % 2);
}

// The main or the second server of a device that has both; the other record stays off.
SubDialogRow FtpRow(bool bSecond)
{
    // Both rows share one pattern because the two records have the same layout; only the command,
    // the target member and the tab differ.
    SubDialogRow row;
    row.strName = bSecond ? "second FTP user" : "main FTP user";
    row.iProfile = 188;
    row.nCommand = bSecond ? 6103 : 134;
    row.pattern = FtpPattern;
    row.open = [bSecond](QWidget* pParent, Record& copy) -> QDialog*
    {
        auto* p = new CFTPSettings(pParent);
        Load<CFTPSettings>(bSecond ? p->m_struSecondFtpCfg : p->m_struFtpCfg, copy);
        // Set for both rows and before ShowSettings, so the main server is also tested in the
        // dialog of a two-server device.
        p->m_bSecondFtp = true;
        p->ShowSettings();
        return p;
    };
    row.handBack =
        bSecond ? HandBack(&CFTPSettings::m_struSecondFtpCfg) : HandBack(&CFTPSettings::m_struFtpCfg);
    row.edit = [bSecond](QDialog& dialog)
    {
        auto& ftp = static_cast<CFTPSettings&>(dialog);
        // The tab and the widget set must use the same index, or the typing would go to the other
        // server's user field.
        ftp.m_pFTPtabWidget->setCurrentIndex(bSecond ? 1 : 0);
        Retype(ftp.TabWidgets(bSecond ? 1 : 0).pUser, "uploader");
    };
    row.vecOffsets = Span(28, 60);
    return row;
}

SubDialogRow PppoeRow()
{
    SubDialogRow row;
    row.strName = "PPPoE user";
    row.nSize = CPPPOESettings::RECORD_BYTES;
    row.pattern = [](Rng& rng, Record& record)
    {
        WriteRecordField(record, 0, 4, 1);
        PutWord(rng, record, 4, 32, 32);
        PutWord(rng, record, 36, 16, 16);
        PutText(record, 52, 16, "203.0.113." + std::to_string(1 + rng() % 254));
        // Offsets 68 to 195 are not part of the edit and keep random data, which shows whether OK
        // gives them back.
        PutRandom(rng, record, 68, 196);
    };
    row.open = [](QWidget* pParent, Record& copy) -> QDialog*
    {
        auto* p = new CPPPOESettings(pParent);
        Load<CPPPOESettings>(p->m_struPPPoECfg, copy);
        p->ShowSettings(false);
        return p;
    };
    row.handBack = HandBack(&CPPPOESettings::m_struPPPoECfg);
    row.edit = [](QDialog& dialog)
    { Retype(static_cast<CPPPOESettings&>(dialog).m_plineEdit_User, "dialer7"); };
    // The user name takes 32 bytes and its seed may use all of them, so typing the seven
    // characters of "dialer7" can clear up to 25 bytes behind it.
    row.vecOffsets = Span(4, 36);
    return row;
}

SubDialogRow NtpRow()
{
    SubDialogRow row;
    row.strName = "NTP interval";
    row.nCommand = 224;
    row.pattern = [](Rng& rng, Record& record)
    {
        PutRandom(rng, record, 0, record.size());
        const char* const aszFixed[] = {"pool.ntp.org", "time.nist.gov"};
        // Half of the records use one of the two fixed servers and the other half a random name,
        // which may fill all 64 bytes.
        if (rng() % 2 == 0)
            PutText(record, 0, 64, aszFixed[rng() % 2]);
        else
            PutWord(rng, record, 0, 64, 64);
        WriteRecordField(record, 64, 2, 1 + rng() % 10080);
        record[66] = 1;
        const int iCode = std::array<int, 6>{-12, -4, 0, 2001, 2006, 13}[rng() % 6];
        // The hour and minute come from the dialog's own zone conversion, so the record holds a
        // pair that belongs to a zone code.
        const auto [iHour, iMinute] = CNTPSettings::ZoneOffsets(iCode);
        // The hour is a signed byte: -4 is stored as 252. The casts keep its bit pattern.
        record[67] = static_cast<uint8_t>(static_cast<int8_t>(iHour));
        record[68] = static_cast<uint8_t>(iMinute);
        WriteRecordField(record, 70, 2, 1 + rng() % 65535);
    };
    row.open = [](QWidget* pParent, Record& copy) -> QDialog*
    {
        auto* p = new CNTPSettings(pParent);
        Load<CNTPSettings>(p->m_struNTPCfg, copy);
        p->ShowSettings();
        return p;
    };
    row.handBack = HandBack(&CNTPSettings::m_struNTPCfg);
    row.edit = [](QDialog& dialog) { Retype(static_cast<CNTPSettings&>(dialog).m_plineEdit_Time, "30"); };
    // Both bytes of the interval may change: a seed of 10080 is 0x2760, and typing 30 makes it
    // 0x001E.
    row.vecOffsets = {64, 65};
    return row;
}

SubDialogRow DstRow()
{
    SubDialogRow row;
    row.strName = "daylight saving start week";
    row.nCommand = 128;
    row.pattern = [](Rng& rng, Record& record)
    {
        PutRandom(rng, record, 4, record.size());
        WriteRecordField(record, 20, 4, 1);
        record[24] = static_cast<uint8_t>(30 * (1 + rng() % 4));
        // Two rule blocks of four 4-byte numbers start at 28 and 48. Offsets 44 to 47 lie between
        // them and stay random.
        for (const size_t nAt : {28, 48})
        {
            WriteRecordField(record, nAt, 4, rng() % 12);
            WriteRecordField(record, nAt + 4, 4, rng() % 3); // "The last" is the edit
            WriteRecordField(record, nAt + 8, 4, rng() % 7);
            WriteRecordField(record, nAt + 12, 4, rng() % 24);
        }
    };
    row.open = [](QWidget* pParent, Record& copy) -> QDialog*
    {
        auto* p = new CDSTSettings(pParent);
        Load<CDSTSettings>(p->m_struDSTCfg, copy);
        p->ShowSettings();
        return p;
    };
    row.handBack = HandBack(&CDSTSettings::m_struDSTCfg);
    // The pattern draws only 0 to 2 for this field, so index 4 always differs from the seed and
    // the edit is a real change.
    row.edit = [](QDialog& dialog)
    { static_cast<CDSTSettings&>(dialog).m_pStartIndexComboBox->setCurrentIndex(4); };
    row.vecOffsets = Span(32, 36);
    return row;
}

// The constant exists for its initializer, which registers the rows before the tests are listed.
// Keep it above the instantiation that reads SubDialogRows().
const bool s_bNetRows = AddSubDialogRows(
    {DdnsRow(), EmailRow(), AdvanceRow(), FtpRow(false), FtpRow(true), PppoeRow(), NtpRow(), DstRow()});

class SubDialogRoundTrip : public CDevcfgFixture, public ::testing::WithParamInterface<SubDialogRow>
{
};

INSTANTIATE_TEST_SUITE_P(NetDialogs, SubDialogRoundTrip, ::testing::ValuesIn(SubDialogRows()),
                         [](const ::testing::TestParamInfo<SubDialogRow>& info)
                         {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "DDNS domain" becomes "DDNS_domain". Row names must still
                             // differ after the replacement. The cast to unsigned char keeps
                             // isalnum defined for negative chars.
                             std::string strName;
                             for (const char c : info.param.strName)
                                 strName += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return strName;
                         });

TEST_P(SubDialogRoundTrip, OkWritesOnlyTheEditedFieldCancelAndCloseKeepTheRecord)
{
    const SubDialogRow& row = GetParam();
    // Rows with a command get a device world of their profile, created once and shared by the
    // three seeds; rows without one pass -1.
    const int id = row.nCommand != 0 ? AddWorld(ProfileSetup(row.iProfile, "192.0.2.81")) : -1;
    // The seeds are fixed so a failure can be repeated, and EXPECT lets the remaining seeds run
    // after one fails.
    for (const uint32_t nSeed : {7u, 1234u, 99u})
        EXPECT_TRUE(RunSubDialogRowAllEnds(row, id, nSeed));
}

} // namespace
