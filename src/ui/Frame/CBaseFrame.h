#pragma once

#include <QFrame>

// The base of every page: its page type, whether a tab shows it, and the hooks the shell calls when
// the page opens, closes, the user changes or the program closes. A page registers itself with the
// page manager for its whole life.
class CBaseFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBaseFrame(QWidget* pParent = nullptr);
    ~CBaseFrame() override;

    void SetOpen(bool bOpen) { m_bOpen = bOpen; }
    bool IsOpen() const { return m_bOpen; }

    virtual int GetPageType() = 0;
    // Each time the page goes into a tab while it was closed, before the tab is inserted.
    virtual void OnPageOpen() {}
    // False keeps the page's tab.
    virtual bool CanClose() { return true; }
    // False while the page previews or plays.
    virtual bool IsIdle() { return true; }
    virtual void OnUserSwitch() {}
    // Brings the page up to date for the logged-in user.
    virtual void UpdateRight() {}
    virtual void OnAppClose() {}
    virtual void StopWork() {}

private:
    bool m_bOpen = false;
};
