#pragma once

#include "CFancyLineEdit.h"

// A filter field with a clear button on the right; announces only real changes of the filter.
class CFilterLineEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* pParent = nullptr);

signals:
    void SignalFilterChanged(const QString& strText);

public slots:
    void OnTextChanged();

private:
    QString m_strLastFilterText;
};
