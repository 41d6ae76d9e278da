#pragma once

#include "Public/CAtomicValue.h"
#include "Public/CCompactMutex.h"
#include "Public/CPointerList.h"

#include <cstdint>
#include <mutex>

namespace Vexmira
{

class CObserver;

// Subject side of the two-way observer pattern. Observers are attached and detached only through
// CObserver, so that both lists always agree.
//
// Lock rules (CObserver follows the same ones):
// - Notifications of one subject are serialised by the subject's lock, which is held while its
//   observers run. It is re-entrant: inside Update the notifying thread may notify this subject
//   again, attach to it, detach from it, or destroy the observer (also another observer of the same
//   notification); an observer detached meanwhile is not called any more, one attached meanwhile only
//   from the next notification on. Other threads that attach, detach or notify wait until the
//   notification has ended.
// - Lock order is subject before observer: an observer's own lock is held only for its list and never
//   while a subject's lock is taken.
// - Inside Update an observer may notify other subjects down the chain (a handle link re-notifies its
//   observers), never back up it: two threads walking one chain in opposite directions would deadlock.
//   For the same reason Update never waits for a thread that may be notifying this subject.
// - An observer that other threads may notify calls DetachAll first thing in its own destructor, so
//   that no notification reaches it half-destroyed; that call waits for a notification in progress.
// - A subject is never destroyed from inside its own notification.
class CObservable
{
    friend class CObserver;

public:
    CObservable() = default;
    // A copy starts without observers and has its own lock.
    CObservable(const CObservable& other);
    // Copies nothing of the list; the target's observers hear about the change.
    CObservable& operator=(const CObservable& other);
    virtual ~CObservable();

    // Calls every observer in list order; throws CError kind 1 afterwards when one of them threw.
    bool NotifyObservers();
    bool HasObserver(CObserver* observer) const;
    // The code of the notification in progress, for a reader that knows the subject only by this base
    // (the TV-wall library reads the program's cameras so); 0 for subjects without one.
    virtual int32_t CurrentEvent() const { return 0; }

protected:
    // For subjects that set more than the event before notifying: held across set, notify and clear,
    // so every observer reads what belongs to the notification it is called for.
    std::unique_lock<CCompactRecursiveMutex> LockNotifications() const;
    // Sets the event, notifies and clears it again under the notification lock. A notification made
    // from inside another one of this subject puts the outer event back instead of clearing it. When
    // an observer failed the CError propagates and the field keeps the code.
    bool NotifyWithEvent(CAtomicValue<int32_t>& event, int32_t code);
    // An observer has just left the list (its own Detach or its destructor), with the subject's lock
    // held; a subject that keeps a raw pointer to an observer lets it go here.
    virtual void OnObserverDetached(CObserver* observer) { (void)observer; }

private:
    // Both entered with the lock held.
    void Attach(CObserver* observer);
    void Detach(CObserver* observer);

    // Entries detached during a notification are set to null and erased once it has ended, so the
    // running loop never loses its place.
    CPointerList<CObserver> m_lstObservers;
    int m_iNotifyDepth = 0;
    mutable CCompactRecursiveMutex m_mutex;
};

} // namespace Vexmira
