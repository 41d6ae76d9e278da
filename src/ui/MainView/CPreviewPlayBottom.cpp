/*
 * Builds the buttons of a live window's lower bar once and then sorts them into a left and a right
 * group for the mode in force. SetMode() only fills the two lists and marks the layout as pending;
 * ApplyButtons() hands them to the base bar, at once if the bar is visible and otherwise from
 * showEvent(). The tracking-zoom flags are plain stored values, so a change to them shows after
 * the next SetMode().
 */
#include "CPreviewPlayBottom.h"

#include "Public/CSlider.h"
#include "Public/ImageIcon.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>
#include <QIcon>
#include <QToolButton>

CPreviewPlayBottom::CPreviewPlayBottom(QWidget* pParent) : CPlayWndBottom(pParent)
{
    CreateButtons();
    for (QWidget* pWidget : m_listButtons)
    {
        pWidget->hide();
    }
    SetMode(0, false);
}

void CPreviewPlayBottom::SetButtonActive(QToolButton* pButton, bool bActive)
{
    SetStyleState(pButton, "active", bActive);
}

// Makes a button and enters it in m_listButtons, the list from which ApplyButtons() hides what the
// mode leaves out; a button missing there would stay on show in the wrong mode. The tip arrives as
// the untranslated text marked by QT_TR_NOOP and is looked up here under the class's own context.
// Play controls are 36 by 22, the other tools 25 by 25.
QToolButton* CPreviewPlayBottom::AddButton(const char* pszIcon, const char* pszTip, bool bPlayControl)
{
    auto* pButton = new QToolButton(this);
    pButton->setIcon(GetCachedIcon(pszIcon));
    pButton->setToolTip(QCoreApplication::translate("CPreviewPlayBottom", pszTip));
    pButton->setFixedSize(bPlayControl ? QSize(36, 22) : QSize(25, 25));
    pButton->setProperty("playControl", bPlayControl);
    m_listButtons << pButton;
    return pButton;
}

void CPreviewPlayBottom::CreateButtons()
{
    m_pQuickAddTag =
        AddButton(":/images/MainView/Preview/QuickAddTag.png", QT_TR_NOOP("Quick Add Tag"), false);
    m_pCustomAddTag =
        AddButton(":/images/MainView/Preview/CustomAddTag.png", QT_TR_NOOP("Custom Add Tag"), false);
    m_pDownLoadTag =
        AddButton(":/images/MainView/Preview/DownLoadTag.png", QT_TR_NOOP("DownLoad Tag"), false);
    m_pSnapshot = AddButton(":/images/MainView/Preview/snapshot.png", QT_TR_NOOP("Snapshot"), false);
    m_pRecord = AddButton(":/images/MainView/Preview/record.png", QT_TR_NOOP("Start Recording"), false);
    m_pTalk = AddButton(":/images/MainView/Preview/speech.png", QT_TR_NOOP("Start Talking"), false);
    m_pEZoom = AddButton(":/images/MainView/Preview/eZoom.png", QT_TR_NOOP("Digital Zoom"), false);
    m_pPTZ = AddButton(":/images/MainView/Preview/PTZ.png", QT_TR_NOOP("PTZ"), false);
    m_pStreamState =
        AddButton(":/images/MainView/Preview/StreamState.png", QT_TR_NOOP("Camera State"), false);
    m_pStreamConfig =
        AddButton(":/images/MainView/Preview/stream_configure.png", QT_TR_NOOP("Camera Configure"), false);
    m_pStop = AddButton(":/images/MainView/ButtonIcon/StopViewing.png", QT_TR_NOOP("Stop Preview"), false);
    m_pSwitch = AddButton(":/images/MainView/Preview/playback.png", QT_TR_NOOP("Switch"), false);
    m_pSound = AddButton(":/images/public/Volume/CloseSound.png", QT_TR_NOOP("Open Sound"), false);
    m_pPlaybackSound = AddButton(":/images/public/Volume/CloseSound.png", QT_TR_NOOP("Open Voice"), false);
    m_pPlaybackRecord =
        AddButton(":/images/MainView/Preview/record.png", QT_TR_NOOP("Start Recording"), false);
    m_pPlaybackSnapshot = AddButton(":/images/MainView/Preview/snapshot.png", QT_TR_NOOP("Snapshot"), false);
    m_pPlay = AddButton(":/images/MainView/PlayBack/play.png", QT_TR_NOOP("Play"), true);
    m_pPlaybackStop = AddButton(":/images/MainView/PlayBack/stop.png", QT_TR_NOOP("Stop"), true);
    m_pFast = AddButton(":/images/MainView/PlayBack/playfastly.png", QT_TR_NOOP("Fast"), true);
    m_pSlow = AddButton(":/images/MainView/PlayBack/playslowly.png", QT_TR_NOOP("Slow"), true);
    m_pFrame = AddButton(":/images/MainView/PlayBack/forwardplay.png", QT_TR_NOOP("Single Frame"), true);
    m_pTrackingZoom = AddButton(":/images/MainView/Preview/in.png", QT_TR_NOOP("tracking zoom ratio"), false);
    m_pQuickAddTag->setEnabled(false);
    m_pCustomAddTag->setEnabled(false);

    m_pTrackSlider = new CSlider(Qt::Horizontal, this);
    m_pTrackSlider->setRange(1, 15);
    m_pTrackSlider->SetShowValueTip(true);
    // The slider does not come from AddButton(), so it joins the list by hand to be hidden with
    // the rest.
    m_listButtons << m_pTrackSlider;
}

