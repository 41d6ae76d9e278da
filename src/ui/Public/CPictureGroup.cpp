/*
 * Splits named groups of pictures into page-sized runs and builds widgets for the page on show.
 * Every change of groups, filter or collapsed state ends in Relayout, which turns the group data
 * into m_listRows and hands page count and current page to the pager. The pager's SignalShowPage
 * leads to ShowPage, which replaces the title bars and thumbnail lists with those of the rows on
 * that page. m_listGroupLsh and m_listGroupNames run in parallel by index, while the maps are
 * keyed by group number. SetItemSize belongs before the first layout, as it stores the sizes
 * without laying out anew.
 */
#include "CPictureGroup.h"

#include "CPageInfo.h"
#include "CPicLabel.h"
#include "CPicLabelList.h"
#include "CTitleBar.h"

#include <QApplication>
#include <QDebug>

#include <algorithm>

CPictureGroup::CPictureGroup(QWidget* pParent) : QFrame(pParent)
{
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName("m_pGroupBox");
    m_pGroupBox->show();
    m_pPageInfo = new CPageInfo(this);
    m_pPageInfo->show();
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, this, &CPictureGroup::OnShowPage);
}

// A cell is two pixels larger than its thumbnail each way, so a 100 pixel wide thumbnail gets a
// cell of 102. The new sizes show from the next Relayout on.
void CPictureGroup::SetItemSize(int iTitleHeight, int iThumbWidth, int iThumbHeight, int iIndent)
{
    m_iTitleHeight = iTitleHeight;
    m_iCellWidth = iThumbWidth + 2;
    m_iCellHeight = iThumbHeight + 2;
    m_iIndent = iIndent;
}

QString CPictureGroup::GroupName(unsigned int uiLsh) const
{
    // For an unknown number indexOf gives -1, and value() then returns an empty string.
    return m_listGroupNames.value(m_listGroupLsh.indexOf(uiLsh));
}

unsigned int CPictureGroup::AddGroup(const QString& strName, const QStringList& pictures)
{
    if (m_listGroupNames.contains(strName))
    {
        qDebug() << "The group with the same Name is existed.";
        return 0;
    }
    // Numbers are appended in rising order, so the last one is the highest, and 0 stays free to
    // mean "no group". With groups 1, 2 and 3, deleting 3 makes the next group 3 again, while
    // deleting 2 makes it 4.
    const unsigned int uiLsh = m_listGroupLsh.isEmpty() ? 1 : m_listGroupLsh.back() + 1;
    m_listGroupNames << strName;
    m_listGroupLsh << uiLsh;
    m_mapPictures.insert(uiLsh, pictures);
    Relayout();
    return uiLsh;
}

// Copies the list, so the caller keeps its own; null leaves the present buttons. Title bars
// already built don't change until ShowPage builds new ones.
void CPictureGroup::SetTitleButtons(const QList<TITLE_BTN_INFO>* pButtons)
{
    if (pButtons != nullptr)
    {
        m_listTitleButtons = *pButtons;
    }
}

void CPictureGroup::SetGroupPictures(unsigned int uiLsh, const QStringList& pictures)
{
    if (!m_listGroupLsh.contains(uiLsh))
    {
        qDebug() << "The group is not existed.";
        return;
    }
    m_mapPictures.insert(uiLsh, pictures);
    Relayout();
}

bool CPictureGroup::ModifyGroup(unsigned int uiLsh, const QString& strName, const QStringList& pictures)
{
    const qsizetype i = m_listGroupLsh.indexOf(uiLsh);
    if (i < 0)
    {
        qDebug() << "GroupLsh " << uiLsh << "is not existed.";
        return false;
    }
    m_listGroupNames[i] = strName;
    m_mapPictures.insert(uiLsh, pictures);
    Relayout();
    return true;
}

bool CPictureGroup::DeleteGroup(unsigned int uiLsh)
{
    const qsizetype i = m_listGroupLsh.indexOf(uiLsh);
    if (i < 0)
    {
        qDebug() << "GroupLsh " << uiLsh << "is not existed.";
        return false;
    }
    m_listGroupLsh.removeAt(i);
    m_listGroupNames.removeAt(i);
    m_mapPictures.remove(uiLsh);
    // The number can come back for the next group, which must not inherit this one's state.
    m_listCollapsed.removeAll(uiLsh);
    m_mapDisabledButtons.remove(uiLsh);
    if (m_uiShowGroup == uiLsh)
    {
        // Back to showing all groups: a filter on a deleted group would leave every remaining
        // group out of the layout.
        m_uiShowGroup = 0;
    }
    Relayout();
    return true;
}

