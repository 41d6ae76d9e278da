#pragma once

#include "InfoMgr/CHandle.h"

#include <QWidget>

class CPreviewStreamMgr;
class CVideoSurface;
namespace Vexmira
{
class CPreviewStream;
class CStream;
} // namespace Vexmira

// The camera settings page's live picture of the chosen camera, 352 pixels wide and 288 (240 for
// NTSC) high: the page's coordinates, half the device's.
class CStreamPreviewWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CStreamPreviewWnd(QWidget* pParent);
    ~CStreamPreviewWnd() override;

    bool StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    void StopPreview();
    // Stops the video for good (the program closes).
    void Release();
    // True while the preview's video runs.
    bool IsReady() const;
    // True: 240 lines and 15 grid rows; false: 288 and 18.
    void SetVideoStandard(bool bNtsc);
    int GridRows() const { return m_iGridRows; }
    Vexmira::CPreviewStream* Preview() const;
    CVideoSurface* Surface() const { return m_pSurface; }

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();

private:
    void OnPlayState(int iState, uint uStreamLsh);

    CPreviewStreamMgr* m_pStreamMgr = nullptr;
    CVideoSurface* m_pSurface = nullptr;
    int m_iGridRows = 18;
};
