#include "DisplayMainFrame.h"

#include "WalluxPaths.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/DecRc/DECRCCDecoderFactory.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"
#include "module/ResourceData/CMatrixDataProcess.h"
#include "module/ResourceData/WalluxDatabase.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CWallFrameSignals.h"
#include "module/WalluxGuard.h"
#include <quadrel/Quadrel.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <atomic>
#include <cstring>
#include <vector>

namespace
{

constexpr int kStreamRole = Qt::UserRole + 1;
constexpr int kGroupRole = Qt::UserRole + 2;

// Whether the library holds one start of the device SDK, so that its release ends only that one.
std::atomic<bool> s_bSdkStarted{false};

Wallux::CGroupStreamCallBack& Groups()
{
    return *Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance();
}

} // namespace

namespace Wallux
{

DisplayMainFrame::DisplayMainFrame(QWidget* pParent) : CBaseFrame(pParent)
{
    setObjectName(QStringLiteral("DisplayMainFrame"));
    // Before any table is touched: the connections open their files in this folder.
    Wallux::SetAppPath(Wallux::ApplicationFolder().toStdString());
    InitModel();

    m_pCameraTree = new QTreeWidget(this);
    m_pCameraTree->setObjectName(QStringLiteral("m_pCameraTree"));
    m_pCameraTree->setHeaderLabel(tr("Camera Group"));
    m_pCameraTree->setMinimumWidth(220);
    m_pCameraTree->setMaximumWidth(300);
    auto* pWall = new QFrame(this);
    pWall->setObjectName(QStringLiteral("m_pWallView"));
    pWall->setFrameShape(QFrame::StyledPanel);
    m_pWallHint = new QLabel(tr("No wall screen is configured yet."), pWall);
    m_pWallHint->setObjectName(QStringLiteral("m_pWallHint"));
    m_pWallHint->setAlignment(Qt::AlignCenter);
    m_pWallHint->setWordWrap(true);
    auto* pWallLayout = new QVBoxLayout(pWall);
    pWallLayout->addWidget(m_pWallHint);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_pCameraTree);
    pLayout->addWidget(pWall, 1);

    connect(this, &DisplayMainFrame::RefreshFrameSiganl, this, &DisplayMainFrame::OnRefreshFrame,
            Qt::QueuedConnection);
    connect(&CWallFrameSignals::Instance(), &CWallFrameSignals::RefreshFrame, this,
            &DisplayMainFrame::RefreshFrameSiganl);
    BuildTree();
    UpdateRight();
}

DisplayMainFrame::~DisplayMainFrame() = default;

void DisplayMainFrame::InitModel()
{
    if (!s_bSdkStarted.exchange(true) && !QDR_Init())
        s_bSdkStarted = false;
    WALLUX_GUARD_VOID("DisplayMainFrame::InitModel", {
        // Matrices first: their boards' resource objects register with them as the decoders load.
        Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->Load();
        Vexmira::CSingleton<Wallux::CDecoderMgr>::GetInstance()->Load();
        Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->LoadAll();
        Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->LoginAll();
    });
}

bool DisplayMainFrame::Release()
{
    Vexmira::CSingleton<Wallux::CDecoderMgr>::GetInstance()->Clear();
    Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->ReleaseAll();
    Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->ReleaseAll();
    if (s_bSdkStarted.exchange(false))
        QDR_Cleanup();
    return true;
}

void DisplayMainFrame::UpdateRight()
{
    const bool bRight = Vexmira::CSingleton<CWallRights>::GetInstance()->HasTVWallRight();
    m_pCameraTree->setEnabled(bRight);
    m_pWallHint->parentWidget()->setEnabled(bRight);
}

void DisplayMainFrame::BuildTree()
{
    m_pCameraTree->clear();
    for (const Wallux::tagGroupData& group : Groups().GetAllGroups())
    {
        auto* pGroupItem = new QTreeWidgetItem(m_pCameraTree, {QString::fromUtf8(group.Name)});
        pGroupItem->setData(0, kGroupRole, group.LSH);
        FillGroup(pGroupItem, group.LSH);
    }
}

void DisplayMainFrame::FillGroup(QTreeWidgetItem* pGroupItem, int32_t iGroupLSH)
{
    qDeleteAll(pGroupItem->takeChildren());
    Wallux::tagGroupData group;
    std::vector<Wallux::tagStreamData> vecStreams;
    if (!Groups().FindGroup(iGroupLSH, group, vecStreams))
        return;
    pGroupItem->setText(0, QString::fromUtf8(group.Name));
    for (const Wallux::tagStreamData& stream : vecStreams)
    {
        auto* pItem = new QTreeWidgetItem(pGroupItem, {QString::fromUtf8(stream.Name)});
        pItem->setData(0, kStreamRole, stream.LSH);
    }
}

