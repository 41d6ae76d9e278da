#pragma once

#include <QWidget>

// A live play window: what the live view's camera tree accepts drags from. The window carries its
// index among the pooled windows; the live view gives it its video.
class CPreviewPlayWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CPreviewPlayWnd(int iIndex, QWidget* pParent = nullptr) : QWidget(pParent), m_iIndex(iIndex) {}

    int GetIndex() const { return m_iIndex; }

private:
    int m_iIndex;
};
