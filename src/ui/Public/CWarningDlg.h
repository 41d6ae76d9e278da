#pragma once

#include "CBaseDialog.h"

#include <memory>

namespace Ui
{
class CWarnDlgClass;
}

// The message box: an information icon and a one-line text, sized to fit the text.
class CWarningDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CWarningDlg(QWidget* pParent = nullptr);
    ~CWarningDlg() override;

    // Shown as plain text: messages quote device names and other outside text.
    void SetText(const QString& strText);
    QString GetText() const;

    void setVisible(bool bVisible) override;

private:
    // The smallest size that shows the text on its lines, never less than the box's own.
    void FitToText();

    std::unique_ptr<Ui::CWarnDlgClass> m_pUi;
};

// A message the user closes; 0 after the close button, 1 after Return.
int ShowInfoBox(const QString& strTitle, const QString& strText, QWidget* pParent = nullptr);
// A yes-or-no question; 1 after OK or Return, 0 after Cancel or the close button.
int ShowQuestionBox(const QString& strTitle, const QString& strText, QWidget* pParent = nullptr);
// Answers every message and question box in place of the user while it is set (tests); returns the
// hook it replaces. bQuestion tells a question from a message.
using MessageBoxHook = int (*)(const QString& strTitle, const QString& strText, bool bQuestion);
MessageBoxHook SetMessageBoxHook(MessageBoxHook pfnHook);
