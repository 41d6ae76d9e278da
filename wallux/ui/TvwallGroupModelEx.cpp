/*
 * Builds a two-level tree with decoders as top rows and their outputs as children, and keeps it in
 * step with the decoders' events. The position of a decoder in m_vecDecoders is also its row, so
 * both have to change together. Bridges bring events in: OnDecoderEvent turns them into signals,
 * which the model's own slots handle, while an output's events go straight to its row. A login
 * starts a background read of the screens, and its completion rebuilds the output rows.
 */
#include "TvwallGroupModelEx.h"

#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "module/DecRc/DECRCCDecoderMgr.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "ui/DecoderScreenRead.h"

#include <QIcon>

#include <algorithm>

namespace Wallux
{

namespace
{

// Gives 0 when the decoder can no longer be pinned.
int32_t ReadDecoderEvent(const HDecoder& hDecoder)
{
    const auto pDecoder = hDecoder.TryPin();
    return pDecoder ? pDecoder->GetEventType() : 0;
}

} // namespace

CDecoderItem::CDecoderItem(const HDecoder& hDecoder) : m_hDecoder(hDecoder)
{
    setEditable(false);
    setDragEnabled(false);
    // Kind 5 lies outside 0 to 4, the range outputs store for their type, so one role tells
    // decoder and output rows apart.
    setData(5, WallTree::KIND_ROLE);
}

CDecoderOutputItem::CDecoderOutputItem(const CHandle<CDecOutput>& hOutput) : m_hOutput(hOutput)
{
    setEditable(false);
    const auto pOutput = hOutput.TryPin();
    if (!pOutput)
        return;
    const tagDecOutputData* pData = pOutput->GetOutputData();
    // Any other type leaves the role unset, which GetOutputRowsOfType tells from type 0.
    if (pData->OutputType >= 0 && pData->OutputType <= 4)
        setData(pData->OutputType, WallTree::KIND_ROLE);
    setData(WallTree::Text(pData->Name), Qt::ToolTipRole);
    setIcon(QIcon(WallTree::ICON_CAMERA));
    setDragEnabled(pOutput->IsOnline());
}

// Defined here, where CObserverBridge is a complete type, as deleting it through a unique_ptr
// requires.
CDecoderOutputItem::~CDecoderOutputItem() = default;

void CDecoderOutputItem::SetBridge(std::unique_ptr<Vexmira::CObserverBridge> pBridge)
{
    m_pBridge = std::move(pBridge);
}

void CDecoderOutputItem::OnOutputEvent(int iEvent)
{
    const auto event = static_cast<CDecOutput::Event>(iEvent);
    if (event == CDecOutput::Event::Online)
    {
        setIcon(QIcon(WallTree::ICON_CAMERA));
        setDragEnabled(true);
    }
    else if (event == CDecOutput::Event::Offline)
    {
        setIcon(QIcon(WallTree::ICON_CAMERA_OFF));
        setDragEnabled(false);
    }
}

TvwallGroupModelEx::TvwallGroupModelEx(QObject* pParent) : QStandardItemModel(pParent)
{
    WallTree::RegisterMetaTypes();
    connect(this, &TvwallGroupModelEx::RefreshDecoderSiganl, this, &TvwallGroupModelEx::OnRefreshDecoderSlot);
    connect(this, &TvwallGroupModelEx::ModifyDecoderSiganl, this, &TvwallGroupModelEx::OnModifyDecoderSlot);
    connect(this, &TvwallGroupModelEx::DeleteDecoderSiganl, this, &TvwallGroupModelEx::OnDeletDecoderSlot);
    Vexmira::CSingleton<CDecoderMgr>::GetInstance()->GetAllDecoders(m_vecDecoders);
    for (size_t i = 0; i < m_vecDecoders.size(); ++i)
    {
        // The row has to exist before AddOutputs looks it up by its index.
        AddDecoderItem(m_vecDecoders[i], static_cast<int>(i));
        AddOutputs(m_vecDecoders[i], static_cast<int>(i));
    }
}

TvwallGroupModelEx::~TvwallGroupModelEx()
{
    // The bridges go before the rows they feed.
    m_mapBridges.clear();
}

void TvwallGroupModelEx::Follow(const HDecoder& hDecoder)
{
    // Creates an empty entry on first use; a decoder that already has a bridge keeps it, so its
    // events are not delivered twice.
    std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hDecoder];
    if (pBridge != nullptr)
        return;
    pBridge = WallTree::Follow(
        hDecoder.GetLink(), [hDecoder] { return ReadDecoderEvent(hDecoder); }, this,
        [this, hDecoder](int iEvent) { OnDecoderEvent(hDecoder, iEvent); });
}

