#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBaseDialog.h"

#include <memory>

class CPreviewPlayFrame;
class CVideoSurface;

namespace Vexmira
{
class CChannel;
class CPreviewChannel;
class CPreviewStream;
class CStream;
} // namespace Vexmira

// A small fixed-size window that plays one camera or one device channel live; at most one runs, and
// closing the window stops it.
class CPreviewPlayDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CPreviewPlayDlg(QWidget* pParent = nullptr);
    ~CPreviewPlayDlg() override;

    // A camera of the resource model: its device logged in, the preview right checked.
    bool StartStreamPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // A device channel; titled with its name. False, with a notice of the name, "Preview failed!" and
    // the reason, when it cannot start.
    bool StartChannelPreview(const Vexmira::CHandle<Vexmira::CChannel>& hChannel);
    bool StartPreview(const Vexmira::CHandle<Vexmira::CChannel>& hChannel)
    {
        return StartChannelPreview(hChannel);
    }
    void StopPreview();
    bool IsPreviewing() const;
    CVideoSurface* Surface() const;
    CPreviewPlayFrame* Frame() const { return m_pFrame; }

signals:
    void ClosedSignal();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    CPreviewPlayFrame* m_pFrame;
    Vexmira::CPreviewStream* m_pStreamPreview;
    std::unique_ptr<Vexmira::CPreviewChannel> m_pChannelPreview;
};
