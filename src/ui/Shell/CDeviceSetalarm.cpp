/*
 * Lets the operator arm and disarm devices, NVRs and decoders by ticking rows on three tabs. The
 * constructor fills one model per tab with names and keys, hangs the views on them and then reads
 * the current guard states into the rows. Each row thus holds both its tick and the state found at
 * opening, and OK acts just on rows where the two differ. Devices and NVRs go through CAlarmMgr,
 * decoders through CWalluxBridge. The guard states are not read again while the dialog is open.
 */
#include "CDeviceSetalarm.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/DeviceModel.h"
#include "Public/Model/NVRModel.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>

using Vexmira::CAlarmMgr;
using Vexmira::CDevice;
using Vexmira::CHandle;
using Vexmira::CNVR;
using Vexmira::CSingleton;

namespace
{
// The values index m_apModels and m_apViews and are also the page positions in the tab widget, so
// the titles in the constructor must keep this order.
enum Tab
{
    DeviceTab = 0,
    NVRTab = 1,
    DecoderTab = 2,
};

QString SetArmedText()
{
    return QCoreApplication::translate("QObject", "Set Armed");
}

QString SetUnarmedText()
{
    return QCoreApplication::translate("QObject", "Set Unarmed");
}

// The model has no parent; the caller must take ownership. The check state on header 0 starts as
// unticked.
QStandardItemModel* NewTabModel()
{
    auto* pModel = new QStandardItemModel(0, 2);
    pModel->setHorizontalHeaderLabels({CDeviceSetalarm::tr("All"), CDeviceSetalarm::tr("Status of Guard")});
    pModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    for (int i = 0; i < 2; ++i)
        pModel->setHeaderData(i, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                              Qt::TextAlignmentRole);
    return pModel;
}

// Column 0 carries the tick and the key under RowKeyRole. Column 1 stays blank until FillStates
// gives it icon, tool tip and the armed flag.
void AppendResourceRow(QStandardItemModel* pModel, const QString& strName, int iKey)
{
    auto* pName = new QStandardItem(strName);
    pName->setCheckable(true);
    pName->setEditable(false);
    pName->setData(iKey, CDeviceSetalarm::RowKeyRole);
    auto* pState = new QStandardItem;
    pState->setEditable(false);
    pModel->appendRow({pName, pState});
}

// Gives -1 for a row whose device or NVR could not be pinned when the list was built.
int32_t KeyOfRow(const QStandardItemModel* pModel, int iRow)
{
    return pModel->item(iRow, 0)->data(CDeviceSetalarm::RowKeyRole).toInt();
}

// Checked now, and armed when the dialog opened.
bool IsChecked(const QStandardItemModel* pModel, int iRow)
{
    return pModel->item(iRow, 0)->checkState() == Qt::Checked;
}

// The flag is written by FillStates alone, so ticking a row does not alter it; that makes it the
// base for finding changes.
bool WasArmed(const QStandardItemModel* pModel, int iRow)
{
    return pModel->item(iRow, 1)->data(Qt::UserRole).toBool();
}
} // namespace

CDeviceSetalarm::CDeviceSetalarm(QWidget* pParent) : CBaseDialog(pParent), m_pTabWidget(new QTabWidget)
{
    SetTitle(tr("Device Setalarm"));
    SetCloseBtnVisible(true);
    // Must come before the loop below, which hands these models to the views.
    BuildModels();
    m_pTabWidget->setObjectName(QStringLiteral("m_pTabWidget"));
    m_pTabWidget->setTabPosition(QTabWidget::North);
    m_pTabWidget->setTabShape(QTabWidget::Rounded);
    const QString astrTitles[3] = {tr("DVR"), tr("NVR"), tr("Decoder")};
    for (int i = 0; i < 3; ++i)
    {
        auto* pPage = new QWidget;
        auto* pLayout = new QGridLayout(pPage);
        pLayout->setContentsMargins(2, 2, 0, 0);
        m_apViews[i] = new CTableView;
        m_apViews[i]->setModel(m_apModels[i].get());
        m_apViews[i]->setRootIsDecorated(false);
        m_apViews[i]->setColumnWidth(0, 300);
        pLayout->addWidget(m_apViews[i], 0, 0);
        m_pTabWidget->addTab(pPage, astrTitles[i]);
    }
    SetContentWidget(m_pTabWidget);
    if (QLayout* pLayout = GetContentFrame()->layout())
        pLayout->setContentsMargins(6, 6, 6, 6);
    setFixedSize(500, 400);
    // Removes whatever the base dialog connected to OK, so that the dialog is not accepted before
    // OnClickOk has applied the changes; OnClickOk accepts by itself.
    disconnect(OkButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QPushButton::clicked, this, &CDeviceSetalarm::OnClickOk);
    FillStates();
}

