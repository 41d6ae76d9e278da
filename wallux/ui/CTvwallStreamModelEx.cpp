/*
 * Keeps the tree of camera groups and matrices in step with the host and the matrix manager.
 * Top-level rows are groups or matrices, and m_vecRows describes them in the same order, so each
 * insertion or removal has to touch both. Children are CItemStream rows under groups and
 * big-screen rows under matrices. Bridges from WallTree::Follow turn notifications into calls of
 * OnStreamEvent and OnMatrixEvent, which change icons, texts and rows. A stream row owns its own
 * bridge, while matrix bridges sit in m_mapBridges under the matrix handle.
 */
#include "CTvwallStreamModelEx.h"

#include "Public/CObservable.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"

#include <QIcon>

#include <cstring>

namespace Wallux
{

namespace
{

CGroupStreamCallBack& Host()
{
    return *Vexmira::CSingleton<CGroupStreamCallBack>::GetInstance();
}

// A matrix that can no longer be pinned gives an empty name.
QString MatrixName(const CHandle<CMatrixDev>& hMatrix)
{
    const auto pMatrix = hMatrix.TryPin();
    return pMatrix ? WallTree::Text(pMatrix->GetMatrixData().MatrixName) : QString();
}

// The tooltip repeats the text so that a name cut off by a narrow view can still be read.
void SetTexts(QStandardItem* pItem, const QString& strText)
{
    pItem->setText(strText);
    pItem->setToolTip(strText);
}

} // namespace

CItemStream::CItemStream(int iStreamLSH, int iChannelLSH)
    : m_iStreamLSH(iStreamLSH), m_iChannelLSH(iChannelLSH)
{
    setEditable(false);
    setData(CTvwallStreamModelEx::KIND_STREAM, CTvwallStreamModelEx::KIND_ROLE);
}

CItemStream::~CItemStream() = default;

// The row owns its bridge, so removing the row, or the group above it, also ends the following of
// that camera.
void CItemStream::SetBridge(std::unique_ptr<Vexmira::CObserverBridge> pBridge)
{
    m_pBridge = std::move(pBridge);
}

CTvwallStreamModelEx::CTvwallStreamModelEx(QObject* pParent) : QStandardItemModel(pParent)
{
    WallTree::RegisterMetaTypes();
    setColumnCount(1);
    setHorizontalHeaderLabels({tr("")});
    // OnMatrixEvent announces a login through this signal, and the slot passes it on to
    // CScreenBuilder.
    connect(this, &CTvwallStreamModelEx::RefreshMatrixSiganl, this,
            &CTvwallStreamModelEx::OnRefreshMatrixSlot);
}

CTvwallStreamModelEx::~CTvwallStreamModelEx()
{
    // The handlers of these bridges call into this model, so they are dropped while its rows and
    // m_vecRows are still whole.
    m_mapBridges.clear();
    // The camera rows' bridges go with the rows, before the model.
    removeRows(0, rowCount());
}

// Appends groups first and matrices after them, without clearing what is already there. Streams
// start as offline; their events switch them later.
void CTvwallStreamModelEx::Fill()
{
    for (const tagGroupData& group : Host().GetAllGroups())
    {
        if (AddGroupItem(group.LSH, rowCount()) == nullptr)
            continue;
        tagTreeRowData row;
        row.Kind = KIND_GROUP;
        row.GroupLSH = group.LSH;
        // Pushed right after the row was appended, and before anything can skip the rest of the
        // pass, so entry i keeps describing top-level row i.
        m_vecRows.push_back(row);
        tagGroupData found;
        std::vector<tagStreamData> vecStreams;
        if (!Host().FindGroup(group.LSH, found, vecStreams))
            continue;
        // The group was just appended, so it is the last top-level row.
        const QModelIndex groupIndex = index(rowCount() - 1, 0);
        for (size_t j = 0; j < vecStreams.size(); ++j)
            AddStreamItem(vecStreams[j].LSH, vecStreams[j].ChannelLSH, static_cast<int>(j), groupIndex,
                          false);
    }
    std::vector<CHandle<CMatrixDev>> vecMatrices;
    Vexmira::CSingleton<CMatrixMgr>::GetInstance()->GetAllMatrices(vecMatrices);
    for (const CHandle<CMatrixDev>& hMatrix : vecMatrices)
        AddMatrixItem(hMatrix);
}

// Inserts the row only; the caller has to add the matching m_vecRows entry. Both callers pass
// rowCount(), which matches their push_back. Returns null for -1 or for a group the host does not
// know.
QStandardItem* CTvwallStreamModelEx::AddGroupItem(int iGroupLSH, int iRow)
{
    tagGroupData group;
    std::vector<tagStreamData> vecStreams;
    if (iGroupLSH == -1 || !Host().FindGroup(iGroupLSH, group, vecStreams))
        return nullptr;
    auto* pItem = new QStandardItem();
    pItem->setEditable(false);
    pItem->setData(KIND_GROUP, KIND_ROLE);
    SetTexts(pItem, WallTree::Text(group.Name));
    pItem->setIcon(QIcon(WallTree::ICON_GROUP));
    insertRow(iRow, pItem);
    return pItem;
}

QString CTvwallStreamModelEx::StreamText(const tagStreamData& stream)
{
    // A stream the host stored without a name (an IP camera imported before its name was read) would be a
    // blank row: its channel's name, or its number, stands in.
    const QString strName = WallTree::Text(stream.Name);
    // Trimming serves the test only: a name of mere spaces counts as missing, but a real name is
    // returned with its spaces.
    if (!strName.trimmed().isEmpty())
        return strName;
    tagChannelData channel;
    const GetChannelByStreamCallBack pChannelOf = Host().GetGetChannelByStreamCallBack();
    if (pChannelOf == nullptr || !pChannelOf(stream.LSH, &channel))
        return tr("Camera (no name)");
    const QString strChannel = WallTree::Text(channel.Name);
    if (!strChannel.trimmed().isEmpty())
        return strChannel;
    // Last resort when the channel is found but has no name either: channel number 7 gives "Camera
    // 7".
    return tr("Camera %1").arg(channel.ChannelNo);
}

// Adds one camera under a group row and starts following it. An LSH or row of -1, an index that is
// not a group, or a stream the host cannot find gives null and leaves the tree unchanged.
QStandardItem* CTvwallStreamModelEx::AddStreamItem(int iStreamLSH, int iChannelLSH, int iRow,
                                                   const QModelIndex& groupIndex, bool bOnline)
{
    QStandardItem* pGroup = groupIndex.isValid() ? itemFromIndex(groupIndex) : nullptr;
    if (iStreamLSH == -1 || iRow == -1 || pGroup == nullptr || pGroup->data(KIND_ROLE).toInt() != KIND_GROUP)
        return nullptr;
    tagGroupData group;
    tagStreamData stream;
    if (!Host().GetFindGroupAndStreamCallBack()(iStreamLSH, &group, &stream))
        return nullptr;
    auto* pItem = new CItemStream(iStreamLSH, iChannelLSH);
    SetTexts(pItem, StreamText(stream));
    ShowOnline(pItem, bOnline);
    pGroup->insertRow(iRow, pItem);
    void* pHostStream = nullptr;
    // Without a host handle the row still stands, but it has no bridge, so no event will change
    // its online state.
    if (Host().GetGetStreamHandleCallBack()(iStreamLSH, &pHostStream) && pHostStream != nullptr)
    {
        // The host's camera notifies on its own threads: only its code is read there.
        // The host hands its camera as its subject base, the one class both sides share (the interface
        // stamp checks it); the code is read through that base.
        auto* pSubject = static_cast<Vexmira::CObservable*>(pHostStream);
        // The event handler captures the stream's LSH rather than the item: rows are looked up
        // again when the event is handled, so no pointer to a removed row is kept.
        pItem->SetBridge(WallTree::Follow(
            pSubject, [pSubject] { return pSubject->CurrentEvent(); }, this,
            [this, iStreamLSH](int iEvent) { OnStreamEvent(iStreamLSH, iEvent); }));
    }
    return pItem;
}

// Sets the role and the icon together. ResetPlayingIcons and MarkPlayingStreams read ONLINE_ROLE,
// not the icon, to learn whether a camera is online.
void CTvwallStreamModelEx::ShowOnline(QStandardItem* pItem, bool bOnline)
{
    pItem->setData(bOnline ? 1 : 0, ONLINE_ROLE);
    pItem->setIcon(QIcon(bOnline ? WallTree::ICON_CAMERA : WallTree::ICON_CAMERA_OFF));
}

// Refuses an empty handle and a matrix already listed, so one matrix has at most one row. Unlike
// AddGroupItem, it adds the m_vecRows entry itself.
bool CTvwallStreamModelEx::AddMatrixItem(const CHandle<CMatrixDev>& hMatrix)
{
    if (hMatrix.IsEmpty() || FindMatrixRow(hMatrix) >= 0)
        return false;
    auto* pItem = new QStandardItem();
    pItem->setEditable(false);
    pItem->setData(KIND_MATRIX, KIND_ROLE);
    SetTexts(pItem, MatrixName(hMatrix));
    pItem->setIcon(QIcon(WallTree::ICON_GROUP));
    insertRow(rowCount(), pItem);
    tagTreeRowData row;
    row.Kind = KIND_MATRIX;
    row.Matrix = hMatrix;
    m_vecRows.push_back(row);
    // Indexing the map creates an empty slot for a new handle, and the reference then fills it in
    // place. A slot already holding a bridge is kept, so a matrix is not followed twice.
    std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hMatrix];
    if (pBridge == nullptr)
    {
        // The key is taken now: a removed matrix is gone by the time its event is handled.
        const auto pMatrix = hMatrix.TryPin();
        const int iKey = pMatrix ? pMatrix->GetKey() : -1;
        pBridge = WallTree::Follow(
            hMatrix.GetLink(),
            [hMatrix]
            {
                // Pinned on each call because the matrix may have gone since the handle was
                // captured; 0 then stands for the event.
                const auto p = hMatrix.TryPin();
                return p ? p->GetEventType() : 0;
            },
            this, [this, hMatrix, iKey](int iEvent) { OnMatrixEvent(hMatrix, iKey, iEvent); });
    }
    return true;
}

