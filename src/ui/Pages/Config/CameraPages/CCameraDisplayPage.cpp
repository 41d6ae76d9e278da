// The Display page: the camera name and date/time overlays, eight text overlays and four privacy zones.
// Positions are dragged and zones drawn in the preview, which works at half the device's scale.
#include "CCameraDisplayPage.h"
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CStreamPreviewWnd.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CSingleton.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"
#include "ui_CStreamConfigClass.h"

#include <cstring>
#include <optional>
#include <vector>

namespace
{

// The counts and sizes come from the records themselves, so the loops and the cuts below follow a
// change of the record's layout.
constexpr int TEXTS = static_cast<int>(std::extent_v<decltype(QDR_SHOWSTRING_CFG::items)>);
constexpr size_t TEXT_BYTES = sizeof(QDR_SHOWSTRING_ITEM::text);
constexpr size_t NAME_BYTES = sizeof(Vexmira::tagOsdCfg::sChanName);
constexpr size_t PRIVACY_ZONES = std::extent_v<decltype(Vexmira::tagPrivacyMaskCfg::areas)>;
// ZoneOf and SetZone copy raw bytes between the two types; with different sizes they would run
// past a zone or leave part of it unset.
static_assert(sizeof(QDR_AREA) == sizeof(Vexmira::tagPrivacyMaskCfg::areas[0]));

Vexmira::CDeviceTypeSet& Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

QByteArray TextOf(const QDR_SHOWSTRING_ITEM& item)
{
    // A text that fills its field has no terminating zero, so the length is bounded by the field.
    // The bytes stay in the device's encoding; callers that show them in a widget convert them.
    return QByteArray(item.text, static_cast<qsizetype>(strnlen(item.text, sizeof(item.text))));
}

void SelectByData(QComboBox* pBox, int iValue)
{
    // A value without an item gives index -1 and clears the selection; Show relies on this to
    // notice a date format that the list lacks.
    pBox->setCurrentIndex(pBox->findData(iValue));
}

int CurrentData(const QComboBox* pBox)
{
    // No selection reads as 0, the same as an item whose data is 0.
    return pBox->currentIndex() < 0 ? 0 : pBox->currentData().toInt();
}

// A privacy zone as the device lays it out: x, y, width, height.
QDR_AREA ZoneOf(const Vexmira::tagPrivacyMaskCfg& privacy, size_t z)
{
    QDR_AREA area{};
    std::memcpy(&area, privacy.areas[z], sizeof(area));
    return area;
}

void SetZone(Vexmira::tagPrivacyMaskCfg& privacy, size_t z, const QDR_AREA& area)
{
    std::memcpy(privacy.areas[z], &area, sizeof(area));
}

bool SameBytes(const void* p1, const void* p2, size_t n)
{
    // Compares raw bytes, including fields the page never shows and whatever follows a text's end.
    // Text fields must therefore be zeroed before they are filled, or equal texts could compare as
    // different.
    return std::memcmp(p1, p2, n) == 0;
}

// The preview's item position at device scale, or the device's own when the item was not moved off it.
void TakePosition(const CStreamPreviewWnd& preview, int iItem, uint16_t& x, uint16_t& y)
{
    // An item without text is not on show in the preview, so its position there says nothing and
    // the device's own is kept.
    if (preview.DisplayText(iItem).isEmpty())
        return;
    const QPoint pt = preview.DisplayItem(iItem).topLeft();
    // Halving loses the odd unit. A device x of 101 is shown at 50, and doubling would give 100,
    // so an item nobody touched would look moved. Here 50 equals 101 / 2 and 101 stays; dragged to
    // 60, it becomes 120.
    if (pt == QPoint(x / 2, y / 2))
        return;
    x = static_cast<uint16_t>(pt.x() * 2);
    y = static_cast<uint16_t>(pt.y() * 2);
}

} // namespace

CCameraDisplayPage::CCameraDisplayPage(CameraConfigShared& shared) : CCameraPage("Display", shared)
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    // This limit counts characters, while the field holds bytes. A name with multi-byte characters
    // can still be longer than the field once converted, so Read cuts it by bytes as well.
    ui.m_lineEdit_CameraName->setMaxLength(static_cast<int>(NAME_BYTES));
    ui.m_ptableWidgetString->SetColumnCount(1);
    connect(ui.m_pcheckBox_DisplayDate, &QCheckBox::stateChanged, this, &CCameraDisplayPage::SetDateState);
}

