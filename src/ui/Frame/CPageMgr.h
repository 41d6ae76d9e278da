#pragma once

#include "Public/CSingleton.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class CBaseFrame;
class QWidget;

// A row of the page descriptor table: control-panel caption and icons, tab name and tab icon.
struct tagPageInfo
{
    QString strCaption;
    QString strIcon;
    QString strHoverIcon;
    QString strTabName;
    QString strTabIcon;
    int iPageType = -1;
};

// Turns a page type into its page: creates each page on first use and keeps it for the run, holds the
// registry of all pages, the page descriptor table, the index of every new page frame and the main
// window. GUI thread only.
class CPageMgr
{
    friend class Vexmira::CSingleton<CPageMgr>;

public:
    // Builds the page of a type the program itself owns; null for a type it has none of.
    using PageFactory = std::function<CBaseFrame*(int)>;

    // The page of the type, created on first use; null when the type has no page.
    CBaseFrame* CreatePage(int iPageType);
    CBaseFrame* FindPage(int iPageType) const;
    void RegisterPage(CBaseFrame* pPage);
    void UnregisterPage(CBaseFrame* pPage);
    QList<QPointer<CBaseFrame>> GetPages() const { return m_listPages; }
    // Selects the page's tab in the frame that holds it, or opens it in the main window's frame.
    void OpenPage(int iPageType);
    // Opens the system option dialog on that tab, through the main window's frame.
    void OpenSystemOption(int iTab);
    QString GetPageName(int iPageType) const;
    QString GetTabIcon(int iPageType) const;
    // The first row of table 0; null for any other table. Rows end with page type -1.
    static const tagPageInfo* GetPageTable(int iTable);
    // Whether the control panel and the View menu offer the page: the TV-wall library's pages only while
    // the library can be loaded.
    static bool IsPageOffered(int iPageType);
    // The rows start-up pre-creates (the first rows of table 0).
    int GetPageCount() const;
    void CreatePageByIndex(int iRow);
    // The main view "Main View" opens: the one in the main window, else the first no window holds.
    int GetRealMainViewType() const;
    int NextViewIndex() { return m_iNextViewIndex++; }
    // A new run in the same process (tests): the next frame built is view 0 again.
    void ResetViewIndex() { m_iNextViewIndex = 0; }
    void SetMainWindow(QWidget* pWindow) { m_pMainWindow = pWindow; }
    QWidget* GetMainWindow() const { return m_pMainWindow; }
    void DeleteAllPages();

    // The program's pages come from the factory the page library installs (InstallPageFactory).
    void SetPageFactory(PageFactory fnFactory) { m_fnFactory = std::move(fnFactory); }
    bool HasPageFactory() const { return static_cast<bool>(m_fnFactory); }

private:
    CPageMgr() = default;
    ~CPageMgr();
    // The TV-wall library's pages, with the user's right passed on.
    CBaseFrame* CreateLibraryPage(int iPageType);
    static const tagPageInfo* FindRow(int iPageType);
    qsizetype IndexOf(const CBaseFrame* pPage) const;

    QList<QPointer<CBaseFrame>> m_listPages;
    int m_iNextViewIndex = 0;
    QPointer<QWidget> m_pMainWindow;
    PageFactory m_fnFactory;
};