int CTvwallStreamModelEx::FindMatrixRow(const CHandle<CMatrixDev>& hMatrix) const
{
    for (size_t i = 0; i < m_vecRows.size(); ++i)
    {
        if (m_vecRows[i].Kind == KIND_MATRIX && m_vecRows[i].Matrix == hMatrix)
            return static_cast<int>(i);
    }
    return -1;
}

// Finds a matrix by its key instead of its handle, for callers that know only the key. A matrix
// that can no longer be pinned is passed over.
int CTvwallStreamModelEx::FindMatrixGroupRow(int iMatrixKey) const
{
    for (size_t i = 0; i < m_vecRows.size(); ++i)
    {
        if (m_vecRows[i].Kind != KIND_MATRIX)
            continue;
        const auto pMatrix = m_vecRows[i].Matrix.TryPin();
        if (pMatrix && pMatrix->GetKey() == iMatrixKey)
            return static_cast<int>(i);
    }
    return -1;
}

int CTvwallStreamModelEx::FindGroupRow(int iGroupLSH) const
{
    for (size_t i = 0; i < m_vecRows.size(); ++i)
    {
        if (m_vecRows[i].Kind == KIND_GROUP && m_vecRows[i].GroupLSH == iGroupLSH)
            return static_cast<int>(i);
    }
    return -1;
}

