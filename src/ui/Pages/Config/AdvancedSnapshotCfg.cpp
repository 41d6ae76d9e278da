/*
 * Shows a small dialog with one caption and holds the capture block and options passed to Setup.
 */
#include "AdvancedSnapshotCfg.h"

#include <QLabel>
#include <QVBoxLayout>

AdvancedSnapshotCfg::AdvancedSnapshotCfg(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true)
{
    auto* pContent = new QWidget;
    auto* pLayout = new QVBoxLayout(pContent);
    m_pInfo = new QLabel(tr("Capture parameters"), pContent);
    pLayout->addWidget(m_pInfo);
    SetContentWidget(pContent);
    setFixedSize(360, 200);
}

AdvancedSnapshotCfg::~AdvancedSnapshotCfg() = default;

// The block is copied, but the capability is kept as a pointer, so its owner must keep it alive
// for as long as the dialog may use it.
void AdvancedSnapshotCfg::Setup(int32_t iUserID, int32_t iChannel, const Vexmira::tagCfgBlock<1840>& block,
                                const void* pJpegCapability, bool bTimingCapture, bool bCaptureResolution)
{
    m_iUserID = iUserID;
    m_iChannel = iChannel;
    m_capture = block;
    m_pJpegCapability = pJpegCapability;
    m_bTimingCapture = bTimingCapture;
    m_bCaptureResolution = bCaptureResolution;
}

#include "moc_AdvancedSnapshotCfg.cpp"
