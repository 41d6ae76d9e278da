/*
 * Shows the broadcast model in a table and turns a click on its header box into a pass over the
 * devices. The click goes to the model's BeginPass; if that agrees, a worker thread does the pass
 * while a wait dialog is shown. Results travel by signal from the worker to the model, not to this
 * dialog, and EndPass closes what BeginPass opened. The model is shared through CModelMgr, so a
 * dialog opened later finds the state the earlier one left.
 */
#include "CBroadCastWidget.h"

#include "Public/TsanSync.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CBroadCastThread.h"
#include "DeviceBroadCastModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/OffGuiThread.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"

#include <QGridLayout>
#include <QMetaType>
#include <QPointer>

#include <memory>

using Vexmira::CSingleton;

CBroadCastWidget::CBroadCastWidget(QWidget* pParent) : CBaseDialog(pParent, Parts()), m_pView(new CTableView)
{
    SetTitle(tr("Broadcast"));
    SetCloseBtnVisible(true);
    SetContentWidget(m_pView);
    if (auto* pLayout = GetContentFrame()->layout())
        pLayout->setContentsMargins(6, 6, 6, 6);
    resize(360, 420);

    CModelMgr* pModels = CSingleton<CModelMgr>::GetInstance();
    m_pModel = qobject_cast<DeviceBroadCastModel*>(pModels->GetModel(CModelMgr::BroadcastModelKey));
    // The first dialog creates and registers the model; later ones take the registered one, with
    // its broadcast handles.
    if (m_pModel == nullptr)
    {
        m_pModel = new DeviceBroadCastModel;
        pModels->RegisterModel(CModelMgr::BroadcastModelKey, m_pModel);
    }
    m_pView->setModel(m_pModel);
    m_pView->setRootIsDecorated(false);
    if (auto* pHeader = qobject_cast<CHeaderView*>(m_pView->header()))
    {
        pHeader->SetAutoCheck(false);
        connect(pHeader, &CHeaderView::SignalHeadClicked, this, &CBroadCastWidget::OnHeadClicked);
    }
}

void CBroadCastWidget::OnHeadClicked(int iState)
{
    if (m_pModel->BeginPass(iState))
        OnBeginBroadCastThread();
}

void CBroadCastWidget::OnBeginBroadCastThread()
{
    // The closing signal crosses threads, so Qt queues copies of its arguments and must know the
    // map type by name.
    qRegisterMetaType<QMap<unsigned int, int>>("QMap<unsigned int, int>");
    // The pass may outlive this dialog after a Cancel: what it did goes to the model, which outlives
    // both, so that no broadcast handle it opened is lost. The thread deletes itself once joined.
    auto* pThread = new CBroadCastThread(m_pModel);
    DeviceBroadCastModel* pModel = m_pModel;
    // Shared because the lambda below can run after this function has returned, when a plain local
    // would be gone.
    auto pCancelled = std::make_shared<bool>(false); // GUI thread only
    connect(pThread, &CBroadCastThread::SignalRowResult, pModel, &DeviceBroadCastModel::OnRowResult);
    // The model is the receiver and the lambda does not capture this, which is why ShowPassNotice
    // is static: the dialog may be destroyed before the pass ends.
    connect(pThread, &CBroadCastThread::SignalBroadcastEnd, pModel,
            [pModel, pCancelled, pMark = static_cast<const void*>(pThread)](
                const QMap<unsigned int, int>& mapBroadcast, const QStringList& lstErrors, bool bAdded)
            {
                Vexmira::TsanAcquire(pMark);
                pModel->EndPass(mapBroadcast);
                // A cancelled pass's late end is not announced; its refusals are in the event list.
                if (!*pCancelled)
                    ShowPassNotice(lstErrors, bAdded);
            });
    Vexmira::MarkThreadEnd(pThread);
    // Queued, so the deletion runs from the event loop of the thread that created pThread, after
    // the worker has been joined.
    connect(
        pThread, &QThread::finished, pThread,
        [pThread]
        {
            Vexmira::WaitJoined(pThread);
            pThread->deleteLater();
        },
        Qt::QueuedConnection);
    bool bStarted = false;
    // The wait dialog handles events, so the deletion above may already have happened when it
    // returns; the QPointer is then null.
    QPointer<CBroadCastThread> pAlive(pThread);
    const bool bEnded = WaitBehindDialog(parentWidget(), {tr("Processing..."), true}, *pThread,
                                         [pThread, &bStarted]
                                         {
                                             bStarted = true;
                                             pThread->start(QThread::InheritPriority);
                                         });
    if (bEnded)
        return;
    *pCancelled = true;
    // A thread that was not started sends no finished signal, so it is deleted here, and the pass
    // is closed with the map unchanged.
    if (!bStarted)
    {
        delete pThread;
        pModel->EndPass(pModel->BroadcastMap());
    }
    else if (pAlive)
    {
        // It stops after the row at hand; the rows it did still reach the model.
        pAlive->OnStopThread();
    }
}

// One error text is enough to replace the success message; the texts are joined without a
// separator.
void CBroadCastWidget::ShowPassNotice(const QStringList& lstErrors, bool bAdded)
{
    QString strNotice = lstErrors.join(QString());
    if (strNotice.isEmpty())
        strNotice = bAdded ? tr("Start broadcast succeed.") : tr("Stop broadcast succeed.");
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strNotice, nullptr, false);
}

#include "moc_CBroadCastWidget.cpp"
