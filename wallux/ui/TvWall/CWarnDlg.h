#pragma once

#include "Public/CBaseDialog.h"

#include <QSizeF>

#include <memory>

namespace Ui
{
class CWarnDlgClass;
}

class QTextBrowser;

namespace Wallux
{

// The library's question box: OK and Cancel under a text browser whose width follows the message (300 to
// 1024 pixels) and whose height follows the rendered text; a close only hides it (result 0).
class CWarnDlg : public CBaseDialog
{
    Q_OBJECT

public:
    enum : int
    {
        MIN_WIDTH = 300,
        MAX_WIDTH = 1024,
        SIDE_MARGIN = 12,
        HEIGHT = 225,
    };

    explicit CWarnDlg(QWidget* pParent);
    ~CWarnDlg() override;

    // Fits the width to the text and puts it in.
    void SetMessage(const QString& strTitle, const QString& strText);
    QTextBrowser* GetBrowser() const;

public slots:
    void TextNeededSize(const QSizeF& size);

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    std::unique_ptr<Ui::CWarnDlgClass> m_pForm;
    QWidget* m_pFormWidget = nullptr;
};

// The modal question: 1 for OK, 0 for Cancel or close; -1 at once without a parent.
int ShowWarnQuestionBox(const QString& strTitle, const QString& strText, QWidget* pParent);

} // namespace Wallux