QTreeWidgetItem* DisplayMainFrame::FindGroupItem(int32_t iGroupLSH) const
{
    for (int i = 0; i < m_pCameraTree->topLevelItemCount(); ++i)
    {
        if (m_pCameraTree->topLevelItem(i)->data(0, kGroupRole).toInt() == iGroupLSH)
            return m_pCameraTree->topLevelItem(i);
    }
    return nullptr;
}

void DisplayMainFrame::RemoveStreamItems(int32_t iStreamLSH)
{
    for (int i = 0; i < m_pCameraTree->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* pGroupItem = m_pCameraTree->topLevelItem(i);
        for (int j = pGroupItem->childCount() - 1; j >= 0; --j)
        {
            if (pGroupItem->child(j)->data(0, kStreamRole).toInt() == iStreamLSH)
                delete pGroupItem->takeChild(j);
        }
    }
}

bool DisplayMainFrame::UpdateGroup(int32_t iOperation, int32_t iKind, int32_t iKey)
{
    constexpr int kMatrixGroup = 1;
    constexpr int kNothing = 2;
    constexpr int kCameraGroup = 3;
    if (iKey <= 0)
        return false;
    if (iKind == kMatrixGroup || iKind == kNothing)
        return true;
    if (iKind == kCameraGroup)
    {
        QTreeWidgetItem* pItem = FindGroupItem(iKey);
        if (iOperation == 3)
            delete pItem;
        else if (pItem != nullptr)
            FillGroup(pItem, iKey);
        else
            BuildTree();
        return true;
    }
    if (iOperation == 3)
    {
        RemoveStreamItems(iKey);
        return true;
    }
    Wallux::tagGroupData group;
    Wallux::tagStreamData stream;
    int32_t iIndex = -1;
    if (!Groups().GetFindGroupAndStreamCallBack()(iKey, &group, &stream) ||
        !Groups().FindStreamIndex(group.LSH, iKey, &iIndex))
        return false;
    if (QTreeWidgetItem* pItem = FindGroupItem(group.LSH))
        FillGroup(pItem, group.LSH);
    else
        BuildTree();
    return true;
}

bool DisplayMainFrame::UpdateDecoder(int32_t iOperation, const Wallux::tagDecoderData* pDecoder,
                                     int32_t* pNewKey)
{
    if (iOperation < 1 || pDecoder == nullptr)
        return false;
    Wallux::CDecoderMgr& decoders = *Vexmira::CSingleton<Wallux::CDecoderMgr>::GetInstance();
    Wallux::tagDecoderData decoder = *pDecoder;
    decoder.GuardState = 1;
    switch (iOperation)
    {
    case 1:
    {
        decoder.LSH = -1;
        decoders.CreateDecoderRows(decoder);
        if (decoder.LSH < 0)
            return false;
        if (decoders.AddDecoder(decoder, false).IsEmpty())
        {
            decoders.DeleteDecoderRows(decoder.LSH);
            return false;
        }
        if (pNewKey != nullptr)
            *pNewKey = decoder.LSH;
        DECRCCDecoderFactory::CreateDecoderRc(decoder);
        return true;
    }
    case 2:
    {
        const auto pFound = decoders.FindDecoderByLsh(decoder.LSH).TryPin();
        if (!pFound)
            return false;
        const Wallux::tagDecoderData old = pFound->CopyDecoderData();
        const auto same = [](const char* a, const char* b) { return std::strncmp(a, b, 64) == 0; };
        // New login data take effect at the next login; the patrol logs it in again.
        if (!same(old.Address, decoder.Address) || old.Port != decoder.Port ||
            !same(old.UserName, decoder.UserName) || !same(old.UserPwd, decoder.UserPwd))
            pFound->Logout();
        return pFound->ModifyByAddress(decoder.Name, decoder.Address, decoder.Port, decoder.UserName,
                                       decoder.UserPwd, true);
    }
    case 3:
    {
        const Wallux::CHandle<Wallux::CDecoder> hFound = decoders.FindDecoderByLsh(decoder.LSH);
        if (hFound.IsEmpty())
            return false;
        decoders.RemoveDecoder(hFound, true);
        Wallux::CDecoderOutputDataProcess::DeleteByDecoderLSH(decoder.LSH);
        return true;
    }
    default:
        return false;
    }
}

bool DisplayMainFrame::MonitorAlarmShow(int32_t /*iStreamLSH*/)
{
    // No wall window is marked as the alarm window on an empty wall.
    return false;
}

void DisplayMainFrame::OnRefreshFrame()
{
    WALLUX_GUARD_VOID("DisplayMainFrame::OnRefreshFrame", { BuildTree(); });
}

} // namespace Wallux

#include "moc_DisplayMainFrame.cpp"
