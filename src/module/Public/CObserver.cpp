#include "CObserver.h"

#include "CObservable.h"

#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <mutex>
#include <shared_mutex>

namespace Vexmira
{

CObserver::CObserver() : m_pLock(std::make_unique<boost::shared_mutex>()) {}

CObserver::CObserver(const CObserver& other) : m_pLock(std::make_unique<boost::shared_mutex>())
{
    for (CObservable* subject : other.SubjectsCopy())
        Attach(subject);
}

CObserver& CObserver::operator=(const CObserver& other)
{
    if (this == &other)
        return *this;
    while (!m_lstSubjects.empty())
        Detach(m_lstSubjects.front());
    for (CObservable* subject : other.SubjectsCopy())
        Attach(subject);
    return *this;
}

CObserver::~CObserver()
{
    for (CObservable* subject : m_lstSubjects)
        subject->Detach(this);
    m_lstSubjects.clear();
}

void CObserver::Attach(CObservable* subject)
{
    if (!subject)
        return;
    std::unique_lock<boost::shared_mutex> lock(*m_pLock);
    m_lstSubjects.push_back(subject);
    subject->Attach(this);
}

void CObserver::Detach(CObservable* subject)
{
    if (!subject)
        return;
    std::unique_lock<boost::shared_mutex> lock(*m_pLock);
    auto it = std::find(m_lstSubjects.begin(), m_lstSubjects.end(), subject);
    if (it == m_lstSubjects.end())
        return;
    subject->Detach(this);
    m_lstSubjects.erase(it);
}

std::list<CObservable*> CObserver::SubjectsCopy() const
{
    std::shared_lock<boost::shared_mutex> lock(*m_pLock);
    return m_lstSubjects;
}

} // namespace Vexmira
