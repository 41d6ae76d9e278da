#pragma once

#include <QFrame>

class CPushButton;
class QHBoxLayout;
class QSpacerItem;

// The page selector under paged picture views: "Previous", up to ten numbered page buttons of the
// current group of ten, "Next". Pages count from 1.
class CPageInfo : public QFrame
{
    Q_OBJECT

public:
    explicit CPageInfo(QWidget* pParent = nullptr);

    // Takes effect with the next ShowPage.
    int SetPageCount(unsigned int uiCount);
    // -1, changing nothing, for page 0 or a page beyond the count.
    int ShowPage(unsigned int uiPage);
    void HideAll();

    unsigned int PageCount() const { return m_uiPageCount; }
    unsigned int CurrentPage() const { return m_uiCurrentPage; }
    CPushButton* PageButton(int i) const { return m_pPageButtons[i]; }
    CPushButton* PreviousButton() const { return m_pPrevButton; }
    CPushButton* NextButton() const { return m_pNextButton; }

signals:
    void SignalShowPage(uint uiPageNO);

public slots:
    // A page button was clicked.
    void ClickPage(CPushButton* pButton);
    void ClickedNext();
    void ClickedPrior();

private:
    // The current page's button is drawn lit; the style sheet reads the property.
    static void SetCurrentLook(CPushButton* pButton, bool bCurrent);

    CPushButton* m_pPageButtons[10] = {};
    CPushButton* m_pPrevButton = nullptr;
    CPushButton* m_pNextButton = nullptr;
    unsigned int m_uiPageCount = 0;
    unsigned int m_uiCurrentPage = 0;
    int m_iSelected = 0;
    QHBoxLayout* m_pLayout = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
};
