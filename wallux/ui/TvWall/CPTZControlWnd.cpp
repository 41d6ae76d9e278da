#include "CPTZControlWnd.h"

#include "TvWall/CTvwallPTZControl.h"
#include "ui/TvWall/LibrarySheet.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <quadrel/Quadrel.h>

namespace Wallux
{

namespace
{

const char* const kCommandProperty = "ptzCommand";
constexpr int kDefaultSpeed = 4;

} // namespace

CPTZControlWnd::CPTZControlWnd(QWidget* pParent, int iMode) : CBaseDialog(pParent, false)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setStyleSheet(LibrarySheet());
    SetTitle(tr("PTZ"));
    SetCloseBtnVisible(true);

    auto* pForm = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pForm);
    auto* pPad = new QGridLayout;
    pPad->setSpacing(6);
    struct tagPadKey
    {
        const char* Name;
        const char* Icon;
        int Command;
    };
    const tagPadKey keys[] = {{"m_pBtnLeftUp", "Ptz_UpLeft", QDR_PTZ_UP_LEFT},
                              {"m_pBtnUp", "PTZ_Up", QDR_PTZ_TILT_UP},
                              {"m_pBtnRightUp", "Ptz_UpRight", QDR_PTZ_UP_RIGHT},
                              {"m_pBtnLeft", "Ptz_Left", QDR_PTZ_PAN_LEFT},
                              {"m_pBtnMiddle", "middle", 0},
                              {"m_pBtnRight", "Ptz_Right", QDR_PTZ_PAN_RIGHT},
                              {"m_pBtnLeftDown", "Ptz_DownLeft", QDR_PTZ_DOWN_LEFT},
                              {"m_pBtnDown", "Ptz_Down", QDR_PTZ_TILT_DOWN},
                              {"m_pBtnRightDown", "Ptz_DownRight", QDR_PTZ_DOWN_RIGHT}};
    for (int i = 0; i < 9; ++i)
    {
        QPushButton* pButton =
            AddButton(QString::fromLatin1(keys[i].Name),
                      QStringLiteral(":/images/MainView/PTZ/%1.png").arg(QString::fromLatin1(keys[i].Icon)),
                      QString(), keys[i].Command);
        // The centre key turns nothing on in this panel.
        pButton->setEnabled(keys[i].Command != 0);
        pPad->addWidget(pButton, i / 3, i % 3, Qt::AlignCenter);
    }
    pLayout->addLayout(pPad);

    struct tagLensRow
    {
        QString Label;
        const char* Name;
        int Sub;
        int Add;
    };
    const tagLensRow rows[] = {{tr("Zoom"), "Zoom", QDR_PTZ_ZOOM_OUT, QDR_PTZ_ZOOM_IN},
                               {tr("Focus"), "Focus", QDR_PTZ_FOCUS_NEAR, QDR_PTZ_FOCUS_FAR},
                               {tr("Iris"), "Iris", QDR_PTZ_IRIS_CLOSE, QDR_PTZ_IRIS_OPEN}};
    auto* pLens = new QGridLayout;
    for (int i = 0; i < 3; ++i)
    {
        const QString strName = QString::fromLatin1(rows[i].Name);
        pLens->addWidget(AddButton(QStringLiteral("m_pBtn%1Sub").arg(strName),
                                   QStringLiteral(":/images/MainView/PTZ/subtract.png"), rows[i].Label + " -",
                                   rows[i].Sub),
                         i, 0);
        auto* pLabel = new QLabel(rows[i].Label, pForm);
        pLabel->setAlignment(Qt::AlignCenter);
        pLens->addWidget(pLabel, i, 1);
        pLens->addWidget(AddButton(QStringLiteral("m_pBtn%1Add").arg(strName),
                                   QStringLiteral(":/images/MainView/PTZ/add.png"), rows[i].Label + " +",
                                   rows[i].Add),
                         i, 2);
    }
    pLayout->addLayout(pLens);

    auto* pSpeedRow = new QHBoxLayout;
    pSpeedRow->addWidget(new QLabel(tr("Speed"), pForm));
    m_pSliderSpeed = new QSlider(Qt::Horizontal, pForm);
    m_pSliderSpeed->setObjectName(QStringLiteral("m_pSliderSpeed"));
    m_pSliderSpeed->setRange(1, 7);
    m_pSliderSpeed->setPageStep(1);
    m_pSliderSpeed->setValue(kDefaultSpeed);
    pSpeedRow->addWidget(m_pSliderSpeed);
    pLayout->addLayout(pSpeedRow);
    pLayout->addStretch();
    SetContentWidget(pForm);

    SetAutoClose(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &QWidget::hide);
    SetCurrentPreview(nullptr);
    if (iMode == 1)
        hide();
}

CPTZControlWnd::~CPTZControlWnd()
{
    StopHeldCommand();
}

QPushButton* CPTZControlWnd::AddButton(const QString& strName, const QString& strIcon, const QString& strTip,
                                       int iCommand)
{
    auto* pButton = new QPushButton(this);
    pButton->setObjectName(strName);
    pButton->setIcon(QIcon(strIcon));
    pButton->setIconSize(QSize(21, 21));
    pButton->setFixedSize(28, 28);
    pButton->setToolTip(strTip);
    pButton->setProperty(kCommandProperty, iCommand);
    if (iCommand != 0)
        pButton->installEventFilter(this);
    return pButton;
}

void CPTZControlWnd::SetCurrentPreview(::CTvwallPTZControl* pTarget)
{
    StopHeldCommand();
    m_pTarget.reset(pTarget);
}

int CPTZControlWnd::GetSpeed() const
{
    return m_pSliderSpeed->value();
}

int CPTZControlWnd::ButtonCommand(QObject* pButton) const
{
    return pButton == nullptr ? 0 : pButton->property(kCommandProperty).toInt();
}

bool CPTZControlWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const int iCommand = ButtonCommand(pWatched);
    if (iCommand != 0 && pEvent->type() == QEvent::MouseButtonPress)
    {
        StopHeldCommand();
        // A window that shows no camera takes no command.
        if (m_pTarget && m_pTarget->CanControl() && m_pTarget->PTZControl(iCommand, 0, GetSpeed()))
            m_iHeldCommand = iCommand;
    }
    else if (iCommand != 0 && pEvent->type() == QEvent::MouseButtonRelease)
        StopHeldCommand();
    return CBaseDialog::eventFilter(pWatched, pEvent);
}

void CPTZControlWnd::hideEvent(QHideEvent* pEvent)
{
    // A release that will not come must not leave the camera turning.
    StopHeldCommand();
    CBaseDialog::hideEvent(pEvent);
}

void CPTZControlWnd::StopHeldCommand()
{
    if (m_iHeldCommand != 0 && m_pTarget)
        m_pTarget->PTZControl(m_iHeldCommand, 1, GetSpeed());
    m_iHeldCommand = 0;
}

} // namespace Wallux
