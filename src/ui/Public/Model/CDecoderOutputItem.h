#pragma once

#include "InfoMgr/CHandle.h"

#include <QStandardItem>

#include <memory>

namespace Vexmira
{
class CDecOutput;
class CObserverBridge;
} // namespace Vexmira

// An output's row in the TV-wall decoder tree. Its icon and drag state follow the output going
// online and offline; the output notifies on module threads, and the bridge brings each notification
// to the GUI thread, where the item changes.
class CDecoderOutputItem : public QStandardItem
{
public:
    // Built on the GUI thread.
    explicit CDecoderOutputItem(const Vexmira::CHandle<Vexmira::CDecOutput>& hOutput);
    ~CDecoderOutputItem() override;

    Vexmira::CHandle<Vexmira::CDecOutput> GetOutput() const { return m_hOutput; }

private:
    void OnOutputEvent(int iEvent);
    void ShowAvailable(bool bAvailable);

    Vexmira::CHandle<Vexmira::CDecOutput> m_hOutput;
    // Observes the output's link; what it has not delivered yet goes with it when the item goes.
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
};
