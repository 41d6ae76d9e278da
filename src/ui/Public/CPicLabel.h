#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>

// One thumbnail of a picture list: the picture scaled into the label, a yellow frame while selected
// and a busy mark while the picture is being fetched.
class CPicLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CPicLabel(QWidget* pParent = nullptr);

    // A missing file changes only the number; the picture is decoded at the size it is drawn.
    void SetPicture(unsigned int uiLsh, const QString& strPath);
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    unsigned int GetLsh() const { return m_uiLsh; }
    QString GetPath() const { return m_strPath; }
    void SetToolTip(const QString& strTip) { setToolTip(strTip); }
    // 0 hides the busy mark; the frame shown counts down from 7 as the step grows.
    void SetAnimation(int iStep);

    const QPixmap& Picture() const { return m_pixPicture; }
    bool IsBusy() const { return m_bBusy; }
    const QPixmap& BusyFrame() const { return m_pixBusy; }

signals:
    void SignalDoubleClicked(uint uLsh);
    void SignalPicLabelClicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void Decode();

    unsigned int m_uiLsh = 0;
    QString m_strPath;
    bool m_bSelected = false;
    bool m_bBusy = false;
    QPixmap m_pixPicture;
    QPixmap m_pixBusy;
    QColor m_colorFrame = QColor(255, 255, 0);
    // The file the picture was decoded from ("/" separators); empty for the default image.
    QString m_strLoaded;
    QSize m_sizeDecoded;
};
