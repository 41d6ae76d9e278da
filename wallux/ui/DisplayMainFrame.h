#pragma once

#include "Frame/CBaseFrame.h"

#include <wallux/WalluxApi.h>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace Wallux
{

// The TV-wall page: the host's camera groups beside the wall. Building it sets the library's
// application folder and loads the matrices, decoders and wall backgrounds.
class DisplayMainFrame : public CBaseFrame
{
    Q_OBJECT

public:
    explicit DisplayMainFrame(QWidget* pParent = nullptr);
    ~DisplayMainFrame() override;

    int GetPageType() override { return 6; }
    // Applies the TV-wall right the host set.
    void UpdateRight() override;

    // The host's change of a camera group (kind 3) or camera (other kinds but 1 and 2); operation 1 add,
    // 2 modify, 3 remove. False for a key of 0 or less, or an added or changed camera not found in its
    // group.
    bool UpdateGroup(int32_t iOperation, int32_t iKind, int32_t iKey);
    // 1 adds (the new key through pNewKey), 2 modifies, 3 removes a decoder.
    bool UpdateDecoder(int32_t iOperation, const tagDecoderData* pDecoder, int32_t* pNewKey);
    // Decodes the camera on the wall window marked for alarms; false while no window is so marked.
    bool MonitorAlarmShow(int32_t iStreamLSH);
    // Frees the device model and what the library started of the device SDK; the page stays.
    static bool Release();

signals:
    void RefreshFrameSiganl();

private:
    void InitModel();
    void BuildTree();
    void FillGroup(QTreeWidgetItem* pGroupItem, int32_t iGroupLSH);
    QTreeWidgetItem* FindGroupItem(int32_t iGroupLSH) const;
    void RemoveStreamItems(int32_t iStreamLSH);
    void OnRefreshFrame();

    QTreeWidget* m_pCameraTree = nullptr;
    QLabel* m_pWallHint = nullptr;
};

} // namespace Wallux
