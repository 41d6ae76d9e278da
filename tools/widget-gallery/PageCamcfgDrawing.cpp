// The camera settings page with what is drawn over its preview: motion cells, and the overlay items with
// two privacy zones.
#include "Gallery.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/CStreamPreviewWnd.h"
#include "Public/CSingleton.h"
#include "Public/Model/CModelMgr.h"

#include <quadrel/SimControl.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A camera of a world encoder in a group of its own, with the picture block changed before it loads.
std::unique_ptr<CStreamConfig> CameraPage(const char* pszName, const char* pszAddress, const char* pszGroup,
                                          const std::function<void(int, std::vector<uint8_t>&)>& fnPicture)
{
    int iWorldId = -1;
    const auto hDevice = GalleryWorldEncoder(
        pszName, pszAddress, (std::string("GALLERY-") + pszAddress).c_str(), 1, &iWorldId, -1);
    std::vector<uint8_t> vecPicture;
    if (QuadrelSim::PeekConfig(iWorldId, 1002, 1, &vecPicture) && vecPicture.size() == 7752)
    {
        fnPicture(iWorldId, vecPicture);
        QuadrelSim::PokeConfig(iWorldId, 1002, 1, vecPicture);
    }
    Vexmira::CHandle<Vexmira::CGroup> hGroup;
    if (!hDevice.IsEmpty())
    {
        hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup(pszGroup);
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
        hDevice->GetChannels(channels);
        if (!channels.empty() && !hGroup.IsEmpty())
            hGroup->AddStream(channels.front(), static_cast<unsigned>(-1));
    }
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    auto pPage = std::make_unique<CStreamConfig>();
    pPage->resize(1003, 706);
    pPage->show();
    pPage->OnPageOpen();
    if (!hGroup.IsEmpty() && hGroup->GetStreamCount() > 0)
        pPage->SelectStream(hGroup->GetStreamAt(0));
    return pPage;
}

// The camera's first overlay text, low on the left, shown or only listed.
void PutFirstText(int iWorldId, const std::string& strText, bool bShown)
{
    std::vector<uint8_t> vecTexts;
    if (!QuadrelSim::PeekConfig(iWorldId, 1030, 1, &vecTexts) || vecTexts.size() < 56)
        return;
    const uint16_t entry[4] = {static_cast<uint16_t>(bShown ? 1 : 0), static_cast<uint16_t>(strText.size()),
                               40, 470};
    std::memcpy(vecTexts.data() + 4, entry, sizeof entry);
    std::memcpy(vecTexts.data() + 12, strText.data(), std::min<size_t>(strText.size(), 44));
    QuadrelSim::PokeConfig(iWorldId, 1030, 1, vecTexts);
}

void Click(CStreamConfig& page, const char* pszButton)
{
    if (auto* pButton = page.findChild<QToolButton*>(pszButton))
        pButton->click();
}

// The Display page once the preview runs, drawing the name, date and texts over it.
void ShowOverlayItems(CStreamConfig& page)
{
    Click(page, "btnOSD");
    GalleryWaitFor([&] { return page.PreviewWnd()->IsReady(); });
    Click(page, "btnPicture");
    Click(page, "btnOSD");
    if (auto* pMode = page.findChild<QComboBox*>("m_pcomboBox_DrawMode"))
        pMode->setCurrentIndex(pMode->findData(1));
}

QImage ShootMotionArea()
{
    auto pPage = CameraPage("Yard encoder", "192.0.2.78", "Yard",
                            [](int, std::vector<uint8_t>& vecPicture)
                            {
                                // Motion on over a block of cells in the middle of the yard.
                                uint8_t* pMotion = vecPicture.data() + 768;
                                std::memset(pMotion, 0, 6144);
                                for (int r = 6; r < 12; ++r)
                                    for (int c = 7; c < 15; ++c)
                                        pMotion[96 * r + c] = 1;
                                pMotion[6144] = 3;
                                pMotion[6145] = 1;
                            });
    Click(*pPage, "btnMotion");
    GalleryWaitFor([&] { return pPage->PreviewWnd()->IsReady(); });
    Click(*pPage, "btnPicture");
    Click(*pPage, "btnMotion");
    Settle(300);
    return pPage->grab().toImage();
}
const GalleryRegistrar s_motionArea("camcfg", "motion-area", &ShootMotionArea);

QImage ShootDisplayZones()
{
    auto pPage = CameraPage("Gate encoder", "192.0.2.79", "Gate lane",
                            [](int iWorldId, std::vector<uint8_t>& vecPicture)
                            {
                                // A text overlay low on the left.
                                PutFirstText(iWorldId, "GATE 3 - DELIVERIES", true);
                                auto put16 = [&](size_t nAt, uint16_t nValue)
                                { std::memcpy(vecPicture.data() + nAt, &nValue, 2); };
                                auto put32 = [&](size_t nAt, uint32_t nValue)
                                { std::memcpy(vecPicture.data() + nAt, &nValue, 4); };
                                put32(104, 1);
                                put16(108, 420);
                                put16(110, 500);
                                put32(7676, 1);
                                put16(7680, 32);
                                put16(7682, 32);
                                vecPicture[7686] = 2;
                                put32(7640, 1);
                                const uint16_t zones[2][4] = {{80, 200, 160, 120}, {460, 120, 180, 200}};
                                std::memcpy(vecPicture.data() + 7644, zones, sizeof zones);
                            });
    ShowOverlayItems(*pPage);
    Settle(300);
    return pPage->grab().toImage();
}
const GalleryRegistrar s_displayZones("camcfg", "display-zones", &ShootDisplayZones);

// The name and the date of a camera shown at the places the camera starts them at, and the first text of
// the list chosen: the texts apart, the chosen row readable.
QImage ShootDisplayDefaults()
{
    auto pPage = CameraPage("Lane encoder", "192.0.2.80", "Lanes",
                            [](int iWorldId, std::vector<uint8_t>& vecPicture)
                            {
                                PutFirstText(iWorldId, "LANE 2 - EXIT", false);
                                const uint32_t uOn = 1;
                                std::memcpy(vecPicture.data() + 104, &uOn, 4);
                                std::memcpy(vecPicture.data() + 7676, &uOn, 4);
                            });
    ShowOverlayItems(*pPage);
    if (auto* pTexts = pPage->findChild<QAbstractItemView*>("m_ptableWidgetString"))
    {
        pTexts->setCurrentIndex(pTexts->model()->index(0, 0));
        pPage->setFocus();
    }
    Settle(300);
    return pPage->grab().toImage();
}
const GalleryRegistrar s_displayDefaults("camcfg", "display-defaults", &ShootDisplayDefaults);

// Brightness at the top of its range: the preview shows the camera's brighter picture.
QImage ShootBrightnessAtTheTop()
{
    auto pPage = CameraPage("Dock encoder", "192.0.2.82", "Dock", [](int, std::vector<uint8_t>&) {});
    GalleryWaitFor([&] { return pPage->PreviewWnd()->IsReady(); });
    Click(*pPage, "btnPicture");
    Settle(300);
    if (auto* pSlider = pPage->findChild<QSlider*>("m_pSlider_Brightness"))
        pSlider->setValue(10);
    Settle(1500);
    return pPage->grab().toImage();
}
const GalleryRegistrar s_brightnessTop("camcfg", "brightness-10", &ShootBrightnessAtTheTop);

} // namespace
