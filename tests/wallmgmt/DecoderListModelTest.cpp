// The decoder list of decoder management: what it lists at start, what it shows as decoders log in, out,
// change and go, from the GUI thread and from a worker.
#include "DecoderMgmtFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <thread>

namespace
{

using namespace wallmgmt;
using Wallux::DecodeDevModel;

// Each test builds its own model after preparing the decoders, so the same rows can be checked
// both as loaded at start and as changed later.
class DecoderListModel : public DecoderMgmtWorld
{
protected:
    std::unique_ptr<DecodeDevModel> MakeModel()
    {
        auto pModel = std::make_unique<DecodeDevModel>();
        // The tester follows the signals of the model and aborts the run when rows and
        // notifications disagree, so each test here also checks the model's consistency.
        m_pTester = std::make_unique<QAbstractItemModelTester>(
            pModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        return pModel;
    }
    static QString Cell(const DecodeDevModel& model, int iRow, int iColumn)
    {
        return model.index(iRow, iColumn).data().toString();
    }
    // Read from column 0; the role turns true with a login and false with a logout.
    static bool Flip(const DecodeDevModel& model, int iRow)
    {
        return model.index(iRow, 0).data(DecodeDevModel::LOGIN_FLIP_ROLE).toBool();
    }

    // Held by the fixture because as a local of MakeModel the tester would be gone before the
    // first change.
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
};

TEST_F(DecoderListModel, ListsTheDecodersOutsideMatricesWithTheIpServersAddressAtStart)
{
    Listed("hall 28", "10.2.0.28", 28);
    Wallux::tagDecoderData server = Record("remote", "10.2.0.40");
    server.LoginType = 2;
    Vexmira::CopyFixedText(server.IPServerAddr, "ipserver.example");
    // The % signs must come out unchanged; used as a format string, this serial number would be
    // garbled.
    Vexmira::CopyFixedText(server.Identifier, "SN%d%s-40");
    const auto hServer = Add(server);
    Wallux::tagDecoderData board = Record("board", "10.2.0.50");
    board.SubSysType = 132;
    board.Lsh_Matrix = 3;
    Add(board);

    const auto pModel = MakeModel();
    ASSERT_EQ(2, pModel->rowCount());
    EXPECT_EQ((QStringList{"Nickname", "IP", "Serial No."}),
              (QStringList{pModel->headerData(0, Qt::Horizontal).toString(),
                           pModel->headerData(1, Qt::Horizontal).toString(),
                           pModel->headerData(2, Qt::Horizontal).toString()}));
    EXPECT_EQ("10.2.0.28", Cell(*pModel, 0, 1));
    EXPECT_EQ("ipserver.example", Cell(*pModel, 1, 1));
    EXPECT_EQ("SN%d%s-40", Cell(*pModel, 1, 2));
    EXPECT_EQ(hServer, pModel->GetDecoderByIndex(pModel->index(1, 2)));
    EXPECT_EQ(hServer, pModel->GetDecoderByIndex(pModel->index(1, 0)));
    EXPECT_FALSE(pModel->index(0, 0).flags() & Qt::ItemIsEditable);
    // Refreshed while the library runs, an IP-server decoder shows its own address.
    EXPECT_TRUE(pModel->UpdateDecoder(hServer));
    EXPECT_EQ("10.2.0.40", Cell(*pModel, 1, 1));
    // Adding a listed decoder again is refused and leaves the row count alone. A row beyond the
    // end gives an empty handle or false.
    EXPECT_FALSE(pModel->AddDecoder(hServer));
    EXPECT_EQ(2, pModel->rowCount());
    EXPECT_TRUE(pModel->GetDecoder(7).IsEmpty());
    EXPECT_FALSE(pModel->DeleteDecoder(7, QModelIndex()));
}

TEST_F(DecoderListModel, TellsADecoderFromAScreenServerOfTheSameKey)
{
    const auto hDecoder = Listed("hall", "10.2.1.28");
    Wallux::tagDecoderData server = Record("screen server", "10.2.1.90");
    // Both records carry the same LSH and differ in IsScreenServer, so a lookup by the key alone
    // would return one decoder for both rows.
    server.LSH = Data(hDecoder).LSH;
    server.IsScreenServer = 1;
    const auto hServer = Mgr().AddDecoder(server, false);
    ASSERT_FALSE(hServer.IsEmpty());
    const auto pModel = MakeModel();
    ASSERT_EQ(2, pModel->rowCount());
    EXPECT_EQ(hDecoder, pModel->GetDecoder(0));
    EXPECT_EQ(hServer, pModel->GetDecoder(1));
}

TEST_F(DecoderListModel, LoginsAndLogoutsFromAWorkerReachTheRowsOnTheGuiThread)
{
    WorldDecoder("10.2.2.28", 28);
    // The stored password is wrong on purpose: this decoder provides the failed login at the end.
    const auto hFirst = Add(Record("first", "10.2.2.28", "not-its-password"));
    const auto hSecond = Listed("second", "10.2.2.29", 701);
    const auto pModel = MakeModel();
    std::vector<std::thread::id> vecThreads;
    QObject::connect(pModel.get(), &QAbstractItemModel::dataChanged, pModel.get(),
                     [&vecThreads] { vecThreads.push_back(std::this_thread::get_id()); });

    std::thread([&] { hSecond->Login(); }).join();
    // The worker has already been joined; qWaitFor runs the event loop, through which a change
    // from another thread can reach the row.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Flip(*pModel, 1); }, TimeLimit(5000)));
    EXPECT_FALSE(Flip(*pModel, 0));
    for (const std::thread::id& id : vecThreads)
        EXPECT_EQ(std::this_thread::get_id(), id);

    std::thread([&] { hSecond->Logout(); }).join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Flip(*pModel, 1); }, TimeLimit(5000)));

    // A failed login (event 7) changes nothing.
    vecThreads.clear();
    EXPECT_FALSE(hFirst->Login());
    // Pending events are handled first, as a late change would otherwise go unnoticed by the empty
    // check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(vecThreads.empty());
    EXPECT_FALSE(Flip(*pModel, 0));
}

