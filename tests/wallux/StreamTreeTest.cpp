// The camera and matrix tree as far as the wall model uses it: matrix rows and the big screens the wall
// does not show, listed under their matrix.
#include "MonitorTestSupport.h"

#include "DataProcess/FixedText.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/ScreenMgr/CWallModelMgr.h"
#include "ui/CTvwallStreamModelEx.h"

namespace
{

using Wallux::CTvwallStreamModelEx;

// Each test builds matrices through the CMatrixMgr singleton, hangs them into a tree of its own
// and reads that tree back through plain Qt model indexes. Only the matrices outlive a test, so
// TearDown has to give them back.
class StreamTree : public MonitorWorld
{
protected:
    void TearDown() override
    {
        // The manager is a singleton, so a matrix left in it would still be registered, key and
        // all, when the next test adds its own.
        Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->ReleaseAll();
        MonitorWorld::TearDown();
    }

    static Wallux::CHandle<Wallux::CMatrixDev> Matrix(int iKey, const std::string& strName)
    {
        Wallux::tagMatrixData rec;
        rec.Lsh = iKey;
        Vexmira::CopyFixedText(rec.MatrixName, strName);
        Vexmira::CopyFixedText(rec.DeviceIP, "10.1.9." + std::to_string(iKey));
        Vexmira::CopyFixedText(rec.UserName, "admin");
        Vexmira::CopyFixedText(rec.UserPwd, "secret");
        Vexmira::CopyFixedText(rec.Identifier, strName);
        Wallux::CHandle<Wallux::CMatrixDev> hMatrix;
        Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->AddMatrix(rec, hMatrix);
        return hMatrix;
    }

