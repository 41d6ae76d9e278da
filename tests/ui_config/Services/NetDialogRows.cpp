// The byte oracle of the SNMP, UPnP and Wi-Fi dialogs on legal random records of their own: OK after an
// edit writes only the edited fields, OK unchanged gives every byte back, Cancel and close keep the
// copy; no stored secret reaches a widget.
#include "NetDialogsSupport.h"

#include "support/SubDialogRoundTrip.h"

#include <QCheckBox>
#include <QRadioButton>

namespace
{

// Lower-case letters, 1 to nMax of them (sometimes the whole field).
void Letters(std::mt19937& rng, std::vector<uint8_t>& record, size_t nOffset, size_t nWidth, size_t nMin = 1)
{
    // Clearing the field first leaves zeros behind a shorter text.
    std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(nOffset), nWidth, 0);
    // One draw in four fills the field and leaves no terminator; the others give nMin to nWidth
    // letters. With width 63 and minimum 8 that is 8 + rng() % 56, so 8 to 63. nMin must not
    // exceed nWidth, or the unsigned subtraction wraps.
    const size_t nLength = rng() % 4 == 0 ? nWidth : nMin + rng() % (nWidth - nMin + 1);
    for (size_t i = 0; i < nLength; ++i)
        record[nOffset + i] = static_cast<uint8_t>('a' + rng() % 26);
}

// Copies the first iWidth bytes of the number as it lies in memory, which on a little-endian
// machine are its low bytes: 1234 with width 2 is stored as D2 04. iWidth must be at most 4.
void Put(std::vector<uint8_t>& record, size_t nOffset, uint32_t nValue, int iWidth)
{
    std::memcpy(record.data() + nOffset, &nValue, static_cast<size_t>(iWidth));
}

void Address(std::mt19937& rng, std::vector<uint8_t>& record, size_t nOffset, bool bMask = false)
{
    const std::string strText =
        bMask ? std::string("255.255.255.0") : "192.0.2." + std::to_string(1 + rng() % 200);
    std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(nOffset), 16, 0);
    std::memcpy(record.data() + nOffset, strText.data(), strText.size());
}

// Leaves the first four bytes as they came. Patterns call it first, because it would overwrite any
// legal field written before it.
void RandomBytes(std::mt19937& rng, std::vector<uint8_t>& record)
{
    for (size_t i = 4; i < record.size(); ++i)
        record[i] = static_cast<uint8_t>(rng());
}

// Clicks near the left edge, where the check mark or radio circle sits. The default click goes to
// the centre, which can miss the sensitive area when the widget is wider than its label.
void ClickBox(QAbstractButton* pButton)
{
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(6, pButton->height() / 2));
}

// The cast is unchecked, so a row's handBack and edit must name the same dialog type that its open
// creates.
template <typename T> T& As(QDialog& dialog)
{
    return static_cast<T&>(dialog);
}

// The second argument is a count, not an end: Range(108, 32) gives 108 to 139.
std::vector<size_t> Range(size_t nFrom, size_t nCount)
{
    std::vector<size_t> vecOffsets;
    for (size_t i = 0; i < nCount; ++i)
        vecOffsets.push_back(nFrom + i);
    return vecOffsets;
}

