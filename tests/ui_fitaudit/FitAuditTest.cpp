/*
 * Exercises the measure that reports texts their widgets cut, and the translator that makes texts
 * longer. Each entry of a table builds one widget; the parameterised test forces its geometry,
 * shows the window and compares the findings with the expected verdict. Separate tests cover
 * header sections, an oversized dialog and the list one audit object keeps across shots. Windows
 * are shown and exposed before they are measured, so styles and layouts have been applied by then.
 * The translator tests need no window and check strings directly.
 */
#include "FitAudit/CFitAudit.h"
#include "FitAudit/CPseudoTranslator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cctype>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{

// A window holding one widget at a fixed place and size, so the measure alone decides.
struct FitCase
{
    // Also becomes the test's name, with everything but letters and digits turned into
    // underscores, so two cases may not differ in punctuation alone.
    const char* pszCase;
    // The widget must be made a child of pWindow: the window then deletes it, and the geometry set
    // later is relative to it.
    std::function<QWidget*(QWidget* pWindow)> build;
    QSize size;
    // Says whether anything is found at all, not how many findings there are.
    bool bCut;
};

QLabel* Wrapped(QWidget* pWindow, const QString& strText)
{
    auto* pLabel = new QLabel(strText, pWindow);
    pLabel->setWordWrap(true);
    return pLabel;
}

const QString kLong = QStringLiteral("Send an e-mail when the alarm input is triggered");

// Cutting cases stand beside fitting ones, so a measure that reports everything fails as surely as
// one that reports nothing. "Port:" passes at 120 x 20 but must be found at 120 x 4, where only
// the height is short.
const FitCase kCases[] = {
    {"a label narrower than its text", [](QWidget* p) { return new QLabel(kLong, p); }, {60, 20}, true},
    {"a label as wide as its text", [](QWidget* p) { return new QLabel("Port:", p); }, {120, 20}, false},
    {"a label lower than its line", [](QWidget* p) { return new QLabel("Port:", p); }, {120, 4}, true},
    {"a wrapped label too low for its lines", [](QWidget* p) { return Wrapped(p, kLong); }, {90, 20}, true},
    {"a wrapped label tall enough", [](QWidget* p) { return Wrapped(p, kLong); }, {90, 200}, false},
    {"a wrapped label narrower than one word",
     [](QWidget* p) { return Wrapped(p, "Synchronisation"); },
     {30, 200},
     true},
    {"a rich-text label narrower than its text",
     [](QWidget* p) { return new QLabel("<b>" + kLong + "</b>", p); },
     {60, 20},
     true},
    {"a label elided with the whole text as its tool tip",
     [](QWidget* p)
     {
         // Here the text was shortened before the widget got it, so the whole string survives only
         // in the tool tip.
         auto* pLabel = new QLabel(QStringLiteral("Send an\u2026"), p);
         pLabel->setToolTip(kLong);
         return pLabel;
     },
     {60, 20},
     true},
    {"a push button narrower than its text",
     [](QWidget* p) { return new QPushButton("Start recording", p); },
     {50, 28},
     true},
    {"a push button wide enough", [](QWidget* p) { return new QPushButton("OK", p); }, {80, 28}, false},
    {"a check box narrower than its text",
     [](QWidget* p) { return new QCheckBox(kLong, p); },
     {120, 24},
     true},
    {"a check box wide enough", [](QWidget* p) { return new QCheckBox("Audio", p); }, {120, 24}, false},
    {"a radio button narrower than its text",
     [](QWidget* p) { return new QRadioButton(kLong, p); },
     {120, 24},
     true},
    {"a tool button showing its text, too narrow",
     [](QWidget* p)
     {
         auto* pButton = new QToolButton(p);
         pButton->setText("Capture picture");
         pButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
         return pButton;
     },
     {30, 24},
     true},
    {"an icon-only tool button keeps its text for the tool tip",
     [](QWidget* p)
     {
         auto* pButton = new QToolButton(p);
         pButton->setText("Capture picture");
         // A tool button without an icon draws its text even in the default icon-only style, so
         // without this pixmap the case would show a long text in 30 px.
         QPixmap icon(16, 16);
         icon.fill(Qt::darkBlue);
         pButton->setIcon(QIcon(icon));
         return pButton;
     },
     {30, 24},
     false},
    {"a group box narrower than its title",
     [](QWidget* p) { return new QGroupBox(kLong, p); },
     {80, 60},
     true},
    {"a group box wide enough", [](QWidget* p) { return new QGroupBox("Audio", p); }, {200, 60}, false},
    {"a tab bar eliding a tab",
     [](QWidget* p)
     {
         auto* pBar = new QTabBar(p);
         pBar->setElideMode(Qt::ElideRight);
         // With scroll buttons the bar could keep its tabs wide and scroll them; without them both
         // tabs must share 120 px, which forces the elision.
         pBar->setUsesScrollButtons(false);
         pBar->addTab("Motion detection");
         pBar->addTab("Video tampering");
         return pBar;
     },
     {120, 30},
     true},
    {"a tab bar wide enough",
     [](QWidget* p)
     {
         auto* pBar = new QTabBar(p);
         pBar->addTab("Motion");
         return pBar;
     },
     {400, 30},
     false},
    {"a hidden label is not read",
     [](QWidget* p)
     {
         auto* pLabel = new QLabel(kLong, p);
         // An explicit hide outlasts the parent's show(), so the label stays out of sight although
         // 20 x 20 is far too small for its text.
         pLabel->setVisible(false);
         return pLabel;
     },
     {20, 20},
     false},
};

