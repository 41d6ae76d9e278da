/*
 * Lists the slices of one array and creates a virtual disk in a free slice or deletes the one in
 * an allocated slice. The dialog works directly on the caller's array, disk and allocation
 * records. ShowSpaceList turns the allocation into table rows and records in m_vecRowSlices which
 * slice each row stands for; selecting a row fills the edits and enables either Create or Delete.
 * After a successful change RefreshVirtualDiskInfo reads the records again and the table is
 * rebuilt. Finish reports through the dialog result whether anything was changed.
 */
#include "CCreateVirtualDiskDlg.h"

#include "ui_CCreateVirtualDiskDlgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace
{

constexpr int kVirtualDiskNameBytes = 15;
constexpr int kCapacityDigits = 8;
// Besides its text, this column carries the slice id in the user role, where GetCurrentSliceID
// reads it.
constexpr int kSliceStatusColumn = 3;
constexpr uint64_t kKiBPerGB = 1024ULL * 1024ULL;

} // namespace

CCreateVirtualDiskDlg::CCreateVirtualDiskDlg(int32_t lUserID, int iArrayIndex, QDR_ARRAY_LIST* pArrays,
                                             QDR_VIRTUAL_DISK_LIST* pVirtualDisks,
                                             QDR_ARRAY_SPACE* pSpaceAlloc,
                                             const Vexmira::CRaidParamCapability* pCapability,
                                             QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CCreateVirtualDiskDlgClass>())
{
    Ui::CCreateVirtualDiskDlgClass& ui = *m_pUi;
    auto* pForm = new QWidget(this);
    ui.setupUi(pForm);
    SetContentWidget(pForm);
    setFixedSize(420, 500);
    SetCloseBtnVisible(true);
    SetOkBtnVisible(false);
    // The automatic endings are switched off because Finish has to choose the result; the close
    // button and the base dialog's cancel signal both lead there.
    SetAutoClose(false);
    SetAutoReject(false);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CCreateVirtualDiskDlg::Finish);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CCreateVirtualDiskDlg::Finish);
    ui.m_pNameEdit->setValidator(new CRegExpValidator(kVirtualDiskNameBytes, ui.m_pNameEdit));
    ui.m_pCapacityEdit->setMaxLength(kCapacityDigits);
    // Even the largest entry, 99999999 GB, times 1048576 is about 1.05e14 and fits easily in the
    // 64-bit product formed in OnCreate.
    ui.m_pCapacityEdit->setValidator(new CIntValidator(1, 99999999, ui.m_pCapacityEdit));
    ui.m_pDeleteBtn->setEnabled(false);
    ui.m_pCreateBtn->setEnabled(false);
    // With an unusable argument the dialog stays an empty form: nothing is stored, the list and
    // the create and delete buttons are not connected, and both buttons remain disabled.
    if (lUserID < 0 || iArrayIndex < 0 || iArrayIndex >= MAX_ARRAYS || pArrays == nullptr ||
        pVirtualDisks == nullptr || pSpaceAlloc == nullptr)
        return;
    m_lUserID = lUserID;
    m_iArrayIndex = iArrayIndex;
    // These three records belong to the caller and must outlive the dialog. Refreshing overwrites
    // the disk list and the allocation in place, so the caller sees the new state too.
    m_pArrays = pArrays;
    m_pVirtualDisks = pVirtualDisks;
    m_pSpaceAlloc = pSpaceAlloc;
    ui.m_pNameLabel->setText(NameText(pArrays->arrays[iArrayIndex].name));
    if (pCapability != nullptr)
    {
        const QString texts[] = {tr("Quickly Initialize"), tr("Foreground Initialize"),
                                 tr("Background Initialize")};
        const std::vector<int32_t>& values = pCapability->VdInitType.values;
        const auto has = [&](int i) { return std::find(values.begin(), values.end(), i) != values.end(); };
        // The value 3 among the supported types hides the choice altogether, even if others are
        // listed with it.
        if (pCapability->valid && has(3))
        {
            ui.m_plabelType->hide();
            ui.m_pTypeCmb->hide();
        }
        else
        {
            // An invalid capability offers all three types. A valid one with 0 and 2 offers two
            // items, whose data keep those codes although their rows are 0 and 1.
            for (int i = 0; i < 3; ++i)
                if (!pCapability->valid || has(i))
                    ui.m_pTypeCmb->addItem(texts[i], i);
        }
    }
    ui.m_pVirtualDiskList->SetHeaderLabels({tr("Index"), tr("Name"), tr("Capacity(GB)"), tr("Status")});
    const int widths[] = {40, 100, 100, 80};
    for (int i = 0; i < 4; ++i)
        ui.m_pVirtualDiskList->setColumnWidth(i, widths[i]);
    connect(ui.m_pVirtualDiskList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CCreateVirtualDiskDlg::OnListSelectionChanged);
    connect(ui.m_pDeleteBtn, &QAbstractButton::clicked, this, &CCreateVirtualDiskDlg::OnDelete);
    connect(ui.m_pCreateBtn, &QAbstractButton::clicked, this, &CCreateVirtualDiskDlg::OnCreate);
    // Comes after the connections and the headers, so that the first row it makes current is
    // handled like a later selection.
    ShowSpaceList();
}

