#pragma once
// Takes every error, as the application does, so a failed statement comes back as a false result; counts
// what reached it.

#include "Public/CError.h"
#include "Public/CErrorImpl.h"

#include <atomic>

class CAcceptingHandler : public Vexmira::CErrorImpl
{
public:
    bool Handle(Vexmira::CError&) override
    {
        ++m_iCount;
        return true;
    }
    std::atomic<int> m_iCount{0};
};
