/*
 * Keeps a numbered list of picture files and shows it page by page as a grid of thumbnails.
 * Numbers, paths and tooltips are parallel lists matched by index. Changes to the list run
 * Relayout, which splits the numbers into pages and emits SignalSetPageInfo but builds no
 * thumbnails; ShowPage does that from the stored pages, so it has to follow for a change to be
 * seen. Selection lives in the thumbnails themselves and is lost when the page is rebuilt. The
 * mouse handlers share the press point and the thumbnails held selected before the press.
 */
#include "CPicLabelList.h"

#include "CPicLabel.h"
#include "CUserDataInterface.h"

#include <QDebug>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>

CPicLabelList::CPicLabelList(int iThumbWidth, int iThumbHeight, QWidget* pParent)
    : QFrame(pParent), m_iThumbWidth(iThumbWidth), m_iThumbHeight(iThumbHeight)
{
    setObjectName("CPicLabelList");
}

void CPicLabelList::AppendPicture(const QString& strPath)
{
    // Numbers grow along the list and gaps are not filled: after 1, 2, 3 lose the 2, the next is
    // 4. Deleting the last picture frees its number for the next one.
    const unsigned int uiLsh = m_listLsh.isEmpty() ? 1 : m_listLsh.back() + 1;
    m_listLsh << uiLsh;
    m_listPaths << strPath;
    if (m_pDataMap != nullptr)
    {
        // Only pictures added after SetDataMap get an entry; the map's owner has to free it.
        m_pDataMap->insert(uiLsh, new CUserDataInterface);
    }
}

QList<unsigned int> CPicLabelList::SetPictures(const QStringList& paths)
{
    // Meant for an empty list; pictures held already keep their paths, so numbers and paths stay paired.
    for (const QString& strPath : paths)
    {
        // Unlike AddPicture, this does not look for duplicates, so a path given twice gets two
        // numbers.
        AppendPicture(strPath);
    }
    // Relayout works from this count, so it must be brought up to date first.
    m_iPicCount = static_cast<int>(m_listLsh.size());
    Relayout();
    return m_listLsh;
}

unsigned int CPicLabelList::AddPicture(const QString& strPath)
{
    // Paths are compared as exact text; a hit returns without a new layout or signal.
    const qsizetype i = m_listPaths.indexOf(strPath);
    if (i >= 0)
    {
        return m_listLsh.value(i);
    }
    AppendPicture(strPath);
    m_iPicCount = static_cast<int>(m_listLsh.size());
    Relayout();
    return m_listLsh.back();
}

bool CPicLabelList::ModifyPicture(unsigned int uiLsh, const QString& strPath)
{
    const qsizetype i = m_listLsh.indexOf(uiLsh);
    if (i < 0)
    {
        qDebug() << "PicLsh " << uiLsh << "is not existed.";
        return false;
    }
    // The number, tooltip and data entry stay. A thumbnail already on screen keeps its old picture
    // until ShowPage builds the page again.
    m_listPaths[i] = strPath;
    Relayout();
    return true;
}

bool CPicLabelList::DeletePictures(const QList<unsigned int>& listLsh)
{
    if (listLsh.isEmpty())
    {
        return true;
    }
    for (const unsigned int uiLsh : listLsh)
    {
        const qsizetype i = m_listLsh.indexOf(uiLsh);
        if (i < 0)
        {
            qDebug() << "PicLsh " << uiLsh << "is not existed.";
            // An unknown number is only logged; the others are still deleted and the result is
            // still true.
            continue;
        }
        m_listLsh.removeAt(i);
        m_listPaths.removeAt(i);
        // The same index leaves all three lists, which keeps them paired. The tooltips may be
        // fewer than the pictures.
        if (i < m_listToolTips.size())
        {
            m_listToolTips.removeAt(i);
        }
        if (m_pDataMap != nullptr)
        {
            // The owner frees its data.
            m_pDataMap->remove(uiLsh);
        }
    }
    // The page stays blank after this until ShowPage is called.
    ClearShownPage();
    m_iPicCount = static_cast<int>(m_listLsh.size());
    Relayout();
    return true;
}

