/*
 * Loads a picture whenever the path box's text changes, shows it in the label and logs that it was
 * viewed. The chooser, a drop and SetFilePath all meet in the path box, so OnComboBoxChanged is
 * the one place that loads. Text that is empty or names no readable image leaves the previous
 * picture standing and logs nothing.
 */
#include "SnapShotDialog.h"

#include "CPathComboBox.h"
#include "UiUtilities.h"

#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>

#include <ctime>

SnapShotDialog::SnapShotDialog(QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pPathBox(new CPathComboBox), m_pImageLabel(new QLabel)
{
    // Closing deletes the dialog, so it has to be created with new. The path box and the label get
    // their parent when the layout takes them.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    resize(800, 600);
    SetTitle(tr("Snapshot"));
    SetCloseBtnVisible(true);
    auto* pLayout = new QGridLayout(m_pContentFrame);
    m_pPathBox->setMinimumSize(280, 0);
    m_pPathBox->SetPathMode(CPathComboBox::OpenFile);
    m_pPathBox->SetCaption(tr("Select File"));
    m_pPathBox->SetFilter(tr("Image Files(*.png *.jpg *.jpeg *.bmp)"));
    pLayout->addWidget(m_pPathBox, 0, 0);
    pLayout->addItem(new QSpacerItem(305, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_pImageLabel->setObjectName("pImageLabel");
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    m_pImageLabel->setAcceptDrops(true);
    pLayout->addWidget(m_pImageLabel, 1, 0, 1, 2);
    pLayout->setRowStretch(1, 1);
    connect(m_pPathBox, &QComboBox::currentTextChanged, this, &SnapShotDialog::OnComboBoxChanged);
}

void SnapShotDialog::SetFilePath(const QString& strPath)
{
    // Clearing first makes the same path count as a change again, so a file given twice is loaded
    // twice. The empty text this emits is ignored by OnComboBoxChanged.
    m_pPathBox->clear();
    m_pPathBox->addItem(strPath);
}

void SnapShotDialog::OnComboBoxChanged(const QString& strPath)
{
    if (strPath.isEmpty())
    {
        return;
    }
    const QImage image(strPath);
    if (image.isNull())
    {
        return;
    }
    // Each side is limited on its own and a picture is never enlarged: 1600x400 in a 780x500 label
    // becomes 780x400.
    const QSize size(std::min(m_pImageLabel->width(), image.width()),
                     std::min(m_pImageLabel->height(), image.height()));
    m_pImageLabel->setPixmap(
        QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    Vexmira::USER_DATA user;
    // The entry carries -1 as its user when nobody is logged in.
    const int32_t iUser =
        Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user) ? user.LSH : -1;
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, -1, -1, static_cast<int64_t>(std::time(nullptr)), PreviewSnapshotFileCode,
        QStringToStdString(tr("Preview Snapshot File")), iUser, false, -1, false, -1);
}

bool SnapShotDialog::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::DragEnter)
    {
        auto* pDrag = static_cast<QDragEnterEvent*>(pEvent);
        if (!GetLocalFilesFromMime(pDrag->mimeData()).isEmpty())
        {
            pDrag->acceptProposedAction();
            return true;
        }
    }
    else if (pEvent->type() == QEvent::Drop)
    {
        auto* pDrop = static_cast<QDropEvent*>(pEvent);
        // Files go through the path box one by one, so the last readable one stays on show and
        // each readable one gets its own log entry.
        for (const QString& strFile : GetLocalFilesFromMime(pDrop->mimeData()))
        {
            SetFilePath(strFile);
        }
        pDrop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(pEvent);
}

#include "moc_SnapShotDialog.cpp"
