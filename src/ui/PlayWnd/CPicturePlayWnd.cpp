/*
 * Runs a dialog that fetches pictures by index in the background and draws them on a label in one
 * of two sizes. ShowPicture, the two steps and a size change all go through Request, which starts
 * the fetch and, if no newer request has come, hands the local file to DisplayImage and signals a
 * step to the parent. ShowPicture reads the count that the steps wrap around, so it has to run
 * before them.
 */
#include "CPicturePlayWnd.h"

#include "Playback/CRemotePictureSearch.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"
#include "ui_CPicturePlayWnd.h"

#include <QCloseEvent>
#include <QImageReader>
#include <QPixmap>

namespace
{

// Pictures come from the device: a hostile header must not make the reader allocate without bound.
constexpr int kMaxPictureMegabytes = 64;

} // namespace

CPicturePlayWnd::CPicturePlayWnd(QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pUi(std::make_unique<Ui::CPicturePlayWnd>())
{
    m_pUi->setupUi(GetContentFrame());
    SetTitle(tr("Picture Player"));
    m_pCifBtn->show();
    m_p4CifBtn->show();
    connect(m_pCifBtn, &QPushButton::clicked, this, &CPicturePlayWnd::OnCifBtnClicked);
    connect(m_p4CifBtn, &QPushButton::clicked, this, &CPicturePlayWnd::On4CifBtnClicked);
    SetCloseBtnVisible(true);
    connect(m_pUi->m_pBtnNext, &QPushButton::clicked, this, &CPicturePlayWnd::OnNext);
    connect(m_pUi->m_pBtnBefore, &QPushButton::clicked, this, &CPicturePlayWnd::OnBefore);
    // The parent follows with its own row selection when it offers the slots.
    if (pParent != nullptr && pParent->metaObject()->indexOfSlot("OnClickNextPicture()") >= 0)
    {
        // indexOfSlot gives -1 for a missing slot, and the string-based connect needs no knowledge
        // of the parent's class.
        connect(this, SIGNAL(SignalNextPicture()), pParent, SLOT(OnClickNextPicture()));
    }
    if (pParent != nullptr && pParent->metaObject()->indexOfSlot("OnClickBeforePicture()") >= 0)
    {
        connect(this, SIGNAL(SignalBeforePicture()), pParent, SLOT(OnClickBeforePicture()));
    }
    // Starts in the small size; no source is set yet, so this requests no picture.
    OnCifBtnClicked();
}

CPicturePlayWnd::~CPicturePlayWnd()
{
    // The result handler captures this, so the job is cancelled while the members still exist.
    m_job.Cancel();
}

QLabel* CPicturePlayWnd::PlayLabel() const
{
    return m_pUi->m_pPlayLabel;
}

void CPicturePlayWnd::SetPictureSource(Fetcher fnFetch, std::function<int()> fnCount)
{
    m_fnFetch = std::move(fnFetch);
    m_fnCount = std::move(fnCount);
}

int CPicturePlayWnd::GetPictureCount()
{
    if (m_fnCount)
    {
        return m_fnCount();
    }
    return m_pSearch == nullptr ? 0 : m_pSearch->GetPictureCount();
}

bool CPicturePlayWnd::ShowPicture(int iIndex)
{
    m_iCount = GetPictureCount();
    // The casts turn a negative index into a huge one, so one test rejects both ends: -1 becomes
    // 4294967295.
    if (static_cast<unsigned>(iIndex) >= static_cast<unsigned>(m_iCount))
    {
        return false;
    }
    Request(iIndex, Step::None);
    return true;
}

bool CPicturePlayWnd::ShowNextPicture()
{
    if (m_iCount <= 0)
    {
        return false;
    }
    // The index moves at once, not when the picture arrives, so quick presses add up. With 5
    // pictures, index 4 goes to 0.
    m_iCurrent = m_iCurrent + 1 >= m_iCount ? 0 : m_iCurrent + 1;
    Request(m_iCurrent, Step::Next);
    return true;
}

bool CPicturePlayWnd::ShowPreviousPicture()
{
    if (m_iCount <= 0)
    {
        return false;
    }
    m_iCurrent = m_iCurrent - 1 < 0 ? m_iCount - 1 : m_iCurrent - 1;
    Request(m_iCurrent, Step::Before);
    return true;
}

void CPicturePlayWnd::Request(int iIndex, Step step)
{
    const int iGeneration = ++m_iGeneration;
    // The work holds no pointer to this window: it may outlive it. The search belongs to the parent.
    Fetcher fnFetch = m_fnFetch;
    if (!fnFetch)
    {
        Vexmira::CRemotePictureSearch* pSearch = m_pSearch;
        fnFetch = [pSearch](int i, std::string& strPath)
        { return pSearch != nullptr && pSearch->GetPicture(&strPath, i); };
    }
    m_job = RunInBackground(
        [fnFetch, iIndex]
        {
            std::string strPath;
            // An empty path stands for a failed fetch, which the handler below drops.
            return fnFetch(iIndex, strPath) ? strPath : std::string();
        },
        [this, iIndex, iGeneration, step](const std::string& strPath)
        {
            if (iGeneration != m_iGeneration || strPath.empty())
            {
                return;
            }
            // A step has already moved the index; a direct request moves it only now, so a failed
            // fetch leaves it alone.
            if (step == Step::None)
            {
                m_iCurrent = iIndex;
            }
            DisplayImage(LocalToQString(strPath.c_str()));
            // Signalled after the picture is up, so the parent's selection does not move for a
            // fetch that failed or was overtaken.
            if (step == Step::Next)
            {
                emit SignalNextPicture();
            }
            else if (step == Step::Before)
            {
                emit SignalBeforePicture();
            }
        });
}

void CPicturePlayWnd::DisplayImage(const QString& strPath)
{
    QImageReader reader(strPath);
    // In Qt this limit is static, so it holds for image readers throughout the process.
    reader.setAllocationLimit(kMaxPictureMegabytes);
    const QSize size = m_pUi->m_pPlayLabel->size();
    // Decoded straight at the label's size, aspect ratio ignored.
    reader.setScaledSize(size);
    const QImage image = reader.read();
    m_pUi->m_pPlayLabel->setPixmap(QPixmap::fromImage(image));
    m_strShown = strPath;
}

int CPicturePlayWnd::OnNext()
{
    ShowNextPicture();
    return 0;
}

int CPicturePlayWnd::OnBefore()
{
    ShowPreviousPicture();
    return 0;
}

void CPicturePlayWnd::SetPlayWndSize(bool bFourCif)
{
    m_pCifBtn->setEnabled(bFourCif);
    m_p4CifBtn->setEnabled(!bFourCif);
    m_pUi->framePlayWnd->setMinimumSize(bFourCif ? QSize(704, 576) : QSize(352, 288));
    m_pUi->m_pPlayLabel->setMinimumSize(bFourCif ? QSize(704, 576) : QSize(352, 288));
    resize(bFourCif ? QSize(712, 667) : QSize(360, 359));
    if (!bFourCif)
    {
        m_pUi->m_pPlayLabel->resize(352, 288);
    }
    if (m_pSearch != nullptr || m_fnFetch)
    {
        // Fetched again because the image was scaled to the label's size when decoded; Step::None
        // keeps the parent's selection still.
        Request(m_iCurrent, Step::None);
    }
}

void CPicturePlayWnd::OnCifBtnClicked()
{
    SetPlayWndSize(false);
}

void CPicturePlayWnd::On4CifBtnClicked()
{
    SetPlayWndSize(true);
}

void CPicturePlayWnd::closeEvent(QCloseEvent* pEvent)
{
    // Back to the small size, so the next showing starts there.
    OnCifBtnClicked();
    CBaseDialog::closeEvent(pEvent);
}