void CPicLabelList::SetToolTips(const QStringList& tips)
{
    m_listToolTips = tips;
    for (CPicLabel* pLabel : m_listLabels)
    {
        const qsizetype i = m_listLsh.indexOf(pLabel->GetLsh());
        // A picture beyond the end of the texts gets an empty tooltip.
        pLabel->SetToolTip(m_listToolTips.value(i));
    }
}

QList<unsigned int> CPicLabelList::GetSelected(QMap<unsigned int, CUserDataInterface*>& mapOut) const
{
    mapOut.clear();
    QList<unsigned int> selected;
    // Only thumbnails of the shown page are looked at, so pictures on other pages are never
    // reported. The map holds a null pointer for a picture without data.
    for (const CPicLabel* pLabel : m_listLabels)
    {
        if (pLabel->IsSelected())
        {
            selected << pLabel->GetLsh();
            mapOut.insert(pLabel->GetLsh(),
                          m_pDataMap != nullptr ? m_pDataMap->value(pLabel->GetLsh()) : nullptr);
        }
    }
    return selected;
}

void CPicLabelList::ClearSelection()
{
    for (CPicLabel* pLabel : m_listLabels)
    {
        pLabel->SetSelected(false);
    }
}

void CPicLabelList::SelectAll()
{
    // Reaches the shown page only, as thumbnails exist for no other.
    for (CPicLabel* pLabel : m_listLabels)
    {
        pLabel->SetSelected(true);
    }
}

void CPicLabelList::SelectLsh(unsigned int uiLsh)
{
    for (CPicLabel* pLabel : m_listLabels)
    {
        if (pLabel->GetLsh() == uiLsh)
        {
            // Adds to the selection; other thumbnails keep theirs, and a number on another page
            // has no effect.
            pLabel->SetSelected(true);
        }
    }
}

int CPicLabelList::GetFirstLsh() const
{
    return m_listLsh.isEmpty() ? -1 : static_cast<int>(m_listLsh.front());
}

int CPicLabelList::GetNextLsh(unsigned int uiLsh) const
{
    const qsizetype i = m_listLsh.indexOf(uiLsh);
    // Follows list order, not arithmetic: with 1 and 3 held, the next after 1 is 3. The last
    // number and an unknown one both give -1.
    return i < 0 || i + 1 >= m_listLsh.size() ? -1 : static_cast<int>(m_listLsh[i + 1]);
}

bool CPicLabelList::GetPicLabels(QList<CPicLabel*>* pOut) const
{
    if (pOut == nullptr)
    {
        return false;
    }
    *pOut = m_listLabels;
    return true;
}

void CPicLabelList::RefreshPage()
{
    // Comes first because it may lower the current page to the new last one, which ShowPage then
    // builds.
    Relayout();
    ShowPage(m_uiCurrentPage);
}

void CPicLabelList::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    // Only the page division is renewed here; the thumbnails shown stay in their old grid until
    // ShowPage.
    Relayout();
}

