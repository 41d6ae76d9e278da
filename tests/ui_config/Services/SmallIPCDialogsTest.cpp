// The custom protocol, camera address and camera password dialogs: their checks, what they keep and
// what they write.

#include "support/DevcfgHarness.h"

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Pages/Config/Services/CIPCConfig.h"
#include "Pages/Config/Services/CIPCCustomProtocol.h"
#include "Pages/Config/Services/CIPCPawwsord.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/ClientConfigList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextCodec>

#include <cstring>
#include <string>

namespace
{

// Texts of the raised message boxes, oldest first. It sits at file level because TakeBox is a free
// function without a fixture to reach. SetUp empties it, and a loop over cases must clear it
// again, since the checks compare the whole list.
QStringList s_lstBoxes;

// Records the text and answers 1 whatever the title or flag, so a test can compare the list with
// what it expects.
int TakeBox(const QString&, const QString& strText, bool)
{
    s_lstBoxes << strText;
    return 1;
}

// The dialogs refuse in two ways: the protocol dialog through message boxes, which the hook
// collects, and the address and password dialogs through the balloon, which Refusal reads.
class SmallIPCDialogs : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        s_lstBoxes.clear();
        // SetMessageBoxHook hands back the hook that was in place, and TearDown needs it to undo
        // this call.
        m_pfnHook = SetMessageBoxHook(&TakeBox);
    }
    void TearDown() override
    {
        // The former hook returns before the base fixture is torn down, the reverse of the order
        // in SetUp.
        SetMessageBoxHook(m_pfnHook);
        CDevcfgFixture::TearDown();
    }

    // Presses OK and returns the balloon's text, empty if the dialog raised none. The old balloon
    // is hidden first, or the text of an earlier refusal would be taken for the answer to this
    // click.
    template <class Dialog> static std::string Refusal(Dialog& dialog)
    {
        CToolTip::HideText();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        return Balloon().toStdString();
    }

    MessageBoxHook m_pfnHook = nullptr;
};

// Points into the protocol table the dialog itself holds, so tests both seed and inspect records
// through it. In a record the sub stream's fields lie 260 bytes after the main ones: type 92 and
// 352, port 94 and 354, path 96 and 356.
uint8_t* Entry(CIPCCustomProtocol& dialog, int i)
{
    return Vexmira::RecordBytes(dialog.Protocols().protocols[i]).data();
}

// Copies the characters without a terminator into the 16 bytes from offset 8. A shorter name
// therefore relies on zeros already behind it, and a longer one would run into the next field.
void Name(CIPCCustomProtocol& dialog, int i, const char* pszName)
{
    std::memcpy(Entry(dialog, i) + 8, pszName, std::strlen(pszName));
}

// Stores the port low byte first, whatever the host's order: 554 is 0x022A, so offset 94 gets 0x2A
// and 95 gets 0x02.
void Port(uint8_t* pEntry, size_t nAt, int iPort)
{
    pEntry[nAt] = static_cast<uint8_t>(iPort);
    pEntry[nAt + 1] = static_cast<uint8_t>(iPort >> 8);
}

