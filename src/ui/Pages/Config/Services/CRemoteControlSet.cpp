/*
 * Sends arm, disarm and learning commands to one device as soon as their button is pressed. The
 * constructor connects the buttons and boxes, then InitControls fills the boxes, each item
 * carrying its command code, delay or detector number as data. The change slots show, hide or
 * enable the inputs that belong to the choice. OnOneKeyArm and OnOneKeyStudy read that item data,
 * build a record and send it behind a wait dialog, leaving this dialog open whatever the outcome.
 * SetUserID has to come before the first command, because the id starts at -1.
 */
#include "CRemoteControlSet.h"

#include "ui_CRemoteControlSet.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Pages/Config/CameraPages/StreamConfigRecords.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/OffGuiThread.h"

#include <QCoreApplication>
#include <QIntValidator>

#include <utility>

namespace
{

// These codes serve twice: as item data in the type boxes and, unchanged, as the command handed to
// the service.
constexpr int ARM = 3205;
constexpr int DISARM = 3206;
constexpr int STUDY = 3207;
constexpr int DOOR_STUDY = 3208;
// Marks the delay item whose value comes from the edit field. It must be replaced before the
// record is filled: cast to uint16_t, -1 would become a delay of 65535.
constexpr int SELF_DEFINED = -1;
constexpr int MAX_DELAY = 300;
constexpr int DETECTORS = 8;

// A command the device cannot take back runs on a worker behind the wait dialog without Cancel, so a
// device slow to answer does not hold the window. True when the device took it.
template <class Send> bool SentBehindWaitDialog(QWidget* pParent, Send send)
{
    // The call counts as taken only when it returns 0. If the wait dialog yields no result,
    // value_or turns that into -1, so it is reported as a failure too.
    return RunBehindWaitDialog(
               pParent, WaitDialogOptions{QCoreApplication::translate("CDeviceConfig", "Processing...")},
               std::move(send))
               .value_or(-1) == 0;
}

} // namespace

CRemoteControlSet::CRemoteControlSet(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CRemoteControlSet>())
{
    setFixedSize(600, 250);
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    connect(m_pUi->m_pBtnArmSet, &QAbstractButton::clicked, this, &CRemoteControlSet::OnOneKeyArm);
    connect(m_pUi->m_pBtnStudySet, &QAbstractButton::clicked, this, &CRemoteControlSet::OnOneKeyStudy);
    // The boxes are connected before InitControls fills them. The first item added to an empty box
    // becomes current and emits currentIndexChanged, so these slots already run during filling and
    // must cope with a form that is only partly set up.
    connect(m_pUi->m_pcomboBoxDelayTime, &QComboBox::currentIndexChanged, this,
            &CRemoteControlSet::OnDelayTimeChanged);
    connect(m_pUi->m_pcomboBoxStudyType, &QComboBox::currentIndexChanged, this,
            &CRemoteControlSet::OnChangeStudyMode);
    connect(m_pUi->m_pcomboBoxArmType, &QComboBox::currentIndexChanged, this,
            &CRemoteControlSet::OnChangeArmType);
    InitControls();
}

CRemoteControlSet::~CRemoteControlSet() = default;

void CRemoteControlSet::InitControls()
{
    Ui::CRemoteControlSet& ui = *m_pUi;
    // The edit field is the validator's parent and so deletes it.
    ui.m_plineEditDelayTime->setValidator(new QIntValidator(0, MAX_DELAY, ui.m_plineEditDelayTime));
    ui.m_plineEditDelayTime->setToolTip(tr("Delay time ranges from 0 to 300."));
    ui.m_plineEditDelayTime->hide();
    ui.m_plabelSecond->hide();
    ui.m_pcomboBoxArmType->addItem(tr("Remote Control Arm"), ARM);
    ui.m_pcomboBoxArmType->addItem(tr("Remote Control Disarm"), DISARM);
    for (int iSeconds : {0, 10, 30, 60, 180, 300})
        ui.m_pcomboBoxDelayTime->addItem(QStringLiteral("%1s").arg(iSeconds), iSeconds);
    ui.m_pcomboBoxDelayTime->addItem(tr("self-define"), SELF_DEFINED);
    ui.m_pcomboBoxStudyType->addItem(tr("Remote Control Study"), STUDY);
    ui.m_pcomboBoxStudyType->addItem(tr("Wireless Magnetic Door Detector Study"), DOOR_STUDY);
    for (int i = 1; i <= DETECTORS; ++i)
        ui.m_pcomboBoxStudy->addItem(QString::number(i), i);
    ui.m_pcomboBoxStudy->hide();
}

