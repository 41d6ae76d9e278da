#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QWidget;

// One cell of a split layout: a play window (empty name) or an empty filler ("QSpacerItem").
struct SplitElement
{
    QString name;
    int id = 0;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
};

// One layout of the template file, as read; the stretch texts are split when the layout is applied.
struct SplitTemplate
{
    QString name;
    int type = -1;
    QString rowStretch;
    QString columnStretch;
    std::vector<SplitElement> elements;
};

// The layouts of a template file by name; a later layout of the same name replaces the earlier one.
class CSplitTemplateStore
{
public:
    void Add(std::unique_ptr<SplitTemplate> pTemplate);
    const SplitTemplate* Find(const QString& strName) const;
    void Clear() { m_mapTemplates.clear(); }
    int Count() const { return static_cast<int>(m_mapTemplates.size()); }

private:
    std::map<QString, std::unique_ptr<SplitTemplate>> m_mapTemplates;
};

// Arranges a page's play windows in a grid built from one layout of the template file, shows one
// window over the whole area and back, and answers questions about the 17 layouts (modes 1-17).
class CInterfaceSplitManager
{
public:
    struct SetupInfo
    {
        QString strPath;
        QWidget* pParent = nullptr;
        QList<QWidget*> listWindows;
        int iMode = 0;
    };

    CInterfaceSplitManager();
    virtual ~CInterfaceSplitManager();
    CInterfaceSplitManager(const CInterfaceSplitManager&) = delete;
    CInterfaceSplitManager& operator=(const CInterfaceSplitManager&) = delete;

    void Setup(const SetupInfo& info);
    static bool LoadTemplates(const QString& strPath, CSplitTemplateStore& store);
    // Parses a resource file's layouts into the store the managers share, ahead of the first Setup
    // from it; false when it does not load.
    static bool PreloadTemplates(const QString& strPath);
    bool SetMode(int iMode);
    bool ApplyTemplate(const QString& strName);
    void RestoreLayout();
    void ShowSingleWindow(QWidget* pWindow);
    void ShowSingleWindow(int iIndex);
    bool IsSingleWindow(QWidget* pWindow) const;
    // The window shown over the whole area, or null.
    QWidget* GetSingleWindow() const { return m_pSingleWindow; }
    // Direction 0 previous, 1 up, 2 next, 3 down.
    QWidget* GetNeighbourWindow(QWidget* pWindow, int iDirection) const;
    QWidget* GetWindow(int iIndex) const;
    void AddWindow(QWidget* pWindow);
    int GetWindowCount() const { return static_cast<int>(m_mapWindows.size()); }
    int GetMode() const { return m_iMode; }
    const SplitTemplate* CurrentTemplate() const { return m_pTemplate; }
    const CSplitTemplateStore& Store() const { return *m_pStore; }

    static QString GetTemplateName(int iMode);
    static int GetModeByName(const QString& strName);
    static int GetWndCount(int iMode);
    static int GetGridSize(int iMode);
    // The mode with the fewest windows within [iMin, iMax]; 0 when none.
    static int GetModeByWndCount(int iMin, int iMax);

    // A rows x columns grid: 4, 9 and 16 windows take their square layout, any other product 1x1.
    virtual bool SetGrid(int iRows, int iColumns);

    void SetParentWidget(QWidget* pParent) { m_pParent = pParent; }
    QWidget* GetParentWidget() const { return m_pParent; }
    void Clear();
    void ShowTemplateWindows(const QString& strName);
    void ShowOnlyWindow(QWidget* pWindow);

private:
    void DeleteParentLayout();

    QMap<int, QWidget*> m_mapWindows;
    int m_iMode = 0;
    const SplitTemplate* m_pTemplate = nullptr;
    QWidget* m_pParent = nullptr;
    // Shared by every manager set up from the same resource file.
    std::shared_ptr<const CSplitTemplateStore> m_pStore;
    QWidget* m_pSingleWindow = nullptr;
};

// The playback page's face of the same manager.
class CSplitLayout : public CInterfaceSplitManager
{
public:
    void Setup(const QString& strPath, QWidget* pContainer, const QList<QWidget*>& listWindows, int iMode)
    {
        CInterfaceSplitManager::Setup({strPath, pContainer, listWindows, iMode});
    }
    void Maximize(QWidget* pWindow) { ShowSingleWindow(pWindow); }
    bool IsMaximized(QWidget* pWindow) const { return IsSingleWindow(pWindow); }
    void Restore() { RestoreLayout(); }
};
