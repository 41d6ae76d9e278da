/*
 * Asks for the one choice a rebuild or a spare disk needs, then sends the request to the device
 * behind a wait dialog. Both dialogs keep pointers to the opener's disk or array records, which
 * must stay valid and unchanged while the dialog is open. Each constructor fills the form and puts
 * OnOK in place of whatever the OK button was connected to, so a request the device refuses leaves
 * the dialog open for another try. When the records are null the constructor stops early and OnOK
 * does nothing.
 */
#include "CRebuildArrayDlg.h"

#include "ui_CRebuildArrayDlgClass.h"
#include "ui_CSetSpareDlgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"

#include <algorithm>
#include <cstring>

CRebuildArrayDlg::CRebuildArrayDlg(int32_t lUserID, const QDR_ARRAY_INFO* pArray,
                                   const QDR_PHY_DISK_LIST* pDisks, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CRebuildArrayDlgClass>())
{
    Ui::CRebuildArrayDlgClass& ui = *m_pUi;
    auto* pForm = new QWidget(this);
    ui.setupUi(pForm);
    SetContentWidget(pForm);
    setFixedSize(350, 260);
    SetCloseBtnVisible(true);
    if (pArray == nullptr || pDisks == nullptr)
        return;
    m_lUserID = lUserID;
    m_pArray = pArray;
    m_pDisks = pDisks;
    ui.m_pNameLabel->setText(NameText(pArray->name));
    ui.m_pTypeLabel->setText(GetRaidLevelText(pArray->level));
    ui.m_pDiskLabel->setText(SlotListText(pArray->members, pArray->memberCount));
    const int iCount = ClampCount(pDisks->count, MAX_DISKS);
    // Only general disks that are in no array are offered. The item shows the slot counted from 1,
    // while its data is the index in the disk list: slot 4 at index 2 reads "Disk 5" and stores 2.
    for (int i = 0; i < iCount; ++i)
    {
        const QDR_PHY_DISK& disk = pDisks->disks[i];
        if (disk.type == 0 && disk.arrayId == 0xFFFF)
            ui.m_pDiskCmb->addItem(tr("Disk %1").arg(disk.slot + 1), i);
    }
    if (ui.m_pDiskCmb->count() > 0)
        ui.m_pDiskCmb->setCurrentIndex(0);
    // With null receivers this removes every connection of the clicked signal. One left over could
    // close the dialog before the device has answered.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CRebuildArrayDlg::OnOK);
}

CRebuildArrayDlg::~CRebuildArrayDlg() = default;

void CRebuildArrayDlg::OnOK()
{
    // AcceptAfterPause disables the dialog while it waits to close, so the enabled check keeps a
    // second request from being sent in that time.
    if (m_pArray == nullptr || !isEnabled())
        return;
    QComboBox* pBox = m_pUi->m_pDiskCmb;
    bool bOk = false;
    const int iIndex = pBox->currentData().toInt(&bOk);
    // With no free disk the box is empty, its current index is -1 and its data does not convert,
    // so the user gets the notice instead of a request.
    if (pBox->currentIndex() < 0 || !bOk || iIndex < 0 || iIndex >= MAX_DISKS)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QObject::tr("Please select the physical disk."), this, false);
        return;
    }
    // The request starts from the existing array and then names just one disk, the replacement,
    // whatever number of members the array has.
    QDR_ARRAY_PARAM request = ExistingArrayRequest(*m_pArray);
    request.diskCount = 1;
    request.diskSlots[0] = m_pDisks->disks[iIndex].slot;
    const int32_t lUserID = m_lUserID;
    // The call works on its own copies of the user ID and the request, not on the dialog's
    // members. It is mutable because RebuildArray takes a pointer to the request. An empty result
    // counts as a failure.
    if (!CallBehindWaitDialog(this, tr("Rebuild Array"),
                              [lUserID, request]() mutable
                              { return Vexmira::CDeviceOperationApp().RebuildArray(lUserID, &request); })
             .value_or(false))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to rebuild array!") + QLatin1Char(' ') + GetOperationErrorText(), this);
        return;
    }
    AcceptAfterPause(this, START_DELAY_MS, tr("Rebuild array succeed."));
}

