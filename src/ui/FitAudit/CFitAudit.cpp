/*
 * Finds texts that shown widgets cut off and gathers them over a run. For a window, the finder
 * visits the window and its visible descendants, works out by widget kind the size the text needs
 * and the room the style leaves it, and records a finding when the need is larger. The audit
 * object runs this over the top-level windows, stamps new findings with the current shot and drops
 * those it already has, so the shot must be set before inspecting. Writing prints the collected
 * list as tab-separated rows.
 */
#include "CFitAudit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Rounding in the styles' own arithmetic; a glyph's side bearing is not a cut.
constexpr int kSlackWidth = 1;
// Fonts report a line a pixel or two taller than their glyphs draw.
constexpr int kSlackHeight = 2;

// Climbs from the widget to its window and stops there. Both ends are always named, by class if
// they have no object name of their own; widgets between them appear only if named. An unnamed
// QLabel on "pageNet" in an unnamed CMainDlg gives "CMainDlg/pageNet/QLabel". Names starting with
// "qt_" are Qt's internal ones and count as none.
QString WidgetPath(const QWidget* pWidget)
{
    QStringList parts;
    for (const QWidget* p = pWidget; p != nullptr; p = p->isWindow() ? nullptr : p->parentWidget())
    {
        const QString strName = p->objectName();
        if (p == pWidget || p->isWindow())
            parts.prepend(strName.isEmpty() || strName.startsWith(QLatin1String("qt_"))
                              ? QString::fromLatin1(p->metaObject()->className())
                              : strName);
        else if (!strName.isEmpty() && !strName.startsWith(QLatin1String("qt_")))
            parts.prepend(strName);
    }
    return parts.join(QLatin1Char('/'));
}

// Gathers the findings of one window. Visit picks the measuring method by widget type, and these
// methods report through Compare or, where they do their own test, through Add.
class CFinder
{
public:
    std::vector<FitFinding> m_vecFound;

    void Add(const QWidget* pWidget, const QString& strText, int iNeeded, int iAvailable)
    {
        // The shot stays empty here; InspectWindows fills it in for the findings it keeps.
        m_vecFound.push_back({QString(), WidgetPath(pWidget),
                              QString::fromLatin1(pWidget->metaObject()->className()), strText, iNeeded,
                              iAvailable});
    }

    // Width first: a cut line is what a reader misses; then the height of the lines.
    void Compare(const QWidget* pWidget, const QString& strText, const QSize& needed, const QSize& available)
    {
        // At most one finding comes out. With 100 by 20 pixels available, a text of 101 by 22
        // still passes, 102 wide is reported as a width, and 23 high is reported as a height only
        // if the width passed.
        if (needed.width() > available.width() + kSlackWidth)
            Add(pWidget, strText, needed.width(), available.width());
        else if (needed.height() > available.height() + kSlackHeight)
            Add(pWidget, strText, needed.height(), available.height());
    }

