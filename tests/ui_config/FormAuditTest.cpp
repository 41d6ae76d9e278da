// The device configuration form against its table of widgets (tests/fixtures/forms): every widget,
// layout and spacer where the table puts it, with its class, page, text, sizes and items; the tab
// chain; texts that read oddly on purpose; item lists that a second translation must not double.

#include "Pages/Config/ui_DeviceWndConfig.h"
#include "Public/CBaseDialog.h"

#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace
{

// One line of the table, already split into its fields. Layouts and spacers are rows too, so a
// test picks its kind with IsLayout and IsSpacer before it looks the name up.
struct Row
{
    QString name;
    QString cls;
    QString parent;
    QString page;
    QString cell;
    // Set when the table gives a text, even an empty one. Rows without a text are left out of the
    // text checks, while a given empty text must really be empty in the form.
    bool bHasText = false;
    QString text;
    // The 1-based place in the tab chain; 0 means the widget is not part of it.
    int iTab = 0;
    std::vector<std::pair<QString, QString>> props;

    // Returns the value of the first property with this key. An absent key and a bare key such as
    // "ro" both come back empty, so presence has to be tested by walking props.
    QString Prop(const QString& key) const
    {
        for (const auto& [k, v] : props)
        {
            if (k == key)
            {
                return v;
            }
        }
        return {};
    }
    bool IsLayout() const { return cls.endsWith("Layout"); }
    bool IsSpacer() const { return cls == "spacer"; }
};

// Reads the table into rows in file order, which the box layout check relies on. The checks in
// here are EXPECT because gtest's ASSERT cannot be used in a function that returns a value; a file
// that fails to open yields no rows and SetUp then stops the test.
std::vector<Row> ReadTable()
{
    QFile file(VX_SOURCE_DIR "/tests/fixtures/forms/DeviceWndConfig.tsv");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<Row> rows;
    // The bytes are split at line feeds only, so a carriage return would stay on the last field of
    // each line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString& line : lines)
    {
        if (line.isEmpty() || line.startsWith('#'))
        {
            continue;
        }
        const QStringList f = line.split('\t');
        EXPECT_EQ(8, f.size()) << line.toStdString();
        // The failure is already recorded above; leaving the line out keeps f[5] to f[7] from
        // being indexed past the end.
        if (f.size() != 8)
        {
            continue;
        }
        Row row;
        row.name = f[0];
        row.cls = f[1];
        row.parent = f[2];
        row.page = f[3];
        row.cell = f[4];
        if (!f[5].isEmpty())
        {
            row.bHasText = true;
            // Drops the first and last character, the delimiters around the text. They are what
            // lets a text keep its trailing blanks, and what makes an empty text (two delimiters,
            // field not empty) differ from no text (empty field).
            row.text = f[5].mid(1, f[5].size() - 2);
        }
        row.iTab = f[6].toInt();
        for (const QString& p : f[7].split(';', Qt::SkipEmptyParts))
        {
            // Only the first '=' separates, so "size=24x16" gives the key "size" and the value
            // "24x16", and "ro" gives the key "ro" with an empty value.
            const qsizetype i = p.indexOf('=');
            row.props.emplace_back(i < 0 ? p : p.left(i), i < 0 ? QString() : p.mid(i + 1));
        }
        rows.push_back(row);
    }
    return rows;
}

// Turns "24x16" into QSize(24, 16). A missing or non-numeric part becomes 0, since value() returns
// an empty string past the end of the list, so it can be called on a value that is not a size.
QSize ParseSize(const QString& text)
{
    const QStringList wh = text.split('x');
    return {wh.value(0).toInt(), wh.value(1).toInt()};
}

// The form on a plain widget, as the dialog builds it on its content frame.
class FormAudit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_rows = ReadTable();
        // The tests loop over the rows and would pass on an empty or cut-off table without
        // checking anything. A fatal failure here keeps the test body from running.
        ASSERT_GT(m_rows.size(), 400u);
        m_ui.setupUi(&m_form);
    }

    // Looks up a widget or layout by object name. findChild does not consider the object it is
    // called on, hence the separate case for the form itself. Spacers are not QObjects, so for
    // their names the result is null.
    QObject* Find(const QString& name) const
    {
        if (name == m_form.objectName())
        {
            return const_cast<QWidget*>(&m_form);
        }
        return m_form.findChild<QObject*>(name);
    }

    const Row* RowOf(const QString& name) const
    {
        for (const Row& row : m_rows)
        {
            if (row.name == name)
            {
                return &row;
            }
        }
        return nullptr;
    }

    // The page of the stack a widget sits on, "-" outside the pages.
    QString PageOf(const QWidget* pWidget) const
    {
        // Climbs until the parent is the main stack. Widgets on an inner stack or tab therefore
        // report the outer page, and the main stack itself, like everything beside it, reports
        // "-".
        for (const QWidget* p = pWidget; p != nullptr; p = p->parentWidget())
        {
            if (p->parentWidget() == m_ui.m_pStackedWidget)
            {
                return p->objectName();
            }
        }
        return "-";
    }

    QWidget m_form;
    Ui_DeviceWndConfig m_ui;
    std::vector<Row> m_rows;
};

