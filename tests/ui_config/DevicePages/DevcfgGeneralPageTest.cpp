// The General page over the simulated world: the rows the device's capability and type give it, the
// menu output modes it offers, and what a save of the menu output asks and reports.

#include "support/DevcfgHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <cstring>

namespace
{

class DevcfgGeneral : public CDevcfgFixture
{
protected:
    // A device of the profile under a name of its own, so that a test can have several.
    static Vexmira::CHandle<Vexmira::CDevice> AddNamedDevice(int iType, const std::string& strAddress,
                                                             int* pId)
    {
        *pId = AddWorld(ProfileSetup(iType, strAddress));
        return AddByAddress("devcfg " + strAddress, strAddress);
    }

    // A basic capability whose software part offers the menu output modes of the list.
    static std::string BasicWithMenuModes(const std::string& strOptions)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<BasicCapability version=\"2.0\">"
               "<SoftwareCapability><VideoOutScaleConfig>1</VideoOutScaleConfig>"
               "<LocalVout><mainVoutType opt=\"" +
               strOptions +
               "\"/></LocalVout><NeedReboot><LocalMainVoutTypeChange>1</LocalMainVoutTypeChange></NeedReboot>"
               "</SoftwareCapability></BasicCapability>";
    }

    static std::vector<std::pair<QString, int>> Items(const QComboBox* pBox)
    {
        std::vector<std::pair<QString, int>> vecItems;
        for (int i = 0; i < pBox->count(); ++i)
            vecItems.emplace_back(pBox->itemText(i), pBox->itemData(i).toInt());
        return vecItems;
    }
};

TEST_F(DevcfgGeneral, TheMenuOutputBoxOffersTheDevicesModesInItsOrder)
{
    using Items_t = std::vector<std::pair<QString, int>>;
    const struct
    {
        const char* options; // empty: the world's own answer of the hybrid recorder
        bool shown;
        Items_t items;
    } cases[] = {
        {"", true, {{"Auto", 0}, {"Main CVBS", 1}, {"HDMI", 2}, {"VGA", 3}}},
        {"auto", false, {}},
        {"HDMI", true, {{"HDMI", 2}}},
        {"auto,mainCVBS,HDMI/VGA", true, {{"Auto", 0}, {"Main CVBS", 1}, {"HDMI/VGA", 2}}},
        {"VGA,HDMI,hdmi", true, {{"HDMI", 2}, {"VGA", 3}}},
    };
    int iAddress = 60;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options);
        int id = -1;
        const auto hDevice = AddNamedDevice(196, "192.0.2." + std::to_string(iAddress++), &id);
        if (*c.options != '\0')
            ASSERT_TRUE(QuadrelSim::SetAbilityAnswer(id, 1, BasicWithMenuModes(c.options)));
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  Ui::DeviceWndConfig& ui = Form(dialog);
                                  ShowPage(dialog, CDeviceConfig::ROW_GENERAL);
                                  EXPECT_EQ(c.shown, !ui.m_plabel_MenuOutPutMode->isHidden());
                                  EXPECT_EQ(c.shown, !ui.m_pcomboBox_MenuOutPutMode->isHidden());
                                  if (c.shown)
                                      EXPECT_EQ(c.items, Items(ui.m_pcomboBox_MenuOutPutMode));
                              }));
    }
}

TEST_F(DevcfgGeneral, RowsFollowTheDeviceTypeAndCapability)
{
    const struct
    {
        int type;
        bool sync;
        bool plug;
        bool scaling;
        bool menu;
    } cases[] = {
        {196, true, true, true, true},    // a hybrid recorder with IP channels
        {65, false, false, true, true},   // analog channels only
        {31, false, false, false, false}, // a camera: no outputs of its own
        {2301, false, true, true, false}, // a mobile recorder: no menu output row
    };
    int iAddress = 70;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        int id = -1;
        const auto hDevice = AddNamedDevice(c.type, "192.0.2." + std::to_string(iAddress++), &id);
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  Ui::DeviceWndConfig& ui = Form(dialog);
                                  ShowPage(dialog, CDeviceConfig::ROW_GENERAL);
                                  EXPECT_EQ(c.sync, !ui.m_pcheckBox_SynchronousIPC->isHidden());
                                  EXPECT_EQ(c.plug, !ui.m_pcheckBox_IPCPlug->isHidden());
                                  EXPECT_EQ(c.scaling, !ui.m_pcomboBox_MainScale->isHidden());
                                  EXPECT_EQ(c.scaling, !ui.label_6->isHidden());
                                  EXPECT_EQ(c.menu, !ui.m_pcomboBox_MenuOutPutMode->isHidden());
                                  if (c.plug)
                                      EXPECT_TRUE(ui.m_pcheckBox_IPCPlug->isChecked());
                                  EXPECT_EQ(QStringList({"No", "Yes"}),
                                            QStringList({ui.m_pcomboBox_RecordReplace->itemText(0),
                                                         ui.m_pcomboBox_RecordReplace->itemText(1)}));
                                  EXPECT_EQ("Yes", ui.m_pcomboBox_RecordReplace->currentText());
                                  EXPECT_EQ("Device No. ranges from 1 to 255.",
                                            ui.m_plineEdit_DeviceNumber->toolTip());
                              }));
        // A device outside the synchronising types is never sent the switch.
        if (!c.sync)
            EXPECT_EQ(0, Peek(id, 6005)[4]);
    }
}

TEST_F(DevcfgGeneral, ARefusedMenuOutputWriteIsReportedAndStaysUnsaved)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.80", &id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            Ui::DeviceWndConfig& ui = Form(dialog);
            ShowPage(dialog, CDeviceConfig::ROW_GENERAL);
            ui.m_pcomboBox_MenuOutPutMode->setCurrentIndex(ui.m_pcomboBox_MenuOutPutMode->findText("VGA"));
            QuadrelSim::Fault fault;
            fault.function = "QDR_SetDVRConfig";
            fault.error = QDR_ERR_OPERATION;
            fault.command = 155650;
            QuadrelSim::InjectFault(fault);
            {
                CQuestionAnswerer answerer;
                Save(dialog);
                EXPECT_TRUE(Notices()->LastNotice().contains("Save failed! Error item:"))
                    << Notices()->LastNotice().toStdString();
                EXPECT_TRUE(Notices()->LastNotice().endsWith("Menu Output Mode"))
                    << Notices()->LastNotice().toStdString();
                // No reboot is offered for a setting that was not taken.
                EXPECT_TRUE(answerer.Asked().isEmpty()) << answerer.Asked().join('|').toStdString();
            }
            EXPECT_EQ(0, Peek(id, 155649)[4]);
            // Still a change: closing asks whether to save it.
            EXPECT_EQ(QStringList({"Do you want to save the modified settings?"}), Close(dialog, 0));
        }));
}

} // namespace
