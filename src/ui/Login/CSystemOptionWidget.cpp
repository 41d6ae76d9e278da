/*
 * Edits the stored system and email settings in one dialog of four pages. BindFields links widgets
 * to the two records once; after that the same bindings fill the widgets, tell whether something
 * was edited and write changes back. Save runs its checks first, then stores language, system
 * settings, folders and email, and at the end applies what changed to the running program. The
 * language list, the joystick keyboard and the display scale are reached through hooks shared by
 * all dialogs, and a hook that is not set is skipped.
 */
#include "CSystemOptionWidget.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/SnapshotEmail.h"
#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Mail/CMailSender.h"
#include "ModuleCore/InitModule.h"
#include "Public/CErrorCode.h"
#include "Public/CFieldBinding.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/CSoundPlayer.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/ClientConfigList.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <iterator>

namespace
{

// The path members are arrays of 257 chars, which leaves one for the terminating zero.
constexpr int s_iTextWidth = 256;
constexpr int s_iPasswordWidth = 64;
// "NULL" plus COM1 to COM4, the five items ShowSystemParam adds.
constexpr int s_iJoystickPorts = 5;

// These tables must stay ascending for the lower-bound search, and in step with the item texts
// ShowSystemParam adds: entry 4, 60 seconds, is the item "1m".
constexpr std::array<int, 8> s_arrCycleSeconds = {5, 10, 20, 30, 60, 120, 180, 300};
constexpr std::array<int, 3> s_arrLogDays = {7, 15, 30};
constexpr std::array<int, 3> s_arrInstantSeconds = {180, 300, 600};

// The numbers serve both as rows of the list and as indexes of the stacked widget, so the two must
// keep the same order.
enum Page
{
    PageGeneral = 0,
    PageFile = 1,
    PageAlarmSound = 2,
    PageEmail = 3,
};

Vexmira::CSystemParamMgr* ParamMgr()
{
    return Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
}

// Gives a zeroed record when the manager has no parameter object, so that showing and comparing
// need no null test. Writing still needs one, as Save and OnDefault have.
const Vexmira::SYSTEM_PARAM_DATA& SystemData()
{
    static const Vexmira::SYSTEM_PARAM_DATA s_empty{};
    const Vexmira::CSystemParam* pParam = ParamMgr()->GetSystemParam();
    return pParam ? pParam->GetData() : s_empty;
}

const Vexmira::EMAIL_DATA& EmailData()
{
    static const Vexmira::EMAIL_DATA s_empty{};
    const Vexmira::CEmailParam* pParam = ParamMgr()->GetEmailParam();
    return pParam ? pParam->GetData() : s_empty;
}

bool HasRight(Vexmira::RightKind iRight)
{
    return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(iRight, -1);
}

// The index of the first entry not below the value; -1 above the last.
template <size_t N> int LowerBoundIndex(const std::array<int, N>& table, int iValue)
{
    // In the cycle table a stored 45 finds 60 and gives index 4; 301 lies above the last entry and
    // gives -1.
    const auto it = std::lower_bound(table.begin(), table.end(), iValue);
    return it == table.end() ? -1 : static_cast<int>(std::distance(table.begin(), it));
}

// The two scales run in opposite directions: performance 0, 1, 2 is rank 3, 2, 1. For any other
// value the result is false and uRank is left as it was.
bool PerformanceToRank(int iPerformance, uint& uRank)
{
    if (iPerformance < 0 || iPerformance > 2)
        return false;
    uRank = static_cast<uint>(3 - iPerformance);
    return true;
}

// The reverse of PerformanceToRank: rank 1 gives 2 and rank 3 gives 0. Rank 0 is outside the range
// and is refused.
bool RankToPerformance(uint uRank, int& iPerformance)
{
    if (uRank < 1 || uRank > 3)
        return false;
    iPerformance = 3 - static_cast<int>(uRank);
    return true;
}

// Index 1 gives 15 days. An index outside the table, such as the -1 of a box without a selection,
// gives 0.
int LogIndexToDays(int iIndex)
{
    return iIndex >= 0 && iIndex < static_cast<int>(s_arrLogDays.size()) ? s_arrLogDays[iIndex] : 0;
}

using SystemFields = CFieldBinding<Vexmira::SYSTEM_PARAM_DATA, Vexmira::CSystemParam>;
using EmailFields = CFieldBinding<Vexmira::EMAIL_DATA, Vexmira::CEmailParam>;

bool SameText(const QString& strShown, const char* pszStored, int iWidth)
{
    return SystemFields::SameText(strShown, pszStored, iWidth);
}

bool IsChecked(const QCheckBox* pBox)
{
    return SystemFields::Checked(pBox);
}

// The returned function keeps a reference to the table, so the table must outlive it; the arrays
// used here have static storage.
template <size_t N> std::function<int(int)> IndexOfLowerBound(const std::array<int, N>& table)
{
    return [&table](int iValue) { return LowerBoundIndex(table, iValue); };
}

// The way back from an item to its value, also by reference to the table. Index 2 of the instant
// playback table gives 600, and an index outside it gives 0.
template <size_t N> std::function<int(int)> ValueOfIndex(const std::array<int, N>& table)
{
    return [&table](int iIndex) { return iIndex >= 0 && iIndex < static_cast<int>(N) ? table[iIndex] : 0; };
}

// Items that stand for their own index, as many as there are.
std::function<int(int)> IndexUpTo(int iCount)
{
    // The stored value is the index itself; one outside the list becomes -1, which selects
    // nothing.
    return [iCount](int iValue) { return iValue >= 0 && iValue < iCount ? iValue : -1; };
}

int SameIndex(int iIndex)
{
    return iIndex;
}

QString SyncTimeText(const QTimeEdit* pEdit)
{
    // Gives eight characters, the width BindFields uses when it compares the time with the stored
    // one.
    return pEdit->time().toString(QStringLiteral("HH:mm:ss"));
}

// Builds one or two paragraphs of rich text. The parts are escaped because translated texts may
// hold characters such as & or <. An empty second part adds neither the joining space nor the
// second paragraph.
QString InfoText(const QString& strFirst, const QString& strSecond)
{
    QString strHtml =
        QStringLiteral("<p style=\"font-family:Arial; font-size:10pt; color:#467735;\">%1%2</p>")
            .arg(strFirst.toHtmlEscaped(), strSecond.isEmpty() ? QString() : QStringLiteral(" "));
    if (!strSecond.isEmpty())
    {
        strHtml += QStringLiteral("<p style=\"margin-top:6px; margin-bottom:6px; font-family:Arial; "
                                  "font-size:10pt; color:#467735;\">%1</p>")
                       .arg(strSecond.toHtmlEscaped());
    }
    return strHtml;
}

// One set for the whole program, created at the first call, so the hooks can be installed before a
// dialog exists.
CSystemOptionWidget::ViewHooks& OptionViewHooks()
{
    static CSystemOptionWidget::ViewHooks s_hooks;
    return s_hooks;
}

// The language saved during this run: the settings read at start keep the one the program shows.
int s_iSavedLanguage = -1;

void FillPathChooser(CPathComboBox* pChooser, const char* pszStored)
{
    // The chooser holds a single item, so the old one must go before the new one is added.
    pChooser->clear();
    pChooser->addItem(LocalToQString(pszStored));
}

} // namespace