// The text of a label or button. Any other object, and also null, gives a marker instead of an
// empty string, so a missing widget fails the comparison with its expected text instead of
// crashing or matching an empty one.
QString TextOf(const QObject* pObject)
{
    if (const auto* pLabel = qobject_cast<const QLabel*>(pObject))
    {
        return pLabel->text();
    }
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(pObject))
    {
        return pButton->text();
    }
    return "(no text)";
}

// The position of a layout item in its layout, written as the table writes cells.
QString CellOf(QLayout* pLayout, int iIndex)
{
    if (auto* pGrid = qobject_cast<QGridLayout*>(pLayout))
    {
        int r = 0, c = 0, rs = 0, cs = 0;
        pGrid->getItemPosition(iIndex, &r, &c, &rs, &cs);
        // A single cell is written "2,1"; an item that covers more also carries its row and column
        // span, as in "2,0,1,3".
        return rs == 1 && cs == 1 ? QString("%1,%2").arg(r).arg(c)
                                  : QString("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
    }
    if (auto* pForm = qobject_cast<QFormLayout*>(pLayout))
    {
        int r = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        pForm->getItemPosition(iIndex, &r, &role);
        // A form layout has two columns, so a spanning item in row 4 is written "4,0,1,2", the
        // same way as a grid item over two columns. Otherwise the label is column 0 and the field
        // column 1.
        if (role == QFormLayout::SpanningRole)
        {
            return QString("%1,0,1,2").arg(r);
        }
        return QString("%1,%2").arg(r).arg(role == QFormLayout::LabelRole ? 0 : 1);
    }
    // Box layouts have no cells; their items are matched by order instead.
    return {};
}

TEST_F(FormAudit, EveryWidgetOfTheTableIsThereWithItsClassPageAndText)
{
    for (const Row& row : m_rows)
    {
        if (row.IsLayout() || row.IsSpacer())
        {
            continue;
        }
        SCOPED_TRACE(row.name.toStdString());
        auto* pWidget = qobject_cast<QWidget*>(Find(row.name));
        ASSERT_NE(nullptr, pWidget);
        // The root is listed with the class "form"; in this fixture it is a plain QWidget. For all
        // other rows the class name must match exactly, so a subclass of the listed class fails.
        const QString cls = row.cls == "form" ? "QWidget" : row.cls;
        EXPECT_EQ(cls.toStdString(), pWidget->metaObject()->className());
        EXPECT_EQ(row.page.toStdString(), PageOf(pWidget).toStdString());
        if (!row.bHasText)
        {
            continue;
        }
        // Where the text lives depends on the widget: the form has it as its window title, and the
        // page of a tab widget has it on the tab, which only the tab widget can tell. Everything
        // else goes through TextOf.
        if (row.cls == "form")
        {
            EXPECT_EQ(row.text, pWidget->windowTitle());
        }
        else if (auto* pTabs = qobject_cast<QTabWidget*>(Find(row.parent)))
        {
            EXPECT_EQ(row.text, pTabs->tabText(pTabs->indexOf(pWidget)));
        }
        else
        {
            EXPECT_EQ(row.text, TextOf(pWidget));
        }
    }
}

TEST_F(FormAudit, EveryWidgetKeepsTheSizesOfTheTable)
{
    for (const Row& row : m_rows)
    {
        auto* pWidget = qobject_cast<QWidget*>(Find(row.name));
        // Layouts and spacers give null in the cast and are passed over. So is a widget that is
        // missing, which the class and page test reports. The form's size is not a fixed one and
        // is compared once after the loop.
        if (pWidget == nullptr || row.cls == "form")
        {
            continue;
        }
        SCOPED_TRACE(row.name.toStdString());
        for (const auto& [key, value] : row.props)
        {
            const QSize size = ParseSize(value);
            // A plain "w", "h" or "size" means fixed: minimum and maximum must both equal it. The
            // "min" and "max" keys check one bound and leave the other open. Keys not named in
            // this chain are ignored here.
            if (key == "w")
            {
                EXPECT_EQ(value.toInt(), pWidget->minimumWidth());
                EXPECT_EQ(value.toInt(), pWidget->maximumWidth());
            }
            else if (key == "h")
            {
                EXPECT_EQ(value.toInt(), pWidget->minimumHeight());
                EXPECT_EQ(value.toInt(), pWidget->maximumHeight());
            }
            else if (key == "size")
            {
                EXPECT_EQ(size, pWidget->minimumSize());
                EXPECT_EQ(size, pWidget->maximumSize());
            }
            else if (key == "minw")
            {
                EXPECT_EQ(value.toInt(), pWidget->minimumWidth());
            }
            else if (key == "minh")
            {
                EXPECT_EQ(value.toInt(), pWidget->minimumHeight());
            }
            else if (key == "maxw")
            {
                EXPECT_EQ(value.toInt(), pWidget->maximumWidth());
            }
            else if (key == "maxh")
            {
                EXPECT_EQ(value.toInt(), pWidget->maximumHeight());
            }
            else if (key == "ro")
            {
                // Read through the property system because readOnly belongs to several unrelated
                // widget classes. A class without that property yields false and fails.
                EXPECT_TRUE(pWidget->property("readOnly").toBool());
            }
        }
    }
    EXPECT_EQ(QSize(1026, 684), m_form.size());
}

TEST_F(FormAudit, EveryLayoutAndSpacerSitsInItsCell)
{
    // The items of a box layout are its rows of the table in order; grids and form layouts by cell.
    std::map<QString, int> nextInBox;
    for (const Row& row : m_rows)
    {
        if (row.parent == "-")
        {
            continue;
        }
        SCOPED_TRACE(row.name.toStdString());
        QObject* pParent = Find(row.parent);
        ASSERT_NE(nullptr, pParent);
        auto* pParentLayout = qobject_cast<QLayout*>(pParent);
        if (row.IsLayout())
        {
            auto* pLayout = qobject_cast<QLayout*>(Find(row.name));
            ASSERT_NE(nullptr, pLayout);
            EXPECT_EQ(row.cls.toStdString(), pLayout->metaObject()->className());
            // A layout whose parent is a widget is no item of another layout. It must be the
            // layout that widget actually uses, and there is no cell to look up.
            if (pParentLayout == nullptr)
            {
                EXPECT_EQ(pParent, pLayout->parentWidget());
                EXPECT_EQ(pLayout, pLayout->parentWidget()->layout());
                continue;
            }
        }
        else if (pParentLayout == nullptr)
        {
            // A page of a stack, a tab, or a widget placed by hand.
            ASSERT_FALSE(row.IsSpacer());
            // A stacked widget is the direct parent of its pages, but a tab widget keeps its pages
            // in an inner stack, so there the listed parent is one level further up.
            EXPECT_TRUE(Find(row.name)->parent() == pParent || Find(row.name)->parent()->parent() == pParent);
            continue;
        }
        int iIndex = -1;
        if (qobject_cast<QBoxLayout*>(pParentLayout) != nullptr)
        {
            // Each row naming this box takes the next item, whether widget, layout or spacer: the
            // third such row is itemAt(2). Reordering the rows of a box in the table, or leaving
            // out a spacer, shifts all that follow.
            iIndex = nextInBox[row.parent]++;
        }
        else
        {
            for (int i = 0; i < pParentLayout->count(); ++i)
            {
                // The whole cell text must match, spans included, so an item at the right place
                // with another span is not found and the index stays -1.
                if (CellOf(pParentLayout, i) == row.cell)
                {
                    iIndex = i;
                }
            }
        }
        ASSERT_GE(iIndex, 0) << "no item at " << row.cell.toStdString();
        QLayoutItem* pItem = pParentLayout->itemAt(iIndex);
        ASSERT_NE(nullptr, pItem);
        if (row.IsSpacer())
        {
            QSpacerItem* pSpacer = pItem->spacerItem();
            ASSERT_NE(nullptr, pSpacer);
            EXPECT_EQ(ParseSize(row.Prop("hint")), pSpacer->sizeHint());
            const std::map<QString, QSizePolicy::Policy> policies = {{"Fixed", QSizePolicy::Fixed},
                                                                     {"Expanding", QSizePolicy::Expanding},
                                                                     {"Preferred", QSizePolicy::Preferred}};
            // Stops on a missing or unknown policy name before at() below would throw.
            ASSERT_EQ(1u, policies.count(row.Prop("t")));
            const QSizePolicy::Policy policy = policies.at(row.Prop("t"));
            // A spacer stretches in one direction, given by "o"; "h" compares the horizontal
            // policy, any other value the vertical one. The policy across that direction is not
            // checked.
            EXPECT_EQ(policy, row.Prop("o") == "h" ? pSpacer->sizePolicy().horizontalPolicy()
                                                   : pSpacer->sizePolicy().verticalPolicy());
        }
        else if (row.IsLayout())
        {
            EXPECT_EQ(Find(row.name), pItem->layout());
        }
        else
        {
            EXPECT_EQ(Find(row.name), pItem->widget());
        }
    }
}

TEST_F(FormAudit, TheTabChainRunsThroughTheInputWidgetsInPageOrder)
{
    std::vector<QString> expected;
    for (const Row& row : m_rows)
    {
        if (row.iTab > 0)
        {
            // Rows come in table order, not tab order, so the list grows to the highest number
            // seen so far: tab number 5 arriving first makes five slots and fills the last. Two
            // rows with the same number would overwrite each other and leave an empty name at
            // another place.
            expected.resize(std::max<size_t>(expected.size(), row.iTab));
            expected[row.iTab - 1] = row.name;
        }
    }
    // Ninety-eight widgets joined by 97 steps.
    ASSERT_EQ(98u, expected.size()); // 97 steps
    EXPECT_EQ("m_pListWidget", expected.front());
    EXPECT_EQ("m_pSaveBtn", expected.back());
    const std::set<QString> inChain(expected.begin(), expected.end());

    // Walk the focus chain once round; widgets outside the chain (labels, inner editors) may lie between.
    std::vector<QString> walked;
    std::set<QString> seen;
    QWidget* pStart = m_ui.m_pListWidget;
    QWidget* p = pStart;
    // Qt's focus chain is a ring, so the walk ends back at the start or as soon as all expected
    // names were met. Testing the condition last lets the start widget count as the first one.
    // Names enter only once, in the order they are met, so the final comparison checks order as
    // well as presence.
    do
    {
        if (inChain.count(p->objectName()) != 0 && seen.insert(p->objectName()).second)
        {
            walked.push_back(p->objectName());
        }
        p = p->nextInFocusChain();
    } while (p != pStart && walked.size() < expected.size());
    EXPECT_EQ(expected, walked);
    for (const char* pszOutside : {"m_pImportCfgBtn", "m_pExportCfgBtn", "m_pcomboBox_MenuOutPutMode",
                                   "m_plineEdit_RtspPort", "m_pBtnBackupRemoteLog", "m_pcomboBox_COM"})
    {
        // Tests the table, not the form: these inputs must have no tab number there.
        EXPECT_EQ(0u, inChain.count(pszOutside)) << pszOutside;
    }
}

TEST_F(FormAudit, OddTextsStayAsTheDeviceShowsThem)
{
    const std::pair<const char*, const char*> texts[] = {
        {"label_59", "Digital Channels:  "},
        {"label_11", "Device Infomation"},
        {"label_127", "IP Adress:"},
        {"label_128", "IP Adress:"},
        {"label_249", "Date Bits:"},
        {"label_132",
         "There are 8time frames each day for arming,the alarm only valid during the time frames."},
        {"label_130", "Alarm Schedule settings,maximum 8 time frames per day."},
        {"label_123", "Alarm trigger Mode,Trigger Recording.PTZ Linkage."},
        {"m_pLabelDSTStartTimeMin", ": 00"},
        {"m_pBtnSet", "Setting"},
    };
    for (const auto& [pszName, pszText] : texts)
    {
        // Compared character by character, with the double blanks, missing blanks and spellings as
        // they are; tidying such a text in the form fails here.
        EXPECT_EQ(QString::fromUtf8(pszText), TextOf(Find(pszName))) << pszName;
    }
    EXPECT_EQ("NetWork Fault Tolerant", m_ui.m_pNetWorkModeComboBox->itemText(0));
    EXPECT_EQ("Resource User", m_ui.m_pListWidget->item(13)->text());
    EXPECT_EQ("Fourth", m_ui.m_pStartIndexComboBox->itemText(3));
}

TEST_F(FormAudit, FixedItemListsSurviveRetranslation)
{
    const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    const QStringList weeks = {"The first", "The second", "The third", "Fourth", "The last"};
    const QStringList days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const std::pair<QComboBox*, QStringList> lists[] = {
        {m_ui.m_pStartMonthComboBox, months},
        {m_ui.m_pEndMonthComboBox, months},
        {m_ui.m_pStartIndexComboBox, weeks},
        {m_ui.m_pEndIndexComboBox, weeks},
        {m_ui.m_pStartWeekComboBox, days},
        {m_ui.m_pEndWeekComboBox, days},
        {m_ui.m_pNetWorkModeComboBox, {"NetWork Fault Tolerant", "Load Balancing", "Multiple Settings"}},
        {m_ui.m_pDefaultRouteComboBox, {"LAN1", "LAN2"}},
        {m_ui.m_pMainNicComboBox, {"LAN1", "LAN2"}},
        {m_ui.m_pcomboBox_InputMode,
         {"Network Interception", "IP Network", "Serial Interception", "Serial Network"}},
    };
    // Run twice on top of setupUi: a list that retranslateUi appended to, instead of setting its
    // texts in place, would come out longer than expected.
    m_ui.retranslateUi(&m_form);
    m_ui.retranslateUi(&m_form);
    for (const auto& [pCombo, items] : lists)
    {
        SCOPED_TRACE(pCombo->objectName().toStdString());
        QStringList shown;
        for (int i = 0; i < pCombo->count(); ++i)
        {
            shown << pCombo->itemText(i);
        }
        EXPECT_EQ(items, shown);
    }
    EXPECT_EQ(15, m_ui.m_pListWidget->count());
    // Combo boxes the dialog fills start empty.
    for (QComboBox* pCombo :
         {static_cast<QComboBox*>(m_ui.m_pComboBoxDSTBias), static_cast<QComboBox*>(m_ui.m_pcomboBox_COM),
          static_cast<QComboBox*>(m_ui.m_pcomboBoxAttribute),
          static_cast<QComboBox*>(m_ui.m_pQueryModecomboBox)})
    {
        EXPECT_EQ(0, pCombo->count()) << pCombo->objectName().toStdString();
    }
}

// Records what the form asks a translator for.
class CRecordingTranslator : public QTranslator
{
public:
    // Returning a null string tells Qt there is no translation here, so it goes on to the next
    // translator or falls back to the source text. The form's texts stay as they were while each
    // request is noted.
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        // The application asks for its own strings (layout direction) along the way.
        if (qstrcmp(pszContext, "QGuiApplication") != 0)
        {
            m_asked.emplace_back(pszContext, QString::fromUtf8(pszSource));
        }
        return {};
    }
    // No file is loaded, so the base class would answer true, and installTranslator reports
    // failure for an empty translator.
    bool isEmpty() const override { return false; }

    // Mutable because translate is const in QTranslator and still has to record.
    mutable std::vector<std::pair<QByteArray, QString>> m_asked;
};

