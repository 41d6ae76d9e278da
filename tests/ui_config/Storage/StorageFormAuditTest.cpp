// The storage dialogs' forms against their tables of widgets (tests/fixtures/forms): every widget,
// layout and spacer where the table puts it, with its class, text and sizes, and the tab chain.
#include "Pages/Config/Services/ui_CDeviceLogBackup.h"
#include "Pages/Config/Storage/ui_CDiskQuotaCfgClass.h"
#include "Pages/Config/Storage/ui_CExportPicture.h"
#include "Pages/Config/Storage/ui_CHDDDrawFrame.h"
#include "Pages/Config/Storage/ui_DlgNFSSettings.h"
#include "Pages/Config/Storage/ui_ESATASASUsage.h"
#include "Pages/Config/Storage/ui_HDDAttribute.h"
#include "Pages/Config/Storage/ui_HDDGroupAttribute.h"
#include "Pages/Config/Storage/ui_RemoteBackup.h"
#include "support/FormTable.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

struct StorageForm
{
    const char* pszName;
    std::function<void(QWidget*)> setup;
    QSize size;
};

template <class U> std::function<void(QWidget*)> Setup()
{
    return [](QWidget* pForm)
    {
        static U ui;
        ui.setupUi(pForm);
    };
}

void PrintTo(const StorageForm& form, std::ostream* pStream)
{
    *pStream << form.pszName;
}

class FormAudit : public ::testing::TestWithParam<StorageForm>
{
};

INSTANTIATE_TEST_SUITE_P(
    Storage, FormAudit,
    ::testing::Values(StorageForm{"CDiskQuotaCfgClass", Setup<Ui::CDiskQuotaCfgClass>(), {330, 138}},
                      StorageForm{"CDeviceLogBackup", Setup<Ui::CDeviceLogBackup>(), {423, 185}},
                      StorageForm{"ESATASASUsage", Setup<Ui::ESATASASUsage>(), {320, 135}},
                      StorageForm{"HDDAttribute", Setup<Ui::HDDAttribute>(), {396, 185}},
                      StorageForm{"CHDDDrawFrame", Setup<Ui::CHDDDrawFrame>(), {369, 205}},
                      StorageForm{"HDDGroupAttribute", Setup<Ui::HDDGroupAttribute>(), {440, 380}},
                      StorageForm{"DlgNFSSettings", Setup<Ui::DlgNFSSettings>(), {528, 326}},
                      StorageForm{"CExportPicture", Setup<Ui::CExportPicture>(), {450, 214}},
                      StorageForm{"RemoteBackup", Setup<Ui::RemoteBackup>(), {504, 225}}),
    [](const ::testing::TestParamInfo<StorageForm>& info) { return std::string(info.param.pszName); });

// Each row: the widget with its class, text and sizes; the layout or spacer in its cell; the tab chain
// through the input widgets in the table's order.
TEST_P(FormAudit, EveryRowOfTheStorageFormIsBuiltAsWritten)
{
    const StorageForm& param = GetParam();
    QWidget form;
    param.setup(&form);
    QStackedWidget noPages; // the forms have no pages: every widget lies outside them
    CFormTableAudit audit(
        ReadFormTable(QStringLiteral(VX_SOURCE_DIR "/tests/fixtures/forms/") + param.pszName + ".tsv"), &form,
        &noPages);
    ASSERT_GT(audit.Rows().size(), 3u);
    EXPECT_EQ(param.size, form.size());
    audit.CheckWidgets();
    audit.CheckSizes();
    audit.CheckCells();
    const std::vector<QString> chain = audit.TabChain();
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain, audit.WalkedChain());
}

} // namespace
