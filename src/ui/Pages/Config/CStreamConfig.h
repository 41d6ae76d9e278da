#pragma once

#include "Frame/CBaseFrame.h"

// The camera configuration page; its tools come with their own part of the client.
class CStreamConfig : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CStreamConfig(QWidget* pParent = nullptr);

    int GetPageType() override;
};
