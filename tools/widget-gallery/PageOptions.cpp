// The system options dialog on each of its pages, over the gallery's site with the Super User signed
// in and a few settings filled in.
#include "Gallery.h"

#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Login/CSystemOptionWidget.h"
#include "Public/CSingleton.h"

#include <QDir>

namespace
{

// Writes into the parameter objects held by the shared manager, so the values outlast the shot.
// Each call writes the same ones, which lets the four pages be taken in any order.
void FillOptions()
{
    Vexmira::CSystemParamMgr& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    Vexmira::CSystemParam& system = *params.GetSystemParam();
    const std::string home = QDir::homePath().toStdString();
    system.SetVideoFile(home + "/Vexmira/Record");
    system.SetCaptureFile(home + "/Vexmira/Capture");
    system.SetDeviceConfigFile(home + "/Vexmira/Config");
    system.SetMotionSoundFile("Sound/motion.wav");
    system.SetVideoAbnormalSoundFile("Sound/video-abnormal.wav");
    system.SetAlarmInputSoundFile("Sound/alarm-input.wav");
    system.SetDeviceAbnormalSoundFile("Sound/device-abnormal.wav");
    system.SetAutoSyncTime(true);
    system.SetSyncTime("02:30:00");
    Vexmira::CEmailParam& email = *params.GetEmailParam();
    email.SetSMTPAddr("smtp.example.com");
    email.SetSMTPPort(587);
    email.SetSMTPUserName("desk");
    email.SetEmailFrom("desk@example.com");
    email.SetEmailTo("guard@example.com");
    email.SetSSL(true);
}

QImage ShootOptions(int iPage)
{
    PrepareGallerySite(true);
    FillOptions();
    // The language row as the program fills it with the languages built.
    CSystemOptionWidget::ViewHooks hooks;
    // Each pair is a language's number and its name in that language. The numbers have a gap, 0, 1
    // and then 6, so a number must not be taken for a row: Français is the third entry but carries
    // 6.
    hooks.languages = [] {
        return std::vector<std::pair<int, QString>>{{0, "English"}, {1, "简体中文"}, {6, "Français"}};
    };
    // The hooks belong to the class, not to one dialog, and are set before the dialog is built so
    // that they are there from its constructor on.
    CSystemOptionWidget::SetViewHooks(hooks);
    CSystemOptionWidget dialog;
    dialog.OnShowSystemOption(iPage);
    return GrabWithPopups(&dialog);
}

// Each lambda fixes one page number, from 0 to 3, because the registrar takes a function without
// arguments.
const GalleryRegistrar s_options0("options", "0-general", [] { return ShootOptions(0); });
const GalleryRegistrar s_options1("options", "1-file", [] { return ShootOptions(1); });
const GalleryRegistrar s_options2("options", "2-alarm-sound", [] { return ShootOptions(2); });
const GalleryRegistrar s_options3("options", "3-email", [] { return ShootOptions(3); });

} // namespace
