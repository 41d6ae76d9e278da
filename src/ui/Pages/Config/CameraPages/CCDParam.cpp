/*
 * Runs the camera's image parameter dialog: nine pages of sliders and lists over one byte block,
 * each built from what the device says it supports. SetParam stores the capability and the block,
 * then each page's Initial method fills its widgets from m_applied, the block the device holds.
 * The matching Get methods read the widgets into m_edited, and saving or closing writes that block
 * when it differs. A hidden widget means an unsupported setting, so its byte is left as it was.
 * Three settings also raise flags that become restart or refresh signals on closing.
 */
#include "CCDParam.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Public/CBaseDialog.h"
#include "Public/CComboBox.h"
#include "Public/CIntValidator.h"
#include "Public/CPushButton.h"
#include "Public/CSlider.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "ui_CCDParamClass.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace
{

constexpr int CCD_WIDTH = 868;
constexpr int CCD_HEIGHT = 600;
// Must stay equal to the place of InitialExposure in the filler table of InitialPages, since list
// row, stacked page and filler share one index.
constexpr int CCD_PAGE_EXPOSURE = 2;
// Used by OnBtnDefault for a slider whose capability names no default of its own.
constexpr uint32_t CCD_DEFAULT_LEVEL = 50;
constexpr int CCD_BYTE_MAX = 255;

// QT_TRANSLATE_NOOP only marks a text for the translation tools; CcdText looks the translation up
// when a list is filled. The last field says that the text is fixed and is shown untranslated. The
// same three levels serve WDR, noise reduction, back light and the day/night sensitivities.
const CCDParam::Table<3> CCD_LEVELS = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Low"), false},
                                        {1, QT_TRANSLATE_NOOP("CCDParam", "Middle"), false},
                                        {2, QT_TRANSLATE_NOOP("CCDParam", "High"), false}}};
const CCDParam::Table<2> CCD_ON_OFF = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                        {1, QT_TRANSLATE_NOOP("CCDParam", "Enable"), false}}};
const CCDParam::Table<3> CCD_WDR_MODES = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                           {1, QT_TRANSLATE_NOOP("CCDParam", "Enable"), false},
                                           {2, QT_TRANSLATE_NOOP("CCDParam", "Auto"), false}}};
// The stored value runs one ahead of the number shown, because 0 and 1 are taken by "Auto" and
// "Manual": byte 9 shows as "8" and byte 17 as "16".
const CCDParam::Table<18> CCD_SHARPNESS = {{{0, "Auto", true},
                                            {1, "Manual", true},
                                            {2, "1", true},
                                            {3, "2", true},
                                            {4, "3", true},
                                            {5, "4", true},
                                            {6, "5", true},
                                            {7, "6", true},
                                            {8, "7", true},
                                            {9, "8", true},
                                            {10, "9", true},
                                            {11, "10", true},
                                            {12, "11", true},
                                            {13, "12", true},
                                            {14, "13", true},
                                            {15, "14", true},
                                            {16, "15", true},
                                            {17, "16", true}}};
// The device's values have a gap here, so a value is not a position: "Indoor" is value 13 but the
// seventh row. That is why the lists carry the value as item data and the code compares data, not
// indexes.
const CCDParam::Table<10> CCD_WB_MODES = {{{1, QT_TRANSLATE_NOOP("CCDParam", "AWB1"), false},
                                           {2, QT_TRANSLATE_NOOP("CCDParam", "AWB2"), false},
                                           {3, QT_TRANSLATE_NOOP("CCDParam", "Auto Ctrl"), false},
                                           {10, QT_TRANSLATE_NOOP("CCDParam", "Manual"), false},
                                           {11, QT_TRANSLATE_NOOP("CCDParam", "Auto Trace"), false},
                                           {12, QT_TRANSLATE_NOOP("CCDParam", "One Push"), false},
                                           {13, QT_TRANSLATE_NOOP("CCDParam", "Indoor"), false},
                                           {14, QT_TRANSLATE_NOOP("CCDParam", "Outdoor"), false},
                                           {15, QT_TRANSLATE_NOOP("CCDParam", "Outdoor Auto"), false},
                                           {16, QT_TRANSLATE_NOOP("CCDParam", "SodiumLight Auto"), false}}};
const CCDParam::Table<3> CCD_WB_MODES_B = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Manual"), false},
                                            {1, QT_TRANSLATE_NOOP("CCDParam", "Auto"), false},
                                            {2, QT_TRANSLATE_NOOP("CCDParam", "Autotrace"), false}}};
const CCDParam::Table<2> CCD_IRIS = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Auto Iris"), false},
                                      {1, QT_TRANSLATE_NOOP("CCDParam", "Manual Iris"), false}}};
const CCDParam::Table<3> CCD_DAYNIGHT = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Day"), false},
                                          {1, QT_TRANSLATE_NOOP("CCDParam", "Night"), false},
                                          {2, QT_TRANSLATE_NOOP("CCDParam", "Auto"), false}}};
// The byte is a code, not a number of seconds: 3 stands for 10 s. When the device gives a range
// instead of a list, the slider stores its own number in the same byte.
const CCDParam::Table<8> CCD_FILTER_TIMES = {{{0, QT_TRANSLATE_NOOP("CCDParam", "2s"), false},
                                              {1, QT_TRANSLATE_NOOP("CCDParam", "3s"), false},
                                              {2, QT_TRANSLATE_NOOP("CCDParam", "5s"), false},
                                              {3, QT_TRANSLATE_NOOP("CCDParam", "10s"), false},
                                              {4, QT_TRANSLATE_NOOP("CCDParam", "15s"), false},
                                              {5, QT_TRANSLATE_NOOP("CCDParam", "30s"), false},
                                              {6, QT_TRANSLATE_NOOP("CCDParam", "45s"), false},
                                              {7, QT_TRANSLATE_NOOP("CCDParam", "60s"), false}}};
const CCDParam::Table<3> CCD_DNR_MODES = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                           {1, QT_TRANSLATE_NOOP("CCDParam", "Normal Mode"), false},
                                           {2, QT_TRANSLATE_NOOP("CCDParam", "Expert Mode"), false}}};
const CCDParam::Table<7> CCD_BACKLIGHT = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                           {1, QT_TRANSLATE_NOOP("CCDParam", "Up"), false},
                                           {2, QT_TRANSLATE_NOOP("CCDParam", "Down"), false},
                                           {3, QT_TRANSLATE_NOOP("CCDParam", "Left"), false},
                                           {4, QT_TRANSLATE_NOOP("CCDParam", "Right"), false},
                                           {5, QT_TRANSLATE_NOOP("CCDParam", "Middle"), false},
                                           {6, QT_TRANSLATE_NOOP("CCDParam", "Custom"), false}}};
const CCDParam::Table<2> CCD_BACKLIGHT_Y = {
    {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false}, {1, QT_TRANSLATE_NOOP("CCDParam", "On"), false}}};
const CCDParam::Table<3> CCD_BACKLIGHT_B = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                             {1, QT_TRANSLATE_NOOP("CCDParam", "On"), false},
                                             {2, QT_TRANSLATE_NOOP("CCDParam", "Auto"), false}}};
const CCDParam::Table<2> CCD_POWER_LINE = {{{0, "50HZ", true}, {1, "60HZ", true}}};
const CCDParam::Table<4> CCD_MIRROR = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                        {1, QT_TRANSLATE_NOOP("CCDParam", "Left-Right"), false},
                                        {2, QT_TRANSLATE_NOOP("CCDParam", "Up-Down"), false},
                                        {3, QT_TRANSLATE_NOOP("CCDParam", "Center"), false}}};
const CCDParam::Table<3> CCD_ZOOM = {
    {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false}, {1, "X2", true}, {2, "X4", true}}};
// Values jump from 2 to 20, so they too must be taken from the item data and not from the row.
const CCDParam::Table<12> CCD_LOCAL_OUTPUT = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                               {1, QT_TRANSLATE_NOOP("CCDParam", "BNC Output"), false},
                                               {2, "HDMI Disable", true},
                                               {20, "HDMI 720P50", true},
                                               {21, "HDMI 720P60", true},
                                               {22, "HDMI 1080I60", true},
                                               {23, "HDMI 1080I50", true},
                                               {24, "HDMI 1080P24", true},
                                               {25, "HDMI 1080P25", true},
                                               {26, "HDMI 1080P30", true},
                                               {27, "HDMI 1080P50", true},
                                               {28, "HDMI 1080P60", true}}};
const CCDParam::Table<2> CCD_SCENES = {{{0, QT_TRANSLATE_NOOP("CCDParam", "Outdoor"), false},
                                        {1, QT_TRANSLATE_NOOP("CCDParam", "Indoor"), false}}};

