/*
 * Collects the name, level, initialise type and disks of a new array and has the device create it.
 * InitDialog offers the choices, from the capability when it is valid and otherwise from the level
 * mask. Changes of level or disks restart one delay timer, after which OnUpDateArraySize asks the
 * device for the resulting capacity. Both that query and OnOK go through GetArrayParam, which
 * rebuilds m_struRequest from the widgets, and hand a copy of it to a worker.
 */
#include "CCreateArrayDlg.h"

#include "ui_CCreateArrayDlgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/FitRectToScreen.h"
#include "Public/UiUtilities.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace
{

constexpr int kArrayNameBytes = 15;

// The levels of the adapter's mask: its bit per level code.
std::vector<int> LevelsOfMask(int iMask)
{
    // A mask of 0x15 is 0x1, 0x4 and 0x10 and gives the codes 1, 3 and 5, in table order. Bits
    // above 0x100 are ignored.
    static constexpr std::pair<int, int> kBits[] = {{0x1, 1},  {0x2, 2},  {0x4, 3},  {0x8, 4},  {0x10, 5},
                                                    {0x20, 6}, {0x40, 7}, {0x80, 8}, {0x100, 9}};
    std::vector<int> vecLevels;
    for (const auto& [iBit, iLevel] : kBits)
        if ((iMask & iBit) != 0)
            vecLevels.push_back(iLevel);
    return vecLevels;
}

} // namespace

CCreateArrayDlg::CCreateArrayDlg(int32_t lUserID, int iRaidLevelMask, const QDR_PHY_DISK_LIST* pDisks,
                                 const Vexmira::CRaidParamCapability* pCapability, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CCreateArrayDlgClass>())
{
    Ui::CCreateArrayDlgClass& ui = *m_pUi;
    auto* pForm = new QWidget(this);
    ui.setupUi(pForm);
    SetContentWidget(pForm);
    FixSizeWidenedToContent(this, GetContentFrame(), 400, 320);
    SetCloseBtnVisible(true);
    ui.m_pNameEdit->setValidator(new CRegExpValidator(kArrayNameBytes, ui.m_pNameEdit));
    m_lUserID = lUserID;
    m_iRaidLevelMask = iRaidLevelMask;
    // The disks are copied, so the caller's list is not needed after construction; a null list
    // leaves none to choose from.
    if (pDisks != nullptr)
        m_struDisks = *pDisks;
    // Unlike the disks, the capability is kept as a pointer and must stay valid while the dialog
    // uses it.
    m_pCapability = pCapability;
    // Runs before the change signals are connected, so that filling the boxes and the disk list
    // does not start a capacity query.
    InitDialog();

    m_pCapacityTimer = new QTimer(this);
    // Starting a running timer begins its interval again. Changes at 0, 100 and 200 ms therefore
    // lead to a single query at about 450 ms.
    m_pCapacityTimer->setSingleShot(true);
    m_pCapacityTimer->setInterval(CAPACITY_DELAY_MS);
    connect(m_pCapacityTimer, &QTimer::timeout, this, &CCreateArrayDlg::OnUpDateArraySize);
    connect(ui.m_pDiskList->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft) { OnDiskListDataChanged(topLeft); });
    connect(ui.m_pTypeCmb, &QComboBox::currentIndexChanged, this, &CCreateArrayDlg::OnRaidTypeChanged);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CCreateArrayDlg::OnOK);
}

CCreateArrayDlg::~CCreateArrayDlg() = default;

bool CCreateArrayDlg::HasCapability() const
{
    // When this is false the dialog works from the level mask alone and offers no initialise type.
    return m_pCapability != nullptr && m_pCapability->valid;
}

void CCreateArrayDlg::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOK();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

