#pragma once

#include <QFrame>
#include <QUrl>

#include <memory>

class QTimer;

namespace Ui
{
class CUiSnapshotInfoWnd;
}

// The pop-up notice at the screen's lower right corner: a text for three seconds, longer while the
// mouse rests on it. One at a time; a new request replaces the text and restarts the time.
class CInformationDlg : public QFrame
{
    Q_OBJECT

public:
    static constexpr int ShowMs = 3000;
    // A longer text stays long enough to be read: this much per character, up to MaxShowMs.
    static constexpr int ReadingMsPerCharacter = 70;
    static constexpr int MaxShowMs = 15000;
    static int ShowMsFor(const QString& strText);
    // How long the notice now stays once the pointer is off it.
    int ShowingMs() const;

    explicit CInformationDlg(QWidget* pParent = nullptr);
    ~CInformationDlg() override;

    static void ShowInformation(const QString& strText, QWidget* pParent, bool bLinkMode);
    static void HideInformation();
    // The notice now on screen or kept hidden for reuse; null before the first request.
    static CInformationDlg* Current();

    void SetLinkMode(bool bLinkMode) { m_bLinkMode = bLinkMode; }
    void SetPictureVisible(bool bVisible);
    void SetText(const QString& strText);
    void RestartTimer();

    QString ShownHtml() const;
    QString ShownText() const;
    bool IsTimerActive() const;

public slots:
    void OnClose();
    void OnAnchorClicked(const QUrl& url);

protected:
    // Where the notice goes for the parent widget: its window, at the lower right of its screen.
    static void Place(QWidget* pNotice, QWidget* pParent);
    // The folder part of a path: up to its last "/", or the whole text without one.
    static QString FolderOf(const QString& strPath);

    std::unique_ptr<Ui::CUiSnapshotInfoWnd> m_pUi;
    bool m_bLinkMode = false;
    QTimer* m_pCloseTimer;
    int m_iShowMs = ShowMs;
};

// The notice of a snapshot just saved: the picture and a link to its folder; a double click opens it.
class CSnapshotInfoWnd : public CInformationDlg
{
    Q_OBJECT

public:
    explicit CSnapshotInfoWnd(QWidget* pParent = nullptr);

    static void ShowSnapshot(const QString& strPath, QWidget* pParent);
    static CSnapshotInfoWnd* Current();

    void SetSnapshot(const QString& strPath);
    bool ShowsPlaceholder() const { return m_bPlaceholder; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    QString m_strPath;
    bool m_bPlaceholder = false;
};
