#pragma once

#include <QListView>

// A list view the style sheet draws by class name.
class CListView : public QListView
{
    Q_OBJECT

public:
    explicit CListView(QWidget* pParent = nullptr) : QListView(pParent) {}
};
