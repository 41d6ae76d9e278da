#pragma once

#include "Frame/CBaseFrame.h"

// The the electronic map page; its tools come with their own part of the client.
class CElectronicMap : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CElectronicMap(QWidget* pParent = nullptr);

    int GetPageType() override;
};
