#include "Public/Model/CViewStateStore.h"
#include "Shell/CViewMgr.h"

#include <QFile>

#include "EmapPageSupport.h"

// The e-map page after a restart: the restore file brings back the map that was shown and the groups
// of the tree that were closed.
class EmapRestore : public EmapPageFixture
{
protected:
    // Earlier tests of this run have opened and closed groups of the same keys.
    void SetUp() override
    {
        CViewStateStore::Instance()->Clear();
        ASSERT_NO_FATAL_FAILURE(EmapPageFixture::SetUp());
    }

    void TearDown() override
    {
        CViewStateStore::Instance()->Clear();
        EmapPageFixture::TearDown();
    }

    CEMapGroupView* Tree() const { return m_pPage->findChild<CEMapGroupView*>("m_pGroupsTree"); }

    // Writes the restore file, ends the page and its models, forgets the state and reads the file back.
    void Restart()
    {
        const QString strPath = m_pictures.filePath("ClientRestore.xml");
        ASSERT_TRUE(CViewMgr().WriteRestoreFile(strPath));
        m_pPage.reset();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CViewStateStore::Instance()->Clear();
        ASSERT_TRUE(CViewMgr().ReadRestoreFile(strPath));
        ShowPage();
    }
};

TEST_F(EmapRestore, TheShownMapAndTheClosedGroupsComeBackAfterARestart)
{
    AddMap(m_hYard, Picture("yard.png", QSize(400, 300)), "Yard map");
    ShowPage();
    // The first group has no map: a fresh start offers to add one.
    Press(GroupRow(2));
    ASSERT_TRUE(WaitPicture());
    Tree()->collapse(GroupRow(1));
    ASSERT_NO_FATAL_FAILURE(Restart());

    EXPECT_EQ(GroupRow(2), m_pPage->CurrentGroup());
    EXPECT_TRUE(WaitPicture());
    EXPECT_EQ(GroupRow(2), Tree()->currentIndex());
    EXPECT_TRUE(Tree()->isExpanded(GroupRow(0)));
    EXPECT_FALSE(Tree()->isExpanded(GroupRow(1)));
    EXPECT_TRUE(Tree()->isExpanded(GroupRow(2)));

    // Opened again, the group stays open at the next start; the map shown last wins.
    Tree()->expand(GroupRow(1));
    Press(GroupRow(0));
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(GroupRow(0), m_pPage->CurrentGroup());
    for (int iRow = 0; iRow < 3; ++iRow)
        EXPECT_TRUE(Tree()->isExpanded(GroupRow(iRow))) << iRow;
}

// A file written before the map and the trees were kept, or naming a group that is gone, opens as a
// first start does: the first group, every group open.
TEST_F(EmapRestore, AnOlderFileOrAGoneGroupOpensOnTheFirstGroup)
{
    const QString strPath = m_pictures.filePath("ClientRestore.xml");
    const QByteArray cases[] = {
        "<?xml version=\"1.0\"?>\n<Vexmira>\n<Views Screen=\"0\" ViewType=\"3\" X=\"0\" Y=\"0\" "
        "Width=\"800\" "
        "Height=\"600\">\n<View>3</View>\n</Views>\n</Vexmira>\n",
        "<?xml version=\"1.0\"?>\n<Vexmira>\n<EMap Group=\"999\"/>\n<Tree "
        "Name=\"Emap\"><Collapsed>x</Collapsed>"
        "<Collapsed>-4</Collapsed></Tree>\n</Vexmira>\n",
    };
    for (const QByteArray& text : cases)
    {
        SCOPED_TRACE(text.constData());
        // What an earlier read left is replaced, not added to.
        CViewStateStore::Instance()->SetRestored(m_hYard->GetInfo()->LSH,
                                                 {{QStringLiteral("Emap"), {m_hGate->GetInfo()->LSH}}});
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        CViewMgr views;
        ASSERT_TRUE(views.ReadRestoreFile(strPath));
        ShowPage();
        EXPECT_EQ(GroupRow(0), m_pPage->CurrentGroup());
        for (int iRow = 0; iRow < 3; ++iRow)
            EXPECT_TRUE(Tree()->isExpanded(GroupRow(iRow))) << iRow;
        m_pPage.reset();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
    }
}
