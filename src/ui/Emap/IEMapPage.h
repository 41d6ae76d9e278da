#pragma once

class QColor;
class QString;

// What the map items ask of the page that shows them. The page library builds on this library, so the
// items reach the page through this interface instead of its class.
class IEMapPage
{
public:
    virtual ~IEMapPage() = default;

    // Moves the main map so that the main view shows the part at these fractions of the picture.
    virtual void MoveMapToRatio(bool bEmitPosChanged, double dRatioX, double dRatioY) = 0;

    // Commands of the markers' menus.
    virtual void on_m_pBtnModifyCamera_clicked() = 0;
    virtual void on_m_pRemoveHotspot_clicked() = 0;
    virtual void ClearHotspotAlarm() = 0;
    virtual void OnClickModHotRegion() = 0;
    virtual void OnClickDeleteHotRegion() = 0;
    virtual void OnGotoLinkMap() = 0;
    virtual void ClearLinkedMapAlarm(int iMapLSH) = 0;

    // What a modify dialog shows on the marker while it is open.
    virtual void OnHotspotNameChange(const QString&) {}
    virtual void OnHotspotColorChange(const QColor&) {}
    virtual void OnHotRegionNameChange(const QString&) {}
    virtual void OnHotRegionColorChange(const QColor&) {}
};