// Without the explicit delete the tab widget would go with the base class's children, after the
// model members are already destroyed. Deleting it here also takes it out of its parent, so it is
// not deleted twice.
CDeviceSetalarm::~CDeviceSetalarm()
{
    // The views go before their models.
    delete m_pTabWidget;
}

// Tabs run from 0 to 2; other numbers give nullptr.
CTableView* CDeviceSetalarm::View(int iTab) const
{
    return iTab >= 0 && iTab < 3 ? m_apViews[iTab] : nullptr;
}

QStandardItemModel* CDeviceSetalarm::TabModel(int iTab) const
{
    return iTab >= 0 && iTab < 3 ? m_apModels[iTab].get() : nullptr;
}

// Fills the tabs in a chain: without the device model all three stay empty, and without the NVR
// model both the NVR and the decoder tab do. The two flags record how far it came, and OnClickOk
// follows them.
void CDeviceSetalarm::BuildModels()
{
    for (auto& pModel : m_apModels)
        pModel.reset(NewTabModel());
    CModelMgr* pModels = CSingleton<CModelMgr>::GetInstance();
    const auto* pDevices = qobject_cast<const DeviceModel*>(pModels->GetModel(CModelMgr::DeviceModelKey));
    m_bHasDeviceList = pDevices != nullptr;
    if (!m_bHasDeviceList)
        return;
    for (int i = 0; i < pDevices->rowCount(); ++i)
    {
        // A device gone meanwhile keeps its row without a key.
        const auto pDevice = pDevices->GetDevice(i).TryPin();
        // The key, not a handle, is stored in the row, so the device is looked up afresh when
        // states are read and when changes are applied.
        const int32_t iKey = pDevice ? pDevice->GetInfo()->LSH : -1;
        AppendResourceRow(m_apModels[DeviceTab].get(), pDevices->index(i, 0).data().toString(), iKey);
    }
    const auto* pNVRs = qobject_cast<const NVRModel*>(pModels->GetModel(CModelMgr::NVRModelKey));
    m_bHasNVRList = pNVRs != nullptr;
    if (!m_bHasNVRList)
        return;
    for (int i = 0; i < pNVRs->rowCount(); ++i)
    {
        const auto pNVR = pNVRs->GetNVR(i).TryPin();
        const int32_t iKey = pNVR ? pNVR->GetInfo()->LSH : -1;
        AppendResourceRow(m_apModels[NVRTab].get(), pNVRs->index(i, 0).data().toString(), iKey);
    }
    std::vector<Wallux::tagDecoderData> vecDecoders;
    CSingleton<CWalluxBridge>::GetInstance()->GetAllDecoders(vecDecoders);
    for (const Wallux::tagDecoderData& decoder : vecDecoders)
        AppendResourceRow(m_apModels[DecoderTab].get(), LocalToQString(decoder.Name), decoder.LSH);
}

// Sets icon, tool tip, armed flag and tick of each row from the current guard state. It needs the
// rows from BuildModels.
void CDeviceSetalarm::FillStates()
{
    CAlarmMgr* pAlarms = CSingleton<CAlarmMgr>::GetInstance();
    // Decoder row i is paired with entry i of this list, so the rows must stay in the order in
    // which GetAllDecoders returned them.
    std::vector<Wallux::tagDecoderData> vecDecoders;
    CSingleton<CWalluxBridge>::GetInstance()->GetAllDecoders(vecDecoders);
    for (int iTab = 0; iTab < 3; ++iTab)
    {
        QStandardItemModel* pModel = m_apModels[iTab].get();
        for (int i = 0; i < pModel->rowCount(); ++i)
        {
            const int32_t iKey = KeyOfRow(pModel, i);
            bool bArmed = false;
            if (iTab == DeviceTab)
                bArmed = pAlarms->IsDeviceArmed(
                    CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByLSH(iKey));
            else if (iTab == NVRTab)
                bArmed = pAlarms->IsNVRArmed(CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByLSH(iKey));
            else
                bArmed = i < static_cast<int>(vecDecoders.size()) && vecDecoders[i].GuardState != 0;
            QStandardItem* pState = pModel->item(i, 1);
            pState->setIcon(QIcon(bArmed ? QStringLiteral(":/images/AlarmEvent/Alarm.png")
                                         : QStringLiteral(":/images/AlarmEvent/AlarmClean.png")));
            pState->setToolTip(bArmed ? tr("On Guard") : tr("Off Guard"));
            pState->setData(bArmed, Qt::UserRole);
            // Tick and flag start out equal, so a row the operator leaves alone, or ticks and
            // unticks again, is skipped on OK.
            pModel->item(i, 0)->setCheckState(bArmed ? Qt::Checked : Qt::Unchecked);
        }
    }
}

