#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CObserver.h"

#include <QStandardItem>

#include <memory>

class QObject;

namespace Vexmira
{
class CDecOutput;
}

// An output's row in the TV-wall decoder tree. Its icon and drag state follow the output going
// online and offline; the output notifies on module threads, and the item changes on the GUI thread.
class CDecoderOutputItem : public QStandardItem, public Vexmira::CObserver
{
public:
    // Built on the GUI thread.
    explicit CDecoderOutputItem(const Vexmira::CHandle<Vexmira::CDecOutput>& hOutput);
    ~CDecoderOutputItem() override;

    void Update() override;

    Vexmira::CHandle<Vexmira::CDecOutput> GetOutput() const { return m_hOutput; }

private:
    void ShowAvailable(bool bAvailable);

    Vexmira::CHandle<Vexmira::CDecOutput> m_hOutput;
    // Lives on the GUI thread; what Update queues runs there, and goes with it when the item goes.
    std::unique_ptr<QObject> m_pReceiver;
};
