/*
 * Tracks the open views and carries their layout from one run to the next. AddView registers a
 * frame with its window, the page methods keep the entry's tab order and current page, and
 * WriteRestoreFile turns the entries into XML. ReadRestoreFile fills a second, separate list,
 * which GetRestoreView hands out after fitting each view to the present screens. The shown map
 * group and the collapsed tree groups share the file but live in CViewStateStore. The screen
 * helpers prefer the lists given to SetScreenAreas over Qt's screens.
 */
#include "CViewMgr.h"

#include "ClientReaderProperty.h"
#include "ClientWriterProperty.h"
#include "Public/CXmlElement.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/Model/CViewStateStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace
{
// -1 for a missing or empty attribute; 0 for text that is no number.
int ReadAttribute(const CXmlElement& element, const char* pszName)
{
    int iValue = -1;
    element.GetAttribute(pszName, iValue);
    return iValue;
}
} // namespace

CViewMgr::CViewMgr() = default;

CViewMgr::~CViewMgr()
{
    Clear();
}

CViewMgr* GetViewMgr()
{
    static CViewMgr s_viewMgr;
    return &s_viewMgr;
}

void CViewMgr::SetScreenAreas(const QList<QRect>& lstGeometry, const QList<QRect>& lstAvailable)
{
    m_lstGeometry = lstGeometry;
    m_lstAvailable = lstAvailable;
}

int CViewMgr::ScreenCount() const
{
    if (!m_lstGeometry.isEmpty())
        return static_cast<int>(m_lstGeometry.size());
    return static_cast<int>(QGuiApplication::screens().size());
}

// A number out of range falls back to entry 0 of a set list, or else to the primary screen; with
// no screen at all the result is a null rectangle. AvailableGeometry follows the same steps with
// its own list.
QRect CViewMgr::ScreenGeometry(int iScreen) const
{
    if (!m_lstGeometry.isEmpty())
        return m_lstGeometry.value(iScreen >= 0 && iScreen < m_lstGeometry.size() ? iScreen : 0);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (iScreen >= 0 && iScreen < screens.size())
        return screens.at(iScreen)->geometry();
    const QScreen* pPrimary = QGuiApplication::primaryScreen();
    return pPrimary != nullptr ? pPrimary->geometry() : QRect();
}

QRect CViewMgr::AvailableGeometry(int iScreen) const
{
    if (!m_lstAvailable.isEmpty())
        return m_lstAvailable.value(iScreen >= 0 && iScreen < m_lstAvailable.size() ? iScreen : 0);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (iScreen >= 0 && iScreen < screens.size())
        return screens.at(iScreen)->availableGeometry();
    const QScreen* pPrimary = QGuiApplication::primaryScreen();
    return pPrimary != nullptr ? pPrimary->availableGeometry() : QRect();
}

int CViewMgr::ScreenOf(const QWidget* pWindow) const
{
    // The centre of the frame decides, so a window lying across two screens belongs to one of
    // them. When no screen holds the centre, the screen Qt assigns to the window counts, and one
    // not found (indexOf gives -1) becomes 0.
    const QRect frame = pWindow->frameGeometry();
    for (int i = 0; i < ScreenCount(); ++i)
    {
        if (ScreenGeometry(i).contains(frame.center()))
            return i;
    }
    return std::max(0, static_cast<int>(QGuiApplication::screens().indexOf(pWindow->screen())));
}