SubDialogRow SnmpRow()
{
    SubDialogRow row;
    row.strName = "SNMP port and v3 switch";
    row.nSize = CSNMPSettings::RECORD_BYTES;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        // Random bytes cover everything behind the head, then the fields that have a legal range
        // are written over them.
        RandomBytes(rng, record);
        for (size_t i = 4; i < 7; ++i)
            record[i] = static_cast<uint8_t>(rng() % 2);
        record[4] = 1; // a community to check
        Put(record, 10, 1 + rng() % 65535, 2);
        Letters(rng, record, 12, 32);
        Letters(rng, record, 44, 32);
        Letters(rng, record, 76, 64);
        Put(record, 140, 1 + rng() % 65535, 2);
        // Two user blocks of 72 bytes start at 144 and 216. Each holds a name, a level from 1 to 3
        // at +32, two choices at +33 and +34, and two passwords of 8 to 16 letters at +40 and +56.
        for (const size_t nUser : {144u, 216u})
        {
            Letters(rng, record, nUser, 32);
            record[nUser + 32] = static_cast<uint8_t>(1 + rng() % 3);
            record[nUser + 33] = static_cast<uint8_t>(rng() % 2);
            record[nUser + 34] = static_cast<uint8_t>(rng() % 2);
            Letters(rng, record, nUser + 40, 16, 8);
            Letters(rng, record, nUser + 56, 16, 8);
        }
    };
    // OpenSnmp returns an owning pointer; release() gives up that ownership, so the caller gets a
    // plain pointer as from the other rows.
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    { return OpenSnmp(pParent, copy, true).release(); };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto& record = As<CSNMPSettings>(dialog).m_struSnmpCfg;
        copy.assign(record.begin(), record.end());
    };
    row.edit = [](QDialog& dialog)
    {
        auto& snmp = As<CSNMPSettings>(dialog);
        snmp.PortEdit()->selectAll();
        QTest::keyClicks(snmp.PortEdit(), QStringLiteral("1234"));
        ClickBox(snmp.EnableV3Box());
    };
    // Offset 6 is the v3 switch and 10 and 11 are the port. The click toggles the switch, so byte
    // 6 changes whichever way the seed set it.
    row.vecOffsets = {6, 10, 11};
    return row;
}

SubDialogRow UpnpRow()
{
    SubDialogRow row;
    row.strName = "UPnP switch";
    row.nSize = UPnPSettings::RECORD_BYTES;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        RandomBytes(rng, record);
        Put(record, 4, rng() % 2, 2);
        // The three port entries lie 16 bytes apart, with the port at +2. It is drawn from 1 up,
        // so no entry has port 0.
        for (const size_t nPort : {152u, 168u, 184u})
            Put(record, nPort + 2, 1 + rng() % 65535, 2);
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new UPnPSettings(pParent);
        std::memcpy(pDialog->m_struUpnpCfg.data(), copy.data(), copy.size());
        pDialog->ShowSettings();
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto& record = As<UPnPSettings>(dialog).m_struUpnpCfg;
        copy.assign(record.begin(), record.end());
    };
    row.edit = [](QDialog& dialog) { ClickBox(As<UPnPSettings>(dialog).EnableBox()); };
    // Besides the switch at 4 and 5, the edit may change the number at 6 and the one that opens
    // each port entry. The ports themselves, at +2 of each entry, are not listed and must come
    // back unchanged.
    row.vecOffsets = {4, 5, 6, 7, 152, 153, 168, 169, 184, 185};
    return row;
}

// A legal Wi-Fi record of any security mode, with stored keys and passwords.
void WifiPattern(std::mt19937& rng, std::vector<uint8_t>& record)
{
    RandomBytes(rng, record);
    Address(rng, record, 4);
    Address(rng, record, 20, true);
    Put(record, 44, rng() % 2, 4);
    Put(record, 48, rng() % 2, 4);
    Address(rng, record, 52);
    Address(rng, record, 68);
    Address(rng, record, 84);
    Letters(rng, record, 108, 32);
    Put(record, 140, rng() % 2, 4);
    // The mode is kept in a local because it decides how the bytes from 148 on are laid out; the
    // same offsets hold different fields in each group below.
    const uint32_t nMode = rng() % 6;
    Put(record, 144, nMode, 4);
    switch (nMode)
    {
    case 1:
        for (const size_t nField : {148u, 152u, 156u})
            Put(record, nField, rng() % 2, 4);
        // The number at 160 ranges over 0 to 3, matching the four keys of 33 bytes each that
        // follow at 164, 197, 230 and 263.
        Put(record, 160, rng() % 4, 4);
        for (size_t i = 0; i < 4; ++i)
            Letters(rng, record, 164 + 33 * i, 33);
        break;
    case 2:
    case 4:
        Letters(rng, record, 152, 63, 8);
        // The length is measured from the text just written, so the text must come first. strnlen
        // stops at 63 because a full field has no terminator there; the byte behind it, at 215, is
        // a separate choice.
        Put(record, 148,
            static_cast<uint32_t>(::strnlen(reinterpret_cast<const char*>(record.data() + 152), 63)), 4);
        record[215] = static_cast<uint8_t>(rng() % 2);
        break;
    case 3:
    case 5:
    {
        record[148] = static_cast<uint8_t>(rng() % 2);
        const uint8_t byMethod = static_cast<uint8_t>(rng() % 3);
        record[149] = byMethod;
        record[152] = static_cast<uint8_t>(rng() % 2);
        record[153] = static_cast<uint8_t>(rng() % (byMethod == 1 ? 3 : 2));
        // The range depends on the method drawn above: method 1 allows three values here, the
        // others two.
        record[154] = static_cast<uint8_t>(rng() % 2);
        record[155] = static_cast<uint8_t>(rng() % 2);
        for (const size_t nText : {156u, 188u, 220u})
            Letters(rng, record, nText, 32);
        break;
    }
    // Mode 0 sets no security fields, so the bytes from 148 on stay random and still have to come
    // back as they were.
    default:
        break;
    }
}

