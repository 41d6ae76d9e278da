/*
 * Collects a target level and extra disks for an existing array and sends them to the device as
 * one migration request. The constructor fills the form from the array and disk records, which it
 * keeps as plain pointers, so the caller's records must outlive the dialog. OnOK builds the
 * request from the array's own identity, the checked slots and the chosen level, and runs the
 * device call on a worker. A refusal leaves the dialog open for another try; success goes on to
 * AcceptAfterPause.
 */
#include "CMigrateArrayDlg.h"

#include "ui_CMigrateArrayDlgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"

#include <cstring>

CMigrateArrayDlg::CMigrateArrayDlg(int32_t lUserID, const QDR_ARRAY_INFO* pArray,
                                   const QDR_PHY_DISK_LIST* pDisks, std::vector<int> vecTargetLevels,
                                   const Vexmira::CRaidParamCapability* pCapability, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CMigrateArrayDlgClass>())
{
    Ui::CMigrateArrayDlgClass& ui = *m_pUi;
    auto* pForm = new QWidget(this);
    ui.setupUi(pForm);
    SetContentWidget(pForm);
    setFixedSize(400, 320);
    SetCloseBtnVisible(true);
    // Leaving here keeps m_pArray null, which OnOK takes as nothing to do.
    if (pArray == nullptr || pDisks == nullptr)
        return;
    m_lUserID = lUserID;
    m_pArray = pArray;
    m_pDisks = pDisks;
    ui.m_pNameLabel->setText(NameText(pArray->name));
    if (pCapability == nullptr || !pCapability->valid)
        ui.m_pTypeCombox->addItem(QStringLiteral("RAID5"), 5);
    else
        AddLevelItems(ui.m_pTypeCombox, vecTargetLevels);
    if (ui.m_pTypeCombox->count() > 0)
        ui.m_pTypeCombox->setCurrentIndex(0);
    ui.m_pDiskLabel->setText(SlotListText(pArray->members, pArray->memberCount));
    FillFreeDisks(ui.m_pDiskList, *pDisks, tr("Disk %1"));
    // Every earlier connection of this click is dropped, so that OK has no effect but OnOK.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CMigrateArrayDlg::OnOK);
}

CMigrateArrayDlg::~CMigrateArrayDlg() = default;

void CMigrateArrayDlg::OnOK()
{
    // The dialog is disabled during the pause after a success; the check keeps a second request
    // from going out then.
    if (m_pArray == nullptr || !isEnabled())
        return;
    QDR_ARRAY_PARAM request = ExistingArrayRequest(*m_pArray);
    const int iCount = CheckedSlots(m_pUi->m_pDiskList, *m_pDisks, request.diskSlots);
    if (iCount == 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QObject::tr("Please select the physical disk."), this, false);
        return;
    }
    // The level the operator chose; the array's own when the device offers none.
    const QVariant target = m_pUi->m_pTypeCombox->currentData();
    request.level = static_cast<uint8_t>(target.isValid() ? target.toInt() : m_pArray->level);
    request.diskCount = static_cast<uint8_t>(iCount);
    const int32_t lUserID = m_lUserID;
    // The worker works on copies of the user ID and the request, not on the dialog's fields. An
    // empty result counts as a failure.
    if (!CallBehindWaitDialog(this, tr("Migrate Array"),
                              [lUserID, request]() mutable
                              { return Vexmira::CDeviceOperationApp().MigrateArray(lUserID, &request); })
             .value_or(false))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to migrate array!") + QLatin1Char(' ') + GetOperationErrorText(), this);
        return;
    }
    AcceptAfterPause(
        this, START_DELAY_MS,
        QObject::tr("Array start to migrate, during the migrate process please do not pull out the "
                    "physical disks. After migration completes, please reboot the device."));
}
