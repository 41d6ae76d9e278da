// The alarm and event panel opened over the main window's bottom: start and end rows of several alarm
// classes, one row already read, a notation and a sender name that looks like markup.
#include "Gallery.h"

#include "Alarm/Core/AlarmInfoClasses.h"
#include "Pages/Panel/CAlarmEvent.h"
#include "Pages/Panel/CAlarmModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"

#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

namespace
{

QImage ShootAlarmPanel()
{
    PrepareGallerySite(true);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CAlarmEvent panel;
    panel.resize(1100, CAlarmEvent::RAISED_HEIGHT);
    panel.on_btnShowHideContent_clicked();
    panel.OnVoiceBtnClicked();
    CAlarmModel* pModel = panel.GetAlarmModel();
    using namespace Vexmira;
    const AlarmInfoPtr pMotion =
        MakeAlarmInfo<CMotionDetectionAlarmInfo>(0, 1, 11, "Entrance NVR Lobby door");
    const AlarmInfoPtr alarms[] = {
        pMotion,
        MakeAlarmInfo<CSemaphoreAlarmInfo>(0, 1, -1, "Entrance NVR <b>Input 2</b>"),
        MakeAlarmInfo<CHDDFullAlarmInfo>(1, 3, "Archive recorder"),
        MakeAlarmInfo<CVCAIntrusionAlarmInfo>(0, 2, 12, "Yard camera Fence", CurrentAlarmTime(), 5),
        MakeAlarmInfo<CSignalLossAlarmInfo>(0, 2, 12, "Yard camera Fence"),
    };
    for (const AlarmInfoPtr& pAlarm : alarms)
        pModel->OnAlarm(pAlarm.get());
    Settle();
    pModel->setData(pModel->index(4, CAlarmModel::ColumnNotation), QObject::tr("Guard sent to the door"));
    pModel->OnAlarmEnd(pMotion.get());
    Settle();
    // The operator has looked at the disk alarm.
    CTableView* pView = panel.GetView();
    const QModelIndex read = panel.GetAlarmProxy()->mapFromSource(pModel->index(3, 0));
    pView->selectionModel()->select(read, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    pView->selectionModel()->clearSelection();
    return GrabWithPopups(&panel);
}

const GalleryRegistrar s_panel("alarm", "panel", [] { return ShootAlarmPanel(); });

} // namespace
