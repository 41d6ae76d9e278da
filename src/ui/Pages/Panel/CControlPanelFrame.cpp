/*
 * Builds the start page's three icon lists from the page table and reacts to hovering and
 * clicking. InitItems stores the page type in each tile's Qt::UserRole, and the hover and click
 * handlers work from that number alone. The constructor fills the lists first, then fits the tile
 * height to the captions and connects the signals. One raw pointer, m_pHoveredItem, tracks the
 * highlighted tile across all three lists, so a tile must not be deleted while the pointer still
 * refers to it.
 */
#include "CControlPanelFrame.h"

#include "ui_CControlPanelFrame.h"

#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "MainView/CMainViewContainer.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
// Background given back to a tile when the pointer moves on to another one.
const QColor s_clrNormal(204, 204, 204);
const QColor s_clrHovered(171, 171, 171);

// One hover description. The texts are only marked for translation in the table; DescriptionHtml
// translates them when they are needed, so the static table does not depend on which language is
// loaded.
struct Description
{
    // Compared with the page type stored in the tile. A type without a row here, such as 16, gets
    // a single empty paragraph.
    int iType;
    // Also the key of the translation: changing even a trailing blank loses the translated text
    // until the translation files are changed too.
    const char* pszFirst;
    // Second paragraph, or an empty string for none. It must not be null, because DescriptionHtml
    // reads its first character.
    const char* pszSecond;
};

// Texts are quoted as they stand, trailing blanks included.
const Description s_descriptions[] = {
    {2,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Main View: Live view and playback; realize video operations "),
     QT_TRANSLATE_NOOP("CControlPanelFrame", "(e.g., picture capture, recording, PTZ control, etc.).")},
    {3,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Emap View: Manage and display Emap and hot spots; realize Emap operations "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).")},
    {4,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Event Search: Search and play back event record files; realize playback operation."),
     ""},
    {5,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Playback: Search and play back remote record files; realize playback operation."),
     ""},
    {6, QT_TRANSLATE_NOOP("CControlPanelFrame", "TV Wall View: Configure and operate TV wall."), ""},
    {7,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Camera Import: Add, modify and delete groups; import/export camera."),
     ""},
    {8,
     QT_TRANSLATE_NOOP(
         "CControlPanelFrame",
         "Local Log Search: Search, view and backup of local logs (alarm, operation, system logs)."),
     ""},
    {9, QT_TRANSLATE_NOOP("CControlPanelFrame", "User Management: Add, modify and delete the user."),
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Assign operating permission to each user.")},
    {10,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "DVR Management: Add, modify and delete the encoding device; configure parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., network, alarm input/output, HDD, etc.) of the added device.")},
    {11,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "NVR Management: Add, modify and delete the storage server; configure parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., record schedule, network, HDD, etc.) of the added storage server.")},
    {12,
     QT_TRANSLATE_NOOP(
         "CControlPanelFrame",
         "Stream Media Server: Add, modify and delete the stream media server; configure parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.")},
    {13,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Hardware Decoder: Add, modify and delete the decoder; configure parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., network, alarm input/output, exception, etc.) of the added decoder.")},
    {14, QT_TRANSLATE_NOOP("CControlPanelFrame", "Camera Config: Configure camera parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., image quality, record schedule, motion detection, etc.).")},
    {15, QT_TRANSLATE_NOOP("CControlPanelFrame", "Configure the general parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame", "(e.g., saving path of files, alarm sound, Email, etc.).")},
    {17,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Screen Management: Add, modify and delete the screen; configure parameters"),
     QT_TRANSLATE_NOOP("CControlPanelFrame", "(e.g. the rows or cols of the screen, etc.).")},
};

// The text is escaped before it is put between the tags, so a character such as < or & in a
// translation shows as itself and cannot break the markup.
QString Paragraph(const QString& strLine)
{
    return QStringLiteral("<p style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; "
                          "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" "
                          "font-size:10pt; font-weight:600; color:#467735;\">") +
           strLine.toHtmlEscaped() + QStringLiteral("</span></p>\n");
}
// The tiles and their row are drawn for two Latin lines under the icon; a script with taller lines
// (Thai) needs taller ones, or the second line is cut.
void FitTilesToCaptions(CListWidget* pList)
{
    const QSize grid = pList->gridSize();
    // Starts from the grid height of the form, so tiles can grow but never shrink.
    int iTile = grid.height();
    // The tallest caption decides for the whole list, since a list has one grid size for all its
    // tiles.
    for (int i = 0; i < pList->count(); ++i)
        iTile = std::max(iTile, RowHeightForText(pList, pList->item(i)->text(), grid.height(),
                                                 pList->iconSize().height() + 16));
    pList->setGridSize(QSize(grid.width(), iTile));
    // The list grows by as much as one tile did. With a grid height of 100 and a caption that
    // needs 118, the tiles become 118 high and the maximum height rises by 18; without this the
    // taller row could be cut off.
    pList->setMaximumHeight(pList->maximumHeight() + iTile - grid.height());
}
} // namespace

CControlPanelFrame::CControlPanelFrame(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::pControlPanelClass>())
{
    m_pUi->setupUi(this);
    resize(714, 704);
    // Has to come before the loop below, which measures the captions of the tiles created here.
    InitItems();
    for (CListWidget* pList : {m_pUi->pOperationLWidget, m_pUi->pManagementLWidget, m_pUi->pConfigLWidget})
    {
        FitTilesToCaptions(pList);
        connect(pList, &QListWidget::itemClicked, this, &CControlPanelFrame::ItemClicked);
        connect(pList, &CListWidget::LeaveWidget, this, &CControlPanelFrame::OnLeveWidget);
        // Qt sends itemEntered for plain hovering only while the view has mouse tracking on.
        connect(pList, &QListWidget::itemEntered, this, &CControlPanelFrame::OnItemEntered);
    }
}

