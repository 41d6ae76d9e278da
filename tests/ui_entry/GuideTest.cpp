// The first-use guide over the real device, group and import pages and the shared models.
#include "Guide/CGuideDialog.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Pages/Devices/CDeviceManage.h"
#include "Pages/Devices/CImportGroupWidget.h"
#include "Pages/Devices/CImportStream.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "support/AddDeviceDialogDriver.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_shell/ShellTestFixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

class GuideTest : public CShellFixture
{
protected:
    // The shared models must be built before a guide is created, as its embedded pages work on
    // them.
    void SetUp() override
    {
        CShellFixture::SetUp();
        Notices();
        BuildModels();
    }

    // The check comes first because a click on a disabled button does nothing, and the test would
    // fail later on a wrong page. The assertion leaves only this helper, not the calling test.
    static void Next(CGuideDialog& guide)
    {
        ASSERT_TRUE(guide.OkButton()->isEnabled());
        QTest::mouseClick(guide.OkButton(), Qt::LeftButton);
    }

    // Pixels of text (dark) within the rectangle.
    static int DarkPixels(const QImage& image, const QRect& rect)
    {
        // Both ends are included, because QRect's right() and bottom() name the last pixel inside
        // the rectangle.
        int iDark = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
        {
            for (int x = rect.left(); x <= rect.right(); ++x)
            {
                if (qGray(image.pixel(x, y)) < 100)
                    ++iDark;
            }
        }
        return iDark;
    }

    // The contrast ratio of two colours as accessibility guidelines measure it (at least 4.5 for text).
    static double Contrast(const QColor& a, const QColor& b)
    {
        // Each colour channel is made linear before the weighted sum, since stored colour values
        // do not grow evenly with light.
        const auto luminance = [](const QColor& c)
        {
            const auto channel = [](double v)
            { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a);
        const double lb = luminance(b);
        // The lighter colour goes on top, so the order of the arguments does not matter. Black on
        // white gives 1.05 / 0.05 = 21, equal colours give 1.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    static Vexmira::CGroupMgr& Groups() { return *Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance(); }
};

// Walks the whole guide, pages 0 to 4, and does on each page the work that opens Next. The state
// of Next follows the shared data, so it is waited for with the event loop running, and it closes
// again when the last group goes.
TEST_F(GuideTest, EachStepOpensNextOnlyOnceItsWorkIsDone)
{
    AddWorld(EncoderSetup("192.0.2.81"));
    CGuideDialog guide;
    guide.show();
    EXPECT_EQ(QSize(920, 690), guide.size());
    EXPECT_EQ(0, guide.CurrentPage());
    EXPECT_EQ("Entering Guide", guide.OkButton()->text());
    EXPECT_FALSE(guide.LeftButton()->isVisible());
    Next(guide);

    // Add Device: nothing yet, then a device through the embedded page.
    EXPECT_EQ(1, guide.CurrentPage());
    EXPECT_EQ("Next", guide.OkButton()->text());
    EXPECT_FALSE(guide.LeftButton()->isVisible());
    EXPECT_FALSE(guide.OkButton()->isEnabled());
    CDeviceManage* pDevices = guide.DeviceFrame();
    // Its cameras are imported on the import page below, not with the add.
    AnswerDeviceDialog({{"m_pNickNameLEdit", "Gate"},
                        {"m_pIpLEdit", "192.0.2.81"},
                        {"m_pPortLEdit", QString::number(PORT)},
                        {"m_pUserNameLEdit", "admin"},
                        {"m_pPasswordLEdit", "12345"}},
                       false,
                       [](CAddDvrDialog* pDialog)
                       { pDialog->findChild<QCheckBox*>("m_pImportCheck")->setChecked(false); });
    // The answers are set up before this click because the dialog opens and closes within it; the
    // device is there on the next line.
    QTest::mouseClick(pDevices->findChild<QPushButton*>("m_pAddBtn"), Qt::LeftButton);
    ASSERT_FALSE(Manager()->GetDeviceByName("Gate").IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide.OkButton()->isEnabled(); }, TimeLimit(5000)));
    // The new device's row is chosen at once, and shows its name while the guide has no focus.
    auto* pView = pDevices->findChild<QAbstractItemView*>("m_pTreeView");
    ASSERT_EQ(1, pView->model()->rowCount());
    EXPECT_EQ("Gate", pView->model()->index(0, 0).data().toString());
    EXPECT_TRUE(pView->selectionModel()->isRowSelected(0, QModelIndex()));
    // The model check above shows only that the name exists. Counting dark pixels in the grabbed
    // row shows that it can be seen on the selected row's background.
    EXPECT_GT(DarkPixels(pView->viewport()->grab().toImage(), pView->visualRect(pView->model()->index(0, 0))),
              10)
        << "the name is drawn";
    Next(guide);