// Arms or disarms the rows whose tick was changed. A row armed at opening and now unticked has
// bChecked false against WasArmed true and is disarmed; one still ticked compares equal and is
// left alone.
void CDeviceSetalarm::ApplyDevices()
{
    CAlarmMgr* pAlarms = CSingleton<CAlarmMgr>::GetInstance();
    const QStandardItemModel* pModel = m_apModels[DeviceTab].get();
    for (int i = 0; i < pModel->rowCount(); ++i)
    {
        const bool bChecked = IsChecked(pModel, i);
        if (bChecked == WasArmed(pModel, i))
            continue;
        const int32_t iKey = KeyOfRow(pModel, i);
        const CHandle<CDevice> hDevice = CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByLSH(iKey);
        // A refusal (no right 100 on the device) or a device gone meanwhile changes nothing and logs nothing.
        if (bChecked)
        {
            // An empty result means that the device was not armed, so the operation log names just
            // what took effect.
            if (!pAlarms->ArmDevice(hDevice).IsEmpty())
                g_AddDeviceOperationLog(iKey, DeviceArmedLog, SetArmedText());
        }
        else if (pAlarms->DisarmDevice(hDevice))
        {
            g_AddDeviceOperationLog(iKey, DeviceDisarmedLog, SetUnarmedText());
        }
    }
}

// Follows the same comparison as ApplyDevices, but writes no entry to the operation log here.
void CDeviceSetalarm::ApplyNVRs()
{
    CAlarmMgr* pAlarms = CSingleton<CAlarmMgr>::GetInstance();
    const QStandardItemModel* pModel = m_apModels[NVRTab].get();
    for (int i = 0; i < pModel->rowCount(); ++i)
    {
        const bool bChecked = IsChecked(pModel, i);
        if (bChecked == WasArmed(pModel, i))
            continue;
        const CHandle<CNVR> hNVR =
            CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByLSH(KeyOfRow(pModel, i));
        if (bChecked)
            pAlarms->ArmNVR(hNVR);
        else
            pAlarms->DisarmNVR(hNVR);
    }
}

// Sends changed guard states to the decoder library, which addresses a decoder by name while the
// log uses the row's key.
void CDeviceSetalarm::ApplyDecoders()
{
    const QStandardItemModel* pModel = m_apModels[DecoderTab].get();
    CWalluxBridge* pBridge = CSingleton<CWalluxBridge>::GetInstance();
    for (int i = 0; i < pModel->rowCount(); ++i)
    {
        const bool bChecked = IsChecked(pModel, i);
        if (bChecked == WasArmed(pModel, i))
            continue;
        // The library does not know our users: the right is asked here.
        if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(CAlarmMgr::RIGHT_ARM_DECODER, -1))
            continue;
        // The name is read back from the row's text, so column 0 must show the bare decoder name;
        // it is not editable, which keeps it so.
        pBridge->SetGuardDecoder(QStringToStdString(pModel->item(i, 0)->text()), bChecked);
        g_AddDeviceOperationLog(KeyOfRow(pModel, i), bChecked ? DecoderArmedLog : DecoderDisarmedLog,
                                bChecked ? SetArmedText() : SetUnarmedText());
    }
}

// Applies the tabs as far as BuildModels could fill them, so decoders are reached only when both
// the device and the NVR model were there. The dialog closes as accepted in either case, also when
// nothing was changed or a change was refused.
void CDeviceSetalarm::OnClickOk()
{
    if (m_bHasDeviceList)
    {
        ApplyDevices();
        if (m_bHasNVRList)
        {
            ApplyNVRs();
            ApplyDecoders();
        }
    }
    accept();
}

#include "moc_CDeviceSetalarm.cpp"
