#pragma once

#include "Emap/CEMapPictureLoader.h"
#include "Emap/IEMapPage.h"
#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>

#include <cstdint>
#include <memory>

namespace Ui
{
class CElectronicMapClass;
}

namespace Vexmira
{
class CHotSpot;
class CHotZone;
} // namespace Vexmira

class CCameraNode;
class CEMapAlarm;
class CEMapPreviewMgr;
class CEMapNode;
class CEMapRect;
class CEMapStreamAlarm;
class CHotRegionNode;
class EmapModel;
class QAction;
class QGraphicsItem;
class QGraphicsScene;
class QMenu;
class QWheelEvent;
struct EMAP_HOTSPOT_INFO;
struct EMAP_HOTZONE_INFO;
struct EMAP_MAP_INFO;

// The e-map page: the group tree, the map of the current group with its cameras and hot regions, the
// overview, and the view and edit modes with their tool bar. Maps change only through the e-map model.
class CElectronicMap : public CBaseFrame, public IEMapPage
{
    Q_OBJECT

public:
    // Scales the view may show; stored scales outside are brought inside.
    static constexpr double kMinScale = 0.2;
    static constexpr double kMaxScale = 16.0;
    static constexpr int kWheelNotch = 120;

    explicit CElectronicMap(QWidget* pParent = nullptr);
    ~CElectronicMap() override;

    int GetPageType() override;
    bool CanClose() override;
    void OnUserSwitch() override;
    void UpdateRight() override;
    void OnAppClose() override;

    // IEMapPage
    void MoveMapToRatio(bool bEmitPosChanged, double dRatioX, double dRatioY) override;
    void ClearLinkedMapAlarm(int iMapLSH) override;
    void OnHotspotNameChange(const QString& strName) override;
    void OnHotspotColorChange(const QColor& color) override;
    void OnHotRegionNameChange(const QString& strName) override;
    void OnHotRegionColorChange(const QColor& color) override;

    bool HasEmapConfigRight();
    void ShowMap();
    // Where a modify dialog of that size opens beside the marker: right of it, or left of it at the
    // screen's right edge; always inside the marker's screen.
    QPoint CalcEditDialogPos(int iWidth, int iHeight, const QGraphicsItem* pItem) const;

    // The slider value that shows a scale, and the scale a slider value stands for.
    static int SliderOfScale(double dScale);
    static double ScaleOfSlider(int iValue);
    // The slider value after one zoom step from v.
    static int ZoomStepValue(int iValue, bool bEnlarge);
    // Truncates toward zero into int, saturating instead of overflowing.
    static int SaturatedInt(double dValue);

