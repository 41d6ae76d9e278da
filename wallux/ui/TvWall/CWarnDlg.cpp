/*
 * Sizes a question box to its message in two stages: SetMessage picks the width from the text
 * measured as one line, then inserting the text makes the document layout report its size, and
 * TextNeededSize sets the height from that. The width has to be fixed before the text goes in, as
 * wrapping depends on it.
 */
#include "ui/TvWall/CWarnDlg.h"

#include "ui/TvWall/LibrarySheet.h"
#include "ui_CWarnDlgClass.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QFontMetrics>

namespace Wallux
{

CWarnDlg::CWarnDlg(QWidget* pParent) : CBaseDialog(pParent), m_pForm(std::make_unique<Ui::CWarnDlgClass>())
{
    setObjectName(QStringLiteral("CWarnDlg"));
    UseLibraryLook(*this);
    m_pFormWidget = new QWidget(this);
    m_pForm->setupUi(m_pFormWidget);
    SetContentWidget(m_pFormWidget);
    connect(m_pForm->m_pBrowserTxt->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this, &CWarnDlg::TextNeededSize);
}

CWarnDlg::~CWarnDlg() = default;

QTextBrowser* CWarnDlg::GetBrowser() const
{
    return m_pForm->m_pBrowserTxt;
}

void CWarnDlg::SetMessage(const QString& strTitle, const QString& strText)
{
    QTextBrowser* pBrowser = m_pForm->m_pBrowserTxt;
    const int iWidth = QFontMetrics(pBrowser->font()).horizontalAdvance(strText) + 15;
    // A text 500 wide gives iWidth 515 and a dialog of 537; one of 200 gets the minimum 300, and
    // one of 1000 gets 1024 with a browser of 1002, where it wraps.
    if (iWidth + 10 <= MIN_WIDTH - SIDE_MARGIN)
    {
        resize(MIN_WIDTH, HEIGHT);
        pBrowser->setFixedWidth(iWidth);
    }
    else if (iWidth + 10 < MAX_WIDTH - SIDE_MARGIN)
    {
        resize(iWidth + 22, HEIGHT);
        pBrowser->setFixedWidth(iWidth);
    }
    else
    {
        resize(MAX_WIDTH, HEIGHT);
        pBrowser->setFixedWidth(MAX_WIDTH - 22);
    }
    setFixedWidth(width());
    SetCloseBtnVisible(true);
    SetBottomFrameVisible(true);
    SetTitle(strTitle);
    pBrowser->setPlainText(strText);
    pBrowser->setAlignment(Qt::AlignCenter);
}

void CWarnDlg::TextNeededSize(const QSizeF& size)
{
    QTextBrowser* pBrowser = m_pForm->m_pBrowserTxt;
    const int iHeight = static_cast<int>(size.height() + 10);
    pBrowser->setFixedHeight(iHeight);
    const QWidget* pContent = m_pFormWidget;
    if (pContent->height() < iHeight)
    {
        // The dialog grows by the shortfall plus 30: content 150 high and a text needing 200 add
        // 80.
        resize(width(), height() + iHeight - pContent->height() + 30);
        pBrowser->move(pContent->width() / 2 - pBrowser->width() / 2, 15);
    }
    else
        pBrowser->move(pContent->width() / 2 - pBrowser->width() / 2,
                       pContent->height() / 2 - pBrowser->height() / 2);
}

// The close event is refused, but hiding still ends a running exec(), with the result left at 0.
void CWarnDlg::closeEvent(QCloseEvent* pEvent)
{
    pEvent->ignore();
    hide();
}

int ShowWarnQuestionBox(const QString& strTitle, const QString& strText, QWidget* pParent)
{
    if (pParent == nullptr)
        return -1;
    CWarnDlg dialog(pParent);
    dialog.SetMessage(strTitle, strText);
    return dialog.exec();
}

} // namespace Wallux
