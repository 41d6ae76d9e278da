/*
 * Turns the snapshot panel into one for recorded clips by supplying the texts, queries, size line
 * and record deletion that differ, while the base class keeps the list and the item data. A clip
 * is shown through a picture with the same path but another suffix, so paths are converted in both
 * directions. A double-click leads from the thumbnail's id to the clip record and on to its
 * camera, and playback starts only when these lookups succeed.
 */
#include "CDisplayPlayBackVideo.h"

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PlayWnd/CBasePlayWnd.h"
#include "Public/CPicLabelList.h"
#include "Public/CUserDataInterface.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLabel>

namespace
{
const QString CLIP_SUFFIX = QStringLiteral(".mp4");
const QString PICTURE_SUFFIX = QStringLiteral(".jpg");

// Only the suffix changes: the same letters elsewhere in the path belong to a folder or a name.
QString SwapSuffix(const QString& strPath, const QString& strFrom, const QString& strTo)
{
    // The match is case-sensitive, and a path without the suffix comes back unchanged:
    // "/a.mp4/b.mp4" keeps its first 8 characters and becomes "/a.mp4/b.jpg", while "b.MP4" stays
    // as it is.
    return strPath.endsWith(strFrom) ? strPath.left(strPath.size() - strFrom.size()) + strTo : strPath;
}
} // namespace

CDisplayPlayBackVideo::CDisplayPlayBackVideo(QWidget* pParent) : CDisplayPicture(pParent)
{
    m_texts.strTitle = tr("Local Clips");
    m_texts.strChoose = QCoreApplication::translate("", "Please choose a clip.");
    m_texts.strChooseForMail = m_texts.strChoose;
    m_texts.strNoRight = QCoreApplication::translate("", "No backup record file privilege.");
    m_texts.iRight = Vexmira::RIGHT_BACKUP_LOCAL_RECORD;
    m_texts.strMailTooBig = tr("The size of file(s) should be less than 5M.");
    m_texts.bMailTooBigInEventList = true;
    m_texts.strMailSubject = tr("Record");
    m_texts.strMailBody = tr("clip");
    m_texts.strRemoveQuestion = tr("Are you sure you want to delete selected files?");
    m_texts.strRemoveFailed = tr("Remove file failed!");
    TitleLabel()->setText(m_texts.strTitle);
    // The base slot of this name is not virtual, so the connection has to name this class's slot
    // to reach the player.
    connect(PicList(), &CPicLabelList::SignalLabelDbClicked, this, &CDisplayPlayBackVideo::OnLabelDbClicked);
}

QString CDisplayPlayBackVideo::PicturePathOf(const QString& strClip)
{
    return SwapSuffix(strClip, CLIP_SUFFIX, PICTURE_SUFFIX);
}

QString CDisplayPlayBackVideo::ClipPathOf(const QString& strPicture)
{
    return SwapSuffix(strPicture, PICTURE_SUFFIX, CLIP_SUFFIX);
}

int CDisplayPlayBackVideo::SetGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    const int iResult = CDisplayPicture::SetGroup(hGroup);
    // Set after the base call, so the flag is false whatever that call leaves in it.
    m_bPicture = false;
    return iResult;
}

std::vector<CDisplayPicture::FileRecord> CDisplayPlayBackVideo::QueryFiles(int64_t i64Start, int64_t i64Stop,
                                                                           int32_t iStreamLSH)
{
    std::vector<Vexmira::CLIPFILE_DATA> vecRows;
    auto& files = *Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance();
    // Camera id 0 counts as a real camera; only a negative id widens the search to the held group.
    if (iStreamLSH >= 0)
    {
        files.SearchClipFilesByStream(vecRows, i64Start, i64Stop, iStreamLSH);
    }
    else
    {
        files.SearchClipFilesByGroup(vecRows, i64Start, i64Stop, Group());
    }
    return ToRecords(vecRows);
}

QString CDisplayPlayBackVideo::ThumbnailPath(const FileRecord& record) const
{
    return PicturePathOf(record.strPath);
}

QString CDisplayPlayBackVideo::SizeText(const FileRecord& record) const
{
    // Sizes are in units of 1048576 bytes with a floor of 0.01, so 3145728 bytes read 3.00 and a
    // 2000-byte clip reads 0.01 instead of 0.00.
    const float fMB = std::max(static_cast<float>(record.i64Size) / 1048576.0F, 0.01F);
    return tr("Size(MB):") + QString::number(fMB, 'f', 2);
}

bool CDisplayPlayBackVideo::DeleteRecord(int32_t iLSH)
{
    return Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance()->DelClipFile(iLSH, true);
}

void CDisplayPlayBackVideo::OnLabelDbClicked(unsigned int uId)
{
    if (!ShownIds().contains(uId))
    {
        return;
    }
    const CUserDataInterface* pData = ItemData(uId);
    if (pData == nullptr)
    {
        return;
    }
    // A stored path that already ends in ".mp4" passes through unchanged, so either form leads to
    // the clip.
    const QString strFile = ClipPathOf(pData->GetData(RolePath).toString());
    const auto iLSH = static_cast<int32_t>(pData->GetData(RoleLSH).toUInt());
    Vexmira::CLIPFILE_DATA clip;
    // The record is read again by its id because the camera id needed below comes from it; if it
    // can't be found, nothing is played.
    if (!Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance()->GetClipFileByLSH(clip, iLSH))
    {
        qDebug() << "FindClipFileByLSH faild: Lsh=" << iLSH;
        return;
    }
    int32_t iGroupLSH = -1;
    int32_t iDeviceLSH = -1;
    if (!g_FindGroupAndDevice(iGroupLSH, iDeviceLSH, clip.StreamLSH))
    {
        qDebug() << "GetLSHByStream faild: uStreamLSH=" << clip.StreamLSH;
        return;
    }
    LocalFileIds ids;
    ids.iDeviceLSH = iDeviceLSH;
    ids.iGroupLSH = iGroupLSH;
    ids.iStreamLSH = clip.StreamLSH;
    // Created on the first playback and reused afterwards; as its Qt parent, the panel deletes it.
    if (m_pPlayer == nullptr)
    {
        m_pPlayer = new CBasePlayWnd(this, false);
    }
    m_pPlayer->SetFileIds(ids);
    m_pPlayer->SetFileName(strFile);
    m_pPlayer->show();
    m_pPlayer->OnStartPlay();
}

#include "moc_CDisplayPlayBackVideo.cpp"
