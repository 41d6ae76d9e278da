/*
 * Keeps a list of decoders with name, address and serial number, and follows their changes. The
 * constructor and AddDecoder go through AppendRow, which sets up a bridge to the decoder, appends
 * its handle to m_vecDecoders and adds the row. The bridge's events arrive in OnDecoderEvent,
 * which refreshes, flips or removes that row. Position i in m_vecDecoders stands for row i, so the
 * two must be changed together and in the same order. DeleteDecoder also removes the decoder from
 * the decoder manager.
 */
#include "DecodeDevModel.h"

#include "DataProcess/FixedText.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/WalluxGuard.h"

#include <algorithm>

namespace Wallux
{

namespace
{

int32_t ReadEvent(const HDecoder& hDecoder)
{
    const auto pDecoder = hDecoder.TryPin();
    return pDecoder ? pDecoder->GetEventType() : 0;
}

QString AddressOf(const tagDecoderData& rec, bool bServerAddress)
{
    if (bServerAddress && rec.LoginType == CDecoder::LOGIN_BY_IP_SERVER)
        return WallTree::Text(rec.IPServerAddr);
    return WallTree::Text(rec.Address);
}

// Relies on the login types between the two constants lying in one numeric range. For a type
// outside it the address cell is not written.
bool ShowsAddress(int32_t iLoginType)
{
    return iLoginType >= CDecoder::LOGIN_BY_ADDRESS && iLoginType <= CDecoder::LOGIN_BY_IP_SERVER;
}

} // namespace

DecodeDevModel::DecodeDevModel(QObject* pParent) : QStandardItemModel(0, 3, pParent)
{
    WallTree::RegisterMetaTypes();
    const char* const headers[] = {QT_TRANSLATE_NOOP("QObject", "Nickname"),
                                   QT_TRANSLATE_NOOP("QObject", "IP"),
                                   QT_TRANSLATE_NOOP("QObject", "Serial No.")};
    for (int i = 0; i < 3; ++i)
    {
        // The header is stored as translated at this moment, so the translator has to be installed
        // before the model is built.
        setHeaderData(i, Qt::Horizontal, QObject::tr(headers[i]));
        setHeaderData(i, Qt::Horizontal, QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    }
    std::vector<HDecoder> vecDecoders;
    Vexmira::CSingleton<CDecoderMgr>::GetInstance()->GetStandaloneDecoders(vecDecoders);
    for (const HDecoder& hDecoder : vecDecoders)
        AppendRow(hDecoder, true);
}

DecodeDevModel::~DecodeDevModel()
{
    // The bridges' callbacks capture this model and search m_vecDecoders, so the bridges go before
    // the handles.
    m_mapBridges.clear();
    m_vecDecoders.clear();
}

QString DecodeDevModel::AddressSortKey(const QString& strAddress)
{
    if (!IsValidIPv4(strAddress))
        return QLatin1Char('1') + strAddress;
    quint32 uNumber = 0;
    for (const QString& strPart : strAddress.split(QLatin1Char('.')))
        uNumber = (uNumber << 8) | strPart.toUInt();
    return QStringLiteral("0%1").arg(uNumber, 10, 10, QLatin1Char('0'));
}

void DecodeDevModel::Follow(const HDecoder& hDecoder)
{
    // The lookup creates an empty slot for a new decoder; a filled slot means it is followed
    // already and keeps its one bridge.
    std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hDecoder];
    if (pBridge != nullptr)
        return;
    pBridge = WallTree::Follow(
        hDecoder.GetLink(), [hDecoder] { return ReadEvent(hDecoder); }, this,
        [this, hDecoder](int iEvent) { OnDecoderEvent(hDecoder, iEvent); });
}

void DecodeDevModel::Unfollow(const HDecoder& hDecoder)
{
    const auto it = m_mapBridges.find(hDecoder);
    if (it == m_mapBridges.end())
        return;
    // A Removed event gets here from inside the bridge's own callback, so the bridge is handed to
    // Retire instead of being destroyed by the erase.
    WallTree::Retire(std::move(it->second));
    m_mapBridges.erase(it);
}

void DecodeDevModel::AppendRow(const HDecoder& hDecoder, bool bServerAddress)
{
    // A decoder that cannot be pinned leaves no bridge, handle or row behind.
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return;
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    Follow(hDecoder);
    m_vecDecoders.push_back(hDecoder);
    auto* pName = new QStandardItem(WallTree::Text(rec.Name));
    // This number and the screen-server value below together identify the row; GetDecoder finds
    // the handle by them.
    pName->setData(static_cast<uint>(rec.LSH), LSH_ROLE);
    pName->setData(static_cast<uint>(rec.IsScreenServer), SCREEN_SERVER_ROLE);
    pName->setData(false, LOGIN_FLIP_ROLE);
    auto* pAddress = new QStandardItem;
    auto* pSerial = new QStandardItem(WallTree::Text(rec.Identifier));
    for (QStandardItem* pItem : {pName, pAddress, pSerial})
        pItem->setEditable(false);
    // Taken before the append, this is the new row's index. SetAddress needs the row in place, as
    // it fetches the cell through item().
    const int iRow = rowCount();
    appendRow({pName, pAddress, pSerial});
    if (ShowsAddress(rec.LoginType))
        SetAddress(iRow, AddressOf(rec, bServerAddress));
}

void DecodeDevModel::SetAddress(int iRow, const QString& strAddress)
{
    QStandardItem* pAddress = item(iRow, 1);
    pAddress->setText(strAddress);
    pAddress->setData(AddressSortKey(strAddress), ADDRESS_SORT_ROLE);
}

bool DecodeDevModel::AddDecoder(const HDecoder& hDecoder)
{
    if (hDecoder.IsEmpty() ||
        std::find(m_vecDecoders.begin(), m_vecDecoders.end(), hDecoder) != m_vecDecoders.end())
        return false;
    // AppendRow returns nothing, so the grown list tells whether the decoder was added.
    const size_t uBefore = m_vecDecoders.size();
    AppendRow(hDecoder, false);
    return m_vecDecoders.size() > uBefore;
}

int DecodeDevModel::RowOf(const HDecoder& hDecoder) const
{
    // An empty handle is kept out of the loop because GetDecoder answers with an empty handle when
    // it finds nothing, and the two could match.
    for (int iRow = 0; iRow < rowCount() && !hDecoder.IsEmpty(); ++iRow)
        if (GetDecoder(iRow) == hDecoder)
            return iRow;
    return -1;
}

bool DecodeDevModel::UpdateDecoder(const HDecoder& hDecoder)
{
    const int iRow = RowOf(hDecoder);
    const auto pDecoder = hDecoder.TryPin();
    if (iRow < 0 || !pDecoder)
        return false;
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    // Only the texts and the address sort key are renewed; the roles that identify the row stay as
    // AppendRow set them.
    item(iRow, 0)->setText(WallTree::Text(rec.Name));
    if (ShowsAddress(rec.LoginType))
        SetAddress(iRow, WallTree::Text(rec.Address));
    item(iRow, 2)->setText(WallTree::Text(rec.Identifier));
    return true;
}

HDecoder DecodeDevModel::GetDecoder(int iRow) const
{
    const QStandardItem* pName = iRow >= 0 ? item(iRow, 0) : nullptr;
    if (pName == nullptr)
        return HDecoder();
    const uint uLSH = pName->data(LSH_ROLE).toUInt();
    const uint uScreenServer = pName->data(SCREEN_SERVER_ROLE).toUInt();
    for (const HDecoder& hDecoder : m_vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        if (!pDecoder)
            continue;
        const tagDecoderData rec = pDecoder->CopyDecoderData();
        // Both values must agree, so a decoder and a screen server with the same LSH are told
        // apart.
        if (static_cast<uint>(rec.LSH) == uLSH && static_cast<uint>(rec.IsScreenServer) == uScreenServer)
            return hDecoder;
    }
    return HDecoder();
}

HDecoder DecodeDevModel::GetDecoderByIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return HDecoder();
    // A child index stands for the decoder of its parent row.
    return GetDecoder(index.parent().isValid() ? index.parent().row() : index.row());
}

