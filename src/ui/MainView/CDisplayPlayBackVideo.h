#pragma once

#include "CDisplayPicture.h"

class CBasePlayWnd;

// The locally recorded clips of one group's cameras: the snapshot panel's list, search, Save as,
// removal and mail over the clip records, and a double-click plays the clip in the local player.
class CDisplayPlayBackVideo : public CDisplayPicture
{
    Q_OBJECT

public:
    explicit CDisplayPlayBackVideo(QWidget* pParent = nullptr);

    int SetGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) override;

    CBasePlayWnd* Player() const { return m_pPlayer; }

    // The clip's picture: the path with its ".mp4" suffix made ".jpg"; and back.
    static QString PicturePathOf(const QString& strClip);
    static QString ClipPathOf(const QString& strPicture);

public slots:
    void OnLabelDbClicked(unsigned int uId);

protected:
    std::vector<FileRecord> QueryFiles(int64_t i64Start, int64_t i64Stop, int32_t iStreamLSH) override;
    QString ThumbnailPath(const FileRecord& record) const override;
    QString SizeText(const FileRecord& record) const override;
    bool DeleteRecord(int32_t iLSH) override;

private:
    CBasePlayWnd* m_pPlayer = nullptr;
};