CDecoderItem* TvwallGroupModelEx::AddDecoderItem(const HDecoder& hDecoder, int iRow)
{
    Follow(hDecoder);
    auto* pItem = new CDecoderItem(hDecoder);
    const QString strName = WallTree::DecoderName(hDecoder);
    pItem->setText(strName);
    pItem->setToolTip(strName);
    pItem->setIcon(QIcon(WallTree::ICON_GROUP));
    // The model owns the item from here on. The row given has to be the decoder's position in
    // m_vecDecoders.
    insertRow(iRow, pItem);
    return pItem;
}

CDecoderOutputItem* TvwallGroupModelEx::AddOutputItem(const CHandle<CDecOutput>& hOutput, int iRow,
                                                      const QModelIndex& decoderIndex)
{
    auto* pDecoder = dynamic_cast<CDecoderItem*>(itemFromIndex(decoderIndex));
    if (pDecoder == nullptr)
        return nullptr;
    auto* pItem = new CDecoderOutputItem(hOutput);
    QString strName;
    if (const auto pOutput = hOutput.TryPin())
        strName = WallTree::Text(pOutput->GetOutputData()->Name);
    pItem->setText(strName);
    pItem->setToolTip(strName);
    pItem->setIcon(QIcon(WallTree::ICON_CAMERA));
    pItem->setDragEnabled(true);
    // The decoder's item takes ownership, so the returned pointer holds only until the output rows
    // are removed or rebuilt.
    pDecoder->insertRow(iRow, pItem);
    return pItem;
}

void TvwallGroupModelEx::AddOutputs(const HDecoder& hDecoder, int iRow)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return;
    std::vector<CHandle<CDecOutput>> vecOutputs;
    pDecoder->GetOutputs(vecOutputs);
    // Without a row at iRow this index is invalid, and AddOutputItem then returns null for each
    // output.
    const QModelIndex decoderIndex = index(iRow, 0);
    for (size_t j = 0; j < vecOutputs.size(); ++j)
    {
        CDecoderOutputItem* pItem = AddOutputItem(vecOutputs[j], static_cast<int>(j), decoderIndex);
        if (pItem == nullptr)
            continue;
        // The output's events reach its row on the GUI thread. The bridge belongs to the row, so the row is
        // there whenever the bridge delivers.
        const CHandle<CDecOutput> hOutput = vecOutputs[j];
        pItem->SetBridge(WallTree::Follow(
            hOutput.GetLink(),
            [hOutput]
            {
                const auto p = hOutput.TryPin();
                return p ? p->GetEventType() : 0;
            },
            this, [pItem](int iEvent) { pItem->OnOutputEvent(iEvent); }));
    }
}

int TvwallGroupModelEx::FindDecoderRow(const HDecoder& hDecoder) const
{
    // Only an empty handle without a link is turned away here. RemoveDecoder makes no emptiness
    // test of its own, so an empty handle that still has a link can find its row.
    if (hDecoder.IsEmpty() && hDecoder.GetLink() == nullptr)
        return -1;
    const auto it = std::find(m_vecDecoders.begin(), m_vecDecoders.end(), hDecoder);
    return it == m_vecDecoders.end() ? -1 : static_cast<int>(it - m_vecDecoders.begin());
}

int TvwallGroupModelEx::AddDecoder(const HDecoder& hDecoder)
{
    // Returns 1 for an empty or already listed decoder and 0 for one that was added.
    if (hDecoder.IsEmpty() || FindDecoderRow(hDecoder) >= 0)
        return 1;
    m_vecDecoders.push_back(hDecoder);
    // With three decoders listed, the new one is at position 3 and rowCount() is still 3, so both
    // agree. Slots connected directly run at the emit below, before this row exists;
    // RefreshDecoderOutputs would return -1 at that point.
    const int iRow = rowCount();
    emit RefreshDecoderSiganl(hDecoder, 0);
    AddDecoderItem(hDecoder, iRow);
    AddOutputs(hDecoder, iRow);
    return 0;
}