    void Label(const QLabel* pLabel)
    {
        QString strText = pLabel->text();
        if (strText.isEmpty())
            return;
        // A text the program elided on purpose carries the whole in its tool tip: that must fit.
        if ((strText.endsWith(QChar(0x2026)) || strText.endsWith(QLatin1String("..."))) &&
            !pLabel->toolTip().isEmpty())
            strText = pLabel->toolTip();
        const QFontMetrics fm = pLabel->fontMetrics();
        // The room shrinks in the order QLabel takes it away: frame and contents margins, then the
        // label's margin, then the indent.
        QRect room = pLabel->contentsRect();
        const int iMargin = pLabel->margin();
        room.adjust(iMargin, iMargin, -iMargin, -iMargin);
        int iIndent = pLabel->indent();
        // A negative indent means QLabel chooses one itself: half the width of an 'x' if the label
        // has a frame, otherwise none.
        if (iIndent < 0 && pLabel->frameWidth() > 0)
            iIndent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        if (iIndent > 0 && (pLabel->alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0)
            room.setWidth(room.width() - iIndent);
        const bool bRich = pLabel->textFormat() == Qt::RichText ||
                           (pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(strText));
        const bool bWrap = pLabel->wordWrap();
        QSize needed;
        if (bRich)
        {
            QTextDocument doc;
            doc.setDefaultFont(pLabel->font());
            // A QTextDocument has a margin of its own by default, which would be counted as part
            // of the text.
            doc.setDocumentMargin(0);
            doc.setHtml(strText);
            // With wrapping, the width is fixed to the room, so text that is too long shows up as
            // extra height. The ideal width still exceeds the room when a single word cannot be
            // broken to fit.
            if (bWrap)
                doc.setTextWidth(room.width());
            // The document's sizes are fractional; rounding up keeps a partly used pixel in the
            // need.
            needed = QSize(static_cast<int>(std::ceil(doc.idealWidth())),
                           static_cast<int>(std::ceil(doc.size().height())));
        }
        else
        {
            // QLabel treats '&' as a shortcut mark only when it has a buddy. Without one the '&'
            // is drawn and must count towards the width.
            const int iFlags =
                (pLabel->buddy() != nullptr ? Qt::TextShowMnemonic : 0) | (bWrap ? Qt::TextWordWrap : 0);
            // 1 << 20 pixels stands for no limit. An unwrapped text is thus measured at its
            // natural width, and a wrapped one at the room's width with free height.
            const QRect bounds(0, 0, bWrap ? room.width() : 1 << 20, 1 << 20);
            needed = fm.boundingRect(bounds, iFlags, strText).size();
        }
        Compare(pLabel, strText, needed, room.size());
    }

    // The style works out its rectangles from this option, so it needs the button's geometry, font
    // and state from initFrom as well as the text and icon. The buttons' own initStyleOption is
    // protected and cannot be called from here.
    static void Fill(QStyleOptionButton& opt, const QAbstractButton* pButton)
    {
        opt.initFrom(pButton);
        opt.text = pButton->text();
        opt.icon = pButton->icon();
        opt.iconSize = pButton->iconSize();
    }

    void TextIn(const QAbstractButton* pButton, QRect room)
    {
        // The icon and a gap of 4 pixels come off the room: 100 pixels with a 16 pixel icon leave
        // 80 for the text. The rectangle is passed by value, so the caller's copy is unchanged.
        if (!pButton->icon().isNull())
            room.setWidth(room.width() - pButton->iconSize().width() - 4);
        Compare(pButton, pButton->text(), pButton->fontMetrics().size(Qt::TextShowMnemonic, pButton->text()),
                room.size());
    }

    // Check boxes, radio buttons and push buttons ask the style for their contents rectangle, and
    // tool buttons add up text and icon themselves. Other button classes fall through to their
    // plain contents rectangle at the end.
    void Button(const QAbstractButton* pButton)
    {
        if (pButton->text().isEmpty())
            return;
        QStyleOptionButton opt;
        Fill(opt, pButton);
        if (qobject_cast<const QCheckBox*>(pButton) != nullptr)
            return TextIn(pButton,
                          pButton->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, pButton));
        if (qobject_cast<const QRadioButton*>(pButton) != nullptr)
            return TextIn(pButton,
                          pButton->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, pButton));
        if (const auto* pPush = qobject_cast<const QPushButton*>(pButton))
        {
            if (pPush->isFlat())
                opt.features |= QStyleOptionButton::Flat;
            QRect room = pPush->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, pPush);
            // The arrow of a push button with a menu is drawn inside the contents rectangle, so
            // its width is not available to the text.
            if (pPush->menu() != nullptr)
                room.setWidth(room.width() -
                              pPush->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, pPush));
            return TextIn(pButton, room);
        }
        if (const auto* pTool = qobject_cast<const QToolButton*>(pButton))
        {
            // An icon-only tool button keeps its text for the tool tip; without an icon it shows the text.
            const bool bIcon = !pTool->icon().isNull();
            if (pTool->toolButtonStyle() == Qt::ToolButtonIconOnly && bIcon)
                return;
            const QSize text = pTool->fontMetrics().size(Qt::TextShowMnemonic, pTool->text());
            const QSize icon = bIcon ? pTool->iconSize() : QSize(0, 0);
            // For a 16 by 16 icon and a text of 50 by 14, text beside the icon needs 70 by 16 and
            // text under it needs 50 by 30. In the other cases the text alone counts.
            QSize needed = text;
            if (bIcon && pTool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                needed = QSize(icon.width() + 4 + text.width(), std::max(icon.height(), text.height()));
            else if (bIcon && pTool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                needed = QSize(std::max(icon.width(), text.width()), icon.height() + text.height());
            QStyleOptionToolButton opt;
            opt.initFrom(pTool);
            // The frame takes its width from both sides, so a frame of 2 leaves a 60 pixel wide
            // button 56 for its content.
            const int iFrame = pTool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, pTool);
            return Compare(pTool, pTool->text(), needed,
                           pTool->rect().adjusted(iFrame, iFrame, -iFrame, -iFrame).size());
        }
        TextIn(pButton, pButton->contentsRect());
    }

    void Group(const QGroupBox* pBox)
    {
        if (pBox->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(pBox);
        opt.text = pBox->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = pBox->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (pBox->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (pBox->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        QRect title =
            pBox->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, pBox);
        // The check box sits in the same line as the title, so the two are united and must fit the
        // box together.
        if (pBox->isCheckable())
            title |=
                pBox->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, pBox);
        // Only the horizontal extent is tested, without slack. In a box 100 wide, a title that
        // starts at 10 and is 120 wide ends at 129, past the last pixel 99, and is reported as
        // needing 120 with 90 available.
        const QRect room = pBox->rect();
        if (title.left() < room.left() || title.right() > room.right())
            Add(pBox, pBox->title(), title.width(), room.width() - std::max(0, title.left()));
    }

    void Tabs(const QTabBar* pBar)
    {
        const bool bVertical =
            pBar->shape() == QTabBar::RoundedWest || pBar->shape() == QTabBar::RoundedEast ||
            pBar->shape() == QTabBar::TriangularWest || pBar->shape() == QTabBar::TriangularEast;
        for (int i = 0; i < pBar->count(); ++i)
        {
            const QString strText = pBar->tabText(i);
            if (!pBar->isTabVisible(i) || strText.isEmpty())
                continue;
            // Filled by hand for each tab, because QTabBar's initStyleOption is protected. The
            // text rectangle depends on the icon, the tab's rectangle and the buttons at its
            // sides, so these must be set before the style is asked.
            QStyleOptionTab opt;
            opt.initFrom(pBar);
            opt.shape = pBar->shape();
            opt.text = strText;
            opt.icon = pBar->tabIcon(i);
            opt.iconSize = pBar->iconSize();
            opt.documentMode = pBar->documentMode();
            opt.rect = pBar->tabRect(i);
            if (const QWidget* pLeft = pBar->tabButton(i, QTabBar::LeftSide))
                opt.leftButtonSize = pLeft->size();
            if (const QWidget* pRight = pBar->tabButton(i, QTabBar::RightSide))
                opt.rightButtonSize = pRight->size();
            const QRect room = pBar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, pBar);
            const QSize text = pBar->fontMetrics().size(Qt::TextShowMnemonic, strText);
            const int iNeeded = bVertical ? text.height() : text.width();
            const int iRoom = bVertical ? room.height() : room.width();
            // A tab scrolled beyond the bar's end is as unread as an elided one.
            const QRect shown = opt.rect & pBar->rect();
            const int iShown = bVertical ? shown.height() : shown.width();
            const int iTab = bVertical ? opt.rect.height() : opt.rect.width();
            // A text too long for its own tab is reported first; the scrolled position matters
            // only for a tab that could show its text. In a horizontal bar 300 wide, a tab from
            // 260 with a width of 80 shows 40 pixels and is reported as 80 needed, 40 available.
            if (iNeeded > iRoom + kSlackWidth)
                Add(pBar, strText, iNeeded, iRoom);
            else if (iShown < iTab)
                Add(pBar, strText, iTab, std::max(0, iShown));
        }
    }

    void Header(const QHeaderView* pHeader)
    {
        const QAbstractItemModel* pModel = pHeader->model();
        if (pModel == nullptr)
            return;
        const Qt::Orientation orientation = pHeader->orientation();
        // Sections are walked by logical index, which the model and the size and hidden queries
        // share, so sections the user has moved still match their texts.
        for (int iLogical = 0; iLogical < pHeader->count(); ++iLogical)
        {
            const int iSize = pHeader->sectionSize(iLogical);
            const QString strText = pModel->headerData(iLogical, orientation, Qt::DisplayRole).toString();
            if (pHeader->isSectionHidden(iLogical) || iSize <= 0 || strText.isEmpty())
                continue;
            QFont font = pHeader->font();
            const QVariant varFont = pModel->headerData(iLogical, orientation, Qt::FontRole);
            // A font from the model may set only some attributes, such as bold; resolve takes the
            // rest from the header's font.
            if (varFont.canConvert<QFont>())
                font = qvariant_cast<QFont>(varFont).resolve(font);
            QStyleOptionHeader opt;
            opt.initFrom(pHeader);
            opt.orientation = orientation;
            opt.section = iLogical;
            opt.text = strText;
            opt.fontMetrics = QFontMetrics(font);
            opt.iconAlignment = Qt::AlignVCenter;
            // The text and its margins: the look draws the sort arrow over the section, not beside the text.
            const QSize needed =
                pHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), pHeader);
            // A section's size is its width in a horizontal header but its height in a vertical
            // one. There the text is held against the width of the whole header, which all rows
            // share.
            if (orientation == Qt::Horizontal && needed.width() > iSize + kSlackWidth)
                Add(pHeader, strText, needed.width(), iSize);
            else if (orientation == Qt::Vertical && needed.width() > pHeader->width() + kSlackWidth)
                Add(pHeader, strText, needed.width(), pHeader->width());
        }
    }

    // Widgets of other kinds, such as editors, are passed over. None of the tested classes derives
    // from another, so the order of the tests does not matter.
    void Visit(const QWidget* pWidget)
    {
        if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
            Label(pLabel);
        else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
            Button(pButton);
        else if (const auto* pBox = qobject_cast<const QGroupBox*>(pWidget))
            Group(pBox);
        else if (const auto* pBar = qobject_cast<const QTabBar*>(pWidget))
            Tabs(pBar);
        else if (const auto* pHeader = qobject_cast<const QHeaderView*>(pWidget))
            Header(pHeader);
    }
};

