#include "CMainViewMulit.h"

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QGridLayout>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int MAX_SIDE = 8;

// Painted by the player over each picture: the camera's name at the bottom left.
void DrawCameraName(int32_t, QPainter* pPainter, void* pUser)
{
    const auto* pName = static_cast<const QString*>(pUser);
    const QFontMetrics metrics(pPainter->font());
    const int iWidth = std::min(metrics.horizontalAdvance(*pName) + 12, pPainter->device()->width());
    const QRect box(0, pPainter->device()->height() - 22, iWidth, 22);
    pPainter->fillRect(box, QColor(0, 0, 0, 150));
    pPainter->setPen(Qt::white);
    pPainter->drawText(box.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, *pName);
}
} // namespace

struct CMainViewMulit::CTile
{
    CVideoSurface* pSurface = nullptr;
    std::unique_ptr<Vexmira::CPreviewStream> pPreview;
    // Read by the player's thread while the preview runs.
    QString strName;
};

CMainViewMulit::CMainViewMulit(int iPageType, QWidget* pParent) : CBaseFrame(pParent), m_iPageType(iPageType)
{
    setObjectName("CMainViewMulit");
    m_pGrid = new QGridLayout(this);
    m_pGrid->setContentsMargins(2, 2, 2, 2);
    m_pGrid->setSpacing(2);
    Rebuild(m_iSplit);
}

CMainViewMulit::~CMainViewMulit()
{
    StopAllPreview();
}

void CMainViewMulit::Rebuild(int iSide)
{
    StopAllPreview();
    for (std::unique_ptr<CTile>& pTile : m_vecTiles)
    {
        delete pTile->pSurface;
    }
    m_vecTiles.clear();
    m_iSplit = iSide;
    for (int i = 0; i < iSide * iSide; ++i)
    {
        auto pTile = std::make_unique<CTile>();
        pTile->pSurface = new CVideoSurface(this);
        pTile->pSurface->setObjectName("pPlayWnd");
        pTile->pSurface->setMinimumSize(40, 30);
        m_pGrid->addWidget(pTile->pSurface, i / iSide, i % iSide);
        m_vecTiles.push_back(std::move(pTile));
    }
}

void CMainViewMulit::SetSplit(int iSide)
{
    const int iMaxSide = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(m_iShare))));
    iSide = std::clamp(iSide, 1, std::min(MAX_SIDE, iMaxSide));
    if (iSide != m_iSplit)
    {
        Rebuild(iSide);
    }
}

void CMainViewMulit::SetWindowShare(int iWindows)
{
    m_iShare = std::clamp(iWindows, 1, MAX_SIDE * MAX_SIDE);
    // A smaller share takes the windows beyond it away.
    SetSplit(m_iSplit);
}

CVideoSurface* CMainViewMulit::Tile(int iIndex) const
{
    return iIndex >= 0 && iIndex < TileCount() ? m_vecTiles[iIndex]->pSurface : nullptr;
}

Vexmira::CHandle<Vexmira::CStream> CMainViewMulit::TileStream(int iIndex) const
{
    if (iIndex < 0 || iIndex >= TileCount() || !m_vecTiles[iIndex]->pPreview)
    {
        return Vexmira::CHandle<Vexmira::CStream>();
    }
    return m_vecTiles[iIndex]->pPreview->GetStream();
}

int CMainViewMulit::PreviewCount() const
{
    return static_cast<int>(std::count_if(m_vecTiles.cbegin(), m_vecTiles.cend(),
                                          [](const std::unique_ptr<CTile>& pTile)
                                          { return pTile->pPreview && pTile->pPreview->IsPreviewing(); }));
}

void CMainViewMulit::StopTile(CTile& tile)
{
    if (tile.pPreview)
    {
        tile.pPreview->StopPreview();
        tile.pPreview.reset();
    }
    if (tile.pSurface != nullptr)
    {
        tile.pSurface->Clear();
    }
}

void CMainViewMulit::StopAllPreview()
{
    for (std::unique_ptr<CTile>& pTile : m_vecTiles)
    {
        StopTile(*pTile);
    }
}

bool CMainViewMulit::PreviewGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, bool bFit)
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    if (!g_GetGroupStreams(hGroup, vecStreams) || vecStreams.empty())
    {
        return false;
    }
    if (bFit)
    {
        SetSplit(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(vecStreams.size())))));
    }
    StopAllPreview();
    const size_t uCount = std::min(vecStreams.size(), m_vecTiles.size());
    for (size_t i = 0; i < uCount; ++i)
    {
        CTile& tile = *m_vecTiles[i];
        tile.pPreview = std::make_unique<Vexmira::CPreviewStream>();
        try
        {
            Vexmira::StreamInfo info;
            vecStreams[i]->GetInfo(info);
            tile.strName = LocalToQString(info.Name);
        }
        catch (const Vexmira::CHandleException&)
        {
            continue;
        }
        tile.pPreview->SetStream(vecStreams[i]);
        // An offline camera keeps its window dark; its source retries by itself.
        tile.pPreview->StartPreview(tile.pSurface->WindowHandle());
        // The start forgets earlier hooks; this one goes to the player when it opens.
        tile.pPreview->RegisterDrawFun(&DrawCameraName, &tile.strName);
    }
    return true;
}

void CMainViewMulit::OnAppClose()
{
    StopAllPreview();
}

void CMainViewMulit::StopWork()
{
    StopAllPreview();
}

void CMainViewMulit::ToggleFullScreen()
{
    QWidget* pWindow = window();
    if (pWindow->isFullScreen())
    {
        pWindow->showNormal();
    }
    else
    {
        pWindow->showFullScreen();
    }
}

bool CMainViewMulit::IsFullScreen() const
{
    return window()->isFullScreen();
}

#include "moc_CMainViewMulit.cpp"