int TvwallGroupModelEx::RefreshDecoderOutputs(const HDecoder& hDecoder)
{
    const int iRow = hDecoder.IsEmpty() ? -1 : FindDecoderRow(hDecoder);
    auto* pItem = iRow >= 0 ? dynamic_cast<CDecoderItem*>(item(iRow)) : nullptr;
    if (pItem == nullptr)
        return -1;
    // Deletes the output items together with their bridges, so item pointers and indexes of these
    // rows must not be kept across a refresh. A decoder that cannot be pinned is left without
    // output rows.
    pItem->removeRows(0, pItem->rowCount());
    AddOutputs(hDecoder, iRow);
    pItem->setText(WallTree::DecoderName(hDecoder));
    return 0;
}

bool TvwallGroupModelEx::RemoveDecoderOutputs(const HDecoder& hDecoder)
{
    const int iRow = hDecoder.IsEmpty() ? -1 : FindDecoderRow(hDecoder);
    if (auto* pItem = iRow >= 0 ? item(iRow) : nullptr)
        pItem->removeRows(0, pItem->rowCount());
    // True even when the decoder has no row.
    return true;
}

void TvwallGroupModelEx::RemoveDecoder(const HDecoder& hDecoder)
{
    const int iRow = FindDecoderRow(hDecoder);
    if (iRow < 0)
        return;
    if (dynamic_cast<CDecoderItem*>(item(iRow)) != nullptr)
        removeRow(iRow);
    // Goes together with the row, or the positions of all later decoders would no longer match
    // their rows.
    m_vecDecoders.erase(m_vecDecoders.begin() + iRow);
    const auto it = m_mapBridges.find(hDecoder);
    if (it != m_mapBridges.end())
    {
        // The Removed event gets here from this bridge's own callback, so the bridge is handed to
        // Retire instead of being destroyed by the erase. hDecoder may be the copy held in that
        // callback and is not read after this point.
        WallTree::Retire(std::move(it->second));
        m_mapBridges.erase(it);
    }
}

int TvwallGroupModelEx::FindOutputRow(int iDecoderRow, const CHandle<CDecOutput>& hOutput) const
{
    const auto* pDecoder = iDecoderRow >= 0 ? dynamic_cast<CDecoderItem*>(item(iDecoderRow)) : nullptr;
    for (int i = 0; pDecoder != nullptr && i < pDecoder->rowCount(); ++i)
    {
        const auto* pOutput = dynamic_cast<const CDecoderOutputItem*>(pDecoder->child(i));
        if (pOutput != nullptr && pOutput->GetOutput() == hOutput)
            return i;
    }
    return -1;
}

bool TvwallGroupModelEx::GetItemKind(const QModelIndex& index, int& iKind) const
{
    const QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (pItem == nullptr)
        return false;
    // A row without a kind gives 0, the same as output type 0; false is returned only for an index
    // without an item, and iKind is then left as it was.
    iKind = pItem->data(WallTree::KIND_ROLE).toInt();
    return true;
}

bool TvwallGroupModelEx::GetItemText(const QModelIndex& index, QString& strText) const
{
    const QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (pItem == nullptr)
        return false;
    strText = pItem->text();
    return true;
}

void TvwallGroupModelEx::SetItemText(const QModelIndex& index, const QString& strText)
{
    if (QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr)
        pItem->setText(strText);
}

void TvwallGroupModelEx::GetOutputRowsOfType(int iDecoderRow, std::vector<int>& vecRows, int iType) const
{
    const auto* pDecoder = iDecoderRow >= 0 ? dynamic_cast<CDecoderItem*>(item(iDecoderRow)) : nullptr;
    for (int i = 0; pDecoder != nullptr && i < pDecoder->rowCount(); ++i)
    {
        const QVariant kind = pDecoder->child(i)->data(WallTree::KIND_ROLE);
        // An unset kind would convert to 0 and pass for type 0, hence the test for validity.
        // Matches are appended; vecRows is not cleared.
        if (kind.isValid() && kind.toInt() == iType)
            vecRows.push_back(i);
    }
}