TEST_F(DecoderListModel, AChangedDecoderShowsItsNewNameAndAnotherRoadsDeletionRemovesTheRow)
{
    const auto hFirst = Listed("first", "10.2.3.28");
    const auto hSecond = Listed("second", "10.2.3.29");
    const auto hThird = Listed("third", "10.2.3.30");
    const auto pModel = MakeModel();
    ASSERT_TRUE(hThird->ModifyByAddress("renamed", "10.2.3.30", 8000, kUser, kPassword, true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cell(*pModel, 2, 0) == "renamed"; }, TimeLimit(5000)));

    // The host deletes the first decoder: its row goes, and later decoders still refresh.
    Mgr().RemoveDecoder(hFirst, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pModel->rowCount() == 2; }, TimeLimit(5000)));
    EXPECT_EQ("second", Cell(*pModel, 0, 0));
    ASSERT_TRUE(hThird->Login());
    // With the first row gone, "third" has moved from row 2 to row 1. Its login must light up the
    // new row, so a row number remembered from before would be wrong.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Flip(*pModel, 1); }, TimeLimit(5000)));
    EXPECT_EQ(hSecond, pModel->GetDecoder(0));
}

TEST_F(DecoderListModel, DeletingARowDeletesTheDecoderAndItsTableRow)
{
    const auto hFirst = Listed("first", "10.2.4.28");
    Listed("second", "10.2.4.29");
    const auto pModel = MakeModel();
    // Read before the deletion, as the key is needed afterwards to show that both the table row
    // and the manager's entry are gone.
    const int iKey = Data(hFirst).LSH;
    EXPECT_TRUE(pModel->DeleteDecoder(0, QModelIndex()));
    EXPECT_EQ(1, pModel->rowCount());
    EXPECT_EQ("second", Cell(*pModel, 0, 0));
    EXPECT_EQ("0", Rows("LSH = " + std::to_string(iKey)));
    EXPECT_TRUE(Mgr().FindDecoderByLsh(iKey).IsEmpty());
}

TEST_F(DecoderListModel, AddressesSortByTheirNumberAndHostNamesAfterThem)
{
    const QStringList lstAddresses = {"wall.example", "192.168.1.1", "10.0.0.10",
                                      "10.0.0.9",     "10.0.0.0",    "9.255.255.255"};
    QStringList lstKeys;
    // The address travels behind a bar so that it can be recovered after sorting; section returns
    // all that follows the first bar, so a key must not contain one.
    for (const QString& strAddress : lstAddresses)
        lstKeys.append(DecodeDevModel::AddressSortKey(strAddress) + "|" + strAddress);
    lstKeys.sort();
    QStringList lstOrder;
    for (const QString& strKey : lstKeys)
        lstOrder.append(strKey.section('|', 1));
    EXPECT_EQ(
        (QStringList{"9.255.255.255", "10.0.0.9", "10.0.0.10", "192.168.1.1", "10.0.0.0", "wall.example"}),
        lstOrder);
}

} // namespace
