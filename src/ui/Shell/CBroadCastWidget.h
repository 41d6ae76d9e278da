#pragma once

#include "Public/CBaseDialog.h"

#include <QStringList>

class CTableView;
class DeviceBroadCastModel;

// The voice broadcast dialog: the devices with a check box each; the header box adds or removes all
// of them on a worker behind a wait dialog. Not modal; closing it leaves the broadcast running.
// Cancel returns at once: the worker stops after the device at hand and what it did reaches the model.
class CBroadCastWidget : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBroadCastWidget(QWidget* pParent = nullptr);

    CTableView* View() const { return m_pView; }
    DeviceBroadCastModel* Model() const { return m_pModel; }

public slots:
    void OnHeadClicked(int iState);
    // Runs the pass the model has begun.
    void OnBeginBroadCastThread();

private:
    static void ShowPassNotice(const QStringList& lstErrors, bool bAdded);

    CTableView* m_pView;
    DeviceBroadCastModel* m_pModel = nullptr;
};
