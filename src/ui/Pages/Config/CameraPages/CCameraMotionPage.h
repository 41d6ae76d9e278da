#pragma once

#include "CCameraPage.h"
#include "Pages/Config/Frame/CRecordPair.h"

#include <cstdint>
#include <functional>
#include <memory>

class CCameraSchedulePage;
class CTableView;

// The detection pages (motion, tampering, video loss): on or off, the arm schedule, the linked actions,
// the alarm outputs to trigger and, for motion, the cameras to record. The three are one page class
// over their three blocks and holiday schedules; each call names the settings page it is for (the
// settings page's PAGE_MOTION, PAGE_COVER or PAGE_VIDEOLOSS). The drawing tools under the preview stay
// with the settings page, which the Display page shares.
class CCameraMotionPage : public CCameraPage
{
    Q_OBJECT

public:
    CCameraMotionPage(CameraConfigShared& shared, CCameraSchedulePage& schedule);
    ~CCameraMotionPage() override;

    void Clear() override;
    // The read of a detection page's block and holiday schedule, in the form of a page's FetchJob.
    std::function<FetchApply()> DetectionFetchJob(int iPage);
    // That read as one job behind the wait dialog; false when the operator cancelled it.
    bool ReadDetectionFromDevice(int iPage);
    void ShowDetection(int iPage);
    // The form into the page's block; the sensitivity and the areas only while the page shows.
    void ReadDetection(int iPage);
    // Writes the block and its holiday schedule and tells the result.
    void SaveDetection(int iPage);
    // The form read into the block: it (or its holiday schedule, where the device has one) differs.
    bool DetectionModified(int iPage);
    // The block and holiday schedule back to what the device holds, and shown.
    void RestoreDetection(int iPage);
    void DetectionCheckChanged(int iPage);
    // The arm schedule editor over the page's block.
    void EditArmSchedule(int iPage);
    // The alarm-output list follows its check box.
    void SetAlarmOutState(int iPage);
    // The settings page now shows (the sensitivity and the areas are read only from a shown page).
    void SetCurrentPage(int iPage) { m_iCurrentPage = iPage; }

    const CRecordPair<QDR_MOTION_CFG>& Motion() const { return *m_pMotion; }
    const CRecordPair<QDR_TAMPER_CFG>& Tamper() const { return m_tamper; }

signals:
    // A detection was switched: the drawing tools under the preview follow.
    void DrawToolsChanged();

private:
    bool DetectionOn(int iPage) const;
    uint32_t DetectionLink(int iPage) const;
    void ReadMotion();
    void ReadCover();
    void ReadVideoLoss();
    void FillAlarmOutputs(CTableView* pList, const uint8_t* pFlags);
    void TakeAlarmOutputs(const CTableView* pList, uint8_t* pFlags) const;

    CCameraSchedulePage& m_schedule;
    int m_iCurrentPage = 0;
    std::unique_ptr<CRecordPair<QDR_MOTION_CFG>> m_pMotion;
    CRecordPair<QDR_HOLIDAY_SCHED_CFG> m_motionHoliday;
    CRecordPair<QDR_TAMPER_CFG> m_tamper;
    CRecordPair<QDR_HOLIDAY_SCHED_CFG> m_tamperHoliday;
    CRecordPair<QDR_VIDEOLOSS_CFG> m_videoLoss;
    CRecordPair<QDR_HOLIDAY_SCHED_CFG> m_videoLossHoliday;
};
