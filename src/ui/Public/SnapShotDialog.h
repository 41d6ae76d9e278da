#pragma once

#include "CBaseDialog.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"

class CPathComboBox;
class QLabel;

// Shows one saved picture, chosen in the path box, picked through its chooser or dropped from the
// file manager; the picture is scaled into the window. Deletes itself when closed.
class SnapShotDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // Operation code of a picture shown here.
    static constexpr Vexmira::OperationLogCode PreviewSnapshotFileCode = Vexmira::OPLOG_PREVIEW_SNAPSHOT_FILE;

    explicit SnapShotDialog(QWidget* pParent = nullptr);

    void SetFilePath(const QString& strPath);
    QLabel* ImageLabel() const { return m_pImageLabel; }
    CPathComboBox* PathBox() const { return m_pPathBox; }

public slots:
    void OnComboBoxChanged(const QString& strPath);

protected:
    bool event(QEvent* pEvent) override;

private:
    CPathComboBox* m_pPathBox;
    QLabel* m_pImageLabel;
};
