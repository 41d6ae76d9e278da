#pragma once

#include "Public/CBaseDialog.h"

class QCheckBox;
class QListWidget;
class QStackedWidget;

// "System Option": a page list on the left (General, File, Alarm Sound, Email) and the chosen page.
// The caller selects the page by its row before running the dialog.
class CSystemOptionWidget : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSystemOptionWidget(QWidget* pParent = nullptr);

    void SetCurrentRow(int iRow);
    int CurrentRow() const;

public slots:
    void OnOk();

private:
    QWidget* MakeGeneralPage();
    QWidget* MakePathPage(const QList<QPair<QString, QString>>& rows);

    QListWidget* m_pPageList;
    QStackedWidget* m_pPages;
    QCheckBox* m_pAutoLogin = nullptr;
    QCheckBox* m_pResumePreview = nullptr;
};