void CSystemOptionWidget::SetViewHooks(ViewHooks hooks)
{
    OptionViewHooks() = std::move(hooks);
}

// The order matters: the form is set up before its fields are bound, the fields are bound before
// they are filled, and the login warning is connected after the filling.
CSystemOptionWidget::CSystemOptionWidget(QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pUi(std::make_unique<Ui::CSystemOptionWidget>()),
      m_pFields(std::make_unique<Fields>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    SetTitle(tr("System Option"));
    SetAutoClose(false);

    m_pUi->m_pEditSmtpServer->setValidator(new CRegExpValidator(32, m_pUi->m_pEditSmtpServer));
    m_pUi->m_pEditUserName->setValidator(new CRegExpValidator(32, m_pUi->m_pEditUserName));
    m_pUi->m_pEditPassword->setValidator(new CRegExpValidator(32, m_pUi->m_pEditPassword));
    m_pUi->m_pEditEmailFrom->setValidator(new CRegExpValidator(48, m_pUi->m_pEditEmailFrom));
    m_pUi->m_pEditEmailTo->setValidator(new CRegExpValidator(48, m_pUi->m_pEditEmailTo));
    m_pUi->m_pEditSmtpPort->setValidator(new CIntValidator(1, 65535, m_pUi->m_pEditSmtpPort));
    m_pUi->m_lineEdit_Windows->setValidator(new CIntValidator(1, 64, m_pUi->m_lineEdit_Windows));
    m_pUi->m_pEditPassword->setPlaceholderText(tr("(unchanged)"));
    // Must come before ShowSystemParam and ShowEmailParam, which fill the widgets through these
    // bindings.
    BindFields();

    connect(m_pUi->m_checkBox_SwitchStream, &QCheckBox::stateChanged, this,
            &CSystemOptionWidget::AutoSwitchStateChanged);
    connect(m_pUi->m_pListWidget, &QListWidget::currentRowChanged, this,
            &CSystemOptionWidget::OnClickSytemOption);
    connect(m_pUi->m_pSaveBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnSave);
    connect(m_pUi->m_pDefaultBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnDefault);
    // The close button goes through OnClose, which asks about unsaved edits before it closes.
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CSystemOptionWidget::OnClose);
    connect(m_pUi->pBtnMotion, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnMotionClicked);
    connect(m_pUi->pBtnVideo, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnVideoClicked);
    connect(m_pUi->pBtnAlarm, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnAlarmClicked);
    connect(m_pUi->pBtnDevice, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnDeviceClicked);
    connect(m_pUi->pTestEmailBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnTestEmailClicked);
    connect(m_pUi->m_pChkAutoSyncTime, &QCheckBox::clicked, this, &CSystemOptionWidget::OnChkAutoSyncTime);
    connect(this, &CSystemOptionWidget::SignalDisplayScaleChanged, this,
            &CSystemOptionWidget::OnDisplayScaleChanged);
    // Pages that do not exist yet get no connection.
    const QList<QObject*> scalePages =
        OptionViewHooks().scalePages ? OptionViewHooks().scalePages() : QList<QObject*>();
    for (QObject* pPage : scalePages)
    {
        // Connected by name, so a page needs just a slot of this signature and no common base
        // class. The indexOfSlot test keeps pages without the slot from a connection that would
        // fail at run time.
        if (pPage != nullptr && pPage->metaObject()->indexOfSlot("OnDisplayScaleChanged()") >= 0)
            connect(this, SIGNAL(SignalDisplayScaleChanged()), pPage, SLOT(OnDisplayScaleChanged()));
    }
    // textEdited comes from the user's typing and not from clear() or setText(), so filling the
    // form does not mark the password as edited.
    connect(m_pUi->m_pEditPassword, &QLineEdit::textEdited, this, [this] { m_bPasswordEdited = true; });
    // A click makes the rank count even when the stored value had none; without the flag the
    // binding would take the field as unchanged.
    connect(m_pUi->m_pRankBtnNetworkPerformance, &CRankButton::ClickRank, this,
            [this] { m_bNetworkRankKnown = true; });
    connect(m_pUi->m_pRankBtnPlayPerformance, &CRankButton::ClickRank, this,
            [this] { m_bPlayRankKnown = true; });

    m_pUi->m_pLabelPicQuality->hide();
    // Hidden but still bound in BindFields, so its stored value is loaded and compared like the
    // others.
    m_pUi->m_pChkAutoStart->hide();
    m_pUi->m_pRankBtnPicQuality->hide();

    ShowSystemParam();
    ShowEmailParam();
    ShowLanguages();

    const bool bMayChange = HasRight(Vexmira::RIGHT_LOCAL_PARAMETERS);
    // Called directly, so that the first page gets its enabled state without waiting for a row
    // change.
    OnClickSytemOption(PageGeneral);
    // Without the right the values can be looked at but not saved or reset.
    m_pUi->m_pSaveBtn->setEnabled(bMayChange);
    m_pUi->m_pDefaultBtn->setEnabled(bMayChange);

    setFixedSize(800, 600);
    m_pUi->m_pGeneralInfoLabel->setText(
        InfoText(tr("Configure general settings of Vexmira"),
                 tr("(TV wall dwell time, log expired time, image quality, etc.).")));
    m_pUi->m_pFileInfoLabel->setText(
        InfoText(tr("Configure the saving path for record files, captured images,"),
                 tr("remote configuration files, etc.")));
    m_pUi->m_pAlarmSoundInfoLabel->setText(
        InfoText(tr("Configure alarm sound for motion detection, video abnormal,"),
                 tr("alarm input and device abnormal.")));
    m_pUi->m_pEmailInfoLabel->setText(
        InfoText(tr("Configure Email sending/receiving parameters."), QString()));
    // Two lines of a script with tall lines need more than the designed height.
    for (QLabel* pLabel : {m_pUi->m_pGeneralInfoLabel, m_pUi->m_pFileInfoLabel, m_pUi->m_pAlarmSoundInfoLabel,
                           m_pUi->m_pEmailInfoLabel})
        pLabel->setFixedHeight(std::max(60, pLabel->heightForWidth(pLabel->minimumWidth()) + 8));

    m_pUi->m_pChkPlaybackPriority->hide();
    m_pUi->m_checkBox_SwitchStream->hide();
    m_pUi->m_lineEdit_Windows->hide();

    // Connected last: loading the stored value shows no warning.
    connect(m_pUi->m_pChkAutoLogin, &QCheckBox::stateChanged, this, &CSystemOptionWidget::OnAutoLoginChanged);
}

