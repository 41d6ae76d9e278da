// The IP channel dialog on its own: the login modes of each recorder, the free channels it offers,
// modify mode by source type, the checks and refusals, duplicates, the adding method and its reads.

#include "support/DevcfgHarness.h"
#include "support/FactoryFiles.h"
#include "support/WaitDialogCancel.h"

#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Pages/Config/Services/CIPCParameter.h"
#include "Public/CToolTip.h"
#include "Public/ClientConfigList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QThreadPool>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

using Vexmira::CIPParaBlock;

namespace
{

// Gives each test the shipped settings in the process-wide ClientConfigList and empties it again
// afterwards. Refusal turns one click on OK into a text, so a case compares a single string
// whether the dialog refused or accepted.
class IPCParameterDialog : public CDevcfgFixture
{
protected:
    // The shipped settings: the default camera password and the DDNS servers come from there.
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        ClientConfigList* pConfig = Vexmira::CSingleton<ClientConfigList>::GetInstance();
        // The singleton outlives a test, so whatever an earlier one left is dropped before the
        // load.
        pConfig->Clear();
        // A failed load is fatal here, and GoogleTest then skips the test body instead of running
        // it without the default password.
        ASSERT_TRUE(pConfig->Load(QString::fromStdString(FactorySettings("Setup.xml").string())));
    }
    void TearDown() override
    {
        // Cleared before the base's tear-down, in the reverse order of SetUp, so later tests do
        // not find the shipped settings.
        Vexmira::CSingleton<ClientConfigList>::GetInstance()->Clear();
        CDevcfgFixture::TearDown();
    }

    // The balloon after OK, else the notice at the screen's corner, else "" when accepted.
    static QString Refusal(CIPCParameter& dialog)
    {
        // Both places where a refusal can appear are reset first. Otherwise a text left by an
        // earlier click would be taken for the answer to this one.
        CToolTip::HideText();
        Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        if (!Balloon().isEmpty())
            return Balloon();
        // The "-" marker still being the last notice means that OK raised none. The empty string
        // alone does not prove acceptance, so the table test also looks at dialog.result().
        return Notices()->LastNotice() == "-" ? QString() : Notices()->LastNotice();
    }
};

// Eight IP channels: slot 0 holds camera 1 (192.0.2.101:8000, channel 1, password "cam-pw"), the others
// are free.
void FillBlock(CIPCParameter& dialog)
{
    // The block is a view laid over the dialog's own record: the setters write straight into
    // m_struIPParaCfg, and nothing has to be copied back.
    CIPParaBlock block(Vexmira::RecordBytes(dialog.m_struIPParaCfg));
    dialog.m_struIPParaCfg.ipChannels = 8;
    block.SetDeviceInUse(0, true);
    block.SetDeviceIPv4(0, "192.0.2.101");
    block.SetDevicePort(0, 8000);
    block.SetDeviceUser(0, "admin");
    block.SetDevicePassword(0, "cam-pw");
    // Device numbers count from 1 while entries count from 0, so number 1 points slot 0 at device
    // entry 0. Number 0 would mean that no device is assigned and leave the slot free.
    block.SetDeviceNumber(0, 1);
    block.SetChannel(0, 1);
    block.SetOnline(0, true);
}

// The block of FillBlock on a recorder whose IP channels 33 and 34 (slots 1 and 2) offer the adding
// method; the abilities outlive the dialog.
void OfferMethods(CIPCParameter& dialog, std::map<int, Vexmira::CDynChannelCapability>& abilities)
{
    // The keys are the start channel plus the slot: 32 + 1 = 33 and 32 + 2 = 34. Slot 3 would need
    // key 35, which is left out so that a channel without the choice exists too.
    for (int iKey : {33, 34})
    {
        Vexmira::CDynChannelCapability& ability = abilities[iKey];
        ability.chanNICConfig.NICSelect = true;
        ability.chanNICConfig.NICType.options = {"poe0", "eth0"};
    }
    // With slot 0 taken, the first free channel the dialog offers is slot 1, the one with key 33.
    FillBlock(dialog);
    dialog.m_iDevType = 196;
    dialog.m_iStartDChan = 32;
    dialog.m_bNICSelect = true;
    // The dialog gets only the address of the map, so callers declare the map before the dialog
    // and it is destroyed after it.
    dialog.m_pDynChanAbility = &abilities;
}