// The exposure times by the list's values: microseconds, the texts at 50 Hz and at 60 Hz.
struct CcdExposure
{
    // This is what the block stores, and it is the same at both mains frequencies; only the text
    // changes. 20000 shows as 1/50 at 50 Hz and as 1/60 at 60 Hz.
    uint32_t nMicroseconds;
    const char* psz50Hz;
    const char* psz60Hz;
    bool bTranslated;
};
// The device's list value is the index into this array, so rows must not be reordered or removed:
// value 6 gives 10000 microseconds. No row may hold 0 microseconds, because item data 0 marks the
// "Customize" entry.
const CcdExposure CCD_EXPOSURES[] = {
    {320000, QT_TRANSLATE_NOOP("CCDParam", "Auto * 8(320000us)"),
     QT_TRANSLATE_NOOP("CCDParam", "Auto * 8(320000us)"), true},
    {200000, QT_TRANSLATE_NOOP("CCDParam", "Auto * 5(200000us)"),
     QT_TRANSLATE_NOOP("CCDParam", "Auto * 5(200000us)"), true},
    {160000, QT_TRANSLATE_NOOP("CCDParam", "Auto * 4(160000us)"),
     QT_TRANSLATE_NOOP("CCDParam", "Auto * 4(160000us)"), true},
    {80000, QT_TRANSLATE_NOOP("CCDParam", "Auto * 2(80000us)"),
     QT_TRANSLATE_NOOP("CCDParam", "Auto * 2(80000us)"), true},
    {40000, "1/25(40000us)", "1/30(40000us)", false},
    {20000, "1/50(20000us)", "1/60(20000us)", false},
    {10000, "1/100(10000us)", "1/120(10000us)", false},
    {4000, "1/250(4000us)", "1/250(4000us)", false},
    {2000, "1/500(2000us)", "1/500(2000us)", false},
    {1333, "1/750(1333us)", "1/750(1333us)", false},
    {1000, "1/1000(1000us)", "1/1000(1000us)", false},
    {500, "1/2000(500us)", "1/2000(500us)", false},
    {250, "1/4000(250us)", "1/4000(250us)", false},
    {100, "1/10000(100us)", "1/10000(100us)", false},
    {10, "1/100000(10us)", "1/100000(10us)", false},
};

const char* const CCD_CUSTOMIZE = QT_TRANSLATE_NOOP("CCDParam", "Customize");
const char* const CCD_EXPOSURE_WRONG = QT_TRANSLATE_NOOP("CCDParam", "Input exposure time is not correct.");
const char* const CCD_SAVED = QT_TRANSLATE_NOOP("CCDParam", "Save successful!");
const char* const CCD_SAVED_POWER_LINE = QT_TRANSLATE_NOOP("CCDParam", "Save successful.");
const char* const CCD_SAVE_FAILED = QT_TRANSLATE_NOOP("CCDParam", "Save failed!");
const char* const CCD_NO_CAPABILITY =
    QT_TRANSLATE_NOOP("CCDParam", " Network anomalies, %1 fails to obtain capability set. Error code: %2.");

// Translates at the moment of use, because the tables are built at program start, before a
// translator can be in place. The context must remain "CCDParam" to match the marks in the tables.
QString CcdText(const char* pszText, bool bFixed)
{
    return bFixed ? QString::fromLatin1(pszText) : QCoreApplication::translate("CCDParam", pszText);
}

// Copies the four bytes out in the machine's own byte order; memcpy is used because the offset in
// a byte block need not be aligned for a uint32_t. CcdSetTime is the exact reverse.
uint32_t CcdTime(const CCDParam::Block& block)
{
    uint32_t nTime = 0;
    std::memcpy(&nTime, block.data() + CCDParam::EXPOSURE_TIME, sizeof nTime);
    return nTime;
}

void CcdSetTime(CCDParam::Block& block, uint32_t nTime)
{
    std::memcpy(block.data() + CCDParam::EXPOSURE_TIME, &nTime, sizeof nTime);
}

// The 64-bit argument lets a device's large unsigned limits through without turning negative:
// 4000000000 becomes 255, not 0. Everything that ends in a byte of the block passes here so that
// the cast cannot wrap, as 300 would to 44.
int CcdClampByte(int64_t iValue)
{
    return static_cast<int>(std::clamp<int64_t>(iValue, 0, CCD_BYTE_MAX));
}

// Label and control are passed together so that they cannot get out of step; later reads judge a
// setting by whether its control is hidden.
void CcdShow(std::initializer_list<QWidget*> widgets, bool bShown)
{
    for (QWidget* pWidget : widgets)
        pWidget->setVisible(bShown);
}

void CcdEnable(std::initializer_list<QWidget*> widgets, bool bEnabled)
{
    for (QWidget* pWidget : widgets)
        pWidget->setEnabled(bEnabled);
}

} // namespace

// Builds the widgets, the surrounding host dialog and the connections, but loads no data. The
// slots are connected before SetParam so that the selections made while filling the pages already
// drive the dependent widgets.
CCDParam::CCDParam(QWidget* pParent) : CMutiroleDialog(pParent), m_pUi(std::make_unique<Ui::CCDParamClass>())
{
    m_pUi->setupUi(this);
    // The exposure mode row is never shown; the page's width spacer moves down with the first row
    // that is, so that the empty row takes no height.
    if (QLayoutItem* pSpacer = m_pUi->grid_Exposure->itemAtPosition(0, 3))
    {
        // removeItem hands the spacer back without deleting it, and addItem gives it to the layout
        // again, so it has an owner throughout.
        m_pUi->grid_Exposure->removeItem(pSpacer);
        m_pUi->grid_Exposure->addItem(pSpacer, 1, 3);
    }
    setObjectName("CCDParam");
    // The content is 868 by 560 inside a host of 868 by 600; the two heights have to change
    // together.
    resize(CCD_WIDTH, CCD_HEIGHT - 40);
    CBaseDialog* pHost = EnsureHostDialog(false);
    pHost->setParent(pParent, Qt::Dialog | Qt::FramelessWindowHint);
    pHost->SetCloseBtnVisible(true);
    pHost->setFixedSize(CCD_WIDTH, CCD_HEIGHT);
    m_pUi->m_pStackedWidget->setCurrentIndex(0);
    connect(m_pUi->m_pBtnSave, &QPushButton::clicked, this, &CCDParam::OnSave);
    connect(m_pUi->m_pListWidget, &QListWidget::currentRowChanged, this, &CCDParam::OnListItemChanged);
    connect(m_pUi->m_pComboBoxExposureTime, &QComboBox::currentIndexChanged, this,
            &CCDParam::OnExposureTimeChanged);
    connect(m_pUi->m_pComboBoxIrisMode, &QComboBox::currentIndexChanged, this, &CCDParam::OnIrisModeChanged);
    connect(m_pUi->m_pComboBoxWDRMode, &QComboBox::currentIndexChanged, this, &CCDParam::OnWDRModeChanged);
    connect(m_pUi->m_pComboBoxDayNightFilterMode, &QComboBox::currentIndexChanged, this,
            &CCDParam::OnDayNightFilterChanged);
    connect(m_pUi->m_pComboBoxGammaCorrection, &QComboBox::currentIndexChanged, this,
            &CCDParam::OnGammaCorrectionChanged);
    connect(m_pUi->m_pComboBoxBackLightMode, &QComboBox::currentIndexChanged, this,
            &CCDParam::OnBackLightChanged);
    connect(m_pUi->m_pComboBoxDNRMode, &QComboBox::currentIndexChanged, this, &CCDParam::OnDNRChanged);
    connect(m_pUi->m_pBtnDefault, &QPushButton::clicked, this, &CCDParam::OnBtnDefault);
    for (CSlider* pSlider : findChildren<CSlider*>())
        pSlider->SetShowValueTip(true);
}

CCDParam::~CCDParam() = default;

// Must run before the pages are of use. It refuses a negative login or channel -1 with false and
// leaves the previous state untouched; otherwise it copies everything it is given, so the caller's
// records need not outlive the call.
bool CCDParam::SetParam(int32_t iUserID, int32_t iChannel, const QString& strDeviceName,
                        const Vexmira::CCameraParamCapability& ability, const Block& block)
{
    if (iUserID < 0 || iChannel == -1)
        return false;
    m_iUserID = iUserID;
    m_iChannel = iChannel;
    m_strDeviceName = strDeviceName;
    m_ability = ability;
    m_scratch = ability;
    // Both blocks start equal. m_applied moves only after a successful write, m_edited follows the
    // widgets, and their difference is what a save has to send.
    m_applied = block;
    m_edited = block;
    // The order is power line, local output, line encode; ClearUnwrittenFlags reads these by
    // position. They are never updated after this, so they tell whether any write since opening
    // changed one of the three.
    m_arrOpening = {block.bytes[POWER_LINE], block.bytes[LOCAL_OUTPUT], block.bytes[LINE_ENCODE]};
    InitialPages();
    return true;
}

