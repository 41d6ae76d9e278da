#pragma once

#include "CBaseProcessThread.h"

// Exports both databases into one archive: consistent copies taken while the program runs, packed
// under a temporary name and renamed over the target.
class CDBExportThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    explicit CDBExportThread(const QString& strTarget, QObject* pParent = nullptr);

    bool Process() override;

private:
    QString m_strTarget;
};
