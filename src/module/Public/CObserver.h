#pragma once

#include <list>
#include <memory>

namespace boost
{
class shared_mutex;
}

namespace Vexmira
{

class CObservable;

// Listener side of the observer pattern; it remembers its subjects so that whichever side goes first
// undoes the link on both sides. Lock order: observer before subject.
class CObserver
{
public:
    CObserver();
    // The copy observes the same subjects.
    CObserver(const CObserver& other);
    CObserver& operator=(const CObserver& other);
    virtual ~CObserver();

    // Called by each subject it observes; the subject's read lock is held, so the observer must not
    // attach to or detach from that subject here.
    virtual void Update() = 0;

    void Attach(CObservable* subject);
    void Detach(CObservable* subject);

private:
    std::list<CObservable*> SubjectsCopy() const;

    std::list<CObservable*> m_lstSubjects;
    std::unique_ptr<boost::shared_mutex> m_pLock;
};

} // namespace Vexmira
