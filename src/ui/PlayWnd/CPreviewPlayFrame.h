#pragma once

#include "CBasePreviewPlayFrame.h"

class CVideoSurface;

// A live frame that holds only its video surface and reports the pointer entering and leaving.
class CPreviewPlayFrame : public CBasePreviewPlayFrame
{
    Q_OBJECT

public:
    explicit CPreviewPlayFrame(QWidget* pParent = nullptr);

    CVideoSurface* Surface() const { return m_pSurface; }

signals:
    void MouseEnterSig();
    void MouseLeaveSig();

protected:
    bool event(QEvent* pEvent) override;

private:
    CVideoSurface* m_pSurface;
};
