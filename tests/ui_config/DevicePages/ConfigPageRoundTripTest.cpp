// Every page over the world, end to end: the device seeded with PokeConfig, the dialog opened as an
// operator opens it, the page visited and edited with QTest, saved. After the save the journal holds
// exactly the row's writes and the device's blocks differ only at the row's offsets; a second save
// sends nothing and closing asks nothing. Pages add their rows in files of their own
// (support/DevcfgRoundTrip.h).
#include "support/DevcfgRoundTrip.h"

#include <map>
#include <tuple>
#include <utility>

namespace
{

using Row = CDeviceConfig;
// (get command, channel) of a stored block.
using BlockKey = std::pair<uint32_t, int32_t>;
using Blocks = std::map<BlockKey, std::vector<uint8_t>>;

// A visit of each page of the list writes nothing: rows of every page table, on a device that shows the
// page (the ATM page on the ATM recorder).
std::vector<RoundTripRow> VisitOnlyRows()
{
    std::vector<RoundTripRow> vecRows;
    for (int iPage = Row::ROW_STATUS; iPage < Row::ROW_COUNT; ++iPage)
    {
        RoundTripRow row;
        row.strName = "visit " + std::to_string(iPage);
        row.iPage = iPage;
        row.iProfile = iPage == Row::ROW_ATM ? 118 : 196;
        vecRows.push_back(row);
    }
    return vecRows;
}

std::vector<RoundTripRow> Rows()
{
    std::vector<RoundTripRow> vecRows = VisitOnlyRows();
    // The camera page's rows run in its own test.
    for (const RoundTripRow& row : RoundTripRows())
        if (!row.IsCameraRow())
            vecRows.push_back(row);
    // The Exception page's record is not shown yet: a seeded byte outside every field stays as it is.
    RoundTripRow seeded;
    seeded.strName = "seeded exception block, visit";
    seeded.iPage = Row::ROW_EXCEPTION;
    seeded.seed = [](int id)
    {
        std::vector<uint8_t> vecBlock;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1034, -1, &vecBlock));
        vecBlock[3100] = 0x6B;
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1034, -1, vecBlock));
    };
    vecRows.push_back(seeded);
    // A byte of the working copy changed as the page's reader would: that block alone, at that byte.
    RoundTripRow edited = seeded;
    edited.strName = "exception block edited";
    edited.edit = [](CDeviceConfig& dialog)
    {
        for (const PageRecord& record : std::as_const(dialog).Page(Row::ROW_EXCEPTION).records)
            record.view().pWorking[3000] ^= 0xFF;
    };
    edited.vecSets = {"1035/-1"};
    edited.mapChanged = {{{1034, -1}, {3000}}};
    vecRows.push_back(edited);
    return vecRows;
}

class ConfigPageRoundTrip : public CDevcfgFixture, public ::testing::WithParamInterface<RoundTripRow>
{
protected:
    static Blocks Snapshot(int id) { return RoundTripSnapshot(id); }
    static std::map<BlockKey, std::vector<size_t>> Changes(const Blocks& before, const Blocks& after)
    {
        return RoundTripChanges(before, after);
    }
};

TEST_P(ConfigPageRoundTrip, SavesExactlyTheEditsAndThenNothing)
{
    const RoundTripRow& row = GetParam();
    int id = -1;
    QuadrelSim::DeviceSetup setup = ProfileSetup(row.iProfile, "192.0.2.100");
    if (row.setup)
        row.setup(setup);
    id = AddWorld(setup);
    const auto hDevice = AddByAddress("devcfg " + std::to_string(row.iProfile), "192.0.2.100");
    if (row.seed)
        row.seed(id);
    const Blocks before = Snapshot(id);
    std::vector<std::string> vecFirst{"not saved"};
    std::vector<std::string> vecSecond{"not saved"};
    QStringList lstAsked{"not closed"};
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, row.iPage);
                              EXPECT_EQ(Form(dialog).m_pStackedWidget->currentIndex(), row.iPage);
                              FillValid(dialog, true);
                              if (row.edit)
                                  row.edit(dialog);
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              vecFirst = JournalSets();
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              vecSecond = JournalSets();
                              lstAsked = Close(dialog);
                          }));
    EXPECT_EQ(vecFirst, row.vecSets);
    EXPECT_TRUE(vecSecond.empty());
    EXPECT_TRUE(lstAsked.isEmpty());
    EXPECT_EQ(Changes(before, Snapshot(id)), row.mapChanged);
}

INSTANTIATE_TEST_SUITE_P(Pages, ConfigPageRoundTrip, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RoundTripRow>& info)
                         {
                             std::string strName;
                             for (const char c : info.param.strName)
                                 strName += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return strName;
                         });

} // namespace
