/*
 * Builds the popup's fixed row of tool buttons from a table and exposes them as public pointers.
 * The constructor creates them, so the owner can connect to them straight away.
 */
#include "CEMapPreviewBottom.h"

#include "MainView/CPreviewPlayBottom.h"

#include <QCoreApplication>
#include <QIcon>
#include <QToolButton>

CEMapPreviewBottom::CEMapPreviewBottom(QWidget* pParent) : CPlayWndBottom(pParent)
{
    CreateButtons();
    resize(44, 28);
}

CEMapPreviewBottom::~CEMapPreviewBottom() = default;

void CEMapPreviewBottom::CreateButtons()
{
    struct Button
    {
        // Address of the member that receives the new button, so one loop fills all the pointers.
        QToolButton** ppButton;
        const char* pszIcon;
        const char* pszTip;
    };
    const Button buttons[] = {
        {&m_pBtnSnapshot, ":/images/MainView/Preview/snapshot.png", QT_TR_NOOP("Snapshot")},
        {&m_pBtnRecord, ":/images/MainView/Preview/record.png", QT_TR_NOOP("Record")},
        {&m_pBtnVoiceTalk, ":/images/MainView/Preview/speech.png", QT_TR_NOOP("Voice Talk")},
        {&m_pBtnEZoom, ":/images/MainView/Preview/eZoom.png", QT_TR_NOOP("Digital Zoom")},
        {&m_pBtnPTZ, ":/images/MainView/Preview/PTZ.png", QT_TR_NOOP("PTZ")},
        {&m_pBtnStreamConfig, ":/images/MainView/Preview/stream_configure.png",
         QT_TR_NOOP("Camera Configure")},
        {&m_pBtnSound, ":/images/public/Volume/CloseSound.png", QT_TR_NOOP("Voice")},
    };
    // Keeps the table's order, which is the order handed to SetButtons; the left group stays
    // empty.
    QList<QToolButton*> right;
    for (const Button& button : buttons)
    {
        auto* pButton = new QToolButton(this);
        pButton->setMinimumSize(25, 25);
        pButton->setMaximumSize(25, 25);
        pButton->setIcon(QIcon(QString::fromLatin1(button.pszIcon)));
        // QT_TR_NOOP only marks the text for translation; the lookup happens here, under the class
        // name as context.
        pButton->setToolTip(QCoreApplication::translate("CEMapPreviewBottom", button.pszTip));
        *button.ppButton = pButton;
        right << pButton;
    }
    HideAllButtons();
    SetButtons(QList<QToolButton*>(), right);
    UpdateLayout();
}

void CEMapPreviewBottom::HideAllButtons()
{
    for (QToolButton* pButton : {m_pBtnSnapshot, m_pBtnRecord, m_pBtnVoiceTalk, m_pBtnEZoom, m_pBtnPTZ,
                                 m_pBtnStreamConfig, m_pBtnSound})
    {
        // The pointers are null until CreateButtons has run.
        if (pButton != nullptr)
        {
            pButton->hide();
        }
    }
}

void CEMapPreviewBottom::SetEZoomOn(bool bOn)
{
    CPreviewPlayBottom::SetButtonActive(m_pBtnEZoom, bOn);
}