// Gives the capability of the channel being edited, or null when the device reported none for it.
// The pointer goes into m_ability, so it must not be kept across a new assignment to m_ability, as
// OnSave makes after a write.
const Vexmira::CChannelParamCapability* CCDParam::Entry() const
{
    if (m_iEntry < 0 || static_cast<size_t>(m_iEntry) >= m_ability.channels.size())
        return nullptr;
    return &m_ability.channels[static_cast<size_t>(m_iEntry)];
}

// Finds the channel's capability and fills all pages from m_applied. It runs again after each save
// that brought a new capability, so it must work on widgets that already hold values.
void CCDParam::InitialPages()
{
    m_iEntry = -1;
    for (size_t i = 0; i < m_ability.channels.size(); ++i)
    {
        // Widened to 64 bits so that the device's channel number and the signed channel compare by
        // value. The first match wins.
        if (static_cast<int64_t>(m_ability.channels[i].ChannelNumber) == m_iChannel)
        {
            m_iEntry = static_cast<int>(i);
            break;
        }
    }
    QListWidget* pList = m_pUi->m_pListWidget;
    if (m_iEntry < 0)
    {
        // Nothing to show or to write: no page, no row, and the operator is told why.
        for (int i = 0; i < pList->count(); ++i)
            pList->setRowHidden(i, true);
        m_pUi->m_pStackedWidget->hide();
        m_pUi->m_pBtnSave->setEnabled(false);
        m_pUi->m_pBtnDefault->setEnabled(false);
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr(CCD_NO_CAPABILITY).arg(m_strDeviceName).arg(m_iCapabilityError), this);
        return;
    }
    // The order is that of the list rows and the stacked pages. It also matters for content: WDR
    // is filled before back light, and each one's slot resets the other's list, so the back light
    // page has the last word if the block has both on.
    const std::array<bool (CCDParam::*)(), PAGE_COUNT> arrFillers = {
        &CCDParam::InitialVideoParam, &CCDParam::InitialWhiteBalance, &CCDParam::InitialExposure,
        &CCDParam::InitialWDR,        &CCDParam::InitialDayNight,     &CCDParam::InitialGamma,
        &CCDParam::InitialDNR,        &CCDParam::InitialBackLight,    &CCDParam::InitialOther};
    bool bSelected = false;
    for (int i = 0; i < PAGE_COUNT; ++i)
    {
        // A filler returns false when its page has nothing to offer the operator, and then the row
        // disappears from the list.
        if (!(this->*arrFillers[static_cast<size_t>(i)])())
        {
            pList->setRowHidden(i, true);
            continue;
        }
        if (!bSelected)
        {
            // Selecting the first usable row runs OnListItemChanged, which brings up the page
            // belonging to it. With pages 0 and 1 unsupported, row 2 is selected.
            pList->setCurrentRow(i);
            bSelected = true;
        }
    }
}

// Keeps the stacked page in step with the list and allows "Default" on page 0 only, because
// OnBtnDefault resets nothing but the levels of that page.
void CCDParam::OnListItemChanged(int iRow)
{
    // Row -1 is what Qt reports when the list has no current row.
    if (iRow < 0 || iRow == m_pUi->m_pStackedWidget->currentIndex())
        return;
    m_pUi->m_pStackedWidget->setCurrentIndex(iRow);
    m_pUi->m_pBtnDefault->setEnabled(iRow == 0);
}

// Returns true when there was an error and it has been shown, in which case the callers must stop
// before writing. A custom time that is not a number would otherwise be stored as 0.
bool CCDParam::ShowExposureError()
{
    if (CheckExposureTime())
        return false;
    m_pUi->m_pStackedWidget->setCurrentIndex(CCD_PAGE_EXPOSURE);
    m_pUi->m_pListWidget->setCurrentRow(CCD_PAGE_EXPOSURE);
    // The page is switched first because the tip is placed at the edit's position on the screen.
    CToolTip::ShowText(m_pUi->m_pLineEditExposureTime->mapToGlobal(QPoint(0, 0)), tr(CCD_EXPOSURE_WRONG),
                       m_pUi->m_pLineEditExposureTime);
    return true;
}

// Sends a whole block and waits for the outcome; it changes none of the dialog's blocks, so the
// caller moves m_applied itself on true. A job that delivers no result counts as failed.
bool CCDParam::WriteBlock(const Block& block)
{
    // Without Cancel: a write whose outcome is unknown would leave the reboot it may need unasked.
    return RunConfigJob(
               this, WaitDialogOptions{CConfigFrame::WriteWait().strTitle},
               [iUserID = m_iUserID, iChannel = m_iChannel, block]
               { return Vexmira::CChannelConfigApp().SetCameraParamCfg(iUserID, iChannel, &block) == 0; })
        .value_or(false);
}

// Checks, collects, writes, and then reloads the capability, because what the device supports can
// depend on the settings just written. Nothing is sent when no setting changed, though the
// operator still gets the success notice.
void CCDParam::OnSave()
{
    if (ShowExposureError())
        return;
    GetAllParam();
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (!IsModified())
    {
        pNotices->ShowInformationAtScreenRightBottom(tr(CCD_SAVED), this, false);
        return;
    }
    if (!WriteBlock(m_edited))
    {
        pNotices->ShowInformationAtScreenRightBottom(tr(CCD_SAVE_FAILED), this, false);
        return;
    }
    // Has to be worked out before m_applied takes over m_edited, after which the two would always
    // be equal.
    const bool bPowerLine = m_edited.bytes[POWER_LINE] != m_applied.bytes[POWER_LINE];
    pNotices->ShowInformationAtScreenRightBottom(tr(bPowerLine ? CCD_SAVED_POWER_LINE : CCD_SAVED), this,
                                                 false);
    m_applied = m_edited;
    // The capability follows what was written; a cancelled read leaves the pages as they are.
    struct Capability
    {
        Vexmira::CCameraParamCapability ability;
        int32_t iError = 0;
    };
    // The job captures plain values and returns its own record, so it does not touch the dialog
    // while running; the members are set afterwards from the result.
    std::optional<Capability> read = RunConfigJob(this, CConfigFrame::ReadWait(),
                                                  [iUserID = m_iUserID, iChannel = m_iChannel]
                                                  {
                                                      Capability result;
                                                      Vexmira::CCapabilityApp::GetCameraParam(
                                                          result.ability, result.iError, iUserID, {iChannel});
                                                      return result;
                                                  });
    if (!read)
        return;
    // The new capability waits in m_scratch until it is known to be valid. Until then m_ability
    // still describes the pages on display.
    m_scratch = std::move(read->ability);
    m_iCapabilityError = read->iError;
    if (!m_scratch.valid)
    {
        // The failed read is dropped by copying the old capability back. The settings are already
        // written at this point, so only the refresh is lost.
        m_scratch = m_ability;
        pNotices->ShowInformation(tr(CCD_NO_CAPABILITY).arg(m_strDeviceName).arg(m_iCapabilityError), this);
        return;
    }
    // Emptied with signals blocked, before the new capability is in place, so that no slot reacts
    // to lists that are about to be refilled.
    ClearComboBoxes();
    m_ability = m_scratch;
    // InitialPages selects the first usable row again, so the operator's row is remembered and
    // restored after it.
    const int iRow = m_pUi->m_pListWidget->currentRow();
    InitialPages();
    m_pUi->m_pListWidget->setCurrentRow(iRow);
}

