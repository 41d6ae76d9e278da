/*
 * Asks for a folder and saves the given pictures into a subfolder named after the device address
 * and the channel. OnExport checks the path, creates the subfolder and lets Download fetch and
 * write the files behind a wait dialog. The dialog accepts only if every picture arrived;
 * otherwise it stays open with the reason in the status line.
 */
#include "CExportPicture.h"

#include "Public/CPathComboBox.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/OffGuiThread.h"

#include <quadrel/Quadrel.h>

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace
{

// Longest folder name in UTF-8 bytes, the usual limit for a single name on Linux file systems.
constexpr qsizetype NAME_BYTES = 255;

// Writes the picture whole into a file of the user's; a link in its place is refused.
bool WritePicture(const std::string& strPath, const std::vector<char>& vecBytes, size_t nBytes)
{
    // No wait on a FIFO put in its place, and nothing but a regular file is written.
    const int fd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // O_TRUNC is left out of the open on purpose of order: the file is emptied only once fstat has
    // shown it to be a regular one.
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    // fstat looks at the open descriptor and not at the path, so the file checked is the one
    // written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) != 0)
    {
        ::close(fd);
        return false;
    }
    size_t nDone = 0;
    while (nDone < nBytes)
    {
        const ssize_t n = ::write(fd, vecBytes.data() + nDone, nBytes - nDone);
        if (n <= 0)
            break;
        nDone += static_cast<size_t>(n);
    }
    // A late write error may show up only in close, so its result counts as well.
    return ::close(fd) == 0 && nDone == nBytes;
}

// How many of the pictures reached the folder.
int Download(int32_t lUserID, const std::vector<Vexmira::tagRemotePicture>& vecPictures,
             const std::string& strFolder)
{
    int iDone = 0;
    for (size_t i = 0; i < vecPictures.size(); ++i)
    {
        const Vexmira::tagRemotePicture& picture = vecPictures[i];
        // Brings the size the device gave into 0 to the maximum before memory is taken for it; -5
        // becomes 0.
        const size_t nSize = std::min<size_t>(static_cast<size_t>(std::max(picture.iSize, 0)),
                                              Vexmira::CRemotePictureSearch::MAX_PICTURE_BYTES);
        std::vector<char> vecBytes(nSize);
        uint32_t nReturned = 0;
        // A picture that cannot be fetched is passed over and the rest still run; the count
        // returned then falls short.
        if (!QDR_GetPicture_V30(lUserID, picture.strFileName.c_str(), vecBytes.data(),
                                static_cast<uint32_t>(vecBytes.size()), &nReturned))
            continue;
        const std::string strName = Vexmira::CRemotePictureSearch::SafePictureName(picture.strFileName);
        // A name with nothing usable left falls back to the position in the list, such as
        // picture_3.jpg, which keeps several of them apart.
        const std::string strPath =
            strFolder + "/" + (strName.empty() ? "picture_" + std::to_string(i) : strName) + ".jpg";
        // Writes what actually arrived, but no more than the buffer holds.
        if (WritePicture(strPath, vecBytes, std::min<size_t>(nReturned, vecBytes.size())))
            ++iDone;
    }
    return iDone;
}

} // namespace

CExportPicture::CExportPicture(const std::vector<Vexmira::tagRemotePicture>& vecPictures,
                               uint32_t nTotalBytes, int32_t lUserID, const QString& strChannel,
                               const QString& strAddress, QWidget* pParent)
    : CBaseDialog(pParent), m_vecPictures(vecPictures), m_lUserID(lUserID), m_strChannel(strChannel),
      m_strAddress(strAddress)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    m_pFolder = new CPathComboBox(pForm);
    m_pFolder->SetPathMode(CPathComboBox::Directory);
    m_pFolder->SetCaption(tr("Export Picture"));
    m_pStatus = new QLabel(pForm);
    m_pStatus->setWordWrap(true);
    pLayout->addRow(tr("Picture Number:"), new QLabel(QString::number(vecPictures.size()), pForm));
    // Whole KB, rounded down but at least 1: 3000 bytes show as 2, 500 bytes as 1.
    pLayout->addRow(tr("Size(KB):"),
                    new QLabel(QString::number(std::max<uint32_t>(nTotalBytes >> 10, 1)), pForm));
    pLayout->addRow(tr("Save Path:"), m_pFolder);
    pLayout->addRow(m_pStatus);
    SetContentWidget(pForm);
    setFixedSize(460, 220);
    SetOkBtnText(tr("Export"));
    SetOkBtnEnable(!vecPictures.empty());
    // OnExport calls accept() itself, so that a failed export leaves the dialog open.
    SetAutoAccept(false);
    SetFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CExportPicture::OnExport);
}

// Makes a single folder name out of two texts that may hold anything. Separators, control
// characters and invisible format characters become "_", so "dev" and "a/b" give "dev_a_b" and no
// extra folder level.
QString CExportPicture::SafeFolderName(const QString& strAddress, const QString& strChannel)
{
    QString strName = strAddress.trimmed() + QLatin1Char('_') + strChannel.trimmed();
    for (QChar& c : strName)
    {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            c = QLatin1Char('_');
    }
    // Repeats until no pair of dots is left, so the name cannot lead to the parent folder; "a...b"
    // becomes "a_.b".
    while (strName.contains(QStringLiteral("..")))
        strName.replace(QStringLiteral(".."), QStringLiteral("_"));
    // A cut must not split a character: drop whole characters until the name fits.
    while (strName.toUtf8().size() > NAME_BYTES)
        strName.chop(1);
    if (strName.isEmpty() || strName == QStringLiteral("."))
        strName = QStringLiteral("_");
    return strName;
}

// Leaves the given folder as the only entry and selects it, so that Folder returns it.
void CExportPicture::SetFolder(const QString& strFolder)
{
    m_pFolder->clear();
    m_pFolder->addItem(strFolder);
    m_pFolder->setCurrentIndex(0);
}

QString CExportPicture::Folder() const
{
    return m_pFolder->currentText();
}

QString CExportPicture::TargetFolder() const
{
    return QDir(Folder()).filePath(SafeFolderName(m_strAddress, m_strChannel));
}

QString CExportPicture::StatusText() const
{
    return m_pStatus->text();
}

void CExportPicture::OnExport()
{
    // A relative path would depend on the program's working directory, so it is refused like an
    // empty one.
    if (Folder().isEmpty() || !QDir::isAbsolutePath(Folder()))
    {
        m_pStatus->setText(tr("Please select a save path."));
        return;
    }
    const std::string strTarget = TargetFolder().toStdString();
    if (!Vexmira::MakePrivateDir(strTarget))
    {
        m_pStatus->setText(tr("Create directory failed."));
        return;
    }
    // The lambda owns copies of all it needs and touches no member of the dialog while it works.
    const std::optional<int> iDone =
        RunBehindWaitDialog(this, {tr("Exporting...")},
                            [lUserID = m_lUserID, vecPictures = m_vecPictures, strTarget]
                            { return Download(lUserID, vecPictures, strTarget); });
    // Without a count there is nothing to report; the dialog stays open as it was.
    if (!iDone)
        return;
    // Shows how many arrived, such as 3/5. Pressing Export again fetches the whole list anew and
    // overwrites the files already there.
    if (*iDone != static_cast<int>(m_vecPictures.size()))
    {
        m_pStatus->setText(tr("Export picture failed!") +
                           QStringLiteral(" %1/%2").arg(*iDone).arg(m_vecPictures.size()));
        return;
    }
    accept();
}
