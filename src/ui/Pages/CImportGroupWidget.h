#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The group editor of camera import: adds a camera group by name.
class CImportGroupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CImportGroupWidget(QWidget* pParent = nullptr);

    QLineEdit* NameEdit() const { return m_pNameEdit; }
    QPushButton* AddButton() const { return m_pAddBtn; }

signals:
    void SignalGroupAdded(int iGroupLSH);

public slots:
    // False, with a notice and the typed name kept, when the manager refuses the name.
    bool OnAddGroup();

private:
    QLineEdit* m_pNameEdit;
    QPushButton* m_pAddBtn;
};
