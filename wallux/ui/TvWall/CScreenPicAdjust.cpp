/*
 * Turns presses on a direction pad into picture offsets for one monitor. The event filter hands a
 * press to Move, which changes the offset by the slider's step, and Send has the controller
 * prepare a job for it. Jobs wait in a queue, and SendNext runs them in the background one at a
 * time, each completion starting the next. SetMonitorInfoID has to come before the first press,
 * since jobs are prepared for the stored id.
 */
#include "ui/TvWall/CScreenPicAdjust.h"

#include "ui_dlgScreenPicAdjust.h"

#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "ui/TvWall/LibrarySheet.h"

#include <QEvent>

namespace Wallux
{

CScreenPicAdjust::CScreenPicAdjust(QWidget* pParent)
    : CBaseDialog(pParent, Part::BottomFrame), m_pForm(std::make_unique<Ui::dlgScreenPicAdjust>())
{
    UseLibraryLook(*this);
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    SetContentWidget(pContent);
    SetCloseBtnVisible(true);
    SetTitle(QStringLiteral("Picture Adjust"));
    setFixedSize(258, 259);
    m_pForm->m_pSliderSpeed->SetShowValueTip(true);
    m_pForm->m_pSliderSpeed->setRange(1, 100);
    m_pForm->m_pSliderSpeed->setValue(50);
    m_pForm->m_plabelPosition->setText(QStringLiteral("(0, 0)"));
    for (QPushButton* pButton : {m_pForm->m_pBtnLeftUp, m_pForm->m_pBtnUp, m_pForm->m_pBtnRightUp,
                                 m_pForm->m_pBtnLeft, m_pForm->m_pBtnMiddle, m_pForm->m_pBtnRight,
                                 m_pForm->m_pBtnLeftDown, m_pForm->m_pBtnDown, m_pForm->m_pBtnRightDown})
        pButton->installEventFilter(this);
    // Move has no branch for the corners, so a diagonal press would have no effect.
    for (QPushButton* pCorner :
         {m_pForm->m_pBtnLeftUp, m_pForm->m_pBtnLeftDown, m_pForm->m_pBtnRightUp, m_pForm->m_pBtnRightDown})
        pCorner->hide();
    connect(m_pForm->m_ppushButtonAdd, &QPushButton::clicked, this, &CScreenPicAdjust::OnIncrease);
    connect(m_pForm->m_ppushButtonSub, &QPushButton::clicked, this, &CScreenPicAdjust::OnDecrease);
}

CScreenPicAdjust::~CScreenPicAdjust() = default;

bool CScreenPicAdjust::SetMonitorInfoID(const MONITORINFO_ID& id)
{
    // An id of -1 is refused and the previous one stays in place.
    if (id.id == -1)
        return false;
    m_monitorId = id;
    return true;
}

QAbstractButton* CScreenPicAdjust::PadButton(const char* pszName) const
{
    return findChild<QAbstractButton*>(QString::fromLatin1(pszName));
}

QSlider* CScreenPicAdjust::StepSlider() const
{
    return m_pForm->m_pSliderSpeed;
}

QLabel* CScreenPicAdjust::PositionLabel() const
{
    return m_pForm->m_plabelPosition;
}

bool CScreenPicAdjust::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A press moves at once; holding the button does not repeat.
    if (pEvent->type() == QEvent::MouseButtonPress)
        if (auto* pButton = qobject_cast<QWidget*>(pWatched); pButton != nullptr && pButton->isVisible())
            Move(pWatched);
    return CBaseDialog::eventFilter(pWatched, pEvent);
}

void CScreenPicAdjust::Move(QObject* pButton)
{
    const int iStep = m_pForm->m_pSliderSpeed->value();
    int iX = m_iX;
    int iY = m_iY;
    if (pButton == m_pForm->m_pBtnUp)
        iY += iStep;
    else if (pButton == m_pForm->m_pBtnDown)
        iY -= iStep;
    else if (pButton == m_pForm->m_pBtnLeft)
        iX -= iStep;
    else if (pButton == m_pForm->m_pBtnRight)
        iX += iStep;
    else if (pButton == m_pForm->m_pBtnMiddle)
        iX = iY = 0;
    else
        return;
    // At most one axis is off zero, as a change on one clears the other. With step 50, Up from
    // (0,0) gives (0,50) and sends type 3 with 50; Right then gives (50,0) and sends type 2 with
    // 50. The sign goes into the type, so the value sent is not negative. The middle button at
    // (50,0) sends type 2 with 0, and at (0,0) sends nothing.
    if (iX != m_iX)
    {
        m_iX = iX;
        m_iY = 0;
        if (m_iX < 0)
            Send(1, -m_iX);
        else
            Send(2, m_iX);
    }
    else if (iY != m_iY)
    {
        m_iY = iY;
        m_iX = 0;
        if (m_iY < 0)
            Send(4, -m_iY);
        else
            Send(3, m_iY);
    }
    else
        return;
    m_pForm->m_plabelPosition->setText(QStringLiteral("(%1,%2)").arg(m_iX).arg(m_iY));
}

void CScreenPicAdjust::Send(int iType, int iValue)
{
    // Settled as pressed: the big screen's selected member may change while earlier shifts are out.
    std::optional<tagPicAdjustJob> job =
        Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->PreparePicAdjust(m_monitorId, iType, iValue);
    if (!job)
        return;
    m_dqShifts.push_back(std::move(*job));
    if (!m_shift.IsPending())
        SendNext();
}

void CScreenPicAdjust::SendNext()
{
    if (m_dqShifts.empty())
        return;
    // The job is moved into the lambda before the pop below, so the worker owns it once the queue
    // drops its slot.
    m_shift =
        RunInBackground([job = std::move(m_dqShifts.front())]() mutable { CTvwallCtrl::RunPicAdjust(job); },
                        [this]
                        {
                            // Cleared first, so that with an empty queue the next Send finds
                            // nothing pending and starts at once.
                            m_shift = CBackgroundJob();
                            SendNext();
                        });
    m_dqShifts.pop_front();
}

void CScreenPicAdjust::OnIncrease()
{
    // QSlider keeps the value within 1 to 100, so a click at 100 changes nothing.
    m_pForm->m_pSliderSpeed->setValue(m_pForm->m_pSliderSpeed->value() + 1);
}

void CScreenPicAdjust::OnDecrease()
{
    m_pForm->m_pSliderSpeed->setValue(m_pForm->m_pSliderSpeed->value() - 1);
}

} // namespace Wallux
