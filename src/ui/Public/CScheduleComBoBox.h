#pragma once

#include <QComboBox>

// A combo box whose button asks its owner to open the schedule dialog instead of a list.
class CScheduleComBoBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CScheduleComBoBox(QWidget* pParent = nullptr) : QComboBox(pParent) {}

    void showPopup() override { emit ShowDialog(); }

signals:
    void ShowDialog();
};
