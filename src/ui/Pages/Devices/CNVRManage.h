#pragma once

#include "Frame/CBaseFrame.h"

class CTableView;

// The NVR management page: for now the shared NVR list, read-only; its tools come with their own part
// of the client.
class CNVRManage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CNVRManage(QWidget* pParent = nullptr);

    int GetPageType() override;
    CTableView* ListView() const { return m_pList; }

private:
    CTableView* m_pList = nullptr;
};
