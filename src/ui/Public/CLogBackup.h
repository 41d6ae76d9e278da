#pragma once

#include "CBaseDialog.h"

#include <memory>

class CPathComboBox;

namespace Ui
{
class UiLogBackup;
}

// "Backup Log": asks for the XML file a log is exported into; the receiver of SignalAccepted writes it.
class CLogBackup : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CLogBackup(QWidget* pParent = nullptr);
    ~CLogBackup() override;

    CPathComboBox* PathBox() const;

signals:
    void SignalAccepted(const QString& strPath);

public slots:
    void OnAccepted();

private:
    std::unique_ptr<Ui::UiLogBackup> m_pUi;
};