void CCameraDisplayPage::Clear()
{
    std::memset(&m_showString.working, 0, sizeof(m_showString.working));
    std::memset(&m_showString.fetched, 0, sizeof(m_showString.fetched));
    m_osd = {};
    m_osdSaved = {};
    m_privacy = {};
    m_privacySaved = {};
    // Until a fetch reads the texts, -1 keeps the text table disabled in Show and keeps Save from
    // writing the text block.
    m_iTextAvailable = -1;
}

bool CCameraDisplayPage::Modified()
{
    // Read has to come first, since it brings the widgets' and the preview's state into the
    // working blocks. It also changes the preview: emptied texts are removed and, in draw mode 1,
    // the items are drawn anew.
    Read();
    return !SameBytes(&m_osd, &m_osdSaved, sizeof m_osd) || IsTextOverlayModified() ||
           !SameBytes(&m_privacy, &m_privacySaved, sizeof m_privacy);
}

void CCameraDisplayPage::Restore()
{
    m_osd = m_osdSaved;
    m_showString.working = m_showString.fetched;
    m_privacy = m_privacySaved;
    Show();
}

int CCameraDisplayPage::DrawMode() const
{
    // Mode 1 is the one in which the overlay items are put in the preview. Any other data, or no
    // selection, counts as 0.
    return m_pUi->m_pcomboBox_DrawMode->currentData().toInt() == 1 ? 1 : 0;
}

std::function<CConfigPage::FetchApply()> CCameraDisplayPage::FetchJob()
{
    // Works in two steps: this part talks to the device and fills locals only, and the function it
    // returns moves them into the page. The channel number is taken when the job is made, so a
    // later change of the shared one does not redirect the read.
    auto read = [this, iChannel = m_shared.iChannelNo](int32_t iUserID) -> FetchApply
    {
        Vexmira::CChannelConfigApp channels;
        Vexmira::tagOsdCfg osd{};
        channels.GetOsdCfg(iUserID, iChannel, &osd);
        // The result of this read is the one that is remembered: 0 when it succeeded, -1 for any
        // error. Show and Save both go by it.
        QDR_SHOWSTRING_CFG texts{};
        const int iTextAvailable =
            channels.GetShowStringCfg(iUserID, iChannel, AsServiceBlock(texts)) == 0 ? 0 : -1;
        Vexmira::tagPrivacyMaskCfg privacy{};
        channels.GetPrivacyMaskCfg(iUserID, iChannel, &privacy);
        // Sets the working and the saved blocks from the same data, so the page starts out
        // unmodified.
        return [this, osd, texts, iTextAvailable, privacy]
        {
            m_osd = osd;
            m_osdSaved = osd;
            m_showString.working = texts;
            m_showString.TakeFetched();
            m_iTextAvailable = iTextAvailable;
            m_privacy = privacy;
            m_privacySaved = privacy;
        };
    };
    return LoggedInRead(std::move(read));
}

