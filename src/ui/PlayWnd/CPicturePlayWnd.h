#pragma once

#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"

#include <functional>
#include <memory>
#include <string>

namespace Ui
{
class CPicturePlayWnd;
}

namespace Vexmira
{
class CRemotePictureSearch;
}

// Shows the pictures of a remote picture search one at a time, with Previous and Next wrapping round.
// Pictures are fetched off the GUI thread; only the newest request shows, and a failed one keeps the
// picture that was there.
class CPicturePlayWnd : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CPicturePlayWnd(QWidget* pParent = nullptr);
    ~CPicturePlayWnd() override;

    // Fetches a picture's local file on a pool thread; false when it cannot be had.
    using Fetcher = std::function<bool(int iIndex, std::string& strPath)>;

    void SetPictureSearch(Vexmira::CRemotePictureSearch* pSearch) { m_pSearch = pSearch; }
    // Pictures from elsewhere than a search (tests): the fetcher and the count.
    void SetPictureSource(Fetcher fnFetch, std::function<int()> fnCount);
    int GetPictureCount();
    // False at once for an index outside the results; the picture follows when fetched.
    bool ShowPicture(int iIndex);
    bool ShowNextPicture();
    bool ShowPreviousPicture();
    int CurrentIndex() const { return m_iCurrent; }
    QLabel* PlayLabel() const;
    // The picture file on the label now; empty before the first.
    const QString& ShownFile() const { return m_strShown; }

signals:
    void SignalNextPicture();
    void SignalBeforePicture();

public slots:
    int OnNext();
    int OnBefore();
    void OnCifBtnClicked();
    void On4CifBtnClicked();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    enum class Step
    {
        None,
        Next,
        Before
    };
    void Request(int iIndex, Step step);
    void DisplayImage(const QString& strPath);
    void SetPlayWndSize(bool bFourCif);

    std::unique_ptr<Ui::CPicturePlayWnd> m_pUi;
    Vexmira::CRemotePictureSearch* m_pSearch = nullptr;
    Fetcher m_fnFetch;
    std::function<int()> m_fnCount;
    int m_iCurrent = 0;
    int m_iCount = 0;
    // Each request's number: a fetch that comes back after a newer request is dropped.
    int m_iGeneration = 0;
    CBackgroundJob m_job;
    QString m_strShown;
};
