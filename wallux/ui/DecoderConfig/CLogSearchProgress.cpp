/*
 * Takes search progress through OnProgressChanged, which only stores a percentage; a repeating
 * timer then copies it to the bar. The tick that finds 100 or more stops the timer and accepts the
 * dialog, so the bar and the closing lag the search by up to one tick. A rejected dialog is passed
 * on as OnCancel.
 */
#include "CLogSearchProgress.h"

#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Wallux
{

CLogSearchProgress::CLogSearchProgress(QWidget* pParent)
    : CBaseDialog(pParent, Part::BottomFrame | Part::CancelButton)
{
    SetTitle(tr("Progress"));
    setFixedSize(374, 184);
    auto* pLayout = new QVBoxLayout(GetContentFrame());
    pLayout->setContentsMargins(20, 10, 20, 10);
    m_pBar = new QProgressBar(GetContentFrame());
    m_pBar->setObjectName(QStringLiteral("m_pLogSearchProgressBar"));
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    m_pBar->setTextVisible(false);
    pLayout->addStretch();
    pLayout->addWidget(m_pBar);
    pLayout->addStretch();
    connect(this, &QDialog::rejected, this, &CLogSearchProgress::OnCancel);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CLogSearchProgress::UpdateBar);
    m_pTimer->start(TICK_MS);
}

CLogSearchProgress::~CLogSearchProgress()
{
    m_pTimer->stop();
}

void CLogSearchProgress::OnProgressChanged(ProgressInfo struInfo)
{
    // A count of nothing found tells no share.
    if (struInfo.iTotal <= 0)
        return;
    // The factor 1.0 makes the division floating point: 1 of 3 gives 33, where whole numbers would
    // give 0.
    m_iPercent = static_cast<int>(struInfo.iCurrent * 1.0 / struInfo.iTotal * 100.0);
}

void CLogSearchProgress::UpdateBar()
{
    m_pBar->setValue(std::min(m_iPercent, 100));
    if (m_iPercent >= 100)
    {
        // Once: a later tick would accept the closed dialog again.
        m_pTimer->stop();
        accept();
    }
}

} // namespace Wallux
