#pragma once

#include <QPixmap>
#include <QPushButton>

// The icon button inside a fancy line edit's ends: only a centred pixmap, which can fade in and out.
class CIconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bAutoHide READ GetAutoHide WRITE SetAutoHide)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)

public:
    explicit CIconButton(QWidget* pParent = nullptr);

    float GetIconOpacity() const { return m_fIconOpacity; }
    void SetIconOpacity(float fOpacity);
    bool GetAutoHide() const { return m_bAutoHide; }
    void SetAutoHide(bool bAutoHide) { m_bAutoHide = bAutoHide; }
    QPixmap GetPixmap() const { return m_pixmap; }
    void SetPixmap(const QPixmap& pixmap);
    void AnimateShow(bool bShow);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // Faded out until the owner decides otherwise.
    float m_fIconOpacity = 0.0f;
    bool m_bAutoHide = false;
    QPixmap m_pixmap;
};