// Limits the layout to one group; 0 lifts the limit. Returns false for an unknown number and keeps
// the present filter.
bool CPictureGroup::SetShowGroup(unsigned int uiLsh)
{
    if (uiLsh != 0 && !m_listGroupLsh.contains(uiLsh))
    {
        return false;
    }
    if (uiLsh != 0 && uiLsh == m_uiShowGroup)
    {
        return true;
    }
    m_uiShowGroup = uiLsh;
    Relayout();
    return true;
}

// Number 0 changes the button in the set shared by all groups, any other number changes it for
// that group alone. The group entry can only switch a button off: one disabled in the shared set
// stays disabled whatever the group says. This changes stored state, which ShowPage applies when
// it builds the title bars.
void CPictureGroup::SetTitleButtonEnabled(int iRole, bool bEnabled, unsigned int uiLsh)
{
    if (uiLsh == 0)
    {
        for (TITLE_BTN_INFO& info : m_listTitleButtons)
        {
            if (info.iRole == iRole)
            {
                info.bEnabled = bEnabled;
            }
        }
        return;
    }
    if (!m_listGroupLsh.contains(uiLsh))
    {
        return;
    }
    QList<int>& disabled = m_mapDisabledButtons[uiLsh];
    if (bEnabled)
    {
        disabled.removeOne(iRole);
    }
    else
    {
        disabled << iRole;
    }
}

void CPictureGroup::ExpandAll()
{
    if (!m_listCollapsed.isEmpty())
    {
        m_listCollapsed.clear();
        Relayout();
    }
}

void CPictureGroup::CollapseAll()
{
    m_listCollapsed = m_listGroupLsh;
    Relayout();
}

// False has two meanings: the group is unknown, and pList is left as it was, or the group has no
// thumbnails on the current page, and pList becomes null. The pointer is good until the next
// ShowPage, which disposes of the list.
bool CPictureGroup::GetPicLabelList(unsigned int uiLsh, CPicLabelList*& pList) const
{
    if (!m_listGroupLsh.contains(uiLsh))
    {
        qDebug() << "The group is not existed.";
        return false;
    }
    pList = m_mapPicLists.value(uiLsh);
    return pList != nullptr;
}

// Looks at the current page only, since other pages have no labels. The labels are appended to
// what pOut already holds.
bool CPictureGroup::GetSelectedLabels(QList<CPicLabel*>* pOut) const
{
    if (pOut == nullptr)
    {
        return false;
    }
    for (const CPicLabelList* pList : m_mapPicLists)
    {
        QList<CPicLabel*> labels;
        pList->GetPicLabels(&labels);
        for (CPicLabel* pLabel : labels)
        {
            if (pLabel->IsSelected())
            {
                *pOut << pLabel;
            }
        }
    }
    return true;
}

// Translates the label numbers of the current page into numbers within the whole group. If a group
// has 30 pictures on page 1 and goes on on page 2, label 3 of page 2 becomes 33. A group with
// thumbnails on the page but no selection gets an empty list.
bool CPictureGroup::GetSelectedPictures(QMap<unsigned int, QList<unsigned int>>* pOut) const
{
    if (pOut == nullptr)
    {
        return false;
    }
    for (auto it = m_mapPicLists.cbegin(); it != m_mapPicLists.cend(); ++it)
    {
        // Pictures of the group's runs on earlier pages come first in its numbering.
        unsigned int uiOffset = 0;
        for (const GROUPROW_INFO& row : m_listRows)
        {
            if (row.uiGroupLsh == it.key() && row.iPage > 0 && row.iPage < static_cast<int>(m_uiCurrentPage))
            {
                uiOffset += static_cast<unsigned int>(row.listPictures.size());
            }
        }
        QList<CPicLabel*> labels;
        it.value()->GetPicLabels(&labels);
        QList<unsigned int> numbers;
        for (const CPicLabel* pLabel : labels)
        {
            if (pLabel->IsSelected())
            {
                numbers << pLabel->GetLsh() + uiOffset;
            }
        }
        pOut->insert(it.key(), numbers);
    }
    return true;
}

int CPictureGroup::GetPageInfoHeight() const
{
    return m_pPageInfo != nullptr ? m_pPageInfo->height() : 0;
}