// Returns the position inside the group, not a top-level row, or -1 when the group or the stream
// is absent.
int CTvwallStreamModelEx::FindStreamRow(int iGroupLSH, int iStreamLSH) const
{
    const int iRow = FindGroupRow(iGroupLSH);
    const QStandardItem* pGroup = iRow >= 0 ? item(iRow) : nullptr;
    for (int i = 0; pGroup != nullptr && i < pGroup->rowCount(); ++i)
    {
        const auto* pStream = dynamic_cast<const CItemStream*>(pGroup->child(i));
        if (pStream != nullptr && pStream->GetStreamLSH() == iStreamLSH)
            return i;
    }
    return -1;
}

// Appends a big-screen row under a matrix row. An out-of-range row, including the -1 of a failed
// search, or a row of another kind gives null. Such children have no entry in m_vecRows, which
// covers top-level rows only.
QStandardItem* CTvwallStreamModelEx::AddMatrixBigScreenItem(int iScreenNo, int iMatrixRow, const char* pText)
{
    QStandardItem* pMatrix = iMatrixRow >= 0 && iMatrixRow < rowCount() ? item(iMatrixRow) : nullptr;
    if (pMatrix == nullptr || pMatrix->data(KIND_ROLE).toInt() != KIND_MATRIX)
        return nullptr;
    auto* pItem = new QStandardItem();
    SetTexts(pItem, QString::fromUtf8(pText != nullptr ? pText : ""));
    pItem->setEditable(false);
    pItem->setData(KIND_MATRIX_BIG_SCREEN, KIND_ROLE);
    pItem->setData(iScreenNo, NUMBER_ROLE);
    pItem->setIcon(QIcon(WallTree::ICON_CAMERA));
    pMatrix->appendRow(pItem);
    return pItem;
}

