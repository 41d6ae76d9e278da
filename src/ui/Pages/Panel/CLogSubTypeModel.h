#pragma once

#include <QStandardItemModel>

// The minor types of one local log, "All" first: text (also as tip), and the value under the user role.
class CLogSubTypeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // Starts with the minor types of the alarm log.
    explicit CLogSubTypeModel(QObject* pParent = nullptr);

public slots:
    void OnLogTypeChanged(int iLogType);
};
