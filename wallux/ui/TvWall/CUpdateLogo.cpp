/*
 * Takes a bitmap path, a position and a flash flag and uploads the picture through CTvwallCtrl.
 * SetLogoInfo sets the target monitor and fills the form. OK then checks the input, reads the file
 * and uploads in three steps: PrepareLogoUpload, RunWndOp behind a wait dialog, and FinishWndOp.
 * The new settings are stored and the dialog accepted only after the last step succeeds, so a
 * failure or cancel leaves the form as typed.
 */
#include "ui/TvWall/CUpdateLogo.h"

#include "ui_DlgUpdateLogo.h"

#include "Public/OffGuiThread.h"

#include "Public/CSingleton.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/LibrarySheet.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>

#include <filesystem>

namespace Wallux
{

CUpdateLogo::CUpdateLogo(QWidget* pParent)
    : CBaseDialog(pParent), m_pForm(std::make_unique<Ui::DlgUpdateLogo>())
{
    UseLibraryLook(*this);
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    SetContentWidget(pContent);
    SetCloseBtnVisible(true);
    SetOkBtnText(tr("Upload"));
    SetAutoAccept(false);
    // Earlier connections from OK to this dialog are cut first; after the connect, this call would
    // remove OnBtnOkClick as well.
    disconnect(OkButton(), nullptr, this, nullptr);
    connect(OkButton(), &QPushButton::clicked, this, &CUpdateLogo::OnBtnOkClick);
    SetTitle(tr("Upload Logo"));
    setFixedSize(365, 217);
    for (QLineEdit* pEdit : {m_pForm->m_plineEditX, m_pForm->m_plineEditY})
    {
        pEdit->setValidator(new QIntValidator(1, 9999, pEdit));
        pEdit->setMaxLength(4);
    }
    m_pForm->m_pcomboBox_FilePath->clear();
    connect(m_pForm->m_pcomboBox_FilePath, &QComboBox::currentTextChanged, m_pForm->m_pcomboBox_FilePath,
            &QWidget::setToolTip);
    connect(m_pForm->m_pBtnBrowse, &QToolButton::clicked, this, &CUpdateLogo::Browse);
}

CUpdateLogo::~CUpdateLogo() = default;

void CUpdateLogo::Browse()
{
    const QString strFile = QFileDialog::getOpenFileName(
        this, tr("Open Logo File"), m_pForm->m_pcomboBox_FilePath->currentText(), tr("Picture Files (*.bmp)"),
        nullptr, m_bNativeChooser ? QFileDialog::Options() : QFileDialog::DontUseNativeDialog);
    // An empty name means the chooser was cancelled, and the earlier path stays.
    if (!strFile.isEmpty())
        m_pForm->m_pcomboBox_FilePath->setCurrentText(strFile);
}

// The info is stored even when id -1 is refused; the monitor and the form change just on success.
bool CUpdateLogo::SetLogoInfo(const MONITORINFO_ID& id, const tagLogoInfo& info)
{
    m_info = info;
    if (id.id == -1)
        return false;
    m_monitorId = id;
    ShowLogoInfo();
    return true;
}

void CUpdateLogo::ShowLogoInfo()
{
    if (!m_info.path.isEmpty())
    {
        m_pForm->m_pcomboBox_FilePath->addItem(m_info.path);
        m_pForm->m_pcomboBox_FilePath->setCurrentText(m_info.path);
    }
    m_pForm->m_plineEditX->setText(QString::number(m_info.X));
    m_pForm->m_plineEditY->setText(QString::number(m_info.Y));
    m_pForm->m_pcheckBox_Flash->setChecked(m_info.flash);
}

QString CUpdateLogo::GetErrorText(int iCode)
{
    switch (iCode)
    {
    case 1:
    case 2:
        return tr("Pos is not available");
    case 3:
        return tr("The file is not exist");
    default:
        return tr("Unknown Error");
    }
}

// The first fault wins and its field gets the focus: a missing file gives 3 even when X is empty
// too. Codes 1 and 2 stand for X and Y and share one message.
int CUpdateLogo::CheckInput()
{
    if (!QFileInfo::exists(m_pForm->m_pcomboBox_FilePath->currentText()))
    {
        m_pForm->m_pcomboBox_FilePath->setFocus();
        return 3;
    }
    if (m_pForm->m_plineEditX->text().trimmed().isEmpty())
    {
        m_pForm->m_plineEditX->setFocus();
        return 1;
    }
    if (m_pForm->m_plineEditY->text().trimmed().isEmpty())
    {
        m_pForm->m_plineEditY->setFocus();
        return 2;
    }
    return 0;
}

void CUpdateLogo::OnBtnOkClick()
{
    if (const int iCode = CheckInput(); iCode != 0)
    {
        ShowPopupInformation(GetErrorText(iCode), this);
        return;
    }
    tagLogoInfo info;
    info.path = m_pForm->m_pcomboBox_FilePath->currentText();
    info.X = m_pForm->m_plineEditX->text().trimmed().toInt();
    info.Y = m_pForm->m_plineEditY->text().trimmed().toInt();
    info.flash = m_pForm->m_pcheckBox_Flash->isChecked();
    // The file is outside input: only a regular file within the decoder's limit is read, and no more of it.
    std::error_code error;
    const std::filesystem::path path(info.path.toStdString());
    const bool bRegular = std::filesystem::is_regular_file(path, error);
    // The error_code overloads report failure instead of throwing, and the test below reads that
    // error. Opening comes last in the test, so a refused file is not opened: 102400 bytes pass,
    // 102401 do not.
    const auto uSize = bRegular ? std::filesystem::file_size(path, error) : 0;
    QFile picture(info.path);
    if (!bRegular || error || uSize == 0 || uSize > static_cast<uintmax_t>(MAX_LOGO_BYTES) ||
        !picture.open(QIODevice::ReadOnly))
    {
        ShowPopupInformation(tr("Update Logo Failed, please check the file!"), this);
        return;
    }
    // One byte over the limit is requested, so a file that grew after the size check shows up as
    // 102401 bytes and is refused, not cut short.
    const QByteArray data = picture.read(MAX_LOGO_BYTES + 1);
    picture.close();
    CTvwallCtrl& wall = *Vexmira::CSingleton<CTvwallCtrl>::GetInstance();
    std::optional<tagWndOpJob> job =
        data.size() > MAX_LOGO_BYTES ? std::nullopt
                                     : wall.PrepareLogoUpload(m_monitorId, info.X, info.Y, info.flash, data);
    if (job)
    {
        WaitDialogOptions wait;
        wait.strTitle = tr("Upload Logo");
        wait.bCancelAllowed = true;
        // The lambda owns the job and captures nothing of the dialog, so the work touches none of
        // its widgets. The job comes back as the result, ready for FinishWndOp.
        job = RunBehindWaitDialog(this, wait,
                                  [job = std::move(*job)]() mutable
                                  {
                                      CTvwallCtrl::RunWndOp(job);
                                      return job;
                                  });
        // Cancelled: the operator stopped waiting; the dialog stays and the late answer is dropped.
        if (!job)
            return;
    }
    // An empty job here means too much data or a refused preparation, as a cancel has already
    // returned.
    if (!job || !wall.FinishWndOp(*job))
    {
        ShowPopupInformation(tr("Update Logo Failed, please check the file!"), this);
        return;
    }
    m_info = info;
    accept();
}

} // namespace Wallux
