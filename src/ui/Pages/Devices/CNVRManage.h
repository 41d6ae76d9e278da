#pragma once

#include "Frame/CBaseFrame.h"

// The NVR management page; its tools come with their own part of the client.
class CNVRManage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CNVRManage(QWidget* pParent = nullptr);

    int GetPageType() override;
};
