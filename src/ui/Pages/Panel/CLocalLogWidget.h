#pragma once

#include "Frame/CBaseFrame.h"

// The local log search page; its tools come with their own part of the client.
class CLocalLogWidget : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CLocalLogWidget(QWidget* pParent = nullptr);

    int GetPageType() override;
};
