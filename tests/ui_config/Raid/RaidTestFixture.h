#pragma once
// The RAID dialogs over the storage recorder of the world (its RAID5 "Array1" on disks 1-4 with a
// 500 GB virtual disk, disks 5-8 free), on a paused world clock. The dialog is built the way the HDD
// page builds it, with the device's capability read first.

#include "support/DevcfgHarness.h"

#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "Pages/Config/Raid/CRaidConfigDlg.h"
#include "Pages/Config/Raid/ui_CRaidConfigDlgClass.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/Table/CTableView.h"

#include <quadrel/SimControl.h>

#include <QTest>

#include <memory>

class CRaidFixture : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        QuadrelSim::PauseClock();
    }
    void TearDown() override
    {
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
    }

    // The storage recorder added and logged in: its login id; its world id in m_iWorldId.
    int32_t LoginToRecorder(const std::string& strAddress = "192.0.2.16")
    {
        const auto hDevice = AddProfileDevice(199, strAddress, &m_iWorldId);
        return CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    }

    // The dialog as the HDD page opens it; without bCapability the capability request failed with 43.
    std::unique_ptr<CRaidConfigDlg> OpenRaidDialog(int32_t lUserID, bool bCapability = true)
    {
        m_cap = Vexmira::CRaidParamCapability();
        int32_t iError = 43;
        if (bCapability)
            Vexmira::CCapabilityApp::GetRAIDParam(m_cap, iError, lUserID);
        auto pDialog = std::make_unique<CRaidConfigDlg>(lUserID);
        pDialog->m_pRaidCap = &m_cap;
        pDialog->m_iRaidCapResult = iError;
        pDialog->SetRaidLevelMask(0x1FF);
        pDialog->InitCapability(true);
        pDialog->show();
        return pDialog;
    }

    static Ui::CRaidConfigDlgClass& Ui(CRaidConfigDlg& dialog) { return *dialog.Form(); }

    static QString Cell(CTableView* pTable, int iRow, int iColumn)
    {
        return pTable->GetItemText(iRow, iColumn);
    }

    // The chooser's path as the file dialog leaves it.
    static void SetPath(QComboBox* pChooser, const QString& strPath)
    {
        pChooser->clear();
        pChooser->addItem(strPath);
        pChooser->setCurrentIndex(0);
    }

    static void SelectRow(CTableView* pTable, int iRow)
    {
        pTable->setCurrentIndex(pTable->GetIndex(iRow, 0));
    }

    // The row of the table whose first column reads this.
    static int RowOf(CTableView* pTable, const QString& strFirst)
    {
        for (int i = 0; i < pTable->GetRowCount(); ++i)
            if (pTable->GetItemText(i, 0) == strFirst)
                return i;
        return -1;
    }

    Vexmira::CRaidParamCapability m_cap;
    int m_iWorldId = 0;
};
