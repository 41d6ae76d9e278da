#pragma once

#include "Public/CBaseDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;

// The device's SOCKS proxy form. It holds no record: nothing is read or sent, and OK (or Return)
// closes it as Cancel does, so that nothing the operator typed looks stored.
class CSocksCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSocksCfg(QWidget* pParent = nullptr);
    ~CSocksCfg() override;

    QComboBox* VersionBox() const { return m_pcomboBox_Version; }
    QLineEdit* PortEdit() const { return m_plineEdit_Port; }
    QLineEdit* UsernameEdit() const { return m_plineEdit_Username; }
    QLineEdit* PasswordEdit() const { return m_plineEdit_Password; }

public slots:
    void OnVersionChanged(int iIndex);

private:
    QCheckBox* m_pcheckBox_EnableSOCKS = nullptr;
    QComboBox* m_pcomboBox_Version = nullptr;
    QLineEdit* m_plineEdit_Address = nullptr;
    QLineEdit* m_plineEdit_Port = nullptr;
    QLabel* m_plabel_Username = nullptr;
    QLineEdit* m_plineEdit_Username = nullptr;
    QLabel* m_plabel_Password = nullptr;
    QLineEdit* m_plineEdit_Password = nullptr;
    QTextEdit* m_ptextEdit_LocalAddress = nullptr;
};
