#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QStringList>

class CPageInfo;
class CPicLabel;
class CPicLabelList;
class CTitleBar;

// One button of the title bars of a picture group.
struct TITLE_BTN_INFO
{
    int iRole = 0;
    QString strText;
    QString strToolTip;
    QIcon icon;
    bool bEnabled = true;
};

// One run of a group on one page: a titled first run or a continuation.
struct GROUPROW_INFO
{
    int iWithTitle = 0;
    unsigned int uiGroupLsh = 0;
    // 0 for a group the shown-group filter leaves out.
    int iPage = -1;
    int iX = 0;
    int iY = 0;
    int iHeight = 0;
    QList<unsigned int> listPicLsh;
    QStringList listPictures;
};

// Named groups of pictures, one page at a time: each group a title bar over its thumbnails; a group
// that does not fit goes on at the top of the next page. Groups are numbered from 1.
class CPictureGroup : public QFrame
{
    Q_OBJECT

public:
    explicit CPictureGroup(QWidget* pParent = nullptr);

    void SetItemSize(int iTitleHeight, int iThumbWidth, int iThumbHeight, int iIndent);
    // 0 when the name is taken.
    unsigned int AddGroup(const QString& strName, const QStringList& pictures);
    void SetTitleButtons(const QList<TITLE_BTN_INFO>* pButtons);
    void SetGroupPictures(unsigned int uiLsh, const QStringList& pictures);
    bool ModifyGroup(unsigned int uiLsh, const QString& strName, const QStringList& pictures);
    bool DeleteGroup(unsigned int uiLsh);
    void ShowPage(unsigned int uiPage);
    void Refresh() { ShowPage(m_uiCurrentPage); }
    bool SetShowGroup(unsigned int uiLsh);
    unsigned int GetCurrentPage() const { return m_uiCurrentPage; }
    void SetTitleButtonEnabled(int iRole, bool bEnabled, unsigned int uiLsh);
    void ExpandAll();
    void CollapseAll();
    bool GetPicLabelList(unsigned int uiLsh, CPicLabelList*& pList) const;
    bool GetSelectedLabels(QList<CPicLabel*>* pOut) const;
    bool GetSelectedPictures(QMap<unsigned int, QList<unsigned int>>* pOut) const;
    int GetPageInfoHeight() const;

    int PageCount() const { return m_iPageCount; }
    const QList<GROUPROW_INFO>& Rows() const { return m_listRows; }
    const QList<CTitleBar*>& TitleBars() const { return m_listTitleBars; }
    QFrame* GroupBox() const { return m_pGroupBox; }
    CPageInfo* Pager() const { return m_pPageInfo; }

signals:
    void SignalPicClicked();
    void SignalPicDbClicked(uint uPicLsh);
    void SignalTitleBtnClicked(int iRole, uint uLsh);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    void SignalShowTitleExInfo(uint uLsh, QPoint ptTitlePos, bool bShow);

public slots:
    void OnShowPage(uint uiPageNO) { ShowPage(uiPageNO); }
    void OnMoveToNext();
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint uiLsh);
    // The slots below take the title bar that reports.
    void OnExpandBtnClicked(CTitleBar* pBar);
    void OnShowTitleExInfo(CTitleBar* pBar);
    void OnHideTitleExInfo(CTitleBar* pBar);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void Relayout();
    // Takes picture rows for one run; returns how many pictures it placed.
    int TakeRows(int& iRemaining, int iLeft, int iPerRow, int& iRows) const;
    QString GroupName(unsigned int uiLsh) const;

    QMap<unsigned int, CPicLabelList*> m_mapPicLists;
    QMap<unsigned int, QStringList> m_mapPictures;
    QMap<unsigned int, QList<int>> m_mapDisabledButtons;
    QList<CTitleBar*> m_listTitleBars;
    QList<TITLE_BTN_INFO> m_listTitleButtons;
    QList<GROUPROW_INFO> m_listRows;
    QList<unsigned int> m_listGroupLsh;
    QStringList m_listGroupNames;
    QList<unsigned int> m_listCollapsed;
    QFrame* m_pGroupBox = nullptr;
    CPageInfo* m_pPageInfo = nullptr;
    int m_iPageCount = 0;
    int m_iContentWidth = 0;
    int m_iContentHeight = 0;
    int m_iCellWidth = 0;
    int m_iCellHeight = 0;
    int m_iTitleHeight = 0;
    int m_iIndent = 8;
    unsigned int m_uiCurrentPage = 1;
    unsigned int m_uiShowGroup = 0;
};
