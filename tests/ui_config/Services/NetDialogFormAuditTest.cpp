// The eleven network sub-dialog forms against their tables of widgets (tests/fixtures/forms): every
// widget, layout and spacer where the table puts it, with its class, text and sizes, and the tab chain.
#include "Pages/Config/Services/ui_CBonjourCfg.h"
#include "Pages/Config/Services/ui_CHTTPSCfg.h"
#include "Pages/Config/Services/ui_CQosCfg.h"
#include "Pages/Config/Services/ui_DlgAdvanceSettings.h"
#include "Pages/Config/Services/ui_DlgDDNSSettings.h"
#include "Pages/Config/Services/ui_DlgDSTSettings.h"
#include "Pages/Config/Services/ui_DlgEmailSettings.h"
#include "Pages/Config/Services/ui_DlgEmailUserSettings.h"
#include "Pages/Config/Services/ui_DlgFTPSettings.h"
#include "Pages/Config/Services/ui_DlgNTPSettings.h"
#include "Pages/Config/Services/ui_DlgPPPOESettings.h"
#include "support/FormTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

struct NetForm
{
    const char* pszName;
    std::function<void(QWidget*)> setup; // the form's generated setup on a plain widget
};

template <class Ui> std::function<void(QWidget*)> Setup()
{
    return [](QWidget* pForm)
    {
        Ui ui;
        ui.setupUi(pForm);
    };
}

const NetForm FORMS[] = {
    {"DlgDDNSSettings", Setup<Ui::DlgDDNSSettings>()},
    {"CHTTPSCfg", Setup<Ui::CHTTPSCfg>()},
    {"CBonjourCfg", Setup<Ui::CBonjourCfg>()},
    {"DlgEmailSettings", Setup<Ui::DlgEmailSettings>()},
    {"DlgEmailUserSettings", Setup<Ui::DlgEmailUserSettings>()},
    {"DlgAdvanceSettings", Setup<Ui::DlgAdvanceSettings>()},
    {"DlgFTPSettings", Setup<Ui::DlgFTPSettings>()},
    {"DlgPPPOESettings", Setup<Ui::DlgPPPOESettings>()},
    {"CQosCfg", Setup<Ui::CQosCfg>()},
    {"DlgNTPSettings", Setup<Ui::DlgNTPSettings>()},
    {"DlgDSTSettings", Setup<Ui::DlgDSTSettings>()},
};

class FormAudit : public ::testing::TestWithParam<NetForm>
{
protected:
    void SetUp() override
    {
        GetParam().setup(&m_form);
        // A tab widget's pages are the pages of its inner stack.
        QStackedWidget* pPages = &m_noPages;
        if (auto* pTabs = m_form.findChild<QTabWidget*>())
            pPages = pTabs->findChild<QStackedWidget*>();
        m_pAudit = std::make_unique<CFormTableAudit>(
            ReadFormTable(QString(VX_SOURCE_DIR "/tests/fixtures/forms/") + GetParam().pszName + ".tsv"),
            &m_form, pPages);
        ASSERT_GT(m_pAudit->Rows().size(), 3u);
    }

    QWidget m_form;
    QStackedWidget m_noPages; // the forms have no stacked pages
    std::unique_ptr<CFormTableAudit> m_pAudit;
};

INSTANTIATE_TEST_SUITE_P(NetDialogs, FormAudit, ::testing::ValuesIn(FORMS),
                         [](const ::testing::TestParamInfo<NetForm>& info)
                         { return std::string(info.param.pszName); });

TEST_P(FormAudit, EveryWidgetOfTheTableIsThereWithItsClassTextAndSizes)
{
    m_pAudit->CheckWidgets();
    m_pAudit->CheckSizes();
}

TEST_P(FormAudit, EveryLayoutAndSpacerSitsInItsCell)
{
    m_pAudit->CheckCells();
}

TEST_P(FormAudit, TheTabChainRunsThroughTheInputWidgetsInOrder)
{
    const std::vector<QString> expected = m_pAudit->TabChain();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected, m_pAudit->WalkedChain());
}

} // namespace
