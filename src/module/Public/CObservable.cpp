/*
 * Keeps a subject's observer list and calls Update on each entry under the subject's recursive
 * lock. CObserver calls Attach and Detach with that lock held, so a change made during a
 * notification comes from the notifying thread itself. m_iNotifyDepth counts nested notifications,
 * and while it is above 0 the list may grow but does not shrink.
 */
#include "CObservable.h"

#include "CError.h"
#include "CObserver.h"

namespace Vexmira
{

namespace
{
const char* const kObserverFailedMessage = "可观察者通知的时候发生的未知错误";
}

CObservable::CObservable(const CObservable& /*other*/) {}

CObservable& CObservable::operator=(const CObservable& other)
{
    if (this != &other)
        NotifyObservers();
    return *this;
}

CObservable::~CObservable()
{
    // Each Detach of the observer takes the entry out of both lists; an entry its observer does not
    // know is dropped here.
    for (;;)
    {
        CObserver* observer = nullptr;
        std::size_t before = 0;
        {
            std::lock_guard<CCompactRecursiveMutex> lock(m_mutex);
            m_lstObservers.remove(nullptr);
            if (m_lstObservers.empty())
                break;
            observer = m_lstObservers[0];
            before = m_lstObservers.size();
        }
        // Runs after the derived part is destroyed, so OnObserverDetached resolves to the empty
        // base version here, not to an override.
        observer->Detach(this);
        std::lock_guard<CCompactRecursiveMutex> lock(m_mutex);
        if (m_lstObservers.size() == before)
            m_lstObservers.erase(0);
    }
}

void CObservable::Attach(CObserver* observer)
{
    if (observer)
        m_lstObservers.push_back(observer);
}

void CObservable::Detach(CObserver* observer)
{
    const std::size_t index = m_lstObservers.find(observer);
    if (index == m_lstObservers.size())
        return;
    // Erasing would shift the entries the loop has yet to reach. With A, B, C and B detached while
    // A runs, index 1 becomes null and C is still found at index 2.
    if (m_iNotifyDepth > 0)
        m_lstObservers[index] = nullptr;
    else
        m_lstObservers.erase(index);
    OnObserverDetached(observer);
}

bool CObservable::NotifyObservers()
{
    bool failed = false;
    {
        std::lock_guard<CCompactRecursiveMutex> lock(m_mutex);
        ++m_iNotifyDepth;
        // Observers attached from inside Update land behind the first count entries and wait for
        // the next notification.
        const std::size_t count = m_lstObservers.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            CObserver* observer = m_lstObservers[i];
            if (!observer)
                continue;
            try
            {
                observer->Update();
            }
            catch (...)
            {
                // The failure is only remembered, so the remaining observers are still called and
                // the depth is still counted down before the throw.
                failed = true;
            }
        }
        // A nested notification leaves the nulls in place, because the outer loop is still
        // indexing the list.
        if (--m_iNotifyDepth == 0)
            m_lstObservers.remove(nullptr);
    }
    if (failed)
        throw CError(CError::ObserverFailed, kObserverFailedMessage, 0);
    return true;
}

bool CObservable::HasObserver(CObserver* observer) const
{
    std::lock_guard<CCompactRecursiveMutex> lock(m_mutex);
    // The null test matters during a notification, when detached entries are null and a search for
    // null would find one.
    return observer && m_lstObservers.find(observer) != m_lstObservers.size();
}

std::unique_lock<CCompactRecursiveMutex> CObservable::LockNotifications() const
{
    return std::unique_lock<CCompactRecursiveMutex>(m_mutex);
}

bool CObservable::NotifyWithEvent(CAtomicValue<int32_t>& event, int32_t code)
{
    std::lock_guard<CCompactRecursiveMutex> lock(m_mutex);
    // At depth 0 a code left by a failed notification is ignored and 0 is put back. Code 7
    // notified from inside code 5 puts 5 back.
    const int32_t outer = m_iNotifyDepth > 0 ? event.Get() : 0;
    event.Set(code);
    const bool result = NotifyObservers();
    event.Set(outer);
    return result;
}

} // namespace Vexmira
