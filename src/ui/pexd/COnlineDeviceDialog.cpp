#include "COnlineDeviceDialog.h"

#include "QtPexd.h"

namespace
{

// The dialog's title bar above the window.
constexpr int TitleHeight = 30;

} // namespace

COnlineDeviceDialog::COnlineDeviceDialog(int iMode, QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pWindow(new QtPexd(iMode))
{
    SetTitle(tr("Online Device"));
    SetCloseBtnVisible(true);
    connect(m_pWindow, &QtPexd::CancleBtn_Clicked, this, &QDialog::reject);
    connect(m_pWindow, &QtPexd::SelectDevBtn_Clicked, this, &QDialog::accept);
    const QSize windowSize = m_pWindow->size();
    SetContentWidget(m_pWindow);
    resize(windowSize.width(), windowSize.height() + TitleHeight);
}

// The window, a child now, goes with the dialog and stops discovery if it was the last.
COnlineDeviceDialog::~COnlineDeviceDialog() = default;

QList<PEXD_DEVICE_INFO> COnlineDeviceDialog::Choose(int iMode, QWidget* pParent)
{
    COnlineDeviceDialog dialog(iMode, pParent);
    dialog.exec();
    return dialog.Chosen();
}

QList<PEXD_DEVICE_INFO> COnlineDeviceDialog::Chosen() const
{
    return result() == QDialog::Accepted ? m_pWindow->m_selDeviList : QList<PEXD_DEVICE_INFO>();
}

#include "moc_COnlineDeviceDialog.cpp"
