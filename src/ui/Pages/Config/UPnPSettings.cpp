#include "UPnPSettings.h"

#include "ServiceDialogFields.h"

#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QTableWidget>

namespace UpnpRecord
{

constexpr size_t ENABLE = 4;
constexpr size_t MODE = 5;
constexpr size_t MAPS = 8;
constexpr size_t MAP_BYTES = 20;
constexpr size_t MAP_COUNT = 16;
constexpr size_t MAP_ENABLE = 0;
constexpr size_t MAP_PROTOCOL = 1;
constexpr size_t MAP_INTERNAL = 2;
constexpr size_t MAP_EXTERNAL = 4;

} // namespace UpnpRecord

UPnPSettings::UPnPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    m_pEnable = new QCheckBox(tr("Enable UPnP"), pForm);
    pLayout->addRow(m_pEnable);
    m_pMode = new QComboBox(pForm);
    m_pMode->addItems({tr("Auto"), tr("Manual")});
    pLayout->addRow(tr("Mapping Type:"), m_pMode);
    m_pMaps = new QTableWidget(0, 3, pForm);
    m_pMaps->setHorizontalHeaderLabels({tr("Protocol"), tr("Internal Port"), tr("External Port")});
    m_pMaps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pMaps->verticalHeader()->hide();
    m_pMaps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pLayout->addRow(m_pMaps);
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &UPnPSettings::OnSlotSettings);
    setFixedSize(480, 420);
}

UPnPSettings::~UPnPSettings() = default;

void UPnPSettings::ShowSettings()
{
    using namespace UpnpRecord;
    using namespace ServiceFields;
    ShowFlag(m_pEnable, m_struUpnpCfg[ENABLE] != 0);
    ShowIndex(m_pMode, m_struUpnpCfg[MODE] <= 1 ? m_struUpnpCfg[MODE] : -1);
    m_pMaps->setRowCount(0);
    for (size_t i = 0; i < MAP_COUNT; ++i)
    {
        const size_t nMap = MAPS + i * MAP_BYTES;
        if (m_struUpnpCfg[nMap + MAP_ENABLE] == 0)
            continue;
        const int iRow = m_pMaps->rowCount();
        m_pMaps->insertRow(iRow);
        m_pMaps->setItem(iRow, 0,
                         new QTableWidgetItem(m_struUpnpCfg[nMap + MAP_PROTOCOL] == 0
                                                  ? QStringLiteral("TCP")
                                                  : QStringLiteral("UDP")));
        m_pMaps->setItem(iRow, 1,
                         new QTableWidgetItem(QString::number(ReadU16(m_struUpnpCfg, nMap + MAP_INTERNAL))));
        m_pMaps->setItem(iRow, 2,
                         new QTableWidgetItem(QString::number(ReadU16(m_struUpnpCfg, nMap + MAP_EXTERNAL))));
    }
}

void UPnPSettings::OnSlotSettings()
{
    using namespace UpnpRecord;
    using namespace ServiceFields;
    StoreFlag(m_pEnable, m_struUpnpCfg, ENABLE, 1);
    StoreIndex(m_pMode, m_struUpnpCfg, MODE, 1);
    accept();
}
