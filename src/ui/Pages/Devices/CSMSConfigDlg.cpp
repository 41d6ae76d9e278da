/*
 * Edits the ports of one stream media server and the choice of cameras that use it. The
 * constructor asks the server for its ports and fills the camera table for the current group.
 * m_mapChannels holds the camera choice, keyed by the camera's row within its group:
 * GroupComboSelected rebuilds it, CollectTicks brings it up to date from the table, and accept
 * writes it to the streams. accept then checks the ports in turn and sends them to the server,
 * which may have been removed while the dialog was open.
 */
#include "CSMSConfigDlg.h"

#include "ui_SMSConfigUi.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CSMS.h"
#include "InfoMgr/CStream.h"
#include "Public/CIntValidator.h"
#include "Public/CToolTip.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/GroupComboModel.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

namespace
{

// The notices in accept spell out 554 and 200 as text, so a change to either constant needs the
// matching text changed too.
constexpr uint16_t LowestListenPort = 554;
constexpr int NarrowestPool = 200;

CGroupModel* SharedGroups()
{
    return qobject_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
}

// Pins the server instead of using the arrow operator, so a removed server gives an empty name and
// no exception. accept relies on this when it reports a failure after the server has gone.
QString ServerName(const Vexmira::CHandle<Vexmira::CSMS>& hSMS)
{
    const auto pSMS = hSMS.TryPin();
    return pSMS ? LocalToQString(pSMS->GetInfo()->Name) : QString();
}

} // namespace

CSMSConfigDlg::CSMSConfigDlg(const Vexmira::CHandle<Vexmira::CSMS>& hSMS, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::SMSConfigUi>()), m_hSMS(hSMS)
{
    m_pUi->setupUi(m_pContentFrame);
    setFixedSize(450, 430);
    SetTitle(tr("Stream Media Server Config"));
    SetCloseBtnVisible(true);
    for (QLineEdit* pField :
         {m_pUi->m_pListenLEdit, m_pUi->m_pPPortLEdit, m_pUi->m_pUPoolLEdit, m_pUi->m_pLPoolLEdit})
    {
        pField->setMaxLength(5);
        pField->setValidator(new CIntValidator(0, 65535, pField));
    }
    // The private port is hidden but still filled in, because accept reads it from this field,
    // compares the listen port with it and sends it along.
    m_pUi->m_pPPortLabel->hide();
    m_pUi->m_pPPortLEdit->hide();
    m_pUi->m_pPPortLEdit->setText(QString::number(PrivatePort));

    // Asked on the GUI thread: the dialog shows what the server says before anything can be changed.
    uint16_t wLower = 0;
    uint16_t wUpper = 0;
    uint16_t wListen = 0;
    try
    {
        // A server that answers with an error returns false, while a removed one throws; the first
        // gives a notice. Either way the dialog still opens.
        if (!m_hSMS->GetPortConfig(&wLower, &wUpper, &wListen))
            CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
                m_hSMS->GetErrorCode(), ServerName(m_hSMS), QString(), parentWidget());
    }
    catch (const Vexmira::CHandleException&)
    {
        // The server was removed meanwhile: the fields show zeros.
    }
    m_pUi->m_pListenLEdit->setText(QString::number(wListen));
    m_pUi->m_pUPoolLEdit->setText(QString::number(wUpper));
    m_pUi->m_pLPoolLEdit->setText(QString::number(wLower));

    m_pGroups = new GroupComboModel(false);
    m_pGroups->setParent(this);
    m_pGroups->SetSourceModel(SharedGroups());
    m_pUi->m_pcombGroup->setModel(m_pGroups);
    // setModel may already have picked a group before this connection exists, so the constructor
    // calls GroupComboSelected itself at the end for the first fill.
    connect(m_pUi->m_pcombGroup, &QComboBox::currentIndexChanged, this, &CSMSConfigDlg::GroupComboSelected);
    m_pUi->m_ptableCamera->SetHeaderLabels({tr("All")});
    m_pUi->m_ptableCamera->SetHeaderCheckState(0, false);
    GroupComboSelected(m_pUi->m_pcombGroup->currentIndex());
}