CSystemOptionWidget::~CSystemOptionWidget() = default;

void CSystemOptionWidget::OnShowSystemOption(int iPage)
{
    // The page follows through currentRowChanged and OnClickSytemOption. If the row is already
    // current, Qt sends no signal and nothing changes.
    m_pUi->m_pListWidget->setCurrentRow(iPage);
}

// Shows the page and enables its contents by the user's rights, which are read again at each call.
// An index outside the four pages enables nothing.
void CSystemOptionWidget::OnClickSytemOption(int iPage)
{
    const bool bMayChange = HasRight(Vexmira::RIGHT_LOCAL_PARAMETERS);
    if (m_pUi->m_pStackedWidget->currentIndex() != iPage)
        m_pUi->m_pStackedWidget->setCurrentIndex(iPage);
    // The first three pages are enabled or disabled as a whole.
    if (iPage >= PageGeneral && iPage <= PageAlarmSound)
    {
        if (QWidget* pPage = m_pUi->m_pStackedWidget->currentWidget())
            pPage->setEnabled(bMayChange);
        return;
    }
    if (iPage != PageEmail)
        return;
    // The email page is handled child by child, because a widget inside a disabled parent cannot
    // be enabled and the test button has a right of its own.
    for (QWidget* pChild : m_pUi->page_4->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        pChild->setEnabled(bMayChange);
    // Has to follow the loop, which may have set this button by the other right.
    m_pUi->pTestEmailBtn->setEnabled(HasRight(Vexmira::RIGHT_SEND_EMAIL));
    m_pUi->m_pEditSmtpServer->setFocus();
}

// Kept as two sets because each is shown, compared and saved against its own record.
struct CSystemOptionWidget::Fields
{
    SystemFields system;
    EmailFields email;
};

// Describes each field once by three actions: show the stored value, tell whether the widget
// differs from it, and write it back. The functions keep pointers to widgets and to members of
// this dialog, so this runs after setupUi and the bindings must not outlive the dialog. The order
// of the entries matters for the synchronisation time.
void CSystemOptionWidget::BindFields()
{
    Ui::CSystemOptionWidget& ui = *m_pUi;
    using Vexmira::CEmailParam;
    using Vexmira::CSystemParam;
    using Vexmira::EMAIL_DATA;
    using Vexmira::SYSTEM_PARAM_DATA;
    SystemFields& system = m_pFields->system;
    // A choice takes two functions, from stored value to item index and back. For the cycle time,
    // 20 seconds selects item 2, and item 4 stands for 60 seconds.
    system
        .Choice(ui.m_pCmbTvwallCycleTime, &SYSTEM_PARAM_DATA::TVWallCycleTime,
                &CSystemParam::SetTVWallCycleTime, IndexOfLowerBound(s_arrCycleSeconds),
                ValueOfIndex(s_arrCycleSeconds))
        .Choice(ui.m_pCmbLogRemainTime, &SYSTEM_PARAM_DATA::LogRetentionTime,
                &CSystemParam::SetLogRetentionTime, IndexOfLowerBound(s_arrLogDays), &LogIndexToDays)
        .Choice(ui.m_pCmbDisplayScale, &SYSTEM_PARAM_DATA::DisplayScale, &CSystemParam::SetDisplayScale,
                IndexUpTo(3), &SameIndex)
        .Choice(ui.m_pCmbInstantPlaybackTime, &SYSTEM_PARAM_DATA::InstantPlaybackTime,
                &CSystemParam::SetInstantPlaybackTime, IndexOfLowerBound(s_arrInstantSeconds),
                ValueOfIndex(s_arrInstantSeconds))
        .Choice(ui.m_pCmbCOMJoystick, &SYSTEM_PARAM_DATA::COMJoystick, &CSystemParam::SetCOMJoystick,
                IndexUpTo(s_iJoystickPorts), &SameIndex);
    // A stored performance outside the selector's table is shown as nothing and kept until a rank is picked.
    const struct
    {
        CRankButton* pButton;
        // Points at the dialog's flag for this button: false while the stored value has no rank
        // and none has been clicked.
        bool* pbKnown;
        int32_t SYSTEM_PARAM_DATA::*pMember;
        void (CSystemParam::*pfnSet)(int32_t);
    } ranks[] = {
        {ui.m_pRankBtnNetworkPerformance, &m_bNetworkRankKnown, &SYSTEM_PARAM_DATA::NetworkPerformance,
         &CSystemParam::SetNetworkPerformance},
        {ui.m_pRankBtnPlayPerformance, &m_bPlayRankKnown, &SYSTEM_PARAM_DATA::PlayPerformance,
         &CSystemParam::SetPlayPerformance},
    };
    for (const auto& rank : ranks)
    {
        // The row is captured by value, since the array ends with this function while the bindings
        // live on. The pointers in the copy still lead to the button and the flag.
        system.Add({[rank](const SYSTEM_PARAM_DATA& data)
                    {
                        uint uRank = 0;
                        *rank.pbKnown = PerformanceToRank(data.*rank.pMember, uRank);
                        // A stored 2 shows rank 1. A stored 5 has no rank, so the button is left
                        // alone and the flag becomes false.
                        if (*rank.pbKnown)
                            rank.pButton->SetRank(uRank);
                    },
                    [rank](const SYSTEM_PARAM_DATA& data)
                    {
                        int iPerformance = 0;
                        // All three must hold: a known rank, one that converts, and a result
                        // unlike the stored value. An unknown stored value is therefore not
                        // reported as an edit.
                        return *rank.pbKnown && RankToPerformance(rank.pButton->GetRank(), iPerformance) &&
                               iPerformance != data.*rank.pMember;
                    },
                    [rank](CSystemParam& param)
                    {
                        int iPerformance = 0;
                        RankToPerformance(rank.pButton->GetRank(), iPerformance);
                        (param.*rank.pfnSet)(iPerformance);
                    }});
    }
    system.Check(ui.m_pChkEnableToolbar, &SYSTEM_PARAM_DATA::IsEnableToolBar, &CSystemParam::SetEnableToolBar)
        .Check(ui.m_pChkAutoStart, &SYSTEM_PARAM_DATA::IsAutoStart, &CSystemParam::SetAutoStart)
        .Check(ui.m_pChkAutoLogin, &SYSTEM_PARAM_DATA::IsAutoLogin, &CSystemParam::SetAutoLogin)
        .Check(ui.m_pChkPlaybackPriority, &SYSTEM_PARAM_DATA::PlaybackPriority,
               &CSystemParam::SetPlaybackPriority)
        .Check(ui.m_pChkResumePreview, &SYSTEM_PARAM_DATA::IsResumePreview, &CSystemParam::SetResumePreview)
        .Check(ui.m_pChkAutoSyncTime, &SYSTEM_PARAM_DATA::IsAutoSyncTime, &CSystemParam::SetAutoSyncTime);
    // The time counts only while the automatic synchronisation is on (saved just before it).
    QTimeEdit* pSyncTime = ui.m_pEditSyncTime;
    QCheckBox* pAutoSync = ui.m_pChkAutoSyncTime;
    // The entry has to stand behind the m_pChkAutoSyncTime one. When shown, the edit is enabled
    // from a box that is already filled; when saved, the test reads IsAutoSyncTime from the
    // record, which by then holds the new state. Switching the box on and setting a time thus
    // stores both in one save.
    system.Add({[pSyncTime, pAutoSync](const SYSTEM_PARAM_DATA& data)
                {
                    pSyncTime->setTime(QTime::fromString(LocalToQString(data.SyncTime), Qt::TextDate));
                    pSyncTime->setEnabled(IsChecked(pAutoSync));
                },
                [pSyncTime](const SYSTEM_PARAM_DATA& data)
                { return data.IsAutoSyncTime && !SameText(SyncTimeText(pSyncTime), data.SyncTime, 8); },
                [pSyncTime](CSystemParam& param)
                { param.SetSyncTime(SyncTimeText(pSyncTime).toStdString()); }});
    const struct
    {
        CPathComboBox* pChooser;
        char (SYSTEM_PARAM_DATA::*pMember)[257];
        // Null for the three folders: their bindings still show and compare the path, but writing
        // is left to SaveFolders.
        bool (CSystemParam::*pfnSet)(const std::string&);
    } paths[] = {
        // The folders are stored by SaveFolders, after their checks.
        {ui.m_pCmbVideoSavePath, &SYSTEM_PARAM_DATA::VideoFile, nullptr},
        {ui.m_pCmbPicSavePath, &SYSTEM_PARAM_DATA::CaptureFile, nullptr},
        {ui.m_pCmbConfigFileSavePath, &SYSTEM_PARAM_DATA::DeviceConfigFile, nullptr},
        {ui.m_pCmbMotionSound, &SYSTEM_PARAM_DATA::MotionSoundFile, &CSystemParam::SetMotionSoundFile},
        {ui.m_pCmbVideoAbnormalSound, &SYSTEM_PARAM_DATA::VideoAbnormalSoundFile,
         &CSystemParam::SetVideoAbnormalSoundFile},
        {ui.m_pCmbAlarmInputSound, &SYSTEM_PARAM_DATA::AlarmInputSoundFile,
         &CSystemParam::SetAlarmInputSoundFile},
        {ui.m_pCmbDveAbnormalSound, &SYSTEM_PARAM_DATA::DeviceAbnormalSoundFile,
         &CSystemParam::SetDeviceAbnormalSoundFile},
    };
    // The lambdas take a copy of the chooser pointer, because the table they come from is local.
    for (const auto& path : paths)
    {
        CPathComboBox* pChooser = path.pChooser;
        // Reads the text shown, which may be one not saved yet, and shows a stored path by
        // replacing the chooser's items with it.
        system.Text([pChooser] { return pChooser->currentText(); },
                    [pChooser](const QString& strText)
                    {
                        pChooser->clear();
                        pChooser->addItem(strText);
                    },
                    path.pMember, s_iTextWidth, path.pfnSet);
    }

    EmailFields& email = m_pFields->email;
    email.Text(ui.m_pEditSmtpServer, &EMAIL_DATA::SMTPAddr, s_iTextWidth, &CEmailParam::SetSMTPAddr,
               &EmailFields::Utf8Text);
    QLineEdit* pPort = ui.m_pEditSmtpPort;
    // A text that is no number reads as 0 and so differs from any real port; Save refuses it in
    // CheckSmtpPort before the binding writes. The validator's limit of 65535 fits the 16-bit
    // value stored.
    email.Add({[pPort](const EMAIL_DATA& data) { pPort->setText(QString::number(data.SMTPPort)); },
               [pPort](const EMAIL_DATA& data) { return pPort->text().toUInt() != data.SMTPPort; },
               [pPort](CEmailParam& param)
               { param.SetSMTPPort(static_cast<uint16_t>(pPort->text().toUInt())); }});
    email.Text(ui.m_pEditUserName, &EMAIL_DATA::SMTPUserName, s_iPasswordWidth, &CEmailParam::SetSMTPUserName,
               &EmailFields::Utf8Text);
    // Only a typed password replaces the stored one; the field never shows it.
    QLineEdit* pPassword = ui.m_pEditPassword;
    email.Add({[this, pPassword](const EMAIL_DATA&)
               {
                   // An empty field means "keep the stored password", as its placeholder says. The
                   // flag is reset along with it, so that a refill by OnDefault also forgets what
                   // was typed.
                   pPassword->clear();
                   m_bPasswordEdited = false;
               },
               [this, pPassword](const EMAIL_DATA& data)
               { return m_bPasswordEdited && !SameText(pPassword->text(), data.SMTPPwd, s_iPasswordWidth); },
               [pPassword](CEmailParam& param) { param.SetSMTPPwd(pPassword->text().toStdString()); }});
    email
        .Text(ui.m_pEditEmailFrom, &EMAIL_DATA::EmailFrom, s_iTextWidth, &CEmailParam::SetEmailFrom,
              &EmailFields::Utf8Text)
        .Text(ui.m_pEditEmailTo, &EMAIL_DATA::EmailTo, s_iTextWidth, &CEmailParam::SetEmailTo,
              &EmailFields::Utf8Text)
        .Check(ui.m_pSslCbox, &EMAIL_DATA::IsSSL, &CEmailParam::SetSSL);
}

// Fills the lists and then lets the bindings select the stored values. It runs again from
// OnDefault, so the lists are cleared first, or their items would be doubled.
void CSystemOptionWidget::ShowSystemParam()
{
    Ui::CSystemOptionWidget& ui = *m_pUi;

    ui.m_pCmbTvwallCycleTime->clear();
    for (const char* pszText : {QT_TR_NOOP("5s"), QT_TR_NOOP("10s"), QT_TR_NOOP("20s"), QT_TR_NOOP("30s"),
                                QT_TR_NOOP("1m"), QT_TR_NOOP("2m"), QT_TR_NOOP("3m"), QT_TR_NOOP("5m")})
        ui.m_pCmbTvwallCycleTime->addItem(tr(pszText));
    // The seconds are attached to the items by position, so texts and table need the same length
    // and order.
    for (int i = 0; i < static_cast<int>(s_arrCycleSeconds.size()); ++i)
        ui.m_pCmbTvwallCycleTime->setItemData(i, s_arrCycleSeconds[i]);
    ui.m_pCmbLogRemainTime->clear();
    // In the order of s_arrLogDays: 7, 15 and 30 days.
    ui.m_pCmbLogRemainTime->addItems({tr("A Week"), tr("Half A Month"), tr("A Month")});
    ui.m_pCmbDisplayScale->clear();
    // The item's index is what is stored: 0 for full screen, 1 for 4:3, 2 for 16:9.
    ui.m_pCmbDisplayScale->addItems({tr("Full Screen"), QStringLiteral("4:3"), QStringLiteral("16:9")});
    ui.m_pCmbInstantPlaybackTime->clear();
    for (const char* pszText : {QT_TR_NOOP("3m"), QT_TR_NOOP("5m"), QT_TR_NOOP("10m")})
        ui.m_pCmbInstantPlaybackTime->addItem(tr(pszText));
    for (int i = 0; i < static_cast<int>(s_arrInstantSeconds.size()); ++i)
        ui.m_pCmbInstantPlaybackTime->setItemData(i, s_arrInstantSeconds[i]);
    ui.m_pCmbCOMJoystick->clear();
    // The index is the stored port number, with 0 for no joystick.
    const QStringList ports = {QStringLiteral("NULL"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                               QStringLiteral("COM3"), QStringLiteral("COM4")};
    for (int i = 0; i < ports.size(); ++i)
        ui.m_pCmbCOMJoystick->addItem(ports[i], i);

    for (CPathComboBox* pFolder : {ui.m_pCmbVideoSavePath, ui.m_pCmbPicSavePath, ui.m_pCmbConfigFileSavePath})
        pFolder->SetPathMode(CPathComboBox::Directory);
    // Comes after the lists are filled, because a binding selects by index and an empty list has
    // no item to select.
    m_pFields->system.Show(SystemData());
    for (CPathComboBox* pChooser : {ui.m_pCmbMotionSound, ui.m_pCmbVideoAbnormalSound,
                                    ui.m_pCmbAlarmInputSound, ui.m_pCmbDveAbnormalSound})
    {
        pChooser->SetPathMode(CPathComboBox::OpenFile);
        pChooser->SetCaption(tr("Open Audio File"));
        pChooser->SetFilter(tr("Audio Files") + QStringLiteral(" (*.wav)"));
    }
}

void CSystemOptionWidget::ShowEmailParam()
{
    m_pFields->email.Show(EmailData());
}

// Compares the widgets with the records as they are now, not with a copy from when the dialog
// opened. The language is kept outside the records and has its own comparison, which is skipped
// while the list is empty.
bool CSystemOptionWidget::IsModified() const
{
    return m_pFields->system.IsModified(SystemData()) || m_pFields->email.IsModified(EmailData()) ||
           (m_pUi->m_pCmbLanguage->count() > 0 &&
            m_pUi->m_pCmbLanguage->currentData().toInt() != m_iShownLanguage);
}

// Fills the language list from the hook. Without a hook, or with an empty answer, the label and
// the list are hidden and SaveLanguage has nothing to do.
void CSystemOptionWidget::ShowLanguages()
{
    Ui::CSystemOptionWidget& ui = *m_pUi;
    const std::vector<std::pair<int, QString>> vecLanguages =
        OptionViewHooks().languages ? OptionViewHooks().languages() : std::vector<std::pair<int, QString>>();
    ui.m_pCmbLanguage->clear();
    for (const auto& [iLanguage, strName] : vecLanguages)
        ui.m_pCmbLanguage->addItem(strName, iLanguage);
    ui.m_pLabelLanguage->setVisible(!vecLanguages.empty());
    ui.m_pCmbLanguage->setVisible(!vecLanguages.empty());
    // A language saved earlier in this run goes before the setting read at start, so a dialog
    // opened again shows the latest choice.
    const int iStored =
        s_iSavedLanguage >= 0
            ? s_iSavedLanguage
            : Vexmira::CSingleton<ClientConfigList>::GetInstance()->ReadInt(ClientConfigList::Translator);
    // A setting that names no language present shows English, as the program does.
    int iIndex = ui.m_pCmbLanguage->findData(iStored);
    if (iIndex < 0)
        iIndex = ui.m_pCmbLanguage->findData(0);
    ui.m_pCmbLanguage->setCurrentIndex(iIndex);
    // Taken from the item selected and not from the setting. If the setting names an absent
    // language and item 0 is shown, the dialog does not count as modified for that.
    m_iShownLanguage = ui.m_pCmbLanguage->currentData().toInt();
}

// Returns true when there is nothing to save as well as after a successful write; false means the
// write failed and Save has to stop. strNote is filled just when a new language was written, and
// Save uses that to recognise the change.
bool CSystemOptionWidget::SaveLanguage(QString& strNote)
{
    const int iChosen = m_pUi->m_pCmbLanguage->currentData().toInt();
    if (m_pUi->m_pCmbLanguage->count() == 0 || iChosen == m_iShownLanguage)
        return true;
    // Written straight to the settings file; the program goes on in its present language until the
    // next start.
    if (!ClientConfigList::WriteValue(OptionViewHooks().strSettingsFile, ClientConfigList::Translator,
                                      QString::number(iChosen)))
    {
        ShowHint(m_pUi->m_pCmbLanguage, tr("The language could not be saved."));
        return false;
    }
    // The static value is for dialogs opened later, the member for IsModified and further saves in
    // this one.
    s_iSavedLanguage = iChosen;
    m_iShownLanguage = iChosen;
    strNote = tr("The language changes when the client starts again.");
    return true;
}

void CSystemOptionWidget::ShowHint(QWidget* pField, const QString& strText)
{
    CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, pField);
}

// Tests the five text fields in turn and stops at the first refused one, with the email page in
// front and the hint at that field.
bool CSystemOptionWidget::CheckEmailText()
{
    const QString strQuote = tr("Address cannot contain the following symbol (').");
    // Pairs each field with its own hint; both address fields share one.
    const std::pair<QLineEdit*, QString> fields[] = {
        {m_pUi->m_pEditSmtpServer, tr("SMTP cannot contain the following symbol (').")},
        {m_pUi->m_pEditUserName, tr("Name cannot contain the following symbol (').")},
        {m_pUi->m_pEditPassword, tr("Password contain the following symbol (').")},
        {m_pUi->m_pEditEmailFrom, strQuote},
        {m_pUi->m_pEditEmailTo, strQuote},
    };
    for (const auto& [pField, strHint] : fields)
    {
        // Only the quote is refused in a password.
        const bool bRefused = pField == m_pUi->m_pEditPassword ? pField->text().contains(QLatin1Char('\''))
                                                               : !HasNoSpecialChar(pField->text());
        if (bRefused)
        {
            m_pUi->m_pStackedWidget->setCurrentIndex(PageEmail);
            ShowHint(pField, strHint);
            return false;
        }
    }
    return true;
}

// bSelectRow chooses how the email page is brought up: Save moves the list's row, which brings the
// page along, while the test button just switches the page.
bool CSystemOptionWidget::CheckSmtpPort(bool bSelectRow)
{
    // An empty or unreadable text converts to 0. The upper limit is left to the field's validator.
    if (m_pUi->m_pEditSmtpPort->text().toInt() != 0)
        return true;
    if (bSelectRow)
        m_pUi->m_pListWidget->setCurrentRow(PageEmail);
    else
        m_pUi->m_pStackedWidget->setCurrentIndex(PageEmail);
    m_pUi->m_pEditSmtpPort->setFocus();
    ShowHint(m_pUi->m_pEditSmtpPort, tr("SMTP port No. ranges from 1 to 65535."));
    return false;
}

// A changed folder must be one the client can write into and may delete from; a refused one stops the
// save with its reason at the chooser, nothing stored.
bool CSystemOptionWidget::CheckFolders()
{
    const Vexmira::SYSTEM_PARAM_DATA& data = SystemData();
    const std::pair<CPathComboBox*, const char*> folders[] = {
        {m_pUi->m_pCmbVideoSavePath, data.VideoFile},
        {m_pUi->m_pCmbPicSavePath, data.CaptureFile},
        {m_pUi->m_pCmbConfigFileSavePath, data.DeviceConfigFile},
    };
    // Folders are tested in this order, and the first refused one ends the check. Choosers that
    // passed before it keep their resolved path.
    for (const auto& [pChooser, pszStored] : folders)
    {
        const QString strText = pChooser->currentText();
        // An empty text is refused by the setter and keeps the stored folder.
        if (strText.isEmpty() || QStringToStdString(strText) == pszStored)
            continue;
        // Receives the resolved path, which then replaces the chooser's text.
        std::string strCanonical;
        QString strHint;
        // The path is made absolute first and then converted to the file system's encoding, which
        // the check works with.
        switch (Vexmira::CheckStorageFolder(QFile::encodeName(ToAbsolutePath(strText)).toStdString(),
                                            strCanonical))
        {
        case Vexmira::FOLDER_USABLE:
            // Snapshots below the picture folder take the same budget as recordings.
            if ((pChooser == m_pUi->m_pCmbVideoSavePath || pChooser == m_pUi->m_pCmbPicSavePath) &&
                !Vexmira::CSystemParam::IsVideoFolderShortEnough(strCanonical))
            {
                strHint = tr("The folder path is too long for the recordings' paths.");
                break;
            }
            // Stored as the folder it names, links and dots resolved.
            pChooser->setItemText(pChooser->currentIndex(), QFile::decodeName(strCanonical.c_str()));
            // In an editable chooser the typed text need not be one of the items, so the edit line
            // is set as well.
            if (pChooser->isEditable())
                pChooser->setEditText(QFile::decodeName(strCanonical.c_str()));
            // Goes on with the next folder. Cases that break out of the switch have set strHint
            // and reach the refusal below it.
            continue;
        case Vexmira::FOLDER_PROTECTED:
            strHint = tr("A system folder cannot hold the client's files.");
            break;
        case Vexmira::FOLDER_NOT_WRITABLE:
            strHint = tr("The folder cannot be written.");
            break;
        default:
            strHint = tr("The path is not a folder.");
            break;
        }
        m_pUi->m_pListWidget->setCurrentRow(PageFile);
        ShowHint(pChooser, strHint);
        return false;
    }
    return true;
}

// Stores the video and picture folders in two passes: those with enough space at once, the others
// after a single question that names them all. The caller has made sure that the system parameters
// exist and that CheckFolders passed.
void CSystemOptionWidget::SaveFolders()
{
    Vexmira::CSystemParam* pParam = ParamMgr()->GetSystemParam();
    // A copy on purpose: the setters below change the live record, while the table keeps pointers
    // to the old paths for the comparison and for putting them back.
    const Vexmira::SYSTEM_PARAM_DATA stored = pParam->GetData();
    struct Folder
    {
        CPathComboBox* pChooser;
        const char* pszStored;
        int (*pfnCheckSpace)(const QString&);
        bool (Vexmira::CSystemParam::*pfnSet)(const std::string&);
        QString strShort;
        // Marks a folder short of space, whose path waits for the user's answer.
        bool bHeld;
    };
    Folder folders[] = {
        {m_pUi->m_pCmbVideoSavePath, stored.VideoFile, &g_CheckVideoDiskSpace,
         &Vexmira::CSystemParam::SetVideoFile, tr("Video files directory space is not enough."), false},
        {m_pUi->m_pCmbPicSavePath, stored.CaptureFile, &g_CheckPictureDiskSpace,
         &Vexmira::CSystemParam::SetCaptureFile, tr("Picture files directory space is not enough."), false},
    };
    QString strQuestion;
    for (Folder& folder : folders)
    {
        const std::string strChosen = QStringToStdString(folder.pChooser->currentText());
        // An unchanged folder is neither checked for space nor asked about.
        if (strChosen == folder.pszStored)
            continue;
        if (folder.pfnCheckSpace(folder.pChooser->currentText()) == DISK_SPACE_ENOUGH)
        {
            (pParam->*folder.pfnSet)(strChosen);
            continue;
        }
        // If just the picture folder is short of space, the video folder is already stored by now
        // and the question speaks of pictures alone.
        folder.bHeld = true;
        strQuestion += folder.strShort + QLatin1Char(' ');
    }
    if (!strQuestion.isEmpty())
    {
        strQuestion += tr("Do you still want to save the path(s)?");
        // One answer covers all held folders; 1 means yes, as in OnClose.
        const bool bKeep = ShowQuestionBox(tr("Information"), strQuestion, this) == 1;
        for (const Folder& folder : folders)
        {
            if (!folder.bHeld)
                continue;
            if (bKeep)
            {
                (pParam->*folder.pfnSet)(QStringToStdString(folder.pChooser->currentText()));
                continue;
            }
            // On a no the chooser goes back to the stored path, so that it agrees with the record
            // again.
            FillPathChooser(folder.pChooser, folder.pszStored);
            folder.pChooser->SetPathMode(CPathComboBox::Directory);
        }
    }
    // The configuration folder has no space check and is passed on at each save.
    pParam->SetDeviceConfigFile(QStringToStdString(m_pUi->m_pCmbConfigFileSavePath->currentText()));
}

// Strings together the notes for what changed, giving an empty text when nothing did. It is more
// than a text helper: a network change also calls SetConnectTime, so it should run once for each
// change.
QString CSystemOptionWidget::ApplyChangeNotes(bool bVideoChanged, bool bPlayChanged, bool bNetworkChanged)
{
    QString strNotes;
    if (bVideoChanged)
        strNotes += tr("The video file path modified, please reboot the client.");
    if (bPlayChanged)
        strNotes += tr("The CPU performance modified, please replay the videos.");
    if (bNetworkChanged)
    {
        strNotes += tr("The network performance modified, please re-preview.");
        Vexmira::SetConnectTime();
    }
    return strNotes;
}

void CSystemOptionWidget::AddSettingsLog()
{
    g_AddDeviceOperationLog(-1, Vexmira::OPLOG_LOCAL_PARAMETERS, tr("Local Parameters Settings"));
}

void CSystemOptionWidget::OnSave()
{
    Save();
}

// Returns false when a check refuses a field, a parameter object is missing or a write fails, and
// OnClose then keeps the dialog open. Old values are noted before the bindings write, because the
// effects on login, time synchronisation and display scale depend on what really changed.
bool CSystemOptionWidget::Save()
{
    // All checks come before the first write, so a refused field leaves everything stored as it
    // was. The first failure skips the rest, which keeps it to one hint.
    if (!CheckSmtpPort(true) || !CheckEmailText() || !CheckFolders())
        return false;
    QString strLanguageNote;
    // Goes before the system and email settings, so a failed language write stops the save with
    // those untouched.
    if (!SaveLanguage(strLanguageNote))
        return false;
    Vexmira::CSystemParam* pParam = ParamMgr()->GetSystemParam();
    Vexmira::CEmailParam* pEmail = ParamMgr()->GetEmailParam();
    if (pParam == nullptr || pEmail == nullptr)
        return false;
    // Refers to the live record, so the same name gives the new values once the bindings have
    // written. That is why the old ones are copied out next.
    const Vexmira::SYSTEM_PARAM_DATA& data = pParam->GetData();
    const int iOldScale = data.DisplayScale;
    const bool bOldAutoLogin = data.IsAutoLogin;
    const bool bOldSync = data.IsAutoSyncTime;
    m_pFields->system.Save(*pParam, data);
    const bool bScaleChanged = data.DisplayScale != iOldScale;
    const bool bSyncChanged = data.IsAutoSyncTime != bOldSync;
    // Every save opens the keyboard again; one already open on the port stays open.
    if (OptionViewHooks().openKeyboard)
        OptionViewHooks().openKeyboard(data.COMJoystick);

    // Must run before the change flags are read below, or a new folder would not count as a
    // change.
    SaveFolders();

    const bool bAutoLoginChanged = data.IsAutoLogin != bOldAutoLogin;
    // The language is not part of the parameter object, so a filled note stands in as its sign of
    // change.
    bool bModified = pParam->IsModified() || !strLanguageNote.isEmpty();
    const bool bVideoChanged = pParam->IsVideoFileChanged();
    const bool bPlayChanged = pParam->IsPlayPerformanceChanged();
    const bool bNetworkChanged = pParam->IsNetworkPerformanceChanged();
    // A write that failed (a full disk) was reported by the error-handling centre: never "saved".
    if (!pParam->Save())
        return false;
    // The token of the automatic login follows the saved box: issued for the user saving it on,
    // deleted when it goes off or cannot be issued.
    if (bAutoLoginChanged)
    {
        Vexmira::CUserMgr* pUsers = Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
        // The order of the test matters: with the box off, no token is requested at all; with it
        // on, a failed request ends in the same clean-up.
        if (!data.IsAutoLogin || !pUsers->IssueAutoLogin())
            pUsers->RevokeAutoLogin();
    }

    m_pFields->email.Save(*pEmail, pEmail->GetData());
    bModified = pEmail->IsModified() || bModified;
    // The system settings are already written at this point and stay so if the email part fails.
    if (!pEmail->Save())
        return false;

    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // With nothing changed the user still reads that the save succeeded, but no operation is
    // logged. While the dialog is closing the notice is left out.
    if (!bModified)
    {
        if (!m_bClosing)
            pNotices->ShowInformationAtScreenRightBottom(tr("Save successful."), this, false);
        return true;
    }
    const QString strNotice = tr("Save successful.") +
                              ApplyChangeNotes(bVideoChanged, bPlayChanged, bNetworkChanged) +
                              strLanguageNote;
    AddSettingsLog();
    if (!m_bClosing)
        pNotices->ShowInformationAtScreenRightBottom(strNotice, this, false);
    // The service is started or stopped after both records are written, and just when the box
    // changed, so an ordinary save does not disturb it.
    if (bSyncChanged)
    {
        Vexmira::CSyncTimeMgr* pSync = Vexmira::CSingleton<Vexmira::CSyncTimeMgr>::GetInstance();
        if (pParam->GetData().IsAutoSyncTime)
            pSync->Start();
        else
            pSync->Stop();
    }
    // Sent last; the receivers read the scale from the record, which holds the new value by now.
    if (bScaleChanged)
        emit SignalDisplayScaleChanged();
    return true;
}

// Resets both parameter objects, applies the effects of the system changes at once and then
// refills the widgets. The language is not part of the reset, and a choice made in its list stays.
void CSystemOptionWidget::OnDefault()
{
    Vexmira::CSystemParam* pParam = ParamMgr()->GetSystemParam();
    Vexmira::CEmailParam* pEmail = ParamMgr()->GetEmailParam();
    if (pParam == nullptr || pEmail == nullptr)
        return;
    const int iOldScale = pParam->GetData().DisplayScale;
    const bool bOldSync = pParam->GetData().IsAutoSyncTime;
    bool bVideoChanged = false;
    bool bPlayChanged = false;
    bool bNetworkChanged = false;
    if (!pParam->IsDefault())
    {
        // A copy, because RestoreDefault overwrites the record and the comparisons below need both
        // states.
        const Vexmira::SYSTEM_PARAM_DATA old = pParam->GetData();
        pParam->RestoreDefault();
        const Vexmira::SYSTEM_PARAM_DATA& now = pParam->GetData();
        // Compares at most the first 256 characters, the width the folder bindings use.
        bVideoChanged = std::string(old.VideoFile).substr(0, s_iTextWidth) !=
                        std::string(now.VideoFile).substr(0, s_iTextWidth);
        bPlayChanged = old.PlayPerformance != now.PlayPerformance;
        bNetworkChanged = old.NetworkPerformance != now.NetworkPerformance;
        if (now.DisplayScale != iOldScale)
            emit SignalDisplayScaleChanged();
        if (now.IsAutoSyncTime != bOldSync)
        {
            Vexmira::CSyncTimeMgr* pSync = Vexmira::CSingleton<Vexmira::CSyncTimeMgr>::GetInstance();
            if (now.IsAutoSyncTime)
                pSync->Start();
            else
                pSync->Stop();
        }
    }
    pEmail->RestoreDefault();
    // The widgets still show what they did before the reset, so a difference from the records
    // means they need refilling. If they agree already, there is no notice and no log entry.
    if (!IsModified())
        return;
    ShowSystemParam();
    ShowEmailParam();
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        tr("System configuration restore the default configuration.") +
            ApplyChangeNotes(bVideoChanged, bPlayChanged, bNetworkChanged),
        this, false);
    AddSettingsLog();
}