void TvwallGroupModelEx::OnDecoderEvent(const HDecoder& hDecoder, int iEvent)
{
    switch (static_cast<DecoderEvent>(iEvent))
    {
    case DecoderEvent::Login:
        emit RefreshDecoderSiganl(hDecoder, 0);
        break;
    case DecoderEvent::Logout:
        // Only the children go. The decoder's own row stays, so a later login can fill it again
        // through RefreshDecoderOutputs.
        RemoveDecoderOutputs(hDecoder);
        emit DeleteDecoderSiganl(hDecoder);
        break;
    case DecoderEvent::Removed:
        // Emitted before the removal, so that directly connected slots still find the decoder's
        // row.
        emit DeleteDecoderSiganl(hDecoder);
        RemoveDecoder(hDecoder);
        break;
    case DecoderEvent::Changed:
        emit ModifyDecoderSiganl(hDecoder);
        break;
    default:
        break;
    }
}

void TvwallGroupModelEx::OnRefreshDecoderSlot(const Wallux::HDecoder& hDecoder, int /*iUnused*/)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return;
    RestoreScreens(hDecoder, pDecoder->CopyDecoderData().LSH);
}

void TvwallGroupModelEx::RestoreScreens(const HDecoder& hDecoder, int iLsh)
{
    // One entry per LSH, created idle on first use and kept after the read has finished.
    CBackgroundJob& read = m_mapScreenReads[iLsh];
    if (read.IsPending())
    {
        // Requests during a read are only noted, and as a set holds the LSH once, three of them
        // lead to one further read.
        m_setRereads.insert(iLsh);
        return;
    }
    read = RestoreDecoderScreensInBackground(iLsh,
                                             [this, hDecoder, iLsh]
                                             {
                                                 // Reset first: while the entry still counted as
                                                 // pending, the call below would only note another
                                                 // request and start no read.
                                                 m_mapScreenReads[iLsh] = CBackgroundJob();
                                                 // The row is looked up again at this point, so a
                                                 // decoder removed during the read is simply not
                                                 // found.
                                                 RefreshDecoderOutputs(hDecoder);
                                                 if (m_setRereads.erase(iLsh) != 0)
                                                     RestoreScreens(hDecoder, iLsh);
                                             });
}

bool TvwallGroupModelEx::IsReadingLayouts() const
{
    // Finished reads leave idle entries in the map, so each one is asked instead of testing
    // whether the map is empty.
    return std::any_of(m_mapScreenReads.begin(), m_mapScreenReads.end(),
                       [](const auto& read) { return read.second.IsPending(); });
}

void TvwallGroupModelEx::OnModifyDecoderSlot(const Wallux::HDecoder& hDecoder)
{
    if (hDecoder.IsEmpty())
        return;
    // The result is ignored: the reset below happens even when the decoder has no row.
    RefreshDecoderOutputs(hDecoder);
    Vexmira::CSingleton<CTvwallCtrlCenter>::GetInstance()->ResetDecoderRc(hDecoder, false);
}

void TvwallGroupModelEx::OnDeletDecoderSlot(const Wallux::HDecoder& hDecoder)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return;
    // The LSH is read from the pinned decoder, so nothing is removed once the decoder cannot be
    // pinned.
    DECRCCDecoderMgr::GetInstance().RemoveDecoderRcByLsh(pDecoder->CopyDecoderData().LSH);
}

HDecoder TvwallGroupModelEx::GetDecoder(int iRow) const
{
    // A row out of range gives an empty handle.
    if (iRow < 0 || iRow >= static_cast<int>(m_vecDecoders.size()))
        return {};
    return m_vecDecoders[static_cast<size_t>(iRow)];
}

CHandle<CDecOutput> TvwallGroupModelEx::GetDecoderOutput(int iDecoderRow, int iOutputRow) const
{
    const auto pDecoder = GetDecoder(iDecoderRow).TryPin();
    std::vector<CHandle<CDecOutput>> vecOutputs;
    if (pDecoder)
        pDecoder->GetOutputs(vecOutputs);
    // Checked against the decoder's present list, not the tree. AddOutputs inserts in list order,
    // so rows and positions agree as long as the rows were rebuilt after the last change of the
    // list.
    if (iOutputRow < 0 || iOutputRow >= static_cast<int>(vecOutputs.size()))
        return {};
    return vecOutputs[static_cast<size_t>(iOutputRow)];
}

} // namespace Wallux