// Writes the default levels of page 0 straight to the device, without waiting for "Save". Unsaved
// edits on other pages are neither sent nor lost, because the target starts from m_applied and
// only these levels are copied into m_edited.
void CCDParam::OnBtnDefault()
{
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return;
    struct Level
    {
        size_t nByte;
        const CSlider* pSlider;
        const Vexmira::CValueRange* pRange;
    };
    // One row per level: its byte, the slider whose visibility says whether the device supports
    // it, and the range that may carry a default.
    const Level levels[] = {
        {BRIGHTNESS, m_pUi->m_pSliderBrightness, &pEntry->BrightnessLevel},
        {CONTRAST, m_pUi->m_pSliderContrast, &pEntry->ContrastLevel},
        {SATURATION, m_pUi->m_pSliderSaturation, &pEntry->SaturationLevel},
        {HUE, m_pUi->m_pSliderHue, &pEntry->HueLevel},
        {GAIN, m_pUi->m_pSliderGain, &pEntry->GainLevel},
        {SHARPNESS, m_pUi->m_pSliderSharpness, &pEntry->SharpnessLevel.range},
    };
    // The defaults go to the device on top of what it holds; the dialog takes them only once written.
    Block target = m_applied;
    for (const Level& level : levels)
    {
        if (!Shown(level.pSlider))
            continue;
        // A range without a default gives 50; a default of 300 would be cut to 255 by the clamp
        // below.
        const uint32_t nDefault =
            level.pRange->Default.valid ? level.pRange->Default.value : CCD_DEFAULT_LEVEL;
        target.bytes[level.nByte] = static_cast<uint8_t>(CcdClampByte(nDefault));
    }
    // Sharpness is offered either as a slider or as a list, and both share one byte. When the list
    // is the one on show, its default applies; without a valid one the byte keeps the device's
    // value.
    const Vexmira::CDefaultValue& listDefault = pEntry->SharpnessLevel.list.Default;
    if (Shown(m_pUi->m_pcomboBoxSharpness) && listDefault.valid)
        target.bytes[SHARPNESS] = static_cast<uint8_t>(CcdClampByte(listDefault.value));
    // Nothing is sent when the device already holds the defaults.
    if (target.bytes != m_applied.bytes && WriteBlock(target))
    {
        // Byte by byte and not as a whole block, which would throw away unsaved edits on the other
        // pages. The sharpness row covers the list's default too.
        for (const Level& level : levels)
            m_edited.bytes[level.nByte] = target.bytes[level.nByte];
        m_applied = target;
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Default."), this, false);
    }
    // Runs in every case and sets the page from m_applied: after a success it shows the defaults,
    // after a failure or without a change the values the device still has.
    InitialVideoParam();
}

// Drops the three flags if no write since opening has changed any of the three settings. Example:
// opened at 50 Hz, saved at 60 Hz, then closed with other edits discarded: byte 1 differs from the
// opening 0, so the flags stay and the signals still go out.
void CCDParam::ClearUnwrittenFlags()
{
    if (m_applied.bytes[POWER_LINE] == m_arrOpening[0] && m_applied.bytes[LOCAL_OUTPUT] == m_arrOpening[1] &&
        m_applied.bytes[LINE_ENCODE] == m_arrOpening[2])
    {
        m_bPowerLineChanged = false;
        m_bLocalOutputChanged = false;
        m_bLineEncodeChanged = false;
    }
}

// Offers to save pending edits, then reports by signal which settings need a follow-up, and closes
// last. The signals also cover saves made earlier in the same session, since the flags outlive
// OnSave.
void CCDParam::DialogCloseSlot()
{
    // The edits live in the widgets until now, so they have to be collected before the comparison;
    // this may also set the flags for changes that are then discarded.
    GetAllParam();
    if (IsModified())
    {
        if (ShowQuestionBox(tr("Information"), tr("Settings modified, do you want to save?"), this) ==
            QDialog::Accepted)
        {
            // Leaves the dialog open with the wrong time on view, and no signal has been sent yet.
            if (ShowExposureError())
                return;
            const bool bWritten = WriteBlock(m_edited);
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                tr(bWritten ? CCD_SAVED_POWER_LINE : CCD_SAVE_FAILED), this, false);
            if (bWritten)
                m_applied = m_edited;
            else
                ClearUnwrittenFlags(); // nothing reached the device: no reboot for it
        }
        else
        {
            ClearUnwrittenFlags();
        }
    }
    // Each flag has its own signal, and IsNedReboot follows once however many of them are set.
    if (m_bPowerLineChanged)
        emit RefreshStreamConfig();
    if (m_bLocalOutputChanged)
        emit LOPChangeReboot();
    if (m_bLineEncodeChanged)
        emit LCChangeReboot();
    if (m_bPowerLineChanged || m_bLocalOutputChanged || m_bLineEncodeChanged)
        emit IsNedReboot();
    CMutiroleDialog::DialogCloseSlot();
}

// Swallows the confirm keys so that the base class cannot act on them, for instance while a custom
// exposure time is being typed. Other keys pass on.
void CCDParam::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return;
    default:
        CMutiroleDialog::keyPressEvent(pEvent);
    }
}

// ---- common rules -------------------------------------------------------------------------------

int CCDParam::DataOf(const QComboBox* pList, int iIndex)
{
    // Turns a row into the device's value. No selection counts as value 0, which the callers treat
    // as "Disable" or "Customize" depending on the list.
    return iIndex < 0 ? 0 : pList->itemData(iIndex).toInt();
}

// Asks for the widget's own hidden state, not isVisible(): a control on a page that is not in
// front is invisible, yet its setting is supported and must still be read.
bool CCDParam::Shown(const QWidget* pWidget)
{
    return !pWidget->isHidden();
}

// Shows or hides the pair by the capability and loads the device's value from m_applied. The
// result tells the page whether it has something to show.
bool CCDParam::SliderRule(QLabel* pLabel, CSlider* pSlider, const Vexmira::CValueRange& range, size_t nByte)
{
    if (!range.valid)
    {
        CcdShow({pLabel, pSlider}, false);
        return false;
    }
    CcdShow({pLabel, pSlider}, true);
    // The byte holds 0-255 whatever the device claims.
    const int iMin = CcdClampByte(range.Min);
    // The upper end is never below the lower one: a claim of 10 to 5 gives a slider fixed at 10.
    // Limits of 0 to 1000 become 0 to 255.
    pSlider->setRange(iMin, std::max(iMin, CcdClampByte(range.Max)));
    // The range is set first because a Qt slider bounds a new value by the range it has at that
    // moment.
    pSlider->setValue(m_applied.bytes[nByte]);
    return true;
}

// Fills a list with the values the device offers, in the device's order, and selects the current
// one. A value without a text in the table is left out, so the list can end up shorter than the
// capability, or empty.
template <size_t N>
void CCDParam::FillList(QComboBox* pList, const Vexmira::CValueList& values, const Table<N>& table,
                        int iCurrent)
{
    // Qt selects the first row by itself when one is added to an empty list; blocking keeps that
    // from reaching the slots as if it were a real choice.
    QSignalBlocker blocker(pList);
    pList->clear();
    for (const int32_t iValue : values.values)
    {
        const auto it =
            std::find_if(table.begin(), table.end(), [&](const ListText& t) { return t.iValue == iValue; });
        if (it != table.end())
            pList->addItem(CcdText(it->pszText, it->bFixed), iValue);
    }
    // Put back to -1 while still blocked, so that the selection below is a change even when it is
    // row 0, and the connected slot runs. If no row matches, the index stays -1 and no slot runs.
    pList->setCurrentIndex(-1);
    blocker.unblock();
    // The entry carrying the block's value (the last one, as the device lists it); none when no entry does.
    int iSelect = -1;
    for (int i = 0; i < pList->count(); ++i)
    {
        if (pList->itemData(i).toInt() == iCurrent)
            iSelect = i;
    }
    pList->setCurrentIndex(iSelect);
}

// The list's counterpart of SliderRule. It decides by the rows actually added, so a capability
// whose values all lack a text hides the setting.
template <size_t N>
bool CCDParam::ListRule(QLabel* pLabel, QComboBox* pList, const Vexmira::CValueList& values,
                        const Table<N>& table, int iCurrent)
{
    FillList(pList, values, table, iCurrent);
    const bool bShown = pList->count() > 0;
    CcdShow({pLabel, pList}, bShown);
    return bShown;
}

// Stores the selected value unless the list is hidden. Where two or three controls share a byte,
// the Get methods call this for each of them and rely on only one being shown.
void CCDParam::ReadList(const QComboBox* pList, size_t nByte)
{
    if (Shown(pList))
        m_edited.bytes[nByte] = static_cast<uint8_t>(DataOf(pList, pList->currentIndex()));
}

// A disabled slider is still read; the callers that want to skip it test the mode themselves.
void CCDParam::ReadSlider(const CSlider* pSlider, size_t nByte)
{
    if (Shown(pSlider))
        m_edited.bytes[nByte] = static_cast<uint8_t>(CcdClampByte(pSlider->value()));
}

void CCDParam::ClearComboBoxes()
{
    for (QComboBox* pList : findChildren<QComboBox*>())
    {
        const QSignalBlocker blocker(pList);
        pList->clear();
    }
}

