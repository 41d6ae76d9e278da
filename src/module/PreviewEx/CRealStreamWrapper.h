#pragma once

#include "PreviewEx/Private/CRealStream.h"
#include "Public/CObserver.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>

namespace Vexmira
{

// One user's hold on a shared live stream: takes the source from the registry, joins the user to it
// and passes the source's connect events on (on the source's connect thread: observers only queue).
// The owner detaches before it attaches again and before it is destroyed.
class CRealStreamWrapper : public CObservableCRealStream, public CObserver
{
public:
    CRealStreamWrapper() = default;
    ~CRealStreamWrapper() override;

    // *pbAttached tells whether the user joined the source.
    void Attach(bool* pbAttached, CRealStreamImpl* pUser, const tagRealStreamParam& param);
    void Detach(CRealStreamImpl* pUser);
    bool MakeKeyFrame();
    // Leaves the buffer untouched without a source.
    void GetStreamHead(uint8_t* pHead);
    int GetStreamHandle();
    // The source's last error; 0 and 1 without a source.
    int GetErrorSource();
    int GetErrorCode();
    bool IsAttached();

    void Update() override;

private:
    // Read without the mutex by Update, which runs on the source's connect thread while Detach may
    // hold the mutex and wait for that thread.
    std::atomic<CRealStream*> m_pStream{nullptr};
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
