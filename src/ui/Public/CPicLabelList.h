#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QStringList>

class CPicLabel;
class CUserDataInterface;
class QGridLayout;

// One page of a picture list: its number, how many pictures it holds in how many columns and rows,
// and their numbers.
struct PICPAGE_INFO
{
    int iPageNo = -1;
    int iPicCount = 0;
    int iColumns = 0;
    int iRows = 0;
    QList<unsigned int> listLsh;
};

// Picture files as a grid of equal thumbnails, one page at a time. Pictures are numbered from 1;
// thumbnails exist only for the page shown. Selection by click, Ctrl-click and a rubber band.
class CPicLabelList : public QFrame
{
    Q_OBJECT

public:
    CPicLabelList(int iThumbWidth, int iThumbHeight, QWidget* pParent = nullptr);

    // The owner's per-picture data; not owned.
    void SetDataMap(QMap<unsigned int, CUserDataInterface*>* pDataMap) { m_pDataMap = pDataMap; }
    // Appends the pictures with the next numbers and returns every number held.
    QList<unsigned int> SetPictures(const QStringList& paths);
    // A path already held keeps its number.
    unsigned int AddPicture(const QString& strPath);
    bool ModifyPicture(unsigned int uiLsh, const QString& strPath);
    bool DeletePictures(const QList<unsigned int>& listLsh);
    // One text per picture, in picture order.
    void SetToolTips(const QStringList& tips);
    QList<unsigned int> GetSelected(QMap<unsigned int, CUserDataInterface*>& mapOut) const;
    void ClearSelection();
    void SelectAll();
    void SelectLsh(unsigned int uiLsh);
    int GetFirstLsh() const;
    int GetNextLsh(unsigned int uiLsh) const;
    bool GetPicLabels(QList<CPicLabel*>* pOut) const;
    void RefreshPage();
    void ShowPage(unsigned int uiPage);

    int PageCount() const { return m_iPageCount; }
    unsigned int CurrentPage() const { return m_uiCurrentPage; }
    const QList<PICPAGE_INFO>& Pages() const { return m_listPages; }
    const QList<unsigned int>& Lshs() const { return m_listLsh; }
    const QStringList& Paths() const { return m_listPaths; }

signals:
    void SignalLabelDbClicked(uint uLsh);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint uiTotalPageNum, uint uiCurPage);

public slots:
    void OnShowPage(uint uiPageNO) { ShowPage(uiPageNO); }
    // A thumbnail was pressed.
    void OnPicLabelClicked(CPicLabel* pLabel) { m_pLastClicked = pLabel; }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void Relayout();
    void ClearShownPage();
    void AppendPicture(const QString& strPath);

    QList<CPicLabel*> m_listLabels;
    QList<unsigned int> m_listLsh;
    QStringList m_listPaths;
    QStringList m_listToolTips;
    QList<PICPAGE_INFO> m_listPages;
    QList<CPicLabel*> m_listHeldBeforePress;
    int m_iPageCount = 0;
    unsigned int m_uiCurrentPage = 1;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iThumbWidth = 0;
    int m_iThumbHeight = 0;
    int m_iPicCount = 0;
    bool m_bBandActive = false;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    QGridLayout* m_pGrid = nullptr;
    QMap<unsigned int, CUserDataInterface*>* m_pDataMap = nullptr;
    CPicLabel* m_pLastClicked = nullptr;
};
