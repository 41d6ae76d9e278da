// Base dialog, message boxes, notices, wait, input and log-backup dialogs, file chooser, snapshot viewer.
#include "Gallery.h"

#include "Public/CBaseDialog.h"
#include "Public/CFileDialog.h"
#include "Public/CInformationDlg.h"
#include "Public/CInputInfoDlg.h"
#include "Public/CLogBackup.h"
#include "Public/CMutiroleDialog.h"
#include "Public/CPathComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"
#include "Public/CWarningDlg.h"
#include "Public/ChaseDialog.h"
#include "Public/SnapShotDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace
{

// A small settings form of the kind most dialogs carry.
QWidget* DemoForm()
{
    // The form has no parent yet, and the fields need none: adding them to its layout makes them
    // its children.
    auto* pForm = new QWidget;
    auto* pLayout = new QFormLayout(pForm);
    auto* pName = new QLineEdit("Parking entrance");
    auto* pAddress = new QLineEdit("192.0.2.10");
    auto* pPort = new QSpinBox;
    // The range must come before the value: a spin box starts with 0 to 99 and would cut 8000 down
    // to 99.
    pPort->setRange(1, 65535);
    pPort->setValue(8000);
    pLayout->addRow("Device name:", pName);
    pLayout->addRow("Address:", pAddress);
    pLayout->addRow("Port:", pPort);
    pLayout->addRow("", new QCheckBox("Log in when the client starts"));
    return pForm;
}

// Common body of the base dialog shots. The caller chooses the bottom frame, left button, button
// wording, title and OK state; the size is fixed, so the pictures can be compared.
QImage ShootBaseDialog(bool bBottom, bool bLeft, bool bYesNo, const QString& strTitle, bool bOkEnabled)
{
    // The last argument is the reverse of bYesNo: the Yes/No shot passes false here, the others
    // true.
    CBaseDialog dialog(nullptr, bBottom, true, true, bLeft, !bYesNo);
    dialog.SetTitle(strTitle);
    dialog.SetCloseBtnVisible(true);
    dialog.SetContentWidget(DemoForm());
    dialog.SetOkBtnEnable(bOkEnabled);
    dialog.resize(436, 260);
    return GrabWithPopups(&dialog);
}

QImage ShootBase1()
{
    return ShootBaseDialog(true, false, false, "Modify Device", true);
}
const GalleryRegistrar s_base1("basedialog", "default", &ShootBase1);
QImage ShootBase2()
{
    return ShootBaseDialog(false, false, false, "Device Information", true);
}
const GalleryRegistrar s_base2("basedialog", "no-bottom-frame", &ShootBase2);
QImage ShootBase3()
{
    return ShootBaseDialog(true, true, true, "Add Device", true);
}
const GalleryRegistrar s_base3("basedialog", "left-button-yes-no", &ShootBase3);
QImage ShootBase4()
{
    // Much longer than a dialog 436 wide can show in its title bar, which is the point of this
    // state.
    return ShootBaseDialog(true, false, false,
                           "Remote configuration of the parking entrance camera on the north gate recorder",
                           true);
}
const GalleryRegistrar s_base4("basedialog", "long-title-cut", &ShootBase4);
QImage ShootBase5()
{
    return ShootBaseDialog(true, false, false, "Modify Device", false);
}
const GalleryRegistrar s_base5("basedialog", "ok-disabled", &ShootBase5);

// One flag decides both title and bottom frame: a question is titled Confirm and has the frame,
// anything else is titled Prompt and has none.
QImage ShootBox(bool bQuestion, const QString& strText)
{
    CWarningDlg box;
    box.SetTitle(bQuestion ? "Confirm" : "Prompt");
    box.SetText(strText);
    box.SetCloseBtnVisible(true);
    box.SetBottomFrameVisible(bQuestion);
    return GrabWithPopups(&box);
}

QImage ShootBox1()
{
    return ShootBox(false, "Saved successfully.");
}
const GalleryRegistrar s_box1("messagebox", "info", &ShootBox1);
QImage ShootBox2()
{
    return ShootBox(true, "Are you sure to delete the selected device?");
}
const GalleryRegistrar s_box2("messagebox", "question", &ShootBox2);
QImage ShootBox3()
{
    return ShootBox(false,
                    "The device 192.0.2.10 did not answer within 15 seconds; check its network cable.");
}
const GalleryRegistrar s_box3("messagebox", "long-text", &ShootBox3);
QImage ShootBox4()
{
    // The tags must appear letter for letter. Read as rich text, they would vanish, Lobby would
    // turn bold and a broken picture would show.
    return ShootBox(false, "Camera <b>Lobby</b> <img src='x'> is offline.");
}
const GalleryRegistrar s_box4("messagebox", "markup-as-text", &ShootBox4);

QImage ShootNotice1()
{
    CInformationDlg::ShowInformation("Camera 'Lobby' starts preview failed. Error code is 7.", nullptr,
                                     false);
    // ShowInformation is not asked for the window; it is fetched through Current() instead. The
    // picture is taken into a local before the notice is deleted, and the delete keeps it out of
    // the next shot.
    CInformationDlg* p = CInformationDlg::Current();
    const QImage img = GrabWithPopups(p);
    delete p;
    return img;
}
const GalleryRegistrar s_notice1("notice", "text", &ShootNotice1);
QImage ShootNotice2()
{
    // The path serves as the notice's text, and the last argument, true here and false in the
    // plain notice, selects the link form. Nothing in this function creates the file.
    CInformationDlg::ShowInformation(QDir::tempPath() + "/vx-gallery/Record/Camera01_20261213.mp4", nullptr,
                                     true);
    CInformationDlg* p = CInformationDlg::Current();
    const QImage img = GrabWithPopups(p);
    delete p;
    return img;
}
const GalleryRegistrar s_notice2("notice", "link", &ShootNotice2);
QImage ShootNotice3()
{
    CSnapshotInfoWnd::ShowSnapshot(DemoPicturePath(), nullptr);
    CSnapshotInfoWnd* p = CSnapshotInfoWnd::Current();
    const QImage img = GrabWithPopups(p);
    delete p;
    return img;
}
const GalleryRegistrar s_notice3("notice", "snapshot", &ShootNotice3);
QImage ShootNotice4()
{
    // A path that leads to no file, so the window has no picture to load.
    CSnapshotInfoWnd::ShowSnapshot("/nonexistent/Camera02_20261213.jpg", nullptr);
    CSnapshotInfoWnd* p = CSnapshotInfoWnd::Current();
    const QImage img = GrabWithPopups(p);
    delete p;
    return img;
}
const GalleryRegistrar s_notice4("notice", "snapshot-missing", &ShootNotice4);

QImage ShootChase1()
{
    ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Upgrading database", true);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_chase1("chase", "with-cancel", &ShootChase1);
QImage ShootChase2()
{
    ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Importing devices", false);
    // Lets events run for a while first, so this picture is taken later in the dialog's life than
    // the one with the cancel button.
    Settle(400);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_chase2("chase", "no-cancel", &ShootChase2);

QImage ShootInput1()
{
    CInputInfoDlg dialog;
    dialog.SetTitle("Add Group");
    dialog.SetCloseBtnVisible(true);
    dialog.show();
    Settle();
    // OK is pressed with the name still empty. The dialog is already on screen, so the refusal
    // shows as it would to a user.
    dialog.ClickedOKBtn();
    // The tip is passed beside the dialog so that it appears in the same picture. It is deleted
    // afterwards, or it could linger into a later shot.
    const QImage img = GrabWithPopups(&dialog, {CToolLabel::Instance()});
    delete CToolLabel::Instance();
    return img;
}
const GalleryRegistrar s_input1("inputinfo", "empty-refused", &ShootInput1);
QImage ShootInput2()
{
    CInputInfoDlg dialog;
    dialog.SetTitle("Preset Name");
    dialog.SetCloseBtnVisible(true);
    dialog.SetText("Gate");
    dialog.show();
    Settle();
    // The slash goes in only after the dialog is shown with a valid name, so the picture has the
    // reaction to a change and not the starting state.
    dialog.NameEdit()->setText("Gate/2");
    const QImage img = GrabWithPopups(&dialog, {CToolLabel::Instance()});
    delete CToolLabel::Instance();
    return img;
}
const GalleryRegistrar s_input2("inputinfo", "forbidden-character", &ShootInput2);

QImage ShootBackup1()
{
    CLogBackup dialog;
    dialog.show();
    Settle();
    // Accepts at once with no path chosen; the refusal comes up as a tip, grabbed and deleted as
    // in the input dialog shots.
    dialog.OnAccepted();
    const QImage img = GrabWithPopups(&dialog, {CToolLabel::Instance()});
    delete CToolLabel::Instance();
    return img;
}
const GalleryRegistrar s_backup1("logbackup", "empty-path-refused", &ShootBackup1);
QImage ShootBackup2()
{
    CLogBackup dialog;
    // The first item added to an empty combo box becomes the current one, so no selection call is
    // needed.
    dialog.PathBox()->addItem(QDir::tempPath() + "/vx-gallery/OperationLog.xml");
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_backup2("logbackup", "with-path", &ShootBackup2);

QImage ShootMutirole()
{
    auto* pFrame = new CMutiroleDialog;
    auto* pLayout = new QFormLayout(pFrame);
    pLayout->addRow("Brightness:", new QSpinBox);
    pLayout->addRow("Contrast:", new QSpinBox);
    pFrame->resize(320, 160);
    // What ExecInDialog shows, without running its loop.
    CBaseDialog host(nullptr, true, true, true, false, true);
    // Room for the dialog's frame around the content: 320 x 160 grows to 360 x 260.
    host.resize(pFrame->size() + QSize(40, 100));
    host.SetContentWidget(pFrame);
    host.SetTitle("Image Parameters");
    host.SetCloseBtnVisible(true);
    return GrabWithPopups(&host);
}
const GalleryRegistrar s_mutirole("mutirole", "in-dialog", &ShootMutirole);

// The chooser is modal: the hook grabs it from inside its loop into the image its anchor names.
void GrabChooserInto(QWidget& anchor, QImage* pImg)
{
    // The hook captures nothing, so the image's address travels as a property of the anchor. The
    // image must therefore outlive the chooser.
    anchor.setProperty("shot", QVariant::fromValue<void*>(pImg));
    CFileDialog::SetChooserHook(
        [](CFileDialog* pDialog, QFileDialog*)
        {
            // Queued, so the grab waits until the chooser's own event loop runs; called directly
            // it would come before the chooser is on screen. With the dialog as context, the call
            // is dropped if the dialog is gone first.
            QMetaObject::invokeMethod(
                pDialog,
                [pDialog]
                {
                    Settle(300);
                    QWidget* pAnchor = pDialog->parentWidget();
                    // The chooser's parent may be a widget deep inside the anchor, such as the
                    // path box of the log backup dialog, so the search climbs to the nearest
                    // ancestor carrying the property.
                    while (pAnchor != nullptr && !pAnchor->property("shot").isValid())
                        pAnchor = pAnchor->parentWidget();
                    if (pAnchor != nullptr)
                        *static_cast<QImage*>(pAnchor->property("shot").value<void*>()) =
                            GrabWithPopups(pDialog);
                    // Done even when no anchor was found: rejecting ends the modal loop, without
                    // which the opening call would not return.
                    pDialog->reject();
                },
                Qt::QueuedConnection);
        });
}

QImage ShootFile()
{
    QImage img;
    QWidget anchor;
    GrabChooserInto(anchor, &img);
    // Blocks until the hook rejects the chooser, so the image is filled when it returns. The
    // chosen name is of no interest here.
    CFileDialog::GetOpenFileName(&anchor, "Select File", QDir::tempPath() + "/vx-gallery",
                                 "Image Files(*.png *.jpg *.jpeg *.bmp)");
    // The hook is shared by all choosers; left in place, it would grab and reject the next one
    // too.
    CFileDialog::SetChooserHook(nullptr);
    return img;
}

// The log backup's chooser as an installer first meets it: no path yet, so it opens in the home folder,
// its file list in readable columns.
QImage ShootBackupChooser()
{
    QImage img;
    CLogBackup dialog;
    GrabChooserInto(dialog, &img);
    dialog.show();
    Settle();
    // Opening the path box's list brings up the chooser, with no path entered before. The hook
    // must already be set, and is removed once this call is back.
    dialog.PathBox()->showPopup();
    CFileDialog::SetChooserHook(nullptr);
    return img;
}
const GalleryRegistrar s_backupChooser("logbackup", "chooser", &ShootBackupChooser);
const GalleryRegistrar s_file("filedialog", "open", &ShootFile);

QImage ShootSnapshot()
{
    auto* pDialog = new SnapShotDialog;
    pDialog->show();
    Settle();
    // The picture is given to a window already shown and settled, so it is loaded into a viewer
    // that has its final size.
    pDialog->SetFilePath(DemoPicturePath());
    const QImage img = GrabWithPopups(pDialog);
    delete pDialog;
    return img;
}
const GalleryRegistrar s_snapshot("snapshotdialog", "picture", &ShootSnapshot);

} // namespace
