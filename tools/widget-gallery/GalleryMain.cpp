// The widget gallery: every drawn state of the widget library, photographed.
//   vx_gallery --shots DIR [--check] [--only PREFIX]
// writes DIR/<page>-<state>.png and the captioned contact sheet DIR/index.png; with --check it fails
// when a shot is empty or of one colour.
//   vx_gallery --fit LANG [--share K/N] [--report FILE] [--shots DIR]
// builds every state in the language (en, pseudo: English lengthened by 30 %, or the suffix of a
// translation beside the program, e.g. zh, fr) and lists the texts their widgets cut, one line each
// (shot, widget, class, text, needed and available pixels), on standard output and into FILE; it fails
// when the list is not empty, and ends with 77 when the language's translations are not there. A share
// builds every N-th page only, starting with the K-th. With --shots the pictures in the language are
// kept too, for a reader of it.

#include "Gallery.h"

#include "FitAudit/CFitAudit.h"
#include "FitAudit/CPseudoTranslator.h"
#include "Public/InstallVexmiraLook.h"
#include "Public/InterfaceLocale.h"
#include "Public/UiMetaTypes.h"
#include "Resources/VxUiResources.h"
#include "Shell/ClientLanguageList.h"
#include "Shell/ClientLanguageProperty.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFont>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace
{

bool IsOneColour(const QImage& img)
{
    if (img.isNull() || img.width() == 0 || img.height() == 0)
    {
        return true;
    }
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    for (int y = 0; y < argb.height(); ++y)
    {
        for (int x = 0; x < argb.width(); ++x)
        {
            if (argb.pixel(x, y) != first)
            {
                return false;
            }
        }
    }
    return true;
}

QImage ContactSheet(const QList<QPair<QString, QImage>>& shots)
{
    const int iColumns = 4;
    const QSize cell(420, 330);
    const int iCaption = 22;
    const int iRows = (static_cast<int>(shots.size()) + iColumns - 1) / iColumns;
    QImage sheet(iColumns * cell.width(), iRows * (cell.height() + iCaption), QImage::Format_RGB32);
    sheet.fill(QColor(48, 52, 58));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("Liberation Sans", 10);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < shots.size(); ++i)
    {
        const QRect box((i % iColumns) * cell.width(), (i / iColumns) * (cell.height() + iCaption),
                        cell.width(), cell.height() + iCaption);
        const QRect area = box.adjusted(8, 8, -8, -iCaption - 4);
        QImage img = shots[i].second;
        if (img.width() > area.width() || img.height() > area.height())
        {
            img = img.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        const QPoint at(area.x() + (area.width() - img.width()) / 2,
                        area.y() + (area.height() - img.height()) / 2);
        p.drawImage(at, img);
        p.setPen(QColor(235, 238, 242));
        p.drawText(QRect(box.x(), box.bottom() - iCaption - 2, box.width(), iCaption), Qt::AlignCenter,
                   shots[i].first);
    }
    return sheet;
}

constexpr int kSkipped = 77;

// Installs the fit run's language; false when its translations are not beside the program.
bool InstallFitLanguage(const QString& strLanguage)
{
    if (strLanguage == QLatin1String("en"))
        return true;
    if (strLanguage == QLatin1String("pseudo"))
    {
        QCoreApplication::installTranslator(new CPseudoTranslator);
        return true;
    }
    // The program's own list: the language number whose file carries the suffix, loaded as at start.
    static const ClientLanguageList s_list(QCoreApplication::applicationDirPath() + "/");
    for (int i = 1; i < ClientLanguageList::LanguageCount; ++i)
    {
        const ClientLanguageProperty* pEntry = s_list.FindLanguage(i);
        if (ClientLanguageList::ProgramFile(i) != "translations/Vexmira_" + strLanguage + ".qm" ||
            pEntry == nullptr)
            continue;
        for (QTranslator* pTranslator :
             {pEntry->GetTranslator(), pEntry->GetExtraTranslator(), pEntry->GetQtTranslator()})
        {
            if (pTranslator != nullptr && !pTranslator->isEmpty())
                QCoreApplication::installTranslator(pTranslator);
        }
        const QLocale locale = pEntry->GetLocale();
        QLocale::setDefault(locale);
        SetInterfaceLocaleSource([locale]() -> std::optional<QLocale> { return locale; });
        return true;
    }
    return false;
}

// The pages of one share, in their order: a page's states build on each other.
bool InShare(const QString& strPage, int iShare, int iShares)
{
    static QStringList s_pages;
    if (!s_pages.contains(strPage))
        s_pages << strPage;
    return iShares <= 1 || s_pages.indexOf(strPage) % iShares == iShare - 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString strDir;
    bool bCheck = false;
    QString strOnly; // a page name: only its shots
    QString strFit;
    QString strReport;
    int iShare = 1;
    int iShares = 1;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i)
    {
        if (args[i] == "--shots" && i + 1 < args.size())
        {
            strDir = args[++i];
        }
        else if (args[i] == "--check")
        {
            bCheck = true;
        }
        else if (args[i] == "--only" && i + 1 < args.size())
        {
            strOnly = args[++i];
        }
        else if (args[i] == "--fit" && i + 1 < args.size())
        {
            strFit = args[++i];
        }
        else if (args[i] == "--report" && i + 1 < args.size())
        {
            strReport = args[++i];
        }
        else if (args[i] == "--share" && i + 1 < args.size())
        {
            const QStringList share = args[++i].split('/');
            iShare = share.value(0).toInt();
            iShares = share.value(1).toInt();
        }
    }
    if ((strDir.isEmpty() && strFit.isEmpty()) || iShares < 1 || iShare < 1 || iShare > iShares)
    {
        std::fprintf(
            stderr,
            "usage: vx_gallery --shots DIR [--check] [--only PAGE]\n"
            "       vx_gallery --fit LANG [--share K/N] [--report FILE] [--only PAGE] [--shots DIR]\n");
        return 2;
    }
    VxInitUiResources();
    // The program's default font: Arial's metrics (Liberation Sans here), 9 points.
    QApplication::setFont(QFont("Liberation Sans", 9));
    InstallVexmiraLook(app);
    RegisterUiMetaTypes();
    CFitAudit audit;
    if (!strFit.isEmpty())
    {
        if (!InstallFitLanguage(strFit))
        {
            std::printf("no translations of \"%s\" beside the program: skipped\n", qPrintable(strFit));
            return kSkipped;
        }
        CFitAudit::SetActive(&audit);
    }
    if (!strDir.isEmpty())
        QDir().mkpath(strDir);

    QList<QPair<QString, QImage>> taken;
    int iTaken = 0;
    int iFailed = 0;
    for (const GalleryShot& shot : GalleryShots())
    {
        if ((!strOnly.isEmpty() && shot.strPage != strOnly) || !InShare(shot.strPage, iShare, iShares))
            continue;
        const QString strName = shot.strPage + "-" + shot.strState;
        audit.SetShot(strName);
        const QImage img = shot.shoot();
        if (!strFit.isEmpty())
        {
            // The shots that grab their widget themselves are looked at while it still shows.
            audit.InspectWindows();
        }
        if (!strDir.isEmpty() && !img.save(strDir + "/" + strName + ".png"))
        {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(strName));
            ++iFailed;
        }
        if (bCheck && IsOneColour(img))
        {
            std::fprintf(stderr, "%s: empty or one colour\n", qPrintable(strName));
            ++iFailed;
        }
        ++iTaken;
        if (strFit.isEmpty())
            taken << qMakePair(strName, img);
        // The pointer goes back to the corner, so no shot inherits another's hover.
        QCursor::setPos(0, 0);
        for (QWidget* pWidget : QApplication::topLevelWidgets())
        {
            pWidget->hide();
        }
        Settle(10);
    }
    if (!strFit.isEmpty())
    {
        audit.Write(stdout);
        if (!strReport.isEmpty())
        {
            std::FILE* pReport = std::fopen(qPrintable(strReport), "w");
            if (pReport == nullptr)
            {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(strReport));
                return 1;
            }
            audit.Write(pReport);
            std::fclose(pReport);
        }
        std::printf("%s: %d shots, %d texts cut\n", qPrintable(strFit), iTaken,
                    static_cast<int>(audit.Findings().size()));
        // A share leaves pages of its own order behind (some still playing), whose statics the whole
        // gallery's run takes down in another: the answer is complete, the process ends without them.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(iFailed == 0 && audit.Findings().empty() ? 0 : 1);
    }
    ContactSheet(taken).save(strDir + "/index.png");
    std::printf("%d shots in %s, %d failed\n", static_cast<int>(taken.size()), qPrintable(strDir), iFailed);
    return iFailed == 0 ? 0 : 1;
}
