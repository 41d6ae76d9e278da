#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelChannelConfig.h>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui
{
class AdvancedSnapshotCfgClass;
} // namespace Ui
namespace Vexmira
{
struct CJpegCaptureCapability;
} // namespace Vexmira

// How one camera takes pictures by itself: continuously on a timer and on events, each with its
// resolution, quality and interval, plus the pictures per event. It edits a copy of the channel's
// snapshot record; the caller takes it back only on OK and sends nothing itself.
class AdvancedSnapshotCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit AdvancedSnapshotCfg(QWidget* pParent);
    ~AdvancedSnapshotCfg() override;

    // The capability is the caller's record and may be null; the dialog reads it while it runs. Without
    // its resolutions the device's list is asked behind the wait dialog: false when the operator
    // cancelled that, and exec() then opens nothing.
    bool SetSnapshotCfg(int32_t iUserID, int32_t iChannel, const QDR_CAPTURE_CFG& record,
                        const Vexmira::CJpegCaptureCapability* pCapability, bool bTimingEnabled,
                        bool bResolutionOffered);
    int exec() override;
    void GetSnapshotCfg(QDR_CAPTURE_CFG& record) const { record = m_record; }
    const QDR_CAPTURE_CFG& CaptureBlock() const { return m_record; }
    Ui::AdvancedSnapshotCfgClass& Form() const { return *m_pUi; }

    static int QualityToRank(int iQuality);
    static int RankToQuality(int iRank);

public slots:
    void SlotSettings();
    void OnContinuousStateChanged(int iState);
    void OnEventStateChanged(int iState);

private:
    struct Range
    {
        int32_t iMin = 0;
        int32_t iMax = 0;
    };
    // The device's resolution list, when it was asked, goes to the lists; null: the capability's or
    // the fixed ones.
    void ShowSettings(const QDR_PICTURE_ABILITY* pResolutions);
    void FillResolutions(const QDR_PICTURE_ABILITY* pResolutions);
    // The interval or count typed into the edit, checked against its range; false after showing why.
    bool ReadChecked(QLineEdit* pEdit, const Range& range, const char* pszText, uint32_t& nValue);
    void ShowInterval(bool bEditMode, QCheckBox* pBox, QComboBox* pList, QLineEdit* pEdit, uint32_t nInterval,
                      bool bContinuous);
    // The interval to store, or false after showing why there is none.
    bool StoreInterval(bool bOffered, bool bEditMode, QCheckBox* pBox, QComboBox* pList, QLineEdit* pEdit,
                       const Range& range, uint32_t& nInterval);

    std::unique_ptr<Ui::AdvancedSnapshotCfgClass> m_pUi;
    QDR_CAPTURE_CFG m_record{};
    const Vexmira::CJpegCaptureCapability* m_pCapability = nullptr;
    int32_t m_iUserID = -1;
    int32_t m_iChannel = -1;
    bool m_bTimingEnabled = false;
    bool m_bResolutionOffered = false;
    bool m_bReadCancelled = false;
    bool m_bContinuousOffered = false;
    bool m_bEventOffered = false;
    bool m_bContinuousEditMode = false;
    bool m_bEventEditMode = false;
    Range m_continuous;
    Range m_event;
    Range m_count;
};
