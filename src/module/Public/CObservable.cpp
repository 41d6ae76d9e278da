#include "CObservable.h"

#include "CError.h"
#include "CObserver.h"

#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <mutex>
#include <shared_mutex>

namespace Vexmira
{

namespace
{
const char* const kObserverFailedMessage = "可观察者通知的时候发生的未知错误";
}

CObservable::CObservable() : m_pLock(std::make_unique<boost::shared_mutex>()) {}

CObservable::CObservable(const CObservable& /*other*/) : m_pLock(std::make_unique<boost::shared_mutex>()) {}

CObservable& CObservable::operator=(const CObservable& other)
{
    if (this != &other)
        NotifyObservers();
    return *this;
}

CObservable::~CObservable()
{
    // No other thread can reach a subject that is being destroyed; each Detach of the observer takes
    // the entry out of both lists.
    while (!m_lstObservers.empty())
    {
        const std::size_t before = m_lstObservers.size();
        m_lstObservers.front()->Detach(this);
        if (m_lstObservers.size() == before)
            m_lstObservers.pop_front();
    }
}

void CObservable::Attach(CObserver* observer)
{
    if (!observer)
        return;
    std::unique_lock<boost::shared_mutex> lock(*m_pLock);
    m_lstObservers.push_back(observer);
}

void CObservable::Detach(CObserver* observer)
{
    std::unique_lock<boost::shared_mutex> lock(*m_pLock);
    auto it = std::find(m_lstObservers.begin(), m_lstObservers.end(), observer);
    if (it != m_lstObservers.end())
        m_lstObservers.erase(it);
}

bool CObservable::NotifyObservers()
{
    bool failed = false;
    {
        std::shared_lock<boost::shared_mutex> lock(*m_pLock);
        for (CObserver* observer : m_lstObservers)
        {
            try
            {
                observer->Update();
            }
            catch (...)
            {
                failed = true;
            }
        }
    }
    if (failed)
        throw CError(CError::ObserverFailed, kObserverFailedMessage, 0);
    return true;
}

bool CObservable::HasObserver(CObserver* observer) const
{
    std::shared_lock<boost::shared_mutex> lock(*m_pLock);
    return std::find(m_lstObservers.begin(), m_lstObservers.end(), observer) != m_lstObservers.end();
}

} // namespace Vexmira
