// The device selector's model: "All" first, then one row per device row of its source, following the
// source's inserts, removals and renames.
#include "ImportTestFixture.h"

#include "Pages/Devices/CImportComboBoxModel.h"
#include "support/ModelTester.h"

#include <QStandardItemModel>

#include <functional>

namespace
{

// Checks the combo model by reading its rows as text after each change to the source under it.
// Most tests use a plain QStandardItemModel, and the last uses the shared device model to show
// that real registrations and removals come through too. A source row n appears as combo row n +
// 1, because "All" takes row 0 with or without a source.
class ImportComboBoxModelTest : public CImportFixture
{
protected:
    static QStringList Rows(const QAbstractItemModel& model)
    {
        QStringList lstRows;
        for (int i = 0; i < model.rowCount(); ++i)
            lstRows << model.index(i, 0).data().toString();
        return lstRows;
    }
};

TEST_F(ImportComboBoxModelTest, MirrorsTheSourceRowsBelowAll)
{
    // Declared before the combo model, so it is destroyed after it and the combo never outlives
    // its source.
    QStandardItemModel source;
    for (const char* pszName : {"Gate", "Yard"})
        source.appendRow(new QStandardItem(QString::fromLatin1(pszName)));
    CImportComboBoxModel model;
    EXPECT_EQ(Rows(model), QStringList{"All"});
    // A null source is refused and leaves the model usable for the next call.
    EXPECT_FALSE(model.SetSourceModel(nullptr));
    ASSERT_TRUE(model.SetSourceModel(&source));
    // Attached before the steps so that it watches the model through each of their changes.
    AttachModelTester(&model);
    EXPECT_EQ(Rows(model), (QStringList{"All", "Gate", "Yard"}));

    struct Step
    {
        const char* pszCase;
        std::function<void()> fnChange;
        QStringList lstExpected;
    };
    // The steps build on each other, so their order matters. After "first removed" the source
    // holds Lobby, Back yard and Dock, which is why the next step removes row 2 to take away the
    // last one.
    const Step steps[] = {
        {"inserted in the middle",
         [&] { source.insertRow(1, new QStandardItem("Lobby")); },
         {"All", "Gate", "Lobby", "Yard"}},
        {"appended",
         [&] { source.appendRow(new QStandardItem("Dock")); },
         {"All", "Gate", "Lobby", "Yard", "Dock"}},
        {"renamed",
         [&] { source.item(2)->setText("Back yard"); },
         {"All", "Gate", "Lobby", "Back yard", "Dock"}},
        {"first removed", [&] { source.removeRow(0); }, {"All", "Lobby", "Back yard", "Dock"}},
        {"last removed", [&] { source.removeRow(2); }, {"All", "Lobby", "Back yard"}},
        // Another column or a child row is not a device name.
        {"other column",
         [&] { source.setItem(0, 1, new QStandardItem("10.0.0.1")); },
         {"All", "Lobby", "Back yard"}},
        {"child row",
         [&] { source.item(0)->appendRow(new QStandardItem("child")); },
         {"All", "Lobby", "Back yard"}},
        {"child removed", [&] { source.item(0)->removeRow(0); }, {"All", "Lobby", "Back yard"}},
        {"all removed", [&] { source.removeRows(0, source.rowCount()); }, {"All"}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.pszCase);
        step.fnChange();
        EXPECT_EQ(Rows(model), step.lstExpected);
    }
}

TEST_F(ImportComboBoxModelTest, ASecondSourceReplacesTheFirst)
{
    QStandardItemModel first;
    first.appendRow(new QStandardItem("Gate"));
    QStandardItemModel second;
    second.appendRow(new QStandardItem("Yard"));
    CImportComboBoxModel model;
    ASSERT_TRUE(model.SetSourceModel(&first));
    ASSERT_TRUE(model.SetSourceModel(&second));
    EXPECT_EQ(Rows(model), (QStringList{"All", "Yard"}));
    // The first no longer reaches the combo.
    first.appendRow(new QStandardItem("Dock"));
    // Shows that the signals of the old source are disconnected and not merely its rows dropped.
    EXPECT_EQ(Rows(model), (QStringList{"All", "Yard"}));
}

TEST_F(ImportComboBoxModelTest, NamesTheSharedDevicesAndFollowsThem)
{
    // Registered before the source is set, and Yard after it, so both the first fill and a later
    // insert are covered.
    Register("Gate", "192.0.2.11", false);
    CImportComboBoxModel model;
    ASSERT_TRUE(model.SetSourceModel(Devices()));
    EXPECT_EQ(Rows(model), (QStringList{"All", "Gate"}));
    Register("Yard", "192.0.2.12", false);
    EXPECT_EQ(Rows(model), (QStringList{"All", "Gate", "Yard"}));
    // Row 0 of the devices is Gate, which is row 1 in the combo.
    ASSERT_TRUE(Devices()->RemoveDevice(0));
    EXPECT_EQ(Rows(model), (QStringList{"All", "Yard"}));
}

} // namespace