void CPicLabelList::Relayout()
{
    if (m_iPicCount == 0)
    {
        return;
    }
    const int W = width();
    const int H = height();
    m_iWidth = W;
    m_iHeight = H;
    // Guarantees at least one column and one row below, so the modulo by the column count cannot
    // divide by zero. When the frame is too small, the former pages stay and no signal is sent.
    if (W < m_iThumbWidth + 10 || H < m_iThumbHeight + 5)
    {
        return;
    }
    // Each thumbnail takes its size plus a gap of 5. With 120 x 90 thumbnails in a 640 x 480
    // frame, this gives 640 / 125 = 5 columns and 480 / 95 = 5 rows, 25 pictures a page.
    const int iColumns =
        static_cast<int>(static_cast<unsigned>(W) / static_cast<unsigned>(m_iThumbWidth + 5));
    const int iRows = static_cast<int>(static_cast<unsigned>(H) / static_cast<unsigned>(m_iThumbHeight + 5));

    // Count pages and the rows of the last one as the rows fill downwards.
    int iPages = 1;
    int iRowsOnPage = 1;
    int iRemaining = H - 5;
    int iInRow = 0;
    for (int i = 0; i < m_iPicCount; ++i)
    {
        if (i > 0 && i % iColumns == 0)
        {
            ++iRowsOnPage;
            iInRow = 0;
            iRemaining -= m_iThumbHeight + 5;
            // A row fits while a full thumbnail height is left. In the 480 high frame, 475 shrinks
            // by 95 per row and reaches 0 after five rows, so the sixth opens a new page, in step
            // with the row count above.
            if (iRemaining < m_iThumbHeight)
            {
                ++iPages;
                iRemaining = H - 5;
                iRowsOnPage = 1;
            }
        }
        ++iInRow;
    }

    m_listPages.clear();
    int iNext = 0;
    for (int k = 1; k <= iPages; ++k)
    {
        PICPAGE_INFO page;
        page.iPageNo = k;
        page.iColumns = iColumns;
        if (k < iPages)
        {
            page.iRows = iRows;
            page.iPicCount = iRows * iColumns;
        }
        else
        {
            page.iRows = iRowsOnPage;
            // With 57 pictures at 25 a page, the last page has two rows with 2 in the second: (2 -
            // 1) * 5 + 2 = 7.
            page.iPicCount = (iRowsOnPage - 1) * iColumns + iInRow;
        }
        page.listLsh = m_listLsh.mid(iNext, page.iPicCount);
        iNext += page.iPicCount;
        m_listPages << page;
    }
    m_iPageCount = iPages;
    // Fewer pictures or a larger frame can leave the current page past the end; it moves back to
    // the last page before the signal reports it.
    if (m_uiCurrentPage > static_cast<unsigned>(m_iPageCount))
    {
        m_uiCurrentPage = static_cast<unsigned>(m_iPageCount);
    }
    emit SignalSetPageInfo(static_cast<uint>(m_iPageCount), m_uiCurrentPage);
}

void CPicLabelList::ClearShownPage()
{
    for (CPicLabel* pLabel : m_listLabels)
    {
        // A thumbnail may be the sender of the call that lands here.
        pLabel->hide();
        pLabel->deleteLater();
    }
    m_listLabels.clear();
    // This pointer and the held list refer to the thumbnails being discarded, so they must be
    // emptied with them.
    m_pLastClicked = nullptr;
    m_listHeldBeforePress.clear();
    // A widget accepts only one layout, so the old grid must go before ShowPage installs a new
    // one. Deleting it does not delete the thumbnails.
    delete m_pGrid;
    m_pGrid = nullptr;
}

void CPicLabelList::ShowPage(unsigned int uiPage)
{
    // A refused page leaves the present thumbnails and selection untouched.
    if (uiPage == 0 || uiPage > static_cast<unsigned>(m_iPageCount))
    {
        return;
    }
    ClearShownPage();
    m_uiCurrentPage = uiPage;
    // Points into m_listPages, which Relayout rebuilds, so Relayout must not run while the loop
    // below uses it.
    const PICPAGE_INFO* pPage = nullptr;
    for (const PICPAGE_INFO& page : m_listPages)
    {
        if (page.iPageNo == static_cast<int>(uiPage))
        {
            pPage = &page;
        }
    }
    if (pPage == nullptr)
    {
        return;
    }
    m_pGrid = new QGridLayout(this);
    m_pGrid->setSpacing(5);
    // The page rule leaves five pixels above and left of the thumbnails.
    m_pGrid->setContentsMargins(5, 5, 0, 0);
    const int iColumns = std::max(1, pPage->iColumns);
    const int n = static_cast<int>(pPage->listLsh.size());
    for (int i = 0; i < n; ++i)
    {
        const unsigned int uiLsh = pPage->listLsh[i];
        const qsizetype iIndex = m_listLsh.indexOf(uiLsh);
        auto* pLabel = new CPicLabel(this);
        m_listLabels << pLabel;
        connect(pLabel, &CPicLabel::SignalDoubleClicked, this, &CPicLabelList::SignalLabelDbClicked);
        // Connected before the next one, so directly connected listeners run before m_pLastClicked
        // is updated.
        connect(pLabel, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::SignalLabelClicked);
        connect(pLabel, &CPicLabel::SignalPicLabelClicked, this,
                [this, pLabel] { OnPicLabelClicked(pLabel); });
        // Sized first, so the picture is decoded once at the size it is drawn.
        pLabel->setFixedSize(m_iThumbWidth, m_iThumbHeight);
        pLabel->SetPicture(uiLsh, m_listPaths.value(iIndex));
        const int iRow = i / iColumns;
        const int iColumn = i % iColumns;
        m_pGrid->addWidget(pLabel, iRow, iColumn, Qt::AlignLeft | Qt::AlignTop);
        if (!m_listToolTips.isEmpty())
        {
            pLabel->SetToolTip(m_listToolTips.value(iIndex));
        }
        // A stretching spacer after the last thumbnail of each row takes up the spare width and
        // keeps the row packed to the left.
        if (iColumn == iColumns - 1 || i == n - 1)
        {
            m_pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), iRow,
                             iColumn + 1);
        }
        pLabel->show();
    }
    // The row index lies below every used row: 7 pictures in 5 columns fill rows 0 and 1, and 7 /
    // 5 + 1 gives 2. The spacer there pushes the grid to the top.
    m_pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), n / iColumns + 1,
                     0);
}