    // Flattens the children of one top-level row into a string each, in row order, so that a
    // single comparison checks text, kind, tooltip, count and order together.
    static std::vector<std::string> Children(const CTvwallStreamModelEx& tree, int iRow)
    {
        std::vector<std::string> vecTexts;
        const QModelIndex parent = tree.index(iRow, 0);
        for (int i = 0; i < tree.rowCount(parent); ++i)
        {
            const QModelIndex child = tree.index(i, 0, parent);
            vecTexts.push_back(child.data().toString().toStdString() + " kind " +
                               std::to_string(child.data(CTvwallStreamModelEx::KIND_ROLE).toInt()) + " tip " +
                               child.data(Qt::ToolTipRole).toString().toStdString());
        }
        return vecTexts;
    }
};

TEST_F(StreamTree, UnshownBigScreensAreListedUnderTheirMatrixOnly)
{
    // Keys 9 and 12 differ from the rows 0 and 1 they end up in, so code that mixes up key and row
    // fails below.
    const auto hFirst = Matrix(9, "Hall");
    const auto hSecond = Matrix(12, "Yard");
    ASSERT_FALSE(hFirst.IsEmpty() || hSecond.IsEmpty());
    CTvwallStreamModelEx tree;
    ASSERT_TRUE(tree.AddMatrixItem(hFirst));
    ASSERT_TRUE(tree.AddMatrixItem(hSecond));
    // An empty handle adds no row and finds none; "Yard" therefore stays at row 1.
    EXPECT_FALSE(tree.AddMatrixItem({}));
    EXPECT_EQ(1, tree.FindMatrixRow(hSecond));
    EXPECT_EQ(-1, tree.FindMatrixRow({}));
    EXPECT_EQ(-1, tree.FindMatrixGroupRow(77));
    EXPECT_EQ("Yard", tree.index(1, 0).data().toString().toStdString());

    // The builder reaches the tree through the registry and its own interface.
    auto& models = *Vexmira::CSingleton<Wallux::CWallModelMgr>::GetInstance();
    ASSERT_TRUE(models.RegisterModel(Wallux::CWallModelMgr::STREAM_MODEL, &tree));
    auto* pList =
        dynamic_cast<Wallux::IMatrixScreenTree*>(models.GetModel(Wallux::CWallModelMgr::STREAM_MODEL));
    // The registry holds the address of a tree on this test's stack. It is taken out before the
    // ASSERT below, which would leave the test on failure. pList stays usable, since it points at
    // the tree and not at the registry.
    models.UnregisterModel(Wallux::CWallModelMgr::STREAM_MODEL);
    ASSERT_NE(nullptr, pList);
    // The first argument is the matrix key, not the row: 12 lands under row 1. The index counts
    // from 0 and the text from 1, so index 2 goes with "Screen(3)".
    EXPECT_TRUE(pList->ListMatrixBigScreen(12, 2, "Screen(3)"));
    EXPECT_TRUE(pList->ListMatrixBigScreen(12, 4, "Screen(5)"));
    // No matrix has key 77, so the screen is refused, and row 0 stays empty as well.
    EXPECT_FALSE(pList->ListMatrixBigScreen(77, 0, "Screen(1)"));
    EXPECT_TRUE(Children(tree, 0).empty());
    EXPECT_EQ((std::vector<std::string>{"Screen(3) kind 8 tip Screen(3)", "Screen(5) kind 8 tip Screen(5)"}),
              Children(tree, 1));

    // Only a matrix row takes a big screen; a big screen the wall shows again leaves the tree.
    EXPECT_EQ(nullptr, tree.AddMatrixBigScreenItem(0, 5, "Screen(1)"));
    EXPECT_EQ(nullptr, tree.AddMatrixBigScreenItem(0, -1, "Screen(1)"));
    EXPECT_TRUE(tree.RemoveMatrixBigScreen(hSecond, 2));
    // Index 9 was never listed, yet removing it answers true: a screen that is not there counts as
    // removed. Only index 2 goes, which leaves "Screen(5)".
    EXPECT_TRUE(tree.RemoveMatrixBigScreen(hSecond, 9));
    EXPECT_EQ((std::vector<std::string>{"Screen(5) kind 8 tip Screen(5)"}), Children(tree, 1));
}

// A camera row never goes blank: a stream without a name shows its channel's name, else its number, else
// says it has none.
TEST_F(StreamTree, AStreamWithoutANameShowsItsChannelsNameOrNumber)
{
    struct tagCase
    {
        const char* pszStream;
        bool bChannel;
        const char* pszChannel;
        const char* pszExpected;
    };
    // The lambda below captures nothing, so it reaches the current case through this static
    // pointer.
    static const tagCase* s_pCase = nullptr;
    auto& host = *Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance();
    // The callback belongs to a singleton; the one found here is put back at the end so that later
    // tests see it unchanged.
    const Wallux::GetChannelByStreamCallBack pBefore = host.GetGetChannelByStreamCallBack();
    host.SetGetChannelByStreamCallBack(
        [](int32_t, Wallux::tagChannelData* pChannel) -> bool
        {
            // False stands for a stream without a channel, which leads to "Camera (no name)".
            if (!s_pCase->bChannel)
                return false;
            Vexmira::CopyFixedText(pChannel->Name, std::string(s_pCase->pszChannel));
            // This number shows only when both names are blank, as in the fourth case: "Camera 3".
            // The third case has a stream name of two spaces, which counts as no name.
            pChannel->ChannelNo = 3;
            return true;
        });
    for (const tagCase& c :
         {tagCase{"Lobby", true, "Hall", "Lobby"}, tagCase{"", true, "Yard camera", "Yard camera"},
          tagCase{"  ", true, "Gate camera", "Gate camera"}, tagCase{"", true, "", "Camera 3"},
          tagCase{"", false, "", "Camera (no name)"}})
    {
        // Must be set before StreamText, because the callback reads it during that call. The check
        // in this loop is an EXPECT, so a failed case does not return early and skip the restore
        // after the loop.
        s_pCase = &c;
        Wallux::tagStreamData stream;
        stream.LSH = 4;
        Vexmira::CopyFixedText(stream.Name, std::string(c.pszStream));
        EXPECT_EQ(CTvwallStreamModelEx::StreamText(stream).toStdString(), c.pszExpected) << c.pszStream;
    }
    host.SetGetChannelByStreamCallBack(pBefore);
}

} // namespace
