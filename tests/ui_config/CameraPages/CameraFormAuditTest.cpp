// The camera settings form against its table of widgets (tests/fixtures/forms): every widget, layout
// and spacer where the table puts it, the tab chain, and the enable links the page makes on it.
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/Model/CModelMgr.h"
#include "support/FormTable.h"
#include "ui_players/LiveWorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{

std::vector<FormRow> CameraTable()
{
    return ReadFormTable(VX_SOURCE_DIR "/tests/fixtures/forms/CStreamConfigClass.tsv");
}

class CameraFormAudit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_ui.setupUi(&m_form);
        m_pAudit = std::make_unique<CFormTableAudit>(CameraTable(), &m_form, m_ui.stackedWidget);
        ASSERT_GT(m_pAudit->Rows().size(), 290u);
        // The quality rank buttons grow to fit "Low", "Middle" and "High" in any font.
        m_pAudit->SetGrowsToFit({"CRankButton"});
    }

    QWidget m_form;
    Ui::CStreamConfigClass m_ui;
    std::unique_ptr<CFormTableAudit> m_pAudit;
};

// Each row: the widget with its class, page, text, sizes and states; the layout or spacer in its cell.
TEST_F(CameraFormAudit, EveryRowOfTheTableIsBuiltAsWritten)
{
    EXPECT_EQ(QSize(1003, 706), m_form.size());
    m_pAudit->CheckWidgets();
    m_pAudit->CheckSizes();
    m_pAudit->CheckCells();
}

TEST_F(CameraFormAudit, TheTabChainRunsNinetyEightStepsFromTheCameraBoxToTheDrawingTools)
{
    const std::vector<QString> expected = m_pAudit->TabChain();
    ASSERT_EQ(98u, expected.size());
    EXPECT_EQ("m_pGroupStreamCmb", expected.front());
    EXPECT_EQ("btnPicture", expected[1]);
    EXPECT_EQ("m_pbtnDeleteAll", expected.back());
    for (const QString& name : expected)
    {
        EXPECT_FALSE(name.isEmpty()) << "a step of the chain is missing from the table";
    }
    EXPECT_EQ(expected, m_pAudit->WalkedChain());
}

TEST_F(CameraFormAudit, EveryTextAndToolTipIsLookedUpInTheFormsContext)
{
    CFormRecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_ui.retranslateUi(&m_form);
    QCoreApplication::removeTranslator(&translator);
    std::set<QString> asked;
    for (const auto& [context, source] : translator.m_asked)
    {
        EXPECT_EQ("CStreamConfigClass", context) << source.toStdString();
        asked.insert(source);
    }
    for (const FormRow& row : m_pAudit->Rows())
    {
        if (row.bHasText && !row.text.isEmpty())
        {
            EXPECT_EQ(1u, asked.count(row.text)) << row.name.toStdString();
        }
    }
    const std::pair<QWidget*, const char*> tips[] = {{m_ui.m_pbtnWhole, "Whole Area"},
                                                     {m_ui.m_pbtnDelete, "Delete"},
                                                     {m_ui.m_pbtnDeleteAll, "Delete All"}};
    for (const auto& [pButton, pszTip] : tips)
    {
        EXPECT_EQ(1u, asked.count(pszTip)) << pszTip;
        EXPECT_EQ(pszTip, pButton->toolTip().toStdString());
    }
}

// The links are made by the page, right after it builds the form.
class CameraFormAuditLinks : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }
};

TEST_F(CameraFormAuditLinks, EightEnableLinksAndTheServerBoxEnabledUntilItsBoxFirstChanges)
{
    CStreamConfig page;
    Ui::CStreamConfigClass& ui = *page.Form();
    EXPECT_FALSE(ui.m_pcheckBox_Connection_UseSMS->isChecked());
    EXPECT_TRUE(ui.m_pSMSCBox->isEnabled()) << "the link works from the box's first change on";
    ui.m_pcheckBox_Connection_UseSMS->setChecked(true);
    EXPECT_TRUE(ui.m_pSMSCBox->isEnabled());
    ui.m_pcheckBox_Connection_UseSMS->setChecked(false);
    EXPECT_FALSE(ui.m_pSMSCBox->isEnabled());

    const QWidget* eventRows[] = {
        ui.label_17, ui.m_pcomboBox_Eventstream, ui.m_pBtnAdvEventStreamCfg, ui.label_2,
        ui.label_15, ui.m_label_Eventstream,     ui.m_pRankBtnEvent};
    for (bool bChecked : {true, false, true})
    {
        ui.m_pEventCheckBox->setChecked(bChecked);
        for (const QWidget* pWidget : eventRows)
        {
            EXPECT_EQ(bChecked, pWidget->isEnabled())
                << pWidget->objectName().toStdString() << " " << bChecked;
        }
    }
}

} // namespace
