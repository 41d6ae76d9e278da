#pragma once

#include "InfoMgr/CHandle.h"

#include <QObject>

#include <cstdint>
#include <memory>

class CBasePreviewPlayFrame;

namespace Vexmira
{
class CObserverBridge;
class CStream;
} // namespace Vexmira

// Voice talk for one live window: starts, stops and asks, and hands the talk's state changes to the
// window when they concern the camera it shows.
class CSoundTalkMgr : public QObject
{
    Q_OBJECT

public:
    explicit CSoundTalkMgr(CBasePreviewPlayFrame* pFrame);
    ~CSoundTalkMgr() override;

    bool StartTalk(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    bool StopTalk(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    bool IsTalking(const Vexmira::CHandle<Vexmira::CStream>& hStream);

signals:
    void SignalUpdateTalkState(int iState, uint uStreamLsh);

public slots:
    void OnUpdateTalkState(int iState, uint uStreamLsh);

private:
    CBasePreviewPlayFrame* m_pFrame;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
};
