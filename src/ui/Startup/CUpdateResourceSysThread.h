#pragma once

#include "CBaseProcessThread.h"

// Upgrades the resource database to the shipped version.
class CUpdateResourceSysThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    using CBaseProcessThread::CBaseProcessThread;
    bool Process() override;
};
