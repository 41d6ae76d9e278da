#pragma once

#include <QString>

#include <cstdio>
#include <vector>

class QWidget;

// A text that its widget cuts: elided, wrapped past its height or drawn beyond its edge.
struct FitFinding
{
    QString strShot;   // the gallery state it was seen in
    QString strWidget; // the window's class, then object names (or classes) down to the widget
    QString strClass;
    QString strText;
    int iNeeded = 0; // pixels along the short side: width, or height for wrapped text
    int iAvailable = 0;
};

// Collects the findings of a whole run, once per widget and text.
class CFitAudit
{
public:
    // The shown labels, buttons, group titles, tabs and header sections of the window whose texts do not
    // fit, each measured with its own font against the room its style gives the text; and the window
    // itself when it is larger than its screen.
    static std::vector<FitFinding> FindClippedTexts(QWidget* pWindow);

    void SetShot(const QString& strShot) { m_strShot = strShot; }
    // Every shown top-level window.
    void InspectWindows();
    const std::vector<FitFinding>& Findings() const { return m_vecFindings; }
    // One line per finding: shot, widget, class, text, needed and available pixels, tab-separated.
    void Write(std::FILE* pFile) const;

    // The run's audit, when the tool runs in its fit mode; null otherwise.
    static CFitAudit* Active();
    static void SetActive(CFitAudit* pAudit);

private:
    QString m_strShot;
    std::vector<FitFinding> m_vecFindings;
};
