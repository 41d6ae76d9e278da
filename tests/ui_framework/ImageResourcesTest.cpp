/*
 * Checks the images and the style sheet compiled into the program against the source tree. The
 * manifests, read from disk, give the expected size and slices of each picture, and a scan of
 * source, form and style files collects the image paths they name. Both are then looked up under
 * the resource prefix. Lower bounds on the counts keep a loop that found nothing from passing
 * unnoticed.
 */
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QTextStream>

#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

struct ManifestRow
{
    QString strPath;
    QSize size;
    QList<int> slices;
};

// Turns each line that starts with "images/" into a row and skips the rest. Column 0 is the path,
// column 1 the size as width x height, and column 3 the slices separated by spaces; column 2 is
// not used. "24x16" becomes QSize(24, 16), and "4 6" becomes the slices {4, 6}.
QList<ManifestRow> ReadManifests()
{
    QList<ManifestRow> rows;
    for (const char* pszName : {"dialog.csv", "public.csv", "pages.csv", "shell.csv"})
    {
        QFile file(QString(VX_SOURCE_DIR) + "/resources/images/manifest/" + pszName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << pszName;
        QTextStream in(&file);
        while (!in.atEnd())
        {
            const QString strLine = in.readLine();
            if (!strLine.startsWith("images/"))
            {
                continue;
            }
            const QStringList cols = strLine.split(',');
            ManifestRow row;
            row.strPath = cols[0];
            const QStringList wh = cols[1].split('x');
            row.size = QSize(wh[0].toInt(), wh[1].toInt());
            // value(3) yields an empty string when the line has fewer than four columns, which
            // leaves the slices empty instead of reading past the list.
            for (const QString& strSlice : cols.value(3).split(' ', Qt::SkipEmptyParts))
            {
                row.slices << strSlice.toInt();
            }
            rows << row;
        }
    }
    return rows;
}

TEST(ImageResources, EveryManifestEntryLoadsAtItsSizeWithOpaquePixels)
{
    const QList<ManifestRow> rows = ReadManifests();
    EXPECT_GE(rows.size(), 66);
    for (const ManifestRow& row : rows)
    {
        SCOPED_TRACE(row.strPath.toStdString());
        const QImage img(":/" + row.strPath);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), row.size);
        int iOpaque = 0;
        // One 32-bit format gives every pixel an alpha value to read, whatever the file's own
        // format. A picture without a single fully opaque pixel fails below.
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
        {
            for (int x = 0; x < argb.width(); ++x)
            {
                iOpaque += qAlpha(argb.pixel(x, y)) == 255 ? 1 : 0;
            }
        }
        EXPECT_GT(iOpaque, 0);
        if (!row.slices.isEmpty())
        {
            // Slices in style-sheet order: top right bottom left; one slice stands for all four.
            const int t = row.slices.value(0);
            // Missing slices fall back as in the style sheet: right and bottom take the top value,
            // left takes the right one. "4 6" gives top 4, right 6, bottom 4, left 6.
            const int r = row.slices.value(1, t);
            const int b = row.slices.value(2, t);
            const int l = row.slices.value(3, r);
            // At least one pixel must remain between opposite slices for the stretched middle.
            EXPECT_GE(row.size.width(), l + r + 1);
            EXPECT_GE(row.size.height(), t + b + 1);
            // Asks more than the sums above when opposite slices differ: left 2 and right 6 need a
            // width of 13 here, but only 9 there.
            EXPECT_GE(row.size.width(), 2 * std::max(l, r) + 1);
            EXPECT_GE(row.size.height(), 2 * std::max(t, b) + 1);
        }
    }
}

TEST(ImageResources, EveryImageNamedInTheSourcesExists)
{
    // The slash after the colon is optional, and the percent sign is allowed so that names with a
    // %1 placeholder are found too.
    const QRegularExpression literal(R"(:/?images/[A-Za-z0-9_./%-]+\.(png|gif))");
    int iFound = 0;
    for (const char* pszRoot : {"src/ui", "tools", "resources/qss"})
    {
        QDirIterator it(QString(VX_SOURCE_DIR) + "/" + pszRoot, {"*.cpp", "*.h", "*.ui", "*.qss"},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString strFile = it.next();
            // The TV-wall library's sheet names the library's own images, not the program's.
            if (QFileInfo(strFile).fileName().startsWith("wallux-"))
                continue;
            QFile file(strFile);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString strText = QString::fromUtf8(file.readAll());
            QRegularExpressionMatchIterator matches = literal.globalMatch(strText);
            while (matches.hasNext())
            {
                QString strPath = matches.next().captured(0);
                if (!strPath.startsWith(":/"))
                {
                    // Brings ":images/x.png" to the form ":/images/x.png", so that both spellings
                    // are looked up alike.
                    strPath.replace(0, 1, ":/");
                }
                QStringList paths{strPath};
                // A name with a placeholder stands for a numbered set: each of the numbers 1 to 8
                // must exist.
                if (strPath.contains("%1"))
                {
                    paths.clear();
                    for (int i = 1; i <= 8; ++i)
                    {
                        paths << QString(strPath).replace("%1", QString::number(i));
                    }
                }
                for (const QString& strOne : paths)
                {
                    ++iFound;
                    EXPECT_TRUE(QFile::exists(strOne))
                        << strOne.toStdString() << " in " << strFile.toStdString();
                }
            }
        }
    }
    // Counts every use, repeated names and expanded numbers included. A wrong root folder or
    // pattern would find nothing and fail here.
    EXPECT_GT(iFound, 30);
}

TEST(ImageResources, LoadingAnimationHasEightFrames)
{
    QImageReader reader(":/images/Loading.gif");
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 8);
    QMovie movie(":/images/Loading.gif");
    EXPECT_EQ(movie.frameCount(), 8);
    // Successive reads give successive frames; two equal ones would mean the picture does not
    // move.
    const QImage first = reader.read();
    const QImage second = reader.read();
    EXPECT_FALSE(first.isNull());
    EXPECT_NE(first, second);
}

TEST(ImageResources, StyleSheetIsCompiledIn)
{
    QFile sheet(":/qss/Vexmira.qss");
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QByteArray text = sheet.readAll();
    // Looks for the names of three part sheets inside the combined text, so a part that was left
    // out is reported by name.
    for (const char* pszPart : {"00-base.qss", "20-lineedit.qss", "60-dialogs.qss"})
    {
        EXPECT_TRUE(text.contains(pszPart)) << pszPart;
    }
}

} // namespace