// Moves all pages into m_edited, without judging or sending anything. Without a capability entry
// the widgets were never filled, so reading them would overwrite the block with meaningless
// values.
void CCDParam::GetAllParam()
{
    if (Entry() == nullptr)
        return;
    GetVideoParam();
    GetWhiteBalance();
    GetExposure();
    GetWDR();
    GetDayNight();
    GetGamma();
    GetDNR();
    GetBackLight();
    GetOther();
}

// ---- page 0: video parameters ------------------------------------------------------------------------

bool CCDParam::InitialVideoParam()
{
    // OnBtnDefault calls this page's filler on its own as well, so it depends on nothing but
    // m_applied and the capability entry.
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    bool bAny = false;
    bAny |= SliderRule(ui.m_pLabelBrightness, ui.m_pSliderBrightness, pEntry->BrightnessLevel, BRIGHTNESS);
    bAny |= SliderRule(ui.m_pLabelContrast, ui.m_pSliderContrast, pEntry->ContrastLevel, CONTRAST);
    bAny |= SliderRule(ui.m_pLabelSaturation, ui.m_pSliderSaturation, pEntry->SaturationLevel, SATURATION);
    bAny |= SliderRule(ui.m_pLabelHue, ui.m_pSliderHue, pEntry->HueLevel, HUE);
    // The device describes sharpness as a range or as a list. The range is preferred, and the pair
    // not in use is hidden so that GetVideoParam reads one control only.
    const Vexmira::CValueRangeOrList& sharpness = pEntry->SharpnessLevel;
    if (sharpness.range.valid)
    {
        bAny |= SliderRule(ui.m_pLabelSharpness, ui.m_pSliderSharpness, sharpness.range, SHARPNESS);
        CcdShow({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, false);
    }
    else if (sharpness.list.valid)
    {
        CcdShow({ui.m_pLabelSharpness, ui.m_pSliderSharpness}, false);
        bAny |= ListRule(ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness, sharpness.list, CCD_SHARPNESS,
                         m_applied.bytes[SHARPNESS]);
    }
    else
    {
        CcdShow(
            {ui.m_pLabelSharpness, ui.m_pSliderSharpness, ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness},
            false);
    }
    bAny |= SliderRule(ui.m_pLabelGain, ui.m_pSliderGain, pEntry->GainLevel, GAIN);
    // Day/night mode 2 is "Auto", in which the gain cannot be set by hand. It is greyed out, not
    // hidden, and OnDayNightFilterChanged keeps this up to date afterwards.
    CcdEnable({ui.m_pLabelGain, ui.m_pSliderGain}, m_applied.bytes[DAYNIGHT_MODE] != 2);
    return bAny;
}

void CCDParam::GetVideoParam()
{
    Ui::CCDParamClass& ui = *m_pUi;
    ReadSlider(ui.m_pSliderBrightness, BRIGHTNESS);
    ReadSlider(ui.m_pSliderContrast, CONTRAST);
    ReadSlider(ui.m_pSliderSaturation, SATURATION);
    ReadSlider(ui.m_pSliderHue, HUE);
    ReadSlider(ui.m_pSliderSharpness, SHARPNESS);
    ReadList(ui.m_pcomboBoxSharpness, SHARPNESS);
    // The mode is taken from the list on page 4, because GetAllParam reads this page first and
    // m_edited does not have the new mode yet. In "Auto" the gain byte keeps its former value.
    QComboBox* pFilter = ui.m_pComboBoxDayNightFilterMode;
    if (DataOf(pFilter, pFilter->currentIndex()) != 2)
        ReadSlider(ui.m_pSliderGain, GAIN);
}

// ---- page 1: white balance -------------------------------------------------------------------------

bool CCDParam::InitialWhiteBalance()
{
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    const Vexmira::CWhiteBalanceCapability& wb = pEntry->WhiteBalance;
    const int iMode = m_applied.bytes[WB_MODE];
    // Both lists are filled from the same values and stand for the same byte, but with different
    // texts; at most one of them is shown.
    FillList(ui.m_pComboBoxWhiteBalanceMode, wb.WhiteBalanceMode, CCD_WB_MODES, iMode);
    FillList(ui.m_pComboBoxWhiteBalanceMode_B, wb.WhiteBalanceMode, CCD_WB_MODES_B, iMode);
    const size_t nValues = wb.WhiteBalanceMode.valid ? wb.WhiteBalanceMode.values.size() : 0;
    const bool bFew = nValues >= 1 && nValues <= 3;
    const bool bMany = nValues >= 4;
    CcdShow({ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode}, bFew);
    CcdShow({ui.m_pLabelWhiteBalanceMode_B, ui.m_pComboBoxWhiteBalanceMode_B}, bMany);
    for (QComboBox* pList : {ui.m_pComboBoxWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode_B})
    {
        for (int i = 0; i < pList->count(); ++i)
            pList->setItemData(i, pList->itemText(i), Qt::ToolTipRole);
    }
    bool bAny = bFew || bMany;
    bAny |= SliderRule(ui.m_pLabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain, wb.WhiteBalanceModeRGain,
                       WB_RGAIN);
    bAny |= SliderRule(ui.m_pLabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain, wb.WhiteBalanceModeBGain,
                       WB_BGAIN);
    return bAny;
}

void CCDParam::GetWhiteBalance()
{
    Ui::CCDParamClass& ui = *m_pUi;
    // Only the shown list of the two writes the byte, so the order of these calls does not matter.
    ReadList(ui.m_pComboBoxWhiteBalanceMode, WB_MODE);
    ReadList(ui.m_pComboBoxWhiteBalanceMode_B, WB_MODE);
    ReadSlider(ui.m_pSliderWhiteBalanceRGain, WB_RGAIN);
    ReadSlider(ui.m_pSliderWhiteBalanceBGain, WB_BGAIN);
}

// ---- page 2: exposure ------------------------------------------------------------------------------

bool CCDParam::InitialExposure()
{
    // The time list, the custom edit, the iris and the aperture depend on each other, so this
    // filler sets them in that order.
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    CcdShow({ui.m_pLabelExposureMode, ui.m_pComboBoxExposureMode}, false);
    const Vexmira::CExposureCapability& exposure = pEntry->Exposure;
    const uint32_t nTime = CcdTime(m_applied);
    // Taken from the block the device holds, not from the list on the last page. The texts
    // therefore change only when the pages are refilled after a save.
    const bool b60Hz = m_applied.bytes[POWER_LINE] == 1;
    QComboBox* pTimes = ui.m_pComboBoxExposureTime;
    int iMatch = -1;
    {
        const QSignalBlocker blocker(pTimes);
        pTimes->clear();
        for (const int32_t iValue : exposure.ExposureSet.values)
        {
            // The values index CCD_EXPOSURES, so those outside its rows, negative ones included,
            // are skipped.
            if (iValue < 0 || static_cast<size_t>(iValue) >= std::size(CCD_EXPOSURES))
                continue;
            const CcdExposure& e = CCD_EXPOSURES[iValue];
            const char* pszText = b60Hz ? e.psz60Hz : e.psz50Hz;
            pTimes->addItem(CcdText(pszText, !e.bTranslated), e.nMicroseconds);
            if (e.nMicroseconds == nTime)
                iMatch = pTimes->count() - 1;
        }
        if (exposure.exposureUSERSET.valid)
        {
            // Data 0 marks this entry for the slot, the check and GetExposure. It is added last
            // because a time that matches no row falls back to the last row.
            pTimes->addItem(tr(CCD_CUSTOMIZE), 0);
            // Limited to INT32_MAX so that the conversion to int cannot turn negative.
            const auto iMin = static_cast<int>(std::min<uint32_t>(exposure.exposureUSERSET.Min, INT32_MAX));
            const auto iMax = static_cast<int>(std::min<uint32_t>(exposure.exposureUSERSET.Max, INT32_MAX));
            ui.m_pLineEditExposureTime->setValidator(new CIntValidator(iMin, iMax, this));
            ui.m_pLineEditExposureTime->setToolTip(QString::asprintf("%d - %d", iMin, iMax));
        }
        pTimes->setCurrentIndex(-1);
    }
    bool bAny = false;
    if (pTimes->count() == 0)
    {
        CcdShow({ui.m_pLabelExposureTime, pTimes, ui.m_pLabelExposureTimeUs, ui.m_pLineEditExposureTime},
                false);
    }
    else
    {
        bAny = true;
        CcdShow({ui.m_pLabelExposureTime, pTimes}, true);
        const uint32_t nCustomMax = exposure.exposureUSERSET.Max;
        // A time above the custom maximum is shown as that maximum: with a limit of 1000, a stored
        // 1500 appears as 1000. Without a custom range the time is put in unchanged, but the edit
        // stays hidden.
        ui.m_pLineEditExposureTime->setText(
            QString::number(nTime > nCustomMax && exposure.exposureUSERSET.valid ? nCustomMax : nTime));
        // The last row is "Customize" if the device allows it, so a stored time that is in no row
        // appears in the edit.
        pTimes->setCurrentIndex(iMatch >= 0 ? iMatch : pTimes->count() - 1);
        // The edit shows for "Customize" only, as the list's slot has it.
        CcdShow({ui.m_pLabelExposureTimeUs, ui.m_pLineEditExposureTime},
                DataOf(pTimes, pTimes->currentIndex()) == 0);
    }
    bAny |= ListRule(ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode, pEntry->IrisMode, CCD_IRIS,
                     m_applied.bytes[IRIS_MODE]);
    // Unlike the other sliders this one is not hidden when unsupported: EnableApertureFor disables
    // it instead, so the range is set here without SliderRule.
    const Vexmira::CValueRange& aperture = pEntry->AutoApertureLevel;
    ui.m_pSliderAutoApertureLevel->setRange(CcdClampByte(aperture.Min),
                                            std::max(CcdClampByte(aperture.Min), CcdClampByte(aperture.Max)));
    ui.m_pSliderAutoApertureLevel->setValue(m_applied.bytes[APERTURE]);
    EnableApertureFor(m_applied.bytes[IRIS_MODE]);
    // The aperture counts as page content only when it can be used. isEnabledTo looks no higher
    // than the page, so a disabled dialog around it does not matter.
    bAny |= ui.m_pSliderAutoApertureLevel->isEnabledTo(ui.m_pPageExposure) &&
            Shown(ui.m_pSliderAutoApertureLevel);
    return bAny;
}

// The aperture can be set only with iris value 0, "Auto Iris", and only if the device gives a
// valid range for it. Filling, reading and the iris slot all use this one rule.
void CCDParam::EnableApertureFor(int iIris)
{
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    const bool bEnabled = iIris == 0 && pEntry != nullptr && pEntry->AutoApertureLevel.valid;
    CcdEnable({m_pUi->m_pLabelAutoApertureLevel, m_pUi->m_pSliderAutoApertureLevel}, bEnabled);
}

// Passes when the edit is hidden, because a time from the list needs no check. Otherwise the text
// must be a whole decimal number within the custom range, both ends included.
bool CCDParam::CheckExposureTime() const
{
    const QLineEdit* pEdit = m_pUi->m_pLineEditExposureTime;
    if (pEdit->isHidden())
        return true;
    bool bOk = false;
    // Parsed as 64 bits so that a number too large for the range's type is compared and refused,
    // not wrapped.
    const qint64 iTime = pEdit->text().trimmed().toLongLong(&bOk, 10);
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (!bOk || pEntry == nullptr)
        return false;
    const Vexmira::CValueRange& range = pEntry->Exposure.exposureUSERSET;
    return iTime >= static_cast<qint64>(range.Min) && iTime <= static_cast<qint64>(range.Max);
}

// Assumes that CheckExposureTime is asked before the result is written: a text that is not a
// number becomes 0 here.
void CCDParam::GetExposure()
{
    Ui::CCDParamClass& ui = *m_pUi;
    QComboBox* pTimes = ui.m_pComboBoxExposureTime;
    if (Shown(pTimes) && pTimes->currentIndex() >= 0)
    {
        // Item data other than 0 is the time itself; 0 is "Customize" and sends the reading to the
        // edit. The row 1/250 stores 4000.
        const auto nData = static_cast<uint32_t>(DataOf(pTimes, pTimes->currentIndex()));
        CcdSetTime(m_edited,
                   nData != 0 ? nData : ui.m_pLineEditExposureTime->text().trimmed().toUInt(nullptr, 10));
    }
    if (Shown(ui.m_pComboBoxIrisMode))
    {
        // The iris goes first because it decides whether the aperture is enabled, which the
        // condition below tests.
        ReadList(ui.m_pComboBoxIrisMode, IRIS_MODE);
        EnableApertureFor(m_edited.bytes[IRIS_MODE]);
    }
    if (Shown(ui.m_pSliderAutoApertureLevel) &&
        ui.m_pSliderAutoApertureLevel->isEnabledTo(ui.m_pPageExposure))
        ReadSlider(ui.m_pSliderAutoApertureLevel, APERTURE);
}

// Also runs while the page is being filled. Hiding the edit is what makes CheckExposureTime skip
// it, so this is more than a matter of looks.
void CCDParam::OnExposureTimeChanged(int iIndex)
{
    const bool bCustom = iIndex >= 0 && DataOf(m_pUi->m_pComboBoxExposureTime, iIndex) == 0;
    CcdShow({m_pUi->m_pLineEditExposureTime, m_pUi->m_pLabelExposureTimeUs}, bCustom);
}

void CCDParam::OnIrisModeChanged(int iIndex)
{
    EnableApertureFor(DataOf(m_pUi->m_pComboBoxIrisMode, iIndex));
}

// ---- page 3: WDR ---------------------------------------------------------------------------------------

bool CCDParam::InitialWDR()
{
    // The level comes as a list or as a range, and here the list is preferred, the reverse of the
    // sharpness on page 0.
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    const Vexmira::CWDRCapability& wdr = pEntry->WDR;
    bool bAny = ListRule(ui.m_pLabelWDRMode, ui.m_pComboBoxWDRMode, wdr.WDREnabled, CCD_WDR_MODES,
                         m_applied.bytes[WDR_MODE]);
    if (wdr.WDRLevel1.list.valid)
    {
        CcdShow({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1}, false);
        bAny |= ListRule(ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1, wdr.WDRLevel1.list, CCD_LEVELS,
                         m_applied.bytes[WDR_LEVEL1]);
    }
    else if (wdr.WDRLevel1.range.valid)
    {
        bAny |= SliderRule(ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, wdr.WDRLevel1.range, WDR_LEVEL1);
        CcdShow({ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1}, false);
    }
    else
    {
        CcdShow(
            {ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1},
            false);
    }
    bAny |= SliderRule(ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, wdr.WDRLevel2, WDR_LEVEL2);
    bAny |= SliderRule(ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast, wdr.WDRContrastLevel, WDR_CONTRAST);
    // Set from the block as well as in OnWDRModeChanged, because that slot does not run when the
    // stored mode matches no row of the list.
    const bool bOn = m_applied.bytes[WDR_MODE] != 0;
    CcdEnable({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1,
               ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
              bOn);
    return bAny;
}

void CCDParam::GetWDR()
{
    Ui::CCDParamClass& ui = *m_pUi;
    ReadList(ui.m_pComboBoxWDRMode, WDR_MODE);
    // With WDR off the level bytes keep their last values, so switching it on again later finds
    // them. If the mode list is hidden, the byte tested is the device's own.
    if (m_edited.bytes[WDR_MODE] == 0)
        return;
    ReadSlider(ui.m_pSliderWDRLevel1, WDR_LEVEL1);
    ReadList(ui.m_pComboBoxWDRLevel1, WDR_LEVEL1);
    ReadSlider(ui.m_pSliderWDRLevel2, WDR_LEVEL2);
    ReadSlider(ui.m_pSliderWDRContrast, WDR_CONTRAST);
}

// Switching WDR on sets the back light list to its first row, which may run OnBackLightChanged;
// that call finds back light off, does not touch the WDR choice, and so the two slots do not chase
// each other.
void CCDParam::OnWDRModeChanged(int iIndex)
{
    Ui::CCDParamClass& ui = *m_pUi;
    const bool bOn = DataOf(ui.m_pComboBoxWDRMode, iIndex) != 0;
    CcdEnable({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1,
               ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
              bOn);
    // WDR and back-light compensation are never on together.
    if (bOn)
        ui.m_pComboBoxBackLightMode->setCurrentIndex(ui.m_pComboBoxBackLightMode->count() > 0 ? 0 : -1);
    ui.m_pComboBoxBackLightMode->setEnabled(!bOn);
}

// ---- page 4: day/night filter -----------------------------------------------------------------------------

bool CCDParam::SensitivityRule(QLabel* pSliderLabel, CSlider* pSlider, QLabel* pListLabel, QComboBox* pList,
                               const Vexmira::CValueList& values, size_t nByte, bool bSliderEnabled)
{
    // The number of values picks the control: none hides everything, one to three give a list with
    // level texts, and four or more give a slider. A device listing 0 to 7 gets a slider from 0 to
    // 7.
    const size_t nValues = values.valid ? values.values.size() : 0;
    if (nValues == 0)
    {
        CcdShow({pSliderLabel, pSlider, pListLabel, pList}, false);
        return false;
    }
    if (nValues <= 3)
    {
        // A list none of whose values has a text shows nothing: the slider pair goes too.
        CcdShow({pSliderLabel, pSlider}, false);
        return ListRule(pListLabel, pList, values, CCD_LEVELS, m_applied.bytes[nByte]);
    }
    CcdShow({pSliderLabel, pSlider}, true);
    CcdShow({pListLabel, pList}, false);
    // Uses the first and last value as the ends, which supposes that the device lists them in
    // ascending order; in a descending list the slider is fixed at the first value.
    const int iMin = CcdClampByte(values.values.front());
    pSlider->setRange(iMin, std::max(iMin, CcdClampByte(values.values.back())));
    pSlider->setValue(m_applied.bytes[nByte]);
    // False makes a slider that shows the value without letting the operator move it; it is still
    // read back. The list form is not affected.
    CcdEnable({pSliderLabel, pSlider}, bSliderEnabled);
    return true;
}

bool CCDParam::InitialDayNight()
{
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    const Vexmira::CDayNightFilterCapability& filter = pEntry->DayNightFilter;
    const Vexmira::CSwitchScheduleCapability& schedule = filter.SwitchSchedule;
    bool bAny = ListRule(ui.m_pLabelDayNightFilterMode, ui.m_pComboBoxDayNightFilterMode,
                         filter.DayNightFilterType, CCD_DAYNIGHT, m_applied.bytes[DAYNIGHT_MODE]);
    bAny |= SensitivityRule(ui.m_pLabelDayToNight, ui.m_pSliderDayToNight, ui.m_pLabelDayToNight_1,
                            ui.m_pComboBoxDayToNight, schedule.DayToNightFilterLevel, DAY_TO_NIGHT, false);
    bAny |= SensitivityRule(ui.m_pLabelNightToDay, ui.m_pSliderNightToDay, ui.m_pLabelNightToDay_1,
                            ui.m_pComboBoxNightToDay, schedule.NightToDayFilterLevel, NIGHT_TO_DAY, true);
    // Range before list again. Both forms write FILTER_TIME, so the one not in use must be hidden.
    const Vexmira::CValueRangeOrList& time = schedule.DayNightFilterTime;
    if (time.range.valid)
    {
        bAny |= SliderRule(ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime, time.range,
                           FILTER_TIME);
        CcdShow({ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime}, false);
    }
    else
    {
        CcdShow({ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime}, false);
        if (time.list.valid)
            bAny |= ListRule(ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime, time.list,
                             CCD_FILTER_TIMES, m_applied.bytes[FILTER_TIME]);
        else
            CcdShow({ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime}, false);
    }
    return bAny;
}

void CCDParam::GetDayNight()
{
    Ui::CCDParamClass& ui = *m_pUi;
    ReadList(ui.m_pComboBoxDayNightFilterMode, DAYNIGHT_MODE);
    // Each of the three settings has a slider and a list on the same byte; SensitivityRule and the
    // time branch leave at most one of them shown.
    ReadSlider(ui.m_pSliderDayToNight, DAY_TO_NIGHT);
    ReadList(ui.m_pComboBoxDayToNight, DAY_TO_NIGHT);
    ReadSlider(ui.m_pSliderNightToDay, NIGHT_TO_DAY);
    ReadList(ui.m_pComboBoxNightToDay, NIGHT_TO_DAY);
    ReadSlider(ui.m_pSliderDayNightFilterTime, FILTER_TIME);
    ReadList(ui.m_pComboBoxDayNightFilterTime, FILTER_TIME);
}

// Reaches across pages: the mode chosen here decides whether the gain on page 0 can be moved,
// matching the test in GetVideoParam.
void CCDParam::OnDayNightFilterChanged(int iIndex)
{
    const bool bAuto = DataOf(m_pUi->m_pComboBoxDayNightFilterMode, iIndex) == 2;
    CcdEnable({m_pUi->m_pLabelGain, m_pUi->m_pSliderGain}, !bAuto);
}

// ---- page 5: gamma correction ------------------------------------------------------------------------

bool CCDParam::InitialGamma()
{
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    const Vexmira::CGammaCorrectionCapability& gamma = pEntry->GammaCorrection;
    bool bAny = ListRule(ui.m_pLabelGammaCorrection, ui.m_pComboBoxGammaCorrection,
                         gamma.GammaCorrectionEnabled, CCD_ON_OFF, m_applied.bytes[GAMMA]);
    bAny |= SliderRule(ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel,
                       gamma.GammaCorrectionLevel, GAMMA_LEVEL);
    // Repeats what the slot does, for a stored value that is in no row and therefore triggers no
    // slot.
    CcdEnable({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel},
              m_applied.bytes[GAMMA] != 0);
    return bAny;
}

void CCDParam::GetGamma()
{
    Ui::CCDParamClass& ui = *m_pUi;
    ReadList(ui.m_pComboBoxGammaCorrection, GAMMA);
    // With the correction off, the level byte stays as it was and is not taken from the greyed-out
    // slider.
    if (m_edited.bytes[GAMMA] != 0)
        ReadSlider(ui.m_pSliderGammaCorrectionLevel, GAMMA_LEVEL);
}

void CCDParam::OnGammaCorrectionChanged(int iIndex)
{
    const bool bOn = DataOf(m_pUi->m_pComboBoxGammaCorrection, iIndex) != 0;
    CcdEnable({m_pUi->m_pLabelGammaCorrectionLevel, m_pUi->m_pSliderGammaCorrectionLevel}, bOn);
}

// ---- page 6: digital noise reduction -------------------------------------------------------------------

bool CCDParam::InitialDNR()
{
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    const Vexmira::CDigitalNoiseReductionCapability& dnr = pEntry->DigitalNoiseReduction;
    bool bAny = ListRule(ui.m_pLabelDNRMode, ui.m_pComboBoxDNRMode, dnr.DigitalNoiseReductionEnable,
                         CCD_DNR_MODES, m_applied.bytes[DNR_MODE]);
    const Vexmira::CValueRangeOrList& level = dnr.DigitalNoiseReductionLevel;
    // One level for the normal mode, as a slider or a list; the spectral and temporal levels
    // further down belong to the expert mode.
    if (level.range.valid)
    {
        bAny |= SliderRule(ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, level.range, DNR_LEVEL);
        CcdShow({ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel}, false);
    }
    else if (level.list.valid)
    {
        CcdShow({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}, false);
        bAny |= ListRule(ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel, level.list, CCD_LEVELS,
                         m_applied.bytes[DNR_LEVEL]);
    }
    else
    {
        CcdShow({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel},
                false);
    }
    bAny |= SliderRule(ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel,
                       dnr.DigitalNoiseSpectralLevel, DNR_SPECTRAL);
    bAny |= SliderRule(ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel,
                       dnr.DigitalNoiseTemporalLevel, DNR_TEMPORAL);
    // Mode 1 enables the single level, mode 2 the spectral and temporal pair, and mode 0 neither.
    // This covers the case in which the list's slot does not run.
    const int iMode = m_applied.bytes[DNR_MODE];
    CcdEnable({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel},
              iMode != 0 && iMode != 2);
    CcdEnable({ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel, ui.m_pLabelDNRTemporalLevel,
               ui.m_pSliderDNRTemporalLevel},
              iMode != 0 && iMode != 1);
    return bAny;
}

void CCDParam::GetDNR()
{
    Ui::CCDParamClass& ui = *m_pUi;
    ReadList(ui.m_pComboBoxDNRMode, DNR_MODE);
    const int iMode = m_edited.bytes[DNR_MODE];
    // Follows the enabling in InitialDNR, so that only the levels of the chosen mode are taken
    // over. In mode 1 the spectral and temporal bytes keep their values.
    if (iMode != 0 && iMode != 2)
    {
        ReadSlider(ui.m_pSliderDNRLevel, DNR_LEVEL);
        ReadList(ui.m_pComboBoxDNRLevel, DNR_LEVEL);
    }
    if (iMode != 0 && iMode != 1)
    {
        ReadSlider(ui.m_pSliderDNRSpeciralLevel, DNR_SPECTRAL);
        ReadSlider(ui.m_pSliderDNRTemporalLevel, DNR_TEMPORAL);
    }
}

void CCDParam::OnDNRChanged(int iIndex)
{
    Ui::CCDParamClass& ui = *m_pUi;
    const int iMode = DataOf(ui.m_pComboBoxDNRMode, iIndex);
    // A mode outside the three known ones leaves the widgets as they are.
    if (iMode < 0 || iMode > 2)
        return;
    CcdEnable({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel},
              iMode == 1);
    CcdEnable({ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel, ui.m_pLabelDNRTemporalLevel,
               ui.m_pSliderDNRTemporalLevel},
              iMode == 2);
}

// ---- page 7: back light
// ------------------------------------------------------------------------------------

bool CCDParam::InitialBackLight()
{
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    const Vexmira::CBacklightCapability& backlight = pEntry->Backlight;
    const int iMode = m_applied.bytes[BACKLIGHT_MODE];
    // All three lists are filled although one at most is shown. The last one is connected to
    // OnBackLightChanged, so its selection sets the level and the WDR list even while it is hidden
    // itself.
    FillList(ui.m_pComboBoxBackLightMode_Y, backlight.BacklightMode, CCD_BACKLIGHT_Y, iMode);
    FillList(ui.m_pComboBoxBackLightMode_B, backlight.BacklightMode, CCD_BACKLIGHT_B, iMode);
    FillList(ui.m_pComboBoxBackLightMode, backlight.BacklightMode, CCD_BACKLIGHT, iMode);
    const size_t nValues = backlight.BacklightMode.valid ? backlight.BacklightMode.values.size() : 0;
    // One list at a time: on/off for one or two values, three with "Auto", else the six directions.
    QComboBox* pShown = nullptr;
    if (nValues >= 1 && nValues <= 2)
        pShown = ui.m_pComboBoxBackLightMode_Y;
    else if (nValues == 3)
        pShown = ui.m_pComboBoxBackLightMode_B;
    else if (nValues >= 4)
        pShown = ui.m_pComboBoxBackLightMode;
    for (QComboBox* pList : {static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode),
                             static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode_Y),
                             static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode_B)})
        pList->setVisible(pList == pShown);
    // The three lists share this one label, so it is shown if any of them is.
    ui.m_pLabelBackLightMode->setVisible(pShown != nullptr);
    bool bAny = pShown != nullptr;
    const Vexmira::CValueRangeOrList& level = backlight.BacklightLevel;
    if (level.range.valid)
    {
        bAny |=
            SliderRule(ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel, level.range, BACKLIGHT_LEVEL);
        // Only the list is hidden, because slider and list share the label that SliderRule has
        // just shown. In the list branch the slider goes for the same reason, without its label.
        ui.m_pComboBoxBackLightLevel->hide();
    }
    else if (level.list.valid)
    {
        ui.m_pSliderBackLightLevel->hide();
        bAny |= ListRule(ui.m_pLabelBackLightLevel, ui.m_pComboBoxBackLightLevel, level.list, CCD_LEVELS,
                         m_applied.bytes[BACKLIGHT_LEVEL]);
    }
    else
    {
        CcdShow({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel, ui.m_pComboBoxBackLightLevel}, false);
    }
    return bAny;
}