// Removes the first child with this screen number. The answer is true whether or not one was
// found, so it does not tell the caller that something was removed.
bool CTvwallStreamModelEx::RemoveMatrixBigScreen(const CHandle<CMatrixDev>& hMatrix, int iScreenNo)
{
    const int iRow = FindMatrixRow(hMatrix);
    QStandardItem* pMatrix = iRow >= 0 ? item(iRow) : nullptr;
    for (int i = 0; pMatrix != nullptr && i < pMatrix->rowCount(); ++i)
    {
        const QStandardItem* pChild = pMatrix->child(i);
        if (pChild->data(KIND_ROLE).toInt() == KIND_MATRIX_BIG_SCREEN &&
            pChild->data(NUMBER_ROLE).toInt() == iScreenNo)
        {
            // removeRow deletes pChild and shifts the rows after it, so the loop has to end here.
            pMatrix->removeRow(i);
            break;
        }
    }
    return true;
}

bool CTvwallStreamModelEx::RemoveMatrixChildren(const CHandle<CMatrixDev>& hMatrix)
{
    const int iRow = FindMatrixRow(hMatrix);
    if (QStandardItem* pMatrix = iRow >= 0 ? item(iRow) : nullptr)
        pMatrix->removeRows(0, pMatrix->rowCount());
    return true;
}

bool CTvwallStreamModelEx::ListMatrixBigScreen(int iMatrixKey, int iScreenNo, const std::string& strText)
{
    return AddMatrixBigScreenItem(iScreenNo, FindMatrixGroupRow(iMatrixKey), strText.c_str()) != nullptr;
}

// A group is added without its streams, unlike in Fill; AddStream brings them in one by one. The
// entry is pushed here for a group, whereas AddMatrixItem pushes its own.
bool CTvwallStreamModelEx::AddItem(const tagTreeRowData& row)
{
    switch (row.Kind)
    {
    case KIND_GROUP:
        if (AddGroupItem(row.GroupLSH, rowCount()) == nullptr)
            return false;
        m_vecRows.push_back(row);
        return true;
    case KIND_MATRIX:
        return AddMatrixItem(row.Matrix);
    default:
        return false;
    }
}

void CTvwallStreamModelEx::RemoveItem(const tagTreeRowData& row)
{
    int iRow = -1;
    if (row.Kind == KIND_GROUP)
        iRow = FindGroupRow(row.GroupLSH);
    else if (row.Kind == KIND_MATRIX)
        iRow = FindMatrixRow(row.Matrix);
    if (iRow < 0)
        return;
    // The row and its entry go together under the same number. If only one went, every later
    // lookup by position would hit the wrong neighbour.
    removeRow(iRow);
    m_vecRows.erase(m_vecRows.begin() + iRow);
    const auto it = row.Kind == KIND_MATRIX ? m_mapBridges.find(row.Matrix) : m_mapBridges.end();
    if (it != m_mapBridges.end())
    {
        // This can run inside the handler of that very bridge, when OnMatrixEvent handles Removed,
        // so the bridge is handed to Retire before its slot is erased.
        WallTree::Retire(std::move(it->second));
        m_mapBridges.erase(it);
    }
}

// Reads the name again from the host or the matrix; only Kind and the group LSH or matrix handle
// of the passed row are used. Unknown rows are ignored.
void CTvwallStreamModelEx::ModifyItem(const tagTreeRowData& row)
{
    if (row.Kind == KIND_GROUP)
    {
        const int iRow = FindGroupRow(row.GroupLSH);
        tagGroupData group;
        std::vector<tagStreamData> vecStreams;
        if (iRow >= 0 && Host().FindGroup(row.GroupLSH, group, vecStreams))
            SetTexts(item(iRow), WallTree::Text(group.Name));
    }
    else if (row.Kind == KIND_MATRIX)
    {
        const int iRow = FindMatrixRow(row.Matrix);
        if (iRow >= 0)
            SetTexts(item(iRow), MatrixName(row.Matrix));
    }
}

