// One camera settings page built alone on its records, over a world camera: no settings page around it.
#include "CameraRoundTrip.h"
#include "InfoMgr/CStream.h"
#include "Pages/Config/CameraPages/CCameraConnectionPage.h"
#include "Pages/Config/CameraPages/CCameraPage.h"
#include "Pages/Config/CameraPages/CCameraPtzPage.h"

#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"

namespace
{

class CameraPageAlone : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        CLiveWorldFixture::SetUp();
        m_cameras = Cameras("192.0.2.230", 1, &m_id);
        m_ui.setupUi(&m_form);
        m_shared.pUi = &m_ui;
        m_shared.pWidget = &m_form;
        m_shared.hStream = m_cameras[0];
        m_shared.iChannelNo = CStreamConfig::GetChannelNo(m_cameras[0]);
        ASSERT_GE(m_shared.iChannelNo, 0);
        ASSERT_GE(m_shared.GetDeviceUserID(m_cameras[0]), 0);
    }

    QDR_PTZ_DECODER_CFG DevicePtz() const
    {
        QDR_PTZ_DECODER_CFG ptz{};
        EXPECT_EQ(0, Vexmira::CChannelConfigApp().GetPTZDecoderCfg(m_shared.iUserID, m_shared.iChannelNo,
                                                                   AsServiceBlock(ptz)));
        return ptz;
    }

    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_cameras;
    int m_id = -1;
    QWidget m_form;
    Ui::CStreamConfigClass m_ui;
    CameraConfigShared m_shared;
};

TEST_F(CameraPageAlone, ThePtzPageShowsEditsRestoresAndWritesOnlyItsRecord)
{
    CCameraPtzPage page(m_shared);
    page.Clear();
    page.Fetch();
    page.Show();
    const QDR_PTZ_DECODER_CFG before = DevicePtz();
    EXPECT_EQ(m_ui.m_pcomboBox_PTZ_bps->currentData().toUInt(), before.baudRate);
    EXPECT_EQ(m_ui.m_plineEdit_PTZ_Address->text(), QString::number(before.address));
    EXPECT_GT(m_ui.m_pcomboBox_PTZ_Protocol->count(), 0);
    EXPECT_FALSE(page.Modified());

    // An edit given up: the form shows the device's values again and nothing is written.
    const int iOtherBaud = before.baudRate == 9 ? 5 : 9;
    m_ui.m_pcomboBox_PTZ_bps->setCurrentIndex(m_ui.m_pcomboBox_PTZ_bps->findData(iOtherBaud));
    EXPECT_TRUE(page.Modified());
    page.Restore();
    EXPECT_EQ(m_ui.m_pcomboBox_PTZ_bps->currentData().toUInt(), before.baudRate);
    EXPECT_FALSE(page.Modified());

    // An edit saved: the device holds it and the page no longer differs.
    m_ui.m_pcomboBox_PTZ_bps->setCurrentIndex(m_ui.m_pcomboBox_PTZ_bps->findData(iOtherBaud));
    m_ui.m_plineEdit_PTZ_Address->setText(QStringLiteral("17"));
    page.Save();
    const QDR_PTZ_DECODER_CFG after = DevicePtz();
    EXPECT_EQ(after.baudRate, static_cast<uint32_t>(iOtherBaud));
    EXPECT_EQ(after.address, 17);
    EXPECT_EQ(after.protocol, before.protocol);
    EXPECT_FALSE(page.Modified());
}

TEST_F(CameraPageAlone, TheConnectionPageWritesTheCamerasOwnRecordAndGivesUpEditsOnRestore)
{
    CCameraConnectionPage page(m_shared);
    page.Clear();
    page.Fetch();
    page.Show();
    Vexmira::StreamInfo before;
    m_cameras[0]->GetInfo(before);
    EXPECT_EQ(m_ui.m_pcomboBox_Connection_Stream->currentData().toInt(), before.StreamType == 1 ? 1 : 0);
    EXPECT_FALSE(page.Modified());

    const int iOtherStream = before.StreamType == 1 ? 0 : 1;
    QComboBox* pStream = m_ui.m_pcomboBox_Connection_Stream;
    pStream->setCurrentIndex(pStream->findData(iOtherStream));
    EXPECT_TRUE(page.Modified());
    page.Restore();
    EXPECT_EQ(pStream->currentData().toInt(), before.StreamType == 1 ? 1 : 0);
    EXPECT_FALSE(page.Modified());

    pStream->setCurrentIndex(pStream->findData(iOtherStream));
    QComboBox* pProtocol = m_ui.m_pcomboBox_Connection_Protocal;
    pProtocol->setCurrentIndex(pProtocol->findData(1));
    page.Save();
    Vexmira::StreamInfo after;
    m_cameras[0]->GetInfo(after);
    EXPECT_EQ(after.StreamType, iOtherStream);
    EXPECT_EQ(after.Protocol, 1);
    EXPECT_FALSE(page.Modified());
}

} // namespace
