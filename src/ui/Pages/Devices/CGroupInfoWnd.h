#pragma once

#include "Public/CInputInfoDlg.h"

#include <QString>

// The name dialog of the group editor, for a group (mode 0) or a camera (mode 1). The unchanged
// name closes it as cancelled; a group name another group has keeps it open.
class CGroupInfoWnd : public CInputInfoDlg
{
    Q_OBJECT

public:
    enum
    {
        GroupMode = 0,
        CameraMode = 1,
    };

    CGroupInfoWnd(QWidget* pParent, int iMode);

    // Fills the name field and remembers the text as the old name.
    void SetText(const QString& strText) override;

public slots:
    void OnSaveData();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void Refuse(const QString& strHint);

    int m_iMode;
    QString m_strOldName;
};
