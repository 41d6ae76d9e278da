#pragma once

#include "CCameraPage.h"
#include "Pages/Config/Frame/CRecordPair.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class ScheduleWidget;
namespace Vexmira
{
struct CJpegCaptureCapability;
} // namespace Vexmira

// The Schedule page: recording on or off, the record, holiday-record and snapshot schedules drawn in the
// weekly editor and named by its templates, and the advanced record and capture dialogs. The detection
// pages edit their arm schedules with the same editor, through the page's schedule helpers.
class CCameraSchedulePage : public CCameraPage
{
public:
    explicit CCameraSchedulePage(CameraConfigShared& shared);
    ~CCameraSchedulePage() override;

    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    // The two switches into the records; the weeks are in them already.
    void Read() override;
    // Writes the schedule blocks to the camera and to the cameras chosen to copy to, and tells the result.
    void Save() override;
    void Clear() override;
    bool Modified() override;
    void Restore() override;

    const CRecordPair<QDR_RECORD_CFG>& Record() const { return m_record; }

    void SetRecordState();
    void SetDVRState();
    void OnSlotEnableSnapshotTemp();
    void OnShowRecordTemp();
    void OnShowSnapshotTemp();
    void OnBtnAdvRecordCfgClick();
    void OnBtnAdvSnapshotCfgClick();
    // The template editors on their own: the page keeps its week.
    void OnBtnEditTemp();
    void OnBtnEditSnapshotTemp();
    void OnBtnEditTempMotion();
    void OnBtnEditTempTamper();
    void OnBtnEditTempVideoloss();

    // The operator's login may give the editor a holiday row: the device uses holidays, as a page read
    // of the camera found (asked here, behind the wait dialog, only when none did).
    bool HolidayRowGranted() const;
    // What a page read found: whether the device uses holidays.
    void TakeHolidayRows(bool bUsed) { m_holidayRows = bUsed; }
    // A schedule box's one item: the template name, also its tool tip.
    static void ShowScheduleCaption(QComboBox* pBox, const QString& strCaption);
    // The template name of a detection's arm schedule (and its holiday block where the device has one).
    QString ArmTemplateName(int iKind, int iItemType, const uint8_t* pSchedule, const uint8_t* pHoliday);
    // A show-mode editor of a kind, with the page's holiday row and item type.
    std::unique_ptr<ScheduleWidget> ScheduleEditor(int iKind, bool bHoliday, bool bShowOther);
    // Runs the editor over a detection's arm schedule (its block's arm days) and holiday block.
    void EditArmSchedule(int iKind, int iItemType, uint8_t* pSchedule, uint8_t* pHoliday,
                         QComboBox* pCaption);

private:
    void UpdateSnapshotControls();
    // Runs the editor in template-edit mode (bit 4 of the kind) modally; returns what exec gave.
    int RunTemplateEditor(int iKind, bool bShowOther);

    CRecordPair<QDR_RECORD_CFG> m_record;
    CRecordPair<QDR_STREAM_CABAC_CFG> m_cabac;
    CRecordPair<QDR_HOLIDAY_RECORD_CFG> m_holidayRecord;
    CRecordPair<QDR_SNAPSHOT_SCHED_CFG> m_snapshotSchedule;
    std::unique_ptr<CRecordPair<QDR_CAPTURE_CFG>> m_pCapture;
    std::unique_ptr<Vexmira::CJpegCaptureCapability> m_pJpegAbility;
    mutable std::optional<bool> m_holidayRows;
};
