#include "CObserver.h"

#include "CObservable.h"

#include <algorithm>

namespace Vexmira
{

CObserver::CObserver(const CObserver& other)
{
    for (CObservable* subject : other.SubjectsCopy())
        Attach(subject);
}

CObserver& CObserver::operator=(const CObserver& other)
{
    if (this == &other)
        return *this;
    DetachAll();
    for (CObservable* subject : other.SubjectsCopy())
        Attach(subject);
    return *this;
}

CObserver::~CObserver()
{
    DetachAll();
}

void CObserver::Attach(CObservable* subject)
{
    if (!subject)
        return;
    std::lock_guard<std::recursive_mutex> subjectLock(subject->m_mutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lstSubjects.push_back(subject);
    subject->Attach(this);
}

void CObserver::Detach(CObservable* subject)
{
    // A subject that has gone is no longer listed, and must not be touched: look first.
    if (!subject || !Observes(subject))
        return;
    std::lock_guard<std::recursive_mutex> subjectLock(subject->m_mutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find(m_lstSubjects.begin(), m_lstSubjects.end(), subject);
    if (it == m_lstSubjects.end())
        return;
    subject->Detach(this);
    m_lstSubjects.erase(it);
}

void CObserver::DetachAll()
{
    for (;;)
    {
        CObservable* subject = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_lstSubjects.empty())
                return;
            subject = m_lstSubjects.front();
        }
        Detach(subject);
    }
}

std::list<CObservable*> CObserver::SubjectsCopy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lstSubjects;
}

bool CObserver::Observes(CObservable* subject) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_lstSubjects.begin(), m_lstSubjects.end(), subject) != m_lstSubjects.end();
}

} // namespace Vexmira