    // What tests and the driver read.
    EmapModel* Model() const { return m_pModel; }
    QModelIndex CurrentGroup() const { return m_curGroupIndex; }
    double Scale() const { return m_dScale; }
    bool IsEditMode() const { return m_bEditMode; }
    QSize MapSize() const { return {m_iMapWidth, m_iMapHeight}; }
    CEMapNode* MapNode() const { return m_pMapNode; }
    CEMapRect* NavRect() const { return m_pNavRect; }
    QList<CCameraNode*> CameraNodes() const;
    QList<CHotRegionNode*> HotRegionNodes() const;
    int CameraPoolSize() const { return m_listCameraNode.size(); }
    int HotRegionPoolSize() const { return m_listHotRegionNode.size(); }
    int SelectedHotspot() const { return m_iSelectedHotspot; }
    int SelectedHotRegion() const { return m_iSelectedHotRegion; }
    QList<int> SelectedHotspots() const { return m_mapSelectedHotspots.keys(); }
    QList<int> SelectedHotRegions() const { return m_mapSelectedHotRegions.keys(); }
    QMenu* GroupMenu() const { return m_pGroupMenu; }
    CEMapStreamAlarm* StreamAlarm() const { return m_pStreamAlarm; }
    CEMapAlarm* AlarmRelay() const { return m_pEMapAlarm; }
    CEMapPreviewMgr* PreviewMgr() const { return m_pPreviewMgr; }
    // True once the current map's picture is on screen; false while it loads or when none is shown.
    bool IsPictureReady() const { return m_bPictureReady; }
    // Writes the marker positions still waiting; true when nothing is left waiting.
    bool FlushMarkPositions();
    bool HasPendingMarkPositions() const;
    // Whether the map shown has a good picture's size; marks are stored only then.
    bool HasMapSize() const;

signals:
    void PictureShown();

public slots:
    void MapPosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    void WriteHotspotPosToDB(int i, double x, double y);
    void WriteHotRegionPosToDB(int i, double x, double y);
    int ShowOrHideOperate();
    void DropHotspot(int iGroupRow, int iCameraRow, int x, int y);
    void HotspotClicked(int i, bool bMulti);
    void ClearHotspotAlarm() override;
    void OnClearAllHotspotAlarm();
    int ClickMiddleBtn();
    void MapSizeChanged(int iValue);
    void on_m_pBtnViewMap_clicked();
    void on_m_pBtnEditEMap_clicked();
    void on_m_pBtnAddMap_clicked();
    void on_m_pBtnRemoveMap_clicked();
    void on_m_pBtnModifyMap_clicked();
    void on_m_pBtnAddCamera_clicked();
    void on_m_pRemoveHotspot_clicked() override;
    void on_m_pBtnModifyCamera_clicked() override;
    void OnClickAddHotRegion();
    void OnClickModHotRegion() override;
    void OnClickDeleteHotRegion() override;
    void OnGotoLinkMap() override;
    void OnGotoParentMap();
    void HotRegionClicked(int i, bool bMulti);
    void GotoSelectMap();
    void ClickedGroup(const QModelIndex& index);
    void rowsRemoved(const QModelIndex& parent, int iFirst, int iLast);
    void GroupDoubleClicked(const QModelIndex& index);
    void on_m_pBtnShrink_clicked();
    void ShowSnapshotWndInfo(const QString& strPath);
    void ShowRecordWndInfo(const QString& strText);
    void OnClickSearch();
    bool CheckSearchString(const QString& strText, const QString& strName);
    void OnCameraSearch(const QModelIndex& index);
    void OnHotspotIconChange(int iIcon);
    void OnHotRegionIconChange(int iIcon);
    void SelectHotRegion(uint uMapLSH);
    void SelectHotRegion(const QModelIndex& index);
    void ItemRightClicked(QModelIndex& index);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void InitScene();
    void InitGroupMenu();
    void ShowHotspots(const QList<EMAP_HOTSPOT_INFO>& hotSpots);
    void ShowHotRegions(const QList<EMAP_HOTZONE_INFO>& hotZones);
    void SetItemsEditable(bool bEdit);
    void UpdateButtonStates(int iRegionSelection);
    void ApplyButtonState(int iCode);
    void EnsureMapSelected();
    void LoadMapPicture(const EMAP_MAP_INFO& info);
    void OnPictureReady(quint64 uStamp, const QImage& picture, const QImage& thumbnail);
    void RescaleMap();
    void PlaceMap(bool bEmitPosChanged, double x, double y);
    void ZoomStep(bool bEnlarge);
    void WheelOnMap(QWheelEvent* pEvent);
    void ResizeMapFrame();
    bool MapDoubleClicked(QEvent* pEvent);
    void SelectHotspotOfRow(const QModelIndex& index);
    void SelectOnlyHotspot(int n);
    void UpdateParentMapButtons();
    QModelIndex GetGroupIndex() const;
    void ExpandAllGroups(bool bExpand);
    void GetGroupsExpandState(bool& bAllExpanded, bool& bAllCollapsed) const;
    QPoint ViewCentrePoint() const;
    void SetModeButtonLook(bool bEdit);

    std::unique_ptr<Ui::CElectronicMapClass> m_pUi;
    QGraphicsScene* m_pMapScene = nullptr;
    int m_iMapWidth = 0;
    int m_iMapHeight = 0;
    CEMapNode* m_pMapNode = nullptr;
    double m_dScale = 1.0;
    int m_iSliderRange = 90;
    double m_dRatioX = 0.0;
    double m_dRatioY = 0.0;
    bool m_bEditMode = true;
    bool m_bTreeHidden = false;
    QList<CCameraNode*> m_listCameraNode;
    int m_iCameraNodeCount = 0;
    int m_iSelectedHotspot = -1;
    QList<CHotRegionNode*> m_listHotRegionNode;
    int m_iHotRegionNodeCount = 0;
    int m_iSelectedHotRegion = 0;
    unsigned m_uParentMapLsh = 0;
    QGraphicsScene* m_pNavScene = nullptr;
    CEMapNode* m_pNavMapNode = nullptr;
    CEMapRect* m_pNavRect = nullptr;
    int m_iNavMinWidth = 206;
    int m_iNavMinHeight = 170;
    QString m_strMapPath;
    bool m_bNavVisible = true;
    EmapModel* m_pModel = nullptr;
    QPersistentModelIndex m_curGroupIndex;
    CEMapAlarm* m_pEMapAlarm = nullptr;
    CEMapStreamAlarm* m_pStreamAlarm = nullptr;
    CEMapPreviewMgr* m_pPreviewMgr = nullptr;
    bool m_bReloadPicture = true;
    QMap<int, QPersistentModelIndex> m_mapSelectedHotspots;
    QMap<int, unsigned> m_mapSelectedHotRegions;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pActExpand = nullptr;
    QAction* m_pActShrink = nullptr;

    CEMapPictureLoader* m_pLoader = nullptr;
    uint64_t m_uPictureStamp = 0;
    bool m_bPictureReady = false;
    // Wheel deltas below a notch add up until they make one.
    int m_iWheelRemainder = 0;
    // Marker positions moved in edit mode, written together: hot-spot and hot-zone LSH to position.
    QMap<int, QPoint> m_mapPendingSpots;
    QMap<int, QPoint> m_mapPendingZones;
    QPersistentModelIndex m_pendingGroup;
    class QTimer* m_pFlushTimer = nullptr;
};