class FitAuditCases : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitAuditCases, FindsTheTextsTheirWidgetsCut)
{
    const FitCase& test = GetParam();
    QWidget window;
    window.resize(500, 300);
    QWidget* pWidget = test.build(&window);
    const bool bHidden = pWidget->isHidden();
    // The window has no layout that could undo this. Even the widest case (400) and the tallest
    // (200) lie inside 500 x 300 when placed at (10, 10), so the window's edge cuts nothing.
    pWidget->setGeometry(QRect(QPoint(10, 10), test.size));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Before the window opens, a child counts as hidden only if it was hidden explicitly; this
    // confirms that showing the window did not change that.
    ASSERT_EQ(pWidget->isHidden(), bHidden);
    const std::vector<FitFinding> found = CFitAudit::FindClippedTexts(&window);
    EXPECT_EQ(!found.empty(), test.bCut)
        << (found.empty()
                ? std::string("nothing found")
                : found.front().strText.toStdString() + " needs " + std::to_string(found.front().iNeeded) +
                      ", has " + std::to_string(found.front().iAvailable));
    // EXPECT_EQ lets the test run on after a failure, so the emptiness check is still needed
    // before front() is read.
    if (test.bCut && !found.empty())
    {
        EXPECT_GT(found.front().iNeeded, found.front().iAvailable);
    }
}

INSTANTIATE_TEST_SUITE_P(Widgets, FitAuditCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FitCase>& info)
                         {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique: "a rich-text label" becomes
                             // "a_rich_text_label". The cast keeps a negative char away from
                             // isalnum, where it would be undefined.
                             std::string strName;
                             for (const char* p = info.param.pszCase; *p != '\0'; ++p)
                                 strName += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return strName;
                         });

TEST(FitAudit, AHeaderSectionNarrowerThanItsTitleIsFoundAndAWideOneIsNot)
{
    // The cells are empty, so the only texts on view are the two titles and the row number in the
    // vertical header, which must not be reported either.
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({"Alarm input number", "No."});
    QTableView view;
    view.setModel(&model);
    // Keeps the second section at the 120 px set below instead of letting it take the rest of the
    // view.
    view.horizontalHeader()->setStretchLastSection(false);
    view.setColumnWidth(0, 40);
    view.setColumnWidth(1, 120);
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const std::vector<FitFinding> found = CFitAudit::FindClippedTexts(&view);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().strText, "Alarm input number");
    // The available figure is the full section width, with no margin taken off.
    EXPECT_EQ(found.front().iAvailable, 40);
}