CSetSpareDlg::CSetSpareDlg(int32_t lUserID, int iSlot, const QDR_ARRAY_LIST* pArrays,
                           const Vexmira::CRaidParamCapability* pCapability, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CSetSpareDlgClass>())
{
    Ui::CSetSpareDlgClass& ui = *m_pUi;
    auto* pForm = new QWidget(this);
    ui.setupUi(pForm);
    SetContentWidget(pForm);
    setFixedSize(400, 320);
    SetCloseBtnVisible(true);
    if (pArrays == nullptr)
        return;
    m_lUserID = lUserID;
    m_iSlot = iSlot;
    m_pArrays = pArrays;
    // The order matters: radio i stands for entry i of the array list, and OnOK turns the position
    // of the checked radio back into an array.
    m_arrArrayRadios = {ui.m_pArray1Check, ui.m_pArray2Check, ui.m_pArray3Check, ui.m_pArray4Check,
                        ui.m_pArray5Check, ui.m_pArray6Check, ui.m_pArray7Check, ui.m_pArray8Check};
    for (QRadioButton* pRadio : m_arrArrayRadios)
        pRadio->hide();
    ui.m_pPhysicalDiskLabel->setText(tr("Disk %1").arg(iSlot + 1));
    const int iCount = ClampCount(pArrays->count, MAX_ARRAYS);
    for (int i = 0; i < iCount; ++i)
    {
        m_arrArrayRadios[i]->show();
        m_arrArrayRadios[i]->setText(NameText(pArrays->arrays[i].name));
    }
    // Without a valid capability record both kinds of spare stay on offer. With one, value 1 must
    // be listed for the global spare and value 2 for array spares.
    if (pCapability != nullptr && pCapability->valid)
    {
        const std::vector<int32_t>& values = pCapability->SpareType.values;
        if (std::find(values.begin(), values.end(), 1) == values.end())
            ui.m_pRadioGlobal->hide();
        else
            ui.m_pRadioGlobal->setChecked(true);
        // This has to come after the loop that shows one radio per array, or that loop would bring
        // the radios back.
        if (std::find(values.begin(), values.end(), 2) == values.end())
            for (QRadioButton* pRadio : m_arrArrayRadios)
                pRadio->hide();
    }
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CSetSpareDlg::OnOK);
}

CSetSpareDlg::~CSetSpareDlg() = default;

// Nothing to do on a click: OnOK reads the radios' state when it needs it.
void CSetSpareDlg::OnArrayRadioClick() {}

void CSetSpareDlg::OnOK()
{
    if (m_pArrays == nullptr)
        return;
    m_struRequest.slot = static_cast<uint16_t>(m_iSlot);
    if (m_pUi->m_pRadioGlobal->isChecked())
    {
        m_struRequest.type = 1;
        m_struRequest.arrayId = 0xFFFF;
    }
    else
    {
        m_struRequest.type = 2;
        // The position gives the array: with the third radio checked the distance is 2, so
        // arrays[2].arrayId is sent. With none checked nothing is sent and the dialog stays open.
        const auto it = std::find_if(m_arrArrayRadios.begin(), m_arrArrayRadios.end(),
                                     [](const QRadioButton* pRadio) { return pRadio->isChecked(); });
        if (it == m_arrArrayRadios.end())
            return;
        m_struRequest.arrayId = m_pArrays->arrays[it - m_arrArrayRadios.begin()].arrayId;
    }
    const int32_t lUserID = m_lUserID;
    // The request is copied into the call, while the member keeps what was sent for Request() to
    // return.
    if (!CallBehindWaitDialog(this, tr("Set Spare"),
                              [lUserID, request = m_struRequest]() mutable
                              { return Vexmira::CDeviceOperationApp().SetSpareDisk(lUserID, &request); })
             .value_or(false))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to set spare disk!") + QLatin1Char(' ') + GetOperationErrorText(), this);
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Set spare disk succeed."), this,
                                                                          false);
    accept();
}