// The dialog keeps a pointer to the capability object, so that object must outlive it. The caller
// still has to fill the records and call ShowSettings.
CWifiSettings* NewWifi(QWidget* pParent)
{
    auto* pDialog = new CWifiSettings(pParent);
    pDialog->m_pNetCap = &WpsCapability();
    return pDialog;
}

SubDialogRow WifiRow()
{
    SubDialogRow row;
    row.strName = "Wi-Fi network name";
    row.nSize = CWifiSettings::WIFI_BYTES;
    row.pattern = WifiPattern;
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        CWifiSettings* pDialog = NewWifi(pParent);
        std::memcpy(pDialog->m_struWifiCfg.data(), copy.data(), copy.size());
        pDialog->ShowSettings();
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto& record = As<CWifiSettings>(dialog).m_struWifiCfg;
        copy.assign(record.begin(), record.end());
    };
    row.edit = [](QDialog& dialog)
    {
        QLineEdit* pSsid = As<CWifiSettings>(dialog).SsidEdit();
        pSsid->selectAll();
        QTest::keyClicks(pSsid, QStringLiteral("Yard-AP"));
    };
    // The whole 32-byte name counts, as a long seed leaves bytes to clear behind "Yard-AP". The
    // seed has only lower-case letters, so the typed capitals always make a change.
    row.vecOffsets = Range(108, 32);
    return row;
}

// The Wi-Fi dialog over a fixed legal network, the row's own record one of the others.
CWifiSettings* WifiOver(QWidget* pParent)
{
    // All bytes except the name are zero, so the security mode is 0 and no key is stored. Callers
    // copy their own record in afterwards and then call ShowSettings.
    CWifiSettings* pDialog = NewWifi(pParent);
    std::vector<uint8_t> wifi(CWifiSettings::WIFI_BYTES, 0);
    std::memcpy(wifi.data() + 108, "Office-5G", 9);
    std::memcpy(pDialog->m_struWifiCfg.data(), wifi.data(), wifi.size());
    return pDialog;
}

SubDialogRow WorkModeRow()
{
    SubDialogRow row;
    row.strName = "Wi-Fi NIC mode";
    row.nSize = CWifiSettings::WORK_MODE_BYTES;
    // Only the mode is written; the rest of the record stays as it was handed in.
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record) { Put(record, 4, rng() % 2, 4); };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        CWifiSettings* pDialog = WifiOver(pParent);
        std::memcpy(pDialog->m_struWifiWorkMode.data(), copy.data(), copy.size());
        pDialog->ShowSettings();
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto& record = As<CWifiSettings>(dialog).m_struWifiWorkMode;
        copy.assign(record.begin(), record.end());
    };
    row.edit = [](QDialog& dialog)
    {
        QComboBox* pNic = As<CWifiSettings>(dialog).WorkModeBox();
        // Flips between entries 0 and 1, so the edit is a change for either seed. It relies on the
        // current index being one of those two.
        pNic->setCurrentIndex(1 - pNic->currentIndex());
    };
    row.vecOffsets = Range(4, 4);
    return row;
}

