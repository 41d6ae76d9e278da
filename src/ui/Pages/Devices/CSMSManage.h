#pragma once

#include "Frame/CBaseFrame.h"

class CTableView;

// The stream-media server management page: for now the shared server list, read-only; its tools come
// with their own part of the client.
class CSMSManage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CSMSManage(QWidget* pParent = nullptr);

    int GetPageType() override;
    CTableView* ListView() const { return m_pList; }

signals:
    // A server's configuration was accepted: pages showing a camera's server read it again.
    void ConfigFinished();

private:
    CTableView* m_pList = nullptr;
};