void CPictureGroup::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    const int w = width();
    const int h = height();
    m_pGroupBox->setGeometry(0, 0, w, h - GetPageInfoHeight());
    m_pPageInfo->setGeometry(0, h - 30, w, GetPageInfoHeight());
    // Relayout measures m_pGroupBox, so the new geometry must be set before this call.
    Relayout();
}

// Each row costs the cell height plus 5, and a partly filled row costs as much as a full one. With
// cells 95 high, 250 pixels remaining, 4 per row and 10 pictures left, two rows are taken: 8
// pictures placed, 50 pixels remaining. iRows is set anew on each call, iRemaining is carried on
// by the caller.
int CPictureGroup::TakeRows(int& iRemaining, int iLeft, int iPerRow, int& iRows) const
{
    int iPlaced = 0;
    iRows = 0;
    while (iPlaced < iLeft && iRemaining >= m_iCellHeight + 5)
    {
        iRemaining -= m_iCellHeight + 5;
        ++iRows;
        iPlaced += std::min(iPerRow, iLeft - iPlaced);
    }
    return iPlaced;
}

// Walks the groups in order with a running page number and the height left on that page, and
// writes one row per run. It creates no title bars or thumbnails itself.
void CPictureGroup::Relayout()
{
    const int CW = m_pGroupBox->width() - 8;
    const int CH = m_pGroupBox->height() - 16;
    const int T = m_iTitleHeight;
    const int ch = m_iCellHeight;
    const int I = m_iIndent;
    // Too small for a single cell: the previous rows and page count stay. Passing this test also
    // means iPerRow below is at least 1; with 0 the loop over continuation pages would never
    // advance. A box 648 wide with indent 8 and cells of 102 gives 640 / 107, that is 5 per row.
    if (CW < I + m_iCellWidth + 3 || CH < ch)
    {
        return;
    }
    m_iContentWidth = CW;
    m_iContentHeight = CH;
    m_listRows.clear();
    int iPage = 1;
    int iRemaining = CH;
    // Per row as many as the picture list itself fits, so no picture falls onto a list page never shown.
    const int iPerRow = static_cast<int>(static_cast<unsigned>(m_pGroupBox->width() - I) /
                                         static_cast<unsigned>(m_iCellWidth + 5));
    for (const unsigned int uiLsh : m_listGroupLsh)
    {
        GROUPROW_INFO row;
        row.uiGroupLsh = uiLsh;
        if (m_uiShowGroup != 0 && uiLsh != m_uiShowGroup)
        {
            // Page numbers start at 1, so ShowPage never matches this row.
            row.iPage = 0;
            m_listRows << row;
            continue;
        }
        // A group starts on the present page only with T + ch + 5 pixels left. With a title of 25
        // and cells of 95 that is 125, so at 124 it moves to the next page.
        if (iRemaining < T + ch + 5)
        {
            ++iPage;
            iRemaining = CH;
        }
        iRemaining -= T + 5;
        row.iWithTitle = 1;
        row.iPage = iPage;
        row.iX = I - 3;
        // iY is the top of the thumbnails; ShowPage puts the title T above it. With CH 500 and T
        // 25 the first group gets iY 35 and its title sits at 10. Two rows of cells 95 high make a
        // list of 205 ending at 240, which is where the title of the next group begins.
        row.iY = CH - iRemaining + 5;
        if (m_listCollapsed.contains(uiLsh))
        {
            // A collapsed group uses up the height of its title only, so the next group moves up
            // beneath it.
            m_listRows << row;
            continue;
        }
        const QStringList pictures = m_mapPictures.value(uiLsh);
        const int n = static_cast<int>(pictures.size());
        int iRows = 0;
        int iPlaced = TakeRows(iRemaining, n, iPerRow, iRows);
        // Also true for a group without pictures, which keeps its title and gets no thumbnail
        // list.
        if (iPlaced == n)
        {
            row.iHeight = (ch + 5) * iRows + 5;
            row.listPictures = pictures;
            m_listRows << row;
            continue;
        }
        // The run fills the page; the rest goes on on the next pages without a title.
        row.iHeight = (ch + 5) * iRows + iRemaining;
        row.listPictures = pictures.mid(0, iPlaced);
        m_listRows << row;
        while (iPlaced < n)
        {
            // Without this exit TakeRows would place nothing on each new page and the loop would
            // never end.
            if (CH - 8 < ch + 5)
            {
                qDebug() << "CPictureGroup: no room for a row of pictures on a page;" << n - iPlaced
                         << "pictures of group" << uiLsh << "left out";
                break;
            }
            ++iPage;
            // A continuation has no title, just 8 pixels above the thumbnails, matching iY below.
            // What the last run leaves in iRemaining is where the next group goes on, on the same
            // page.
            iRemaining = CH - 8;
            GROUPROW_INFO next;
            next.uiGroupLsh = uiLsh;
            next.iPage = iPage;
            next.iX = I - 3;
            next.iY = 8;
            const int iTaken = TakeRows(iRemaining, n - iPlaced, iPerRow, iRows);
            next.iHeight = (ch + 5) * iRows + 5;
            next.listPictures = pictures.mid(iPlaced, iTaken);
            iPlaced += iTaken;
            m_listRows << next;
        }
    }
    m_iPageCount = iPage;
    // Deleting or collapsing groups can leave fewer pages: from page 3 with two pages left, page 2
    // becomes the current one. This must come before the pager is told, as it gets both numbers.
    if (m_uiCurrentPage > static_cast<unsigned>(m_iPageCount))
    {
        m_uiCurrentPage = static_cast<unsigned>(m_iPageCount);
    }
    m_pPageInfo->SetPageCount(static_cast<unsigned>(m_iPageCount));
    m_pPageInfo->ShowPage(m_uiCurrentPage);
    if (m_listGroupLsh.isEmpty())
    {
        m_pPageInfo->HideAll();
    }
}

