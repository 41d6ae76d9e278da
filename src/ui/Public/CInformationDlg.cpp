/*
 * Shows notices at the lower right of a screen, with one shared object for texts and another for
 * snapshots. A static show function creates its notice or moves the existing one to the new parent
 * window, then places it, fills it, shows it and starts the close timer. When the time is up the
 * notice is only hidden, so the next request can use the same object again. A click on a link
 * arrives in OnAnchorClicked, which opens the folder.
 */
#include "CInformationDlg.h"

#include "SnapShotDialog.h"
#include "UiUtilities.h"
#include "ui_CInformationDlg.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace
{
// A QPointer turns null when its notice is deleted, whether by WA_DeleteOnClose or together with
// its parent window, so the next request builds a new one.
QPointer<CInformationDlg> s_pInformation;
QPointer<CSnapshotInfoWnd> s_pSnapshot;

constexpr Qt::WindowFlags s_noticeFlags =
    Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// A link to the folder; the text is escaped, so a device or file name never becomes markup.
QString FolderLink(const QString& strFolder, const QString& strText, const char* pszStyle)
{
    const QString strHref = QUrl::fromLocalFile(strFolder).toString(QUrl::FullyEncoded);
    // The three-argument arg() fills all markers in one pass, so a percent sequence in the encoded
    // folder, such as "%3A", is not taken for a marker as it could be with chained calls.
    return QString("<a href=\"%1\" style=\"%2\">%3</a>")
        .arg(strHref.toHtmlEscaped(), QString::fromLatin1(pszStyle), strText.toHtmlEscaped());
}
} // namespace

CInformationDlg::CInformationDlg(QWidget* pParent)
    : QFrame(pParent, s_noticeFlags), m_pUi(std::make_unique<Ui::CUiSnapshotInfoWnd>()),
      m_pCloseTimer(new QTimer(this))
{
    m_pUi->setupUi(this);
    connect(m_pUi->m_pLabelPath, &QTextBrowser::anchorClicked, this, &CInformationDlg::OnAnchorClicked);
    m_pUi->m_pLabelPic->hide();
    m_pCloseTimer->setSingleShot(true);
    connect(m_pCloseTimer, &QTimer::timeout, this, &CInformationDlg::OnClose);
    setFixedSize(200, 150);
}

CInformationDlg::~CInformationDlg() = default;

CInformationDlg* CInformationDlg::Current()
{
    return s_pInformation;
}

QString CInformationDlg::FolderOf(const QString& strPath)
{
    // Only a forward slash separates: "D:/shots/a.png" gives "D:/shots".
    const qsizetype iSlash = strPath.lastIndexOf('/');
    return iSlash < 0 ? strPath : strPath.left(iSlash);
}

void CInformationDlg::Place(QWidget* pNotice, QWidget* pParent)
{
    // Without a parent, or without a screen for it, the first screen is used; with no screen at
    // all the notice stays where it is.
    QScreen* pScreen = pParent != nullptr ? pParent->screen() : nullptr;
    if (pScreen == nullptr)
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        pScreen = screens.isEmpty() ? nullptr : screens.front();
    }
    if (pScreen == nullptr)
    {
        return;
    }
    const QRect area = pScreen->availableGeometry();
    // right() and bottom() name the last pixel inside the area: in an area of 1920 by 1040 at the
    // origin, a notice of 200 by 150 goes to 1719, 889.
    pNotice->move(area.right() - pNotice->width(), area.bottom() - pNotice->height());
}

void CInformationDlg::ShowInformation(const QString& strText, QWidget* pParent, bool bLinkMode)
{
    QWidget* pWindow = GetTopLevelWidget(pParent);
    if (s_pInformation != nullptr)
    {
        // The flags are passed again because setParent() without them would make the notice an
        // embedded child. Reparenting also hides it, which the show() below undoes.
        s_pInformation->setParent(pWindow, s_pInformation->windowFlags());
    }
    else
    {
        s_pInformation = new CInformationDlg(pWindow);
        s_pInformation->setAttribute(Qt::WA_DeleteOnClose);
    }
    Place(s_pInformation, pParent);
    // The mode must be set before the text, because SetText chooses between plain text and a link
    // by it.
    s_pInformation->SetLinkMode(bLinkMode);
    s_pInformation->SetText(strText);
    s_pInformation->m_iShowMs = ShowMsFor(strText);
    s_pInformation->show();
    s_pInformation->RestartTimer();
}

void CInformationDlg::HideInformation()
{
    if (s_pInformation != nullptr)
    {
        s_pInformation->hide();
    }
}

