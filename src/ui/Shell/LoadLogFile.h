#pragma once

#include "Public/CBaseDialog.h"

class CPathComboBox;
class QLabel;
class QTableWidget;

// "Log File": shows a saved log file (a local log backup or a device log) as a table, one column per
// element of its entries. Deletes itself when closed.
class LoadLogFile : public CBaseDialog
{
    Q_OBJECT

public:
    explicit LoadLogFile(QWidget* pParent = nullptr);

    // False, with the reason shown and the table left as it was, for a file that is not a log file.
    bool LoadFile(const QString& strPath);
    QTableWidget* Table() const { return m_pTable; }
    QString MessageText() const;

private:
    CPathComboBox* m_pPathBox;
    QLabel* m_pMessage;
    QTableWidget* m_pTable;
};
