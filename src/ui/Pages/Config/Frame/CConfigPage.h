#pragma once

#include "PageTable.h"

#include <QObject>

class CConfigFrame;

#include <functional>
#include <vector>

// One page of a configuration frame: it owns its records, their binding rows and its slots, and reaches
// the form's widgets through the form its dialog gives it. The frame knows a page only through this
// contract: Describe lists its records and rows once; on the first visit the frame calls Fetch, reads
// what FetchJob gives and the rows in one job, shows their fields and calls Show; on saving it reads the
// rows' fields and calls Read, writes every row that differs and calls Save. What rows cannot say goes into
// these four.
class CConfigPage : public QObject
{
    Q_OBJECT

public:
    explicit CConfigPage(const char* pszName, QObject* pParent = nullptr);
    ~CConfigPage() override;

    const char* Name() const { return m_table.pszName; }
    PageTable& Table() { return m_table; }
    const PageTable& Table() const { return m_table; }

    // The page's records and their rows, in the order they are read and written.
    virtual void Describe(PageTable& table) = 0;
    // Before the frame reads the rows on the first visit, on the GUI thread: what the page prepares.
    virtual void Fetch() {}
    // What the page reads from the device besides its rows, as a part of the frame's read job: asked on
    // the GUI thread after Fetch, the read runs on the job's worker on copies it took (login, channel)
    // and gives what the GUI thread then applies, before the rows' results. Empty: nothing to read. The
    // rows' conditions are asked before the job, so they never hang on what it reads.
    using FetchApply = std::function<void()>;
    virtual std::function<FetchApply()> FetchJob() { return {}; }
    // After the rows' fields are shown: what the rows cannot show.
    virtual void Show() {}
    // After the rows' fields took the widgets: what the rows cannot read.
    virtual void Read() {}
    // After the rows that differ are written: what the page writes itself.
    virtual void Save() {}

    // Called by the frame when the page joins it: Describe, then the rows' widgets tell of edits.
    void Build(CConfigFrame& frame, int iRow);

signals:
    // The operator edited a widget of the page's rows.
    void changed();

protected:
    // The page's own widgets beyond its rows tell of edits too.
    void WatchEdits(const std::vector<QWidget*>& vecWidgets);
    // The operation log entry of a write the page made itself.
    void Log(Vexmira::OperationLogCode code, const char* pszText) const;
    // The operator cancelled a write job of the page's own Save: the save reports nothing and the pages
    // after it write nothing of their own.
    void SaveCancelled();

private:
    PageTable m_table;
    bool m_bUnvisited = true;
    CConfigFrame* m_pFrame = nullptr;
};
