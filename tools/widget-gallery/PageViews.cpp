// The table and tree views with their header box, check states, cell editors and search box.
#include "Gallery.h"

#include "Public/CUserDataInterface.h"
#include "Public/Model/CGroupComboBox.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Table/CSearchLineEdit.h"
#include "Public/Table/CTableDelegate.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"

#include <QDate>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{

// Turns each text into one choice, in the given order. All carry the same second value 0, so only
// the text and the position tell them apart.
QList<CUserDataInterface> Choices(const QStringList& lstTexts)
{
    QList<CUserDataInterface> lst;
    for (const QString& strText : lstTexts)
    {
        CUserDataInterface choice;
        choice.SetData(strText, 0);
        lst << choice;
    }
    return lst;
}

QImage ShootTable()
{
    CTableView table;
    table.SetHeaderLabels({"  Name", "Address", "Stream", "Record from", "Action"});
    table.SetHeaderCheckState(0, false);
    const char* rows[][2] = {{"Lobby entrance", "192.0.2.10"},
                             {"Parking north", "192.0.2.11"},
                             {"Loading bay", "192.0.2.12"},
                             {"Server room", "192.0.2.13"}};
    // AppendRow adds at the end of a table that starts empty, so the new row's index equals i and
    // the cell calls below can use i directly. An extra row added before the loop would shift
    // them.
    for (int i = 0; i < 4; ++i)
    {
        table.AppendRow();
        table.SetItemText(i, 0, rows[i][0]);
        // Rows 0 and 2 are checked, rows 1 and 3 are not, so the column shows both states.
        table.SetItemCheckState(i, 0, i % 2 == 0);
        table.SetItemText(i, 1, rows[i][1]);
        // The list of choices goes under its own role, apart from the text the cell shows. Row 1
        // shows "Sub stream", the second choice, and the other rows the first.
        table.SetItemData(i, 2, QVariant::fromValue(Choices({"Main stream", "Sub stream"})),
                          VxRole::ComboItemsRole);
        table.SetItemText(i, 2, i == 1 ? "Sub stream" : "Main stream");
        table.SetItemFlags(i, 2, Qt::ItemIsEnabled | Qt::ItemIsEditable);
        // The date is stored twice, as a QDate under DateRole and as the cell's text. Both come
        // from the same expression and must stay equal: row 2 holds 2026-12-03 in each.
        table.SetItemData(i, 3, QDate(2026, 12, 1 + i), VxRole::DateRole);
        table.SetItemText(i, 3, QDate(2026, 12, 1 + i).toString("yyyy-MM-dd"));
        table.SetItemFlags(i, 3, Qt::ItemIsEnabled | Qt::ItemIsEditable);
        table.SetItemButton(i, 4, "Open", QIcon());
    }
    // The four widths add up to 480 of the 600 pixels, which leaves at most 120 for the "Action"
    // column with its buttons.
    table.setColumnWidth(0, 150);
    table.setColumnWidth(1, 100);
    table.setColumnWidth(2, 120);
    table.setColumnWidth(3, 110);
    table.resize(600, 170);
    table.show();
    Settle();
    // Two editors open at once: the combo box of row 1 and the date edit of row 2.
    table.openPersistentEditor(table.GetIndex(1, 2));
    table.openPersistentEditor(table.GetIndex(2, 3));
    return GrabWithPopups(&table);
}
const GalleryRegistrar s_table("views", "table-editors", &ShootTable);

