#pragma once

#include "Public/CBaseDialog.h"

class QLabel;

// "Channel Information": which groups hold the camera of an NVR's IP channel.
class CNVRChannelInfoWidget : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CNVRChannelInfoWidget(QWidget* pParent = nullptr);

    QLabel* m_label = nullptr;
};
