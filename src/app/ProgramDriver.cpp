/*
 * Answers dialogs without an operator and reports to standard output through DriverSay. For a
 * login, DriverFillLogin has to run before DriverSubmitLogin, which presses login on whatever the
 * form holds.
 */
#include "ProgramDriver.h"

#include "Login/CUserLoginDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>

void DriverSay(const QString& strLine)
{
    std::printf("%s\n", strLine.toUtf8().constData());
    // Standard output into a pipe is block-buffered, so without the flush a reader would get the
    // lines late.
    std::fflush(stdout);
}

void DriverFillLogin(CUserLoginDialog* pDialog, const QString& strUser, const QString& strPassword)
{
    Ui::UserLoginWidget* pForm = pDialog->Form();
    if (pDialog->IsRegistering())
    {
        pForm->m_pEditUserName->setText(strUser);
        pForm->pVerPassword->setText(strPassword);
    }
    else
    {
        pForm->pUserComboBox->setEditText(strUser);
    }
    pForm->pPassword->setText(strPassword);
}

void DriverSubmitLogin(CUserLoginDialog* pDialog)
{
    pDialog->OnLogin();
    // A dialog still visible after OnLogin() returns counts as refused.
    if (pDialog->isVisible())
    {
        DriverSay("dialog: login refused");
        pDialog->reject();
    }
}

void DriverReportAndClose(QDialog* pDialog)
{
    QStringList lstTexts;
    for (const QLabel* pLabel : pDialog->findChildren<QLabel*>())
    {
        // With labels "A" and "B" showing under the title "T" the line is "dialog: T | A | B";
        // with none it ends after the separator.
        if (!pLabel->text().isEmpty() && pLabel->isVisible())
            lstTexts << pLabel->text();
    }
    DriverSay("dialog: " + pDialog->windowTitle() + " | " + lstTexts.join(" | "));
    // A virtual screen may be small: start anyway, in whatever language the question is asked.
    if (lstTexts.contains(QCoreApplication::translate(
            "CVexmiraApplication",
            "Display resolution less than 1024*768,are you sure to start the program?")))
        pDialog->accept();
    else
        pDialog->reject();
}
