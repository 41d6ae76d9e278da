/*
 * Edits a daylight saving record through widgets from a generated form. The constructor ties the
 * check box and the lists to record fields through m_fields, while the two hour boxes are copied
 * by hand. ShowSettings moves the record to the widgets, and SlotSettings moves them back when OK
 * is clicked and then accepts. The check box also decides whether the other fields can be used.
 */
#include "CDSTSettings.h"

#include "ui_DlgDSTSettings.h"

#include "NetDialogForm.h"

#include "Public/CComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <span>

CDSTSettings::CDSTSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    Ui::DlgDSTSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceRows"));
    m_pChkBoxEnableDST = ui.m_pChkBoxEnableDST;
    m_pStartMonthComboBox = ui.m_pStartMonthComboBox;
    m_pStartIndexComboBox = ui.m_pStartIndexComboBox;
    m_pStartWeekComboBox = ui.m_pStartWeekComboBox;
    m_pspinBoxStartHour = ui.m_pspinBoxStartHour;
    m_pEndMonthComboBox = ui.m_pEndMonthComboBox;
    m_pEndIndexComboBox = ui.m_pEndIndexComboBox;
    m_pEndWeekComboBox = ui.m_pEndWeekComboBox;
    m_pspinBoxEndHour = ui.m_pspinBoxEndHour;
    m_pComboBoxDSTBias = ui.m_pComboBoxDSTBias;
    m_apFields = {ui.m_pLabelDSTStartTime,    ui.m_pLabelDSTStopTime,    ui.m_pLabelDSTBias,
                  ui.m_pLabelDSTStartTimeMin, ui.m_pLabelDSTStopTimeMin, m_pStartMonthComboBox,
                  m_pStartIndexComboBox,      m_pStartWeekComboBox,      m_pEndMonthComboBox,
                  m_pEndIndexComboBox,        m_pEndWeekComboBox,        m_pspinBoxStartHour,
                  m_pspinBoxEndHour,          m_pComboBoxDSTBias};
    SetContentWidget(pForm);
    setFixedSize(510, 290);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDSTSettings::SlotSettings);
    connect(m_pChkBoxEnableDST, &QCheckBox::stateChanged, this, &CDSTSettings::OnEnableDSTChecked);
    // Run once by hand: a box that starts unchecked sends no stateChanged, and the fields would
    // stay enabled.
    OnEnableDSTChecked(0);
    // Each item carries its minutes as data, so the second one reads "60m" and carries 60.
    for (const int iMinutes : {30, 60, 90, 120})
        m_pComboBoxDSTBias->addItem(tr("%1m").arg(iMinutes), iMinutes);
    using Cfg = QDR_ZONE_DST_CFG;
    using Point = QDR_DST_POINT;
    m_fields.Flag(m_pChkBoxEnableDST, &Cfg::dstEnable);
    // The Index lists hold the week of the month and the Week lists the weekday, so the pairs must
    // keep this order.
    for (const auto& [pStart, pEnd, pPart] :
         {std::tuple{m_pStartMonthComboBox, m_pEndMonthComboBox, &Point::month},
          {m_pStartIndexComboBox, m_pEndIndexComboBox, &Point::week},
          {m_pStartWeekComboBox, m_pEndWeekComboBox, &Point::weekday}})
        m_fields.Choice(pStart, &Cfg::begin, pPart).EditedOnly().Choice(pEnd, &Cfg::end, pPart).EditedOnly();
    m_fields.Choice(m_pComboBoxDSTBias, &Cfg::dstBias).EditedOnly();
}

CDSTSettings::~CDSTSettings() = default;

void CDSTSettings::ShowSettings()
{
    m_fields.Show(m_struDSTCfg);
    const QDR_ZONE_DST_CFG& record = *Vexmira::AsBlock<const QDR_ZONE_DST_CFG>(m_struDSTCfg);
    // The limit is applied while the value is still unsigned, since a huge one cast first could
    // turn negative. A stored 30 shows as 23.
    m_pspinBoxStartHour->setValue(static_cast<int>(std::min<uint32_t>(record.begin.hour, 23)));
    m_pspinBoxEndHour->setValue(static_cast<int>(std::min<uint32_t>(record.end.hour, 23)));
}

void CDSTSettings::OnEnableDSTChecked(int iState)
{
    for (QWidget* pWidget : m_apFields)
        pWidget->setEnabled(iState == Qt::Checked);
}

// A list without a current row, or a row the operator did not change, keeps the stored value.
void CDSTSettings::SlotSettings()
{
    std::span<uint8_t> bytes(m_struDSTCfg);
    // The record is both source and target, so fields that are not written keep their bytes.
    m_fields.Save(bytes, bytes);
    QDR_ZONE_DST_CFG& record = *Vexmira::AsBlock<QDR_ZONE_DST_CFG>(m_struDSTCfg);
    // The hours are outside m_fields and are written on each OK, changed or not.
    record.begin.hour = static_cast<uint32_t>(m_pspinBoxStartHour->value());
    record.end.hour = static_cast<uint32_t>(m_pspinBoxEndHour->value());
    qCDebug(lcNetDlg) << "DST enable" << m_pChkBoxEnableDST->isChecked();
    accept();
}