void CCreateArrayDlg::InitDialog()
{
    Ui::CCreateArrayDlgClass& ui = *m_pUi;
    ui.m_pTypeCmb->clear();
    ui.m_pInitTypeCmb->clear();
    if (HasCapability())
    {
        const bool bInit = m_pCapability->ArrayInitType.valid;
        ui.m_plabelInitType->setVisible(bInit);
        ui.m_pInitTypeCmb->setVisible(bInit);
        const std::vector<int32_t>& modes = m_pCapability->RaidMode.values;
        AddLevelItems(ui.m_pTypeCmb, std::vector<int>(modes.begin(), modes.end()));
        const std::vector<int32_t>& inits = m_pCapability->ArrayInitType.values;
        const QString texts[] = {tr("Quickly Initialize"), tr("Foreground Initialize"),
                                 tr("Background Initialize"), tr("Not Initialized")};
        // The code is stored as the item's data because its row may differ: with the supported
        // values 0 and 2, the second item is at row 1 but carries 2. The texts must stay in code
        // order.
        for (int i = 0; i < 4; ++i)
            if (std::find(inits.begin(), inits.end(), i) != inits.end())
                ui.m_pInitTypeCmb->addItem(texts[i], i);
    }
    else
    {
        ui.m_plabelInitType->hide();
        ui.m_pInitTypeCmb->hide();
        AddLevelItems(ui.m_pTypeCmb, LevelsOfMask(m_iRaidLevelMask));
    }
    FillFreeDisks(ui.m_pDiskList, m_struDisks, tr("Disk %1"));
}

void CCreateArrayDlg::GetArrayParam()
{
    Ui::CCreateArrayDlgClass& ui = *m_pUi;
    // Starting from zero pads a short name with zeros, clears disk slots of an earlier request and
    // leaves the initialise type at 0 when none is offered.
    m_struRequest = QDR_ARRAY_PARAM{};
    const std::string strName = QStringToStdString(ui.m_pNameEdit->text().trimmed(), true);
    // The copy is limited to the size of the field, whatever the length of the converted text.
    std::memcpy(m_struRequest.name, strName.data(), std::min(strName.size(), sizeof(m_struRequest.name)));
    m_struRequest.level = static_cast<uint8_t>(ui.m_pTypeCmb->currentData().toInt());
    if (HasCapability() && m_pCapability->ArrayInitType.valid)
        m_struRequest.initType = static_cast<uint8_t>(ui.m_pInitTypeCmb->currentData().toInt());
    // CheckedSlots fills the slot array and its result becomes the count. It needs the same disk
    // list that filled the widget.
    m_struRequest.diskCount =
        static_cast<uint8_t>(CheckedSlots(ui.m_pDiskList, m_struDisks, m_struRequest.diskSlots));
}

// The device computes the capacity on a worker; a newer choice drops an older answer.
void CCreateArrayDlg::OnUpDateArraySize()
{
    // The widgets are read here, on the dialog's own thread; the worker sees only its copy of the
    // request.
    GetArrayParam();
    const int32_t lUserID = m_lUserID;
    m_capacity = RunInBackground(
        [lUserID, request = m_struRequest]() mutable
        {
            int64_t iSize = 0;
            if (!Vexmira::CDeviceOperationApp().CalcArraySize(lUserID, &request, &iSize))
                return QStringLiteral("0");
            // The division by 1048576, which is 1024 times 1024, drops the remainder: 3000000
            // shows as 2. A failed calculation shows 0.
            return QString::number(static_cast<uint64_t>(iSize) / 1048576U);
        },
        [this](const QString& strSize) { m_pUi->m_pCapacityLabel->setText(strSize); });
}

void CCreateArrayDlg::OnRaidTypeChanged(int iIndex)
{
    // The index is -1 when the box has no selection, and then there is no level to ask about.
    if (iIndex >= 0)
        m_pCapacityTimer->start();
}

void CCreateArrayDlg::OnDiskListDataChanged(const QModelIndex& index)
{
    // Changes to items without a check state cannot alter the choice of disks and are ignored.
    if (index.isValid() && index.data(Qt::CheckStateRole).isValid())
        m_pCapacityTimer->start();
}

void CCreateArrayDlg::OnOK()
{
    QLineEdit* pName = m_pUi->m_pNameEdit;
    if (pName->text().trimmed().isEmpty())
    {
        pName->setFocus();
        CToolTip::ShowText(pName->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), pName);
        return;
    }
    // The request is built again because the name, or a change still waiting for the timer, may be
    // newer than the last capacity query.
    GetArrayParam();
    const int32_t lUserID = m_lUserID;
    const std::optional<bool> created =
        CallBehindWaitDialog(this, tr("Create Array"),
                             [lUserID, request = m_struRequest]() mutable
                             { return Vexmira::CDeviceOperationApp().CreateArray(lUserID, &request); });
    // A call that returns no result is treated like a refusal by the device: the dialog stays open
    // with its input.
    if (!created.value_or(false))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to create array!") + QLatin1Char(' ') + GetOperationErrorText(), this);
        return;
    }
    // Done: the dialog closes and says so where the RAID dialog shows it.
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Create array succeed."),
                                                                          parentWidget(), false);
    accept();
}