QImage ShootTree()
{
    // The host lives on the stack and the widgets are its children, so they go with it on return.
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    pLayout->setContentsMargins(4, 4, 4, 4);
    auto* pSearch = new CLocationViewWidget(&host);
    auto* pTree = new CTreeView(&host);
    // A view does not take ownership of its delegate; making the tree its parent is what frees it.
    pTree->setItemDelegate(new CTreeViewDelegate(pTree));
    pTree->SetDrawRowLine(false);
    pLayout->addWidget(pSearch);
    pLayout->addWidget(pTree);
    pTree->SetHeaderLabels({"All"});
    pTree->SetHeaderCheckState(0, false);
    const char* groups[] = {"Entrance", "Parking", "Warehouse"};
    const char* cameras[] = {"Door", "Hall", "Gate"};
    QPixmap mark(":/images/eMap/mark.png");
    for (int g = 0; g < 3; ++g)
    {
        const QModelIndex group = pTree->InsertRowAfter(QModelIndex());
        pTree->SetItemText(group, groups[g]);
        pTree->SetItemCheckState(group, false);
        for (int c = 0; c < 3; ++c)
        {
            // At this point the group has c children, so inserting at row c appends, and the same
            // c then finds the new row. The group's own index stays valid because only rows below
            // it are added.
            pTree->model()->insertRows(c, 1, group);
            const QModelIndex camera = pTree->model()->index(c, 0, group);
            pTree->SetItemText(camera, QString("%1 %2").arg(groups[g], cameras[c]));
            pTree->model()->setData(camera, QIcon(":/images/public/TreeView/camera.png"), Qt::DecorationRole);
            pTree->SetItemCheckState(camera, false);
            // The middle camera of each group, the "Hall" one, also gets the mark, so rows with
            // and without it stand side by side.
            if (c == 1)
                pTree->model()->setData(camera, mark, VxRole::FirstIconRole);
        }
    }
    // Some cameras checked: partial groups and a partial header box.
    pTree->SetItemCheckState(pTree->model()->index(0, 0, pTree->model()->index(0, 0)), true);
    // With "Door" and "Gate" checked and "Hall" not, two of three cameras in the first group are
    // on. The next line checks the second group by its own row; the third stays unchecked. This
    // must follow the loop, which sets each row unchecked.
    pTree->SetItemCheckState(pTree->model()->index(2, 0, pTree->model()->index(0, 0)), true);
    pTree->SetItemCheckState(pTree->model()->index(1, 0), true);
    pSearch->SetTargetView(pTree);
    host.resize(320, 380);
    host.show();
    Settle();
    // The field is found by its object name, so a rename in the search widget has to be followed
    // here.
    pSearch->findChild<QLineEdit*>("m_pFilterLineEdit")->setText("ware gate");
    // Called directly, after the text was set, with the full name the loop gave the last camera:
    // groups[2] and cameras[2] make "Warehouse Gate".
    pSearch->OnFilterChanged("Warehouse Gate");
    return GrabWithPopups(&host);
}
const GalleryRegistrar s_tree("views", "tree-checks-search", &ShootTree);

} // namespace

namespace
{

QImage ShootGroupCombo()
{
    // A tree shaped like the shared group model.
    static QStandardItemModel s_model;
    // The model is static and keeps its rows between calls; without this a second shot would show
    // six groups instead of three.
    s_model.clear();
    const char* groups[] = {"Entrance", "Parking", "Warehouse"};
    for (const char* pszGroup : groups)
    {
        auto* pGroup = new QStandardItem(QIcon(":/images/Import/GroupList/group.png"), pszGroup);
        // Groups and cameras carry their kind under ItemTypeRole, set before the item joins the
        // model.
        pGroup->setData(VxItemKind::Group, VxRole::ItemTypeRole);
        for (const char* pszCamera : {"Door", "Hall", "Gate"})
        {
            auto* pCamera = new QStandardItem(QIcon(":/images/public/TreeView/camera.png"),
                                              QString("%1 %2").arg(pszGroup, pszCamera));
            pCamera->setData(VxItemKind::Camera, VxRole::ItemTypeRole);
            // appendRow hands the camera to its group, and the group later goes to the model,
            // which deletes them all on the next clear.
            pGroup->appendRow(pCamera);
        }
        s_model.appendRow(pGroup);
    }
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    // The combo box gets the model by pointer; being static, the model outlives the combo box and
    // its host.
    auto* pCombo = new CGroupComboBox(&host, &s_model);
    pLayout->addWidget(pCombo);
    pLayout->addStretch();
    pCombo->SetPopupSize(-1, 260);
    host.resize(280, 320);
    host.show();
    Settle();
    pCombo->TreeView()->expandAll();
    pCombo->SetCurrent(1, 2);
    pCombo->showPopup();
    Settle();
    // The popup must still be open here: its container is grabbed along with the host, and only
    // then is it hidden, before the host is destroyed.
    QImage shot = GrabWithPopups(&host, {pCombo->Container()});
    pCombo->hidePopup();
    return shot;
}
const GalleryRegistrar s_groupCombo("views", "group-combo-popup", &ShootGroupCombo);

} // namespace
