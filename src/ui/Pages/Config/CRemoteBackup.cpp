/*
 * Builds a backup dialog that shows the space needed and keeps the caller's block. SetBackupFiles
 * or SetBackupPictures has to run before SetMode, which renders the label once from the size
 * stored at that moment.
 */
#include "CRemoteBackup.h"

#include <QLabel>
#include <QVBoxLayout>

CRemoteBackup::CRemoteBackup(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pForm);
    m_pSpace = new QLabel(pForm);
    // The device lists no backup media to this client.
    m_pMedia = new QLabel(tr("Failed to get available backup disk information!"), pForm);
    m_pMedia->setWordWrap(true);
    pLayout->addWidget(m_pSpace);
    pLayout->addWidget(m_pMedia);
    SetContentWidget(pForm);
    SetOkBtnText(tr("Backup"));
    SetOkBtnEnable(false);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CRemoteBackup::OnBackup);
}

void CRemoteBackup::SetBackupFiles(int32_t lUserID, uint32_t nSizeMb, const std::vector<uint8_t>& vecBlock)
{
    m_lUserID = lUserID;
    m_nSize = nSizeMb;
    m_vecBlock = vecBlock;
    // A shorter block is padded with zeros and a longer one cut, so Block() then returns exactly
    // FILES_BLOCK bytes.
    m_vecBlock.resize(FILES_BLOCK, 0);
}

void CRemoteBackup::SetBackupPictures(int32_t lUserID, uint32_t nSizeKb, const std::vector<uint8_t>& vecBlock)
{
    m_lUserID = lUserID;
    m_nSize = nSizeKb;
    m_vecBlock = vecBlock;
    m_vecBlock.resize(PICTURES_BLOCK, 0);
}

void CRemoteBackup::SetMode(int iMode)
{
    m_iMode = iMode;
    m_pSpace->setText(SpaceText());
}

QString CRemoteBackup::SpaceText() const
{
    // File sizes are already in MB; picture sizes are in KB, so 1536 shows as 1.50 and 5 is raised
    // to 0.01 instead of showing 0.00.
    const QString strSize =
        m_iMode == 1 ? QString::number(m_nSize) : QString::number(std::max(0.01, m_nSize / 1024.0), 'f', 2);
    return tr("Space required for backup:") + strSize + QStringLiteral("MB");
}

// Without media nothing can be sent: the button stays disabled.
void CRemoteBackup::OnBackup() {}