bool CViewMgr::ReadRestoreFile(const QString& strPath)
{
    m_bRestored = false;
    CXmlElement root;
    if (!root.Load(strPath))
        return false;
    // Dropped only once the file has loaded, so a failed load leaves the earlier views in place.
    m_vecRestore.clear();
    // A file written before the map and the trees were kept leaves both as a first start has them.
    int iShownMapGroup = -1;
    QMap<QString, QSet<int>> mapCollapsed;
    const int iChildren = root.GetChildCount();
    for (int i = 0; i < iChildren; ++i)
    {
        const CXmlElement views = root.GetChild(i);
        if (views.GetName() == "EMap")
        {
            iShownMapGroup = ReadAttribute(views, "Group");
            continue;
        }
        if (views.GetName() == "Tree")
        {
            std::string strName;
            views.GetAttribute("Name", strName);
            const QString strTree = QString::fromStdString(strName);
            for (int k = 0; k < views.GetChildCount(); ++k)
            {
                // Starts at -1 for each child, so a group number from the child before is not
                // taken over; the set drops repeated groups.
                int iGroup = -1;
                if (views.GetChild(k).GetName() == "Collapsed" && views.GetChild(k).GetValue(iGroup) &&
                    iGroup >= 0)
                    mapCollapsed[strTree].insert(iGroup);
            }
            continue;
        }
        if (views.GetName() != "Views")
            continue;
        auto pView = std::make_unique<ClientReaderProperty>();
        pView->m_iScreen = ReadAttribute(views, "Screen");
        pView->m_iCurrentPage = ReadAttribute(views, "ViewType");
        pView->m_bFullScreen = ReadAttribute(views, "WindowFullScreen") != 0;
        pView->m_iX = ReadAttribute(views, "X");
        pView->m_iWidth = ReadAttribute(views, "Width");
        pView->m_iHeight = ReadAttribute(views, "Height");
        // Kept on the saved screen: a window whose top left the screen cannot be dragged back.
        int iY = -1;
        if (views.GetAttribute("Y", iY))
        {
            // A screen number beyond the present ones is judged against the last screen: 2 with
            // two screens becomes 1. With an available area from 0 to 1039, a Y of -30 becomes 0
            // and 2000 becomes 1039. An invalid area is passed over because clamp needs a lower
            // bound that is not above the upper one.
            const int iCount = ScreenCount();
            const int iScreen = pView->m_iScreen < 0 ? -1 : std::min(pView->m_iScreen, iCount - 1);
            const QRect area = AvailableGeometry(iScreen);
            if (area.isValid())
                iY = std::clamp(iY, area.top(), area.bottom());
        }
        pView->m_iY = iY;
        const int iPages = views.GetChildCount();
        // This view is not in m_vecRestore yet, so the check looks at the earlier views: page 3
        // listed in two views stays with the first.
        for (int k = 0; k < iPages; ++k)
        {
            int iType = -1;
            views.GetChild(k).GetValue(iType);
            if (!IsPageRestored(iType))
                pView->m_vecPages.push_back(iType);
        }
        m_vecRestore.push_back(std::move(pView));
    }
    CViewStateStore::Instance()->SetRestored(iShownMapGroup, mapCollapsed);
    m_bRestored = true;
    return true;
}

bool CViewMgr::IsPageRestored(int iPageType) const
{
    for (const auto& pView : m_vecRestore)
    {
        if (std::find(pView->m_vecPages.begin(), pView->m_vecPages.end(), iPageType) !=
            pView->m_vecPages.end())
            return true;
    }
    return false;
}

ClientReaderProperty* CViewMgr::GetRestoreView(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vecRestore.size()))
        return nullptr;
    ClientReaderProperty* pView = m_vecRestore[iIndex].get();
    const int iCount = ScreenCount();
    if (pView->m_iScreen < iCount)
        return pView;
    // X counts across the whole desktop, so it loses one screen width per step to the left. For a
    // view saved on screen 2 with one screen of width 1920 left, k runs over 0 and 1 and X 4000
    // becomes 160. The width of a vanished screen is unknown; ScreenGeometry gives the default
    // screen's instead. The entry itself is changed and its screen number then exists, so a second
    // call does not shift it again.
    for (int k = iCount - 1; k <= pView->m_iScreen - 1; ++k)
        pView->m_iX -= ScreenGeometry(k).width();
    pView->m_iScreen = iCount - 1;
    return pView;
}

bool CViewMgr::WriteRestoreFile(const QString& strPath)
{
    CXmlElement root;
    if (!root.CreateRoot("Vexmira"))
        return false;
    for (const auto& pView : m_vecViews)
    {
        CXmlElement views = root.AddChild("Views");
        const QWidget* pWindow = pView->m_pWindow.data();
        // pos() includes the window frame, size() does not. A window that is already gone is
        // written with -1 for place and size, on screen 0.
        const QPoint pos = pWindow != nullptr ? pWindow->pos() : QPoint(-1, -1);
        const QSize size = pWindow != nullptr ? pWindow->size() : QSize(-1, -1);
        views.SetAttribute("Screen", QString::number(pWindow != nullptr ? ScreenOf(pWindow) : 0));
        views.SetAttribute("ViewType", QString::number(pView->m_iCurrentPage));
        views.SetAttribute("WindowFullScreen",
                           QString::number(pWindow != nullptr && pWindow->isFullScreen() ? 1 : 0));
        views.SetAttribute("X", QString::number(pos.x()));
        views.SetAttribute("Y", QString::number(pos.y()));
        views.SetAttribute("Width", QString::number(size.width()));
        views.SetAttribute("Height", QString::number(size.height()));
        for (const int iType : pView->m_lstPages)
            views.AddChild("View").SetValue(std::to_string(iType));
    }
    // After the views, where a reader that knows only them passes over it.
    const CViewStateStore* pState = CViewStateStore::Instance();
    if (pState->ShownMapGroup() >= 0)
        root.AddChild("EMap").SetAttribute("Group", QString::number(pState->ShownMapGroup()));
    for (auto it = pState->CollapsedGroups().cbegin(); it != pState->CollapsedGroups().cend(); ++it)
    {
        if (it.value().isEmpty())
            continue;
        CXmlElement tree = root.AddChild("Tree");
        tree.SetAttribute("Name", it.key());
        // A set has no fixed order; sorting makes the same state give the same list in the file.
        QList<int> lstGroups(it.value().cbegin(), it.value().cend());
        std::sort(lstGroups.begin(), lstGroups.end());
        for (const int iGroup : lstGroups)
            tree.AddChild("Collapsed").SetValue(std::to_string(iGroup));
    }
    // Window places are the user's own, whatever the umask.
    return root.Save(strPath) && Vexmira::NarrowFileToOwner(strPath.toStdString());
}