CCreateVirtualDiskDlg::~CCreateVirtualDiskDlg() = default;

void CCreateVirtualDiskDlg::keyPressEvent(QKeyEvent* pEvent)
{
    // The OK button is hidden: Return in an edit must not end the dialog.
    KeyPressIgnoringOk(pEvent);
}

void CCreateVirtualDiskDlg::Finish()
{
    // One successful creation or deletion is enough for Accepted, even if a later action or
    // refresh failed, so the caller can tell that the array has changed.
    done(m_bChanged ? QDialog::Accepted : QDialog::Rejected);
}

QString CCreateVirtualDiskDlg::VirtualDiskName(int iId) const
{
    QString strName;
    // The count comes from the record and is clamped before it is used as a bound for the disk
    // array.
    const int iCount = ClampCount(m_pVirtualDisks->count, MAX_VIRTUAL_DISKS);
    for (int i = 0; i < iCount; ++i)
        if (m_pVirtualDisks->disks[i].id == iId)
            strName = NameText(m_pVirtualDisks->disks[i].name);
    return strName;
}

void CCreateVirtualDiskDlg::ShowSpaceList()
{
    CTableView* pTable = m_pUi->m_pVirtualDiskList;
    pTable->Clear();
    m_vecRowSlices.clear();
    // Limits the loop to the slices the record has room for, whatever count it holds.
    const int iCount = std::min<int>(m_pSpaceAlloc->count, MAX_SLICES);
    for (int k = 0; k < iCount; ++k)
    {
        const QDR_ARRAY_SLICE& slice = m_pSpaceAlloc->slices[k];
        const uint64_t nGB = CapacityGB(slice.capacityHigh, slice.capacityLow);
        // A slice of 0 GB gets no row, so rows and slices can drift apart. If the second of three
        // slices is skipped, rows 0 and 1 stand for slices 0 and 2 and show the indexes 1 and 3.
        if (nGB == 0)
            continue;
        const bool bAllocated = slice.allocated == 1;
        const int iRow = pTable->AppendRow();
        pTable->SetItemText(iRow, 0, QString::number(k + 1));
        pTable->SetItemText(iRow, 1, bAllocated ? VirtualDiskName(slice.id) : QString());
        pTable->SetItemText(iRow, 2, QString::number(nGB));
        pTable->SetItemText(iRow, kSliceStatusColumn, bAllocated ? tr("Allocated") : tr("Unallocated"));
        pTable->SetItemData(iRow, kSliceStatusColumn, static_cast<int>(slice.id), Qt::UserRole);
        // Must happen once for each appended row, since the row number is the index into this
        // vector.
        m_vecRowSlices.push_back(k);
    }
    if (pTable->GetRowCount() > 0)
    {
        pTable->setCurrentIndex(pTable->GetIndex(0, 0));
        // Called directly, so that the edits and buttons match the new data even if making the row
        // current raises no selection change.
        UpdateSelectedSpace();
    }
}

