#pragma once

#include <QPoint>
#include <QSize>

#include <vector>

// One window of the restore file as read: where it was, how big, and its pages in tab order.
class ClientReaderProperty
{
public:
    ClientReaderProperty();
    virtual ~ClientReaderProperty();

    int GetScreen() const { return m_iScreen; }
    QPoint GetPos() const { return QPoint(m_iX, m_iY); }
    QSize GetSize() const { return QSize(m_iWidth, m_iHeight); }
    bool IsFullScreen() const { return m_bFullScreen; }
    int GetCurrentPage() const { return m_iCurrentPage; }
    std::vector<int> GetPages() const { return m_vecPages; }

    int m_iScreen = 0;
    int m_iX = -1;
    int m_iY = -1;
    int m_iWidth = -1;
    int m_iHeight = -1;
    bool m_bFullScreen = false;
    int m_iCurrentPage = -1;
    std::vector<int> m_vecPages;
};
