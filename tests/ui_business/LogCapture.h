#pragma once
// The log service's file target in a temporary folder for the length of a test; Lines() drains the
// writer and returns what was written.

#include "Log/LogService.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CLogCapture
{
public:
    CLogCapture()
    {
        FiniLogService(false);
        InitLogService();
        SetLogLevel(LOG_INF);
        EnableLogTarget(LOG_TARGET_FILE, (m_dir.path() + "/").toUtf8().constData(), 0, 0);
    }
    ~CLogCapture()
    {
        DisableLogTarget(LOG_TARGET_FILE);
        FiniLogService(false);
        InitLogService();
    }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    // Every line written since the capture began; the capture goes on afterwards.
    QStringList Lines()
    {
        FiniLogService(false);
        QStringList lines;
        const QDir dir(m_dir.path());
        for (const QString& name : dir.entryList({"ClientLog_*"}, QDir::Files, QDir::Name))
        {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                lines += QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
            // Read once: the next call finds only what came since.
            file.remove();
        }
        InitLogService();
        SetLogLevel(LOG_INF);
        EnableLogTarget(LOG_TARGET_FILE, (m_dir.path() + "/").toUtf8().constData(), 0, 0);
        m_seen += lines;
        return m_seen;
    }

    int Count(const QString& strPart)
    {
        int iCount = 0;
        for (const QString& line : Lines())
            iCount += line.contains(strPart) ? 1 : 0;
        return iCount;
    }

private:
    QTemporaryDir m_dir;
    QStringList m_seen;
};