void CCDParam::GetBackLight()
{
    Ui::CCDParamClass& ui = *m_pUi;
    // Three calls for one byte: InitialBackLight shows one list at most, and the hidden ones do
    // not write.
    ReadList(ui.m_pComboBoxBackLightMode, BACKLIGHT_MODE);
    ReadList(ui.m_pComboBoxBackLightMode_Y, BACKLIGHT_MODE);
    ReadList(ui.m_pComboBoxBackLightMode_B, BACKLIGHT_MODE);
    ReadSlider(ui.m_pSliderBackLightLevel, BACKLIGHT_LEVEL);
    ReadList(ui.m_pComboBoxBackLightLevel, BACKLIGHT_LEVEL);
}

// The mirror of OnWDRModeChanged: turning back light on sets WDR to its first row and locks its
// list, and turning it off unlocks that list.
void CCDParam::OnBackLightChanged(int iIndex)
{
    Ui::CCDParamClass& ui = *m_pUi;
    const bool bOn = DataOf(ui.m_pComboBoxBackLightMode, iIndex) != 0;
    CcdEnable({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel, ui.m_pComboBoxBackLightLevel}, bOn);
    // An empty WDR list is given -1, since it has no row 0.
    if (bOn)
        ui.m_pComboBoxWDRMode->setCurrentIndex(ui.m_pComboBoxWDRMode->count() > 0 ? 0 : -1);
    ui.m_pComboBoxWDRMode->setEnabled(!bOn);
}

