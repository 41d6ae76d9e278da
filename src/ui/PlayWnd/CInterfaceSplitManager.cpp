/*
 * Places a set of registered windows in a QGridLayout built on a parent widget from a named layout
 * read out of an XML file. Setup picks the layouts, registers the windows and calls SetMode, which
 * turns the mode into a layout name for ApplyTemplate to look up and build. The name itself
 * carries the grid size and the window count, which the static helpers cut out of it. Showing one
 * window over the whole area swaps the grid but leaves the mode alone, so RestoreLayout can
 * rebuild the former layout from it.
 */
#include "CInterfaceSplitManager.h"

#include "Public/CXmlElement.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

#include <array>
#include <map>
#include <memory>

namespace
{

// Mode n is entry n - 1; the two three-window layouts of the file have no mode.
constexpr std::array<const char*, 17> kModeNames = {
    "1x1-1",  "2x2-4",  "3x3-6",  "3x3-9",  "4x4-8",  "4x4-10", "4x4-13", "4x4-16", "5x5-10",
    "5x5-13", "5x5-14", "5x5-17", "5x5-19", "5x5-22", "5x5-25", "7x7-32", "8x8-64"};

QString ChildText(const CXmlElement& parent, const char* pszName)
{
    std::string strValue;
    parent.FindChild(pszName).GetValue(strValue);
    return QString::fromStdString(strValue);
}

int IntAttribute(const CXmlElement& element, const char* pszName)
{
    int iValue = 0;
    element.GetAttribute(pszName, iValue);
    return iValue;
}

// The layouts of a file, parsed once per process for a resource (it cannot change): every monitor of
// a wall sets up its own manager, and parsing the file took most of building one.
// Null when the file does not load.
std::shared_ptr<const CSplitTemplateStore> TemplatesOf(const QString& strPath)
{
    static std::map<QString, std::shared_ptr<const CSplitTemplateStore>> s_mapResources;
    const bool bResource = strPath.startsWith(QLatin1String(":/"));
    if (bResource)
    {
        const auto it = s_mapResources.find(strPath);
        if (it != s_mapResources.end())
            return it->second;
    }
    auto pStore = std::make_shared<CSplitTemplateStore>();
    // A file that did not load is tried again by the next manager.
    if (!CInterfaceSplitManager::LoadTemplates(strPath, *pStore))
        return nullptr;
    // Only resource layouts are kept; a file on disk is parsed again at each call, so its changes
    // are picked up.
    if (bResource)
        s_mapResources[strPath] = pStore;
    return pStore;
}

// Passing the parent installs the grid as its layout, which Qt refuses while another one is set,
// so DeleteParentLayout has to run first.
QGridLayout* NewGrid(QWidget* pParent)
{
    auto* pGrid = new QGridLayout(pParent);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(0);
    return pGrid;
}

} // namespace

void CSplitTemplateStore::Add(std::unique_ptr<SplitTemplate> pTemplate)
{
    const QString strName = pTemplate->name;
    // Replacing a layout destroys the earlier object, so a pointer that Find returned for that
    // name is invalid afterwards.
    m_mapTemplates[strName] = std::move(pTemplate);
}

// The store keeps ownership; the result lasts only while the store lives and the layout is neither
// cleared nor replaced.
const SplitTemplate* CSplitTemplateStore::Find(const QString& strName) const
{
    const auto it = m_mapTemplates.find(strName);
    return it == m_mapTemplates.end() ? nullptr : it->second.get();
}

// Starting with an empty store keeps m_pStore from being null, so Find and Store() work before
// Setup.
CInterfaceSplitManager::CInterfaceSplitManager() : m_pStore(std::make_shared<CSplitTemplateStore>()) {}

CInterfaceSplitManager::~CInterfaceSplitManager() = default;