void CPictureGroup::ShowPage(unsigned int uiPage)
{
    // Before the first successful layout the page count is 0, so Refresh does nothing then.
    if (uiPage == 0 || uiPage > static_cast<unsigned>(m_iPageCount))
    {
        return;
    }
    // Later, not now: a title bar or thumbnail of the page may be what led here.
    for (CTitleBar* pBar : m_listTitleBars)
    {
        // Deletion waits for the event loop, so the old widgets are hidden now to keep them from
        // showing among the new ones. Clearing the containers below makes sure no other method
        // reaches them in the meantime.
        pBar->hide();
        pBar->deleteLater();
    }
    m_listTitleBars.clear();
    for (CPicLabelList* pList : m_mapPicLists)
    {
        pList->hide();
        pList->deleteLater();
    }
    m_mapPicLists.clear();
    m_uiCurrentPage = uiPage;
    const int T = m_iTitleHeight;
    for (GROUPROW_INFO& row : m_listRows)
    {
        // Rows are in rising page order apart from the filtered ones with page 0, so nothing after
        // this row belongs to the page.
        if (row.iPage > static_cast<int>(uiPage))
        {
            break;
        }
        if (row.iPage != static_cast<int>(uiPage))
        {
            continue;
        }
        const unsigned int uiLsh = row.uiGroupLsh;
        if (row.iWithTitle == 1)
        {
            auto* pBar = new CTitleBar(T, GroupName(uiLsh), uiLsh, m_pGroupBox);
            for (const TITLE_BTN_INFO& info : m_listTitleButtons)
            {
                pBar->AddButton(info.iRole, info.strText, info.strToolTip, info.icon);
                pBar->SetBtnEnabled(info.iRole, info.bEnabled);
            }
            // Must follow the loop above, which sets the shared state and would otherwise switch
            // these buttons on again.
            for (const int iRole : m_mapDisabledButtons.value(uiLsh))
            {
                pBar->SetBtnEnabled(iRole, false);
            }
            pBar->SetExpandState(!m_listCollapsed.contains(uiLsh));
            connect(pBar, &CTitleBar::SignalBtnClicked, this, &CPictureGroup::SignalTitleBtnClicked);
            connect(pBar, &CTitleBar::SignalDbClicked, this, &CPictureGroup::OnTitleBarDbClicked);
            connect(pBar, &CTitleBar::SignalEnter, this, &CPictureGroup::SignalEnterTitleBar);
            connect(pBar, &CTitleBar::SignalLeave, this, &CPictureGroup::SignalLeaveTitleBar);
            // The bar sends the signal itself and its connections end with it, so the captured
            // pointer is valid whenever the lambda runs.
            connect(pBar, &CTitleBar::SignalExpandBtnClicked, this,
                    [this, pBar] { OnExpandBtnClicked(pBar); });
            connect(pBar, &CTitleBar::SignalShowExInfo, this, [this, pBar] { OnShowTitleExInfo(pBar); });
            connect(pBar, &CTitleBar::SignalHideExInfo, this, [this, pBar] { OnHideTitleExInfo(pBar); });
            pBar->setGeometry(5, row.iY - T, m_iContentWidth, T);
            pBar->show();
            m_listTitleBars << pBar;
        }
        if (!row.listPictures.isEmpty())
        {
            auto* pList = new CPicLabelList(m_iCellWidth, m_iCellHeight, m_pGroupBox);
            // Queued, so receivers run from the event loop after the emitting code has returned.
            connect(pList, &CPicLabelList::SignalLabelDbClicked, this, &CPictureGroup::SignalPicDbClicked,
                    Qt::QueuedConnection);
            // Directly connected slots run in the order of connection: SignalPicClicked goes out
            // before OnLabelClicked clears the selection.
            connect(pList, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::SignalPicClicked,
                    Qt::DirectConnection);
            connect(pList, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::OnLabelClicked,
                    Qt::DirectConnection);
            // The width must stay the one Relayout divides by the cell width. If the list were
            // narrower, it could need more rows than the height allows for.
            pList->setGeometry(row.iX, row.iY, m_pGroupBox->width() - m_iIndent, row.iHeight);
            // Written back into m_listRows, which is why the loop takes its rows by reference.
            row.listPicLsh = pList->SetPictures(row.listPictures);
            pList->ShowPage(1);
            pList->show();
            // A group has at most one run per page, so this never replaces a list of the same
            // page.
            m_mapPicLists.insert(uiLsh, pList);
        }
    }
}

