// The event search page after a motion search of a recording encoder's first camera over today.
#include "Gallery.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Panel/CEventSearch.h"
#include "Public/Model/CModelMgr.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

namespace
{

QImage ShootResults()
{
    // A name no other page uses: the device and group are found by name, and another page's would not
    // be logged in here.
    const auto hDevice = GalleryWorldEncoder("Goods entrance", "192.0.2.213", "GAL-0213", 2);
    auto* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
    auto hGroup = pGroups->GetGroupByName("Goods entrance");
    if (hGroup.IsEmpty() && !hDevice.IsEmpty())
    {
        hGroup = pGroups->AddGroup("Goods entrance");
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
        hDevice->GetChannels(channels);
        for (const auto& hChannel : channels)
            hGroup->AddStream(hChannel, static_cast<unsigned>(-1));
    }
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CEventSearch page;
    page.resize(1180, 700);
    page.show();
    Settle();
    auto* pGroupBox = page.findChild<QComboBox*>("m_pCmbGroup");
    pGroupBox->setCurrentIndex(std::max(pGroupBox->findText("Goods entrance"), 0));
    page.findChild<QComboBox*>("m_pCmbStream")->setCurrentIndex(0);
    bool bEnded = false;
    QObject::connect(&page, &CEventSearch::SignalSearchEnded, &page, [&bEnded] { bEnded = true; });
    // The search holds its wait dialog modally until the last rows are in.
    QTimer::singleShot(0, page.findChild<QPushButton*>("m_pSearchBtn"), &QPushButton::click);
    QElapsedTimer limit;
    limit.start();
    while (!bEnded && limit.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Settle();
    return GrabWithPopups(&page);
}

const GalleryRegistrar s_results("event-search", "results", [] { return ShootResults(); });

} // namespace