void CRemoteControlSet::OnChangeArmType(int)
{
    // A disarm carries no delay, so both delay inputs are greyed out for it. They keep their
    // values for a switch back to arm.
    const bool bArm = m_pUi->m_pcomboBoxArmType->currentData().toInt() == ARM;
    m_pUi->m_pcomboBoxDelayTime->setEnabled(bArm);
    m_pUi->m_plineEditDelayTime->setEnabled(bArm);
}

void CRemoteControlSet::OnDelayTimeChanged(int iIndex)
{
    // The index is -1 when the box has no current item; there is no choice to act on then.
    if (iIndex < 0)
        return;
    const bool bSelf = m_pUi->m_pcomboBoxDelayTime->currentData().toInt() == SELF_DEFINED;
    m_pUi->m_plineEditDelayTime->setVisible(bSelf);
    m_pUi->m_plabelSecond->setVisible(bSelf);
}

void CRemoteControlSet::OnChangeStudyMode(int)
{
    m_pUi->m_pcomboBoxStudy->setVisible(m_pUi->m_pcomboBoxStudyType->currentData().toInt() != STUDY);
}

void CRemoteControlSet::OnOneKeyArm()
{
    Ui::CRemoteControlSet& ui = *m_pUi;
    const int iCommand = ui.m_pcomboBoxArmType->currentData().toInt();
    int iDelay = ui.m_pcomboBoxDelayTime->currentData().toInt();
    if (iCommand == ARM && iDelay == SELF_DEFINED)
    {
        // Checked apart from the validator, because toInt() turns an empty text into 0 and the
        // device would be armed without delay.
        if (ui.m_plineEditDelayTime->text().isEmpty())
        {
            CToolTip::ShowText(ui.m_plineEditDelayTime->mapToGlobal(QPoint(0, 0)), tr("Delay time is empty."),
                               ui.m_plineEditDelayTime);
            return;
        }
        iDelay = ui.m_plineEditDelayTime->text().toInt();
    }
    QDR_REMOTE_ARM record{};
    record.enable = 1;
    // A disarm leaves the delay at 0, even if the disabled box still stands on the self-defined
    // item. For an arm, "30s" gives 30, and a self-defined "45" gives 45.
    if (iCommand == ARM)
        record.delay = static_cast<uint16_t>(iDelay);
    const bool bArm = iCommand == ARM;
    // The lambda holds copies of the id and the record, so the worker touches neither this dialog
    // nor the local variables. It is mutable because the record block is passed on as writable.
    if (!SentBehindWaitDialog(this,
                              [lUserID = m_lUserID, iCommand, record]() mutable {
                                  return Vexmira::CRemoteConfigApp().RemoteControlArm(lUserID, iCommand,
                                                                                      AsServiceBlock(record));
                              }))
    {
        ShowInfoBox(tr("Error"),
                    bArm ? tr("Remote control arm failed!") : tr("Remote control disarm failed!"), this);
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        bArm ? tr("Remote control arm successful.") : tr("Remote control disarm successful."), parentWidget(),
        false);
}

void CRemoteControlSet::OnOneKeyStudy()
{
    Ui::CRemoteControlSet& ui = *m_pUi;
    const int iCommand = ui.m_pcomboBoxStudyType->currentData().toInt();
    QDR_REMOTE_STUDY record{};
    if (iCommand == STUDY)
    {
        record.remote = 1;
        if (!SentBehindWaitDialog(this,
                                  [lUserID = m_lUserID, iCommand, record]() mutable {
                                      return Vexmira::CRemoteConfigApp().RemoteControlStudy(
                                          lUserID, iCommand, AsServiceBlock(record));
                                  }))
        {
            ShowInfoBox(tr("Error"), tr("Remote control study failed!"), this);
            return;
        }
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Remote control study successful."), parentWidget(), false);
        return;
    }
    record.remote = 0;
    // The item data runs from 1 to DETECTORS, so it fits the byte; picking "3" sends 3.
    record.detector = static_cast<uint8_t>(ui.m_pcomboBoxStudy->currentData().toInt());
    if (!SentBehindWaitDialog(this,
                              [lUserID = m_lUserID, iCommand, record]() mutable
                              {
                                  return Vexmira::CRemoteConfigApp().RemoteControlDetectorStudy(
                                      lUserID, iCommand, AsServiceBlock(record));
                              }))
    {
        ShowInfoBox(tr("Error"), tr("Wireless magnetic door detector study failed!"), this);
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        tr("Wireless magnetic door detector study successful."), parentWidget(), false);
}
