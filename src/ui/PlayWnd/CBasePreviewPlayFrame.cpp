/*
 * Ties one preview manager and one voice talk manager to the life of a frame. GetStream gives the
 * camera of a running preview, which the destructor also uses to end the talk, and
 * ReportLocalRecord turns the last clip into a log entry and a notice on screen.
 */
#include "CBasePreviewPlayFrame.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "CPreviewStreamMgr.h"
#include "CSoundTalkMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"

#include <QCursor>

CBasePreviewPlayFrame::CBasePreviewPlayFrame(QWidget* pParent)
    : QFrame(pParent), m_pStreamMgr(new CPreviewStreamMgr), m_pTalkMgr(new CSoundTalkMgr(this))
{
}

CBasePreviewPlayFrame::~CBasePreviewPlayFrame()
{
    // GetStream reads the preview manager, so the talk has to be stopped before either manager is
    // deleted.
    m_pTalkMgr->StopTalk(GetStream());
    delete m_pStreamMgr;
    delete m_pTalkMgr;
}

Vexmira::CHandle<Vexmira::CStream> CBasePreviewPlayFrame::GetStream() const
{
    Vexmira::CPreviewStream* pPreview = m_pStreamMgr == nullptr ? nullptr : m_pStreamMgr->GetPreview();
    // A preview that exists but is not running counts as none, so the handle is empty then too.
    if (pPreview == nullptr || !pPreview->IsPreviewing())
    {
        return {};
    }
    return pPreview->GetStream();
}

bool CBasePreviewPlayFrame::IsMouseInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CBasePreviewPlayFrame::SetVoiceTalkState(int iState, uint uStreamLsh)
{
    emit SignalUpdateTalkState(iState, uStreamLsh);
}

void CBasePreviewPlayFrame::ReportLocalRecord()
{
    Vexmira::CPreviewStream* pPreview = m_pStreamMgr->GetPreview();
    if (pPreview == nullptr)
    {
        return;
    }
    const Vexmira::CLIPFILE_DATA clip = pPreview->GetLastClip();
    // A clip key of -1 stands for no clip, so there is nothing to report.
    if (clip.LSH == -1)
    {
        return;
    }
    try
    {
        Vexmira::CHandle<Vexmira::CGroup> hGroup;
        Vexmira::CHandle<Vexmira::CStream> hStream;
        Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(hGroup, hStream, clip.StreamLSH);
        // An empty group handle throws here, before anything is logged.
        const int32_t iGroupLSH = hGroup->GetInfo()->LSH;
        g_AddRecordOperationLogs(false, iGroupLSH, clip.StreamLSH, clip.FileStartTime, clip.FileStopTime,
                                 clip.LSH);
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(LocalToQString(clip.FilePath),
                                                                              this, true);
    }
    catch (const Vexmira::CHandleException&)
    {
        // A camera deleted meanwhile has no group, or its group went: nothing is logged or shown.
        return;
    }
}