void CCameraDisplayPage::Show()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const int iType = m_shared.DeviceType();
    if (Types().SupportsPrivacyZone(iType))
    {
        ui.m_pcheckBox_Tampering->show();
        ui.m_pcomboBox_DrawMode->setEnabled(true);
    }
    else
    {
        ui.m_pcheckBox_Tampering->hide();
        // A device without privacy zones is held in mode 1, the overlay items. The signals are
        // blocked so that this selection does not set off the list's handlers in the middle of
        // Show.
        const QSignalBlocker blocker(ui.m_pcomboBox_DrawMode);
        SelectByData(ui.m_pcomboBox_DrawMode, 1);
        ui.m_pcomboBox_DrawMode->setEnabled(false);
    }
    ui.m_pcheckBox_DisplayName->setChecked(m_osd.dwShowChanName == 1);
    ui.m_lineEdit_CameraName->setEnabled(true);
    // A name that fills the whole field has no terminating zero; the bounded std::string copy
    // supplies the one that c_str() needs.
    ui.m_lineEdit_CameraName->setText(
        LocalToQString(std::string(m_osd.sChanName, strnlen(m_osd.sChanName, NAME_BYTES)).c_str(), true));
    ui.m_pcheckBox_DisplayDate->setChecked(m_osd.dwShowOsd != 0);
    // Called directly because setChecked emits stateChanged only when the state really changes;
    // with the same state as before, the connected slot would not run.
    SetDateState();
    ui.m_pcheckBox_DisplayWeek->setChecked(m_osd.byDispWeek != 0);
    const auto& formats = m_shared.pVideoPicAbility->OSD.OSDType;
    // Without a usable list in the capability, the format box keeps the items it already has.
    if (formats.valid && !formats.options.empty())
    {
        static const char* const kFormats[] = {"YYYY-MM-DD", "MM-DD-YYYY", "YYYY MM DD",
                                               "MM DD YYYY", "DD-MM-YYYY", "DD MM YYYY"};
        ui.m_pcomboBox_DateFormat->clear();
        for (const std::string& strCode : formats.options)
        {
            bool bOk = false;
            const int iCode = QString::fromStdString(strCode).toInt(&bOk);
            // Takes only one-digit codes that have an entry in kFormats: "3" adds MM DD YYYY, "7"
            // is out of range, and "03" is refused by the size test although it converts to 3.
            if (bOk && iCode >= 0 && iCode <= 5 && strCode.size() == 1)
                ui.m_pcomboBox_DateFormat->addItem(CStreamConfig::tr(kFormats[iCode]), iCode);
        }
    }
    SelectByData(ui.m_pcomboBox_DateFormat, m_osd.byOSDType);
    // The device's format is not on offer, so the first one is selected and the baseline set to 0.
    // With formats 0 and 1 offered and a device value of 4, row 0 is chosen, Read yields 0, and
    // Modified does not take the replacement for an edit by the user.
    if (ui.m_pcomboBox_DateFormat->currentIndex() < 0)
    {
        ui.m_pcomboBox_DateFormat->setCurrentIndex(0);
        m_osdSaved.byOSDType = 0;
    }
    SelectByData(ui.m_pcomboBox_TimeFormat, m_osd.byHourOSDType);
    // Read makes the same test, so for a device without this setting the fetched byte goes back
    // unchanged.
    const bool bFontSize = Types().SupportsOsdFontSize(iType);
    ui.m_plabelOSDFontSize->setVisible(bFontSize);
    ui.m_pComboOSDFontSize->setVisible(bFontSize);
    if (bFontSize)
        SelectByData(ui.m_pComboOSDFontSize, m_osd.byFontSize);
    SelectByData(ui.m_pcomboBox_OSDAttrib, m_osd.byOSDAttrib);
    CTableView* pTexts = ui.m_ptableWidgetString;
    // The rows are filled in either case, but they can be edited only when the texts were really
    // read from the device.
    pTexts->setEnabled(m_iTextAvailable == 0);
    pTexts->Clear();
    for (int i = 0; i < TEXTS; ++i)
    {
        const QDR_SHOWSTRING_ITEM& item = m_showString.working.items[i];
        // Rows are appended in the order of the record's items to an emptied table, so row i is
        // text i. Read depends on this when it goes back from rows to items.
        const int iRow = pTexts->AppendRow();
        pTexts->SetItemMaxLength(iRow, 0, static_cast<int>(TEXT_BYTES));
        pTexts->SetItemText(iRow, 0, LocalToQString(TextOf(item).toStdString().c_str(), true));
        pTexts->SetItemCheckState(iRow, 0, item.show != 0);
        pTexts->SetItemFlags(
            iRow, 0, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }
    // Outside mode 1 the preview is left alone here.
    if (m_shared.pPreviewWnd != nullptr && DrawMode() == 1)
        ShowItemsInPreview();
    ui.m_pcheckBox_Tampering->setChecked(m_privacy.dwEnable != 0);
}

// The week, date format and time format settings mean something only while the date is displayed,
// so they follow its check box. Their values are kept while disabled, and Read still takes them.
void CCameraDisplayPage::SetDateState()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const bool bOn = ui.m_pcheckBox_DisplayDate->isChecked();
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.label_18), static_cast<QWidget*>(ui.label_32),
          static_cast<QWidget*>(ui.m_pcheckBox_DisplayWeek), static_cast<QWidget*>(ui.m_pcomboBox_DateFormat),
          static_cast<QWidget*>(ui.m_pcomboBox_TimeFormat)})
        pWidget->setEnabled(bOn);
}

