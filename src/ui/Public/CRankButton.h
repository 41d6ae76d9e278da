#pragma once

#include <QFrame>

class CPushButton;
class QGridLayout;

// Three buttons "Low", "Middle", "High" that select a rank 1 to 3; the buttons up to the rank are lit.
class CRankButton : public QFrame
{
    Q_OBJECT

public:
    explicit CRankButton(QWidget* pParent = nullptr);

    // False for 0 and values above 3.
    bool SetRank(uint uRank);
    uint GetRank() const { return m_nRank; }

signals:
    void ClickRank(uint uRank);
    void RankChanged(uint uRank);

public slots:
    void ClickRank1Btn();
    void ClickRank2Btn();
    void ClickRank3Btn();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    // Wide enough for the three texts in the current font, whatever width the form gave.
    void FitTexts();

    CPushButton* m_pRank1Btn;
    CPushButton* m_pRank2Btn;
    CPushButton* m_pRank3Btn;
    QGridLayout* m_pLayout;
    uint m_nRank = 1;
};