SubDialogRow WpsRow()
{
    SubDialogRow row;
    row.strName = "WPS switch";
    row.nSize = CWifiSettings::WPS_BYTES;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        RandomBytes(rng, record);
        // The switch is limited to 0 or 1; every byte behind it stays random and must survive the
        // click.
        record[4] = static_cast<uint8_t>(rng() % 2);
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        CWifiSettings* pDialog = WifiOver(pParent);
        std::memcpy(pDialog->m_struWpsCfg.data(), copy.data(), copy.size());
        pDialog->ShowSettings();
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto& record = As<CWifiSettings>(dialog).m_struWpsCfg;
        copy.assign(record.begin(), record.end());
    };
    row.edit = [](QDialog& dialog) { ClickBox(As<CWifiSettings>(dialog).WpsBox()); };
    row.vecOffsets = {4};
    return row;
}

SubDialogRow WpsConnectRow()
{
    SubDialogRow row;
    row.strName = "WPS connect by the access point's PIN";
    row.nSize = CWifiSettings::WPS_CONNECT_BYTES;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& record)
    {
        RandomBytes(rng, record);
        record[4] = static_cast<uint8_t>(rng() % 2);
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        CWifiSettings* pDialog = WifiOver(pParent);
        // WPS is turned on in its own record before ShowSettings, so that the connection controls
        // can take the clicks and keys of the edit. This row checks only the connect record.
        pDialog->m_struWpsCfg[4] = 1;
        std::memcpy(pDialog->m_struWpsConnect.data(), copy.data(), copy.size());
        pDialog->ShowSettings();
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        const auto& record = As<CWifiSettings>(dialog).m_struWpsConnect;
        copy.assign(record.begin(), record.end());
    };
    row.edit = [](QDialog& dialog)
    {
        auto& wifi = As<CWifiSettings>(dialog);
        // The PIN method is chosen before its fields are filled. The PIN must pass the WPS check
        // digit, and 12345670 does: 3 * (1 + 3 + 5 + 7) + 2 + 4 + 6 + 0 = 60, a multiple of 10.
        ClickBox(wifi.ApPinRadio());
        QTest::keyClicks(wifi.RouterPinEdit(), QStringLiteral("12345670"));
        QTest::keyClicks(wifi.WpsSsidEdit(), QStringLiteral("Lab-Ent"));
    };
    // The edit sets the method, the PIN and the network name together, so the offsets span one
    // block from 4 to 47 instead of a single field.
    row.vecOffsets = Range(4, 44);
    return row;
}

// The initializer registers the rows before the tests are listed; the bool itself carries no
// information.
const bool s_bNetRows =
    AddSubDialogRows({SnmpRow(), UpnpRow(), WifiRow(), WorkModeRow(), WpsRow(), WpsConnectRow()});

class SubDialogRoundTrip : public CDevcfgFixture, public ::testing::WithParamInterface<SubDialogRow>
{
};

// Tests are named by position, so a row inserted in the middle renames those after it. The row's
// own name would need cleaning first, as spaces and apostrophes are not allowed here.
INSTANTIATE_TEST_SUITE_P(Netdlg2, SubDialogRoundTrip, ::testing::ValuesIn(SubDialogRows()),
                         [](const ::testing::TestParamInfo<SubDialogRow>& info)
                         { return "row" + std::to_string(info.index); });

TEST_P(SubDialogRoundTrip, OkWritesOnlyTheRowsOffsetsCancelAndCloseLeaveTheRecord)
{
    // No row here sets a command, so there is no device to address and -1 is passed.
    for (const uint32_t nSeed : {7u, 1234u, 99u, 5u})
        EXPECT_TRUE(RunSubDialogRowAllEnds(GetParam(), -1, nSeed));
}

// The mapping state goes back exactly as it came, whatever the edit.
TEST_F(SubDialogRoundTrip, TheUpnpStateBlockIsNeverTouched)
{
    // This is a plain TEST_F on a parameterized fixture, so GetParam() must not be called in it.
    std::mt19937 rng(3);
    UPnPSettings dialog;
    for (uint8_t& byte : dialog.m_struUpnpNatState)
        byte = static_cast<uint8_t>(rng());
    const auto before = dialog.m_struUpnpNatState;
    // The switch starts off, so the single click below turns it on.
    WriteRecordField(dialog.m_struUpnpCfg, 4, 2, 0u);
    dialog.ShowSettings();
    dialog.show();
    ClickBox(dialog.EnableBox());
    for (int i = 0; i < 3; ++i)
        dialog.PortEdit(i)->setText(QString::number(8000 + i));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // Without an accepted OK the comparison of the state block would pass without having tested
    // anything.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_struUpnpNatState, before);
    // The first port entry starts at 152 and keeps its port at +2, so the 8000 typed into field 0
    // is expected at 154.
    EXPECT_EQ(ReadU16(dialog.m_struUpnpCfg, 154), 8000);
    EXPECT_EQ(ReadU16(dialog.m_struUpnpCfg, 6), 1);
}

