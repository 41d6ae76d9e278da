#pragma once
// One device page alone on the device form, driven by a bare frame (no device dialog), over the
// simulated world: the page tests' fixture.

#include "Pages/Config/DevicePages/CDevicePage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "support/DevcfgHarness.h"
#include "support/WholeForm.h"

#include <QComboBox>
#include <QTest>
#include <QWidget>

// The frame's driver with no dialog around it.
class CPageHost : public CConfigFrame
{
public:
    CPageHost() : CConfigFrame(nullptr, Parts()) {}
    using CConfigFrame::AddPage;
    using CConfigFrame::AddReportLine;
    using CConfigFrame::AnyRecordDiffers;
    using CConfigFrame::ClearResults;
    using CConfigFrame::FailedItems;
    using CConfigFrame::m_bNeedReboot;
    using CConfigFrame::Page;
    using CConfigFrame::ReadPages;
    using CConfigFrame::SavePages;
    using CConfigFrame::VisitPage;
};

// The pages' share of the dialog over a logged-in device, the device parameters read as the dialog's
// first show reads them.
inline void ShareLoginAndParams(DeviceConfigShared& shared, Ui::DeviceWndConfig& ui, QWidget& form,
                                Vexmira::CRemoteConfigApp& app,
                                const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
{
    shared.pUi = &ui;
    shared.pDialog = &form;
    shared.lUserID = CDeviceLoginJob::LoginForUse(hDevice, &form);
    EXPECT_GE(shared.lUserID, 0);
    shared.pApp = &app;
    EXPECT_EQ(
        app.GetDeviceCfgV40(shared.lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetDeviceCfgV40,
                                                                  shared.deviceCfg.working)),
        0);
    shared.deviceCfg.TakeFetched();
}

class CDevicePageFixture : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        SetUpWholeForm(m_ui, m_form);
    }

    // A device of the profile in the world, logged in for the pages' records.
    void Login(int iType, const char* pszAddress)
    {
        m_hDevice = AddProfileDevice(iType, pszAddress, &m_id);
        m_shared.pUi = &m_ui;
        m_shared.pDialog = &m_form;
        m_shared.lUserID = CDeviceLoginJob::LoginForUse(m_hDevice, &m_form);
        EXPECT_GE(m_shared.lUserID, 0);
        m_shared.pApp = &m_app;
    }

    static void Choose(QComboBox* pBox, const QString& strText)
    {
        // The operator's pick: arrow keys walk the items and report each as chosen.
        const int iTarget = pBox->findText(strText);
        ASSERT_GE(iTarget, 0) << strText.toStdString();
        pBox->setFocus();
        while (pBox->currentIndex() != iTarget)
            QTest::keyClick(pBox, pBox->currentIndex() < iTarget ? Qt::Key_Down : Qt::Key_Up);
    }

    QWidget m_form;
    Ui::DeviceWndConfig m_ui;
    Vexmira::CRemoteConfigApp m_app;
    DeviceConfigShared m_shared;
    CPageHost m_host;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
};
