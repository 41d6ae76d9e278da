#pragma once

#include <QFrame>

class CBaseDialog;

// A frame a page shows inside itself or, on request, modally inside a base dialog.
class CMutiroleDialog : public QFrame
{
    Q_OBJECT

public:
    explicit CMutiroleDialog(QWidget* pParent = nullptr);
    ~CMutiroleDialog() override;

    // 1 after OK, 0 after Cancel or the close button.
    int ExecInDialog(QWidget* pParent, const QString& strTitle);
    CBaseDialog* HostDialog() const { return m_pHostDialog; }
    // The base dialog the frame is shown in, made on first use with the frame as its content; without
    // buttons it has no bottom frame either.
    CBaseDialog* EnsureHostDialog(bool bButtons = true);

public slots:
    virtual void DialogCloseSlot();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    CBaseDialog* m_pHostDialog = nullptr;
};