int CCreateVirtualDiskDlg::GetCurrentRow() const
{
    const QModelIndex current = m_pUi->m_pVirtualDiskList->currentIndex();
    // The row must also exist in m_vecRowSlices, because callers index with it. While the table is
    // being filled it has, for a moment, one row more than the vector.
    if (!current.isValid() || current.row() >= MAX_SLICES ||
        current.row() >= static_cast<int>(m_vecRowSlices.size()))
        return -1;
    return current.row();
}

int CCreateVirtualDiskDlg::GetCurrentSliceID() const
{
    const int iRow = GetCurrentRow();
    if (iRow < 0)
        return 0;
    return m_pUi->m_pVirtualDiskList->GetItemData(iRow, kSliceStatusColumn, Qt::UserRole).toInt();
}

void CCreateVirtualDiskDlg::UpdateSelectedSpace()
{
    Ui::CCreateVirtualDiskDlgClass& ui = *m_pUi;
    const int iRow = GetCurrentRow();
    if (iRow < 0 || m_pSpaceAlloc == nullptr)
    {
        ui.m_pCreateBtn->setEnabled(false);
        ui.m_pDeleteBtn->setEnabled(false);
        return;
    }
    // The row has to go through m_vecRowSlices; used directly it would pick the wrong slice as
    // soon as one was skipped.
    const QDR_ARRAY_SLICE& slice = m_pSpaceAlloc->slices[m_vecRowSlices[iRow]];
    const bool bAllocated = slice.allocated == 1;
    // Exactly one of the two buttons is enabled for a selected slice: an allocated one can be
    // deleted, a free one can take a new disk.
    ui.m_pDeleteBtn->setEnabled(bAllocated);
    ui.m_pCreateBtn->setEnabled(!bAllocated);
    ui.m_pNameEdit->setText(VirtualDiskName(slice.id));
    // The whole size of the slice is the starting value, which the operator may change before
    // creating.
    ui.m_pCapacityEdit->setText(QString::number(CapacityGB(slice.capacityHigh, slice.capacityLow)));
}

void CCreateVirtualDiskDlg::OnListSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateSelectedSpace();
}

void CCreateVirtualDiskDlg::OnCreate()
{
    if (m_pSpaceAlloc == nullptr)
        return;
    Ui::CCreateVirtualDiskDlgClass& ui = *m_pUi;
    // The name is checked before the capacity. The first empty edit gets the focus and the hint,
    // and nothing is sent.
    for (QLineEdit* pEdit : {ui.m_pNameEdit, ui.m_pCapacityEdit})
    {
        if (!pEdit->text().trimmed().isEmpty())
            continue;
        pEdit->setFocus();
        CToolTip::ShowText(
            pEdit->mapToGlobal(QPoint(0, 0)),
            pEdit == ui.m_pNameEdit ? tr("Name cannot be empty.") : tr("Capacity cannot be empty."), pEdit);
        return;
    }
    // Zeroed first, so that a name shorter than its field is followed by zeros.
    QDR_VIRTUAL_DISK_PARAM request{};
    request.arrayId = m_pArrays->arrays[m_iArrayIndex].arrayId;
    request.sliceId = static_cast<uint8_t>(GetCurrentSliceID());
    request.initType = static_cast<uint8_t>(ui.m_pTypeCmb->currentData().toInt());
    // The typed GB are converted and split into two 32-bit halves. For 5000 GB the product is
    // 5242880000, which gives a high part of 1 and a low part of 947912704.
    const uint64_t nCapacity = ui.m_pCapacityEdit->text().trimmed().toULongLong() * kKiBPerGB;
    request.capacityHigh = static_cast<uint32_t>(nCapacity >> 32);
    request.capacityLow = static_cast<uint32_t>(nCapacity & 0xFFFFFFFFU);
    const std::string strName = QStringToStdString(ui.m_pNameEdit->text().trimmed(), true);
    std::memcpy(request.name, strName.data(), std::min(strName.size(), sizeof(request.name)));
    const int32_t lUserID = m_lUserID;
    if (!CallBehindWaitDialog(this, tr("Create Virtual Disk"),
                              [lUserID, request]() mutable
                              { return Vexmira::CDeviceOperationApp().CreateVD(lUserID, &request); })
             .value_or(false))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to create virtual disk!") + QLatin1Char(' ') + GetOperationErrorText(), this);
        return;
    }
    // Set before the refresh, because the device has already made the change whether or not the
    // new state can be read.
    m_bChanged = true;
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Create virtual disk succeed."),
                                                                          this, false);
    // After a failed refresh the table keeps its earlier rows.
    if (RefreshVirtualDiskInfo())
        ShowSpaceList();
}

