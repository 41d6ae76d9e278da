// "Copy to": the other cameras of the group, zero channels only for the connection page, and the
// choice given back as the cameras' LSHs.
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Pages/Config/CameraPages/StreamCfgCopy.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"
#include "ui_players/LiveWorldFixture.h"

namespace
{

// GetInfo fills a structure, so this wraps it to let an LSH stand inside an expectation.
int LshOf(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    Vexmira::StreamInfo info;
    hStream->GetInfo(info);
    return info.LSH;
}

class CopyToCamerasTest : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        // The model manager is a singleton and outlives the test; its models are released while
        // the base fixture's cameras still exist.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }
};

TEST_F(CopyToCamerasTest, TheOtherCamerasAreOfferedAndTheChoiceIsGivenByCamera)
{
    const auto cameras = Cameras("192.0.2.95", 3);
    Vexmira::CHandle<Vexmira::CGroup> hGroup;
    Vexmira::CHandle<Vexmira::CStream> hFound;
    // The group is reached through one of its cameras; hFound is needed just to receive the
    // stream.
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(hGroup, hFound,
                                                                                   LshOf(cameras[0])));
    // The encoder's zero channel joins the group as a fourth camera.
    for (const auto& hChannel : ChannelsOf(m_hDevice))
    {
        if (hChannel->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ZERO)
            hGroup->AddStream(hChannel, 3);
    }
    // The rebuild follows AddStream, so that the model also holds the zero channel.
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    auto* pModel = qobject_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    ASSERT_NE(nullptr, pModel);
    // The middle camera is the current one, so there are cameras to offer on both sides of the gap
    // it leaves.
    const QModelIndex current = pModel->IndexOfStream(cameras[1]);
    ASSERT_TRUE(current.isValid());

    struct Case
    {
        const char* pszName;
        int iKind;
        int iOffered;
    };
    // Four cameras less the current one leave 3; without the zero channel 2 remain.
    const Case cases[] = {
        {"quality: no zero channel", 0, 2},
        {"PTZ: no zero channel", 3, 2},
        {"connection: the zero channel too", StreamCfgCopy::KIND_CONNECTION, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        StreamCfgCopy dialog(nullptr);
        dialog.InitStreamList(pModel, current.parent(), current.row(), c.iKind);
        ASSERT_EQ(c.iOffered, dialog.Table()->GetRowCount());
        // UserRole carries the row in the group model, which is what can be compared with the
        // current row.
        for (int i = 0; i < dialog.Table()->GetRowCount(); ++i)
            EXPECT_NE(current.row(), dialog.Table()->GetItemData(i, 0, Qt::UserRole).toInt())
                << "never the camera itself";
        // With cameras[1] left out, table row 1 is cameras[2]. Reading the table row as a group
        // row would give back the current camera instead.
        dialog.Table()->SetItemCheckState(1, 0, true);
        EXPECT_EQ(QList<int>{LshOf(cameras[2])}, dialog.GetSelectedStreamIds());
        EXPECT_EQ(QList<int>{pModel->IndexOfStream(cameras[2]).row()}, dialog.GetSelectedRows());
    }

    StreamCfgCopy empty(nullptr);
    // Row -1 stands for no current camera: the group is valid, yet nothing is offered.
    empty.InitStreamList(pModel, current.parent(), -1, 0);
    EXPECT_EQ(0, empty.Table()->GetRowCount()) << "no current camera lists nothing";
    EXPECT_TRUE(empty.GetSelectedStreamIds().isEmpty());
}

} // namespace
