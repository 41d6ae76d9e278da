// The device configuration form against its table of widgets (tests/fixtures/forms): every widget,
// layout and spacer where the table puts it, with its class, page, text, sizes and items; the tab
// chain; texts that read oddly on purpose; item lists that a second translation must not double.

#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Public/CBaseDialog.h"
#include "support/FormTable.h"
#include "support/WholeForm.h"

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

// The form on a plain widget, as the dialog builds it on its content frame.
class FormAudit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The setup comes first: the audit below is handed the stacked widget's pointer, which
        // m_ui holds only once the form is built.
        SetUpWholeForm(m_ui, m_form);
        m_pAudit = std::make_unique<CFormTableAudit>(
            ReadFormTable(VX_SOURCE_DIR "/tests/fixtures/forms/DeviceWndConfig.tsv"), &m_form,
            m_ui.m_pStackedWidget);
        // Checks that loop over the rows would pass on an empty table without comparing anything.
        // A fatal failure here also keeps the test body from running.
        ASSERT_GT(m_pAudit->Rows().size(), 400u);
    }

    QObject* Find(const QString& name) const { return m_pAudit->Find(name); }

    // Declared before the audit, which keeps a pointer to it: members are destroyed in reverse
    // order, so the form outlives the audit.
    QWidget m_form;
    Ui_DeviceWndConfig m_ui;
    std::unique_ptr<CFormTableAudit> m_pAudit;
};

TEST_F(FormAudit, EveryWidgetOfTheTableIsThereWithItsClassPageAndText)
{
    m_pAudit->CheckWidgets();
}

TEST_F(FormAudit, EveryWidgetKeepsTheSizesOfTheTable)
{
    m_pAudit->CheckSizes();
    // The top-level size is compared by itself, as a literal and not as a row of the table.
    EXPECT_EQ(QSize(1026, 684), m_form.size());
}

TEST_F(FormAudit, EveryLayoutAndSpacerSitsInItsCell)
{
    m_pAudit->CheckCells();
}

TEST_F(FormAudit, TheTabChainRunsThroughTheInputWidgetsInPageOrder)
{
    const std::vector<QString> expected = m_pAudit->TabChain();
    // Fatal, because front() and back() below are undefined on an empty vector.
    ASSERT_EQ(98u, expected.size()); // 97 steps
    EXPECT_EQ("m_pListWidget", expected.front());
    EXPECT_EQ("m_pSaveBtn", expected.back());
    const std::set<QString> inChain(expected.begin(), expected.end());
    EXPECT_EQ(expected, m_pAudit->WalkedChain());
    for (const char* pszOutside : {"m_pImportCfgBtn", "m_pExportCfgBtn", "m_pcomboBox_MenuOutPutMode",
                                   "m_plineEdit_RtspPort", "m_pBtnBackupRemoteLog", "m_pcomboBox_COM"})
    {
        // The names are looked up in the expected chain only; its equality with the walked chain
        // above carries the result over to the form.
        EXPECT_EQ(0u, inChain.count(pszOutside)) << pszOutside;
    }
}

TEST_F(FormAudit, OddTextsStayAsTheDeviceShowsThem)
{
    // Compared character by character, so the two blanks after "Digital Channels:" and the colon
    // that opens ": 00" count as part of the text.
    const std::pair<const char*, const char*> texts[] = {
        {"label_59", "Digital Channels:  "},
        {"label_11", "Device Information"},
        {"label_127", "IP Address:"},
        {"label_128", "IP Address:"},
        {"label_249", "Data Bits:"},
        {"label_132",
         "There are 8 time frames each day for arming, the alarm only valid during the time frames."},
        {"label_130", "Alarm Schedule settings, maximum 8 time frames per day."},
        {"label_123", "Alarm trigger Mode, Trigger Recording, PTZ Linkage."},
        {"m_pLabelDSTStartTimeMin", ": 00"},
        {"m_pBtnSet", "Setting"},
    };
    for (const auto& [pszName, pszText] : texts)
    {
        EXPECT_EQ(QString::fromUtf8(pszText), FormTextOf(Find(pszName))) << pszName;
    }
    // Item texts belong to a list or combo box and not to a named widget, so they are read by
    // index instead of through Find.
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
    // Run twice on a form already set up: a retranslation that appended items instead of setting
    // their texts would leave a month box with more than its twelve entries.
    m_ui.retranslateUi(&m_form);
    m_ui.retranslateUi(&m_form);
    for (const auto& [pCombo, items] : lists)
    {
        SCOPED_TRACE(pCombo->objectName().toStdString());
        // The whole list is collected before comparing, so a doubled, missing or reordered item
        // shows up in one failure with both lists printed.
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
        // Checked after the two retranslations, so these also prove that translating puts no items
        // into them. The casts above give the braced list a single element type.
        EXPECT_EQ(0, pCombo->count()) << pCombo->objectName().toStdString();
    }
}

