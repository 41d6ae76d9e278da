/*
 * Carries one simulated call from its start time to its journal entry. Begin applies the fault
 * planned for the call, then Fail or Done ends it; both go through Journal, which also has the
 * world save changed states. A call that reaches neither is journaled by the destructor as failed.
 */
#include "CSimWorld.h"
#include <kolt/Kolt.h>

#include <cstdarg>
#include <cstdio>

namespace QuadrelSim
{

CSimCall::CSimCall(const char* function, int64_t failureResult, bool setsLastError)
    : m_pszFunction(function), m_iFailureResult(failureResult), m_bSetsLastError(setsLastError),
      m_iStartMs(CSimWorld::Instance().Clock().Now())
{
}

CSimCall::~CSimCall()
{
    if (!m_bFinished)
        Journal(m_iFailureResult, QDR_ERR_OPERATION);
}

void CSimCall::Args(const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    m_strArguments = buffer;
}

bool CSimCall::Begin(int32_t userId, uint32_t command)
{
    CSimWorld& world = CSimWorld::Instance();
    const auto taken = world.Faults().Take(m_pszFunction, userId, command);
    if (!taken)
        return true;
    // A negative delay hangs the call on its release generation instead of timing it, and a fault
    // with error 0 only delays.
    if (taken->fault.delayMs < 0)
        world.Hang(taken->releaseGeneration);
    else
        world.Sleep(taken->fault.delayMs);
    if (taken->fault.error == 0)
        return true;
    // The call still does its work: Begin returns true, and Done later turns the success into this
    // error, so the state changes although the caller sees a failure.
    if (taken->fault.lostAnswer)
    {
        m_uLostAnswer = taken->fault.error;
        return true;
    }
    Fail(taken->fault.error);
    return false;
}

int64_t CSimCall::Fail(uint32_t error)
{
    m_uError = error;
    if (m_bSetsLastError)
        CSimWorld::ThreadLastError() = error;
    Journal(m_iFailureResult, error);
    return m_iFailureResult;
}

int64_t CSimCall::Done(int64_t result)
{
    if (m_uLostAnswer != 0)
        return Fail(m_uLostAnswer);
    Journal(result, 0);
    return result;
}

void CSimCall::Journal(int64_t result, uint32_t error)
{
    m_bFinished = true;
    CSimWorld& world = CSimWorld::Instance();
    JournalEntry entry;
    entry.function = m_pszFunction;
    entry.arguments = m_strArguments;
    entry.threadId = KOLT_Thread_GetSelfId();
    entry.result = result;
    entry.error = error;
    entry.startMs = m_iStartMs;
    entry.endMs = world.Clock().Now();
    world.Journal().Add(std::move(entry));
    world.SaveChangedStates(false);
}

} // namespace QuadrelSim
