#pragma once

#include "InfoMgr/CHandle.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// One named state of a widget: the function builds it (shown, sized) and returns the picture.
struct GalleryShot
{
    QString strPage;
    QString strState;
    std::function<QImage()> shoot;
};

std::vector<GalleryShot>& GalleryShots();

// Adds shots at start-up: each page file holds one static registrar.
struct GalleryRegistrar
{
    GalleryRegistrar(const QString& strPage, const QString& strState, std::function<QImage()> shoot)
    {
        GalleryShots().push_back({strPage, strState, std::move(shoot)});
    }
};

// Shows the widget, lets it settle and grabs it together with pop-ups laid over it (balloons,
// completion lists, notices), each at its place on the screen.
QImage GrabWithPopups(QWidget* pHost, const QList<QWidget*>& popups = {});
// Lets pending events and paints run.
void Settle(int iMs = 60);
// Lets events run until done() holds or the time is up; what done() last said.
bool GalleryWaitFor(const std::function<bool()>& done, int iMs = 5000);
// A copy of the shipped database in a temporary folder, made on first use and kept: with bWithUsers the
// Super User "admin" (signed in), "night shift" and "guard", two devices and two camera groups; without,
// no user at all. The users are made again on every call.
void PrepareGallerySite(bool bWithUsers);
namespace Vexmira
{
class CDevice;
}
// An encoder of the simulated world ("admin"/"12345", port 8000) on the site, added on first use and
// logged in afresh; its world id through piWorldId. Empty when it could not be added. A device type of
// -1 keeps the encoder's own.
Vexmira::CHandle<Vexmira::CDevice> GalleryWorldEncoder(const char* pszName, const char* pszAddress,
                                                       const char* pszSerial, int iAnalog,
                                                       int* piWorldId = nullptr, int iDeviceType = -1);
// A picture file in a temporary folder for the snapshot widgets.
QString DemoPicturePath();