// Asks about unsaved edits and closes unless a wanted save fails. Any answer other than 1 closes
// and drops the edits.
void CSystemOptionWidget::OnClose()
{
    // Makes Save leave out its success notices, since the dialog they would belong to is about to
    // go. It is taken back below if the dialog stays.
    m_bClosing = true;
    if (IsModified() &&
        ShowQuestionBox(tr("Information"), tr("Do you want to save the modified system settings?"), this) ==
            1 &&
        !Save())
    {
        // The hint of the check that stopped the save stays in view, and so do the edits.
        m_bClosing = false;
        return;
    }
    close();
}

void CSystemOptionWidget::OnAutoLoginChanged(int iState)
{
    if (iState != Qt::Checked)
        ShowInfoBox(tr("Warning"), tr("You are required to use user name and password to log in next time"),
                    this);
}

void CSystemOptionWidget::OnChkAutoSyncTime()
{
    m_pUi->m_pEditSyncTime->setEnabled(IsChecked(m_pUi->m_pChkAutoSyncTime));
}

void CSystemOptionWidget::AutoSwitchStateChanged(int iState)
{
    m_pUi->m_lineEdit_Windows->setEnabled(iState == Qt::Checked);
}

// Takes the scale from the record and not from the selector, so the signal must be sent after the
// new value is stored, as Save and OnDefault do.
void CSystemOptionWidget::OnDisplayScaleChanged()
{
    if (OptionViewHooks().setDisplayScale)
        OptionViewHooks().setDisplayScale(SystemData().DisplayScale);
}

