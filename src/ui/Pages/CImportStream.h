#pragma once

#include "Frame/CBaseFrame.h"

class CImportGroupWidget;
class QComboBox;
class QListWidget;
class QPushButton;

// The camera import page; for now it adds groups and puts a device's channel into a group as a camera.
class CImportStream : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CImportStream(QWidget* pParent = nullptr);

    int GetPageType() override;

    CImportGroupWidget* GroupWidget() const { return m_pGroupWidget; }
    QComboBox* GroupBox() const { return m_pGroupBox; }
    QListWidget* ChannelList() const { return m_pChannelList; }

signals:
    void SignalStreamAdded(int iStreamLSH);

public slots:
    // The selected channel into the selected group; false, with a notice, when either is missing or the
    // group refuses it.
    bool OnAddStream();
    void Refresh();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    CImportGroupWidget* m_pGroupWidget;
    QComboBox* m_pGroupBox;
    QListWidget* m_pChannelList;
    QPushButton* m_pAddBtn;
};
