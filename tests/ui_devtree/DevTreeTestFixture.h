#pragma once
// The device tree over a fresh application folder and the simulated world: encoders listed in the
// shared device model, a tree shown at a size that fits their blocks, and reads of what its pictures
// show.

#include "Pages/Devices/CDevinfoMoreWidget.h"
#include "Pages/Devices/CImportDevTree.h"
#include "Public/CPicLabel.h"
#include "Public/CPicLabelList.h"
#include "Public/CPictureGroup.h"
#include "Public/CTitleBar.h"
#include "Public/Model/DeviceModel.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_devices/DevicesTestFixture.h"

#include <QFileInfo>
#include <QTimer>

#include <fstream>
#include <memory>
#include <string>

class CDevTreeFixture : public CDevicesFixture
{
protected:
    void TearDown() override
    {
        QuadrelSim::ClearFaults();
        m_pTree.reset();
        CDevinfoMoreWidget::WaitForReads();
        CDevicesFixture::TearDown();
    }

    static DeviceModel* Model()
    {
        return qobject_cast<DeviceModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    }

    // An encoder of the world (4 analog, 2 IP, 1 zero channel), registered, listed and, when asked,
    // logged in.
    static Vexmira::CHandle<Vexmira::CDevice> AddListed(const std::string& strName,
                                                        const std::string& strAddress, bool bLogin = true,
                                                        int iDeviceType = -1)
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        setup.serial = "ENC-" + strAddress;
        if (iDeviceType >= 0)
            setup.deviceType = iDeviceType;
        AddWorld(setup);
        const Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress(strName, strAddress);
        EXPECT_FALSE(hDevice.IsEmpty()) << strName;
        if (hDevice.IsEmpty())
            return hDevice;
        if (bLogin)
        {
            EXPECT_TRUE(hDevice->Login()) << strName;
        }
        Model()->AddDevice(hDevice);
        return hDevice;
    }

    static std::vector<Vexmira::CHandle<Vexmira::CChannel>> Online(
        const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        hDevice->GetOnlineChannels(vecChannels);
        return vecChannels;
    }

    static int Captures() { return QuadrelSim::CountCalls("QDR_CaptureJPEGPicture"); }

    static bool IsJpeg(const QString& strPath)
    {
        std::ifstream file(strPath.toStdString(), std::ios::binary);
        unsigned char byHead[2] = {};
        file.read(reinterpret_cast<char*>(byHead), 2);
        return file && byHead[0] == 0xFF && byHead[1] == 0xD8;
    }

    // Captures every channel picture takes this long (world time), so a test can act while one runs.
    static void SlowCaptures(int64_t iMs)
    {
        QuadrelSim::Fault fault;
        fault.function = "QDR_CaptureJPEGPicture";
        fault.delayMs = iMs;
        fault.count = 1000;
        QuadrelSim::InjectFault(fault);
    }

    CImportDevTree& MakeTree()
    {
        m_pTree = std::make_unique<CImportDevTree>();
        m_pTree->resize(900, 700);
        m_pTree->show();
        EXPECT_EQ(0, m_pTree->SetModel(Model()));
        return *m_pTree;
    }

    // Every block has its final pictures (the loader may still wait for more requests).
    bool Settle(int iMs = 10000)
    {
        return QTest::qWaitFor([this] { return m_pTree->PendingBlocks().isEmpty(); }, TimeLimit(iMs));
    }

    // The title shown on each block's bar, in block order.
    QStringList Titles() const
    {
        QStringList lstTitles;
        for (const CTitleBar* pBar : m_pTree->PictureGroup()->TitleBars())
            lstTitles << pBar->TitleLabel()->text();
        return lstTitles;
    }

    CTitleBar* Bar(unsigned int uiBlockId) const
    {
        for (CTitleBar* pBar : m_pTree->PictureGroup()->TitleBars())
        {
            if (pBar->GetLsh() == uiBlockId)
                return pBar;
        }
        return nullptr;
    }

    QList<CPicLabel*> Labels(unsigned int uiBlockId) const
    {
        QList<CPicLabel*> labels;
        CPicLabelList* pList = nullptr;
        if (m_pTree->PictureGroup()->GetPicLabelList(uiBlockId, pList))
            pList->GetPicLabels(&labels);
        return labels;
    }

    // The file each picture of the block shows; empty for one that shows none.
    QStringList Shown(unsigned int uiBlockId) const
    {
        QStringList lstPaths;
        for (const CPicLabel* pLabel : Labels(uiBlockId))
            lstPaths << pLabel->GetPath();
        return lstPaths;
    }

    std::unique_ptr<CImportDevTree> m_pTree;
};
