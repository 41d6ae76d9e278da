/*
 * Keeps the observer's list of subjects in step with each subject's list of observers. Attach and
 * Detach change both lists while holding both locks, the subject's first. Code that walks the
 * subjects works from a copy or takes one entry at a time, so the observer's own lock is free
 * before a subject's lock is requested.
 */
#include "CObserver.h"

#include "CObservable.h"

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
    std::lock_guard<CCompactRecursiveMutex> subjectLock(subject->m_mutex);
    std::lock_guard<CCompactMutex> lock(m_mutex);
    // Duplicates are not filtered: attaching twice lists the link twice on both sides, gives two
    // Update calls per notification and needs two Detach calls.
    m_lstSubjects.push_back(subject);
    subject->Attach(this);
}

void CObserver::Detach(CObservable* subject)
{
    // A subject that has gone is no longer listed, and must not be touched: look first.
    if (!subject || !Observes(subject))
        return;
    std::lock_guard<CCompactRecursiveMutex> subjectLock(subject->m_mutex);
    std::lock_guard<CCompactMutex> lock(m_mutex);
    // Looked up again because the link may have been undone between Observes and taking the locks;
    // an index found earlier could also have moved.
    const std::size_t index = m_lstSubjects.find(subject);
    if (index == m_lstSubjects.size())
        return;
    subject->Detach(this);
    m_lstSubjects.erase(index);
}

void CObserver::DetachAll()
{
    for (;;)
    {
        CObservable* subject = nullptr;
        {
            std::lock_guard<CCompactMutex> lock(m_mutex);
            if (m_lstSubjects.empty())
                return;
            subject = m_lstSubjects[0];
        }
        // Called with the own lock released, since Detach takes the subject's lock first. Each
        // pass removes one entry, so a subject attached twice takes two passes.
        Detach(subject);
    }
}

std::vector<CObservable*> CObserver::SubjectsCopy() const
{
    std::lock_guard<CCompactMutex> lock(m_mutex);
    return m_lstSubjects.ToVector();
}

bool CObserver::Observes(CObservable* subject) const
{
    std::lock_guard<CCompactMutex> lock(m_mutex);
    return m_lstSubjects.find(subject) != m_lstSubjects.size();
}

} // namespace Vexmira
