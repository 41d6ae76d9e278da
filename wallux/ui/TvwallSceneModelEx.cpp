/*
 * Builds a two-level tree of the decoders of one sub-system type and the scenes read from each
 * through BigScreenCtrl, and keeps it in step with decoder notifications. A followed decoder has
 * one bridge, which delivers event codes to OnDecoderEvent; that refills, empties or removes the
 * decoder's row. m_vecDecoders and the top-level rows keep the same order, so a position in one
 * serves as the row in the other, and a change to one needs the same change to the other. The
 * bridges' callbacks capture the model, so they must end before it does.
 */
#include "TvwallSceneModelEx.h"

#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"

#include <QIcon>

#include <algorithm>

namespace Wallux
{

namespace
{

const char* const kIconScene = ":/images/public/TreeView/scene.png";
const char* const kIconSceneSelected = ":/images/public/TreeView/scene_select.png";

bool IsSceneDecoder(const HDecoder& hDecoder)
{
    // A decoder that can no longer be pinned counts as no scene decoder, so the searches below
    // pass over it.
    const auto pDecoder = hDecoder.TryPin();
    return pDecoder && pDecoder->CopyDecoderData().SubSysType == TvwallSceneModelEx::SCENE_DECODER_TYPE;
}

} // namespace

CDecoderGroupItem::CDecoderGroupItem(const HDecoder& hDecoder) : m_hDecoder(hDecoder)
{
    setEditable(false);
    setDragEnabled(false);
    setData(1, WallTree::KIND_ROLE);
}

CDecoderSceneItem::CDecoderSceneItem(const QString& strName, int iSceneNo)
    : m_strName(strName), m_iSceneNo(iSceneNo)
{
    setEditable(false);
    setData(2, WallTree::KIND_ROLE);
}

TvwallSceneModelEx::TvwallSceneModelEx(QObject* pParent) : QStandardItemModel(pParent)
{
    WallTree::RegisterMetaTypes();
    connect(this, &TvwallSceneModelEx::RefreshDecoderScene, this,
            &TvwallSceneModelEx::OnRefreshDecoderSceneSlot);
    connect(this, &TvwallSceneModelEx::ModifyDecoderScene, this,
            &TvwallSceneModelEx::OnModifyDecoderSceneSlot);
    std::vector<HDecoder> vecAll;
    Vexmira::CSingleton<CDecoderMgr>::GetInstance()->GetAllDecoders(vecAll);
    const auto it = std::find_if(vecAll.begin(), vecAll.end(), IsSceneDecoder);
    if (it == vecAll.end())
        return;
    // Only the first such decoder at start; later ones come through AddDecoder.
    m_vecDecoders.push_back(*it);
    AddDecoderGroupItem(*it, 0);
    AddScenes(*it, 0, false);
}

TvwallSceneModelEx::~TvwallSceneModelEx()
{
    // Ends the deliveries while the model is still whole, since the bridges' callbacks capture
    // this.
    m_mapBridges.clear();
}

int TvwallSceneModelEx::FindDecoderRow(const HDecoder& hDecoder) const
{
    // The position found is used directly as the row number by the refresh and remove methods; -1
    // means not listed.
    const auto it = std::find(m_vecDecoders.begin(), m_vecDecoders.end(), hDecoder);
    return it == m_vecDecoders.end() ? -1 : static_cast<int>(it - m_vecDecoders.begin());
}

void TvwallSceneModelEx::AddDecoderGroupItem(const HDecoder& hDecoder, int iRow)
{
    // operator[] leaves a null entry for a decoder seen for the first time; one that already has a
    // bridge keeps it, so its events are not delivered twice.
    std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hDecoder];
    if (pBridge == nullptr)
    {
        pBridge = WallTree::Follow(
            hDecoder.GetLink(),
            [hDecoder]
            {
                // The lambda holds the handle and pins it only for the read; a decoder that is
                // gone yields 0, which OnDecoderEvent ignores.
                const auto p = hDecoder.TryPin();
                return p ? p->GetEventType() : 0;
            },
            this, [this, hDecoder](int iEvent) { OnDecoderEvent(hDecoder, iEvent); });
    }
    auto* pItem = new CDecoderGroupItem(hDecoder);
    const QString strName = WallTree::DecoderName(hDecoder);
    pItem->setText(strName);
    pItem->setToolTip(strName);
    pItem->setIcon(QIcon(WallTree::ICON_SCENE_DECODER));
    insertRow(iRow, pItem);
}