void CInterfaceSplitManager::Setup(const SetupInfo& info)
{
    // A file that does not load leaves the layouts as they were.
    if (auto pStore = TemplatesOf(info.strPath))
        m_pStore = std::move(pStore);
    // Clear also drops m_pTemplate, which may point into the store just released. It must come
    // before the parent and windows are set, as it resets both.
    Clear();
    SetParentWidget(info.pParent);
    for (QWidget* pWindow : info.listWindows)
    {
        // The position in the list becomes the window's index, which the layout elements refer to
        // by id.
        AddWindow(pWindow);
    }
    // No layout has mode 0, so SetMode cannot mistake a requested mode from 1 to 17 for the
    // current one and skip building the grid.
    m_iMode = 0;
    SetMode(info.iMode);
}

bool CInterfaceSplitManager::PreloadTemplates(const QString& strPath)
{
    return TemplatesOf(strPath) != nullptr;
}

bool CInterfaceSplitManager::LoadTemplates(const QString& strPath, CSplitTemplateStore& store)
{
    CXmlElement root;
    if (!root.Load(strPath))
    {
        return false;
    }
    // Cleared only once the file has loaded, so a failed load leaves the store's contents in
    // place.
    store.Clear();
    for (int i = 0; i < root.GetChildCount(); ++i)
    {
        const CXmlElement config = root.GetChild(i);
        if (config.GetName() != "ElementConfig")
        {
            continue;
        }
        auto pTemplate = std::make_unique<SplitTemplate>();
        pTemplate->name = ChildText(config, "Name");
        int iType = -1;
        config.FindChild("Type").GetValue(iType);
        pTemplate->type = iType;
        pTemplate->rowStretch = ChildText(config, "rowstretch");
        pTemplate->columnStretch = ChildText(config, "columnstretch");
        const CXmlElement items = config.FindChild("ElementItems");
        for (int j = 0; j < items.GetChildCount(); ++j)
        {
            const CXmlElement item = items.GetChild(j);
            SplitElement element;
            std::string strText;
            item.GetAttribute("name", strText);
            element.name = QString::fromStdString(strText);
            strText.clear();
            item.GetAttribute("id", strText);
            // The id is read as text and converted through double, so "3.0" gives 3; text that is
            // not a number gives 0, the index of the first window.
            element.id = static_cast<int>(QString::fromStdString(strText).toDouble());
            element.row = IntAttribute(item, "row");
            element.column = IntAttribute(item, "column");
            element.rowSpan = IntAttribute(item, "rowSpan");
            element.columnSpan = IntAttribute(item, "columnSpan");
            pTemplate->elements.push_back(element);
        }
        store.Add(std::move(pTemplate));
    }
    return true;
}

bool CInterfaceSplitManager::SetMode(int iMode)
{
    // While a single window covers the area, the same mode still has to rebuild its grid.
    if (iMode == m_iMode && m_pSingleWindow == nullptr)
    {
        return true;
    }
    // Kept even when no template matches, so asking again for the same mode is a no-op.
    m_iMode = iMode;
    return ApplyTemplate(GetTemplateName(iMode));
}

bool CInterfaceSplitManager::SetGrid(int iRows, int iColumns)
{
    // Only the product counts: 1 x 4 takes the same layout as 2 x 2, while 2 x 3 gives 6 and falls
    // to mode 1.
    switch (iRows * iColumns)
    {
    case 4:
        return SetMode(GetModeByName(QStringLiteral("2x2-4")));
    case 9:
        return SetMode(GetModeByName(QStringLiteral("3x3-9")));
    case 16:
        return SetMode(GetModeByName(QStringLiteral("4x4-16")));
    default:
        return SetMode(1);
    }
}