TEST_F(FormAudit, EveryTextIsLookedUpInTheFormsContext)
{
    CRecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_ui.retranslateUi(&m_form);
    // Taken out again before the test ends, as the translator is a local object and the
    // application keeps only a pointer to it.
    QCoreApplication::removeTranslator(&translator);
    std::set<QString> asked;
    for (const auto& [context, source] : translator.m_asked)
    {
        EXPECT_EQ("DeviceWndConfig", context) << source.toStdString();
        asked.insert(source);
    }
    for (const Row& row : m_rows)
    {
        if (row.bHasText && !row.text.isEmpty())
        {
            // The set holds a source once however often it was asked for, so 1 means "asked for at
            // least once". A text set without going through translation is missing from it.
            EXPECT_EQ(1u, asked.count(row.text)) << row.name.toStdString();
        }
    }
}

TEST_F(FormAudit, ThePageListShowsFifteenRowsWithTheirIcons)
{
    const QStringList texts = {"Status",  "General", "Channels",    "Network",       "Alarm",
                               "User",    "HDD",     "Exception",   "Files",         "Log",
                               "Holiday", "Other",   "ZeroChannel", "Resource User", "ATM"};
    const QStringList pages = {"page_Status",      "page_General",  "page_Channels", "page_Network",
                               "page_Alarm",       "page_User",     "page_HDD",      "page_Exception",
                               "page_Files",       "page_Log",      "page_Holiday",  "page_Other",
                               "page_ZeroChannel", "page_Resource", "page_ATM"};
    // Both counts have to be right before the loop, which uses item(i) and widget(i) without a
    // null check.
    ASSERT_EQ(texts.size(), m_ui.m_pListWidget->count());
    ASSERT_EQ(pages.size(), m_ui.m_pStackedWidget->count());
    for (int i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i], m_ui.m_pListWidget->item(i)->text());
        // An icon whose image cannot be loaded still exists as an object; only asking for a pixmap
        // shows that it is empty.
        EXPECT_FALSE(m_ui.m_pListWidget->item(i)->icon().pixmap(24, 24).isNull()) << i;
        EXPECT_EQ(pages[i], m_ui.m_pStackedWidget->widget(i)->objectName());
    }
    // The zero-channel row shows the channels icon again.
    EXPECT_EQ(m_ui.m_pListWidget->item(2)->icon().pixmap(24, 24).toImage(),
              m_ui.m_pListWidget->item(12)->icon().pixmap(24, 24).toImage());
    EXPECT_EQ(0, m_ui.m_pListWidget->currentRow());
    // List and stack start apart, row 0 against page 3, so neither index can be taken from the
    // other.
    EXPECT_EQ(3, m_ui.m_pStackedWidget->currentIndex());
    EXPECT_EQ(1, m_ui.tabWidget->currentIndex());
    EXPECT_EQ(0, m_ui.m_ptabAlarm->currentIndex());
    EXPECT_EQ(0, m_ui.m_pFileStackWidget->currentIndex());
    EXPECT_EQ(2, m_ui.m_pTabWidgetOther->currentIndex());
}

} // namespace