CSMSConfigDlg::~CSMSConfigDlg() = default;

// Rebuilds the table and the map for the group now chosen. The argument goes unused because the
// index is read from the box, which also serves the direct call from the constructor.
void CSMSConfigDlg::GroupComboSelected(int)
{
    m_mapChannels.clear();
    // The row in the box is used as a row of the shared group model, here and in accept, so both
    // models must list the groups in the same order.
    m_iGroupIndex = m_pUi->m_pcombGroup->currentIndex();
    CTableView* pTable = m_pUi->m_ptableCamera;
    pTable->Clear();
    CGroupModel* pGroups = SharedGroups();
    if (pGroups == nullptr || m_iGroupIndex < 0 || m_iGroupIndex >= pGroups->rowCount())
        return;
    int32_t iServerLSH = -2;
    if (const auto pSMS = m_hSMS.TryPin())
        iServerLSH = pSMS->GetInfo()->LSH;
    const QModelIndex group = pGroups->index(m_iGroupIndex, 0);
    for (int iChild = 0; iChild < pGroups->rowCount(group); ++iChild)
    {
        const QModelIndex child = pGroups->index(iChild, 0, group);
        if (!child.isValid())
            break;
        // Children that are not cameras get no table row, so table rows and child rows drift
        // apart. If child 0 is something else and child 1 a camera, the camera sits in table row 0
        // with key 1, which is stored under UserRole below.
        if (child.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Camera)
            continue;
        Vexmira::StreamInfo struInfo{};
        bool bRead = false;
        if (const auto pStream = pGroups->GetStream(m_iGroupIndex, iChild).TryPin())
        {
            pStream->GetInfo(struInfo);
            bRead = true;
        }
        const int iRow = pTable->AppendRow();
        pTable->SetItemText(iRow, 0, child.data().toString());
        // A stream that could not be pinned has no information to compare and is shown unticked.
        const bool bThrough = bRead && struInfo.SMSLSH == iServerLSH;
        pTable->SetItemCheckState(iRow, 0, bThrough);
        if (bThrough)
            m_mapChannels[iChild] = true;
        pTable->SetItemData(iRow, 0, iChild, Qt::UserRole);
    }
}

