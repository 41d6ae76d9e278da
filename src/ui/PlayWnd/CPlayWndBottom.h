#pragma once

#include <QFrame>
#include <QList>

#include <array>
#include <memory>

namespace Ui
{
class CUiPlayerWndBottom;
}
class QSpacerItem;
class QBoxLayout;

// The tool bar a play window lays over an edge of its picture: up to 11 buttons on each side, an
// optional play slider, and an overflow popup under an arrow button for what does not fit.
class CPlayWndBottom : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kMaxButtons = 11;
    // FitButtons' answer when every button fits; 100 + k when the right-hand buttons from k on overflow.
    static constexpr int kAllFit = -1;
    static constexpr int kEndOverflow = 100;

    explicit CPlayWndBottom(QWidget* pParent = nullptr);
    ~CPlayWndBottom() override;

    // Stores and shows the first 11 of each list; the caller lays the bar out next.
    template <typename T> void SetButtons(const QList<T*>& listLeft, const QList<T*>& listRight)
    {
        SetButtonWidgets(ToWidgets(listLeft), ToWidgets(listRight));
    }
    void UpdateLayout();
    bool IsMouseOverExtendWnd() const;

    QFrame* ExtendWnd() const { return m_pExtendWnd; }
    int ExtendWidth() const { return m_iExtendWidth; }

public slots:
    void ShowExtendWnd();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    template <typename T> static QList<QWidget*> ToWidgets(const QList<T*>& list)
    {
        QList<QWidget*> out;
        out.reserve(list.size());
        for (T* p : list)
        {
            out << p;
        }
        return out;
    }
    void SetButtonWidgets(const QList<QWidget*>& listLeft, const QList<QWidget*>& listRight);
    static void ShowButton(QWidget* pButton);
    int FitButtons(int iLeftCount, int iRightCount);
    static int Count(const std::array<QWidget*, kMaxButtons>& buttons);
    // Moves the row's trailing spacer to its end after widgets were appended.
    static void AppendToRow(QBoxLayout* pRow, QSpacerItem* pSpacer, QWidget* pWidget);

    std::unique_ptr<Ui::CUiPlayerWndBottom> m_pUi;
    QFrame* m_pExtendWnd;
    int m_iExtendWidth = 0;
    std::array<QWidget*, kMaxButtons> m_arrLeft{};
    std::array<QWidget*, kMaxButtons> m_arrRight{};
};
