#pragma once

#include "Public/CBaseDialog.h"

#include <QMap>
#include <QStringList>

class CTableView;
class DeviceBroadCastModel;

// The voice broadcast dialog: the devices with a check box each; the header box adds or removes all
// of them on a worker behind a wait dialog. Not modal; closing it leaves the broadcast running.
class CBroadCastWidget : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBroadCastWidget(QWidget* pParent = nullptr);

    CTableView* View() const { return m_pView; }
    DeviceBroadCastModel* Model() const { return m_pModel; }

public slots:
    void OnBeginBroadCastThread();
    void OnBroadcastEnd(const QMap<unsigned int, int>& mapBroadcast, const QStringList& lstErrors,
                        bool bAdded);

private:
    CTableView* m_pView;
    DeviceBroadCastModel* m_pModel = nullptr;
};
