#include "CProgress.h"

#include "ui_CProgress.h"

#include <QTimer>

CProgress::CProgress(QWidget* pParent) : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::ProgressUi>())
{
    m_pUi->setupUi(m_pContentFrame);
    SetOkBtnVisible(false);
    SetTitle(tr("Progress"));
    setFixedSize(374, 184);
    connect(this, &QDialog::rejected, this, &CProgress::SignalCancel);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CProgress::OnUpdateBar);
    m_pTimer->start(100);
}

CProgress::~CProgress()
{
    m_pTimer->stop();
}

QProgressBar* CProgress::ProgressBar() const
{
    return m_pUi->pProgressBar;
}

QLabel* CProgress::ProgressLabel() const
{
    return m_pUi->pProgressLabel;
}

void CProgress::OnProgressChanged(ProgressInfo struInfo)
{
    OnProgressChanged(struInfo.iCurrent, struInfo.iTotal);
}

void CProgress::OnProgressChanged(int iCurrent, int iTotal)
{
    // A total of zero or less tells nothing; a negative one would give a negative share.
    if (iTotal <= 0)
    {
        return;
    }
    m_iPercent = static_cast<int>(iCurrent * 1.0 / iTotal * 100.0);
    OnUpdateBar();
}

void CProgress::OnUpdateBar()
{
    if (m_iPercent >= 100)
    {
        m_iPercent = 100;
    }
    m_pUi->pProgressBar->setValue(m_iPercent);
    if (m_pUi->pProgressBar->maximum() == m_iPercent)
    {
        // Once: the timer would accept the finished dialog again and again.
        m_pTimer->stop();
        accept();
    }
}

#include "moc_CProgress.cpp"