bool DecodeDevModel::DeleteDecoder(int iRow, const QModelIndex& parent)
{
    // A child row is removed from the model alone; the decoder and its bridge stay.
    if (parent.isValid())
        return removeRow(iRow, parent);
    if (iRow < 0 || iRow >= static_cast<int>(m_vecDecoders.size()))
        return false;
    const HDecoder hDecoder = GetDecoder(iRow);
    if (hDecoder.IsEmpty())
        return false;
    bool bRemoved = false;
    // The bridge goes first: the deletion's own notification finds no row to remove.
    Unfollow(hDecoder);
    WALLUX_GUARD_VOID("DecodeDevModel::DeleteDecoder", {
        bRemoved = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->RemoveManagedDecoder(hDecoder);
    });
    if (!bRemoved)
    {
        // The decoder still exists and its row stays, so it has to be followed again.
        Follow(hDecoder);
        return false;
    }
    m_vecDecoders.erase(std::find(m_vecDecoders.begin(), m_vecDecoders.end(), hDecoder));
    return removeRow(iRow);
}

// The value does not tell whether the decoder is logged in: it turns over at each login or logout
// event, so that the item's data changes even when its texts do not.
void DecodeDevModel::FlipLoginRole(int iRow)
{
    QStandardItem* pName = item(iRow, 0);
    pName->setData(!pName->data(LOGIN_FLIP_ROLE).toBool(), LOGIN_FLIP_ROLE);
}

void DecodeDevModel::OnDecoderEvent(const HDecoder& hDecoder, int iEvent)
{
    // An event for a decoder no longer listed is dropped here.
    const auto it = std::find(m_vecDecoders.begin(), m_vecDecoders.end(), hDecoder);
    if (it == m_vecDecoders.end())
        return;
    const int iRow = static_cast<int>(it - m_vecDecoders.begin());
    switch (static_cast<DecoderEvent>(iEvent))
    {
    case DecoderEvent::Login:
        UpdateDecoder(hDecoder);
        FlipLoginRole(iRow);
        if (const auto pDecoder = hDecoder.TryPin())
            pDecoder->RefreshBigScreens();
        break;
    case DecoderEvent::Logout:
        FlipLoginRole(iRow);
        break;
    case DecoderEvent::Changed:
        UpdateDecoder(hDecoder);
        break;
    case DecoderEvent::Removed:
        // Deleted by another road: the row goes with it.
        Unfollow(hDecoder);
        // hDecoder may refer to the copy held by the bridge's callback, so after Unfollow only the
        // iterator and the row number are used.
        m_vecDecoders.erase(it);
        removeRow(iRow);
        break;
    default:
        break;
    }
}

} // namespace Wallux