TEST_F(FormAudit, EveryTextIsLookedUpInTheFormsContext)
{
    CFormRecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Translated while the recorder is installed, so the lookups made here pass through it; it is
    // removed again before anything is compared.
    m_ui.retranslateUi(&m_form);
    QCoreApplication::removeTranslator(&translator);
    std::set<QString> asked;
    for (const auto& [context, source] : translator.m_asked)
    {
        // A translation is found by context and source text together, so a text asked for under
        // another context would stay untranslated.
        EXPECT_EQ("DeviceWndConfig", context) << source.toStdString();
        asked.insert(source);
    }
    for (const FormRow& row : m_pAudit->Rows())
    {
        if (row.bHasText && !row.text.isEmpty())
        {
            // The set holds a text once however often it was asked for, so 1 means "looked up at
            // least once". Two labels reading "IP Address:" both pass on the same entry.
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
    // Both counts are fatal: the loop uses one index for the list row and the stacked page, and
    // reading past either end would dereference a null pointer. Row i must stand for page i,
    // because a page is selected by its index in the list.
    ASSERT_EQ(texts.size(), m_ui.m_pListWidget->count());
    ASSERT_EQ(pages.size(), m_ui.m_pStackedWidget->count());
    for (int i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i], m_ui.m_pListWidget->item(i)->text());
        EXPECT_FALSE(m_ui.m_pListWidget->item(i)->icon().pixmap(24, 24).isNull()) << i;
        EXPECT_EQ(pages[i], m_ui.m_pStackedWidget->widget(i)->objectName());
    }
    // The zero-channel row shows the channels icon again.
    EXPECT_EQ(m_ui.m_pListWidget->item(2)->icon().pixmap(24, 24).toImage(),
              m_ui.m_pListWidget->item(12)->icon().pixmap(24, 24).toImage());
    // The form by itself does not tie the list to the stack: the list stands on row 0, "Status",
    // while the stack stands on index 3, page_Network. Code that shows a page has to set both.
    EXPECT_EQ(0, m_ui.m_pListWidget->currentRow());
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
        // The size is fixed before the form is built and shown, so the layouts work with the room
        // the real dialog gives them.
        m_dialog.setFixedSize(900, 660);
        SetUpWholeForm(ui, *m_dialog.GetContentFrame());
        m_dialog.show();
    }

    QFrame* Frame() const { return m_dialog.GetContentFrame(); }

    // Shows a page (and a tab of it); a page shown for the first time lays out on a posted request.
    void Show(QWidget* pPage, QTabWidget* pTabs = nullptr, int iTab = 0)
    {
        // List row and stacked page are set separately, since the bare form does not connect them.
        ui.m_pListWidget->setCurrentRow(ui.m_pStackedWidget->indexOf(pPage));
        ui.m_pStackedWidget->setCurrentWidget(pPage);
        if (pTabs != nullptr)
        {
            pTabs->setCurrentIndex(iTab);
        }
        // The first pass delivers the posted layout requests, activate() then redoes layouts still
        // marked as outdated, and the second pass handles the events this raises. Widths read
        // earlier could be those from before the page was shown.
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
            // The search also finds nested tab widgets. Each is walked on its own while the others
            // stay where they are, so tab widgets of 3 and 2 tabs on one page give 5 views, not 6
            // combinations.
            QList<QTabWidget*> tabs = pPage->findChildren<QTabWidget*>();
            if (tabs.isEmpty())
            {
                Show(pPage);
                visit(pPage->objectName());
            }
            for (QTabWidget* pTabs : tabs)
            {
                for (int t = 0; t < pTabs->count(); ++t)
                {
                    Show(pPage, pTabs, t);
                    visit(pPage->objectName() + "-" + pTabs->widget(t)->objectName());
                }
            }
        }
        // The inner stack of the Files page is no tab widget, so the loop above does not switch
        // it. It is switched before Show so that the layout passes cover the snapshot page, and
        // put back afterwards for the next walk.
        ui.m_pFileStackWidget->setCurrentWidget(ui.m_pSnapshotPage);
        Show(ui.page_Files);
        visit("page_Files-m_pSnapshotPage");
        ui.m_pFileStackWidget->setCurrentWidget(ui.m_pRecordPage);
    }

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
        // The frame's hint above tells only that something is too large; checking page by page
        // names the one that needs more height than the stack has.
        EXPECT_LE(pPage->minimumSizeHint().height(), form.ui.m_pStackedWidget->height())
            << pPage->objectName().toStdString();
    }
}