void CCameraDisplayPage::ShowItemsInPreview()
{
    if (m_shared.pPreviewWnd == nullptr)
        return;
    // Rebuilds the items from the page's values. Positions dragged since the last Read are lost
    // here, so a caller that wants them must take them over first. Clearing also leaves hidden
    // items without text, which is how TakePosition recognises them.
    m_shared.pPreviewWnd->ClearDisplayItems();
    for (int i = 0; i < TEXTS; ++i)
    {
        const QDR_SHOWSTRING_ITEM& item = m_showString.working.items[i];
        if (item.show != 1)
            continue;
        m_shared.pPreviewWnd->SetDisplayText(i, TextOf(item));
        // The preview has half the device's scale, so 704 is placed at 352 and 101 at 50;
        // TakePosition undoes this when reading back.
        m_shared.pPreviewWnd->SetDisplayItemPos(i, QPoint(item.x / 2, item.y / 2));
    }
    if (m_osd.dwShowChanName == 1)
    {
        m_shared.pPreviewWnd->SetDisplayText(
            CStreamPreviewWnd::ITEM_NAME,
            QByteArray(m_osd.sChanName, static_cast<qsizetype>(strnlen(m_osd.sChanName, NAME_BYTES))));
        m_shared.pPreviewWnd->SetDisplayItemPos(
            CStreamPreviewWnd::ITEM_NAME, QPoint(m_osd.wShowNameTopLeftX / 2, m_osd.wShowNameTopLeftY / 2));
    }
    if (m_osd.dwShowOsd == 1)
    {
        // The time has no text in the record, but its item needs a non-empty one, or TakePosition
        // would ignore where it is dragged.
        m_shared.pPreviewWnd->SetDisplayText(CStreamPreviewWnd::ITEM_TIME, QByteArray(1, '\1'));
        m_shared.pPreviewWnd->SetDisplayItemPos(CStreamPreviewWnd::ITEM_TIME,
                                                QPoint(m_osd.wOSDTopLeftX / 2, m_osd.wOSDTopLeftY / 2));
    }
    m_shared.pPreviewWnd->SetSelectedItem(CStreamPreviewWnd::ITEM_TIME);
}

void CCameraDisplayPage::ShowDrawArea(bool bEnabled)
{
    // Switching off erases the zones in the working block even when there is no preview. The saved
    // block keeps them, so Modified reports the change and Restore brings them back.
    if (!bEnabled)
        std::memset(m_privacy.areas, 0, sizeof m_privacy.areas);
    if (m_shared.pPreviewWnd == nullptr)
        return;
    // The preview's zones are replaced as a whole from the working block, so anything drawn there
    // and not yet read is dropped.
    m_shared.pPreviewWnd->ClearAreas();
    for (size_t z = 0; z < PRIVACY_ZONES; ++z)
        m_shared.pPreviewWnd->SetArea(static_cast<int>(z),
                                      CStreamConfig::DeviceAreaToPreview(ZoneOf(m_privacy, z)));
    ShowItemsInPreview();
}