namespace
{

// The form as the dialog shows it: on the content frame of a frameless base dialog of 900 by 660
// without its own bottom bar, a page at a time.
class FormInDialog
{
public:
    FormInDialog() : m_dialog(nullptr, false, false, false, false, true)
    {
        // Fixed before the form is built and shown, so that what the tests measure is the room the
        // dialog really gives, not the 1026 by 684 that setupUi gives a plain widget.
        m_dialog.setFixedSize(900, 660);
        ui.setupUi(m_dialog.GetContentFrame());
        m_dialog.show();
    }

    QFrame* Frame() const { return m_dialog.GetContentFrame(); }

    // Shows a page (and a tab of it); a page shown for the first time lays out on a posted request.
    void Show(QWidget* pPage, QTabWidget* pTabs = nullptr, int iTab = 0)
    {
        // Moves the list row along with the page, so that a picture shows the two in agreement.
        ui.m_pListWidget->setCurrentRow(ui.m_pStackedWidget->indexOf(pPage));
        ui.m_pStackedWidget->setCurrentWidget(pPage);
        if (pTabs != nullptr)
        {
            pTabs->setCurrentIndex(iTab);
        }
        // The order matters: the first round delivers the posted layout requests, activating the
        // layouts settles those still pending, and the second round delivers what that caused.
        // Widths read earlier could be those from before the layout.
        QCoreApplication::processEvents();
        for (QLayout* pLayout : m_dialog.findChildren<QLayout*>())
        {
            pLayout->activate();
        }
        QCoreApplication::processEvents();
    }