// The entry gets no pages here; InsertPage adds them. The index should not be in use yet, as
// GetViewWidget and RemoveView stop at the first match.
void CViewMgr::AddView(int iViewIndex, QWidget* pFrame, QWidget* pWindow)
{
    auto pView = std::make_unique<ClientWriterProperty>();
    pView->m_iViewIndex = iViewIndex;
    pView->m_pFrame = pFrame;
    pView->m_pWindow = pWindow;
    m_vecViews.push_back(std::move(pView));
}

// Clears the frame pointer before the entry is destroyed, so that the entry's end cannot touch a
// frame whose own destructor is running. An unknown index is ignored.
void CViewMgr::RemoveView(int iViewIndex)
{
    const auto it = std::find_if(m_vecViews.begin(), m_vecViews.end(),
                                 [iViewIndex](const auto& p) { return p->m_iViewIndex == iViewIndex; });
    if (it == m_vecViews.end())
        return;
    (*it)->m_pFrame = nullptr;
    m_vecViews.erase(it);
}

int CViewMgr::FindViewIndexByPage(int iPageType) const
{
    for (const auto& pView : m_vecViews)
    {
        if (pView->m_lstPages.contains(iPageType))
            return pView->m_iViewIndex;
    }
    return -1;
}

QWidget* CViewMgr::GetViewWidget(int iViewIndex) const
{
    for (const auto& pView : m_vecViews)
    {
        if (pView->m_iViewIndex == iViewIndex)
            return pView->m_pFrame.data();
    }
    return nullptr;
}

// Gives the window, where GetViewWidget gives the frame; null when no view lists the page.
QWidget* CViewMgr::FindViewWidgetByPage(int iPageType) const
{
    for (const auto& pView : m_vecViews)
    {
        if (pView->m_lstPages.contains(iPageType))
            return pView->m_pWindow.data();
    }
    return nullptr;
}

// Only records the number, which WriteRestoreFile stores as ViewType; whether the view lists the
// page is not checked.
void CViewMgr::SetCurrentPage(int iViewIndex, int iPageType)
{
    for (const auto& pView : m_vecViews)
    {
        if (pView->m_iViewIndex == iViewIndex)
            pView->m_iCurrentPage = iPageType;
    }
}

void CViewMgr::InsertPage(int iViewIndex, int iPosition, int iPageType)
{
    for (const auto& pView : m_vecViews)
    {
        // Taken out before the position is checked, so the position counts in the list without the
        // page. With pages 1, 2, 3, inserting 1 at 3 first leaves 2, 3; as 3 is past the size of
        // 2, page 1 goes to the end. A negative position appends too.
        pView->m_lstPages.removeAll(iPageType);
        if (pView->m_iViewIndex == iViewIndex)
        {
            const int iAt = iPosition < 0 || iPosition > pView->m_lstPages.size()
                                ? static_cast<int>(pView->m_lstPages.size())
                                : iPosition;
            pView->m_lstPages.insert(iAt, iPageType);
            return;
        }
    }
}

void CViewMgr::RemovePage(int iViewIndex, int iPageType)
{
    for (const auto& pView : m_vecViews)
    {
        if (pView->m_iViewIndex == iViewIndex)
        {
            pView->m_lstPages.removeOne(iPageType);
            return;
        }
    }
}

void CViewMgr::MovePage(int iViewIndex, int iFrom, int iTo)
{
    for (const auto& pView : m_vecViews)
    {
        if (pView->m_iViewIndex == iViewIndex)
        {
            const int iSize = static_cast<int>(pView->m_lstPages.size());
            // Either position out of range leaves the order alone, since QList::move needs both to
            // exist. Moving 0 to 2 turns pages 4, 5, 6 into 5, 6, 4.
            if (iFrom >= 0 && iTo >= 0 && iFrom < iSize && iTo < iSize)
                pView->m_lstPages.move(iFrom, iTo);
            return;
        }
    }
}

// The position follows the order of the AddView calls and is not the view index; RemoveView moves
// the later entries down by one.
ClientWriterProperty* CViewMgr::GetView(int iPosition) const
{
    if (iPosition < 0 || iPosition >= static_cast<int>(m_vecViews.size()))
        return nullptr;
    return m_vecViews[iPosition].get();
}

// Pointers from GetView and GetRestoreView end here. IsRestored() and the screen areas keep their
// values.
void CViewMgr::Clear()
{
    m_vecRestore.clear();
    m_vecViews.clear();
}
