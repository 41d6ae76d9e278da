#include "CBroadCastWidget.h"

#include "Public/TsanSync.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CBroadCastThread.h"
#include "DeviceBroadCastModel.h"
#include "Public/ChaseDialog.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMetaType>

using Vexmira::CSingleton;

CBroadCastWidget::CBroadCastWidget(QWidget* pParent)
    : CBaseDialog(pParent, false, false, false, false, true), m_pView(new CTableView)
{
    SetTitle(tr("Broadcast"));
    SetCloseBtnVisible(true);
    SetContentWidget(m_pView);
    if (auto* pLayout = GetContentFrame()->layout())
        pLayout->setContentsMargins(6, 6, 6, 6);
    resize(360, 420);

    CModelMgr* pModels = CSingleton<CModelMgr>::GetInstance();
    m_pModel = qobject_cast<DeviceBroadCastModel*>(pModels->GetModel(CModelMgr::BroadcastModelKey));
    if (m_pModel == nullptr)
    {
        m_pModel = new DeviceBroadCastModel;
        pModels->RegisterModel(CModelMgr::BroadcastModelKey, m_pModel);
        // Only the dialog that made the model runs its header passes.
        connect(m_pModel, &DeviceBroadCastModel::SignalBeginThread, this,
                &CBroadCastWidget::OnBeginBroadCastThread);
    }
    m_pView->setModel(m_pModel);
    m_pView->setRootIsDecorated(false);
    if (auto* pHeader = qobject_cast<CHeaderView*>(m_pView->header()))
    {
        pHeader->SetAutoCheck(false);
        connect(pHeader, &CHeaderView::SignalHeadClicked, m_pModel, &DeviceBroadCastModel::OnHeadClicked);
    }
}

void CBroadCastWidget::OnBeginBroadCastThread()
{
    qRegisterMetaType<QMap<unsigned int, int>>("QMap<unsigned int, int>");
    CBroadCastThread thread(m_pModel);
    connect(&thread, &CBroadCastThread::SignalBroadcastEnd, this, &CBroadCastWidget::OnBroadcastEnd);
    connect(&thread, &CBroadCastThread::SignalRowResult, m_pModel, &DeviceBroadCastModel::OnRowResult);
    ChaseDialog chase(parentWidget(), QStringLiteral(":/images/Loading.gif"), tr("Processing..."), true);
    connect(&thread, &CBroadCastThread::SignalOver, &chase, &ChaseDialog::SetStopChase);
    connect(&chase, &ChaseDialog::SignalCancel, &thread, &CBroadCastThread::OnStopThread,
            Qt::DirectConnection);
    thread.start(QThread::InheritPriority);
    chase.exec();
    thread.wait();
    Vexmira::TsanAcquire(&thread);
    // Results still queued for us arrive before the thread object goes.
    QCoreApplication::sendPostedEvents(m_pModel);
    QCoreApplication::sendPostedEvents(this);
}

void CBroadCastWidget::OnBroadcastEnd(const QMap<unsigned int, int>& mapBroadcast,
                                      const QStringList& lstErrors, bool bAdded)
{
    Vexmira::TsanAcquire(sender());
    m_pModel->EndPass(mapBroadcast);
    QString strNotice = lstErrors.join(QString());
    if (strNotice.isEmpty())
        strNotice = bAdded ? tr("Start broadcast succeed.") : tr("Stop broadcast succeed.");
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strNotice, nullptr, false);
}

#include "moc_CBroadCastWidget.cpp"