void CCameraDisplayPage::Read()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    m_osd.dwShowChanName = ui.m_pcheckBox_DisplayName->isChecked() ? 1 : 0;
    const std::string strName = QStringToStdString(ui.m_lineEdit_CameraName->text(), true);
    // Zeroing first removes the tail of a longer earlier name, which would otherwise be sent along
    // and upset the byte comparison in Modified. A name of the full field length is stored without
    // a terminating zero.
    std::memset(m_osd.sChanName, 0, NAME_BYTES);
    std::memcpy(m_osd.sChanName, strName.data(), std::min(strName.size(), NAME_BYTES));
    m_osd.dwShowOsd = ui.m_pcheckBox_DisplayDate->isChecked() ? 1 : 0;
    m_osd.byDispWeek = ui.m_pcheckBox_DisplayWeek->isChecked() ? 1 : 0;
    m_privacy.dwEnable = ui.m_pcheckBox_Tampering->isChecked() ? 1 : 0;
    m_osd.byOSDAttrib = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_OSDAttrib));
    m_osd.byOSDType = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_DateFormat));
    m_osd.byHourOSDType = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_TimeFormat));
    if (Types().SupportsOsdFontSize(m_shared.DeviceType()))
        m_osd.byFontSize = static_cast<uint8_t>(CurrentData(ui.m_pComboOSDFontSize));
    CTableView* pTable = ui.m_ptableWidgetString;
    // Bounded by the rows as well: before the first Show the table has none, and the working texts
    // then stay as they are.
    for (int i = 0; i < TEXTS && i < pTable->RowCount(); ++i)
    {
        QDR_SHOWSTRING_ITEM& item = m_showString.working.items[i];
        const std::string strText = QStringToStdString(pTable->model()->index(i, 0).data().toString(), true);
        std::memset(item.text, 0, sizeof(item.text));
        std::memcpy(item.text, strText.data(), std::min(strText.size(), TEXT_BYTES));
        const bool bShown = pTable->model()->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        item.show = bShown ? 1 : 0;
        // The length is counted in the stored bytes after conversion and cutting, not in the
        // characters of the cell.
        const size_t nLength = strnlen(item.text, sizeof(item.text));
        item.length = static_cast<uint16_t>(nLength);
        // A text that the device had and that is now empty gives up its position and its preview
        // item. A text that was already empty when fetched keeps its coordinates, so it does not
        // look edited.
        if (nLength == 0 && m_showString.fetched.items[i].length != 0)
        {
            item.x = 0;
            item.y = 0;
            if (m_shared.pPreviewWnd != nullptr)
            {
                m_shared.pPreviewWnd->SetDisplayItemPos(i, QPoint(0, 0));
                m_shared.pPreviewWnd->SetDisplayText(i, QByteArray());
                m_shared.pPreviewWnd->SetSelectedItem(-1);
            }
        }
        else if (nLength != 0 && m_shared.pPreviewWnd != nullptr)
        {
            uint16_t x = item.x;
            uint16_t y = item.y;
            // x and y change only when the text is on show in the preview and was moved there;
            // otherwise the device's coordinates go back into the item as they came.
            TakePosition(*m_shared.pPreviewWnd, i, x, y);
            item.x = x;
            item.y = y;
        }
    }
    if (m_shared.pPreviewWnd != nullptr)
    {
        // The check box was read above, so an overlay that was just switched off no longer takes a
        // position. One just switched on and not yet drawn has no preview text, and TakePosition
        // keeps the device's coordinates for it.
        if (m_osd.dwShowChanName == 1)
            TakePosition(*m_shared.pPreviewWnd, CStreamPreviewWnd::ITEM_NAME, m_osd.wShowNameTopLeftX,
                         m_osd.wShowNameTopLeftY);
        if (m_osd.dwShowOsd == 1)
            TakePosition(*m_shared.pPreviewWnd, CStreamPreviewWnd::ITEM_TIME, m_osd.wOSDTopLeftX,
                         m_osd.wOSDTopLeftY);
        // The zones are the preview's only while the Display page has them there.
        if (m_pUi->stackedWidget->currentWidget() == m_pUi->pageDisplay)
        {
            for (size_t z = 0; z < PRIVACY_ZONES; ++z)
            {
                QDR_AREA zone = ZoneOf(m_privacy, z);
                CStreamConfig::PreviewAreaToDevice(zone, m_shared.pPreviewWnd->Area(static_cast<int>(z)));
                SetZone(m_privacy, z, zone);
            }
        }
        // Redrawing has to be the last step: it clears the preview's items, and the dragged
        // positions must be in the page's values by then. It makes newly shown or renamed overlays
        // appear.
        if (DrawMode() == 1)
            ShowItemsInPreview();
    }
}

bool CCameraDisplayPage::IsTextOverlayModified() const
{
    for (int i = 0; i < TEXTS; ++i)
    {
        const QDR_SHOWSTRING_ITEM& now = m_showString.working.items[i];
        const QDR_SHOWSTRING_ITEM& saved = m_showString.fetched.items[i];
        const bool bNow = now.show != 0;
        const bool bSaved = saved.show != 0;
        if (bNow != bSaved)
            return true;
        // A text on show is compared as a whole record, so dragging it is enough to count as a
        // change.
        if (bNow && !SameBytes(&now, &saved, sizeof(now)))
            return true;
        // For a hidden text only its content counts. With the same text, a position of 0,0 against
        // a saved 100,40 is not reported, since nobody sees it.
        if (!bNow && (!SameBytes(now.text, saved.text, sizeof(now.text)) || now.length != saved.length))
            return true;
    }
    return false;
}