void TvwallSceneModelEx::AddSceneItem(const QString& strName, int iSceneNo, int iCurrent, int iRow,
                                      const QModelIndex& decoderIndex)
{
    // Scenes go only below a decoder row; an invalid index gives a null item, and the check comes
    // before the allocation so nothing leaks.
    auto* pDecoder = dynamic_cast<CDecoderGroupItem*>(itemFromIndex(decoderIndex));
    if (pDecoder == nullptr)
        return;
    auto* pItem = new CDecoderSceneItem(strName, iSceneNo);
    pItem->setText(strName);
    pItem->setToolTip(strName);
    // With iCurrent 3, the row of scene 3 gets the selected icon and its siblings the plain one.
    pItem->setIcon(QIcon(iSceneNo == iCurrent ? kIconSceneSelected : kIconScene));
    pItem->setDragEnabled(true);
    pDecoder->insertRow(iRow, pItem);
}

TvwallSceneModelEx::SceneRead TvwallSceneModelEx::AddScenes(const HDecoder& hDecoder, int iRow,
                                                            bool bNeedCurrent)
{
    BigScreenCtrl& screens = *Vexmira::CSingleton<BigScreenCtrl>::GetInstance();
    std::vector<std::pair<int, QDR_DEC_SCENE_CFG>> vecScenes;
    if (!screens.GetDecoderSceneInfo(hDecoder, vecScenes))
        return SceneRead::NoList;
    // Scenes are numbered from 1, so a value that stays 0 matches none and leaves each row with
    // the plain icon.
    int iCurrent = 0;
    const auto pDecoder = hDecoder.TryPin();
    const int iLsh = pDecoder ? pDecoder->CopyDecoderData().LSH : -1;
    // A failed read stops the fill only when the caller insists on the current scene; otherwise
    // the scenes are still listed. The test stands before the loop so that NoCurrent means no row
    // was added.
    if (!screens.GetDecoderCurrentScene(iLsh, &iCurrent) && bNeedCurrent)
        return SceneRead::NoCurrent;
    const QModelIndex decoderIndex = index(iRow, 0);
    for (size_t i = 0; i < vecScenes.size(); ++i)
    {
        const QString strName = WallTree::Text(vecScenes[i].second.name);
        AddSceneItem(strName, vecScenes[i].first, iCurrent, static_cast<int>(i), decoderIndex);
    }
    return SceneRead::Read;
}

int TvwallSceneModelEx::AddDecoder(const HDecoder& hDecoder)
{
    // Empty handles, decoders already listed and those of another type are refused before anything
    // changes.
    if (hDecoder.IsEmpty() || FindDecoderRow(hDecoder) >= 0 || !IsSceneDecoder(hDecoder))
        return 1;
    m_vecDecoders.push_back(hDecoder);
    // Taken before the new row exists, so it equals the decoder's index in m_vecDecoders: with two
    // rows present, the pushed decoder has index 2 and rowCount() is still 2.
    const int iRow = rowCount();
    emit RefreshDecoderScene(hDecoder, 0);
    AddDecoderGroupItem(hDecoder, iRow);
    AddScenes(hDecoder, iRow, false);
    UpdateSceneTreeVisible();
    return 0;
}

int TvwallSceneModelEx::RefreshScenes(const HDecoder& hDecoder)
{
    const int iRow = hDecoder.IsEmpty() ? -1 : FindDecoderRow(hDecoder);
    auto* pItem = iRow >= 0 ? dynamic_cast<CDecoderGroupItem*>(item(iRow)) : nullptr;
    if (pItem == nullptr)
        return -1;
    // AddScenes inserts from row 0 on, so old scenes left here would end up below the new ones as
    // duplicates.
    pItem->removeRows(0, pItem->rowCount());
    // Without the current scene the row stays bare and keeps its text.
    if (AddScenes(hDecoder, iRow, true) == SceneRead::NoCurrent)
        return -1;
    // Also reached when the scene list could not be read: the row is then empty but renamed, and
    // the result is still 0.
    pItem->setText(WallTree::DecoderName(hDecoder));
    return 0;
}

