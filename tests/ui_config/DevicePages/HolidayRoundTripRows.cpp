// The Holiday page's rows of the ConfigPageRoundTrip test: an edited row goes out in one write of the
// holiday block; a visit writes nothing.
#include "support/DevcfgRoundTrip.h"

#include "Pages/Config/Services/CHolidayConfig.h"
#include "Pages/Config/Services/ui_UiHolidayConfig.h"

#include <QApplication>

namespace
{

constexpr uint32_t HOLIDAY_GET = 1240;
constexpr size_t RECORD_3 = 4 + 68 * 3;

// Row 3 of the list, empty on the world's device, becomes an enabled holiday of 1 to 3 October.
void EditRow3(CDeviceConfig& dialog)
{
    QTimer::singleShot(0, &dialog,
                       []
                       {
                           auto* pEditor = qobject_cast<CHolidayConfig*>(QApplication::activeModalWidget());
                           ASSERT_NE(pEditor, nullptr);
                           Ui::UiHolidayConfig& ui = *pEditor->Form();
                           ui.m_pChkBoxEnableHoliday->setChecked(true);
                           ui.m_pLEditHolidayName->setText("Harvest");
                           ui.m_pComboBoxMode->setCurrentIndex(0);
                           ui.m_pStartMonthComboBox->setCurrentIndex(9);
                           ui.m_pStartDayComboBox->setCurrentIndex(0);
                           ui.m_pEndMonthComboBox->setCurrentIndex(9);
                           ui.m_pEndDayComboBox->setCurrentIndex(2);
                           QTest::mouseClick(pEditor->OkButton(), Qt::LeftButton);
                       });
    const QAbstractItemModel* pModel = dialog.Form()->m_pHolidayTreeView->model();
    ASSERT_NE(pModel, nullptr);
    dialog.OnSlotClickAction(pModel->index(3, 5));
}

const bool s_bHolidayRows = AddRoundTripRows({
    {"holiday one row edited",
     CDeviceConfig::ROW_HOLIDAY,
     196,
     {},
     EditRow3,
     {"1241/-1"},
     {{{HOLIDAY_GET, -1},
       {RECORD_3, RECORD_3 + 4, RECORD_3 + 5, RECORD_3 + 6, RECORD_3 + 7, RECORD_3 + 16, RECORD_3 + 17,
        RECORD_3 + 18, RECORD_3 + 19, RECORD_3 + 20, RECORD_3 + 21, RECORD_3 + 22}}}},
});

} // namespace
