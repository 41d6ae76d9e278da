#include "UiMetaTypes.h"

#include "CFancyLineEdit.h"
#include "CUserDataInterface.h"
#include "Emap/EMAP_AlARM_INFO.h"
#include "ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"
#include "RemotePlaybackData.h"

#include <QMetaType>
#include <QPointer>
#include <QWidget>

void RegisterUiMetaTypes()
{
    qRegisterMetaType<QList<CUserDataInterface>>("QList<CUserDataInterface>");
    qRegisterMetaType<CFancyLineEdit::Side>("CFancyLineEdit::Side");
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    // Notices queued from workers carry the widget they are shown for.
    qRegisterMetaType<QPointer<QWidget>>("QPointer<QWidget>");
    // The instant playback's states carry their file to the live window.
    qRegisterMetaType<REMOTE_PLAYBACK_DATA>("REMOTE_PLAYBACK_DATA");
    // Search workers hand their rows to the pages.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    // The e-map's alarm records reach the GUI thread through queued signals.
    qRegisterMetaType<EMAP_AlARM_INFO>("EMAP_AlARM_INFO");
}