bool TvwallSceneModelEx::RemoveSceneRows(const HDecoder& hDecoder)
{
    const int iRow = FindDecoderRow(hDecoder);
    if (QStandardItem* pItem = iRow >= 0 ? item(iRow) : nullptr)
        pItem->removeRows(0, pItem->rowCount());
    return true;
}

void TvwallSceneModelEx::RemoveDecoder(const HDecoder& hDecoder)
{
    const int iRow = FindDecoderRow(hDecoder);
    if (iRow < 0)
        return;
    if (dynamic_cast<CDecoderGroupItem*>(item(iRow)) != nullptr)
        removeRow(iRow);
    // Erased together with the row, so later decoders move up by one in both: after removing
    // position 1 of three, the third is at 1 in each.
    m_vecDecoders.erase(m_vecDecoders.begin() + iRow);
    const auto it = m_mapBridges.find(hDecoder);
    if (it != m_mapBridges.end())
    {
        // This may run inside the bridge's own delivery of the Removed event, so the bridge is
        // retired instead of being destroyed by the erase.
        WallTree::Retire(std::move(it->second));
        m_mapBridges.erase(it);
    }
}

bool TvwallSceneModelEx::GetItemKind(const QModelIndex& index, int& iKind) const
{
    const QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (pItem == nullptr)
        return false;
    // iKind is written only on success; an item without the role would read as 0.
    iKind = pItem->data(WallTree::KIND_ROLE).toInt();
    return true;
}

bool TvwallSceneModelEx::ResetSceneIcons(QStandardItem* pDecoderItem)
{
    if (pDecoderItem == nullptr)
        return false;
    for (int i = 0; i < pDecoderItem->rowCount(); ++i)
        pDecoderItem->child(i)->setIcon(QIcon(kIconScene));
    return true;
}

void TvwallSceneModelEx::SetSceneSelected(QStandardItem* pSceneItem)
{
    // Clears no other mark, so ResetSceneIcons has to run on the decoder row first when the
    // selection moves.
    if (pSceneItem != nullptr)
        pSceneItem->setIcon(QIcon(kIconSceneSelected));
}

void TvwallSceneModelEx::RenameSceneItem(QStandardItem* pItem, const QString& strName)
{
    if (pItem == nullptr)
        return;
    pItem->setText(strName);
    pItem->setToolTip(strName);
    // The item keeps its name apart from the displayed text, so both have to change for
    // GetSceneName to agree.
    if (auto* pScene = dynamic_cast<CDecoderSceneItem*>(pItem))
        pScene->SetSceneName(strName);
}

bool TvwallSceneModelEx::UpdateSceneTreeVisible()
{
    // Asks the manager, not m_vecDecoders, so the answer can be true for a decoder this tree does
    // not list.
    std::vector<HDecoder> vecAll;
    Vexmira::CSingleton<CDecoderMgr>::GetInstance()->GetAllDecoders(vecAll);
    const bool bVisible = std::any_of(vecAll.begin(), vecAll.end(), IsSceneDecoder);
    emit SceneTreeVisibleChanged(bVisible);
    return bVisible;
}

void TvwallSceneModelEx::OnDecoderEvent(const HDecoder& hDecoder, int iEvent)
{
    switch (static_cast<DecoderEvent>(iEvent))
    {
    case DecoderEvent::Login:
        emit RefreshDecoderScene(hDecoder, 0);
        break;
    case DecoderEvent::Logout:
        // Only the scenes go; the decoder row and its bridge stay, so a later login can fill the
        // row again.
        RemoveSceneRows(hDecoder);
        break;
    case DecoderEvent::Removed:
        RemoveDecoder(hDecoder);
        break;
    case DecoderEvent::Changed:
        emit ModifyDecoderScene(hDecoder);
        break;
    default:
        break;
    }
}

void TvwallSceneModelEx::OnRefreshDecoderSceneSlot(const Wallux::HDecoder& hDecoder, int)
{
    if (!hDecoder.IsEmpty())
        RefreshScenes(hDecoder);
}

void TvwallSceneModelEx::OnModifyDecoderSceneSlot(const Wallux::HDecoder& hDecoder)
{
    if (!hDecoder.IsEmpty())
        RefreshScenes(hDecoder);
}

} // namespace Wallux