TEST(FitAudit, ADialogLargerThanTheScreenIsFound)
{
    QDialog window;
    window.setWindowTitle("Device configuration");
    // The test needs a screen smaller than this in at least one direction: at 1280 x 720 the width
    // fits but the height does not. The dialog has no children, so the single finding is the
    // window itself, named by its title.
    window.resize(900, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<FitFinding> found = CFitAudit::FindClippedTexts(&window);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().strText, "Device configuration");
}

TEST(FitAudit, ARunListsEachCutTextOnceWithTheShotItWasFirstSeenIn)
{
    QWidget window;
    window.resize(300, 100);
    auto* pLabel = new QLabel(kLong, &window);
    pLabel->setGeometry(0, 0, 40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // One object serves both inspections because the memory of what was already found lives in it.
    // The label does not change in between, so the second pass meets the same cut and must neither
    // add an entry nor rename the shot.
    CFitAudit audit;
    audit.SetShot("first");
    audit.InspectWindows();
    audit.SetShot("second");
    audit.InspectWindows();
    ASSERT_EQ(audit.Findings().size(), 1u);
    EXPECT_EQ(audit.Findings().front().strShot, "first");
}

// The lengthened language: longer by about 30 %, with what the program reads back left as it stands.
TEST(PseudoLanguage, LengthensTheWordsAndKeepsPlaceholdersMnemonicsTagsAndTails)
{
    const struct
    {
        const char* pszSource;
        const char* pszKeptStart;
        // Empty when no tail is expected; the check then passes for any string.
        const char* pszKeptEnd;
    } cases[] = {
        {"Device name:", "Device name", ":"},
        {"Downloading %1 of %2...", "Downloading %1 of %2", "..."},
        {"&Save", "&Save", ""},
        {"<b>Alarm input</b>", "<b>Alarm input", "</b>"},
        {"Delete the device?", "Delete the device", "?"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.pszSource);
        const QString strSource = QString::fromUtf8(test.pszSource);
        const QString strLong = CPseudoTranslator::Lengthen(strSource);
        EXPECT_TRUE(strLong.startsWith(QString::fromUtf8(test.pszKeptStart))) << strLong.toStdString();
        EXPECT_TRUE(strLong.endsWith(QString::fromUtf8(test.pszKeptEnd))) << strLong.toStdString();
        // With the kept start and end this places the extra letters between them: "Delete the
        // device?" has 18 characters, so the result has at least 20, still opening with the first
        // 17 and closing with the question mark.
        EXPECT_GE(strLong.size() - strSource.size(), 2) << strLong.toStdString();
        // The added letters must not bring in a second mnemonic or placeholder.
        EXPECT_EQ(strLong.count('&'), strSource.count('&'));
        EXPECT_EQ(strLong.count('%'), strSource.count('%'));
    }
    // A line of its own is lengthened on its own; numbers and symbols stay.
    const QString strTwoLines = CPseudoTranslator::Lengthen("Recording\nPlayback");
    EXPECT_EQ(strTwoLines.count('\n'), 1);
    EXPECT_GT(strTwoLines.section('\n', 1).size(), QString("Playback").size());
    for (const char* pszKept : {"", "1080", "--:--", "%1"})
        EXPECT_EQ(CPseudoTranslator::Lengthen(QString::fromUtf8(pszKept)), QString::fromUtf8(pszKept));
}

TEST(PseudoLanguage, LeavesQtsLayoutDirectionAndKeyNamesAlone)
{
    CPseudoTranslator translator;
    // Qt reads this entry as a switch for right-to-left layout, not as text to show. The last
    // check below proves that the translator does not simply answer empty to everything.
    EXPECT_TRUE(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION").isEmpty());
    EXPECT_TRUE(translator.translate("QShortcut", "Ctrl").isEmpty());
    EXPECT_FALSE(translator.translate("CDeviceWidget", "Add Device").isEmpty());
}

} // namespace
