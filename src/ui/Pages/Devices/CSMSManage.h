#pragma once

#include "Frame/CBaseFrame.h"

// The stream-media server management page; its tools come with their own part of the client.
class CSMSManage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CSMSManage(QWidget* pParent = nullptr);

    int GetPageType() override;
};
