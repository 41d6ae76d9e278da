#pragma once

#include <QStandardItemModel>

// The three local logs as the log search offers them: text, and the log type under the user role.
class CLogTypeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CLogTypeModel(QObject* pParent = nullptr);
};