// What a widget needs to show its whole text, 0 when it shows none.
int NeededWidth(const QWidget* pWidget)
{
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
    {
        // A wrapped label breaks its text into lines, so the width of the text on one line says
        // nothing about whether it is cut.
        if (pLabel->text().isEmpty() || pLabel->wordWrap())
        {
            return 0;
        }
        const QMargins m = pLabel->contentsMargins();
        // A text 100 pixels wide with contents margins of 2 on both sides and a label margin of 3
        // needs 100 + 2 + 2 + 6 = 110.
        return pLabel->fontMetrics().horizontalAdvance(pLabel->text()) + m.left() + m.right() +
               2 * pLabel->margin();
    }
    if (qobject_cast<const QAbstractButton*>(pWidget) != nullptr ||
        qobject_cast<const QComboBox*>(pWidget) != nullptr ||
        qobject_cast<const QDateTimeEdit*>(pWidget) != nullptr)
    {
        if (const auto* pCombo = qobject_cast<const QComboBox*>(pWidget);
            pCombo != nullptr && pCombo->count() == 0)
        {
            // An empty combo box has no text to cut, yet its size hint would still ask for a
            // width.
            return 0;
        }
        return pWidget->sizeHint().width();
    }
    // Other widgets, such as line edits and tables, scroll their content. With 0 they can never
    // exceed their width in the comparison below.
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
                // isVisible() is true only when the parents are shown too, which leaves out
                // widgets on the pages and tabs not in front, whose sizes may be outdated.
                if (pWidget->isVisible() && NeededWidth(pWidget) > pWidget->width())
                {
                    cut << QString("%1 (%2 < %3)")
                               .arg(pWidget->objectName())
                               .arg(pWidget->width())
                               .arg(NeededWidth(pWidget));
                }
            }
        });
    // A widget outside the pages is visible in many views and is noted each time; entries with
    // equal name and widths collapse into one.
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}

// With VX_FORM_SHOTS naming a folder, writes every page and tab as the dialog shows them.
TEST(FormAuditInDialog, ShotsOfEveryPage)
{
    const QString strFolder = qEnvironmentVariable("VX_FORM_SHOTS");
    // An unset and an empty variable are treated alike, and the skip leaves the test before the
    // dialog is built.
    if (strFolder.isEmpty())
    {
        GTEST_SKIP() << "VX_FORM_SHOTS is not set";
    }
    FormInDialog form;
    // Grabs the whole window, not just the content frame. The view's name becomes the file name,
    // as in "page_Files-m_pSnapshotPage.png". The folder must already exist: save() does not
    // create it and its false fails the test.
    form.ForEachView(
        [&](const QString& strName)
        { EXPECT_TRUE(form.Frame()->window()->grab().save(strFolder + "/" + strName + ".png")); });
}

} // namespace
