#pragma once

#include "CCameraPage.h"
#include "Pages/Config/Frame/CRecordPair.h"
#include "Public/CBackgroundJob.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace Vexmira
{
struct CAudioVideoCompressInfoCapability;
} // namespace Vexmira

// The Quality page: the resolution and picture quality of the camera's main, sub and event streams
// and its audio encoding and input, read when the page first shows and written by Save.
class CCameraQualityPage : public CCameraPage
{
    Q_OBJECT

public:
    explicit CCameraQualityPage(CameraConfigShared& shared);
    ~CCameraQualityPage() override;

    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    void Read() override;
    // The access-camera write where the device selects an interface, then the Quality blocks.
    void Save() override;
    void Clear() override;
    bool Modified() override;
    void Restore() override;
    // Writes the Quality blocks to the camera and the copy targets and tells the result.
    void SaveCompression();
    // The state of the access-camera write: done, failed or under way.
    void OnAccessCameraState(long lState);

signals:
    // From the SDK's thread: the state of the access-camera write.
    void AccessCameraState(long lState);

private:
    // The advanced resolution dialog of a stream (0 main, 1 sub, 2 event).
    void OpenAdvanced(int iStream);
    void ShowEventStreamRow(bool bShow);
    void UpdateFileSizePerDay();
    // Starts the access-camera write of the camera (interface type) on a worker, the write it had open
    // closed there first; the SDK reports on its own thread.
    void SendAccessCameraInfo();
    static void AccessCameraInfoCallback(uint32_t nType, uint32_t nState, void* pUser);
    // What the SDK's callbacks reach: the page while it is there, and the open write's handle.
    struct AccessLink;
    // The device's fixed compression lists (type, names and codes).
    void ForEachCompressList(
        const std::function<void(int32_t, const QList<std::pair<QString, int>>&)>& fnList) const;

    // Compression, audio encoding, audio input and the access-camera block.
    CRecordPair<QDR_COMPRESS_CFG> m_compress;
    CRecordPair<QDR_AUDIO_ENCODE_CFG> m_audioEncode;
    CRecordPair<QDR_AUDIO_IN_CFG> m_audioIn;
    CRecordPair<QDR_ACCESS_CAMERA_CFG> m_accessCamera;
    std::shared_ptr<AccessLink> m_pAccessLink;
    CBackgroundJob m_accessJob;
    // The fixed compression lists, kept for the page's lifetime, and the stream whose advanced dialog
    // opened last (-1 none, 0 main, 1 sub, 2 event).
    std::unique_ptr<QDR_PICTURE_ABILITY> m_pCompressLists;
    int m_iLastStream = -1;
};
