#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// One open page frame: its view index, the frame, the window that shows it and its pages in tab
// order. A frame without a parent widget goes with the entry.
class ClientWriterProperty
{
public:
    ClientWriterProperty();
    virtual ~ClientWriterProperty();

    int m_iViewIndex = -1;
    QPointer<QWidget> m_pWindow;
    QPointer<QWidget> m_pFrame;
    int m_iCurrentPage = -1;
    QList<int> m_lstPages;
};