TEST_F(SmallIPCDialogs, CustomProtocols)
{
    {
        SCOPED_TRACE("a failing protocol keeps its bytes and the list still moves");
        CIPCCustomProtocol dialog;
        Name(dialog, 0, "Lobby");
        Port(Entry(dialog, 0), 94, 554);
        dialog.ShowSettings();
        // Taken after ShowSettings, so that only what the refused edit does to the record can make
        // a difference.
        const std::vector<uint8_t> before(Entry(dialog, 0), Entry(dialog, 0) + sizeof(QDR_CUSTOM_PROTOCOL));
        dialog.NameEdit()->setText("  ");
        // Leaving protocol 1 runs its check without OK being pressed. The blank name raises the
        // box, yet the selection goes on to index 2.
        dialog.ProtocolBox()->setCurrentIndex(2);
        EXPECT_EQ(s_lstBoxes, QStringList({"Custom Protocol 1:Protocol name cannot be empty."}));
        EXPECT_EQ(std::vector<uint8_t>(Entry(dialog, 0), Entry(dialog, 0) + sizeof(QDR_CUSTOM_PROTOCOL)),
                  before);
        // The name edit is empty rather than two spaces: the text was trimmed, or another
        // protocol's empty name is now shown.
        EXPECT_EQ(dialog.NameEdit()->text(), "");
        EXPECT_EQ(dialog.ProtocolBox()->currentIndex(), 2);
    }
    // One edit of a valid protocol. An empty strBox means that OK must accept without a box;
    // fnCheck, if given, then looks at the stored bytes.
    struct Case
    {
        const char* pName;
        std::function<void(CIPCCustomProtocol&)> fnEdit;
        QString strBox;
        std::function<void(CIPCCustomProtocol&)> fnCheck = {};
    };
    // Exactly as long as the name field, so the stored name has no terminator. The lambdas capture
    // it by reference, which holds because it outlives the table.
    const std::string str16(16, 'p');
    const std::vector<Case> cases = {
        {"letters in the main port", [](CIPCCustomProtocol& d) { d.MainPortEdit()->setText("8a"); },
         "Custom Protocol 1:Main stream port ranges from 1 to 65535."},
        {"sub port 0 with the sub stream off", [](CIPCCustomProtocol& d) { d.SubPortEdit()->setText(""); },
         "",
         [](CIPCCustomProtocol& d)
         {
             // With the sub stream off an empty port is not an error; it is stored as 0.
             EXPECT_EQ(Entry(d, 0)[354], 0);
             EXPECT_EQ(Entry(d, 0)[88], 0);
         }},
        {"sub port 0 with the sub stream on",
         [](CIPCCustomProtocol& d)
         {
             d.SubStreamBox()->setChecked(true);
             d.SubPortEdit()->setText("0");
         },
         "Custom Protocol 1:Sub stream port ranges from 1 to 65535."},
        {"a repeated name, sub stream off", [](CIPCCustomProtocol& d) { d.NameEdit()->setText("Gate"); },
         "Custom Protocol 1:Protocol name already exist."},
        {"16-byte name and every field",
         [&](CIPCCustomProtocol& d)
         {
             d.NameEdit()->setText(QString::fromStdString(str16));
             d.MainTransferBox()->setCurrentIndex(2);
             d.MainPathEdit()->setText(" /live/main ");
         },
         "",
         [&](CIPCCustomProtocol& d)
         {
             const uint8_t* p = Entry(d, 0);
             // Built with an explicit length, because the full field has no zero at which reading
             // could stop.
             EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 8), 16), str16);
             EXPECT_EQ(p[24], 0x5A); // the byte after the name field stays
             EXPECT_EQ(p[92], 1);    // type RTSP, whatever was stored
             EXPECT_EQ(p[93], 2);
             // The spaces around the typed path are gone, and a zero follows it.
             EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 96)), "/live/main");
             EXPECT_EQ(p[352], 1);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        s_lstBoxes.clear();
        // A new dialog for each case, so no edit or stored byte carries over to the next.
        CIPCCustomProtocol dialog;
        Name(dialog, 0, "Lobby");
        // A marker just behind the name field (8 + 16 = 24), which a terminator written after a
        // 16-byte name would overwrite.
        Entry(dialog, 0)[24] = 0x5A;
        Entry(dialog, 0)[92] = 7; // a type no item has
        Port(Entry(dialog, 0), 94, 554);
        // The second protocol exists for the repeated-name case, which renames the first to the
        // same text.
        Name(dialog, 1, "Gate");
        dialog.ShowSettings();
        EXPECT_EQ(dialog.MainTypeBox()->currentIndex(), -1);
        EXPECT_FALSE(dialog.SubPortEdit()->isEnabled());
        c.fnEdit(dialog);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(s_lstBoxes, c.strBox.isEmpty() ? QStringList() : QStringList({c.strBox}));
        // Acceptance and a box exclude each other: a refused protocol has to keep the dialog from
        // being accepted.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.strBox.isEmpty());
        if (c.fnCheck)
            c.fnCheck(dialog);
    }
}

// A path that fills its 256 bytes ends on a whole character of the device's encoding: the dialog shows
// back what fitted.
TEST_F(SmallIPCDialogs, ALongPathIsCutBeforeACharacterThatWouldNotFit)
{
    // The codec is shared by the whole program, so the one in use is kept here and put back after
    // the loop.
    QTextCodec* pKept = ClientConfigList::GetLanguageCodec();
    // Leaves one byte of the 256 free. The accented letter needs two in UTF-8, and the first
    // Chinese character three in UTF-8 or two in GBK, so none of the tails can begin there.
    const QString strFits = QString(255, QLatin1Char('a'));
    const QString strSub = QString(255, QLatin1Char('b'));
    for (const auto& [pszCodec, strTail] :
         {std::pair<const char*, QString>{"UTF-8", QStringLiteral("\u00e9")},
          {"UTF-8", QStringLiteral("\u6444\u50cf")},
          {"GBK", QStringLiteral("\u6444\u50cf")}})
    {
        SCOPED_TRACE(std::string(pszCodec) + " " + strTail.toStdString());
        QTextCodec* pCodec = QTextCodec::codecForName(pszCodec);
        ASSERT_NE(pCodec, nullptr);
        ClientConfigList::SetLanguageCodec(pCodec);
        s_lstBoxes.clear();
        CIPCCustomProtocol dialog;
        Name(dialog, 0, "Lobby");
        Port(Entry(dialog, 0), 94, 554);
        dialog.ShowSettings();
        dialog.MainPathEdit()->setText(strFits + strTail);
        dialog.SubStreamBox()->setChecked(true);
        // Needed because a sub stream that is switched on is refused with port 0, and the path
        // would not be accepted.
        dialog.SubPortEdit()->setText("554");
        dialog.SubPathEdit()->setText(strSub + strTail);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        ASSERT_EQ(s_lstBoxes, QStringList());
        const uint8_t* p = Entry(dialog, 0);
        // Compares all 256 bytes: 255 letters and a zero. Half a character in the last byte would
        // fail here, though a comparison of the visible letters might miss it.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 96), 256), strFits.toStdString() + '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 356), 256), strSub.toStdString() + '\0');
        // Fills the edits again from the stored record, so the texts below are what was kept and
        // not what was typed.
        dialog.ShowSettings();
        EXPECT_EQ(dialog.MainPathEdit()->text(), strFits);
        EXPECT_EQ(dialog.SubPathEdit()->text(), strSub);
    }
    ClientConfigList::SetLanguageCodec(pKept);
}

