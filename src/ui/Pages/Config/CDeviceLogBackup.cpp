/*
 * Shows a fixed-size dialog for backing up a device's logs and holds the login and record passed
 * in. SetBackupParam only stores these two, and LoadBackupDevices then empties the list, disables
 * both buttons and puts the failure message in the status label.
 */
#include "CDeviceLogBackup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

CDeviceLogBackup::CDeviceLogBackup(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pForm);
    m_pDevices = new QListWidget(pForm);
    m_pStatus = new QLabel(pForm);
    m_pStatus->setWordWrap(true);
    auto* pButtons = new QHBoxLayout();
    m_pStart = new QPushButton(tr("Start Backup"), pForm);
    m_pStop = new QPushButton(tr("Stop Backup"), pForm);
    pButtons->addStretch();
    pButtons->addWidget(m_pStart);
    pButtons->addWidget(m_pStop);
    pLayout->addWidget(new QLabel(tr("Backup Device:"), pForm));
    pLayout->addWidget(m_pDevices);
    pLayout->addWidget(m_pStatus);
    pLayout->addLayout(pButtons);
    SetContentWidget(pForm);
    // The form brings its own start and stop buttons, so the base dialog's OK button is hidden.
    SetOkBtnVisible(false);
    setFixedSize(396, 271);
    m_pStart->setEnabled(false);
    m_pStop->setEnabled(false);
}

void CDeviceLogBackup::SetBackupParam(int32_t lUserID, const uint8_t* pRecord)
{
    m_lUserID = lUserID;
    // Copies the full 196 bytes, so a non-null pRecord must point to at least that many; null
    // keeps the record already held.
    if (pRecord != nullptr)
        std::memcpy(m_aRecord.data(), pRecord, m_aRecord.size());
}

// The devices give this client no list of their backup devices, so no backup can be started.
void CDeviceLogBackup::LoadBackupDevices()
{
    m_pDevices->clear();
    m_pStart->setEnabled(false);
    m_pStop->setEnabled(false);
    m_pStatus->setText(tr("Failed to get available backup disk information!"));
}

QString CDeviceLogBackup::StatusText() const
{
    return m_pStatus->text();
}
