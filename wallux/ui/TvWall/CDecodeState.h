#pragma once

#include "ui/WallTreeSupport.h"

#include "Public/CBaseDialog.h"

#include <QStringList>

#include <memory>

namespace Ui
{
class QDecodeStateClass;
}

class QTableView;

namespace Wallux
{

class QtDecodeStateItemModel;

// "Decoder Status": the working state of a decoder's decoding channels, read again by Refresh.
class CDecodeState : public CBaseDialog
{
    Q_OBJECT

public:
    // A device status holds this many channel records.
    static constexpr int MAX_CHANNELS = 32;

    explicit CDecodeState(QWidget* pParent);
    ~CDecodeState() override;

    // The whole device: the channel (1-based; all channels when outside the decoder's) and the window whose
    // display frame rate is shown. False when the decoder cannot be asked.
    bool ShowDeviceStatus(const HDecoder& hDecoder, int iChannel, int iWnd, int iIndexInKind,
                          int iOutputType);
    bool InitState(const HDecoder& hDecoder, int iChannel, int iWnd, int iIndexInKind, int iOutputType)
    {
        return ShowDeviceStatus(hDecoder, iChannel, iWnd, iIndexInKind, iOutputType);
    }
    // One decoding channel only.
    bool ShowChannelStatus(const HDecoder& hDecoder, int iDecodeChannel);

    QtDecodeStateItemModel* GetModel() const { return m_pModel; }
    QTableView* GetList() const;

    static QString DecodeStateText(int iState);
    static QString StreamTypeText(int iType);
    static QString PacketTypeText(int iType);

public slots:
    void OnRefreshState();

private:
    void ShowDecoderName();
    void WriteRow(int iRow, int iChannel, const QStringList& listTexts);

    std::unique_ptr<Ui::QDecodeStateClass> m_pForm;
    QtDecodeStateItemModel* m_pModel = nullptr;
    HDecoder m_hDecoder;
    int m_iChannel = -1;
    int m_iWnd = 0;
    int m_iIndexInKind = 0;
    int m_iOutputType = 0;
    bool m_bChannelMode = false;
    int m_iDecodeChannel = -1;
};

} // namespace Wallux