// Keeps the selection only when Ctrl alone is held; Ctrl with Shift clears it too, in all groups
// of the page.
void CPictureGroup::OnLabelClicked()
{
    if (QApplication::keyboardModifiers() != Qt::ControlModifier)
    {
        for (CPicLabelList* pList : m_mapPicLists)
        {
            pList->ClearSelection();
        }
    }
}

// Selects the group's pictures on the current page; a collapsed group has no list here and nothing
// happens.
void CPictureGroup::OnTitleBarDbClicked(uint uiLsh)
{
    if (CPicLabelList* pList = m_mapPicLists.value(uiLsh))
    {
        pList->SelectAll();
    }
}

void CPictureGroup::OnExpandBtnClicked(CTitleBar* pBar)
{
    const unsigned int uiLsh = pBar->GetLsh();
    if (m_listCollapsed.contains(uiLsh))
    {
        m_listCollapsed.removeAll(uiLsh);
    }
    else
    {
        m_listCollapsed << uiLsh;
    }
    Relayout();
}

// Moves the first selected label of the page one further, into the next group if needed; other
// selected labels stay selected. The map is sorted by group number, which is also the order of the
// groups on the page. On the last label of the page the selection stays where it is.
void CPictureGroup::OnMoveToNext()
{
    const QList<CPicLabelList*> lists = m_mapPicLists.values();
    for (qsizetype i = 0; i < lists.size(); ++i)
    {
        QList<CPicLabel*> labels;
        lists[i]->GetPicLabels(&labels);
        const auto itSelected =
            std::find_if(labels.cbegin(), labels.cend(), [](const CPicLabel* p) { return p->IsSelected(); });
        if (itSelected == labels.cend())
        {
            continue;
        }
        if (itSelected + 1 != labels.cend())
        {
            (*itSelected)->SetSelected(false);
            (*(itSelected + 1))->SetSelected(true);
            return;
        }
        for (qsizetype j = i + 1; j < lists.size(); ++j)
        {
            QList<CPicLabel*> next;
            lists[j]->GetPicLabels(&next);
            // Lists without labels are passed over, and the old label is deselected only once a
            // new one is found.
            if (!next.isEmpty())
            {
                (*itSelected)->SetSelected(false);
                next.front()->SetSelected(true);
                return;
            }
        }
        return;
    }
}

void CPictureGroup::OnShowTitleExInfo(CTitleBar* pBar)
{
    // The position is the bar's top left corner in screen coordinates.
    emit SignalShowTitleExInfo(pBar->GetLsh(), pBar->mapToGlobal(QPoint(0, 0)), true);
}

void CPictureGroup::OnHideTitleExInfo(CTitleBar* pBar)
{
    emit SignalShowTitleExInfo(pBar->GetLsh(), pBar->pos(), false);
}

#include "moc_CPictureGroup.cpp"
