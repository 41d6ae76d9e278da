// Right 304 in the decoder manager: without it every change of decoder management is refused before
// anything reaches a device or the database.
#include "DecoderMgmtFixture.h"

namespace
{

using namespace wallmgmt;

// The manager is called directly, without a page, first with the decoder right withdrawn and then
// with it granted. An empty device journal and an unchanged table show that the refusals came
// before any effect.
class WallRights : public DecoderMgmtWorld
{
};

TEST_F(WallRights, WithoutTheDecoderRightTheManagerRefusesAndNothingIsSentOrStored)
{
    const auto hDecoder = Listed("hall", "10.7.0.28");
    WorldDecoder("10.7.0.29", 28);
    Rights().SetDecoderManageRight(false);
    // Cleared after the setup, so that an entry can only come from the refused calls below.
    QuadrelSim::ClearJournal();
    const std::string strBefore = Scalar("SELECT group_concat(Name || Address, ',') FROM TInfo_Decoder;");

    // The address belongs to a device in the world, so the missing right is the only reason for a
    // refusal, and the same record is accepted later.
    Wallux::tagDecoderData rec = Record("new", "10.7.0.29");
    int32_t iRefusal = 0;
    EXPECT_TRUE(Mgr().AddManagedDecoder(rec, iRefusal).IsEmpty());
    EXPECT_EQ(Wallux::CDecoderMgr::MANAGE_NO_RIGHT, iRefusal);
    Wallux::tagDecoderData changed = Data(hDecoder);
    Vexmira::CopyFixedText(changed.Name, "renamed");
    EXPECT_FALSE(Mgr().ModifyManagedDecoder(hDecoder, changed));
    EXPECT_FALSE(Mgr().RemoveManagedDecoder(hDecoder));
    EXPECT_EQ(-1, Mgr().LoginForConfiguration(hDecoder));

    EXPECT_TRUE(QuadrelSim::Journal().empty());
    EXPECT_EQ(strBefore, Scalar("SELECT group_concat(Name || Address, ',') FROM TInfo_Decoder;"));
    EXPECT_EQ(1, Mgr().GetDecoderCount());
    EXPECT_EQ("hall", Vexmira::FixedText(Data(hDecoder).Name));

    // With the right the same calls go through.
    Rights().SetDecoderManageRight(true);
    EXPECT_TRUE(Mgr().ModifyManagedDecoder(hDecoder, changed));
    EXPECT_GE(Mgr().LoginForConfiguration(hDecoder), 0);
    EXPECT_FALSE(Mgr().AddManagedDecoder(rec, iRefusal).IsEmpty());
    EXPECT_TRUE(Mgr().RemoveManagedDecoder(hDecoder));
    // "hall" was removed after "new" was added, which leaves one row.
    EXPECT_EQ("1", Rows());
}

} // namespace
