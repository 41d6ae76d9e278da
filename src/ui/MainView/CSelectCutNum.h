#pragma once

#include "CBottomBarPopup.h"

#include <QMap>
#include <QVector>

class QGridLayout;
class QToolButton;

// The split-mode picker: one button per layout of the play area, placed by window count. The split
// type of a button (1 to 17) is the layout's mode number.
class CSelectCutNum : public CBottomBarPopup
{
    Q_OBJECT

public:
    static constexpr int SPLIT_TYPES = 17;

    explicit CSelectCutNum(QWidget* pParent);

    // Shows the buttons of the layouts with at most that many windows and hides the others.
    void ShowModesUpTo(int iWindows);
    QToolButton* Button(int iSplitType) const;

signals:
    void SignalClickedBtn(int iSplitType);

public slots:
    void ClickedBtn(QToolButton* pButton);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QGridLayout* m_pLayout;
    QVector<QToolButton*> m_vecButtons;
    QMap<QToolButton*, int> m_mapWindows;
};