// ---- page 8: other
// -------------------------------------------------------------------------------------------

bool CCDParam::InitialOther()
{
    const Vexmira::CChannelParamCapability* pEntry = Entry();
    if (pEntry == nullptr)
        return false;
    Ui::CCDParamClass& ui = *m_pUi;
    CcdShow({ui.m_pLabelModeTrans, ui.m_pComboBoxModeTrans}, false);
    const Block& b = m_applied;
    bool bAny = false;
    // Besides filling the list, the value is kept as the reference for GetOther. It is renewed
    // with each filling, so after a save a change is measured against the newly written value.
    if (ListRule(ui.m_pLabelPowerLineFrequency, ui.m_pComboBoxPowerLineFrequency,
                 pEntry->PowerLineFrequencyMode, CCD_POWER_LINE, b.bytes[POWER_LINE]))
    {
        bAny = true;
        m_iFilledPowerLine = b.bytes[POWER_LINE];
    }
    bAny |= ListRule(ui.m_pLabelMirror, ui.m_pComboBoxMirror, pEntry->Mirror, CCD_MIRROR, b.bytes[MIRROR]);
    bAny |= ListRule(ui.m_pLabelDigitalZoom, ui.m_pComboBoxDigitalZoom, pEntry->DigitalZoom, CCD_ZOOM,
                     b.bytes[DIGITAL_ZOOM]);
    bAny |= ListRule(ui.m_pLabelDeadPixelDetect, ui.m_pComboBoxDeadPixelDetect, pEntry->DeadPixelDetect,
                     CCD_ON_OFF, b.bytes[DEAD_PIXEL]);
    bAny |= ListRule(ui.m_pLabelEPTZ, ui.m_pComboBoxEPTZ, pEntry->EPTZ, CCD_ON_OFF, b.bytes[EPTZ]);
    if (ListRule(ui.m_pLabelLocalOutput, ui.m_pComboBoxLocalOutput, pEntry->LOCALOUTPUT, CCD_LOCAL_OUTPUT,
                 b.bytes[LOCAL_OUTPUT]))
    {
        bAny = true;
        m_iFilledLocalOutput = b.bytes[LOCAL_OUTPUT];
    }
    if (ListRule(ui.m_pLabelModeLineEncode, ui.m_pComboBoxModeLineEncode, pEntry->LINEENCODE, CCD_ON_OFF,
                 b.bytes[LINE_ENCODE]))
    {
        bAny = true;
        m_iFilledLineEncode = b.bytes[LINE_ENCODE];
    }
    bAny |= ListRule(ui.m_pLabelSceneMode, ui.m_pComboBoxSceneMode, pEntry->SceneMode, CCD_SCENES,
                     b.bytes[SCENE_MODE]);
    return bAny;
}

