#include "UiMetaTypes.h"

#include "CFancyLineEdit.h"
#include "CUserDataInterface.h"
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
}
