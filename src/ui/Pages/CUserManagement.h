#pragma once

#include "Frame/CBaseFrame.h"

// The user management page; its tools come with their own part of the client.
class CUserManagement : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CUserManagement(QWidget* pParent = nullptr);

    int GetPageType() override;
};