    // Every page, and every tab and inner page once, with a name for each view.
    template <class F> void ForEachView(F&& visit)
    {
        for (int i = 0; i < ui.m_pStackedWidget->count(); ++i)
        {
            QWidget* pPage = ui.m_pStackedWidget->widget(i);
            QList<QTabWidget*> tabs = pPage->findChildren<QTabWidget*>();
            if (tabs.isEmpty())
            {
                Show(pPage);
                visit(pPage->objectName());
            }
            // The tabs of each tab widget are shown in turn, not in combination: two tab widgets
            // with 3 and 2 tabs give 5 views, not 6. The view name joins page and tab name and
            // also serves as a file name.
            for (QTabWidget* pTabs : tabs)
            {
                for (int t = 0; t < pTabs->count(); ++t)
                {
                    Show(pPage, pTabs, t);
                    visit(pPage->objectName() + "-" + pTabs->widget(t)->objectName());
                }
            }
        }
        // The loop shows the files page with its inner stack as it stands. The snapshot page is
        // brought to the front for a view of its own, and afterwards the record page is set again
        // so that the next caller does not start on the snapshots.
        ui.m_pFileStackWidget->setCurrentWidget(ui.m_pSnapshotPage);
        Show(ui.page_Files);
        visit("page_Files-m_pSnapshotPage");
        ui.m_pFileStackWidget->setCurrentWidget(ui.m_pRecordPage);
    }

