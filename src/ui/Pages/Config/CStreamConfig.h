#pragma once

#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"

namespace Vexmira
{
class CStream;
}

// The camera configuration page; its tools come with their own part of the client.
class CStreamConfig : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CStreamConfig(QWidget* pParent = nullptr);

    int GetPageType() override;
    // Makes the camera the page's current one; false for a camera in no group (or gone).
    bool SelectStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    Vexmira::CHandle<Vexmira::CStream> SelectedStream() const { return m_hSelected; }

private:
    Vexmira::CHandle<Vexmira::CStream> m_hSelected;
};
