#pragma once
// Every text a person could read or copy out of a dialog: edits (with their placeholders and tips),
// labels, buttons, list items and table cells.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

inline QStringList ShownTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLineEdit* pEdit : dialog.findChildren<QLineEdit*>())
        texts << pEdit->text() << pEdit->displayText() << pEdit->placeholderText() << pEdit->toolTip();
    for (const QLabel* pLabel : dialog.findChildren<QLabel*>())
        texts << pLabel->text();
    for (const QAbstractButton* pButton : dialog.findChildren<QAbstractButton*>())
        texts << pButton->text();
    for (const QComboBox* pBox : dialog.findChildren<QComboBox*>())
        for (int i = 0; i < pBox->count(); ++i)
            texts << pBox->itemText(i);
    for (const QAbstractItemView* pView : dialog.findChildren<QAbstractItemView*>())
    {
        const QAbstractItemModel* pModel = pView->model();
        for (int r = 0; pModel != nullptr && r < pModel->rowCount(); ++r)
            for (int col = 0; col < pModel->columnCount(); ++col)
                texts << pModel->index(r, col).data().toString();
    }
    return texts;
}
