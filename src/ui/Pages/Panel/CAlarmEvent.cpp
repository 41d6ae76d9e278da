#include "CAlarmEvent.h"

#include "Frame/PageTypes.h"
#include "Public/Model/CModelMgr.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
constexpr int EVENT_MODEL_KEY = 10;

void Repolish(QWidget* pWidget)
{
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
    pWidget->update();
}
} // namespace

CAlarmEvent::CAlarmEvent(QWidget* pParent) : CBaseFrame(pParent)
{
    setObjectName("CAlarmEvent");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pHeader = new QFrame(this);
    pHeader->setObjectName("pAlarmHeader");
    pHeader->setFixedHeight(DOCKED_HEIGHT);
    auto* pHeaderLayout = new QHBoxLayout(pHeader);
    pHeaderLayout->setContentsMargins(8, 0, 6, 0);
    m_pTitleLabel = new QLabel(tr("Alarm Event"), pHeader);
    m_pTitleLabel->setObjectName("pAlarmTitleLabel");
    pHeaderLayout->addWidget(m_pTitleLabel);
    pHeaderLayout->addStretch(1);
    m_pRaiseBtn = new QPushButton(pHeader);
    m_pRaiseBtn->setObjectName("pAlarmRaiseBtn");
    m_pRaiseBtn->setFixedSize(20, 20);
    m_pRaiseBtn->setToolTip(tr("Show the event list"));
    m_pRaiseBtn->setProperty("raised", false);
    m_pMaxBtn = new QPushButton(pHeader);
    m_pMaxBtn->setObjectName("pAlarmMaxBtn");
    m_pMaxBtn->setFixedSize(20, 20);
    m_pMaxBtn->setToolTip(tr("Show in a tab"));
    pHeaderLayout->addWidget(m_pRaiseBtn);
    pHeaderLayout->addWidget(m_pMaxBtn);
    pLayout->addWidget(pHeader);
    m_pEventView = new QTableView(this);
    m_pEventView->setObjectName("pEventView");
    m_pEventView->horizontalHeader()->setStretchLastSection(true);
    m_pEventView->verticalHeader()->hide();
    m_pEventView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pEventView->hide();
    pLayout->addWidget(m_pEventView, 1);
    setFixedHeight(DOCKED_HEIGHT);
    AttachModel();
    connect(m_pRaiseBtn, &QPushButton::clicked, this, &CAlarmEvent::OnRaiseClicked);
    connect(m_pMaxBtn, &QPushButton::clicked, this, &CAlarmEvent::OnMaxClicked);
}

int CAlarmEvent::GetPageType()
{
    return PageType::AlarmEvent;
}

void CAlarmEvent::AttachModel()
{
    // The event list is built with the shared models; a panel built before them attaches later.
    if (m_pEventView->model() == nullptr)
    {
        if (QAbstractItemModel* pModel =
                Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(EVENT_MODEL_KEY))
        {
            m_pEventView->setModel(pModel);
        }
    }
}

void CAlarmEvent::SetRaised(bool bRaised)
{
    m_bRaised = bRaised;
    AttachModel();
    m_pEventView->setVisible(bRaised);
    setFixedHeight(bRaised ? RAISED_HEIGHT : DOCKED_HEIGHT);
    m_pRaiseBtn->setProperty("raised", bRaised);
    Repolish(m_pRaiseBtn);
    emit Raise(bRaised);
}

void CAlarmEvent::OnRaiseClicked()
{
    SetRaised(!m_bRaised);
}

void CAlarmEvent::OnMaxClicked()
{
    emit ShowMaxSize();
    emit ShowAlarmToTab(PageType::AlarmEvent);
}

void CAlarmEvent::OnMaxsizeState()
{
    m_bRaised = false;
    AttachModel();
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    m_pRaiseBtn->hide();
    m_pMaxBtn->hide();
    m_pEventView->show();
}

void CAlarmEvent::Dock()
{
    show();
    m_pRaiseBtn->show();
    m_pMaxBtn->show();
    SetRaised(false);
}

#include "moc_CAlarmEvent.cpp"
