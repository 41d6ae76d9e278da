#pragma once

class CUserLoginDialog;
class QDialog;
class QString;

// What the programs that drive the program for tests, benchmarks and shots share: one line per event on
// standard output, and the answers to the login dialog and to any other dialog.

void DriverSay(const QString& strLine);
// Types the user in: as the first user (the Super User) when the dialog registers one.
void DriverFillLogin(CUserLoginDialog* pDialog, const QString& strUser, const QString& strPassword);
// Presses login; a refusal is reported ("dialog: login refused") and the dialog rejected.
void DriverSubmitLogin(CUserLoginDialog* pDialog);
// "dialog: TITLE | TEXTS" with its visible texts, then closed; the question whether to start on a small
// screen is accepted.
void DriverReportAndClose(QDialog* pDialog);