void CPicLabelList::mousePressEvent(QMouseEvent* pEvent)
{
    m_bBandActive = true;
    m_ptPress = pEvent->position().toPoint();
    m_ptCurrent = m_ptPress;
    // The thumbnail has already named itself through its signal when the press arrives here. The
    // geometry tests below are needed because m_pLastClicked may stem from an earlier click while
    // this press hit empty space.
    if (pEvent->modifiers() == Qt::ControlModifier)
    {
        for (CPicLabel* pLabel : m_listLabels)
        {
            if (pLabel == m_pLastClicked && pLabel->geometry().contains(m_ptPress))
            {
                if (!pLabel->IsSelected())
                {
                    pLabel->SetSelected(true);
                }
                else
                {
                    pLabel->SetSelected(false);
                    // A thumbnail just switched off counts as held too, so the band that starts on
                    // it keeps it off.
                    m_listHeldBeforePress << pLabel;
                }
            }
            else if (pLabel->IsSelected())
            {
                m_listHeldBeforePress << pLabel;
            }
        }
    }
    else if (m_pLastClicked != nullptr && m_pLastClicked->geometry().contains(m_ptPress))
    {
        // Other thumbnails keep their state here; a move without Ctrl then sets each one by the
        // band.
        m_pLastClicked->SetSelected(true);
    }
    QWidget::mousePressEvent(pEvent);
}

void CPicLabelList::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bBandActive)
    {
        const QPoint pt = pEvent->position().toPoint();
        const QRect band = QRect(m_ptPress, pt).normalized();
        const bool bCtrl = pEvent->modifiers() == Qt::ControlModifier;
        for (CPicLabel* pLabel : m_listLabels)
        {
            const bool bUnder = band.intersects(pLabel->geometry());
            // With Ctrl the band inverts the state from before the press. If A was selected and B
            // was not, dragging over both turns A off and B on, and drawing the band back restores
            // them.
            if (bCtrl && m_listHeldBeforePress.contains(pLabel))
            {
                pLabel->SetSelected(!bUnder);
            }
            else
            {
                pLabel->SetSelected(bUnder);
            }
        }
        // Only the drawn corner is kept inside the frame: at width 640, x = 700 becomes 638 and x
        // = -10 becomes 0. The hit test above used the true position.
        m_ptCurrent = QPoint(pt.x() < 0 ? 0 : (pt.x() > width() ? width() - 2 : pt.x()),
                             pt.y() < 0 ? 0 : (pt.y() > height() ? height() - 2 : pt.y()));
        update();
    }
    QWidget::mouseMoveEvent(pEvent);
}

void CPicLabelList::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_bBandActive = false;
    // The selection itself stays; only the record that the next Ctrl press fills anew is dropped.
    m_listHeldBeforePress.clear();
    update();
    QWidget::mouseReleaseEvent(pEvent);
}

void CPicLabelList::paintEvent(QPaintEvent* pEvent)
{
    // The band is painted on the frame itself, beneath the child thumbnails, so it shows in the
    // space they leave free.
    if (m_bBandActive)
    {
        QPainter painter(this);
        painter.setPen(
            QPen(QBrush(Qt::yellow, Qt::SolidPattern), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRect(QRect(m_ptPress, m_ptCurrent));
    }
    QFrame::paintEvent(pEvent);
}

#include "moc_CPicLabelList.cpp"
