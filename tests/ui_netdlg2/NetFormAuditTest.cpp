// The network dialogs' forms against their tables of widgets (tests/fixtures/forms): every widget,
// layout and spacer where the table puts it, with its class, text and sizes, and the tab chain.
#include "Pages/Config/ui_CSocksCfg.h"
#include "Pages/Config/ui_DlgSNMPSettings.h"
#include "Pages/Config/ui_DlgWifiSelect.h"
#include "Pages/Config/ui_UPnPSettings.h"
#include "support/FormTable.h"

#include <gtest/gtest.h>

#include <QStackedWidget>

#include <functional>
#include <memory>

namespace
{

struct FormCase
{
    const char* pszTable;
    std::function<void(QWidget*)> setup;
    size_t nTabSteps;
};

template <typename Ui> std::function<void(QWidget*)> Setup()
{
    return [](QWidget* pForm)
    {
        static Ui s_ui;
        s_ui.setupUi(pForm);
    };
}

const FormCase FORMS[] = {
    {"CSocksCfg", Setup<Ui::CSocksCfg>(), 7},
    {"UPnPSettings", Setup<Ui::UPnPSettings>(), 5},
    {"DlgWifiSelect", Setup<Ui::DlgWifiSelect>(), 1},
    {"DlgSNMPSettings", Setup<Ui::DlgSNMPSettings>(), 29},
};

class NetFormAudit : public ::testing::TestWithParam<FormCase>
{
};

INSTANTIATE_TEST_SUITE_P(Forms, NetFormAudit, ::testing::ValuesIn(FORMS),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.pszTable); });

TEST_P(NetFormAudit, EveryRowOfTheTableIsBuiltAsWrittenAndTheTabChainWalksIt)
{
    QWidget form;
    QStackedWidget noStack; // the forms have no pages
    GetParam().setup(&form);
    CFormTableAudit audit(ReadFormTable(QStringLiteral(VX_SOURCE_DIR "/tests/fixtures/forms/") + GetParam().pszTable + ".tsv"),
                          &form, &noStack);
    ASSERT_FALSE(audit.Rows().empty());
    audit.CheckWidgets();
    audit.CheckSizes();
    audit.CheckCells();
    const std::vector<QString> expected = audit.TabChain();
    EXPECT_EQ(expected.size(), GetParam().nTabSteps);
    EXPECT_EQ(expected, audit.WalkedChain());
}

} // namespace
