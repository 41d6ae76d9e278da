#pragma once

#include "CCameraPage.h"
#include "Pages/Config/Frame/CRecordPair.h"

#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"

#include <functional>

// The Display page: the camera name and date/time overlays, eight text overlays and four privacy zones.
// Positions are dragged and zones drawn in the preview, which works at half the device's scale; text
// overlays are 0 when read, -1 when the device has none.
class CCameraDisplayPage : public CCameraPage
{
public:
    explicit CCameraDisplayPage(CameraConfigShared& shared);

    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    void Read() override;
    // Writes the overlays and zones, the overlays to the cameras chosen to copy to, and tells the result.
    void Save() override;
    void Clear() override;
    bool Modified() override;
    void Restore() override;

    // The draw-mode box's choice: 1 the overlay items, 0 the privacy zones.
    int DrawMode() const;
    void SetDateState();
    // The zones into the preview (cleared first when the zones are off) with the overlay items.
    void ShowDrawArea(bool bEnabled);

private:
    void ShowItemsInPreview();
    bool IsTextOverlayModified() const;

    Vexmira::tagOsdCfg m_osd;
    Vexmira::tagOsdCfg m_osdSaved;
    CRecordPair<QDR_SHOWSTRING_CFG> m_showString;
    int m_iTextAvailable = -1;
    Vexmira::tagPrivacyMaskCfg m_privacy;
    Vexmira::tagPrivacyMaskCfg m_privacySaved;
};