TEST_F(SmallIPCDialogs, CameraAddress)
{
    // The shown pair is what the dialog starts from and the other pair is what is typed; bChanged
    // tells whether OK should count as a change.
    struct Case
    {
        const char* pszShownAddress;
        const char* pszShownPort;
        const char* pszAddress;
        const char* pszPort;
        std::string strRefusal;
        bool bChanged;
    };
    // Unchanged values pass, even an empty address, and added spaces are no change. First octets
    // 224 and 0 are refused and leave Changed false. Port 65535 is the top of the range and is
    // taken.
    for (const Case& c :
         {Case{"", "1999", "", "1999", "", false}, Case{"10.0.0.1", "80", " 10.0.0.1 ", " 80", "", false},
          Case{"10.0.0.1", "8000", "224.0.0.1", "8000", "IP address is not correct.", false},
          Case{"10.0.0.1", "8000", "0.1.2.3", "8000", "IP address is not correct.", false},
          Case{"10.0.0.1", "8000", "10.0.0.2", "2000", "", true},
          Case{"10.0.0.1", "8000", "10.0.0.2", "65535", "", true}})
    {
        SCOPED_TRACE(std::string(c.pszAddress) + ":" + c.pszPort);
        CIPCConfig dialog;
        dialog.SetValues(c.pszShownAddress, c.pszShownPort, "IP Camera 01");
        dialog.ShowSettings();
        dialog.AddressEdit()->setText(c.pszAddress);
        dialog.PortEdit()->setText(c.pszPort);
        // Refusal has to come first, because it presses OK and Changed is read for the outcome of
        // that click.
        EXPECT_EQ(Refusal(dialog), c.strRefusal);
        EXPECT_EQ(dialog.Changed(), c.bChanged);
    }
}

TEST_F(SmallIPCDialogs, CameraPassword)
{
    const uint8_t aEmpty[16] = {};
    {
        // An empty stored password takes an empty old one; spaces around the new one go.
        CIPCPawwsord dialog;
        dialog.ShowSettings("IP Camera 01", aEmpty);
        dialog.NewEdit()->setText(" n3w ");
        dialog.VerifyEdit()->setText("n3w");
        EXPECT_EQ(Refusal(dialog), "");
        // Four bytes are compared, so the zero after the three letters counts too and a kept
        // trailing space would fail.
        EXPECT_EQ(std::memcmp(dialog.NewPassword().data(), "n3w\0", 4), 0);
    }
    const uint8_t aStored[16] = {'s', 'a', 'm', 'e'};
    {
        // The same password again is taken; only spaces is none.
        CIPCPawwsord dialog;
        dialog.ShowSettings("IP Camera 01", aStored);
        dialog.OldEdit()->setText("same");
        // The verify edit differs from this one as well, but the expected text is the one for an
        // empty password.
        dialog.NewEdit()->setText("   ");
        dialog.VerifyEdit()->setText("same");
        EXPECT_EQ(Refusal(dialog), "Password cannot be empty.");
        // The same dialog goes on after its refusal; only the new password has to be corrected.
        dialog.NewEdit()->setText("same");
        EXPECT_EQ(Refusal(dialog), "");
    }
    {
        // Sixteen bytes that start as the stored ones are not the stored password.
        const uint8_t aFull[16] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h',
                                   'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'};
        CIPCPawwsord dialog;
        dialog.ShowSettings("IP Camera 01", aFull);
        // setText cuts a text to the edit's maximum length. With a limit of 16 the seventeenth
        // letter would be lost and the wrong password would become the right one.
        dialog.OldEdit()->setMaxLength(32);
        dialog.OldEdit()->setText("abcdefghijklmnopq");
        dialog.NewEdit()->setText("x");
        dialog.VerifyEdit()->setText("x");
        EXPECT_EQ(Refusal(dialog), "The old password you typed do not match.");
        // All 16 stored bytes are in use with no terminator, and the comparison still has to
        // match.
        dialog.OldEdit()->setText("abcdefghijklmnop");
        EXPECT_EQ(Refusal(dialog), "");
    }
}

} // namespace
