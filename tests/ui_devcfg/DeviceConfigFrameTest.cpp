// The dialog frame: the openers, the first fetch and first show per device profile, which rows and
// widgets each device has, the loading of each page on its first visit, the custom events and keys.
#include "support/DevcfgHarness.h"

#include "Public/CTitleWidget.h"

namespace
{

class DeviceConfigFrameTest : public CDevcfgFixture
{
};

TEST_F(DeviceConfigFrameTest, OpensTitledOnTheStatusPageAndClosesWithoutAQuestion)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.40");
    QString strTitle;
    int iRow = -1;
    QStringList lstAsked{"not closed"};
    EXPECT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              strTitle = dialog.TitleWidget()->GetTitle();
                              iRow = Form(dialog).m_pListWidget->currentRow();
                              lstAsked = Close(dialog);
                              EXPECT_FALSE(dialog.isVisible());
                          }));
    EXPECT_EQ(strTitle, "Device Parameters");
    EXPECT_EQ(iRow, CDeviceConfig::ROW_STATUS);
    EXPECT_TRUE(lstAsked.isEmpty());
}

} // namespace
