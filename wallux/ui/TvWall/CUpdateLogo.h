#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"

#include "Public/CBaseDialog.h"

#include <QString>

#include <memory>

namespace Ui
{
class DlgUpdateLogo;
}

namespace Wallux
{

// The settings of one logo upload; the page keeps the last accepted ones as the next defaults.
struct tagLogoInfo
{
    QString path;
    int X = 0;
    int Y = 0;
    bool flash = false;
};

// Sends a bitmap file to the decoder output behind a monitor as its logo.
class CUpdateLogo : public CBaseDialog
{
    Q_OBJECT

public:
    // The largest logo a decoder takes.
    static constexpr qint64 MAX_LOGO_BYTES = 102400;

    explicit CUpdateLogo(QWidget* pParent);
    ~CUpdateLogo() override;

    bool SetLogoInfo(const MONITORINFO_ID& id, const tagLogoInfo& info);
    tagLogoInfo GetLogoInfo() const { return m_info; }
    static QString GetErrorText(int iCode);
    // Tests choose files without the desktop's chooser.
    void SetNativeChooser(bool bNative) { m_bNativeChooser = bNative; }

public slots:
    void OnBtnOkClick();

private:
    void ShowLogoInfo();
    // 0 when the input can be uploaded, else the code of the first fault.
    int CheckInput();
    void Browse();

    std::unique_ptr<Ui::DlgUpdateLogo> m_pForm;
    MONITORINFO_ID m_monitorId;
    tagLogoInfo m_info;
    bool m_bNativeChooser = true;
};

} // namespace Wallux
