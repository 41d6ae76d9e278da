#pragma once
// What the configuration dialog benchmarks share: each dialog opened, its pages visited, one save and
// its close, cycle after cycle, beside a bare Qt dialog of the same widget count built in the same
// process; the first open timed up to the first paint, each page's first visit up to its paint, and the
// resident memory after every close.
//
// The cycle count comes from VX_BENCH_CYCLES (50 by default; CI runs a short count). Under callgrind the
// first two opens of the dialog and of its bare twin are dumped apart (parts <dialog>-open-<n> and
// bare-open-<n>), so that their instructions can be set side by side; with --separate-threads=yes the
// GUI thread's dump (-01) leaves out the simulated world's threads, which run on meanwhile.

#include "BenchSupport.h"

#include "Pages/Config/Frame/CUnvisitedPages.h"

#include <quadrel/SimControl.h>

#include <valgrind/callgrind.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace VxBench
{

inline int CyclesWanted()
{
    const QByteArray value = qgetenv("VX_BENCH_CYCLES");
    const int iCycles = value.isEmpty() ? 50 : value.toInt();
    return std::max(iCycles, 2);
}

// The resident set of the process in KB (/proc/self/statm, its second field).
inline double ResidentKb()
{
    long lSize = 0;
    long lResident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(file, "%ld %ld", &lSize, &lResident) != 2)
            lResident = 0;
        std::fclose(file);
    }
    return static_cast<double>(lResident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The heap in use in KB: tells what a cycle keeps from what the allocator keeps of it.
inline double HeapInUseKb()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

// The least-squares slope of the values from index iFrom on, per index.
inline double Slope(const std::vector<double>& vecValues, size_t nFrom)
{
    if (vecValues.size() < nFrom + 2)
        return 0.0;
    const double dCount = static_cast<double>(vecValues.size() - nFrom);
    double dSumX = 0, dSumY = 0, dSumXX = 0, dSumXY = 0;
    for (size_t i = nFrom; i < vecValues.size(); ++i)
    {
        const double dX = static_cast<double>(i);
        dSumX += dX;
        dSumY += vecValues[i];
        dSumXX += dX * dX;
        dSumXY += dX * vecValues[i];
    }
    const double dDenominator = dCount * dSumXX - dSumX * dSumX;
    return dDenominator == 0 ? 0.0 : (dCount * dSumXY - dSumX * dSumY) / dDenominator;
}

// The widgets the dialog built: pages kept out of its tree until their first visit count too.
inline int WidgetCount(const QWidget& widget)
{
    int iCount = static_cast<int>(widget.findChildren<QWidget*>().size());
    for (const QObject* pChild : widget.findChildren<QObject*>())
    {
        if (const auto* pUnvisited = dynamic_cast<const CUnvisitedPages*>(pChild))
            iCount += pUnvisited->HeldWidgetCount();
    }
    return iCount;
}

// Whether the widget has painted since the mark was set.
class CPaintMark : public QObject
{
public:
    explicit CPaintMark(QWidget* pWidget) : m_pWidget(pWidget) { pWidget->installEventFilter(this); }
    ~CPaintMark() override
    {
        if (!m_pWidget.isNull())
            m_pWidget->removeEventFilter(this);
    }
    bool Painted() const { return m_bPainted; }

    // Runs events until the widget painted, at most two seconds.
    void Wait()
    {
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::processEvents();
        while (!m_bPainted && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == m_pWidget && pEvent->type() == QEvent::Paint)
            m_bPainted = true;
        return false;
    }

private:
    QPointer<QWidget> m_pWidget;
    bool m_bPainted = false;
};

// A bare dialog: a page list beside a stack of pages of plain widgets, iWidgets in all.
class CBareDialog : public QDialog
{
public:
    CBareDialog(int iWidgets, int iPages)
    {
        iPages = std::max(iPages, 1);
        auto* pLayout = new QHBoxLayout(this);
        m_pList = new QListWidget(this);
        m_pStack = new QStackedWidget(this);
        pLayout->addWidget(m_pList);
        pLayout->addWidget(m_pStack, 1);
        std::vector<QGridLayout*> vecGrids;
        for (int i = 0; i < iPages; ++i)
        {
            m_pList->addItem(QStringLiteral("Page %1").arg(i + 1));
            auto* pPage = new QWidget(m_pStack);
            vecGrids.push_back(new QGridLayout(pPage));
            m_pStack->addWidget(pPage);
        }
        // The usual mix of a settings form, then labels to the exact count (combo and spin boxes bring
        // children of their own).
        int iNext = 0;
        while (WidgetCount(*this) < iWidgets)
        {
            const int iPage = iNext % iPages;
            QGridLayout* pGrid = vecGrids[static_cast<size_t>(iPage)];
            QWidget* pParent = m_pStack->widget(iPage);
            const int iRow = pGrid->count() / 2;
            const int iLeft = iWidgets - WidgetCount(*this);
            QWidget* pField = nullptr;
            switch (iLeft > 4 ? iNext % 6 : 0)
            {
            case 1:
                pField = new QLineEdit(QStringLiteral("192.0.2.%1").arg(iNext % 250), pParent);
                break;
            case 2:
            {
                auto* pCombo = new QComboBox(pParent);
                pCombo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
                pField = pCombo;
                break;
            }
            case 3:
                pField = new QCheckBox(QStringLiteral("Enable %1").arg(iNext), pParent);
                break;
            case 4:
                pField = new QSpinBox(pParent);
                break;
            case 5:
                pField = new QPushButton(QStringLiteral("Apply"), pParent);
                break;
            default:
                pField = new QLabel(QStringLiteral("Field %1").arg(iNext), pParent);
                break;
            }
            pGrid->addWidget(pField, iRow, (pGrid->count()) % 2);
            ++iNext;
        }
    }
    int PageCount() const { return m_pStack->count(); }
    void ShowPage(int iPage)
    {
        m_pList->setCurrentRow(iPage);
        m_pStack->setCurrentIndex(iPage);
    }

private:
    QListWidget* m_pList = nullptr;
    QStackedWidget* m_pStack = nullptr;
};

// The steps of one dialog: open it shown (construction, its first reads, show), bring a page to the
// front, save, close it (the dialog deleted).
struct DialogSteps
{
    std::string strName;
    std::function<QWidget*()> fnOpen;
    // The names of the pages, in visiting order, for the open dialog.
    std::function<std::vector<std::string>(QWidget*)> fnPages;
    std::function<void(QWidget*, size_t)> fnVisit;
    std::function<void(QWidget*)> fnSave;
    std::function<void(QWidget*)> fnClose;
};

// Under callgrind: what ran since the last mark goes to a dump of that name. Nothing otherwise.
class CCountedOpen
{
public:
    CCountedOpen(const std::string& strName, int iCycle)
        : m_bCounted(RUNNING_ON_VALGRIND != 0 && iCycle < 2),
          m_strPart(strName + "-open-" + std::to_string(iCycle + 1))
    {
        if (m_bCounted)
            CALLGRIND_ZERO_STATS;
    }
    ~CCountedOpen()
    {
        if (m_bCounted)
            CALLGRIND_DUMP_STATS_AT(m_strPart.c_str());
    }
    CCountedOpen(const CCountedOpen&) = delete;
    CCountedOpen& operator=(const CCountedOpen&) = delete;

private:
    const bool m_bCounted;
    const std::string m_strPart;
};

// Runs events until the posted ones (deferred deletes too) are done.
inline void Settle()
{
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Shows and paints a small bare dialog once, so that neither side pays the platform's first use.
inline void WarmUp()
{
    CBareDialog warm(80, 4);
    CPaintMark mark(&warm);
    warm.show();
    mark.Wait();
    for (int i = 0; i < warm.PageCount(); ++i)
    {
        warm.ShowPage(i);
        QCoreApplication::processEvents();
    }
}

inline double TimePage(QWidget* pTop, const std::function<void()>& fnVisit)
{
    CPaintMark mark(pTop);
    const Clock::time_point start = Clock::now();
    fnVisit();
    QCoreApplication::processEvents();
    return MillisecondsSince(start);
}

// The cycles of one dialog beside its bare twin; prints the figures. False when the dialog did not
// open.
inline bool RunDialogBench(const DialogSteps& steps)
{
    const int iCycles = CyclesWanted();
    WarmUp();
    std::vector<double> vecOpen, vecBareOpen, vecResident, vecHeap;
    std::vector<std::string> vecPageNames;
    std::vector<std::vector<double>> vecPageMs; // per page, per cycle
    std::vector<std::vector<double>> vecBarePageMs;
    int iWidgets = 0;
    for (int iCycle = 0; iCycle < iCycles; ++iCycle)
    {
        {
            Clock::time_point start = Clock::now();
            QWidget* pDialog = nullptr;
            {
                const CCountedOpen counted(steps.strName, iCycle);
                pDialog = steps.fnOpen();
                if (pDialog == nullptr)
                {
                    std::printf("dialog=%s did_not_open=1\n", steps.strName.c_str());
                    return false;
                }
                CPaintMark mark(pDialog);
                if (!pDialog->isVisible())
                    pDialog->show();
                mark.Wait();
            }
            vecOpen.push_back(MillisecondsSince(start));
            if (iCycle == 0)
            {
                vecPageNames = steps.fnPages(pDialog);
                vecPageMs.assign(vecPageNames.size(), {});
                vecBarePageMs.assign(vecPageNames.size(), {});
            }
            for (size_t i = 0; i < vecPageNames.size(); ++i)
                vecPageMs[i].push_back(TimePage(pDialog, [&] { steps.fnVisit(pDialog, i); }));
            // Counted with every page visited: the widgets of pages built on their first visit count too.
            if (iCycle == 0)
                iWidgets = WidgetCount(*pDialog);
            steps.fnSave(pDialog);
            QCoreApplication::processEvents();
            steps.fnClose(pDialog);
            // The simulated world's journal of calls (up to 10000 entries) is the world's, not the
            // program's: it would count as kept by the dialog.
            QuadrelSim::ClearJournal();
            Settle();
            vecResident.push_back(ResidentKb());
            vecHeap.push_back(HeapInUseKb());
        }
        {
            const Clock::time_point start = Clock::now();
            std::unique_ptr<CBareDialog> pBare;
            {
                const CCountedOpen counted("bare", iCycle);
                pBare = std::make_unique<CBareDialog>(iWidgets, static_cast<int>(vecPageNames.size()));
                CPaintMark mark(pBare.get());
                pBare->show();
                mark.Wait();
            }
            vecBareOpen.push_back(MillisecondsSince(start));
            for (size_t i = 0; i < vecPageNames.size(); ++i)
                vecBarePageMs[i].push_back(
                    TimePage(pBare.get(), [&] { pBare->ShowPage(static_cast<int>(i)); }));
            pBare->hide();
            pBare.reset();
            Settle();
        }
    }

    const char* pszName = steps.strName.c_str();
    const std::vector<double> vecLaterOpen(vecOpen.begin() + 1, vecOpen.end());
    const std::vector<double> vecLaterBare(vecBareOpen.begin() + 1, vecBareOpen.end());
    std::printf("dialog=%s widgets=%d pages=%zu cycles=%d load=%s\n", pszName, iWidgets, vecPageNames.size(),
                iCycles, LoadAverage().c_str());
    std::printf("dialog=%s first_open_ms=%.1f bare_first_open_ms=%.1f first_open_ratio=%.2f\n", pszName,
                vecOpen.front(), vecBareOpen.front(), vecOpen.front() / std::max(vecBareOpen.front(), 0.01));
    std::printf("dialog=%s later_open_median_ms=%.1f bare_later_open_median_ms=%.1f later_open_ratio=%.2f\n",
                pszName, Median(vecLaterOpen), Median(vecLaterBare),
                Median(vecLaterOpen) / std::max(Median(vecLaterBare), 0.01));
    double dSlowest = 0;
    std::string strSlowest;
    for (size_t i = 0; i < vecPageNames.size(); ++i)
    {
        const double dFirst = vecPageMs[i].front();
        const double dWorst = *std::max_element(vecPageMs[i].begin(), vecPageMs[i].end());
        std::printf("dialog=%s page=%s first_ms=%.1f median_ms=%.1f worst_ms=%.1f bare_first_ms=%.1f "
                    "bare_median_ms=%.1f\n",
                    pszName, vecPageNames[i].c_str(), dFirst, Median(vecPageMs[i]), dWorst,
                    vecBarePageMs[i].front(), Median(vecBarePageMs[i]));
        if (dWorst > dSlowest)
        {
            dSlowest = dWorst;
            strSlowest = vecPageNames[i];
        }
    }
    // Every cycle's visit is a first visit of that opening: the slowest of them all.
    std::printf("dialog=%s page_first_max_ms=%.1f slowest_page=%s\n", pszName, dSlowest, strSlowest.c_str());
    const size_t nFrom = std::min<size_t>(9, vecResident.size() - 1);
    // The bare dialog's closes are measured too, but in the same process they only show what the
    // dialog's cycles left: its figure is the process's, not a reference.
    std::printf("dialog=%s slope_kb_per_cycle=%.1f resident_first_kb=%.0f resident_cycle10_kb=%.0f "
                "resident_last_kb=%.0f\n",
                pszName, Slope(vecResident, nFrom), vecResident.front(), vecResident[nFrom],
                vecResident.back());
    std::printf("dialog=%s heap_slope_kb_per_cycle=%.1f\n", pszName, Slope(vecHeap, nFrom));
    std::fflush(stdout);
    return true;
}

} // namespace VxBench