    // Add Group: Previous comes back; removing the last group closes Next again.
    EXPECT_EQ(2, guide.CurrentPage());
    EXPECT_TRUE(guide.LeftButton()->isVisible());
    EXPECT_EQ("Previous", guide.LeftButton()->text());
    EXPECT_FALSE(guide.OkButton()->isEnabled());
    ASSERT_FALSE(guide.GroupWidget()->CreateGroup("Gate group").IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide.OkButton()->isEnabled(); }, TimeLimit(5000)));
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    Groups().GetAllGroups(groups);
    ASSERT_EQ(1u, groups.size());
    // As the group editor deletes a group: out of the shared tree, then out of the manager.
    static_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey))
        ->RemoveGroup(groups.front());
    Groups().DeleteGroup(groups.front());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guide.OkButton()->isEnabled(); }, TimeLimit(5000)));
    // The next page needs a group to import into, so one is created again.
    ASSERT_FALSE(guide.GroupWidget()->CreateGroup("Gate group").IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide.OkButton()->isEnabled(); }, TimeLimit(5000)));
    Next(guide);

    // Import: Next stays closed until a camera is in a group.
    EXPECT_EQ(3, guide.CurrentPage());
    EXPECT_FALSE(guide.OkButton()->isEnabled());
    CImportStream* pImport = guide.ImportFrame();
    // The login workers log the new device in; here the test does it at once.
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
    Manager()->GetAllDevices(devices);
    ASSERT_EQ(1u, devices.size());
    // The login has to come before the online channels are asked for.
    ASSERT_TRUE(devices.front()->Login());
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    devices.front()->GetOnlineChannels(channels);
    ASSERT_FALSE(channels.empty());
    auto* pTree = static_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    // Row 0 is the only group left, and one channel in it is enough to open Next.
    pImport->ImportChannels(pTree->index(0, 0), {}, {channels.front()});
    EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide.OkButton()->isEnabled(); }, TimeLimit(5000)));
    Next(guide);

    // Done: neither Previous nor Cancel; Finished accepts.
    EXPECT_EQ(4, guide.CurrentPage());
    EXPECT_FALSE(guide.LeftButton()->isVisible());
    EXPECT_FALSE(guide.CancelButton()->isVisible());
    EXPECT_EQ("Finished", guide.OkButton()->text());
    Next(guide);
    EXPECT_EQ(QDialog::Accepted, guide.result());
}

// With a device already present the first page is done on arrival, so two clicks lead to page 2.
// Going back keeps that work: Next stays open on page 1, while Previous is hidden there.
TEST_F(GuideTest, PreviousGoesBackAndCancelRejects)
{
    AddWorld(EncoderSetup("192.0.2.82"));
    AddByAddress("Yard", "192.0.2.82");
    // The set-up built the models before this device was added, so they are built again to include
    // it.
    BuildModels();
    CGuideDialog guide;
    guide.show();
    Next(guide);
    Next(guide);
    ASSERT_EQ(2, guide.CurrentPage());
    QTest::mouseClick(guide.LeftButton(), Qt::LeftButton);
    EXPECT_EQ(1, guide.CurrentPage());
    EXPECT_FALSE(guide.LeftButton()->isVisible());
    EXPECT_TRUE(guide.OkButton()->isEnabled());
    QTest::mouseClick(guide.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(QDialog::Rejected, guide.result());
}

// Checks the step names on all four headers without walking through the guide; the header frames
// are found even while their pages are hidden.
TEST_F(GuideTest, EveryStepNameIsReadableOnTheBandAndTheCurrentOneMarked)
{
    CGuideDialog guide;
    guide.show();
    const QImage band(":/images/Guide/GuideBg.png");
    ASSERT_FALSE(band.isNull());
    // Smooth scaling down to a single pixel blends the whole band into one average colour to
    // measure the text against.
    const QColor background =
        band.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    for (int iStep = 1; iStep <= 4; ++iStep)
    {
        SCOPED_TRACE(iStep);
        auto* pHeader = guide.findChild<QFrame*>(QStringLiteral("m_pHeaderFrame%1").arg(iStep));
        ASSERT_NE(pHeader, nullptr);
        QStringList listCurrent;
        for (QLabel* pLabel : pHeader->findChildren<QLabel*>())
        {
            const QString strState = pLabel->property("guideStep").toString();
            // Labels without the property are no step names and are left out.
            if (strState.isEmpty())
                continue;
            // Style sheet colours reach the palette only when a widget is polished, which for
            // hidden pages has not happened yet.
            pLabel->ensurePolished();
            EXPECT_GE(Contrast(pLabel->palette().color(QPalette::WindowText), background), 4.5)
                << pLabel->text().toStdString() << " " << strState.toStdString();
            if (strState == "current")
                listCurrent << pLabel->text();
        }
        // Exactly one name on each header is marked, and it must begin with that header's own
        // number: on header 2 with "2 ".
        ASSERT_EQ(listCurrent.size(), 1);
        EXPECT_TRUE(listCurrent.front().startsWith(QString::number(iStep) + " "));
    }
}

} // namespace