bool CInterfaceSplitManager::ApplyTemplate(const QString& strName)
{
    const SplitTemplate* pTemplate = m_pStore->Find(strName);
    // Checked before anything is torn down, so on failure the present grid and window visibility
    // stay as they are.
    if (pTemplate == nullptr || m_pParent == nullptr)
    {
        return false;
    }
    DeleteParentLayout();
    // Visibility follows the count in the name, not the elements, and also hides windows left over
    // from a larger layout.
    ShowTemplateWindows(strName);
    QGridLayout* pGrid = NewGrid(m_pParent);
    for (const SplitElement& element : pTemplate->elements)
    {
        if (element.name == QLatin1String("QSpacerItem"))
        {
            pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), element.row,
                           element.column, element.rowSpan, element.columnSpan);
            continue;
        }
        QWidget* pWindow = GetWindow(element.id);
        // The first id without a window ends the placing, spacers after it included. With four
        // windows registered, a layout listing ids 0 to 8 in order gets 0 to 3 placed; the
        // stretches below are still set.
        if (pWindow == nullptr)
        {
            break;
        }
        pGrid->addWidget(pWindow, element.row, element.column, element.rowSpan, element.columnSpan);
        pWindow->show();
    }
    // Entry i is the stretch of row i: "1,1,2" gives the third row twice the share of each of the
    // others. Text that is not a number counts as 0.
    const QStringList rows = pTemplate->rowStretch.split(',');
    for (int i = 0; i < rows.size(); ++i)
    {
        pGrid->setRowStretch(i, rows[i].trimmed().toInt(nullptr, 10));
    }
    const QStringList columns = pTemplate->columnStretch.split(',');
    for (int i = 0; i < columns.size(); ++i)
    {
        pGrid->setColumnStretch(i, columns[i].trimmed().toInt(nullptr, 10));
    }
    // On the screen the windows take their places now, not at the next pass of the event loop: a player
    // started meanwhile would draw its first pictures at the size a window had before (640 by 480 in a
    // new one), 64 of them at once. A hidden view is laid out when it shows.
    if (m_pParent->isVisible())
        pGrid->activate();
    m_pTemplate = pTemplate;
    m_pSingleWindow = nullptr;
    return true;
}

void CInterfaceSplitManager::RestoreLayout()
{
    // Mode 1 has one window, and ShowSingleWindow ignores it too, so there is nothing to restore.
    if (m_iMode == 1)
    {
        return;
    }
    m_pSingleWindow = nullptr;
    ApplyTemplate(GetTemplateName(m_iMode));
}

void CInterfaceSplitManager::ShowSingleWindow(QWidget* pWindow)
{
    if (m_iMode == 1 || pWindow == nullptr || m_pParent == nullptr)
    {
        return;
    }
    DeleteParentLayout();
    ShowOnlyWindow(pWindow);
    NewGrid(m_pParent)->addWidget(pWindow, 0, 0, 1, 1);
    pWindow->show();
    // m_iMode and m_pTemplate keep describing the split layout, so RestoreLayout can rebuild it
    // and GetNeighbourWindow still finds neighbours in it.
    m_pSingleWindow = pWindow;
}

void CInterfaceSplitManager::ShowSingleWindow(int iIndex)
{
    if (QWidget* pWindow = GetWindow(iIndex))
    {
        ShowSingleWindow(pWindow);
    }
}

bool CInterfaceSplitManager::IsSingleWindow(QWidget* pWindow) const
{
    return m_pSingleWindow != nullptr && pWindow != nullptr && pWindow->isVisible();
}

QWidget* CInterfaceSplitManager::GetNeighbourWindow(QWidget* pWindow, int iDirection) const
{
    if (m_pTemplate == nullptr || pWindow == nullptr)
    {
        return nullptr;
    }
    const std::vector<SplitElement>& elements = m_pTemplate->elements;
    const SplitElement* pFound = nullptr;
    for (const SplitElement& element : elements)
    {
        if (GetWindow(element.id) == pWindow)
        {
            pFound = &element;
            break;
        }
    }
    if (pFound == nullptr)
    {
        return nullptr;
    }
    const int n = static_cast<int>(elements.size());
    // Tests whether an element's columns cover the left column of the window: one at column 0 with
    // span 2 covers columns 0 and 1, but not 2.
    const auto inColumn = [pFound](const SplitElement& e)
    { return e.column <= pFound->column && pFound->column < e.column + e.columnSpan; };
    // Up or down with no element beyond, or an unknown direction, returns the window itself.
    int iResult = pFound->id;
    switch (iDirection)
    {
    // Previous and next go by id and wrap round: with four elements, previous of 0 is 3 and next
    // of 3 is 0.
    case 0:
        iResult = pFound->id == 0 ? n - 1 : pFound->id - 1;
        break;
    case 2:
        iResult = pFound->id == n - 1 ? 0 : pFound->id + 1;
        break;
    case 1:
    case 3:
        for (const SplitElement& e : elements)
        {
            // Up needs an element ending where the window starts, down one starting where it ends.
            // For a window at row 2, an element at row 0 with span 2 lies directly above. The
            // first match in file order wins.
            const bool bRow =
                iDirection == 1 ? e.row + e.rowSpan == pFound->row : e.row == pFound->row + pFound->rowSpan;
            if (bRow && inColumn(e))
            {
                iResult = e.id;
                break;
            }
        }
        break;
    default:
        break;
    }
    return GetWindow(iResult);
}

