#pragma once

#include "InfoMgr/CHandle.h"

#include <QFrame>

class CPreviewStreamMgr;
class CSoundTalkMgr;

namespace Vexmira
{
class CStream;
}

// The frame of a live window: owns the window's live preview and its voice talk, and reports a local
// recording that just finished.
class CBasePreviewPlayFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBasePreviewPlayFrame(QWidget* pParent = nullptr);
    ~CBasePreviewPlayFrame() override;

    // The camera of the running preview; empty when nothing runs.
    Vexmira::CHandle<Vexmira::CStream> GetStream() const;
    bool IsMouseInside() const;
    virtual void SetVoiceTalkState(int iState, uint uStreamLsh);
    void ReportLocalRecord();
    CPreviewStreamMgr* StreamMgr() const { return m_pStreamMgr; }
    CSoundTalkMgr* TalkMgr() const { return m_pTalkMgr; }

signals:
    void SignalUpdateTalkState(int iState, uint uStreamLsh);

protected:
    CPreviewStreamMgr* m_pStreamMgr;
    CSoundTalkMgr* m_pTalkMgr;
};