    // Pointers to widgets built under the dialog's content frame, usable only while m_dialog
    // lives.
    Ui_DeviceWndConfig ui;

private:
    CBaseDialog m_dialog;
};

TEST(FormAuditInDialog, EveryPageFitsTheDialogsFrame)
{
    FormInDialog form;
    const QSize needed = form.Frame()->minimumSizeHint();
    const QSize frame = form.Frame()->size();
    EXPECT_LE(needed.width(), frame.width());
    EXPECT_LE(needed.height(), frame.height());
    for (int i = 0; i < form.ui.m_pStackedWidget->count(); ++i)
    {
        QWidget* pPage = form.ui.m_pStackedWidget->widget(i);
        // Asked of each page separately so that a failure names the page that is too tall. The
        // hint comes from the page's layout, so the page need not be shown first.
        EXPECT_LE(pPage->minimumSizeHint().height(), form.ui.m_pStackedWidget->height())
            << pPage->objectName().toStdString();
    }
}

// What a widget needs to show its whole text, 0 when it shows none.
int NeededWidth(const QWidget* pWidget)
{
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
    {
        // A label with word wrap can break its text over several lines, so its width alone does
        // not say whether something is cut.
        if (pLabel->text().isEmpty() || pLabel->wordWrap())
        {
            return 0;
        }
        // With a text 80 pixels wide, contents margins of 2 on each side and a margin of 1, the
        // label needs 80 + 2 + 2 + 2 = 86.
        const QMargins m = pLabel->contentsMargins();
        return pLabel->fontMetrics().horizontalAdvance(pLabel->text()) + m.left() + m.right() +
               2 * pLabel->margin();
    }
    if (qobject_cast<const QAbstractButton*>(pWidget) != nullptr ||
        qobject_cast<const QComboBox*>(pWidget) != nullptr ||
        qobject_cast<const QDateTimeEdit*>(pWidget) != nullptr)
    {
        // Combo boxes left for the dialog to fill have no text to cut here, while their size hint
        // would still ask for room.
        if (const auto* pCombo = qobject_cast<const QComboBox*>(pWidget);
            pCombo != nullptr && pCombo->count() == 0)
        {
            return 0;
        }
        // For these the style adds frame, arrow and padding, which the size hint already contains.
        return pWidget->sizeHint().width();
    }
    return 0;
}

TEST(FormAuditInDialog, NoTextIsCutOnAnyPage)
{
    FormInDialog form;
    QStringList cut;
    form.ForEachView(
        [&](const QString&)
        {
            for (QWidget* pWidget : form.Frame()->findChildren<QWidget*>())
            {
                // Only visible widgets count, because those on hidden pages and tabs may not have
                // been laid out; that is why every view is visited in turn.
                if (pWidget->isVisible() && NeededWidth(pWidget) > pWidget->width())
                {
                    cut << QString("%1 (%2 < %3)")
                               .arg(pWidget->objectName())
                               .arg(pWidget->width())
                               .arg(NeededWidth(pWidget));
                }
            }
        });
    // Widgets outside the pages are visible in every view and would be listed again for each one.
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}

// With VX_FORM_SHOTS naming a folder, writes every page and tab as the dialog shows them.
TEST(FormAuditInDialog, ShotsOfEveryPage)
{
    const QString strFolder = qEnvironmentVariable("VX_FORM_SHOTS");
    // Skipped unless a folder is given, so an ordinary run writes no files. The folder must
    // already exist: saving does not create it, and each picture that cannot be written fails the
    // test.
    if (strFolder.isEmpty())
    {
        GTEST_SKIP() << "VX_FORM_SHOTS is not set";
    }
    FormInDialog form;
    form.ForEachView(
        [&](const QString& strName)
        { EXPECT_TRUE(form.Frame()->window()->grab().save(strFolder + "/" + strName + ".png")); });
}

} // namespace
