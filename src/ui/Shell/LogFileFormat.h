#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The log files the client saves and shows: a local log backup (alarm, operation or system entries)
// or a device log. Both are XML under a LogTypes root.

// One entry: a text per column, and for a local entry its attachment.
struct LogFileRow
{
    QStringList lstTexts;
    quint32 uClipLSH = 0;
    quint32 uCaptureLSH = 0;
    // Empty for an entry without an attachment.
    QString strPixmap;
};

struct LogFileContent
{
    enum Kind
    {
        NoLogFile,
        LocalLog,
        RemoteLog,
    };
    Kind eKind = NoLogFile;
    // False when the marker was found but the XML is not well-formed (no rows then).
    bool bWellFormed = false;
    // The rows came from the alarm log: the notation column applies.
    bool bAlarmLog = false;
    QList<LogFileRow> lstRows;
    QString strError;
};

// The columns of a local log entry: ID, OperationTime, Contents, UserName, ServerName, ChannelName,
// Action (the attachment), Notation.
constexpr int kLocalLogColumns = 8;
constexpr int kLocalLogActionColumn = 6;
constexpr int kRemoteLogColumns = 9;
// The element of each column of a local and of a device log entry.
inline constexpr const char* kLocalLogTags[kLocalLogColumns] = {
    "ID", "OperationTime", "Contents", "UserName", "ServerName", "ChannelName", "Action", "Notation"};
inline constexpr const char* kRemoteLogTags[kRemoteLogColumns] = {"ID",
                                                                  "OperationTime",
                                                                  "MajorType",
                                                                  "MinorType",
                                                                  "RemoteOperator",
                                                                  "LocalOperator",
                                                                  "RemoteHostAddress",
                                                                  "ChannelName",
                                                                  "Description"};
// The only attachments a local log row shows: the snapshot and the clip icon.
inline constexpr const char* kLogPictures[] = {":images/MainView/Preview/snapshot.png",
                                               ":/images/MenuBar/Video.png"};
// Bounds of what is read, against huge or hostile files.
constexpr qint64 kMaxLogFileBytes = 32 * 1024 * 1024;
constexpr int kMaxLogFileRows = 100000;

// Writes a local log backup of the rows under the element of log type 0, 1 or 2; the file appears
// whole or not at all, readable by its owner only. False when it could not be written.
bool WriteLocalLogFile(const QString& strPath, int iLogType, const QList<LogFileRow>& lstRows);
// Writes a device-log backup: LogTypes > RemoteLog > Logs > Log, one element per column named by its
// position; no Logs without rows. Characters XML cannot carry become blanks. The file appears whole or
// not at all, readable by its owner only. False when it could not be written.
bool WriteRemoteLogFile(const QString& strPath, const QList<LogFileRow>& lstRows);
// Reads a saved log file; a file over the size limit is no log file. Rows beyond the limit are dropped;
// an attachment other than the two icons the search shows is dropped too. The file streams through:
// only the parts that give rows are kept, so a large file costs little memory.
LogFileContent ReadLogFile(const QByteArray& bytes);
