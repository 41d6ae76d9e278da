// The seven RAID forms against their tables of widgets (tests/fixtures/forms): every widget, layout
// and spacer where the table puts it, with its class, text and sizes.

#include "Pages/Config/Raid/ui_CArrayQuickConfigDlgClass.h"
#include "Pages/Config/Raid/ui_CCreateArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CCreateVirtualDiskDlgClass.h"
#include "Pages/Config/Raid/ui_CMigrateArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CRaidConfigDlgClass.h"
#include "Pages/Config/Raid/ui_CRebuildArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CSetSpareDlgClass.h"
#include "support/FormTable.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

template <class Form> std::function<void(QWidget*)> FormSetup()
{
    return [](QWidget* pWidget)
    {
        static Form form; // the generated class holds pointers only
        form.setupUi(pWidget);
    };
}

struct FormCase
{
    const char* name;
    std::function<void(QWidget*)> setup;
};

TEST(FormAudit, TheRaidFormsAreWhatTheirTablesSay)
{
    const FormCase cases[] = {
        {"CRaidConfigDlgClass", FormSetup<Ui::CRaidConfigDlgClass>()},
        {"CArrayQuickConfigDlgClass", FormSetup<Ui::CArrayQuickConfigDlgClass>()},
        {"CCreateArrayDlgClass", FormSetup<Ui::CCreateArrayDlgClass>()},
        {"CCreateVirtualDiskDlgClass", FormSetup<Ui::CCreateVirtualDiskDlgClass>()},
        {"CMigrateArrayDlgClass", FormSetup<Ui::CMigrateArrayDlgClass>()},
        {"CRebuildArrayDlgClass", FormSetup<Ui::CRebuildArrayDlgClass>()},
        {"CSetSpareDlgClass", FormSetup<Ui::CSetSpareDlgClass>()},
    };
    for (const FormCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        QWidget form;
        QStackedWidget noPages; // the forms have no pages
        c.setup(&form);
        CFormTableAudit audit(
            ReadFormTable(QStringLiteral(VX_SOURCE_DIR "/tests/fixtures/forms/%1.tsv").arg(c.name)), &form,
            &noPages);
        ASSERT_GT(audit.Rows().size(), 5U);
        audit.CheckWidgets();
        audit.CheckCells();
        audit.CheckSizes();
    }
}

} // namespace