// Playback wins over tracking zoom, and tracking zoom over the live tools. With iMode 1 and
// bShowTags true the right group gets three tag buttons and then four playback ones; with iMode 0
// and tracking zoom on, only the slider and a button reading "Return" are left. The one
// m_pTrackingZoom button serves both ways, so its icon and tip are set again in each branch that
// lists it.
void CPreviewPlayBottom::SetMode(int iMode, bool bShowTags)
{
    m_listLeft.clear();
    m_listRight.clear();
    if (iMode != 0)
    {
        m_listLeft << m_pPlay << m_pPlaybackStop << m_pSlow << m_pFast << m_pFrame;
        if (bShowTags)
        {
            m_listRight << m_pQuickAddTag << m_pCustomAddTag << m_pDownLoadTag;
        }
        m_listRight << m_pPlaybackSnapshot << m_pPlaybackRecord << m_pSwitch << m_pPlaybackSound;
    }
    else if (m_bTrackingZoom)
    {
        m_listLeft << m_pTrackSlider;
        m_pTrackingZoom->setIcon(GetCachedIcon(":/images/MainView/Preview/out.png"));
        m_pTrackingZoom->setToolTip(QCoreApplication::translate("CPreviewPlayBottom", "Return"));
        m_listRight << m_pTrackingZoom;
    }
    else
    {
        m_listRight << m_pSnapshot << m_pRecord << m_pTalk << m_pEZoom << m_pPTZ << m_pStreamState
                    << m_pStreamConfig << m_pStop << m_pSwitch << m_pSound;
        if (m_bTrackingZoomAvailable)
        {
            m_pTrackingZoom->setIcon(GetCachedIcon(":/images/MainView/Preview/in.png"));
            m_pTrackingZoom->setToolTip(
                QCoreApplication::translate("CPreviewPlayBottom", "tracking zoom ratio"));
            m_listRight << m_pTrackingZoom;
        }
    }
    m_iMode = iMode;
    // Showing a button polishes it against the whole style sheet; most windows of the pool are never seen,
    // so a hidden bar puts its buttons up when it shows.
    m_bLayoutPending = true;
    if (isVisible())
    {
        ApplyButtons();
    }
}

void CPreviewPlayBottom::ApplyButtons()
{
    m_bLayoutPending = false;
    for (QWidget* pWidget : m_listButtons)
    {
        // Leftovers of the previous mode are hidden before the new groups are laid out.
        if (!m_listLeft.contains(pWidget) && !m_listRight.contains(pWidget))
        {
            pWidget->hide();
        }
    }
    SetButtons(m_listLeft, m_listRight);
    UpdateLayout();
}

void CPreviewPlayBottom::showEvent(QShowEvent* pEvent)
{
    // The buttons are put up before the base class handles the show, so the bar appears with the
    // groups of the last SetMode().
    if (m_bLayoutPending)
    {
        ApplyButtons();
    }
    CPlayWndBottom::showEvent(pEvent);
}

#include "moc_CPreviewPlayBottom.cpp"
