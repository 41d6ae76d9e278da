#pragma once

#include "Frame/CBaseFrame.h"

// The event search page; its tools come with their own part of the client.
class CEventSearch : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CEventSearch(QWidget* pParent = nullptr);

    int GetPageType() override;
};