void CCreateVirtualDiskDlg::OnDelete()
{
    if (m_pSpaceAlloc == nullptr || GetCurrentRow() < 0)
        return;
    // The id is taken before the question, so the slice that was selected when Delete was pressed
    // is the one deleted, whatever happens to the selection meanwhile.
    const int iSlice = GetCurrentSliceID();
    // Any answer other than 1 leaves the disk alone.
    if (ShowQuestionBox(
            tr("Delete Virtual Disk"),
            tr("Delete virtual disk will make all the data of the virtual disk lost, are you sure "
               "you want to continue?"),
            this) != 1)
        return;
    const int32_t lUserID = m_lUserID;
    if (!CallBehindWaitDialog(this, tr("Delete Virtual Disk"),
                              [lUserID, iSlice] {
                                  return Vexmira::CDeviceOperationApp().DelVD(lUserID,
                                                                              static_cast<uint32_t>(iSlice));
                              })
             .value_or(false))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to delete virtual disk!") + QLatin1Char(' ') + GetOperationErrorText(), this);
        return;
    }
    m_bChanged = true;
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Delete virtual disk succeed."),
                                                                          this, false);
    if (RefreshVirtualDiskInfo())
        ShowSpaceList();
}

bool CCreateVirtualDiskDlg::RefreshVirtualDiskInfo()
{
    // Both records are read on a worker into copies, which replace the shown ones only when read.
    struct Records
    {
        // Zero is the success value of both reads, so -1 marks a read that was not made.
        int iSpace = -1;
        int iDisks = -1;
        QDR_ARRAY_SPACE space{};
        QDR_VIRTUAL_DISK_LIST disks{};
    };
    const int32_t lUserID = m_lUserID;
    const uint32_t nArrayId = m_pArrays->arrays[m_iArrayIndex].arrayId;
    // The worker allocates the records and passes back a shared pointer, so neither of the two
    // structures is copied on the way and the worker does not touch the caller's records.
    const std::optional<std::shared_ptr<Records>> read =
        CallBehindWaitDialog(this, tr("Virtual Disk"),
                             [lUserID, nArrayId]
                             {
                                 auto pRead = std::make_shared<Records>();
                                 pRead->iSpace = ReadSpaceAlloc(lUserID, nArrayId, &pRead->space);
                                 // The disk list is read only after the allocation was read, since
                                 // the table needs both.
                                 if (pRead->iSpace == 0)
                                     pRead->iDisks = ReadVirtualDisks(lUserID, &pRead->disks);
                                 return pRead;
                             });
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // Without a result from the worker there is nothing to store, and the method ends without a
    // notice of its own.
    if (!read)
        return false;
    const Records& got = **read;
    // The results are checked in the order of the reads, so a failed allocation read is reported
    // as such and not as a missing disk list.
    if (got.iSpace != 0)
    {
        pNotices->ShowInformation(tr("Failed to get array capacity allocation information!") +
                                      QLatin1Char(' ') + GetOperationErrorText(),
                                  this);
        return false;
    }
    *m_pSpaceAlloc = got.space;
    if (got.iDisks != 0)
    {
        pNotices->ShowInformation(tr("Failed to get the information of virtual disk!") + QLatin1Char(' ') +
                                      GetOperationErrorText(),
                                  this);
        return false;
    }
    *m_pVirtualDisks = got.disks;
    // True means that both records were replaced, which is the condition for rebuilding the table.
    return true;
}
