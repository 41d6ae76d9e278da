/*
 * Finds pages by their type number and creates missing ones, either through the installed factory
 * or, for the three TV-wall types, through the library bridge. CreatePage asks FindPage first, so
 * a living page is handed out again. The list holds QPointers, filled by the CBaseFrame
 * constructor and emptied by its destructor. OpenPage then passes the type on to the view manager
 * and the frame widget. A static table supplies names and icons, and its row order decides what
 * start-up creates.
 */
#include "CPageMgr.h"

#include "CAbsentLibraryPage.h"
#include "CBaseFrame.h"
#include "PageTypes.h"
#include "Shell/CViewMgr.h"

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Log/LogService.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <iterator>

namespace
{
// The rows start-up pre-creates; the rows after them are made when first opened.
constexpr int PAGE_ROWS = 15;

// The first PAGE_ROWS rows are the range CreatePageByIndex accepts, so a row inserted among them
// pushes the last one out unless the constant grows too. The texts are source strings, translated
// when read. The closing row with type -1 ends the walk in FindRow.
const tagPageInfo* PageRows()
{
    // The hover icon of the alarm row is 26 blanks; nothing reads the hover column.
    static const tagPageInfo s_rows[] = {
        {QT_TRANSLATE_NOOP("Vexmira", "Control\nPanel"), "Control-Panel.png", "",
         QT_TRANSLATE_NOOP("Vexmira", "Control Panel"), "ico_Control-Panel.png", PageType::ControlPanel},
        {QT_TRANSLATE_NOOP("Vexmira", "Main\nView"), "Main-View.png", "Main-View_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Main View"), "ico_Main-View.png", PageType::MainView},
        {QT_TRANSLATE_NOOP("Vexmira", "Main\nView"), "Main-View.png", "Main-View_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Main View(2)"), "ico_Main-View.png", PageType::MainView2},
        {QT_TRANSLATE_NOOP("Vexmira", "Main\nView"), "Main-View.png", "Main-View_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Main View(3)"), "ico_Main-View.png", PageType::MainView3},
        {QT_TRANSLATE_NOOP("Vexmira", "Main\nView"), "Main-View.png", "Main-View_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Main View(4)"), "ico_Main-View.png", PageType::MainView4},
        {QT_TRANSLATE_NOOP("Vexmira", "Emap\nView"), "Map-View.png", "Map-View_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Emap View"), "ico_Map-View.png", PageType::Emap},
        {QT_TRANSLATE_NOOP("Vexmira", "Event\nSearch"), "Event-Search.png", "Event-Search_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Event Search"), "ico_Event-Search.png", PageType::EventSearch},
        {QT_TRANSLATE_NOOP("Vexmira", "Playback"), "PlayBack.png", "PlayBackHover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Playback"), "PlayBackTab.png", PageType::Playback},
        {QT_TRANSLATE_NOOP("Vexmira", "Camera\nImport"), "Stream-Import.png", "Stream-Import_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Camera Import"), "ico_Stream-Import.png", PageType::CameraImport},
        {QT_TRANSLATE_NOOP("Vexmira", "Local\nLog Search"), "Local-log-search.png",
         "Local-log-search_hover.png", QT_TRANSLATE_NOOP("Vexmira", "Local Log Search"),
         "ico_Local-log-search.png", PageType::LocalLog},
        {QT_TRANSLATE_NOOP("Vexmira", "User\nManagement"), "User-Management.png", "User-Management_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "User Management"), "ico_User-Management.png",
         PageType::UserManagement},
        {QT_TRANSLATE_NOOP("Vexmira", "Device\nManagement"), "DVR-Management.png", "DVR-Management_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "Device Management"), "ico_DVR-Management.png",
         PageType::DeviceManagement},
        {QT_TRANSLATE_NOOP("Vexmira", "Camera\nConfiguration"), "Stream-Config.png",
         "Stream-Config_hover.png", QT_TRANSLATE_NOOP("Vexmira", "Camera Configuration"),
         "ico_Stream-Config.png", PageType::CameraConfig},
        {QT_TRANSLATE_NOOP("Vexmira", "System\nOption"), "System-Option.png", "System-Option_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "System Option"), "ico_System-Option.png", PageType::SystemOption},
        {QT_TRANSLATE_NOOP("Vexmira", "Alarm\nEvent"), "AlarmEvent.png", QString(26, QLatin1Char(' ')),
         QT_TRANSLATE_NOOP("Vexmira", "Alarm Event"), "ico_AlarmEvent.png", PageType::AlarmEvent},
        // The server pages and the TV-wall library's pages: not pre-created, the library's offered only
        // while the library is there.
        {QT_TRANSLATE_NOOP("Vexmira", "NVR\nManagement"), "NVR-Management.png", "NVR-Management_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "NVR Management"), "ico_NVR-Management.png", PageType::NVRManagement},
        {QT_TRANSLATE_NOOP("Vexmira", "Stream Media\nServer"), "SMS-Management.png",
         "SMS-Management_hover.png", QT_TRANSLATE_NOOP("Vexmira", "Stream Media Server Management"),
         "ico_SMS-Management.png", PageType::SMSManagement},
        {QT_TRANSLATE_NOOP("Vexmira", "TV\nWall"), "TV-Wall.png", "TV-Wall_hover.png",
         QT_TRANSLATE_NOOP("Vexmira", "TV Wall"), "ico_TV-Wall.png", PageType::TVWall},
        {QT_TRANSLATE_NOOP("Vexmira", "Decoder\nManagement"), "Decoder-Management.png",
         "Decoder-Management_hover.png", QT_TRANSLATE_NOOP("Vexmira", "Decoder Management"),
         "ico_Decoder-Management.png", PageType::DecoderManagement},
        {QT_TRANSLATE_NOOP("Vexmira", "Screen\nManagement"), "Screen-Management.png",
         "Screen-Management_hover.png", QT_TRANSLATE_NOOP("Vexmira", "Screen Management"),
         "ico_Screen-Management.png", PageType::ScreenManagement},
        {QString(), QString(), QString(), QString(), QString(), -1},
    };
    return s_rows;
}

