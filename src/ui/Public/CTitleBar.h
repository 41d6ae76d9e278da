#pragma once

#include <QFrame>
#include <QIcon>
#include <QMap>

class CPushButton;
class QHBoxLayout;
class QLabel;

// The heading strip of one group of a picture group: information button, name, the owner's buttons
// and the expand button. Every click is reported with the group's number.
class CTitleBar : public QFrame
{
    Q_OBJECT

public:
    // The owner sets the bar's geometry; the height is not used here.
    CTitleBar(int iHeight, const QString& strTitle, unsigned int uiLsh, QWidget* pParent = nullptr);

    void AddButton(int iId, const QString& strText, const QString& strToolTip, const QIcon& icon);
    void SetBtnEnabled(int iId, bool bEnabled);
    void SetExpandState(bool bExpanded);
    unsigned int GetLsh() const { return m_uLsh; }

    QLabel* TitleLabel() const { return m_pLabel; }
    CPushButton* ExpandButton() const { return m_pExpandBtn; }
    CPushButton* ExInfoButton() const { return m_pExInfoButton; }
    CPushButton* Button(int iId) const { return m_mapButtons.value(iId); }

signals:
    void SignalBtnClicked(int iRole, uint uLsh);
    void SignalDbClicked(uint uLsh);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

public slots:
    // One of the owner's buttons was clicked.
    void OnBtnClicked(CPushButton* pButton);

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    const unsigned int m_uLsh;
    QLabel* m_pLabel = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    CPushButton* m_pExpandBtn = nullptr;
    CPushButton* m_pExInfoButton = nullptr;
    QMap<int, CPushButton*> m_mapButtons;
};