// Stored communities, keys and passwords never reach a widget; their fields say "unchanged".
TEST_F(SubDialogRoundTrip, NoStoredSecretReachesAWidget)
{
    const std::string strSecret = "Stored#secret";
    QWidget parent;
    {
        std::vector<uint8_t> snmp(CSNMPSettings::RECORD_BYTES, 0);
        snmp[4] = snmp[6] = 1;
        // Offsets 12 and 44 are the communities; the others are the two passwords of each user, at
        // +40 and +56 from 144 and 216. The 13-character secret leaves a terminator even in a
        // 16-byte field.
        for (const size_t nAt : {12u, 44u, 184u, 200u, 256u, 272u})
            std::memcpy(snmp.data() + nAt, strSecret.data(), std::min<size_t>(strSecret.size(), 16));
        std::memcpy(snmp.data() + 144, "rw", 2);
        std::memcpy(snmp.data() + 216, "ro", 2);
        // Both users get level 3, the highest the SNMP pattern uses.
        snmp[176] = snmp[248] = 3;
        const std::unique_ptr<CSNMPSettings> pSnmp = OpenSnmp(&parent, snmp, true);
        pSnmp->show();
        // Searching for the start of the secret also catches a widget that shows only a shortened
        // copy.
        ExpectNoSecret(*pSnmp, "Stored#");
        for (QLineEdit* pEdit :
             {pSnmp->ReadCommunityEdit(), pSnmp->User(0).pAuthPassword, pSnmp->User(1).pPrivConfirm})
        {
            EXPECT_EQ(pEdit->placeholderText(), "unchanged");
            EXPECT_EQ(pEdit->echoMode(), QLineEdit::Password);
        }
    }
    // The three modes cover the three layouts that store secrets: four keys at 164, one text at
    // 152, and a password at 220 next to a user name at 188.
    for (const uint32_t nMode : {1u, 4u, 3u})
    {
        SCOPED_TRACE(nMode);
        CWifiSettings wifi(&parent);
        std::memcpy(wifi.m_struWifiCfg.data() + 108, "Office-5G", 9);
        WriteRecordField(wifi.m_struWifiCfg, 144, 4, nMode);
        if (nMode == 1)
            for (size_t i = 0; i < 4; ++i)
                std::memcpy(wifi.m_struWifiCfg.data() + 164 + 33 * i, strSecret.data(), strSecret.size());
        else if (nMode == 4)
            std::memcpy(wifi.m_struWifiCfg.data() + 152, strSecret.data(), strSecret.size());
        else
        {
            // The user name is not a secret and may be shown, so it does not contain the searched
            // text.
            std::memcpy(wifi.m_struWifiCfg.data() + 188, "operator", 8);
            std::memcpy(wifi.m_struWifiCfg.data() + 220, strSecret.data(), strSecret.size());
        }
        wifi.ShowSettings();
        wifi.show();
        ExpectNoSecret(wifi, "Stored#");
        EXPECT_EQ(wifi.KeyEdit(0)->placeholderText(), "unchanged");
        // OK keeps what is stored.
        const auto before = wifi.m_struWifiCfg;
        // Any earlier balloon is removed, so the text printed if OK is refused comes from this
        // click.
        CToolTip::HideText();
        QTest::mouseClick(wifi.OkButton(), Qt::LeftButton);
        EXPECT_EQ(wifi.result(), QDialog::Accepted) << Balloon().toStdString();
        // The whole record is compared, so an untouched "unchanged" field must neither clear nor
        // rewrite the stored secret.
        EXPECT_EQ(wifi.m_struWifiCfg, before);
    }
}

} // namespace
