#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CBaseDialog.h"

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
// 1840-byte snapshot record; the caller takes it back only on OK and sends nothing itself.
class AdvancedSnapshotCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t TIME_RESOLUTION = 4;
    static constexpr size_t TIME_QUALITY = 6;
    static constexpr size_t TIME_INTERVAL = 8;
    static constexpr size_t EVENT_RESOLUTION = 24;
    static constexpr size_t EVENT_QUALITY = 26;
    static constexpr size_t EVENT_INTERVAL = 28;
    static constexpr size_t COUNT = 1760;

    explicit AdvancedSnapshotCfg(QWidget* pParent);
    ~AdvancedSnapshotCfg() override;

    // The capability is the caller's record and may be null; the dialog reads it while it runs.
    void SetSnapshotCfg(int32_t iUserID, int32_t iChannel, const Vexmira::tagCfgBlock<1840>& record,
                        const Vexmira::CJpegCaptureCapability* pCapability, bool bTimingEnabled,
                        bool bResolutionOffered);
    void GetSnapshotCfg(Vexmira::tagCfgBlock<1840>& record) const { record = m_record; }
    const Vexmira::tagCfgBlock<1840>& CaptureBlock() const { return m_record; }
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
    void ShowSettings();
    void FillResolutions();
    bool FillResolutionsFromDevice();
    // The interval or count typed into the edit, checked against its range; false after showing why.
    bool ReadChecked(QLineEdit* pEdit, const Range& range, const char* pszText, uint32_t& nValue);
    void ShowInterval(bool bEditMode, QCheckBox* pBox, QComboBox* pList, QLineEdit* pEdit, size_t nAt,
                      bool bContinuous);
    bool StoreInterval(bool bOffered, bool bEditMode, QCheckBox* pBox, QComboBox* pList, QLineEdit* pEdit,
                       const Range& range, size_t nAt);

    std::unique_ptr<Ui::AdvancedSnapshotCfgClass> m_pUi;
    Vexmira::tagCfgBlock<1840> m_record;
    const Vexmira::CJpegCaptureCapability* m_pCapability = nullptr;
    int32_t m_iUserID = -1;
    int32_t m_iChannel = -1;
    bool m_bTimingEnabled = false;
    bool m_bResolutionOffered = false;
    bool m_bContinuousOffered = false;
    bool m_bEventOffered = false;
    bool m_bContinuousEditMode = false;
    bool m_bEventEditMode = false;
    Range m_continuous;
    Range m_event;
    Range m_count;
};