// Plays what the chooser shows, so a sound can be tried before it is saved. An empty text, a
// missing file or a folder brings a notice instead.
void CSystemOptionWidget::PlaySound(const CPathComboBox* pChooser)
{
    const QString strPath = ToAbsolutePath(pChooser->currentText());
    if (pChooser->currentText().isEmpty() || !QFileInfo(strPath).isFile())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Local Parameters Settings") + QLatin1Char(' ') + tr("File does not exist."), this);
        return;
    }
    CSoundPlayer::Play(strPath);
}

void CSystemOptionWidget::OnBtnMotionClicked()
{
    PlaySound(m_pUi->m_pCmbMotionSound);
}

void CSystemOptionWidget::OnBtnVideoClicked()
{
    PlaySound(m_pUi->m_pCmbVideoAbnormalSound);
}

void CSystemOptionWidget::OnBtnAlarmClicked()
{
    PlaySound(m_pUi->m_pCmbAlarmInputSound);
}

void CSystemOptionWidget::OnBtnDeviceClicked()
{
    PlaySound(m_pUi->m_pCmbDveAbnormalSound);
}

// Sends a test mail with the values now in the form, saved or not. The port and both addresses are
// checked first, then whether the stored password may be used, and the answer of the worker is
// turned into one of several notices.
void CSystemOptionWidget::OnBtnTestEmailClicked()
{
    if (!CheckSmtpPort(false))
        return;
    // Addresses go out whole or not at all.
    for (QLineEdit* pField : {m_pUi->m_pEditEmailFrom, m_pUi->m_pEditEmailTo})
    {
        if (!Vexmira::CMailSender::IsValidAddress(pField->text().toStdString()))
        {
            m_pUi->m_pStackedWidget->setCurrentIndex(PageEmail);
            ShowHint(pField, tr("Invalid email address."));
            return;
        }
    }
    Vexmira::MailAccount account;
    account.server = m_pUi->m_pEditSmtpServer->text().toStdString();
    account.port = static_cast<uint16_t>(m_pUi->m_pEditSmtpPort->text().toUInt());
    account.userName = m_pUi->m_pEditUserName->text().toStdString();
    // Empty when the user has not typed a password; the flag passed along then asks for the stored
    // one.
    account.password = m_pUi->m_pEditPassword->text().toStdString();
    account.from = m_pUi->m_pEditEmailFrom->text().toStdString();
    account.to = m_pUi->m_pEditEmailTo->text().toStdString();
    account.ssl = IsChecked(m_pUi->m_pSslCbox);
    const bool bStoredPassword = !m_bPasswordEdited;
    // The stored password is used just for an account the mail sender accepts for it. Otherwise
    // the user has to type it again, and nothing is sent.
    if (bStoredPassword && !Vexmira::CMailSender::MayUseStoredPassword(account))
    {
        m_pUi->m_pStackedWidget->setCurrentIndex(PageEmail);
        ShowHint(m_pUi->m_pEditPassword, tr("Enter the password again to test a changed account."));
        return;
    }
    // Translated before the worker starts, so the worker is handed finished strings and touches no
    // widget.
    const std::string strSubject = tr("Email Test").toStdString();
    const std::string strBody = tr("Email test send successful.").toStdString();

    // The exchange may take the library's whole time-out: the dialog waits on a worker.
    const int iResult =
        RunBehindWaitDialog(this, {tr("Email Test")},
                            [account, bStoredPassword, strSubject, strBody]() mutable
                            {
                                const int iSent = Vexmira::CMailSender().SendTestMail(
                                    account, bStoredPassword, strSubject, strBody);
                                // The lambda holds its own copy of the account and is mutable so
                                // that this copy can be overwritten. The copy outside is
                                // overwritten after the wait.
                                std::fill(account.password.begin(), account.password.end(), '\0');
                                return iSent;
                            })
            .value_or(Vexmira::MAIL_SEND_FAILED);
    // Runs whatever the result was, as it stands before the first return.
    std::fill(account.password.begin(), account.password.end(), '\0');

    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // Success, a missing privilege and an unknown outcome each have their own message and return;
    // what is left is reported as an error with its code.
    if (iResult == Vexmira::MAIL_SENT)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Email test send successful."), this, false);
        return;
    }
    if (iResult == Vexmira::MAIL_REFUSED)
    {
        pNotices->ShowInformation(
            tr("Local Parameters Settings") + QLatin1Char(' ') + tr("No email privilege."), this);
        return;
    }
    if (iResult == Vexmira::MAIL_NOT_KNOWN)
    {
        pNotices->ShowInformation(MailNotKnownText(), this);
        return;
    }
    // A failed attachment step reads as a failed send; a failed send names its cause.
    const int iCode = iResult == Vexmira::MAIL_ATTACH_FAILED ? Vexmira::MAIL_SEND_FAILED : iResult;
    pNotices->ShowErrorInformation(
        static_cast<uint32_t>(Vexmira::MakeErrorCode(Vexmira::ERR_MODULE_EMAIL, 0)),
        static_cast<uint32_t>(iCode), tr("Local Parameters Settings"), QString(), this);
}

void CSystemOptionWidget::keyPressEvent(QKeyEvent* pEvent)
{
    // No key saves or closes the dialog.
    KeyPressIgnoringOk(pEvent);
}

#include "moc_CSystemOptionWidget.cpp"
