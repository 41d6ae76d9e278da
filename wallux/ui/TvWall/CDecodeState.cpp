/*
 * Lists the working state of a decoder's decoding channels in a small fixed-size table. A caller
 * picks either the device view or the view of one decoding channel; both entry points keep the
 * selection in members, ask the decoder once, and write the name and the table only if it answers.
 * OnRefreshState does the filling for both, and the Refresh button runs it again with the same
 * selection. The static text functions turn the numeric codes of a status record into the words of
 * a row.
 */
#include "ui/TvWall/CDecodeState.h"

#include "ui_QDecodeStateClass.h"

#include "Public/CSingleton.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/QtDecodeStateItemModel.h"

#include <QHeaderView>

#include <algorithm>

namespace Wallux
{

// Turns the base dialog's OK button into Refresh, so a click reads the state again instead of
// accepting the dialog.
CDecodeState::CDecodeState(QWidget* pParent)
    : CBaseDialog(pParent), m_pForm(std::make_unique<Ui::QDecodeStateClass>())
{
    UseLibraryLook(*this);
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    SetContentWidget(pContent);
    m_pModel = new QtDecodeStateItemModel(m_pForm->treeView);
    m_pForm->treeView->setModel(m_pModel);
    m_pForm->treeView->verticalHeader()->hide();
    m_pForm->treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetAutoAccept(false);
    // Null arguments cut every connection of the button, including those the base class made. This
    // has to come before the connect below, which would otherwise be cut as well.
    disconnect(OkButton(), nullptr, nullptr, nullptr);
    connect(OkButton(), &QPushButton::clicked, this, &CDecodeState::OnRefreshState);
    SetOkBtnText(tr("Refresh"));
    // A translated title wider than the English column widens it.
    QHeaderView* pHeader = m_pForm->treeView->horizontalHeader();
    // The size hints below depend on the header's font and style, which are only settled once it
    // is polished.
    pHeader->ensurePolished();
    for (int i = 0; i <= 6; ++i)
        m_pForm->treeView->setColumnWidth(i, std::max(i == 0 ? 120 : 100, pHeader->sectionSizeHint(i)));
    SetCloseBtnVisible(true);
    // Taller where the buttons' script draws taller lines.
    setFixedSize(680, std::max(330, minimumSizeHint().height()));
    SetTitle(tr("Decoder Status"));
}

CDecodeState::~CDecodeState() = default;

QTableView* CDecodeState::GetList() const
{
    return m_pForm->treeView;
}

// Code 0 has a name here but not in the two type tables below, so a record of zeros reads
// "Unused", "Unknown Type", "Unknown Type".
QString CDecodeState::DecodeStateText(int iState)
{
    switch (iState)
    {
    case 0:
        return tr("Unused");
    case 1:
        return tr("used");
    default:
        return tr("Unknown");
    }
}

QString CDecodeState::StreamTypeText(int iType)
{
    switch (iType)
    {
    case 1:
        return tr("private 264");
    case 2:
        return tr("Standard H264");
    case 3:
        return tr("MPEG4");
    case 4:
        return tr("Original Stream");
    case 5:
        return tr("Picture");
    default:
        return tr("Unknown Type");
    }
}

QString CDecodeState::PacketTypeText(int iType)
{
    switch (iType)
    {
    case 1:
        return tr("Private Type");
    case 7:
        return QStringLiteral("TS");
    case 8:
        return QStringLiteral("PS");
    case 9:
        return QStringLiteral("RTP");
    case 10:
        return tr("Unpacketed");
    default:
        return tr("Unknown Type");
    }
}

// The selection is stored before the decoder is asked, so it stays changed even when the result is
// false; the name and the rows on screen are then left alone.
bool CDecodeState::ShowDeviceStatus(const HDecoder& hDecoder, int iChannel, int iWnd, int iIndexInKind,
                                    int iOutputType)
{
    m_hDecoder = hDecoder;
    m_iChannel = iChannel;
    m_iWnd = iWnd;
    m_iIndexInKind = iIndexInKind;
    m_iOutputType = iOutputType;
    // This status only proves that the decoder answers. It is dropped, and OnRefreshState reads a
    // new one for the rows.
    QDR_DECODER_STATUS_V41 status{};
    if (!Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->GetDecoderStatus(hDecoder, &status))
        return false;
    ShowDecoderName();
    OnRefreshState();
    return true;
}

bool CDecodeState::ShowChannelStatus(const HDecoder& hDecoder, int iDecodeChannel)
{
    m_hDecoder = hDecoder;
    m_iDecodeChannel = iDecodeChannel;
    QDR_DEC_CHAN_STATUS status{};
    // The call takes the channel by address; a local copy keeps m_iDecodeChannel out of its reach.
    int iChannel = iDecodeChannel;
    if (!Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->GetDecoderStatus(hDecoder, &iChannel, &status))
        return false;
    // Must be set before OnRefreshState, which chooses its branch by it.
    m_bChannelMode = true;
    ShowDecoderName();
    OnRefreshState();
    return true;
}

void CDecodeState::ShowDecoderName()
{
    const auto pDecoder = m_hDecoder.TryPin();
    if (!pDecoder)
        return;
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    // strnlen stops at the end of the array, so a name that fills the whole field without a
    // terminator is still read within bounds.
    const QString strName =
        QString::fromLocal8Bit(rec.Name, static_cast<qsizetype>(strnlen(rec.Name, sizeof(rec.Name))));
    m_pForm->m_plabelDecoderName->setText(strName);
    m_pForm->m_plabelDecoderName->setToolTip(strName);
}

// Column 0 takes the channel number and the texts go to columns 1 to 7; texts after the seventh
// are dropped. The model owns the new items and replaces those already in the cells.
void CDecodeState::WriteRow(int iRow, int iChannel, const QStringList& listTexts)
{
    m_pModel->setItem(iRow, 0, new QStandardItem(QString::number(iChannel)));
    for (int i = 0; i < listTexts.size() && i < 7; ++i)
        m_pModel->setItem(iRow, i + 1, new QStandardItem(listTexts[i]));
    for (int i = 0; i < 8; ++i)
        if (QStandardItem* pItem = m_pModel->item(iRow, i))
            pItem->setEditable(false);
}

void CDecodeState::OnRefreshState()
{
    if (m_hDecoder.IsEmpty() || !m_hDecoder.TryPin())
        return;
    CTvwallCtrl& wall = *Vexmira::CSingleton<CTvwallCtrl>::GetInstance();
    const auto resolution = [](int iWidth, int iHeight)
    { return QStringLiteral("%1 X %2").arg(iWidth).arg(iHeight); };
    if (m_bChannelMode)
    {
        QDR_DEC_CHAN_STATUS status{};
        int iChannel = m_iDecodeChannel;
        if (!wall.GetDecoderStatus(m_hDecoder, &iChannel, &status))
            return;
        // Old rows go only after the decoder has answered, so a failed refresh leaves the last
        // good table on screen.
        m_pModel->removeRows(0, m_pModel->rowCount());
        // This view has one row, numbered 0, and leaves its last two columns blank: the display
        // rate and the load come from the device status alone.
        WriteRow(0, 0,
                 {DecodeStateText(status.state), StreamTypeText(status.streamType),
                  PacketTypeText(status.packetType), resolution(status.width, status.height),
                  QString::number(status.frameRate), QString(), QString()});
        return;
    }
    QDR_DECODER_STATUS_V41 status{};
    if (!wall.GetDecoderStatus(m_hDecoder, &status))
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    // A window outside the output's sixteen shows no display rate.
    QString strDisplay;
    if (m_iWnd >= 0 && m_iWnd <= 15)
    {
        // Looks for the output that is number m_iIndexInKind, from 0, among those of the wanted
        // type. With index 1 and types 2, 3, 2 and a wanted type of 2, the third record is taken,
        // since iSeen grows only on a match of type. If there is no such output, the first record
        // stays chosen.
        const QDR_DECODER_OUTPUT_STATE* pOutput = &status.outputs[0];
        int iSeen = 0;
        for (const QDR_DECODER_OUTPUT_STATE& output : status.outputs)
            if (output.outputType == m_iOutputType && iSeen++ == m_iIndexInKind)
            {
                pOutput = &output;
                break;
            }
        strDisplay = QString::number(pOutput->displayRate);
    }
    // The count comes from the device, so it is capped at the number of records before it is used
    // as an index.
    const int iCount = std::min<int>(status.channelCount, MAX_CHANNELS);
    const auto row = [&](int iRow, int iRecord)
    {
        const QDR_DECODER_CHAN_STATE& c = status.channels[iRecord];
        WriteRow(iRow, iRecord + 1,
                 {DecodeStateText(c.state), StreamTypeText(c.streamType), PacketTypeText(c.packetType),
                  resolution(c.width, c.height), QString::number(c.frameRate), strDisplay,
                  QString::number(c.cpuLoad)});
    };
    // m_iChannel counts from 1: channel 3 of 16 shows record 2 as a single row labelled 3. With
    // -1, 0 or 17 the same decoder lists all 16 rows.
    if (m_iChannel >= 1 && m_iChannel <= iCount)
        row(0, m_iChannel - 1);
    else
        for (int k = 0; k < iCount; ++k)
            row(k, k);
}

} // namespace Wallux