// iIndex is both the stream's position in the host's group and the child row it is inserted at. A
// stream added this way starts online, while Fill starts its streams offline.
bool CTvwallStreamModelEx::AddStream(int iGroupLSH, int iIndex)
{
    const int iRow = iGroupLSH == -1 || iIndex < 0 ? -1 : FindGroupRow(iGroupLSH);
    if (iRow < 0)
        return false;
    tagStreamData stream;
    if (!Host().GetGetStreamCallBack()(iGroupLSH, iIndex, &stream))
        return false;
    return AddStreamItem(stream.LSH, stream.ChannelLSH, iIndex, index(iRow, 0), true) != nullptr;
}

// False means the host has no such stream. A stream the host knows but the tree does not show
// still gives true, with nothing changed.
bool CTvwallStreamModelEx::UpdateStreamText(int iGroupLSH, int iIndex)
{
    tagStreamData stream;
    if (iGroupLSH == -1 || !Host().GetGetStreamCallBack()(iGroupLSH, iIndex, &stream))
        return false;
    const int iRow = FindGroupRow(iGroupLSH);
    QStandardItem* pChild = iRow >= 0 ? item(iRow)->child(iIndex) : nullptr;
    if (pChild != nullptr)
        SetTexts(pChild, StreamText(stream));
    return true;
}

void CTvwallStreamModelEx::RemoveStream(int iGroupLSH, int iStreamLSH)
{
    const int iChild = FindStreamRow(iGroupLSH, iStreamLSH);
    if (iChild >= 0)
        item(FindGroupRow(iGroupLSH))->removeRow(iChild);
}

// Answers for top-level rows of this very model. A child, a matrix row or an index from a proxy
// gives -1, so proxy indexes have to be mapped first.
int CTvwallStreamModelEx::GetGroupLsh(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent().isValid() || index.model() != this)
        return -1;
    const auto uRow = static_cast<size_t>(index.row());
    return uRow < m_vecRows.size() && m_vecRows[uRow].Kind == KIND_GROUP ? m_vecRows[uRow].GroupLSH : -1;
}

// The counterpart of GetGroupLsh for matrices, with the same conditions on the index; anything
// else gives an empty handle.
CHandle<CMatrixDev> CTvwallStreamModelEx::GetMatrix(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent().isValid() || index.model() != this)
        return {};
    const auto uRow = static_cast<size_t>(index.row());
    return uRow < m_vecRows.size() && m_vecRows[uRow].Kind == KIND_MATRIX ? m_vecRows[uRow].Matrix
                                                                          : CHandle<CMatrixDev>{};
}

bool CTvwallStreamModelEx::GetItemKind(const QModelIndex& index, int& iKind) const
{
    const QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (pItem == nullptr)
        return false;
    iKind = pItem->data(KIND_ROLE).toInt();
    return true;
}

// The host's callback also fills in the group, which is not needed here and is dropped.
bool CTvwallStreamModelEx::GetStreamData(int iStreamLSH, tagStreamData& stream) const
{
    tagGroupData group;
    return Host().GetFindGroupAndStreamCallBack()(iStreamLSH, &group, &stream);
}

// Takes the playing mark off by giving online cameras their plain icon again. Offline ones are
// skipped, since MarkPlayingStreams does not mark them.
bool CTvwallStreamModelEx::ResetPlayingIcons()
{
    for (size_t i = 0; i < m_vecRows.size(); ++i)
    {
        QStandardItem* pGroup = m_vecRows[i].Kind == KIND_GROUP ? item(static_cast<int>(i)) : nullptr;
        for (int j = 0; pGroup != nullptr && j < pGroup->rowCount(); ++j)
        {
            if (pGroup->child(j)->data(ONLINE_ROLE).toInt() == 1)
                pGroup->child(j)->setIcon(QIcon(WallTree::ICON_CAMERA));
        }
    }
    return true;
}

// Fills two parallel lists: entry i of vecGroups is a group LSH and entry i of vecRows the child
// row inside it, the form MarkPlayingStreams takes. Results are appended, so the caller passes
// empty lists for a fresh search.
void CTvwallStreamModelEx::FindStreamsByChannel(int iChannelLSH, std::vector<int>& vecGroups,
                                                std::vector<int>& vecRows) const
{
    for (size_t i = 0; i < m_vecRows.size(); ++i)
    {
        const QStandardItem* pGroup = m_vecRows[i].Kind == KIND_GROUP ? item(static_cast<int>(i)) : nullptr;
        for (int j = 0; pGroup != nullptr && j < pGroup->rowCount(); ++j)
        {
            const auto* pStream = dynamic_cast<const CItemStream*>(pGroup->child(j));
            if (pStream != nullptr && pStream->GetChannelLSH() == iChannelLSH)
            {
                vecGroups.push_back(m_vecRows[i].GroupLSH);
                vecRows.push_back(j);
                // At most one row per group is reported, the first with this channel.
                break;
            }
        }
    }
}

