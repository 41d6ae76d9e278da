// The status bar at the end of a tab row with its user pop-up, the About dialog of both editions and the
// first-use guide's pages.
#include "Gallery.h"

#include "Guide/CGuideDialog.h"
#include "Login/UserTypeName.h"
#include "Public/CBaseDialog.h"
#include "Public/ClientConfigList.h"
#include "Shell/AboutDialog.h"
#include "Shell/StatusMoreWidget.h"
#include "Shell/StatusWidget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QTemporaryDir>

namespace
{

class CGalleryStatusWidget : public StatusWidget
{
public:
    CGalleryStatusWidget(int iCpu, int iNetwork, QWidget* pParent) : StatusWidget(pParent)
    {
        m_figures.iCpuLoad = iCpu;
        m_figures.iNetworkLoad = iNetwork;
    }

protected:
    Figures ReadFigures() const override { return m_figures; }
    QDateTime Now() const override { return QDateTime(QDate(2026, 12, 14), QTime(8, 30, 15)); }

private:
    Figures m_figures;
};

// A strip of the tab row's colour with the status bar at its right end, as the first page frame has it.
QImage ShootStatusBar(int iCpu, int iNetwork, bool bPopup)
{
    static QFrame* s_pRow = nullptr;
    delete s_pRow;
    s_pRow = new QFrame;
    s_pRow->setStyleSheet("QFrame{background-color: #2f3541;}");
    auto* pLayout = new QHBoxLayout(s_pRow);
    pLayout->setContentsMargins(4, 3, 4, 3);
    pLayout->addStretch();
    auto* pBar = new CGalleryStatusWidget(iCpu, iNetwork, s_pRow);
    pBar->setFixedSize(186, 36);
    pLayout->addWidget(pBar);
    s_pRow->resize(420, 42);
    s_pRow->show();
    pBar->ShowStatus();
    if (!bPopup)
        return GrabWithPopups(s_pRow);
    pBar->MoreWidget()->SetTexts("admin", GetUserTypeName(0), "08:02 2026-12-14");
    Settle();
    pBar->OnBtnDetailClick();
    pBar->MoreWidget()->SetTexts("admin", GetUserTypeName(0), "08:02 2026-12-14");
    return GrabWithPopups(s_pRow, {pBar->MoreWidget()});
}

const GalleryRegistrar s_status0("statusbar", "idle-0", [] { return ShootStatusBar(0, 0, false); });
const GalleryRegistrar s_status95("statusbar", "busy-95", [] { return ShootStatusBar(95, 35, false); });
const GalleryRegistrar s_statusPopup("statusbar", "user-popup", [] { return ShootStatusBar(20, 5, true); });

// The edition comes from the settings file, as in the program.
QImage ShootAbout(int iVersionType)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("Setup.xml"));
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray("<Setup><VersionType><Value>") + QByteArray::number(iVersionType) +
                   "</Value></VersionType></Setup>");
    file.close();
    ClientConfigList* pSettings = Vexmira::CSingleton<ClientConfigList>::GetInstance();
    pSettings->Clear();
    pSettings->Load(file.fileName());
    std::unique_ptr<CBaseDialog> pDialog = CreateAboutDialog(nullptr, {});
    const QImage shot = GrabWithPopups(pDialog.get());
    pSettings->Clear();
    return shot;
}

const GalleryRegistrar s_about0("about", "edition-0", [] { return ShootAbout(0); });
const GalleryRegistrar s_about1("about", "edition-1", [] { return ShootAbout(1); });

// The guide on each of its pages, over an empty site.
QImage ShootGuide(int iPage)
{
    CGuideDialog guide;
    for (int i = 0; i < iPage; ++i)
        guide.OnNextGuide();
    return GrabWithPopups(&guide);
}

const GalleryRegistrar s_guide0("guide", "0-welcome", [] { return ShootGuide(0); });
const GalleryRegistrar s_guide1("guide", "1-add-device", [] { return ShootGuide(1); });
const GalleryRegistrar s_guide2("guide", "2-add-group", [] { return ShootGuide(2); });
const GalleryRegistrar s_guide3("guide", "3-import", [] { return ShootGuide(3); });
const GalleryRegistrar s_guide4("guide", "4-success", [] { return ShootGuide(4); });

} // namespace