QStringList Items(const QComboBox* pBox)
{
    QStringList items;
    for (int i = 0; i < pBox->count(); ++i)
        items << pBox->itemText(i);
    return items;
}

// Each case prepares the record first and then lets ShowSettings fill the form from it, so the
// expectations describe what the dialog derives from device type, mode and record.
TEST_F(IPCParameterDialog, ModesListsAndEdits)
{
    struct Case
    {
        const char* pName;
        int iType;
        int iMode; // 0 add, 1 modify
        // Runs before ShowSettings and may therefore change the record or the slot the form is
        // built from. An empty function is skipped.
        std::function<void(CIPCParameter&)> fnPrepare;
        // Called without a test for emptiness, so each case has to supply one: calling an empty
        // std::function throws.
        std::function<void(CIPCParameter&)> fnCheck = {};
    };
    // Type 2301 is the recorder with four login modes, 196 stands for the others. In the case
    // ending at a recorder's own type, slot 2 has type 3, so only slot 1 is listed although slots
    // 3 to 7 are still free.
    const std::vector<Case> cases = {
        {"four modes on the camera recorder",
         2301,
         0,
         {},
         [](CIPCParameter& d)
         {
             EXPECT_EQ(Items(d.ModeBox()),
                       QStringList({"IP Address", "Domain Name", "IP Server", "ZANDDNS"}));
             // isVisibleTo answers for the state within the dialog even while the dialog is not on
             // the screen, where isVisible would be false for each child.
             EXPECT_FALSE(d.ProtocolBox()->isVisibleTo(&d));
         }},
        {"two modes elsewhere",
         196,
         0,
         {},
         [](CIPCParameter& d)
         {
             EXPECT_EQ(Items(d.ModeBox()), QStringList({"IP Address", "Domain Name"}));
             EXPECT_TRUE(d.ProtocolBox()->isVisibleTo(&d));
             // The default password is the setting's.
             EXPECT_EQ(d.PasswordEdit()->text(), "97058");
         }},
        {"add list walk", 196, 0,
         [](CIPCParameter& d)
         {
             CIPParaBlock block(Vexmira::RecordBytes(d.m_struIPParaCfg));
             // Slot 2 goes through a server, slot 3 is a free server entry that ends the list.
             block.SetServerSource(2, "10.0.0.1", 7071, "cam", "", "admin", nullptr, 1);
             // Only the type is set, so the entry is of the server kind but carries no server
             // data, which still counts as free.
             block.SetSourceType(3, 2);
         },
         [](CIPCParameter& d) {
             // Slot 0 is taken, slot 1 is free and shown as 02, slot 2 is skipped as occupied, and
             // slot 3 is shown as 04 and stops the walk. Slots 4 to 7 are free as well but do not
             // appear.
             EXPECT_EQ(Items(d.SlotBox()), QStringList({"IP Camera 02", "IP Camera 04"}));
         }},
        {"add list ends at a recorder's own type", 196, 0,
         [](CIPCParameter& d) { CIPParaBlock(Vexmira::RecordBytes(d.m_struIPParaCfg)).SetSourceType(2, 3); },
         [](CIPCParameter& d) { EXPECT_EQ(Items(d.SlotBox()), QStringList({"IP Camera 02"})); }},
        {"mode switches reset the port",
         2301,
         0,
         {},
         [](CIPCParameter& d)
         {
             // Index 2 is IP Server in the four-mode list; it swaps the address field for the
             // serial field and sets its own port.
             d.ModeBox()->setCurrentIndex(2);
             EXPECT_EQ(d.PortEdit()->text(), "7071");
             EXPECT_TRUE(d.SerialEdit()->isVisibleTo(&d));
             EXPECT_FALSE(d.AddressEdit()->isVisibleTo(&d));
             d.ModeBox()->setCurrentIndex(3);
             EXPECT_EQ(d.PortEdit()->text(), "80");
             // The server name is not typed by the test: it comes from the settings loaded in
             // SetUp.
             EXPECT_EQ(d.ServerEdit()->text(), "ddns1.vexmira.example");
             EXPECT_TRUE(d.DeviceDomainEdit()->isVisibleTo(&d));
             d.ModeBox()->setCurrentIndex(1);
             EXPECT_EQ(d.PortEdit()->text(), "8000");
             // 64 is the width of the domain field in a device entry, so the edit cannot take more
             // than the record holds.
             EXPECT_EQ(d.AddressEdit()->maxLength(), 64);
         }},
        {"modify by domain name", 196, 1,
         [](CIPCParameter& d)
         {
             CIPParaBlock block(Vexmira::RecordBytes(d.m_struIPParaCfg));
             // Only the domain field is written and the entry keeps its IPv4 address, so the case
             // also shows that a domain takes precedence over an address.
             block.SetDeviceDomain(0, "cam1.example");
         },
         [](CIPCParameter& d)
         {
             EXPECT_EQ(d.ModeBox()->currentText(), "Domain Name");
             EXPECT_EQ(d.AddressEdit()->text(), "cam1.example");
             // The stored password is not put into the form. The empty field means "keep it", as
             // the unchanged modify case of the next test confirms.
             EXPECT_EQ(d.PasswordEdit()->text(), "");
             EXPECT_EQ(d.ChannelEdit()->text(), "1");
             // When modifying, the channel is given by m_iSlot and cannot be changed in the form.
             EXPECT_FALSE(d.SlotBox()->isEnabled());
         }},
        {"modify a server entry without a device shows its own fields", 2301, 1,
         [](CIPCParameter& d)
         {
             // m_iSlot selects the entry that modify mode opens, so it has to be set before
             // ShowSettings runs.
             d.m_iSlot = 4;
             CIPParaBlock(Vexmira::RecordBytes(d.m_struIPParaCfg))
                 .SetServerSource(4, "10.0.0.7", 7072, "", "SN-7", "viewer", nullptr, 3);
         },
         [](CIPCParameter& d)
         {
             EXPECT_EQ(d.ModeBox()->currentText(), "IP Server");
             EXPECT_EQ(d.ServerEdit()->text(), "10.0.0.7");
             EXPECT_EQ(d.SerialEdit()->text(), "SN-7");
             EXPECT_EQ(d.UserEdit()->text(), "viewer");
             EXPECT_EQ(d.ChannelEdit()->text(), "3");
         }},
        {"modify a server entry elsewhere shows empty fields", 196, 1,
         [](CIPCParameter& d)
         {
             d.m_iSlot = 4;
             CIPParaBlock(Vexmira::RecordBytes(d.m_struIPParaCfg))
                 .SetServerSource(4, "10.0.0.7", 7072, "", "SN", "v", nullptr, 3);
         },
         [](CIPCParameter& d)
         {
             // With only two modes there is no IP Server to select, so the form falls back to the
             // first mode and leaves the address blank instead of showing the server's.
             EXPECT_EQ(d.ModeBox()->currentText(), "IP Address");
             EXPECT_EQ(d.AddressEdit()->text(), "");
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // A new dialog for each case keeps modes, edits and record changes from reaching the next
        // one.
        CIPCParameter dialog;
        FillBlock(dialog);
        dialog.m_iDevType = c.iType;
        dialog.m_iMode = c.iMode;
        if (c.fnPrepare)
            c.fnPrepare(dialog);
        // Type, mode, slot and record must be in place by now, since this call builds the lists
        // and fills the fields from them.
        dialog.ShowSettings();
        c.fnCheck(dialog);
    }
}

// Each case changes a form that would otherwise be accepted and presses OK once. A refusal must
// name its reason and leave the record as it was; an accepted dialog is judged by the bytes it
// wrote.
TEST_F(IPCParameterDialog, ChecksDuplicatesAndWrites)
{
    struct Case
    {
        const char* pName;
        int iType;
        int iMode;
        // Runs after ShowSettings, unlike fnPrepare above, so it acts as the user's typing into a
        // filled form.
        std::function<void(CIPCParameter&)> fnEdit;
        // Empty means that the dialog has to accept.
        QString strRefusal;
        std::function<void(const CIPParaBlock&)> fnCheck = {};
    };
    // Exactly as long as the device name field, leaving no room for a terminating zero. The
    // table's lambdas capture it by reference, so it is declared before the table.
    const std::string str32(32, 'n');
    const std::vector<Case> cases = {
        {"empty address", 196, 0, [](CIPCParameter& d) { d.AddressEdit()->setText(""); },
         "Address cannot be empty."},
        {"bad address", 196, 0, [](CIPCParameter& d) { d.AddressEdit()->setText("224.0.0.1"); },
         "IP address is not correct."},
        {"quote in a domain", 196, 0,
         [](CIPCParameter& d)
         {
             d.ModeBox()->setCurrentIndex(1);
             d.AddressEdit()->setText("cam'1");
         },
         "Domain name cannot contain the following symbol (')."},
        {"quote in the user", 196, 0, [](CIPCParameter& d) { d.UserEdit()->setText("ad'min"); },
         "User name cannot contain the following symbol (')."},
        {"empty password when adding", 196, 0, [](CIPCParameter& d) { d.PasswordEdit()->setText(" "); },
         "Password cannot be empty."},
        {"channel out of range", 196, 0, [](CIPCParameter& d) { d.ChannelEdit()->setText("65"); },
         "Channel No. ranges from 1 to 64."},
        {"server entry without name and serial", 2301, 0,
         [](CIPCParameter& d)
         {
             d.ModeBox()->setCurrentIndex(2);
             // A valid server address is given so that the missing name and serial are what OK
             // stumbles over.
             d.ServerEdit()->setText("10.0.0.1");
         },
         "Device name and serial cannot be both empty."},
        {"ddns without a domain", 2301, 0, [](CIPCParameter& d) { d.ModeBox()->setCurrentIndex(3); },
         "Device name cannot be empty."},
        {"same camera and channel", 196, 0, [](CIPCParameter& d) { d.AddressEdit()->setText("192.0.2.101"); },
         "This IP channel already exist."},
        {"same camera, other channel: a new device entry", 196, 0,
         [](CIPCParameter& d)
         {
             d.AddressEdit()->setText("192.0.2.101");
             // The address, port and user match camera 1, so the channel alone keeps this from
             // being the duplicate of the case before.
             d.ChannelEdit()->setText("2");
         },
         "",
         [](const CIPParaBlock& b)
         {
             // Slot 1 takes the second device entry, index 1 and therefore number 2, instead of
             // sharing entry 0 with the first channel.
             EXPECT_EQ(b.DeviceNumber(1), 2);
             EXPECT_EQ(b.Channel(1), 2);
             EXPECT_EQ(b.DeviceIPv4(1), "192.0.2.101");
             EXPECT_EQ(b.DevicePassword(1), "97058");
             // A newly added channel is written as off line.
             EXPECT_FALSE(b.Online(1));
         }},
        {"same domain and port whatever the channel", 196, 0,
         [](CIPCParameter& d)
         {
             // Written after the form was filled, so the duplicate check has to look at the record
             // as it stands when OK is pressed.
             CIPParaBlock(Vexmira::RecordBytes(d.m_struIPParaCfg)).SetDeviceDomain(0, "cam1.example");
             d.ModeBox()->setCurrentIndex(1);
             d.AddressEdit()->setText("cam1.example");
             // Channel 5 differs from the stored channel 1 and is still refused, whereas in
             // address mode another channel is enough to be accepted.
             d.ChannelEdit()->setText("5");
         },
         "This IP channel already exist."},
        {"domain mode writes the domain", 196, 0,
         [](CIPCParameter& d)
         {
             d.ModeBox()->setCurrentIndex(1);
             d.AddressEdit()->setText("cam9.example");
         },
         "",
         [](const CIPParaBlock& b)
         {
             EXPECT_EQ(b.DeviceDomain(1), "cam9.example");
             // The address typed in by the loop below was replaced by the domain, and no trace of
             // it may remain in the entry.
             EXPECT_EQ(b.DeviceIPv4(1), "0.0.0.0");
         }},
        {"modify unchanged is no duplicate and keeps the password",
         196,
         1,
         {},
         "",
         [](const CIPParaBlock& b)
         {
             // The search for duplicates has to leave out the slot being modified, or it would
             // find the camera itself. The password field was empty, so the stored one stays.
             EXPECT_EQ(b.DevicePassword(0), "cam-pw");
             EXPECT_EQ(b.DeviceIPv4(0), "192.0.2.101");
         }},
        {"modify with a new password", 196, 1, [](CIPCParameter& d) { d.PasswordEdit()->setText("n3w"); }, "",
         [](const CIPParaBlock& b) { EXPECT_EQ(b.DevicePassword(0), "n3w"); }},
        {"32-byte device name", 2301, 0,
         [&](CIPCParameter& d)
         {
             d.ModeBox()->setCurrentIndex(2);
             d.ServerEdit()->setText("10.0.0.1");
             d.DeviceNameEdit()->setText(QString::fromStdString(str32));
         },
         "",
         [&](const CIPParaBlock& b)
         {
             // The first free channel, slot 1, becomes a type-2 source, whose user and password
             // live in the stream entry and not in a device entry.
             EXPECT_EQ(b.SourceType(1), 2);
             EXPECT_EQ(b.ServerDeviceName(1), str32);
             EXPECT_EQ(b.ServerDeviceNameLength(1), 32);
             EXPECT_EQ(b.ServerPassword(1), "97058");
             // Byte 5 belongs to the direct form only.
             EXPECT_EQ(b.DeviceNumber(1), 0);
         }},
        {"no free device entry", 196, 0,
         [](CIPCParameter& d)
         {
             CIPParaBlock block(Vexmira::RecordBytes(d.m_struIPParaCfg));
             // The channels stay free while the device entries run out, which separates this
             // refusal from the one about channels.
             for (int n = 0; n < CIPParaBlock::SLOTS; ++n)
                 block.SetDeviceInUse(n, true);
             d.AddressEdit()->setText("192.0.2.150");
         },
         "No free IP device entry."},
        {"no free channel", 196, 0, [](CIPCParameter& d) { d.SlotBox()->clear(); }, "No free IP channel."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CIPCParameter dialog;
        FillBlock(dialog);
        dialog.m_iDevType = c.iType;
        dialog.m_iMode = c.iMode;
        dialog.ShowSettings();
        // A valid, unused address makes the form acceptable before the case spoils one field. In
        // modify mode the address comes from the record.
        if (c.iMode == 0)
            dialog.AddressEdit()->setText("192.0.2.120");
        if (c.fnEdit)
            c.fnEdit(dialog);
        // Copied after fnEdit because some cases change the record themselves; an earlier copy
        // would differ for that reason alone.
        const QDR_IPPARA_CFG before = dialog.m_struIPParaCfg;
        EXPECT_EQ(Refusal(dialog).toStdString(), c.strRefusal.toStdString());
        if (!c.strRefusal.isEmpty())
        {
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            // The whole record is compared, so a refusal that came after part of the entry had
            // been written would show.
            if (c.iMode == 0)
                EXPECT_EQ(std::memcmp(&dialog.m_struIPParaCfg, &before, sizeof(before)), 0);
            continue;
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        if (c.fnCheck)
            c.fnCheck(CIPParaBlock::View(Vexmira::RecordBytes(dialog.m_struIPParaCfg)));
    }
}

// Follows the count of adding-method reads while the channel selection moves back and forth, then
// takes a changed method through a refused and an accepted OK.
TEST_F(IPCParameterDialog, AddingMethodReadsOncePerChannel)
{
    std::map<int, Vexmira::CDynChannelCapability> abilities;
    CIPCParameter dialog;
    OfferMethods(dialog, abilities);
    dialog.ShowSettings();
    // The items at index 0, 1 and 2 are selected below. Slot 0 is taken, so item n stands for slot
    // n + 1.
    ASSERT_GE(dialog.SlotBox()->count(), 3);
    // Slot 1 (key 33) offers the choice; slot 2 (key 34) too; slot 3 (key 35) does not.
    EXPECT_TRUE(dialog.NICBox()->isVisibleTo(&dialog));
    EXPECT_EQ(Items(dialog.NICBox()), QStringList({"Plug-and-Play", "Manual"}));
    // A zero record means plug-and-play: the camera's fields are the interface's.
    EXPECT_FALSE(dialog.AddressEdit()->isEnabled());
    dialog.SlotBox()->setCurrentIndex(1);
    dialog.SlotBox()->setCurrentIndex(0);
    dialog.SlotBox()->setCurrentIndex(1);
    dialog.SlotBox()->setCurrentIndex(2);
    EXPECT_FALSE(dialog.NICBox()->isVisibleTo(&dialog));
    // ShowSettings read slot 1 and the first move read slot 2. Going back and forth reuses both
    // answers, and slot 3, which offers no choice, is not read: 2 in total.
    EXPECT_EQ(dialog.NICReads(), 2);
    // Manual enables the fields; OK takes the changed method even when a check then fails.
    dialog.SlotBox()->setCurrentIndex(0);
    dialog.NICBox()->setCurrentIndex(1);
    EXPECT_TRUE(dialog.AddressEdit()->isEnabled());
    dialog.AddressEdit()->setText("");
    EXPECT_EQ(Refusal(dialog), "Address cannot be empty.");
    // The refused click has already recorded the change of method, so the second click must not
    // lose it.
    EXPECT_TRUE(dialog.m_bNICChanged);
    dialog.AddressEdit()->setText("192.0.2.121");
    EXPECT_EQ(Refusal(dialog), "");
    // 1 stands for Manual, the second item of the box.
    EXPECT_EQ(dialog.m_struNICCfg.addMethod, 1);
}

// A device that holds the adding-method read: Cancel frees the dialog at once, the read still held; the
// channel then offers no choice (OK writes no method it never read) and its late answer lands nowhere;
// choosing the channel again reads it.
TEST_F(IPCParameterDialog, ACancelledAddingMethodReadLeavesTheChannelUnread)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.122");
    ASSERT_TRUE(hDevice->Login());
    // Covers an early exit through an ASSERT, so that the held call does not outlast the test; it
    // is dismissed below once the release has been done by hand.
    auto release = ReleaseHangsAtEnd();
    std::map<int, Vexmira::CDynChannelCapability> abilities;
    CIPCParameter dialog;
    OfferMethods(dialog, abilities);
    // With a logged-in user the read goes to the simulated device, where the fault can hold it.
    dialog.m_lUserID = hDevice->GetUserID();
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetDVRConfig";
    // -1 holds the call until it is released instead of delaying it. The command narrows the fault
    // to the adding-method read.
    hang.delayMs = -1;
    hang.command = 6124;
    QuadrelSim::InjectFault(hang);
    // ShowSettings selects the first free channel and thereby starts the read itself, so it is the
    // call that hangs and is cancelled.
    ExpectFreedAtOnce(CancelWhileHung([&] { dialog.ShowSettings(); }));
    EXPECT_FALSE(dialog.NICBox()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.NICBox()->count(), 0);
    ReleaseAndWait("QDR_GetDVRConfig");
    release.dismiss();
    // The worker has to be finished before the next checks; otherwise they could pass simply
    // because the late answer had not arrived yet.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
    EXPECT_FALSE(dialog.NICBox()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.NICReads(), 1);
    dialog.SlotBox()->setCurrentIndex(1);
    dialog.SlotBox()->setCurrentIndex(0);
    EXPECT_TRUE(dialog.NICBox()->isVisibleTo(&dialog));
    // The cancelled read counts as 1, slot 2 as the second, and slot 1 is read again as the third.
    // Had the cancelled read been remembered as done, the count would stop at 2.
    EXPECT_EQ(dialog.NICReads(), 3);
}

} // namespace
