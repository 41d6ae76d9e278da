/*
 * Builds the modal About box from a Qt Designer form and flips the device SDK's file log.
 * CreateAboutDialog hands a finished dialog to its caller, who owns it; RunAboutDialog keeps that
 * ownership in a local variable, so the dialog is destroyed when exec has returned.
 * SwitchSdkFileLog is independent of both and remembers its state for the life of the process.
 */
#include "AboutDialog.h"

#include "ui_pAboutWnd.h"

#include "Public/CBaseDialog.h"
#include "Public/ClientConfigList.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/Utilities/Utilities.h"
#include <quadrel/Quadrel.h>

#include <QPushButton>

std::unique_ptr<CBaseDialog> CreateAboutDialog(QWidget* pParent, std::function<void()> onLogoDoubleClicked)
{
    auto pDialog = std::make_unique<CBaseDialog>(pParent, false, true, true, false, true);
    pDialog->SetTitle(QCoreApplication::translate("pAboutWnd", "About"));
    pDialog->SetCloseBtnVisible(true);
    const int iVersionType =
        Vexmira::CSingleton<ClientConfigList>::GetInstance()->ReadInt(ClientConfigList::VersionType, 0);
    // The form's widgets belong to the form; the generated struct only names them here.
    auto* pForm = new QWidget(pDialog->GetContentFrame());
    Ui::pAboutWnd ui;
    Ui::pAboutWnd* pUi = &ui;
    pUi->setupUi(pForm);
    pDialog->SetContentWidget(pForm);
    // Hiding the rights line goes with 20 pixels less: edition 1 opens 180 high, the others 200.
    int iHeight = 200;
    if (iVersionType == 1)
    {
        pUi->m_pRightsLabel->hide();
        iHeight = 180;
    }
    pUi->label_8->setText(pUi->label_8->text() + " build20121226_27");
    // Receiver of both connections: it stays valid when the unique_ptr moves to the caller, and Qt
    // drops the connections with the dialog.
    CBaseDialog* pRaw = pDialog.get();
    QObject::connect(pUi->m_pOkBtn, &QPushButton::clicked, pRaw, &QDialog::accept);
    if (onLogoDoubleClicked)
        QObject::connect(pUi->label, &CLabel::SignalDoubleClicked, pRaw, std::move(onLogoDoubleClicked));
    pDialog->resize(520, iHeight);
    return pDialog;
}

void RunAboutDialog(QWidget* pParent, std::function<void()> onLogoDoubleClicked)
{
    std::unique_ptr<CBaseDialog> pDialog = CreateAboutDialog(pParent, std::move(onLogoDoubleClicked));
    pDialog->exec();
}

bool SwitchSdkFileLog()
{
    static bool s_bOn = false;
    s_bOn = !s_bOn;
    const std::string strFolder = Vexmira::GetExeDir() + "log/quadrel/";
    Vexmira::MakePrivateDir(strFolder);
    QDR_SetLogToFile(s_bOn ? 3 : 0, strFolder.c_str(), QDR_TRUE);
    return s_bOn;
}
