/*
 * Declares a line edit that carries two buttons of its own and reports their clicks by signal.
 * Side doubles as the index into the private object's button and flag arrays, so its values must
 * stay 0 and 1.
 */
#pragma once

#include <QLineEdit>

class CFancyLineEditPrivate;
class CIconButton;

// A line edit with a small icon button inside each end.
class CFancyLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum Side
    {
        Left = 0,
        Right = 1
    };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget* pParent = nullptr);

    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    void SetButtonVisible(Side side, bool bVisible);
    void SetButtonToolTip(Side side, const QString& strToolTip);
    void SetAutoHideButton(Side side, bool bAutoHide);
    CIconButton* Button(Side side) const;

signals:
    void SignalButtonClicked(CFancyLineEdit::Side side);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

public slots:
    void OnCheckButtons(const QString& strText);
    // The button of that side was clicked.
    void OnIconClicked(CFancyLineEdit::Side side);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void UpdateMargins();
    void UpdateButtonPositions();

    CFancyLineEditPrivate* m_pPrivate;
    // Refreshed only when it or the new text is empty, so it can lag behind the text shown.
    QString m_strOldText;
    QString m_strButtonToolTip;
};
