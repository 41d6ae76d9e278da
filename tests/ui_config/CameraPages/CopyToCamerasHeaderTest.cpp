// "Copy to" as the operator uses it: the form, the "All" box of the header over the rows, OK with any
// choice, and a cancelled choice leaving the page nothing to copy to.
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/StreamCfgCopy.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/CPushButton.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "support/ModalTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <QLabel>
#include <QTest>

namespace
{

class CopyToHeader : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        // The models go before the base fixture takes down the world whose cameras they list; the
        // singleton would otherwise carry them into the next test.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    CGroupModel* Model()
    {
        // Rebuilds from the groups as they are now, so a test calls this after Cameras() and not
        // before.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
        return qobject_cast<CGroupModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    }

    static int HeaderState(const StreamCfgCopy& dialog)
    {
        // The role arrives as an int: 0 unchecked, 1 partially checked, 2 checked, which compares
        // directly with Qt::CheckState.
        return dialog.Table()->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
    }

    static void ClickAll(StreamCfgCopy& dialog)
    {
        auto* pHeader = qobject_cast<CHeaderView*>(dialog.Table()->header());
        // A failed ASSERT leaves just this helper, and the test goes on to its own checks with the
        // failure recorded.
        ASSERT_NE(nullptr, pHeader);
        // A header is a scroll area, so its mouse events arrive at the viewport and the position
        // is given in viewport coordinates.
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pHeader->CheckBoxRect().center());
    }
};

TEST_F(CopyToHeader, AllTicksEveryRowAndOneRowLessLeavesThePart)
{
    const auto cameras = Cameras("192.0.2.170", 4);
    CGroupModel* pModel = Model();
    ASSERT_NE(nullptr, pModel);
    const QModelIndex current = pModel->IndexOfStream(cameras[0]);
    StreamCfgCopy dialog(nullptr);
    dialog.SetTitle(StreamCfgCopy::tr("Copy to"));
    // The current camera is named by its group index and its row there; it is left out, so four
    // cameras give three rows.
    dialog.InitStreamList(pModel, current.parent(), current.row(), 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(QSize(402, 412), dialog.size());
    EXPECT_EQ("Copy to:", dialog.findChild<QLabel*>("label")->text());
    EXPECT_EQ("All", dialog.Table()->model()->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(Qt::Unchecked, HeaderState(dialog));
    ASSERT_EQ(3, dialog.Table()->GetRowCount());
    // Selected rows are rows of the group model, not of the dialog's table: dialog row 0 stands
    // for cameras[1].
    const QList<int> all = {pModel->IndexOfStream(cameras[1]).row(), pModel->IndexOfStream(cameras[2]).row(),
                            pModel->IndexOfStream(cameras[3]).row()};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Info(cameras[static_cast<size_t>(i) + 1]).Name,
                  dialog.Table()->GetItemText(i, 0).toStdString());

    ClickAll(dialog);
    EXPECT_EQ(Qt::Checked, HeaderState(dialog));
    EXPECT_EQ(all, dialog.GetSelectedRows());

    // Dialog row 1 is cameras[2]; unticking it leaves cameras[1] and cameras[3], which the rows
    // and the LSHs below both report in table order.
    dialog.Table()->SetItemCheckState(1, 0, false);
    EXPECT_EQ(Qt::PartiallyChecked, HeaderState(dialog));
    dialog.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ((QList<int>{all[0], all[2]}), dialog.GetSelectedRows());
    EXPECT_EQ((QList<int>{Info(cameras[1]).LSH, Info(cameras[3]).LSH}), dialog.GetSelectedStreamIds());
}

TEST_F(CopyToHeader, AGroupOfTheCameraAloneOffersNothingAndOkGivesNothing)
{
    const auto cameras = Cameras("192.0.2.171", 1);
    CGroupModel* pModel = Model();
    const QModelIndex current = pModel->IndexOfStream(cameras[0]);
    StreamCfgCopy dialog(nullptr);
    // Even the kind that also admits zero channels finds nothing here, since the group's one
    // camera is the current one.
    dialog.InitStreamList(pModel, current.parent(), current.row(), StreamCfgCopy::KIND_CONNECTION);
    EXPECT_EQ(0, dialog.Table()->GetRowCount());
    dialog.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_TRUE(dialog.GetSelectedRows().isEmpty());
}

TEST_F(CopyToHeader, CancelLeavesThePageNoCamerasToCopyTo)
{
    const auto cameras = Cameras("192.0.2.172", 3);
    // Called for its rebuild alone, so the group model knows the three cameras before the page
    // opens.
    Model();
    CStreamConfig page;
    page.OnPageOpen();
    ASSERT_TRUE(page.SelectStream(cameras[0]));
    QAbstractButton* pCopy = page.Form()->m_pbtnDisplayCopy;
    const auto run = [pCopy](bool bAccept)
    {
        // The answer is arranged before the click, because the click opens a modal dialog and
        // comes back only once that has been closed.
        WhenModal<StreamCfgCopy>(
            [bAccept](StreamCfgCopy* pDialog)
            {
                for (int i = 0; i < pDialog->Table()->GetRowCount(); ++i)
                    pDialog->Table()->SetItemCheckState(i, 0, true);
                (bAccept ? pDialog->OkButton() : pDialog->CancelButton())->click();
            });
        pCopy->click();
    };
    run(true);
    EXPECT_EQ((QList<int>{Info(cameras[1]).LSH, Info(cameras[2]).LSH}), page.CopyTargets(2));
    // The same rows are ticked again before Cancel, so an empty result shows that the new ticks
    // are dropped and that the targets of the accepted run are cleared as well.
    run(false);
    EXPECT_TRUE(page.CopyTargets(2).isEmpty()) << "a cancelled choice leaves no target of the kind";
}

} // namespace