// GetRealMainViewType searches in this order, so the first entry is preferred.
const int s_mainViews[] = {PageType::MainView, PageType::MainView2, PageType::MainView3, PageType::MainView4};

} // namespace

CPageMgr::~CPageMgr()
{
    // Widgets can only go while the application object exists; at exit after it they are left.
    if (QCoreApplication::instance() != nullptr)
    {
        DeleteAllPages();
    }
}

const tagPageInfo* CPageMgr::GetPageTable(int iTable)
{
    return iTable == 0 ? PageRows() : nullptr;
}

bool CPageMgr::IsPageOffered(int iPageType)
{
    switch (iPageType)
    {
    case PageType::TVWall:
    case PageType::DecoderManagement:
    case PageType::ScreenManagement:
        // These three types have table rows as well, but the library's state alone decides.
        return Vexmira::CSingleton<CWalluxBridge>::GetInstance()->IsLoaded();
    default:
        return FindRow(iPageType) != nullptr;
    }
}

// Walks up to the end row. Asking for -1 gives null, because the loop stops before that row is
// compared.
const tagPageInfo* CPageMgr::FindRow(int iPageType)
{
    for (const tagPageInfo* pRow = GetPageTable(0); pRow->iPageType != -1; ++pRow)
    {
        if (pRow->iPageType == iPageType)
        {
            return pRow;
        }
    }
    return nullptr;
}

// Compares bare addresses. A QPointer whose page is gone reads as null, so a null argument could
// match such an entry; RegisterPage therefore refuses null before it looks.
qsizetype CPageMgr::IndexOf(const CBaseFrame* pPage) const
{
    for (qsizetype i = 0; i < m_listPages.size(); ++i)
    {
        if (m_listPages[i].data() == pPage)
        {
            return i;
        }
    }
    return -1;
}

