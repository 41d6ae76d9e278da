// The decoder configuration form against its table of widgets (tests/fixtures/forms): every widget,
// layout and spacer where the table puts it, the tab chain with the inputs it leaves out, list row i as
// stack page i, and the empty state the form leaves for the dialog to fill.
#include "support/FormTable.h"
#include "ui/DecoderConfig/ui_DecodeWndConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{

// Builds the form afresh for each test, without the dialog's logic, and pairs it with an audit
// object that reads the expected layout from a table file. The tests on geometry and tab order go
// through the audit; those on list rows, initial values and caption texts look at the widgets
// directly. The form has to be set up before the audit is made, because the audit takes both the
// form and its stacked widget.
class DecoderFormAudit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_ui.setupUi(&m_form);
        m_pAudit = std::make_unique<CFormTableAudit>(
            ReadFormTable(VX_SOURCE_DIR "/tests/fixtures/forms/DecodeWndConfig.tsv"), &m_form,
            m_ui.m_pStackedWidget);
        // Stops the test if the table was read empty or cut short; the checks over its rows would
        // otherwise have little or nothing to compare.
        ASSERT_GT(m_pAudit->Rows().size(), 150u);
    }

    // Declared first and so destroyed last: the audit, which was given a pointer to the form, goes
    // before it.
    QWidget m_form;
    Ui_DecodeWndConfig m_ui;
    std::unique_ptr<CFormTableAudit> m_pAudit;
};

TEST_F(DecoderFormAudit, EveryWidgetLayoutAndSpacerIsWhereTheTablePutsIt)
{
    m_pAudit->CheckWidgets();
    m_pAudit->CheckSizes();
    m_pAudit->CheckCells();
    EXPECT_EQ(QSize(913, 682), m_form.size());
    EXPECT_EQ("DecodeConfig", m_form.windowTitle());
}

TEST_F(DecoderFormAudit, TheTabChainHas56StepsAndTheSixLeftOutInputsFollowTheSaveButton)
{
    const std::vector<QString> chain = m_pAudit->TabChain();
    ASSERT_EQ(56u, chain.size());
    EXPECT_EQ("m_pListWidget", chain.front());
    EXPECT_EQ("m_pSaveBtn", chain.back());
    // The table's order must match the order found by walking, so a step moved in only one of the
    // two fails here.
    EXPECT_EQ(chain, m_pAudit->WalkedChain());
    // After the Save button the focus reaches the six inputs outside the chain, in creation order.
    const QStringList trailing = {"m_plineEdit_HTTPPort",    "m_pComboBoxRestartDay", "m_plineEditResultHour",
                                  "m_plineEditResultMinite", "m_pImportCfgBtn",       "m_pExportCfgBtn"};
    const std::set<QString> inChain(chain.begin(), chain.end());
    QStringList walked;
    // The focus chain is a ring, so the walk ends either with six inputs found or back at the list
    // widget. If one is missing, the walked list comes out short and the last comparison fails.
    for (QWidget* p = m_ui.m_pSaveBtn->nextInFocusChain(); p != m_ui.m_pListWidget && walked.size() < 6;
         p = p->nextInFocusChain())
    {
        if (trailing.contains(p->objectName()))
            walked << p->objectName();
        // Other widgets may lie between the six, but none of them may belong to the tab chain.
        EXPECT_EQ(0u, inChain.count(p->objectName())) << p->objectName().toStdString();
    }
    EXPECT_EQ(trailing, walked);
}

TEST_F(DecoderFormAudit, ListRowIShowsStackPageI)
{
    const QStringList texts = {"Status", "General", "Network", "Alarm", "User", "Exception", "Log", "Other"};
    // The numbers in the page names have gaps, so the position counts and not the name: row 2,
    // "Network", shows the page at index 2, which is called page_3.
    const QStringList pages = {"page_0", "page_1", "page_3", "page_4",
                               "page_5", "page_7", "page_9", "page_10"};
    // Both counts are asserted first because item(i) and widget(i) return null beyond the end, and
    // the loop dereferences them.
    ASSERT_EQ(8, m_ui.m_pListWidget->count());
    ASSERT_EQ(8, m_ui.m_pStackedWidget->count());
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(texts[i], m_ui.m_pListWidget->item(i)->text());
        EXPECT_EQ(pages[i], m_ui.m_pStackedWidget->widget(i)->objectName());
    }
}

TEST_F(DecoderFormAudit, TheFormLeavesEveryValueEmptyWithTheStatusPageShown)
{
    EXPECT_EQ(0, m_ui.m_pListWidget->currentRow());
    EXPECT_EQ(0, m_ui.m_pStackedWidget->currentIndex());
    for (const QLineEdit* pEdit : m_form.findChildren<QLineEdit*>())
    {
        // The date-time edits' inner editors hold their dates.
        if (!pEdit->objectName().startsWith(QLatin1String("qt_")))
            EXPECT_TRUE(pEdit->text().isEmpty()) << pEdit->objectName().toStdString();
    }
    // Not even fixed choices are set in the form; an item added there would fail this check.
    for (const QComboBox* pBox : m_form.findChildren<QComboBox*>())
        EXPECT_EQ(0, pBox->count()) << pBox->objectName().toStdString();
    for (const QCheckBox* pBox : m_form.findChildren<QCheckBox*>())
        EXPECT_FALSE(pBox->isChecked()) << pBox->objectName().toStdString();
    // A view without a model counts as empty; testing for null first keeps rowCount() from being
    // called on it.
    for (const QTreeView* pView : m_form.findChildren<QTreeView*>())
        EXPECT_TRUE(pView->model() == nullptr || pView->model()->rowCount() == 0)
            << pView->objectName().toStdString();
    // A new QProgressBar reports -1 until a value is set, so 0 shows that the form sets it.
    EXPECT_EQ(0, m_ui.m_pprogressBar_Update->value());
    EXPECT_FALSE(m_ui.m_pprogressBar_Update->isTextVisible());
    // Listed by hand because other labels of the form carry fixed captions and are not empty.
    for (const QLabel* pLabel :
         {m_ui.m_pStatusInfoLabel, m_ui.m_pGeneralInfoLabel, m_ui.m_pNetworkInfoLabel, m_ui.m_pAlarmInfoLabel,
          m_ui.m_pUserInfoLabel, m_ui.m_pExceptionInfoLabel, m_ui.m_pLogInfoLabel, m_ui.m_pOtherInfoLabel,
          m_ui.m_plabel_Version, m_ui.m_plabel_EncodeVersion, m_ui.m_plabel_PanelVersion,
          m_ui.m_plabel_HardwareVersion})
        EXPECT_TRUE(pLabel->text().isEmpty()) << pLabel->objectName().toStdString();
}

// The captions are compared letter for letter, so even a correction of their grammar in the form
// fails this test.
TEST_F(DecoderFormAudit, OddTextsStayAsTheDecoderShowsThem)
{
    EXPECT_EQ("IP Address:", m_ui.label_127->text());
    EXPECT_EQ("Data Bits:", m_ui.label_215->text());
    EXPECT_EQ("Minute:", m_ui.label_8->text());
    EXPECT_EQ("Alarm Schedule settings, maximum 8 time frames per day", m_ui.label_130->text());
    EXPECT_EQ("There are 8 time frames each day for arming, the alarm only valid during the time frames.",
              m_ui.label_132->text());
}

} // namespace
