#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class ClientReaderProperty;
class ClientWriterProperty;
class QWidget;

// The client's top-level views: the open page frames with their pages in tab order, written to the
// restore file at close and read back at the next start. GUI thread only.
class CViewMgr
{
public:
    CViewMgr();
    ~CViewMgr();
    CViewMgr(const CViewMgr&) = delete;
    CViewMgr& operator=(const CViewMgr&) = delete;

    // False, changing nothing, for a file that cannot be opened or parsed.
    bool ReadRestoreFile(const QString& strPath);
    // False when the file cannot be written; the previous file then stays.
    bool WriteRestoreFile(const QString& strPath);
    bool IsRestored() const { return m_bRestored; }
    int GetRestoreViewCount() const { return static_cast<int>(m_vecRestore.size()); }
    // A view saved on a screen this machine no longer has moves left onto the last screen.
    ClientReaderProperty* GetRestoreView(int iIndex);
    // Whether a view read earlier lists the page type.
    bool IsPageRestored(int iPageType) const;

    void AddView(int iViewIndex, QWidget* pFrame, QWidget* pWindow);
    // Called by the frame's destructor: the entry goes, the frame is left to its destructor.
    void RemoveView(int iViewIndex);
    int FindViewIndexByPage(int iPageType) const;
    QWidget* GetViewWidget(int iViewIndex) const;
    QWidget* FindViewWidgetByPage(int iPageType) const;
    void SetCurrentPage(int iViewIndex, int iPageType);
    void InsertPage(int iViewIndex, int iPosition, int iPageType);
    void RemovePage(int iViewIndex, int iPageType);
    void MovePage(int iViewIndex, int iFrom, int iTo);
    int GetViewCount() const { return static_cast<int>(m_vecViews.size()); }
    ClientWriterProperty* GetView(int iPosition) const;
    void Clear();

    // Screens as the reader sees them (geometry, available area); empty lists use the real screens.
    void SetScreenAreas(const QList<QRect>& lstGeometry, const QList<QRect>& lstAvailable);

private:
    int ScreenCount() const;
    // A screen number that does not exist gives the default screen.
    QRect ScreenGeometry(int iScreen) const;
    QRect AvailableGeometry(int iScreen) const;
    int ScreenOf(const QWidget* pWindow) const;

    std::vector<std::unique_ptr<ClientReaderProperty>> m_vecRestore;
    std::vector<std::unique_ptr<ClientWriterProperty>> m_vecViews;
    bool m_bRestored = false;
    QList<QRect> m_lstGeometry;
    QList<QRect> m_lstAvailable;
};

CViewMgr* GetViewMgr();