// Marks the given rows as playing, skipping those that are gone or offline. With lists of
// different lengths the surplus is ignored. The index of the first marked row goes into first,
// which stays untouched when none was marked.
bool CTvwallStreamModelEx::MarkPlayingStreams(const std::vector<int>& vecGroups,
                                              const std::vector<int>& vecRows, QModelIndex& first)
{
    bool bFirst = true;
    for (size_t i = 0; i < vecGroups.size() && i < vecRows.size(); ++i)
    {
        const int iRow = FindGroupRow(vecGroups[i]);
        QStandardItem* pChild = iRow >= 0 ? item(iRow)->child(vecRows[i]) : nullptr;
        if (pChild == nullptr || pChild->data(ONLINE_ROLE).toInt() != 1)
            continue;
        pChild->setIcon(QIcon(WallTree::ICON_CAMERA_PLAYING));
        if (bFirst)
            first = indexFromItem(pChild);
        bFirst = false;
    }
    return true;
}

// Takes the group's LSH and the child row inside it. The icon is set anew along with the state, so
// a playing mark on the row gives way to the plain online or offline icon.
void CTvwallStreamModelEx::SetStreamOnline(int iGroupLSH, int iRow, bool bOnline)
{
    const int iGroupRow = FindGroupRow(iGroupLSH);
    QStandardItem* pChild = iGroupRow >= 0 ? item(iGroupRow)->child(iRow) : nullptr;
    if (pChild == nullptr)
        return;
    qDebug("[Wallux]CTvwallStreamModelEx::SetStreamOnline %d====nGroupIndex %d===StreamIndex %d",
           bOnline ? 1 : 0, iGroupRow, iRow);
    ShowOnline(pChild, bOnline);
}

void CTvwallStreamModelEx::OnStreamEvent(int iStreamLSH, int iEvent)
{
    // Event 1 means online and 2 offline; other codes change nothing.
    if (iEvent != 1 && iEvent != 2)
        return;
    // A camera may stand in several groups: each of its rows follows.
    for (const tagTreeRowData& row : std::vector<tagTreeRowData>(m_vecRows))
    {
        if (row.Kind != KIND_GROUP)
            continue;
        const int iChild = FindStreamRow(row.GroupLSH, iStreamLSH);
        if (iChild >= 0)
            SetStreamOnline(row.GroupLSH, iChild, iEvent == 1);
    }
}

// iKey was taken when the matrix was first followed, so the control centre can still be told which
// matrix to release once the handle no longer pins.
void CTvwallStreamModelEx::OnMatrixEvent(const CHandle<CMatrixDev>& hMatrix, int iKey, int iEvent)
{
    CTvwallCtrlCenter& center = *Vexmira::CSingleton<CTvwallCtrlCenter>::GetInstance();
    tagTreeRowData row;
    row.Kind = KIND_MATRIX;
    row.Matrix = hMatrix;
    switch (static_cast<CMatrixDev::Event>(iEvent))
    {
    case CMatrixDev::Event::Login:
        emit RefreshMatrixSiganl(iKey, 0);
        break;
    case CMatrixDev::Event::Logout:
        // A logout clears the big screens but keeps the matrix row and its bridge, so a later
        // login is still noticed.
        RemoveMatrixChildren(hMatrix);
        center.ReleaseMatrix(iKey);
        break;
    case CMatrixDev::Event::Removed:
        center.ReleaseMatrix(iKey);
        // Drops the row, its entry and its bridge; the local row holds its own copy of the handle
        // for these lookups.
        RemoveItem(row);
        break;
    case CMatrixDev::Event::Changed:
        // The row's text is renewed first, then the control centre refreshes the matrix itself.
        ModifyItem(row);
        center.RefreshMatrix(hMatrix, 0);
        break;
    default:
        break;
    }
}

void CTvwallStreamModelEx::OnRefreshMatrixSlot(int iMatrixKey, int iUnused)
{
    Vexmira::CSingleton<CScreenBuilder>::GetInstance()->RefreshMatrixBigScreens(iMatrixKey, iUnused);
}

} // namespace Wallux

#include "moc_CTvwallStreamModelEx.cpp"
