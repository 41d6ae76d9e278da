// Line edits, combo boxes, the balloon and validators.
#include "Gallery.h"

#include "Public/CComboBox.h"
#include "Public/CFilterComboBox.h"
#include "Public/CFilterLineEdit.h"
#include "Public/CIconButton.h"
#include "Public/CListView.h"
#include "Public/CPasswordLineEdit.h"
#include "Public/CPathComboBox.h"
#include "Public/CRegExpValidator.h"
#include "Public/CScheduleComBoBox.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"

#include <QCursor>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace
{

// A panel of rows, as the configuration pages lay out their fields.
// after runs once the panel shows; popups names what lies over it then.
QImage ShootRows(const QList<QPair<QString, QWidget*>>& rows, const std::function<void()>& after = {},
                 const std::function<QList<QWidget*>()>& popups = {})
{
    // addRow gives each field to the panel, which deletes them all when this function returns.
    // Callers can therefore create fields without a parent, but must not touch them after the
    // call.
    QWidget panel;
    auto* pLayout = new QFormLayout(&panel);
    for (const auto& row : rows)
    {
        pLayout->addRow(row.first, row.second);
    }
    panel.resize(420, panel.sizeHint().height() + 10);
    panel.show();
    Settle();
    // An empty std::function tests false, so shots without a follow-up step skip it. The second
    // Settle lets the effects of that step reach the screen.
    if (after)
    {
        after();
        Settle();
    }
    // popups is called this late because a pop-up may not exist until after() has run; a
    // ready-made list would have to name it too early.
    return GrabWithPopups(&panel, popups ? popups() : QList<QWidget*>());
}

QImage ShootEdits()
{
    auto* pNormal = new QLineEdit("Parking entrance");
    auto* pHover = new QLineEdit("Hovered field");
    auto* pDisabled = new QLineEdit("Disabled field");
    pDisabled->setEnabled(false);
    auto* pPassword = new CPasswordLineEdit;
    pPassword->setText("secret12");
    auto* pValidate = new CValidateLineEdit;
    pValidate->setText("Camera 01");
    return ShootRows({{"Normal:", pNormal},
                      {"Hover:", pHover},
                      {"Disabled:", pDisabled},
                      {"Password:", pPassword},
                      {"Name:", pValidate}},
                     [pHover]
                     {
                         // Moving the cursor alone may bring no enter event in time. Styles read
                         // the hover state from WA_UnderMouse, so it is set by hand and a repaint
                         // is requested.
                         QCursor::setPos(pHover->mapToGlobal(pHover->rect().center()));
                         pHover->setAttribute(Qt::WA_UnderMouse);
                         pHover->update();
                     });
}
const GalleryRegistrar s_edits("lineedit", "states", &ShootEdits);

QImage ShootRefusal()
{
    auto* pValidate = new CValidateLineEdit;
    pValidate->setText("Gate");
    // The valid name is in place before the panel shows, and the refused one is set afterwards,
    // when the field has a screen position for the balloon to point at.
    const QImage img = ShootRows(
        {{"Group name:", pValidate}, {"Remark:", new QLineEdit}},
        [pValidate] { pValidate->setText("Gate:2"); },
        [] { return QList<QWidget*>{CToolLabel::Instance()}; });
    // Deleted only after the grab, so the picture has the balloon and the next shot starts without
    // it.
    delete CToolLabel::Instance();
    return img;
}
const GalleryRegistrar s_refusal("lineedit", "refusal-balloon", &ShootRefusal);

QImage ShootFilter()
{
    auto* pEmpty = new CFilterLineEdit;
    auto* pTyped = new CFilterLineEdit;
    pTyped->setText("park");
    // Sets the icon to full opacity directly, so the picture does not depend on when the button
    // would reach it.
    pTyped->Button(CFancyLineEdit::Right)->SetIconOpacity(1.0f);
    return ShootRows({{"Filter:", pEmpty}, {"Filter:", pTyped}});
}
const GalleryRegistrar s_filter("lineedit", "filter-empty-and-typed", &ShootFilter);

QImage ShootLimit()
{
    auto* pEdit = new QLineEdit;
    // Set before the text, so that the text passes through it. The 16 letters are one byte each,
    // and with a limit of 11 the note expects "abcdefghijk". The edit is the validator's parent
    // and deletes it.
    pEdit->setValidator(new CRegExpValidator(11, pEdit));
    pEdit->setText("abcdefghijklmnop");
    auto* pNote = new QLabel("Typed 16 characters; the field keeps 11 bytes.");
    return ShootRows({{"User name:", pEdit}, {"", pNote}});
}
const GalleryRegistrar s_limit("lineedit", "byte-limit-11", &ShootLimit);

QImage ShootCombos()
{
    auto* pCombo = new CComboBox;
    pCombo->AddItem("Main stream", "Best picture");
    pCombo->AddItem("Sub stream", "Less bandwidth");
    auto* pPath = new CPathComboBox;
    // Set on the enabled box alone; the disabled one below keeps the mode it was created with.
    pPath->SetPathMode(CPathComboBox::Directory);
    pPath->addItem("/home/operator/Vexmira/Captures/");
    auto* pPathOff = new CPathComboBox;
    pPathOff->addItem("/home/operator/Vexmira/Record/");
    pPathOff->setEnabled(false);
    auto* pSchedule = new CScheduleComBoBox;
    pSchedule->addItem("All-day template");
    auto* pScheduleOff = new CScheduleComBoBox;
    pScheduleOff->addItem("Weekday template");
    pScheduleOff->setEnabled(false);
    return ShootRows({{"Stream:", pCombo},
                      {"Capture folder:", pPath},
                      {"Record folder:", pPathOff},
                      {"Schedule:", pSchedule},
                      {"Schedule (off):", pScheduleOff}});
}
const GalleryRegistrar s_combos("combobox", "states", &ShootCombos);

QImage ShootCompletion()
{
    auto* pFilter = new CFilterComboBox;
    pFilter->addItems({"Lobby", "Parking north", "Parking south", "Gate", "Loading bay", "Warehouse"});
    return ShootRows(
        {{"Camera:", pFilter}, {"Remark:", new QLineEdit}},
        [pFilter]
        {
            pFilter->lineEdit()->setText("park");
            // setText emits textChanged but not textEdited, which Qt keeps for changes made by the
            // user, so the signal is sent by hand. Two of the six names contain "park" when case
            // is ignored.
            emit pFilter->lineEdit()->textEdited("park");
        },
        [pFilter] { return QList<QWidget*>{pFilter->CompletionList()}; });
}
const GalleryRegistrar s_completion("combobox", "filter-completion", &ShootCompletion);

QImage ShootBalloon()
{
    // Above the highest port, 65535, to suit the message. A plain line edit checks nothing, so the
    // balloon is raised by a direct call at the field's top left corner.
    auto* pPort = new QLineEdit("70000");
    const QImage img = ShootRows(
        {{"Port:", pPort}, {"Address:", new QLineEdit("192.0.2.10")}},
        [pPort]
        { CToolTip::ShowText(pPort->mapToGlobal(QPoint(0, 0)), "Port range is 1 to 65535.", nullptr); },
        [] { return QList<QWidget*>{CToolLabel::Instance()}; });
    delete CToolLabel::Instance();
    return img;
}
const GalleryRegistrar s_balloon("tooltip", "long-message", &ShootBalloon);

} // namespace
