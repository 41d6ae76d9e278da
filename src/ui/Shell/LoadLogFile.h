#pragma once

#include "Public/CBaseDialog.h"

#include <QModelIndex>

#include <memory>

class CTableView;
class QLabel;
class QMimeData;

namespace Ui
{
class CLoadLogFileUi;
}

// "Log File": shows a saved log file, a local log backup or a device log, in the table of its kind,
// and opens the snapshot or clip an entry refers to. Files are chosen in the path box or dropped on
// the dialog. Deletes itself when closed.
class LoadLogFile : public CBaseDialog
{
    Q_OBJECT

public:
    explicit LoadLogFile(QWidget* pParent = nullptr);
    ~LoadLogFile() override;

    CTableView* LocalTable() const;
    CTableView* RemoteTable() const;
    QString LogTypeText() const;
    // Loads the local files of a drop in turn; the last stays shown.
    void DropFiles(const QMimeData* pMime);

public slots:
    void OnComboBoxChanged(const QString& strPath);
    void OnClickAction(const QModelIndex& index);

protected:
    bool event(QEvent* pEvent) override;

private:
    std::unique_ptr<Ui::CLoadLogFileUi> m_ui;
};
