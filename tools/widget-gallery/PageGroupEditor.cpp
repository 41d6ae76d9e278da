// The group editor over the gallery site's two camera groups, and its name dialog refusing a group
// name that is taken.
#include "Gallery.h"

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Devices/CGroupInfoWnd.h"
#include "Pages/Devices/CImportGroupWidget.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Model/CModelMgr.h"

#include <QItemSelectionModel>

namespace
{

QImage ShootGroupEditor()
{
    PrepareGallerySite(true);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CImportGroupWidget editor;
    editor.resize(282, 420);
    const QAbstractItemModel* pModel = editor.GroupView()->model();
    // Expands the top-level rows, so the cameras under both groups are visible.
    for (int i = 0; i < pModel->rowCount(); ++i)
        editor.SetExpanded(pModel->index(i, 0), true);
    // Row 1 under row 0: the second entry of the first group.
    const QModelIndex camera = pModel->index(1, 0, pModel->index(0, 0));
    // Selection and current index are separate things in Qt. This call highlights the row in the
    // view, and SetCurrentIndex then tells the editor which entry it is working on.
    editor.GroupView()->selectionModel()->select(camera, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    editor.SetCurrentIndex(camera);
    return GrabWithPopups(&editor);
}

QImage ShootNameTaken()
{
    PrepareGallerySite(true);
    CGroupInfoWnd dialog(nullptr, CGroupInfoWnd::GroupMode);
    dialog.SetTitle(QObject::tr("Modify Group"));
    dialog.SetText("Lobby");
    dialog.show();
    Settle();
    // The dialog opens with the group's own name, and the name of the other existing group is
    // typed over it. Saving then meets a clash, not an unchanged name.
    dialog.NameEdit()->setText("Gate");
    dialog.OnSaveData();
    const QImage img = GrabWithPopups(&dialog, {CToolLabel::Instance()});
    // The balloon is shared, so it is removed once the picture is taken; otherwise it could still
    // lie over the next shot.
    delete CToolLabel::Instance();
    return img;
}

const GalleryRegistrar s_editor("groupedit", "editor", &ShootGroupEditor);
const GalleryRegistrar s_taken("groupedit", "name-taken", &ShootNameTaken);

} // namespace
