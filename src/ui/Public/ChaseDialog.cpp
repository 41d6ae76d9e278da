/*
 * Shows an animation until a stop request or a cancel ends the dialog. SetStopChase and
 * OnSlotRejectChase just record a request, which the timer's next UpdateInfo turns into accept or
 * reject; OnImmediatelyStopChase accepts without that wait.
 */
#include "ChaseDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QTimer>

ChaseDialog::ChaseDialog(QWidget* pParent, const QString& strMovieFile, const QString& strTitle,
                         bool bCancelAllowed)
    : CBaseDialog(pParent, bCancelAllowed ? Parts(Part::BottomFrame) | Part::CancelButton : Parts()),
      m_pPollTimer(new QTimer(this)), m_pAnimation(new QLabel)
{
    SetTitle(strTitle);
    auto* pLayout = new QGridLayout(m_pContentFrame);
    auto* pMovie = new QMovie(strMovieFile, QByteArray(), this);
    m_pAnimation->setMovie(pMovie);
    pMovie->start();
    // The label was made without a parent; adding it to the layout gives it to the content frame.
    pLayout->addWidget(m_pAnimation, 0, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    // Fires for every rejection, so one asked for through OnSlotRejectChase emits SignalCancel
    // too.
    connect(this, &QDialog::rejected, this, &ChaseDialog::SignalCancel);
    setFixedSize(280, 190);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(m_pPollTimer, &QTimer::timeout, this, &ChaseDialog::UpdateInfo);
    m_pPollTimer->start(PollMs);
}

ChaseDialog::~ChaseDialog()
{
    m_pPollTimer->stop();
}

void ChaseDialog::UpdateInfo()
{
    if (m_nStopRequest == 1)
    {
        accept();
    }
    else if (m_nStopRequest == 0)
    {
        reject();
    }
    // Back to "no request", so that one request is carried out once.
    m_nStopRequest = -1;
}

void ChaseDialog::SetStopChase()
{
    m_nStopRequest = 1;
}

void ChaseDialog::OnSlotRejectChase()
{
    m_nStopRequest = 0;
}

void ChaseDialog::OnImmediatelyStopChase()
{
    m_nStopRequest = 1;
    accept();
}

void ChaseDialog::keyPressEvent(QKeyEvent* pEvent)
{
    // The hidden OK button would end the wait before the job has; only the job or Cancel ends it.
    KeyPressIgnoringOk(pEvent);
}

#include "moc_ChaseDialog.cpp"