// Not owned: whoever registers an audit keeps it alive for as long as it is registered.
CFitAudit* s_pActive = nullptr;

} // namespace

std::vector<FitFinding> CFitAudit::FindClippedTexts(QWidget* pWindow)
{
    CFinder finder;
    if (pWindow == nullptr || !pWindow->isVisible())
        return {};
    // findChildren returns descendants only, so the window itself is visited separately.
    finder.Visit(pWindow);
    for (const QWidget* pChild : pWindow->findChildren<QWidget*>())
    {
        // Only what the window shows now: another window's children and hidden pages are their own.
        if (pChild->isVisible() && pChild->window() == pWindow)
            finder.Visit(pChild);
    }
    // A dialog larger than the screen hides its edge whatever its texts do (the galleries size the pages
    // they show alone as they like; the main window sizes them to itself).
    if (const QScreen* pScreen = pWindow->inherits("QDialog") ? pWindow->screen() : nullptr)
    {
        // The available geometry leaves out areas such as a task bar, and the frame geometry
        // includes the title bar and borders. A dialog that is too large is reported under its
        // title, with its frame size as the need; the slack in Compare applies here too.
        const QSize screen = pScreen->availableGeometry().size();
        const QSize frame = pWindow->frameGeometry().size();
        if (frame.width() > screen.width() || frame.height() > screen.height())
            finder.Compare(pWindow, pWindow->windowTitle(), frame, screen);
    }
    // A member of a local object is not moved implicitly on return; without std::move the vector
    // would be copied.
    return std::move(finder.m_vecFound);
}

