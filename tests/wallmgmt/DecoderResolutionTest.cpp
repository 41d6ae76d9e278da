// The decoding resolution of a matrix board: which values it offers and opens with, what OK stores, and a
// database that refuses the row.
#include "DecoderMgmtFixture.h"

#include "ui/TvWall/CDecoderResolutionCfg.h"

#include <QComboBox>

namespace
{

using namespace wallmgmt;
using Wallux::CDecoderResolutionCfg;

// These tests open the decoding resolution dialog on a matrix board built both as a simulated
// device and as a library record. The BNC count of the device and the stored DecodingResolution
// are the inputs that vary. A test logs the board in, hands it to the dialog, reads or changes the
// combo box and presses OK. What was saved is then checked on the decoder's data and, where a row
// should change or stay untouched, in the database through SQL triggers and queries.
class DecoderResolution : public DecoderMgmtWorld
{
protected:
    // A logged-in decoder of that type, with or without a BNC output.
    Wallux::CHandle<Wallux::CDecoder> Board(const std::string& strAddress, int iType, bool bBnc,
                                            int iResolution)
    {
        // The device joins the world before the record is added, because Login at the end needs
        // something answering at that address.
        QuadrelSim::DeviceSetup setup = DecoderSetup(strAddress, iType, "");
        setup.vgaOutputs = 1;
        setup.bncOutputs = bBnc ? 1 : 0;
        setup.hdmiOutputs = 1;
        setup.dviOutputs = 0;
        AddWorld(setup);
        Wallux::tagDecoderData rec = Record("board " + strAddress, strAddress);
        rec.DecodingResolution = iResolution;
        auto hDecoder = Add(rec);
        // TryPin comes first so that an empty handle is not dereferenced by the Login behind it.
        // The check is an EXPECT because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(hDecoder.TryPin() && hDecoder->Login());
        return hDecoder;
    }
    static QStringList Items(const CDecoderResolutionCfg& dialog)
    {
        QStringList lstItems;
        for (int i = 0; i < dialog.ResolutionCombo()->count(); ++i)
            lstItems << dialog.ResolutionCombo()->itemText(i);
        return lstItems;
    }
};

TEST_F(DecoderResolution, OpensWithTheStoredValueAmongTheOfferedOnes)
{
    struct Case
    {
        int Stored;
        bool Bnc;
        const char* Current; // nullptr: refused
    };
    // The stored values 0, 1, 4 and -3 open as 4CIF, and 5 opens as 720P. The value 8 opens as
    // 1080P only without a BNC output: with one, 1080P is not offered and the board is refused, as
    // it is for 6 and 9.
    const Case cases[] = {
        {0, true, "4CIF"},   {1, true, "4CIF"},  {4, true, "4CIF"},   {-3, true, "4CIF"},  {5, true, "720P"},
        {8, false, "1080P"}, {8, true, nullptr}, {6, false, nullptr}, {9, false, nullptr},
    };
    int iHost = 1;
    for (const Case& c : cases)
    {
        const auto hBoard = Board("10.6.0." + std::to_string(iHost++), 132, c.Bnc, c.Stored);
        CDecoderResolutionCfg dialog(nullptr);
        const bool bShown = dialog.SetDecoder(hBoard);
        EXPECT_EQ(c.Current != nullptr, bShown) << c.Stored << "/" << c.Bnc;
        if (c.Current == nullptr)
            continue;
        EXPECT_EQ(c.Current, dialog.ResolutionCombo()->currentText().toStdString()) << c.Stored;
        EXPECT_EQ(c.Bnc ? QStringList({"4CIF", "720P"}) : QStringList({"4CIF", "720P", "1080P"}),
                  Items(dialog));
        auto* pName = dialog.findChild<QLineEdit*>("m_plineEdit_DecoderName");
        EXPECT_EQ(QString::fromStdString(Vexmira::FixedText(Data(hBoard).Name)), pName->text());
        EXPECT_FALSE(pName->isEnabled());
    }
    // A decoder of another kind is refused.
    CDecoderResolutionCfg dialog(nullptr);
    EXPECT_FALSE(dialog.SetDecoder(WallDecoder("10.6.1.1", 706)));
    EXPECT_FALSE(dialog.SetDecoder(Wallux::HDecoder()));
}

TEST_F(DecoderResolution, OkStoresAChangedValueAndWritesNothingForTheSameOne)
{
    const auto hBoard = Board("10.6.2.1", 131, false, 5);
    const int iKey = Data(hBoard).LSH;
    // The trigger notes each updated row, even one written with the value it already had, which
    // comparing the stored value would miss. It is created after the board's login so that updates
    // made on the way there are not counted.
    Exec("CREATE TABLE Writes (n INTEGER); CREATE TRIGGER count_writes AFTER UPDATE ON TInfo_Decoder BEGIN "
         "INSERT INTO Writes VALUES (1); END;");
    {
        CDecoderResolutionCfg same(nullptr);
        ASSERT_TRUE(same.SetDecoder(hBoard));
        same.OkButton()->click();
        EXPECT_EQ(QDialog::Accepted, same.result());
        EXPECT_EQ("0", Scalar("SELECT COUNT(*) FROM Writes;"));
    }
    CDecoderResolutionCfg dialog(nullptr);
    ASSERT_TRUE(dialog.SetDecoder(hBoard));
    dialog.ResolutionCombo()->setCurrentIndex(dialog.ResolutionCombo()->findText("1080P"));
    dialog.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(8, Data(hBoard).DecodingResolution);
    EXPECT_EQ("8", Scalar("SELECT DecodingResolution FROM TInfo_Decoder WHERE LSH = " + std::to_string(iKey) +
                          ";"));
}

TEST_F(DecoderResolution, ARefusedRowSaysSaveFailedAndKeepsTheValue)
{
    const auto hBoard = Board("10.6.3.1", 133, true, 5);
    // The trigger is added only once the board is stored and logged in, so the update it aborts is
    // the one OK makes.
    Exec("CREATE TRIGGER refuse BEFORE UPDATE ON TInfo_Decoder BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    CDecoderResolutionCfg dialog(nullptr);
    ASSERT_TRUE(dialog.InitResolution(hBoard));
    // Index 0 is 4CIF while the board holds 5, which is 720P. The choice has to differ from the
    // stored value, since OK on the same value writes nothing and would never meet the trigger.
    dialog.ResolutionCombo()->setCurrentIndex(0);
    dialog.OkButton()->click();
    // Rejected is also the result of a dialog that has not been closed, so this proves only that
    // OK did not accept.
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    EXPECT_EQ(std::vector<QString>{"Save failed."}, m_vecPopups);
    EXPECT_EQ(5, Data(hBoard).DecodingResolution);
}

} // namespace
