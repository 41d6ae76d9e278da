#pragma once
// The record types a playback search may ask for, as rows of the file-type combo box: one list for
// normal searches and one for searches by card number.

#include <QIcon>
#include <QStandardItemModel>
#include <QString>

class CRecordFileTypeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CRecordFileTypeModel(QObject* pParent = nullptr);
    ~CRecordFileTypeModel() override;

    static QString GetTypeName(int iCode);
    static QString GetCardTypeName(int iCode);
    static QIcon GetTypeIcon(int iCode);
    static QIcon GetCardTypeIcon(int iCode);

public slots:
    void OnEnableCard(bool bCard);

private:
    void BuildRows(bool bCard);
};
