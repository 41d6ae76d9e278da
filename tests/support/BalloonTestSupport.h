#pragma once
// The balloon a dialog shows beside a field it refuses, and OK pressed with the balloon that showed.

#include "Public/CBaseDialog.h"
#include "Public/CToolTip.h"

#include <QAbstractButton>
#include <QTest>

inline QString Balloon()
{
    return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
               ? CToolLabel::Instance()->text()
               : QString();
}

// OK through the button; the balloon it showed (empty when it accepted).
inline QString PressOk(CBaseDialog& dialog)
{
    CToolTip::HideText();
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    return Balloon();
}
