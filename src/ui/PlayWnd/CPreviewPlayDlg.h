#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBaseDialog.h"

#include <memory>

class CVideoSurface;

namespace Vexmira
{
class CChannel;
class CPreviewChannel;
} // namespace Vexmira

// A modal window that plays one device channel live (zero channels too). The preview stops when the
// window closes.
class CPreviewPlayDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CPreviewPlayDlg(QWidget* pParent = nullptr);
    ~CPreviewPlayDlg() override;

    // Titles the window with the channel's name and starts its preview; false, with a notice of the
    // name, "Preview failed!" and the reason, when it cannot start.
    bool StartPreview(const Vexmira::CHandle<Vexmira::CChannel>& hChannel);
    void StopPreview();
    bool IsPreviewing() const;
    CVideoSurface* Surface() const { return m_pSurface; }

protected:
    void hideEvent(QHideEvent* pEvent) override;

private:
    std::unique_ptr<Vexmira::CPreviewChannel> m_pPreview;
    CVideoSurface* m_pSurface;
};
