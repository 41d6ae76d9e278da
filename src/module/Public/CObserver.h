#pragma once

#include "Public/CCompactMutex.h"
#include "Public/CPointerList.h"

#include <mutex>
#include <vector>

namespace Vexmira
{

class CObservable;

// Listener side of the observer pattern; it remembers its subjects so that whichever side goes first
// undoes the link on both sides. The lock rules are those of CObservable: a subject's lock is taken
// before the observer's own, and from inside Update the observer may detach from the subject that
// calls it, or be destroyed, without deadlock.
class CObserver
{
public:
    CObserver() = default;
    // The copy observes the same subjects.
    CObserver(const CObserver& other);
    CObserver& operator=(const CObserver& other);
    virtual ~CObserver();

    // Called by each subject it observes, on the notifying thread, with that subject's lock held.
    virtual void Update() = 0;

    void Attach(CObservable* subject);
    void Detach(CObservable* subject);
    // Detaches from every subject. An observer that other threads notify calls it first thing in
    // its own destructor: by the time ~CObserver runs, the derived part Update needs is gone.
    void DetachAll();

private:
    std::vector<CObservable*> SubjectsCopy() const;
    bool Observes(CObservable* subject) const;

    CPointerList<CObservable> m_lstSubjects;
    mutable CCompactMutex m_mutex;
};

} // namespace Vexmira
