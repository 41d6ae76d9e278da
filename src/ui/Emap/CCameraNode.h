#pragma once

#include "CEMapMarker.h"
#include "EmapItemTypes.h"
#include "InfoMgr/CHandle.h"

namespace Vexmira
{
class CHotSpot;
class CStream;
} // namespace Vexmira

class CEMapStreamAlarm;
class IEMapPreviewMgr;

// A camera placed on the map: opens the camera's popup preview and lists its recent alarms.
class CCameraNode : public CEMapMarker
{
    Q_OBJECT

public:
    enum
    {
        Type = EmapItemTypeCamera
    };

    CCameraNode(QGraphicsView* pView, QGraphicsItem* pParent);
    ~CCameraNode() override;

    int type() const override { return Type; }

    void SetRow(int iRow) { m_iRow = iRow; }
    int GetRow() const { return m_iRow; }
    void SetStream(const Vexmira::CHandle<Vexmira::CStream>& hStream) { m_hStream = hStream; }
    Vexmira::CHandle<Vexmira::CStream> GetStream() const { return m_hStream; }
    void SetHotSpot(const Vexmira::CHandle<Vexmira::CHotSpot>& hHotSpot) { m_hHotSpot = hHotSpot; }
    Vexmira::CHandle<Vexmira::CHotSpot> GetHotSpot() const { return m_hHotSpot; }
    void SetPreviewMgr(IEMapPreviewMgr* pMgr);
    // The camera's alarm texts, oldest first; the list shows them newest first.
    void UpdateAlarmList(const QStringList& alarms);
    // Shows what the holder keeps for the camera; the holder is kept for later reads and clears.
    void SetStreamAlarm(CEMapStreamAlarm* pHolder);
    void ClearAlarm();
    void Reset();

signals:
    void SingleClicked(int iIndex, bool bCtrlInEdit);
    void WriteCameraPosToDB(int iIndex, double x, double y);
    void SignalDBClicked();

public slots:
    void ShowVideo();
    void ShowAlarm();
    void AlarmOnTimer();
    void OnClearAlarm();
    void ModifyHotSpot();
    void DeleteHotSpot();

protected:
    QString IconPathFor(int iType) const override;
    void EmitClicked(bool bCtrlInEdit) override;
    void EmitWritePos(double x, double y) override;
    void EmitDoubleClicked() override;
    void OnViewDoubleClick() override;
    QMenu* ViewMenu() override;
    QMenu* EditMenu() override;
    QMenu* MultiMenu() override;

    // Fills the three entries newest first; the entries beyond the texts get strFiller.
    void FillAlarmActions(const QStringList& alarms, const QString& strFiller);

private:
    std::unique_ptr<QMenu> m_pViewMenu;
    std::unique_ptr<QMenu> m_pEditMenu;
    std::unique_ptr<QMenu> m_pMultiMenu;
    QAction* m_pShowAlarmAction = nullptr;
    QAction* m_pClearAlarmAction = nullptr;
    int m_iRow = -1;
    IEMapPreviewMgr* m_pPreviewMgr = nullptr;
    QPointer<CEMapStreamAlarm> m_pHolder;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    Vexmira::CHandle<Vexmira::CHotSpot> m_hHotSpot;
};
