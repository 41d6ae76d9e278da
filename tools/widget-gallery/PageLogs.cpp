// The local log search page after an alarm-log search over the gallery site, and the log-file viewer
// showing a backup of such a search.
#include "Gallery.h"

#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Panel/CLocalLogWidget.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"
#include "Shell/LoadLogFile.h"
#include "Shell/LogFileFormat.h"

#include <QDateTime>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

namespace
{

using Vexmira::CSingleton;

// Fills the alarm log with a fixed set of rows and photographs it twice: in the search page's
// table, and in the viewer after a trip through a file. Both shots run PrepareAlarmLog first and
// rebuild the models before the page is constructed, so the page starts from the new rows. The
// viewer shot copies its rows out of a searched table, writes them to disk and hands the path over
// as a drop would.
const char* const kContents[] = {"Motion Detection Alarm", "Sensor Alarm", "Video Lost Alarm",
                                 "Video Tampering Alarm"};
// Paired by index with kContents, so both lists must keep the same length and order: index 2 gives
// type 2 with "Video Lost Alarm".
const int32_t kTypes[] = {3, 0, 2, 6};

// Today's alarms of the site's first device, a few with a snapshot and a notation.
void PrepareAlarmLog()
{
    PrepareGallerySite(true);
    // Both shots insert the same rows, so without this the second would show them twice.
    Vexmira::ExecuteSQL("DELETE FROM TLog_Alarm;");
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
    CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(devices);
    if (devices.empty())
        return;
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    devices.front()->GetChannels(channels);
    Vexmira::USER_DATA user;
    CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user);
    const qint64 i64Morning = QDateTime(QDate::currentDate(), QTime(8, 0)).toSecsSinceEpoch();
    Vexmira::CNetSysTransaction transaction;
    // The test for channels also keeps the modulo below from dividing by zero; a device without
    // channels leaves the log empty.
    for (int i = 0; i < 14 && !channels.empty(); ++i)
    {
        Vexmira::ALARM_LOG_DATA row;
        row.DeviceLSH = devices.front()->GetInfo()->LSH;
        row.ChannelLSH = channels[static_cast<size_t>(i) % channels.size()]->GetInfo()->LSH;
        // Alarms lie 1260 seconds (21 minutes) apart: row 0 at 08:00, row 2 at 08:42, row 13 at
        // 12:33.
        row.HappenTime = i64Morning + i * 1260;
        row.LogType = kTypes[i % 4];
        Vexmira::CopyFixedText(row.Content, kContents[i % 4]);
        row.CurrentUserLSH = user.LSH;
        // Rows 0, 3, 6, 9 and 12 get a snapshot, with file numbers 1, 4, 7, 10 and 13.
        if (i % 3 == 0)
        {
            row.IsSnapshot = true;
            row.SnapShotFileLSH = i + 1;
        }
        if (i == 2)
            Vexmira::CopyFixedText(row.Comment, "Checked on site: door left open");
        Vexmira::CAlarmLogDataProcess::Insert(row);
    }
    transaction.Commit();
}

QImage ShootSearch()
{
    PrepareAlarmLog();
    CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CLocalLogWidget page;
    page.resize(1180, 560);
    page.show();
    Settle();
    // The search runs its progress dialog modally until the last batch is shown.
    page.on_pSearchBtn_clicked();
    Settle();
    return GrabWithPopups(&page);
}

QImage ShootViewer()
{
    // Static, so the directory and the file in it outlast this call.
    static QTemporaryDir s_dir;
    PrepareAlarmLog();
    CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CLocalLogWidget page;
    page.on_pSearchBtn_clicked();
    const QString strPath = QDir(s_dir.path()).filePath("alarms.xml");
    QList<LogFileRow> rows;
    auto* pTable = page.findChild<CTableView*>("pLocalLogTreeView");
    // A table that is not found leaves the list empty, and the file is then written without rows.
    for (int r = 0; pTable && r < pTable->GetRowCount(); ++r)
    {
        LogFileRow row;
        for (int c = 0; c < kLocalLogColumns; ++c)
            row.lstTexts << pTable->GetItemText(r, c);
        if (r % 3 == 0)
        {
            row.uClipLSH = 4294967295u;
            row.uCaptureLSH = static_cast<quint32>(r + 1);
            row.strPixmap = ":images/MainView/Preview/snapshot.png";
        }
        rows << row;
    }
    WriteLocalLogFile(strPath, 0, rows);
    auto* pViewer = new LoadLogFile;
    // As a drop does it: the path shows in the selector too.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(strPath)});
    pViewer->DropFiles(&mime);
    const QImage shot = GrabWithPopups(pViewer);
    pViewer->close();
    return shot;
}

const GalleryRegistrar s_search("log", "search", [] { return ShootSearch(); });
const GalleryRegistrar s_viewer("log", "viewer", [] { return ShootViewer(); });

} // namespace