void CCDParam::GetOther()
{
    Ui::CCDParamClass& ui = *m_pUi;
    // Describes a setting whose change calls for a follow-up on closing: where it is read, the
    // value it was filled with, and the flag to raise.
    struct Switch
    {
        QComboBox* pList;
        size_t nByte;
        int iFilled;
        bool* pChanged;
    };
    const Switch switches[] = {
        {ui.m_pComboBoxPowerLineFrequency, POWER_LINE, m_iFilledPowerLine, &m_bPowerLineChanged},
        {ui.m_pComboBoxLocalOutput, LOCAL_OUTPUT, m_iFilledLocalOutput, &m_bLocalOutputChanged},
        {ui.m_pComboBoxModeLineEncode, LINE_ENCODE, m_iFilledLineEncode, &m_bLineEncodeChanged},
    };
    for (const Switch& s : switches)
    {
        // A hidden list has no reference value from a filling, so it must neither write its byte
        // nor raise its flag.
        if (!Shown(s.pList))
            continue;
        ReadList(s.pList, s.nByte);
        // A flag once set stays set: only closing without a write clears it.
        if (m_edited.bytes[s.nByte] != s.iFilled)
            *s.pChanged = true;
    }
    // These settings take effect without any flag, so reading them is enough.
    ReadList(ui.m_pComboBoxMirror, MIRROR);
    ReadList(ui.m_pComboBoxDigitalZoom, DIGITAL_ZOOM);
    ReadList(ui.m_pComboBoxDeadPixelDetect, DEAD_PIXEL);
    ReadList(ui.m_pComboBoxEPTZ, EPTZ);
    ReadList(ui.m_pComboBoxSceneMode, SCENE_MODE);
}

#include "moc_CCDParam.cpp"