void CCameraDisplayPage::Save()
{
    // The writes log the device in when it is not.
    if (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
        CameraConfigShared::LoginOf(m_shared.hStream).IsEmpty())
        return;
    // Has to precede the job below, which takes copies of the working blocks.
    Read();
    std::vector<CameraConfigShared::CopyTarget> vecTargets = m_shared.CopyTargets(2);
    // Targets without a valid channel are removed before the job starts, so that the results it
    // returns line up by index with this list.
    std::erase_if(vecTargets,
                  [](const CameraConfigShared::CopyTarget& target) { return target.iChannel < 0; });
    // One result per block and per copy target: a refused write neither stops the others nor hides
    // their success.
    struct Written
    {
        bool bOsd = false;
        bool bTexts = false;
        bool bPrivacy = false;
        std::vector<bool> vecCopies;
    };
    // The job works on copies of the blocks and touches no member of the page; baselines, log
    // entries and messages follow once it has returned.
    const std::optional<Written> written = LoggedInWriteJob(
        [iChannel = m_shared.iChannelNo, osd = m_osd, texts = m_showString.working,
         bTexts = m_iTextAvailable == 0, privacy = m_privacy, vecTargets](int32_t iUserID)
        {
            Vexmira::CChannelConfigApp channels;
            Written result;
            // The camera being edited writes its own name; the copy targets keep theirs.
            result.bOsd = channels.SetOsdCfg(iUserID, iChannel, &osd, false) == 0;
            // Texts that could not be read are not written, or an unread block would replace those
            // on the device. Leaving them out counts as success, so the camera is not listed as
            // failed for it.
            result.bTexts =
                !bTexts || channels.SetShowStringCfg(iUserID, iChannel, AsServiceBlock(texts)) == 0;
            result.bPrivacy = channels.SetPrivacyMaskCfg(iUserID, iChannel, &privacy) == 0;
            // The copy targets receive the OSD block alone; text overlays and privacy zones stay
            // with the camera being edited.
            for (const auto& target : vecTargets)
            {
                const int32_t iCopyUser = target.login();
                // A failed login is recorded as a failed copy without attempting the write. An
                // entry is added in either case, which keeps vecCopies in step with vecTargets.
                result.vecCopies.push_back(iCopyUser >= 0 &&
                                           channels.SetOsdCfg(iCopyUser, target.iChannel, &osd, true) == 0);
            }
            return result;
        });
    // Without a result nothing is known to be written, so the baselines and the copy request stay
    // as they were.
    if (!written)
        return;
    QString strFailed;
    // The camera is named once, however many of its blocks failed.
    if (!written->bOsd || !written->bTexts || !written->bPrivacy)
        CStreamConfig::AppendStreamName(strFailed, m_shared.hStream);
    // Each block's baseline moves only when its own write succeeded. If the OSD was taken and the
    // privacy zones were refused, Modified goes on reporting the zones and another Save can retry
    // them.
    if (written->bOsd)
    {
        m_osdSaved = m_osd;
        CStreamConfig::AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_OSD,
                                       CStreamConfig::tr("OSD configuration"));
    }
    if (written->bTexts)
    {
        m_showString.TakeFetched();
        CStreamConfig::AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_TEXT_DISPLAY,
                                       CStreamConfig::tr("Text Display configuration"));
    }
    if (written->bPrivacy)
    {
        m_privacySaved = m_privacy;
        CStreamConfig::AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_PRIVACY_ZONE,
                                       CStreamConfig::tr("Privacy Zone configuration"));
    }
    for (size_t i = 0; i < vecTargets.size(); ++i)
    {
        // The same index serves both vectors, since the job added one result per target in the
        // list's order.
        if (!written->vecCopies[i])
            CStreamConfig::AppendStreamName(strFailed, vecTargets[i].hStream);
        else
            CStreamConfig::AddOperationLog(vecTargets[i].hStream, Vexmira::OPLOG_CAMERA_OSD,
                                           CStreamConfig::tr("OSD configuration"));
    }
    // Reached whenever the job returned a result, even if some of the writes failed.
    m_shared.EndCopy(2);
    if (strFailed.isEmpty())
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            CStreamConfig::tr("Save successful."), m_shared.pWidget, false);
    else
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            CStreamConfig::tr("Save failed! Failed Camera:") + strFailed, m_shared.pWidget);
}
