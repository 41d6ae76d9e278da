#pragma once

#include <list>
#include <memory>

namespace boost
{
class shared_mutex;
}

namespace Vexmira
{

class CObserver;

// Subject side of the two-way observer pattern. Observers are attached and detached only through
// CObserver, so that both lists always agree.
class CObservable
{
    friend class CObserver;

public:
    CObservable();
    // A copy starts without observers and has its own lock.
    CObservable(const CObservable& other);
    // Copies nothing of the list; the target's observers hear about the change.
    CObservable& operator=(const CObservable& other);
    virtual ~CObservable();

    // Calls every observer in list order under the read lock; throws CError kind 1 afterwards when
    // one of them threw.
    bool NotifyObservers();
    // Takes the read lock, as a notification does.
    bool HasObserver(CObserver* observer) const;

private:
    void Attach(CObserver* observer);
    void Detach(CObserver* observer);

    std::list<CObserver*> m_lstObservers;
    std::unique_ptr<boost::shared_mutex> m_pLock;
};

} // namespace Vexmira