QWidget* CInterfaceSplitManager::GetWindow(int iIndex) const
{
    return m_mapWindows.value(iIndex, nullptr);
}

void CInterfaceSplitManager::AddWindow(QWidget* pWindow)
{
    // The count is the next free index, since windows are only added or all cleared together.
    m_mapWindows.insert(GetWindowCount(), pWindow);
}

QString CInterfaceSplitManager::GetTemplateName(int iMode)
{
    // An empty name marks a mode outside 1 to 17; GetModeByWndCount relies on it to end its loop.
    if (iMode < 1 || iMode > static_cast<int>(kModeNames.size()))
    {
        return {};
    }
    return QString::fromLatin1(kModeNames[iMode - 1]);
}

int CInterfaceSplitManager::GetModeByName(const QString& strName)
{
    for (size_t i = 0; i < kModeNames.size(); ++i)
    {
        if (strName == QLatin1String(kModeNames[i]))
        {
            return static_cast<int>(i) + 1;
        }
    }
    // An unknown name falls back to the single-window mode, not to an error value.
    return 1;
}

int CInterfaceSplitManager::GetWndCount(int iMode)
{
    const QString strName = GetTemplateName(iMode);
    // The count is the number after the dash: "5x5-13" gives 13.
    return strName.isEmpty() ? 0 : strName.mid(strName.lastIndexOf('-') + 1).toInt();
}

int CInterfaceSplitManager::GetGridSize(int iMode)
{
    const QString strName = GetTemplateName(iMode);
    // The grid size is the number before the x: "7x7-32" gives 7.
    return strName.isEmpty() ? 0 : strName.left(strName.indexOf('x')).toInt();
}

int CInterfaceSplitManager::GetModeByWndCount(int iMin, int iMax)
{
    if (iMin > iMax)
    {
        return 0;
    }
    // One more than the largest possible distance from iMin, so any count in range beats it. For 7
    // to 9 it starts at 3; mode 4 with 9 windows lowers it to 2, then mode 5 with 8 to 1, and 5 is
    // returned. On a tie the lower mode stays.
    int iBest = iMax - iMin + 1;
    int iResult = 0;
    for (int iMode = 1; !GetTemplateName(iMode).isEmpty(); ++iMode)
    {
        const int iCount = GetWndCount(iMode);
        if (iMin <= iCount && iCount <= iMax && iCount - iMin < iBest)
        {
            iBest = iCount - iMin;
            iResult = iMode;
        }
    }
    return iResult;
}

void CInterfaceSplitManager::Clear()
{
    // Only the pointers are forgotten; the windows, the parent's present layout and the store
    // remain.
    m_mapWindows.clear();
    m_iMode = 0;
    m_pTemplate = nullptr;
    m_pParent = nullptr;
}

void CInterfaceSplitManager::ShowTemplateWindows(const QString& strName)
{
    // For "2x2-4" the windows with index 0 to 3 are shown and the rest hidden.
    const int iCount = strName.mid(strName.lastIndexOf('-') + 1).toInt();
    for (auto it = m_mapWindows.cbegin(); it != m_mapWindows.cend(); ++it)
    {
        it.value()->setVisible(it.key() < iCount);
    }
}

void CInterfaceSplitManager::ShowOnlyWindow(QWidget* pWindow)
{
    for (QWidget* pOther : std::as_const(m_mapWindows))
    {
        pOther->setVisible(pOther == pWindow);
    }
}

// Needs a parent, which both callers check first; with no layout set, the delete does nothing.
void CInterfaceSplitManager::DeleteParentLayout()
{
    // The spacer items go with the layout; the windows stay children of the parent.
    delete m_pParent->layout();
}
