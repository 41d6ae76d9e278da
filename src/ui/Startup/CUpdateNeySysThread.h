#pragma once

#include "CBaseProcessThread.h"

// Upgrades the program database to the shipped version.
class CUpdateNeySysThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    using CBaseProcessThread::CBaseProcessThread;
    bool Process() override;
};
