// The matrix devices and their manager over the simulated matrix: refusals with their codes, loading
// once, logins and their events, the ability's bytes.

#include "WallFixture.h"

namespace
{

using Wallux::CMatrixDev;
using Wallux::CMatrixMgr;

CMatrixMgr& Matrices()
{
    return *Vexmira::CSingleton<CMatrixMgr>::GetInstance();
}

// Fills the fields a login needs plus the name and the identifier; user and port are the same for
// all records, so a test varies only what it is about.
Wallux::tagMatrixData MatrixRecord(int iKey, const std::string& strName, const std::string& strIdentifier,
                                   const std::string& strAddress, const std::string& strPassword)
{
    Wallux::tagMatrixData rec;
    rec.Lsh = iKey;
    Vexmira::CopyFixedText(rec.MatrixName, strName);
    Vexmira::CopyFixedText(rec.Identifier, strIdentifier);
    Vexmira::CopyFixedText(rec.DeviceIP, strAddress);
    Vexmira::CopyFixedText(rec.UserName, "admin");
    Vexmira::CopyFixedText(rec.UserPwd, strPassword);
    rec.Port = 8000;
    return rec;
}

// The low half of a 64-bit last error, and its module and source.
std::pair<uint32_t, uint32_t> Split(uint64_t u64Code)
{
    // The high half comes first in the pair: 0x0002000000010104 gives {0x20000, 0x10104}.
    return {static_cast<uint32_t>(u64Code >> 32), static_cast<uint32_t>(u64Code)};
}

class MatrixDev : public WallWorld
{
protected:
    // Ignores the result of AddMatrix; a refusal shows as an empty handle, and its reason is in
    // the manager's error code.
    Wallux::CHandle<CMatrixDev> Added(const Wallux::tagMatrixData& rec)
    {
        Wallux::CHandle<CMatrixDev> hMatrix;
        Matrices().AddMatrix(rec, hMatrix);
        return hMatrix;
    }
};

TEST_F(MatrixDev, AddingRefusesEmptyLoginFieldsAndDuplicates)
{
    // Added with an empty identifier on purpose, so that the last case below collides with it on
    // that field alone.
    ASSERT_TRUE(Added(MatrixRecord(1, "first", "", "10.4.1.1", kPassword)).TryPin());
    // Each record is wrong in one way only. An empty password or address gives 0x10104; a name or
    // an identifier already in use gives 0x10105.
    const struct
    {
        Wallux::tagMatrixData Rec;
        uint32_t Code;
    } cases[] = {
        {MatrixRecord(2, "second", "S2", "10.4.1.2", ""), 0x10104},
        {MatrixRecord(2, "second", "S2", "", kPassword), 0x10104},
        {MatrixRecord(2, "first", "S2", "10.4.1.2", kPassword), 0x10105},
        // Both identifiers empty: the same identifier.
        {MatrixRecord(2, "second", "", "10.4.1.2", kPassword), 0x10105},
    };
    for (const auto& c : cases)
    {
        // Cleared before each attempt, so the code read below was set by this attempt and not by
        // the one before.
        Matrices().SetErrorCode(0, 0, 0);
        EXPECT_TRUE(Added(c.Rec).IsEmpty()) << c.Code;
        EXPECT_EQ(Split(Matrices().GetErrorCode()), std::make_pair(0x20000u, c.Code));
    }
    // None of the four refused records was kept.
    EXPECT_EQ(Matrices().GetCount(), 1);
    Wallux::CHandle<CMatrixDev> hSecond;
    // The same second matrix is accepted once its fields are complete and its identifier differs;
    // it lands at index 1, behind the first.
    ASSERT_TRUE(Matrices().AddMatrix("second", "10.4.1.2", 8000, "admin", kPassword, "S2", hSecond));
    EXPECT_EQ(Matrices().IndexOf(hSecond), 1);
    EXPECT_EQ(Matrices().GetMatrixAt(1), hSecond);
    EXPECT_TRUE(Matrices().GetMatrixAt(2).IsEmpty());
    // The two indexes just outside the valid range of 0 to 1.
    for (const int iIndex : {-1, 2})
    {
        Matrices().SetErrorCode(0, 0, 0);
        EXPECT_FALSE(Matrices().RemoveMatrixAt(iIndex));
        EXPECT_EQ(Split(Matrices().GetErrorCode()), std::make_pair(0x20000u, 0x10108u));
        EXPECT_FALSE(Matrices().IsValidIndex(iIndex));
    }
    EXPECT_FALSE(Matrices().RemoveMatrixByKey(77));
    EXPECT_FALSE(Matrices().ModifyMatrix(MatrixRecord(1, "x", "y", "z", "w")));
}

TEST_F(MatrixDev, LoadingReadsTheTableOnceUntilReleased)
{
    // Written straight to the table, past the manager. Only the two rows with Lsh_Dom 0 are
    // expected after loading; the third belongs to another domain.
    Exec("INSERT INTO TMatrix (Lsh_Dom, MatrixName, UserName, UserPwd, DeviceIP, Port, Identifier) VALUES "
         "(0, 'm1', 'admin', '', '10.4.2.1', 8000, 'I1'), (0, 'm2', 'admin', '', '10.4.2.2', 8000, 'I2'), "
         "(3, 'other domain', 'admin', '', '10.4.2.3', 8000, 'I3');");
    // Seeded with one empty handle, so that a call which leaves the vector alone can be told from
    // one which clears it.
    std::vector<Wallux::CHandle<CMatrixDev>> vecAll{Wallux::CHandle<CMatrixDev>()};
    Matrices().GetAllMatrices(vecAll);
    EXPECT_EQ(vecAll.size(), 1u); // not loaded: left alone
    ASSERT_TRUE(Matrices().Load());
    EXPECT_EQ(Matrices().GetCount(), 2);
    Matrices().GetAllMatrices(vecAll);
    // Two and not three: the seeded handle was replaced, not added to.
    ASSERT_EQ(vecAll.size(), 2u);
    EXPECT_EQ(std::string(vecAll[1]->GetMatrixData().MatrixName), "m2");
    Wallux::DECRCCMatrix* pRc = nullptr;
    // Loading a matrix also makes its entry in Rcs(), found under the same key.
    EXPECT_TRUE(Rcs().FindMatrixRc(vecAll[0]->GetKey(), pRc));
    Exec("INSERT INTO TMatrix (Lsh_Dom, MatrixName, UserName, UserPwd, DeviceIP, Port, Identifier) VALUES "
         "(0, 'm4', 'admin', '', '10.4.2.4', 8000, 'I4');");
    // Succeeds without reading the table again, so m4 stays unknown and the count stays 2.
    ASSERT_TRUE(Matrices().Load());
    EXPECT_EQ(Matrices().GetCount(), 2);
    Matrices().ReleaseAll();
    // The handles held by the test are emptied too; they do not keep a released matrix alive.
    EXPECT_TRUE(vecAll[0].IsEmpty());
    EXPECT_FALSE(Matrices().IsLoaded());
    ASSERT_TRUE(Matrices().Load());
    // After the release the table is read afresh: m1, m2 and now m4.
    EXPECT_EQ(Matrices().GetCount(), 3);
}

TEST_F(MatrixDev, AFailedLoginKeepsTheSdkErrorAndTheAbilityIsReadAtTheFirstSuccess)
{
    // Gives the simulated matrix six big screens, scene support and an additional slot, so that
    // the values read after the login differ from those before it.
    const tagWallMatrix world = WallMatrix(31, "10.4.3", 2,
                                           [](QuadrelSim::DeviceSetup& s)
                                           {
                                               s.bigScreens = 6;
                                               s.matrixScenes = true;
                                               QuadrelSim::DecoderSlotSetup hd;
                                               hd.kind = 2;
                                               hd.outputs = 2;
                                               s.decoderSlots.push_back(hd); // slot 3, no board device
                                           });
    auto hMatrix = Added(MatrixRecord(32, "wrong", "W", "10.4.3.1", "not it"));
    ASSERT_TRUE(hMatrix.TryPin());
    // Attached after the matrix was added, so the list starts with the first login attempt.
    CEventRecorder<CMatrixDev> events(hMatrix);
    EXPECT_FALSE(hMatrix->Login());
    // The module half is 0x20001 here, unlike the manager's own 0x20000, and the low half is the
    // SDK's error number unchanged.
    EXPECT_EQ(Split(hMatrix->GetErrorCode()),
              std::make_pair(0x20001u, static_cast<uint32_t>(QDR_ERR_PASSWORD)));
    // The world already has six big screens, but nothing is read from a matrix whose login failed.
    EXPECT_EQ(hMatrix->GetBigScreenCount(), 0);
    EXPECT_FALSE(hMatrix->IsLoggedIn());
    // A new password: the record is replaced (5), the next login reads the ability (1).
    hMatrix->SetMatrixData(MatrixRecord(32, "wrong", "W", "10.4.3.1", kPassword));
    ASSERT_TRUE(hMatrix->Login());
    // The failed login is 4, the replaced record 5 and the successful login 1.
    EXPECT_EQ(events.Events(), (std::vector<int>{4, 5, 1}));
    EXPECT_EQ(hMatrix->GetBigScreenCount(), 6);
    EXPECT_EQ(hMatrix->IsSceneSupported(), 1);
    EXPECT_EQ(hMatrix->IsBigScreenMainSlotAuto(), 0);
    // Slots 1 and 2 share the start 9, and slot 3, added above, starts at 25. Slots 4 and 255 are
    // not fitted and answer 0.
    const std::pair<int, int> starts[] = {{1, 9}, {2, 9}, {3, 25}, {4, 0}, {255, 0}};
    for (const auto& [iSlot, iStart] : starts)
        EXPECT_EQ(hMatrix->GetDisplayChannelStart(iSlot), iStart) << iSlot;
    EXPECT_EQ(world.Matrix->GetDisplayChannelStart(1), 9);
}

TEST_F(MatrixDev, APortChangeLogsOutReplacesAndLogsInAgain)
{
    const tagWallMatrix world = WallMatrix(33, "10.4.4", 1);
    const auto& hMatrix = world.Matrix;
    CEventRecorder<CMatrixDev> events(hMatrix);
    // Only the name: the record is replaced, the login stays.
    Wallux::tagMatrixData rec = hMatrix->GetMatrixData();
    // Kept to show that replacing the record with a new name does not renew the login.
    const int32_t iLogin = hMatrix->GetUserID();
    Vexmira::CopyFixedText(rec.MatrixName, "renamed");
    hMatrix->SetMatrixData(rec);
    EXPECT_EQ(hMatrix->GetUserID(), iLogin);
    EXPECT_EQ(events.Events(), std::vector<int>{5});
    // Drops the 5 of the renaming, so the next comparison sees only the port change.
    events.Forget();
    // The matrix answers on another port too; the change logs out, replaces and logs in again.
    QuadrelSim::DeviceSetup moved = DecoderSetup("10.4.4.1", QuadrelSim::MATRIX_DEVICE_TYPE, "");
    // A second simulated device at the same address, told apart from the first by its port.
    moved.port = 8001;
    AddWorld(moved);
    rec.Port = 8001;
    // The three steps are made by the test itself, in this order: the old login ends under the old
    // record, then the new port is set, then the login uses it. They give the events 2, 5 and 1.
    hMatrix->Logout();
    hMatrix->SetMatrixData(rec);
    EXPECT_TRUE(hMatrix->Login());
    EXPECT_EQ(events.Events(), (std::vector<int>{2, 5, 1}));
    EXPECT_NE(hMatrix->GetUserID(), iLogin);
    // Nothing answers on 8002: the login fails with 4.
    events.Forget();
    rec.Port = 8002;
    hMatrix->Logout();
    hMatrix->SetMatrixData(rec);
    EXPECT_FALSE(hMatrix->Login());
    EXPECT_EQ(events.Events(), (std::vector<int>{2, 5, 4}));
    // The failed login does not undo the replaced record.
    EXPECT_EQ(std::string(hMatrix->GetMatrixData().MatrixName), "renamed");
}

TEST_F(MatrixDev, RemovalTellsTheHoldersAndEmptiesTheHandle)
{
    const tagWallMatrix world = WallMatrix(34, "10.4.5", 1);
    // A second handle to the same matrix; it is the one passed to the removal and must read empty
    // afterwards.
    Wallux::CHandle<CMatrixDev> hMatrix = world.Matrix;
    CEventRecorder<CMatrixDev> events(hMatrix);
    ASSERT_TRUE(Matrices().RemoveMatrix(hMatrix));
    EXPECT_TRUE(hMatrix.IsEmpty());
    // Asserted because calling front() on an empty vector is undefined.
    ASSERT_FALSE(events.Events().empty());
    // A 3 and not -1 means that the matrix could still be pinned when the removal was announced.
    // Only the first event is fixed; later ones are left open.
    EXPECT_EQ(events.Events().front(), 3);
    Wallux::CHandle<CMatrixDev> hFound;
    // The key is gone from the manager as well, and the failed search leaves the handle empty.
    EXPECT_FALSE(Matrices().FindMatrix(34, hFound));
    EXPECT_TRUE(hFound.IsEmpty());
}

} // namespace