// A row that was never ticked gets no entry, so accept leaves that camera alone; it may use
// another server. Example: key 5 was ticked and is now cleared, so it becomes false and the camera
// loses this server, while key 3, unticked from the start, stays out of the map.
void CSMSConfigDlg::CollectTicks()
{
    CTableView* pTable = m_pUi->m_ptableCamera;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        const int iKey = pTable->GetItemData(iRow, 0, Qt::UserRole).toInt();
        if (pTable->GetIndex(iRow, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            m_mapChannels[iKey] = true;
        else if (m_mapChannels.value(iKey, false))
            m_mapChannels[iKey] = false;
    }
}

// Empty or non-numeric text gives 0, which accept refuses as a listen port because it is below
// 554.
uint16_t CSMSConfigDlg::FieldPort(const QString& strText)
{
    return static_cast<uint16_t>(strText.trimmed().toUInt());
}

// If the server cannot be asked, the answer is yes, so accept goes on and the user hears of the
// failure. When the ports are unchanged, this call also updates m_mapChannels through
// CollectTicks.
bool CSMSConfigDlg::HasChanges()
{
    uint16_t wLower = 0;
    uint16_t wUpper = 0;
    uint16_t wListen = 0;
    if (const auto pSMS = m_hSMS.TryPin(); !pSMS || !pSMS->GetPortConfig(&wLower, &wUpper, &wListen))
        return true;
    if (FieldPort(m_pUi->m_pListenLEdit->text()) != wListen ||
        FieldPort(m_pUi->m_pUPoolLEdit->text()) != wUpper ||
        FieldPort(m_pUi->m_pLPoolLEdit->text()) != wLower)
        return true;
    const QMap<int, bool> mapBefore = m_mapChannels;
    CollectTicks();
    return m_mapChannels != mapBefore;
}

void CSMSConfigDlg::accept()
{
    // With nothing changed the dialog closes as accepted, without sending anything.
    if (!HasChanges())
    {
        CBaseDialog::accept();
        return;
    }
    // HasChanges returns before it collects the ticks when a port differs or the server gave no
    // answer, so they are collected here. A second pass changes nothing.
    CollectTicks();
    // The ticks are stored before the ports are checked: a refused port keeps them.
    if (CGroupModel* pGroups = SharedGroups())
    {
        for (auto it = m_mapChannels.cbegin(); it != m_mapChannels.cend(); ++it)
        {
            const auto hStream = pGroups->GetStream(m_iGroupIndex, it.key());
            const auto pStream = hStream.TryPin();
            if (!pStream)
                break;
            // An entry that is false hands over an empty handle, which takes the camera off this
            // server.
            pStream->SetSMS(it.value() ? m_hSMS : Vexmira::CHandle<Vexmira::CSMS>());
        }
    }
    const uint16_t wListen = FieldPort(m_pUi->m_pListenLEdit->text());
    const int iUpper = FieldPort(m_pUi->m_pUPoolLEdit->text());
    const int iLower = FieldPort(m_pUi->m_pLPoolLEdit->text());
    const uint16_t wPrivate = FieldPort(m_pUi->m_pPPortLEdit->text());
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (iLower >= iUpper)
    {
        m_pUi->m_ptabWidget->setCurrentIndex(0);
        pNotices->ShowInformation(tr("Save port pool parameters failed!"), this);
        return;
    }
    // The difference of the two ends counts: 10000 to 10200 passes, 10000 to 10199 does not.
    // Reversed or equal ends were caught just above with their own notice.
    if (iUpper - iLower < NarrowestPool)
    {
        m_pUi->m_ptabWidget->setCurrentIndex(0);
        pNotices->ShowInformationAtScreenRightBottom(tr("PortPool interval can not be less than 200."), this,
                                                     false);
        return;
    }
    if (wListen < LowestListenPort)
    {
        m_pUi->m_ptabWidget->setCurrentIndex(0);
        m_pUi->m_pListenLEdit->setFocus();
        CToolTip::ShowText(m_pUi->m_pListenLEdit->mapToGlobal(QPoint(0, 0)),
                           tr("Port No. ranges from 554 to 65535."), nullptr);
        return;
    }
    if (wListen == wPrivate)
    {
        m_pUi->m_ptabWidget->setCurrentIndex(0);
        pNotices->ShowInformationAtScreenRightBottom(tr("Listen port cannot be same as private port."), this,
                                                     false);
        return;
    }
    bool bSent = false;
    uint64_t u64Error = 0;
    try
    {
        // The order differs from GetPortConfig: listen port first here, last there. All are 16-bit
        // numbers, so the compiler would not notice a swap.
        bSent = m_hSMS->SetPortConfig(wListen, static_cast<uint16_t>(iLower), static_cast<uint16_t>(iUpper),
                                      wPrivate);
        u64Error = m_hSMS->GetErrorCode();
    }
    catch (const Vexmira::CHandleException&)
    {
        // The server was removed meanwhile: nothing was sent, which the notice below says.
    }
    QWidget* pParent = parentWidget();
    const QString strName = ServerName(m_hSMS);
    if (bSent)
    {
        CBaseDialog::accept();
        pNotices->ShowInformationAtScreenRightBottom(
            tr("Save successful. It will take effect after reconnecting."), nullptr, false);
        return;
    }
    // A failed send closes the dialog as well, so the error is shown on the parent, and the typed
    // ports are lost while the stored ticks remain.
    reject();
    pNotices->ShowErrorInformation(u64Error, strName, tr("Remote config failed!"), pParent);
}

#include "moc_CSMSConfigDlg.cpp"