void CInformationDlg::SetPictureVisible(bool bVisible)
{
    m_pUi->m_pLabelPic->setVisible(bVisible);
}

void CInformationDlg::SetText(const QString& strText)
{
    m_pUi->m_pLabelPath->setMaximumHeight(16777215);
    if (!m_bLinkMode)
    {
        m_pUi->m_pLabelPath->setTextCursor(QTextCursor(m_pUi->m_pLabelPath->document()));
        m_pUi->m_pLabelPath->setPlainText(strText);
        return;
    }
    m_pUi->m_pLabelPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pUi->m_pLabelPath->setHtml(FolderLink(
        FolderOf(strText), strText, "background-color:transparent;border:none;color: rgb(255, 255, 255);"));
}

QString CInformationDlg::ShownHtml() const
{
    return m_pUi->m_pLabelPath->toHtml();
}

QString CInformationDlg::ShownText() const
{
    return m_pUi->m_pLabelPath->toPlainText();
}

int CInformationDlg::ShowMsFor(const QString& strText)
{
    // 20 characters give 1400 ms, raised to 3000; 100 give 7000; 300 give 21000, cut to 15000.
    return std::clamp(static_cast<int>(strText.size()) * ReadingMsPerCharacter, ShowMs, MaxShowMs);
}

int CInformationDlg::ShowingMs() const
{
    return m_pCloseTimer->interval();
}

void CInformationDlg::RestartTimer()
{
    m_pCloseTimer->start(m_iShowMs);
}

bool CInformationDlg::IsTimerActive() const
{
    return m_pCloseTimer->isActive();
}

void CInformationDlg::OnClose()
{
    // The pointer is looked at only when the time runs out; if it is over the notice, the full
    // show time starts again.
    if (frameGeometry().contains(QCursor::pos()))
    {
        RestartTimer();
        return;
    }
    hide();
}

void CInformationDlg::OnAnchorClicked(const QUrl& url)
{
    // Only a folder on this machine opens: a link to a program or a launcher file would run it.
    if (!url.isLocalFile())
    {
        return;
    }
    const QFileInfo info(url.toLocalFile());
    if (info.exists() && info.isDir())
    {
        QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
}

CSnapshotInfoWnd::CSnapshotInfoWnd(QWidget* pParent) : CInformationDlg(pParent)
{
    // The base constructor hid the picture label, so it is shown again here.
    m_pUi->m_pLabelPic->show();
    m_bLinkMode = true;
}

CSnapshotInfoWnd* CSnapshotInfoWnd::Current()
{
    return s_pSnapshot;
}

void CSnapshotInfoWnd::ShowSnapshot(const QString& strPath, QWidget* pParent)
{
    QWidget* pWindow = GetTopLevelWidget(pParent);
    if (s_pSnapshot != nullptr)
    {
        s_pSnapshot->setParent(pWindow, s_pSnapshot->windowFlags());
    }
    else
    {
        s_pSnapshot = new CSnapshotInfoWnd(pWindow);
        s_pSnapshot->setAttribute(Qt::WA_DeleteOnClose);
    }
    Place(s_pSnapshot, pParent);
    s_pSnapshot->SetSnapshot(strPath);
    s_pSnapshot->show();
    // Nothing here sets m_iShowMs, so a snapshot keeps the default ShowMs however long its path
    // is.
    s_pSnapshot->RestartTimer();
}

void CSnapshotInfoWnd::SetSnapshot(const QString& strPath)
{
    m_strPath = strPath;
    // Only the visible text is shortened; the link below takes its folder from the full path.
    const QString strElided = QFontMetrics(font()).elidedText(
        strPath, Qt::ElideRight, m_pUi->m_pLabelPath->contentsRect().width() - 8, Qt::TextShowMnemonic);
    m_pUi->m_pLabelPath->setHtml(FolderLink(FolderOf(strPath), strElided, "color: rgb(255, 255, 255);"));
    const QPixmap picture(strPath);
    // A missing file and one that cannot be loaded as a picture both lead to the placeholder.
    m_bPlaceholder = !QFileInfo::exists(strPath) || picture.isNull();
    m_pUi->m_pLabelPic->setPixmap(m_bPlaceholder ? QPixmap(":/images/Import/importStream.png") : picture);
}

void CSnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // The viewer is passed the notice's parent instead of the notice, which deletes itself when
    // closed.
    auto* pViewer = new SnapShotDialog(parentWidget());
    pViewer->SetFilePath(m_strPath);
    pViewer->show();
    hide();
    CInformationDlg::mouseDoubleClickEvent(pEvent);
}

#include "moc_CInformationDlg.cpp"