// Skips entries whose page is gone. Should two pages report the same type, the one registered
// first is returned.
CBaseFrame* CPageMgr::FindPage(int iPageType) const
{
    for (const QPointer<CBaseFrame>& pPage : m_listPages)
    {
        if (!pPage.isNull() && pPage->GetPageType() == iPageType)
        {
            return pPage.data();
        }
    }
    return nullptr;
}

void CPageMgr::RegisterPage(CBaseFrame* pPage)
{
    // A page may arrive twice, once from its base constructor and once from CreatePage or
    // CreateLibraryPage; the second call changes nothing.
    if (pPage == nullptr || IndexOf(pPage) >= 0)
    {
        return;
    }
    m_listPages.append(pPage);
}

void CPageMgr::UnregisterPage(CBaseFrame* pPage)
{
    const qsizetype i = IndexOf(pPage);
    if (i >= 0)
    {
        m_listPages.removeAt(i);
    }
}

// Looks for a living page, then branches by type: library types go to the bridge and the rest to
// the factory. Callers must expect null, for instance before SetPageFactory was called.
CBaseFrame* CPageMgr::CreatePage(int iPageType)
{
    if (CBaseFrame* pPage = FindPage(iPageType))
    {
        return pPage;
    }
    switch (iPageType)
    {
    case PageType::TVWall:
    case PageType::DecoderManagement:
    case PageType::ScreenManagement:
        return CreateLibraryPage(iPageType);
    case PageType::SystemOption:
        // The system option is opened through OpenSystemOption instead. Its table row has index
        // 13, so CreatePageByIndex(13) ends here without a page.
        return nullptr;
    default:
        break;
    }
    // Calling an empty std::function would throw std::bad_function_call.
    if (!m_fnFactory)
    {
        return nullptr;
    }
    // The factory may answer null; RegisterPage ignores that and the null goes on to the caller.
    CBaseFrame* pPage = m_fnFactory(iPageType);
    // A page the factory built has registered itself; make sure of it for a main view too.
    RegisterPage(pPage);
    return pPage;
}

// Asks the bridge for the widget of the type, checks that it is a page, and passes the user's
// right to the library before the page updates itself. The default branches stand for
// ScreenManagement, the one remaining type CreatePage sends here.
CBaseFrame* CPageMgr::CreateLibraryPage(int iPageType)
{
    CWalluxBridge& bridge = *Vexmira::CSingleton<CWalluxBridge>::GetInstance();
    void* pCreated = nullptr;
    Vexmira::RightKind iRight = Vexmira::RIGHT_TVWALL_CONFIGURATION;
    switch (iPageType)
    {
    case PageType::TVWall:
        pCreated = bridge.CreateWallux();
        iRight = Vexmira::RIGHT_OPERATE_TVWALL;
        break;
    case PageType::DecoderManagement:
        pCreated = bridge.CreateDevManage();
        iRight = Vexmira::RIGHT_DECODER_MANAGEMENT;
        break;
    default:
        pCreated = bridge.CreateScreenManage();
        iRight = Vexmira::RIGHT_TVWALL_CONFIGURATION;
        break;
    }
    // The cast from void* checks nothing, so the bridge has to hand out the address of a QWidget.
    // The inherits test below works on the class name in the widget's meta object.
    auto* pWidget = static_cast<QWidget*>(pCreated);
    // Only a page of the library's page base is taken; anything else would be read as one blindly.
    if (pWidget != nullptr && !pWidget->inherits("CBaseFrame"))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CPageMgr]library page of type %d is no page", iPageType);
        pWidget = nullptr;
    }
    // Without a usable library the page says so instead of staying away.
    if (pWidget == nullptr)
    {
        // This page reports the requested type, so later CreatePage calls find it and do not ask
        // the bridge again while it lives.
        auto* pAbsent = new CAbsentLibraryPage(iPageType);
        RegisterPage(pAbsent);
        return pAbsent;
    }
    auto* pPage = static_cast<CBaseFrame*>(pWidget);
    RegisterPage(pPage);
    // iRight was chosen together with the page above; the branches below hand the answer to the
    // matching setter of the bridge.
    const bool bRight = Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(iRight, -1);
    if (iPageType == PageType::TVWall)
    {
        bridge.SetTVWallRight(bRight);
    }
    else if (iPageType == PageType::DecoderManagement)
    {
        bridge.SetDecoderManageright(bRight);
    }
    else
    {
        bridge.SetScreenManageRight(bRight);
    }
    if (iPageType != PageType::ScreenManagement)
    {
        bridge.SupportScreenCtrl(false);
    }
    // Comes after the setters, so that the library already knows the right when the page
    // refreshes.
    pPage->UpdateRight();
    return pPage;
}

