#pragma once

#include "CEMapMarker.h"
#include "EmapItemTypes.h"
#include "InfoMgr/CHandle.h"

#include <QMap>

namespace Vexmira
{
class CHotZone;
} // namespace Vexmira

class CEMapStreamAlarm;

// A link to another map: jumps there and lists the alarmed cameras of that map.
class CHotRegionNode : public CEMapMarker
{
    Q_OBJECT

public:
    enum
    {
        Type = EmapItemTypeHotRegion
    };

    CHotRegionNode(QGraphicsView* pView, QGraphicsItem* pParent);
    ~CHotRegionNode() override;

    int type() const override { return Type; }

    void SetHotZone(const Vexmira::CHandle<Vexmira::CHotZone>& hHotZone) { m_hHotZone = hHotZone; }
    Vexmira::CHandle<Vexmira::CHotZone> GetHotZone() const { return m_hHotZone; }
    // 0 while the handle is empty or its zone is gone.
    int GetHotZoneLSH() const;
    int GetLinkedMapLSH() const;
    void AddLinkedAlarm(int iHotSpotLSH, const QString& strHotSpotName);
    void RemoveLinkedAlarm(int iHotSpotLSH, const QString& strHotSpotName);
    void Reset();
    // Shows the alarmed cameras of the linked map as the holder knows them.
    void SetStreamAlarm(CEMapStreamAlarm* pHolder);

signals:
    void SingleClickHotRegion(int iIndex, bool bCtrlInEdit);
    void WriteHotRegionPosToDB(int iIndex, double x, double y);
    void SingleGotoLinkMap();
    void SignalDBClicked();

public slots:
    void ModifyHotRegion();
    void DeleteHotRegion();
    void HotRegionAlarmOnTimer();
    void OnGotoMap();
    void OnClearHotRegionAlarm();

protected:
    QString IconPathFor(int iType) const override;
    void EmitClicked(bool bCtrlInEdit) override;
    void EmitWritePos(double x, double y) override;
    void EmitDoubleClicked() override;
    void OnViewRelease() override;
    QMenu* ViewMenu() override;
    QMenu* EditMenu() override;
    QMenu* MultiMenu() override;

    // Newest first from the arrival list; the rest get the filler text and data.
    void FillLinkedActions(const QString& strFiller, int iFillerData);

    QMap<int, QString> m_alarmMap;
    QList<int> m_alarmLSHs;

private:
    std::unique_ptr<QMenu> m_pEditMenu;
    std::unique_ptr<QMenu> m_pMultiMenu;
    std::unique_ptr<QMenu> m_pViewMenu;
    QAction* m_pClearAlarmAction = nullptr;
    Vexmira::CHandle<Vexmira::CHotZone> m_hHotZone;
    QPointer<CEMapStreamAlarm> m_pHolder;
};