void CFitAudit::InspectWindows()
{
    // Hidden windows need no test here, as FindClippedTexts returns nothing for them.
    for (QWidget* pWindow : QApplication::topLevelWidgets())
    {
        for (FitFinding& finding : FindClippedTexts(pWindow))
        {
            // Widget path and text together identify a finding; shot and sizes do not count. A
            // text cut in two shots therefore keeps the shot and the pixel numbers of the first,
            // and unnamed widgets with equal paths and texts share one entry.
            const auto known = [&finding](const FitFinding& seen)
            { return seen.strWidget == finding.strWidget && seen.strText == finding.strText; };
            if (std::none_of(m_vecFindings.begin(), m_vecFindings.end(), known))
            {
                finding.strShot = m_strShot;
                m_vecFindings.push_back(std::move(finding));
            }
        }
    }
}

void CFitAudit::Write(std::FILE* pFile) const
{
    for (const FitFinding& finding : m_vecFindings)
    {
        // Works on a copy, so the stored finding keeps its real text. Line breaks and tabs become
        // the two characters \n and \t, because a raw one would split the row or shift its
        // columns.
        QString strText = finding.strText;
        strText.replace(QLatin1Char('\n'), QLatin1String("\\n"))
            .replace(QLatin1Char('\t'), QLatin1String("\\t"));
        // qPrintable converts to the local 8-bit encoding, and its temporary buffers last until
        // the whole call has ended. The file must be open for writing and stays open for the
        // caller.
        std::fprintf(pFile, "%s\t%s\t%s\t%s\t%d\t%d\n", qPrintable(finding.strShot),
                     qPrintable(finding.strWidget), qPrintable(finding.strClass), qPrintable(strText),
                     finding.iNeeded, finding.iAvailable);
    }
}

CFitAudit* CFitAudit::Active()
{
    return s_pActive;
}

void CFitAudit::SetActive(CFitAudit* pAudit)
{
    // Replaces the earlier pointer without deleting it. Pass null before the registered audit is
    // destroyed, or Active would return a dangling pointer.
    s_pActive = pAudit;
}
