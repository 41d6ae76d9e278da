#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>

namespace Vexmira
{
class CObserverBridge;
class CPreviewStream;
} // namespace Vexmira

// Owns one window's live preview and reports its state changes on the GUI thread, each "connected"
// and "broken" once per change however often the stream repeats them.
class CPreviewStreamMgr : public QObject
{
    Q_OBJECT

public:
    explicit CPreviewStreamMgr(QObject* pParent = nullptr);
    ~CPreviewStreamMgr() override;

    Vexmira::CPreviewStream* GetPreview() const { return m_pPreview.get(); }

signals:
    void UpdatePlayStateSig(int iState, uint uStreamLsh);

private:
    // On the notifying thread: the state and camera packed, or -1 for nothing to report.
    int32_t ReadState();
    void OnState(int iPacked);

    std::unique_ptr<Vexmira::CPreviewStream> m_pPreview;
    std::atomic<bool> m_bStreamUp{true};
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
};
