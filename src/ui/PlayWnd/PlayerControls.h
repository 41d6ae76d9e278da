#pragma once
// What the local and the remote file player do alike: their forms carry the same widgets under the same
// names, so these work on either form with either player.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <cstdint>

namespace PlayerControls
{

// "X1", "X2" ... "X8" for levels 0 to 3, "X1/2" ... "X1/8" below.
inline QString SpeedText(int iLevel)
{
    return iLevel >= 0 ? QString::asprintf("X%d", 1 << iLevel) : QString::asprintf("X1/%d", 1 << -iLevel);
}

// The pressed look of the zoom button while zoom is on.
inline void SetZoomLook(QWidget* pZoom, bool bOn)
{
    SetStyleState(pZoom, "zoomOn", bOn);
}

// CIF or 4CIF: the switch in use disabled, the picture's minimum and the window's size.
template <class Form>
void SetSize(Form& ui, QDialog* pDialog, QPushButton* pCif, QPushButton* p4Cif, bool bFourCif)
{
    pCif->setEnabled(bFourCif);
    p4Cif->setEnabled(!bFourCif);
    ui.m_pFramePlayWnd->setMinimumSize(bFourCif ? QSize(704, 576) : QSize(352, 288));
    pDialog->resize(bFourCif ? QSize(712, 696) : QSize(360, 408));
}

// The picture's events: the speed label keeps to its top right corner, and a release in zoom mode
// hands the dragged rectangle to the player.
template <class Form, class Player> void FollowFrame(Form& ui, Player& player, bool bZoom, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Resize)
    {
        ui.m_pLabelSpeed->move(ui.m_pFramePlayWnd->width() - ui.m_pLabelSpeed->width(), 0);
    }
    else if (pEvent->type() == QEvent::MouseButtonRelease && bZoom)
    {
        const QPointF ptStart = ui.m_pFramePlayWnd->StartPoint();
        const QPointF ptEnd = ui.m_pFramePlayWnd->EndPoint();
        player.SetDisplayRegion(static_cast<float>(ptStart.x()), static_cast<float>(ptStart.y()),
                                static_cast<float>(ptEnd.x()), static_cast<float>(ptEnd.y()));
    }
}

template <class Form, class Player> void OpenVoice(Form& ui, Player& player, bool bOpen, QWidget* pParent)
{
    if (!bOpen)
    {
        return;
    }
    if (player.OpenSound())
    {
        ui.m_pBtnToCloseSound->ShowPopup();
    }
    else
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("CBasePlayWnd", "The video file does not support voice."), pParent,
            false);
    }
}

template <class Form, class Player> void CloseVoice(Form& ui, Player& player, bool bClose)
{
    if (!bClose)
    {
        player.CloseSound();
    }
    ui.m_pBtnToOpenSound->ShowPopup();
}

template <class Form, class Player> void ChangeVolume(Form& ui, Player& player, int iValue)
{
    player.SetVolume(static_cast<uint16_t>(iValue));
    ui.m_pBtnToCloseSound->SetValue(iValue);
}

// The tool tips both bars share, in the local player's translation context.
template <class Form> void SetToolTips(Form& ui)
{
    const auto text = [](const char* pszText)
    { return QCoreApplication::translate("CBasePlayWnd", pszText); };
    ui.m_pBtnPlay->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Play")));
    ui.m_pBtnNormal->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Play")));
    ui.m_pBtnPause->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Pause")));
    ui.m_pBtnStop->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Stop")));
    ui.m_pBtnSlow->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Slow")));
    ui.m_pBtnFast->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Fast")));
    ui.m_pBtnFrame->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Frame")));
    ui.m_pBtnToOpenSound->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Open Sound")));
    ui.m_pBtnToCloseSound->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Close Sound")));
    ui.m_pBtnSnapshot->setToolTip(text(QT_TRANSLATE_NOOP("CBasePlayWnd", "Snapshot")));
}

// Playing: pause offered, the speed and step buttons usable.
template <class Form> void ShowPlaying(Form& ui)
{
    ui.m_pBtnPlay->hide();
    ui.m_pBtnNormal->hide();
    ui.m_pBtnPause->show();
    for (QWidget* pButton : {static_cast<QWidget*>(ui.m_pBtnStop), static_cast<QWidget*>(ui.m_pBtnFast),
                             static_cast<QWidget*>(ui.m_pBtnSlow), static_cast<QWidget*>(ui.m_pBtnFrame)})
    {
        pButton->setEnabled(true);
    }
}

// Paused or stepping: normal speed offered, stop usable.
template <class Form> void ShowPaused(Form& ui)
{
    ui.m_pBtnPlay->hide();
    ui.m_pBtnPause->hide();
    ui.m_pBtnNormal->show();
    ui.m_pBtnStop->setEnabled(true);
}

} // namespace PlayerControls
