#pragma once

#include "Frame/CBaseFrame.h"

// The remote playback page; its tools come with their own part of the client.
class CPlayBackWidget : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CPlayBackWidget(QWidget* pParent = nullptr);

    int GetPageType() override;
};
