// The NVR configuration form against its table of widgets (tests/fixtures/forms/NVRWndConfig.tsv):
// every widget, layout and spacer where the table puts it, the 42-step tab chain, the texts that read
// oddly on purpose, and the page list whose row i is the stack's page i.

#include "Pages/Config/NvrPages/CNVRConfig.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"
#include "Public/CBaseDialog.h"
#include "Public/SharedFormIcons.h"
#include "support/FormTable.h"
#include "support/WholeForm.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace
{

class FormAudit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpWholeForm(m_ui, m_form);
        m_pAudit = std::make_unique<CFormTableAudit>(
            ReadFormTable(VX_SOURCE_DIR "/tests/fixtures/forms/NVRWndConfig.tsv"), &m_form,
            m_ui.m_pStackedWidget);
        ASSERT_GT(m_pAudit->Rows().size(), 140u);
    }

    QObject* Find(const QString& name) const { return m_pAudit->Find(name); }

    QWidget m_form;
    Ui_NVRWndConfig m_ui;
    std::unique_ptr<CFormTableAudit> m_pAudit;
};

TEST_F(FormAudit, NVREveryWidgetOfTheTableIsThereWithItsClassPageAndText)
{
    m_pAudit->CheckWidgets();
    m_pAudit->CheckSizes();
    m_pAudit->CheckCells();
    EXPECT_EQ(QSize(887, 599), m_form.size());
    EXPECT_EQ("NVRWndConfig", m_form.objectName());
}

TEST_F(FormAudit, NVRTheTabChainRunsThroughFortyTwoWidgets)
{
    const std::vector<QString> expected = m_pAudit->TabChain();
    ASSERT_EQ(42u, expected.size());
    EXPECT_EQ("m_plineEdit_DeviceType", expected.front());
    EXPECT_EQ("m_pSaveBtn", expected.back());
    EXPECT_EQ(expected, m_pAudit->WalkedChain());
    const std::set<QString> inChain(expected.begin(), expected.end());
    for (const char* pszOutside :
         {"m_pListWidget", "m_pDigitalAddBtn", "m_pDigitalRemBtn", "m_pComboBoxChannel",
          "m_pComboBoxSchedule", "m_pbtnScheduleCopy", "m_pHDDFromatBtn"})
        EXPECT_EQ(0u, inChain.count(pszOutside)) << pszOutside;
}

TEST_F(FormAudit, NVROddTextsStayAsTheDeviceShowsThem)
{
    const std::pair<const char*, const char*> texts[] = {
        {"label_11", "Device Information"},  {"label_138", "Alarm handle Method"}, {"label_2", "Device No."},
        {"label_59", "Digital Channels:  "}, {"m_pStatusInfoLabel", ""},           {"m_pIpcInfoLabel", ""},
    };
    for (const auto& [pszName, pszText] : texts)
        EXPECT_EQ(QString::fromUtf8(pszText), FormTextOf(Find(pszName))) << pszName;
    EXPECT_EQ("NVRConfig", m_form.windowTitle());
}

TEST_F(FormAudit, NVRListRowIIsStackPageI)
{
    const QStringList texts = {"Status", "General", "Channels",  "Schedule", "Network",
                               "User",   "HDD",     "Exception", "Files",    "Log"};
    const QStringList pages = {"page_0", "page_1", "page_2", "page_schedule", "page_3",
                               "page_5", "page_6", "page_7", "page_8",        "page_9"};
    ASSERT_EQ(texts.size(), m_ui.m_pListWidget->count());
    ASSERT_EQ(pages.size(), m_ui.m_pStackedWidget->count());
    for (int i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i], m_ui.m_pListWidget->item(i)->text());
        EXPECT_FALSE(m_ui.m_pListWidget->item(i)->icon().pixmap(24, 24).isNull()) << i;
        EXPECT_EQ(pages[i], m_ui.m_pStackedWidget->widget(i)->objectName());
    }
    EXPECT_EQ(0, m_ui.m_pListWidget->currentRow());
    EXPECT_EQ(0, m_ui.m_pStackedWidget->currentIndex());
    // The form starts with everything enabled and shown; only the serial number is read-only.
    EXPECT_TRUE(m_ui.m_plineEdit_SerialNumber->isReadOnly());
    EXPECT_TRUE(m_ui.m_plineEdit_SerialNumber->isEnabled());
    EXPECT_FALSE(m_ui.m_plineEdit_DeviceType->isReadOnly());
    EXPECT_EQ(0, m_ui.m_pQueryModecomboBox->count());
    EXPECT_TRUE(m_ui.m_pFileStartDateTimeEdit->calendarPopup());
    EXPECT_TRUE(m_ui.m_pLogStartDateTimeEdit->calendarPopup());
}

TEST_F(FormAudit, NVREveryTextIsLookedUpInTheFormsContext)
{
    CFormRecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_ui.retranslateUi(&m_form);
    QCoreApplication::removeTranslator(&translator);
    std::set<QString> asked;
    for (const auto& [context, source] : translator.m_asked)
    {
        EXPECT_EQ("NVRWndConfig", context) << source.toStdString();
        asked.insert(source);
    }
    for (const FormRow& row : m_pAudit->Rows())
    {
        if (row.bHasText && !row.text.isEmpty())
            EXPECT_EQ(1u, asked.count(row.text)) << row.name.toStdString();
    }
}

// On the content frame, which has a name already, the form keeps that name: the rule for the form's own
// name then matches nothing and the frame keeps the dialog's look.
TEST(FormAuditOnFrame, NVRTheContentFrameKeepsItsName)
{
    CBaseDialog dialog(nullptr, CBaseDialog::Parts());
    const QString strName = dialog.GetContentFrame()->objectName();
    ASSERT_FALSE(strName.isEmpty());
    Ui_NVRWndConfig ui;
    ui.setupUi(dialog.GetContentFrame());
    EXPECT_EQ(strName, dialog.GetContentFrame()->objectName());
}

// Every opening of the dialog shows the icons of the first: new icons would each add their pixmaps to
// the process's pixmap cache, about 100 KB an opening until the cache is full.
TEST(FormIcons, EveryOpeningShowsTheFirstOnesIcons)
{
    const auto icons = [](const CNVRConfig& dialog)
    {
        std::vector<qint64> vecKeys;
        const QListWidget& list = *dialog.Form()->m_pListWidget;
        for (int i = 0; i < list.count(); ++i)
            vecKeys.push_back(list.item(i)->icon().cacheKey());
        for (const QAbstractButton* pButton : dialog.findChildren<QAbstractButton*>())
        {
            if (!pButton->icon().isNull())
                vecKeys.push_back(pButton->icon().cacheKey());
        }
        return vecKeys;
    };
    std::vector<qint64> vecFirst;
    {
        CNVRConfig first;
        vecFirst = icons(first);
    }
    ASSERT_GE(vecFirst.size(), 10u);
    CNVRConfig second;
    EXPECT_EQ(icons(second), vecFirst);

    // A form of the family with other icons keeps its own and becomes the family's.
    QWidget other;
    auto* pButton = new QPushButton(QIcon(":/images/DeviceConfig/devic-config/Status.png"), "x", &other);
    const qint64 iOwn = pButton->icon().cacheKey();
    ShareFormIcons(other, "NVRWndConfig");
    EXPECT_EQ(pButton->icon().cacheKey(), iOwn);

    const QString strPath = ":/images/DeviceConfig/devic-config/General.png";
    EXPECT_EQ(SharedIcon(strPath).cacheKey(), SharedIcon(strPath).cacheKey());
    EXPECT_FALSE(SharedIcon(strPath).isNull());
}

} // namespace