// Defined here and not in the header, where the form class is only declared: unique_ptr needs the
// complete type to delete it.
CControlPanelFrame::~CControlPanelFrame() = default;

CListWidget* CControlPanelFrame::OperationList() const
{
    return m_pUi->pOperationLWidget;
}

CListWidget* CControlPanelFrame::ManagementList() const
{
    return m_pUi->pManagementLWidget;
}

CListWidget* CControlPanelFrame::ConfigList() const
{
    return m_pUi->pConfigLWidget;
}

QLabel* CControlPanelFrame::TipLabel() const
{
    return m_pUi->pTipLabel;
}

int CControlPanelFrame::GetPageType()
{
    return PageType::ControlPanel;
}

void CControlPanelFrame::InitItems()
{
    // The table ends with a row whose page type is -1; that row is a mark and is never read as a
    // page.
    for (const tagPageInfo* pRow = CPageMgr::GetPageTable(0); pRow->iPageType != -1; ++pRow)
    {
        const int iType = pRow->iPageType;
        // Stays null for a type that belongs to no list, and such a page gets no tile. The three
        // named types are tested before the ranges, so one whose value also lies within 2 to 8 or
        // 9 to 15 still goes to the third list.
        CListWidget* pList = nullptr;
        // The TV-wall library's pages have the third row to themselves.
        if (iType == PageType::TVWall || iType == PageType::DecoderManagement ||
            iType == PageType::ScreenManagement)
        {
            pList = m_pUi->pConfigLWidget;
        }
        else if (iType >= 2 && iType <= 8)
        {
            pList = m_pUi->pOperationLWidget;
        }
        else if (iType >= 9 && iType <= 15)
        {
            pList = m_pUi->pManagementLWidget;
        }
        // Pages that the page manager does not offer are left out here, so the click handler needs
        // no such test.
        if (pList == nullptr || !CPageMgr::IsPageOffered(iType))
        {
            continue;
        }
        // The caption is looked up in the context "Vexmira", not in that of this class; a
        // translation filed under CControlPanelFrame would not be found.
        const QString strText =
            QCoreApplication::translate("Vexmira", pRow->strCaption.toLocal8Bit().constData());
        // Passing the list as parent appends the item and makes the list its owner, so the tiles
        // keep the order of the page table.
        auto* pItem = new QListWidgetItem(QIcon(QStringLiteral(":/images/ControlPanel/") + pRow->strIcon),
                                          strText, pList);
        pItem->setTextAlignment(Qt::AlignHCenter);
        // Replaces Qt's default flags, which would also allow a tile to be dragged.
        pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The only link from a tile to its page: OnItemEntered and ItemClicked both read it back.
        pItem->setData(Qt::UserRole, iType);
        pItem->setToolTip(strText);
    }
}

// Builds the complete rich text for the tip label. Type 9 has two texts and gives two paragraphs;
// type 6 has an empty second text and gives one.
QString CControlPanelFrame::DescriptionHtml(int iPageType)
{
    QString strFirst;
    QString strSecond;
    for (const Description& row : s_descriptions)
    {
        if (row.iType == iPageType)
        {
            strFirst = tr(row.pszFirst);
            strSecond = row.pszSecond[0] != '\0' ? tr(row.pszSecond) : QString();
            break;
        }
    }
    QString strBody = Paragraph(strFirst);
    if (!strSecond.isEmpty())
    {
        strBody += Paragraph(strSecond);
    }
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                          "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                          "p, li { white-space: pre-wrap; }\n"
                          "</style></head><body style=\" font-family:'Arial'; font-size:9pt; "
                          "font-weight:400; font-style:normal;\">\n") +
           strBody + QStringLiteral("</body></html>");
}

void CControlPanelFrame::OnItemEntered(QListWidgetItem* pItem)
{
    // The old tile is reset before the new one is coloured. In the other order, entering the same
    // tile again would leave it in the normal colour.
    if (m_pHoveredItem != nullptr)
    {
        m_pHoveredItem->setBackground(s_clrNormal);
    }
    m_pHoveredItem = pItem;
    // Without a tile only the highlight goes; the label keeps the last description.
    if (pItem == nullptr)
    {
        return;
    }
    pItem->setBackground(s_clrHovered);
    m_pUi->pTipLabel->setText(DescriptionHtml(pItem->data(Qt::UserRole).toInt()));
}

void CControlPanelFrame::OnLeveWidget()
{
    // The pointer to the tile is kept on leaving, so the next OnItemEntered, from whichever list,
    // can set its colour back.
    if (m_pHoveredItem != nullptr)
    {
        m_pHoveredItem->setBackground(s_clrHovered);
    }
}

void CControlPanelFrame::ItemClicked(QListWidgetItem* pItem)
{
    if (pItem == nullptr)
    {
        return;
    }
    int iType = pItem->data(Qt::UserRole).toInt();
    // A false result ends the click without opening a page. OpenPage gets iType as it stands after
    // this call.
    if (!Vexmira::CSingleton<CMainViewContainer>::GetInstance()->ResolveMainViewToOpen(iType, this))
    {
        return;
    }
    Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(iType);
}

#include "moc_CControlPanelFrame.cpp"