// Makes sure the page exists, picks the view and tells both the view manager and the frame.
// Playback (5) held by no view gives index -1, which becomes 0, so ShowPage(5) runs on the frame
// of view 0.
void CPageMgr::OpenPage(int iPageType)
{
    CreatePage(iPageType);
    CViewMgr* pViews = GetViewMgr();
    int iView = pViews->FindViewIndexByPage(iPageType);
    if (iView < 0)
    {
        iView = 0;
    }
    pViews->SetCurrentPage(iView, iPageType);
    if (QWidget* pFrame = pViews->GetViewWidget(iView))
    {
        // The frame class lives above this library; its ShowPage is invokable.
        QMetaObject::invokeMethod(pFrame, "ShowPage", Qt::DirectConnection, Q_ARG(int, iPageType));
    }
}

void CPageMgr::OpenSystemOption(int iTab)
{
    if (QWidget* pFrame = GetViewMgr()->GetViewWidget(0))
    {
        // Called by name, so the frame must keep an invokable OnOpenSystem with one int parameter;
        // the compiler does not check this.
        QMetaObject::invokeMethod(pFrame, "OnOpenSystem", Qt::DirectConnection, Q_ARG(int, iTab));
    }
}

QString CPageMgr::GetPageName(int iPageType) const
{
    const tagPageInfo* pRow = FindRow(iPageType);
    if (pRow == nullptr)
    {
        return QString();
    }
    // QT_TRANSLATE_NOOP only marks the text in the table, so the lookup is done here at each call,
    // in the same "Vexmira" context.
    return QCoreApplication::translate("Vexmira", pRow->strTabName.toLocal8Bit().constData());
}

// Playback (5) gives ":images/Tab/PlayBackTab.png"; a type without a row gives an empty text.
QString CPageMgr::GetTabIcon(int iPageType) const
{
    const tagPageInfo* pRow = FindRow(iPageType);
    return pRow == nullptr ? QString() : QStringLiteral(":images/Tab/") + pRow->strTabIcon;
}

int CPageMgr::GetPageCount() const
{
    return PAGE_ROWS;
}

void CPageMgr::CreatePageByIndex(int iRow)
{
    // Bounded by PAGE_ROWS and not by the table's length: index 15, the NVR row, exists but is
    // ignored here.
    if (iRow >= 0 && iRow < PAGE_ROWS)
    {
        CreatePage(GetPageTable(0)[iRow].iPageType);
    }
}

// Two passes: first the main view shown in view 0, then the first one that no view holds. With
// type 2 in view 1 and no main view in view 0, the second pass skips 2 and returns 18. If all four
// are held by other views, MainView is the answer.
int CPageMgr::GetRealMainViewType() const
{
    const CViewMgr* pViews = GetViewMgr();
    for (int iType : s_mainViews)
    {
        if (pViews->FindViewIndexByPage(iType) == 0)
        {
            return iType;
        }
    }
    for (int iType : s_mainViews)
    {
        if (pViews->FindViewIndexByPage(iType) < 0)
        {
            return iType;
        }
    }
    return PageType::MainView;
}

void CPageMgr::DeleteAllPages()
{
    // Each page unregisters itself as it goes, so the copy is walked.
    const QList<QPointer<CBaseFrame>> listPages = m_listPages;
    for (const QPointer<CBaseFrame>& pPage : listPages)
    {
        // If deleting one page also destroyed another, that one's QPointer is null by now, and
        // deleting null does nothing.
        delete pPage.data();
    }
    m_listPages.clear();
}
