// The network dialogs' forms against their tables of widgets (tests/fixtures/forms): every widget,
// layout and spacer where the table puts it, with its class, text and sizes, and the tab chain.
#include "Pages/Config/Services/ui_CSocksCfg.h"
#include "Pages/Config/Services/ui_DlgSNMPSettings.h"
#include "Pages/Config/Services/ui_DlgWifiSelect.h"
#include "Pages/Config/Services/ui_DlgWifiSettings.h"
#include "Pages/Config/Services/ui_UPnPSettings.h"
#include "support/FormTable.h"

#include <gtest/gtest.h>

#include <QStackedWidget>

#include <functional>
#include <memory>
#include <type_traits>

namespace
{

struct FormCase
{
    const char* pszTable;
    // Sets the form up; its stacked widget, if it has one.
    std::function<QStackedWidget*(QWidget*)> setup;
    size_t nTabSteps;
};

template <typename Form> std::function<QStackedWidget*(QWidget*)> Setup()
{
    return [](QWidget* pForm) -> QStackedWidget*
    {
        static Form s_ui;
        s_ui.setupUi(pForm);
        if constexpr (std::is_same_v<Form, Ui::DlgWifiSettings>)
            return s_ui.m_pstackedWidget;
        return nullptr;
    };
}

const FormCase FORMS[] = {
    {"CSocksCfg", Setup<Ui::CSocksCfg>(), 7},
    {"UPnPSettings", Setup<Ui::UPnPSettings>(), 5},
    {"DlgWifiSelect", Setup<Ui::DlgWifiSelect>(), 1},
    {"DlgSNMPSettings", Setup<Ui::DlgSNMPSettings>(), 29},
    {"DlgWifiSettings", Setup<Ui::DlgWifiSettings>(), 59},
};

class NetFormAudit : public ::testing::TestWithParam<FormCase>
{
};

INSTANTIATE_TEST_SUITE_P(Forms, NetFormAudit, ::testing::ValuesIn(FORMS),
                         [](const ::testing::TestParamInfo<FormCase>& info)
                         { return std::string(info.param.pszTable); });

TEST_P(NetFormAudit, EveryRowOfTheTableIsBuiltAsWrittenAndTheTabChainWalksIt)
{
    QWidget form;
    QStackedWidget noStack; // for a form without pages
    QStackedWidget* pStack = GetParam().setup(&form);
    CFormTableAudit audit(
        ReadFormTable(QStringLiteral(VX_SOURCE_DIR "/tests/fixtures/forms/") + GetParam().pszTable + ".tsv"),
        &form, pStack != nullptr ? pStack : &noStack);
    ASSERT_FALSE(audit.Rows().empty());
    audit.CheckWidgets();
    audit.CheckSizes();
    audit.CheckCells();
    const std::vector<QString> expected = audit.TabChain();
    EXPECT_EQ(expected.size(), GetParam().nTabSteps);
    EXPECT_EQ(expected, audit.WalkedChain());
}

} // namespace
