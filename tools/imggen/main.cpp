// Renders the program's images at build time from manifests: hand-written SVG files and drawing
// recipes (frames, gradients, grooves, spinner frames). No picture is kept in the repository.
//
// imggen --svg-dir DIR --out DIR MANIFEST.csv...
// Manifest rows: path,size,recipe,slices   (size "WxH"; recipe "kind key=value ..."; '#' starts a comment)

#include "GifWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>

namespace
{

using Args = QMap<QString, QString>;

// Set by main before the first row is processed; DrawSvg and DrawSplit look up their files under
// it.
QString g_strSvgDir;

// The default stands in only for a missing key. A value Qt cannot parse gives an invalid colour,
// which is why callers test isValid before they draw with it.
QColor Color(const Args& a, const QString& key, const QColor& def = Qt::transparent)
{
    return a.contains(key) ? QColor(a.value(key)) : def;
}

// The default is for a missing key only; a value that is no number gives 0.
int Int(const Args& a, const QString& key, int def)
{
    return a.contains(key) ? a.value(key).toInt() : def;
}

// Keeps each pixel's alpha and replaces its colour; grey=1 turns it into its lightness instead.
void Recolour(QImage& img, const Args& a)
{
    // When both keys are given, grey wins over tint; with neither the picture is left as it is.
    const bool bGrey = Int(a, "grey", 0) != 0;
    const QColor tint = Color(a, "tint", QColor());
    if (!bGrey && !tint.isValid())
    {
        return;
    }
    for (int y = 0; y < img.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
        {
            const QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0)
            {
                continue;
            }
            QColor out;
            if (bGrey)
            {
                // Squeezes the lightness from 0..255 into 110..173: black becomes 110 and white
                // 110 + 63 = 173, so the result has little contrast.
                const int v = 110 + qGray(c.rgb()) / 4;
                out = QColor(v, v, v, c.alpha());
            }
            else
            {
                out = QColor(tint.red(), tint.green(), tint.blue(), c.alpha());
            }
            line[x] = out.rgba();
        }
    }
}

// Declared ahead because DrawSvg puts its drawing on a frame.
void DrawFrame(QImage& img, const Args& a);

// back=/border= put the drawing on a frame (the hover and pressed looks of a button), untinted.
bool DrawSvg(QImage& img, const Args& a, QString& strError)
{
    QSvgRenderer svg(g_strSvgDir + "/" + a.value("file"));
    if (!svg.isValid())
    {
        strError = "cannot read svg " + a.value("file");
        return false;
    }
    // The drawing gets an image of its own, so that Recolour changes it alone and not the frame
    // beneath it.
    QImage drawing(img.size(), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter p(&drawing);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(drawing.rect()));
    // Painting has to end before Recolour works directly on the pixels.
    p.end();
    Recolour(drawing, a);
    if (a.contains("back") || a.contains("border"))
    {
        // Translates the keys for DrawFrame. The fill and border are always set, if need be to
        // transparent, because DrawFrame would otherwise fill with its own light grey:
        // "border=red" alone gives an outline with nothing inside.
        Args frame;
        frame.insert("fill", a.value("back", "transparent"));
        frame.insert("border", a.value("border", "transparent"));
        frame.insert("radius", a.value("radius", "0"));
        DrawFrame(img, frame);
    }
    QPainter out(&img);
    out.drawImage(0, 0, drawing);
    return true;
}

// A rounded frame: vertical gradient fill, one-pixel border, optional inner highlight line.
void DrawFrame(QImage& img, const Args& a)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The colours fall back in a chain: top to fill to light grey, and bottom to top. So "fill="
    // alone gives a flat colour, and "top=" with "bottom=" a gradient.
    const QColor top = Color(a, "top", Color(a, "fill", QColor(240, 240, 240)));
    const QColor bottom = Color(a, "bottom", top);
    const QColor border = Color(a, "border");
    const qreal r = Int(a, "radius", 0);
    // Half a pixel inwards puts the one-pixel pen on pixel centres, so the border lies wholly
    // within the image: 10 pixels wide runs from 0.5 to 9.5.
    const QRectF rc = QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    const bool bBorder = border.isValid() && border.alpha() > 0;
    if (!bBorder && r == 0)
    {
        // Square and borderless: every pixel opaque, so the image tiles without seams.
        p.fillRect(img.rect(), g);
        return;
    }
    p.setPen(bBorder ? QPen(border, 1) : Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(rc, r, r);
    const QColor hi = Color(a, "highlight");
    if (hi.isValid() && hi.alpha() > 0)
    {
        p.setPen(QPen(hi, 1));
        // y = 1.5 is the middle of the second pixel row, right below the border. The line stops r
        // + 1 short of both sides to stay clear of the rounded corners.
        p.drawLine(QPointF(r + 1, 1.5), QPointF(img.width() - r - 1, 1.5));
    }
}

// The frame image of the base dialog: dark title band, light body, optional bottom band, border.
void DrawDialog(QImage& img, const Args& a)
{
    QPainter p(&img);
    const int iTitle = Int(a, "title", 32);
    const int iBottom = Int(a, "bottom", 0);
    const QRect rc = img.rect();
    // Fills everything with the border colour; the body, one pixel smaller on each side, then
    // leaves it showing as the outline.
    p.fillRect(rc, QColor(0x1c, 0x20, 0x26));
    const QRect body = rc.adjusted(1, 1, -1, -1);
    p.fillRect(body, QColor(0xf1, 0xf3, 0xf6));
    QLinearGradient g(0, 1, 0, iTitle);
    g.setColorAt(0, QColor(0x4a, 0x55, 0x68));
    g.setColorAt(1, QColor(0x2c, 0x33, 0x40));
    // With the default title of 32 the band covers rows 1 to 31 and the dark dividing line takes
    // row 32.
    p.fillRect(QRect(1, 1, rc.width() - 2, iTitle - 1), g);
    p.fillRect(QRect(1, iTitle, rc.width() - 2, 1), QColor(0x17, 0x1b, 0x21));
    if (iBottom > 0)
    {
        // Leaves the last row to the border: at height 200 and bottom=40 the band covers rows 159
        // to 198. Its first row is then painted over as a dividing line.
        const QRect band(1, rc.height() - 1 - iBottom, rc.width() - 2, iBottom);
        p.fillRect(band, QColor(0xe1, 0xe5, 0xeb));
        p.fillRect(QRect(band.left(), band.top(), band.width(), 1), QColor(0xc4, 0xca, 0xd3));
    }
}

// A horizontal bar piece: gradient with the left or right end rounded ("end=left|right|none").
void DrawBar(QImage& img, const Args& a)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor top = Color(a, "top");
    const QColor bottom = Color(a, "bottom", top);
    const QColor border = Color(a, "border");
    const QString end = a.value("end", "none");
    const qreal w = img.width();
    const qreal h = img.height();
    // Half the height as radius turns the rounded end into a half circle.
    const qreal r = h / 2.0;
    QPainterPath path;
    if (end == "left")
    {
        // The shape runs past the right edge by about r, so its other rounded end falls outside
        // the image. At 10 by 20 pixels it reaches x = 20.5 and starts to curve at 11, beyond the
        // 10 that are visible.
        path.addRoundedRect(QRectF(0.5, 0.5, w + r, h - 1), r - 0.5, r - 0.5);
    }
    else if (end == "right")
    {
        // The mirror case: the shape starts at -r, so the left curve is over before x = 0 and only
        // the right one shows.
        path.addRoundedRect(QRectF(-r, 0.5, w + r - 0.5, h - 1), r - 0.5, r - 0.5);
    }
    else
    {
        // Both sides lie outside the image, so a border shows as a top and a bottom line only and
        // pieces join without a seam between them.
        path.addRect(QRectF(-1, 0.5, w + 2, h - 1));
    }
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setClipRect(img.rect());
    p.setPen(border.isValid() && border.alpha() > 0 ? QPen(border, 1) : Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// One frame of the busy mark: n dots on a ring, the dot at "step" brightest, its followers fading.
QImage SpinnerFrame(const QSize& size, int iStep, int iCount, const QColor& back)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The ring radius and the largest dot together take 0.36 + 0.11 * 1.25 = 0.4975 of the shorter
    // side, just inside the half that is available.
    const qreal ring = std::min(size.width(), size.height()) * 0.36;
    const qreal dot = std::min(size.width(), size.height()) * 0.11;
    for (int i = 0; i < iCount; ++i)
    {
        // Counts how many steps ago the mark passed dot i. Adding iCount keeps the value from
        // going negative for dots ahead of the step: step 2, dot 5 of 8 gives 5.
        const int age = (iStep - i + iCount) % iCount;
        // With 8 dots the shade falls from 230 at age 0 to 81 at age 7, which the brush below
        // turns into an alpha from 255 down to 141.
        const int shade = 60 + (iCount - age) * 170 / iCount;
        // The quarter turn subtracted puts dot 0 at the top. As y grows downwards, higher numbers
        // follow clockwise.
        const double angle = 2 * M_PI * i / iCount - M_PI / 2;
        const QPointF pos = c + QPointF(std::cos(angle) * ring, std::sin(angle) * ring);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120 + shade / 3, 200, 80 + shade * 175 / 230));
        p.drawEllipse(pos, dot * (age == 0 ? 1.25 : 1.0), dot * (age == 0 ? 1.25 : 1.0));
    }
    return img;
}

// Slider handle and volume thumbs: a round knob with a light rim.
void DrawKnob(QImage& img, const Args& a)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Takes the full size of the image less the half pixel for the rim, so a size that is not
    // square gives an oval.
    const QRectF rc = QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, Color(a, "top", QColor(250, 250, 250)));
    g.setColorAt(1, Color(a, "bottom", QColor(190, 196, 204)));
    p.setPen(QPen(Color(a, "border", QColor(80, 90, 104)), 1));
    p.setBrush(g);
    p.drawEllipse(rc);
}

// The three states of the check box: 0 empty, 1 partly, 2 ticked.
void DrawCheck(QImage& img, const Args& a)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Keeps one clear pixel around the box, since the one-pixel outline is centred 1.5 pixels in.
    const QRectF rc = QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(70, 80, 96), 1));
    p.setBrush(QColor(252, 252, 252));
    p.drawRoundedRect(rc, 2, 2);
    // A state other than 1 or 2 leaves the box empty.
    const int state = Int(a, "state", 0);
    if (state == 1)
    {
        p.fillRect(rc.adjusted(3, 3, -3, -3), QColor(40, 120, 200));
    }
    else if (state == 2)
    {
        QPen pen(QColor(30, 110, 190), 2.0);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        const qreal w = rc.width();
        const qreal h = rc.height();
        // The three points of the tick are fractions of the box, so it scales with the image.
        p.drawPolyline(QPolygonF() << rc.topLeft() + QPointF(w * 0.2, h * 0.5)
                                   << rc.topLeft() + QPointF(w * 0.42, h * 0.75)
                                   << rc.topLeft() + QPointF(w * 0.82, h * 0.22));
    }
}

// The picture of one split layout: its windows as cells of its grid, read from the layout template
// (file= relative to the SVG folder, layout= the layout's name), so icons and layouts cannot differ.
bool DrawSplit(QImage& img, const Args& a, QString& strError)
{
    QFile file(g_strSvgDir + "/" + a.value("file"));
    if (!file.open(QIODevice::ReadOnly))
    {
        strError = "cannot open " + file.fileName();
        return false;
    }
    const QString strLayout = a.value("layout");
    // The grid size is the number before the first 'x' of the layout's name: "4x4" gives 4. A name
    // that does not start with a number gives 0 and is refused after the search.
    const int iGrid = strLayout.section('x', 0, 0).toInt();
    QXmlStreamReader xml(&file);
    QString strName;
    QList<QRect> cells;
    bool bFound = false;
    // Cells are gathered while a layout is being read and judged only at its closing tag, so it
    // does not matter whether the name stands before or after them. Cells of a layout that does
    // not match are thrown away there. The search stops at the first match.
    while (!xml.atEnd() && !bFound)
    {
        xml.readNext();
        if (!xml.isStartElement())
        {
            if (xml.isEndElement() && xml.name() == QLatin1String("ElementConfig"))
            {
                bFound = strName == strLayout;
                if (!bFound)
                {
                    cells.clear();
                }
            }
            continue;
        }
        if (xml.name() == QLatin1String("Name"))
        {
            // Also reads past the closing tag of Name, so the loop goes on with what follows it.
            strName = xml.readElementText();
        }
        else if (xml.name() == QLatin1String("Element") &&
                 xml.attributes().value("name") != QLatin1String("QSpacerItem"))
        {
            const auto at = [&](const char* key) { return xml.attributes().value(key).toInt(); };
            cells << QRect(at("column"), at("row"), at("columnSpan"), at("rowSpan"));
        }
    }
    // Broken XML ends the loop as well and arrives here as a layout not found.
    if (!bFound || iGrid <= 0 || cells.isEmpty())
    {
        strError = "no layout " + strLayout;
        return false;
    }
    QPainter p(&img);
    const QRectF area = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    // The same count divides the width and the height, so cells are square only in a square image.
    const qreal cw = area.width() / iGrid;
    const qreal ch = area.height() / iGrid;
    p.setPen(QPen(Color(a, "line", QColor(40, 44, 48)), 1));
    p.setBrush(Color(a, "fill", QColor(150, 190, 230)));
    for (const QRect& c : cells)
    {
        // For a 32 by 32 image and a grid of 3 a cell is 10 wide: column 1 with a span of 2 runs
        // from x = 11 to 31, before the half pixel that keeps the outline inside.
        p.drawRect(QRectF(area.left() + c.x() * cw, area.top() + c.y() * ch, c.width() * cw, c.height() * ch)
                       .adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return true;
}

// A site plan for the demo maps: "floor" rooms and corridors behind walls, "yard" lawn, drive and parking
// bays around a building. Drawn to scale of the picture, so any size looks alike.
void DrawPlan(QImage& img, const Args& a)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = img.width();
    const qreal h = img.height();
    // One hundredth of the shorter side, the unit for line widths and small distances.
    const qreal u = std::min(w, h) / 100.0;
    // Another kind, or none, falls through to the floor plan below.
    if (a.value("kind") == "yard")
    {
        p.fillRect(img.rect(), QColor(118, 150, 96));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 146));
        p.drawRect(QRectF(0, h * 0.42, w, h * 0.16));
        p.drawRect(QRectF(w * 0.55, h * 0.1, w * 0.4, h * 0.8));
        p.setPen(QPen(QColor(240, 240, 232), u * 0.4));
        // Nine lines bound eight bays in each row, from 0.57 to 0.93 of the width, inside the
        // paved area that spans 0.55 to 0.95.
        for (int i = 0; i <= 8; ++i)
        {
            const qreal x = w * 0.57 + i * w * 0.045;
            p.drawLine(QPointF(x, h * 0.12), QPointF(x, h * 0.3));
            p.drawLine(QPointF(x, h * 0.7), QPointF(x, h * 0.88));
        }
        p.setPen(QPen(QColor(60, 60, 58), u * 0.8));
        p.setBrush(QColor(196, 168, 132));
        p.drawRect(QRectF(w * 0.06, h * 0.08, w * 0.36, h * 0.3));
        p.setBrush(QColor(90, 120, 70));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF(w * (0.08 + i * 0.07), h * 0.78), u * 3, u * 3);
        p.setPen(QPen(QColor(70, 70, 66), u * 1.2, Qt::DashLine));
        p.drawLine(QPointF(0, h * 0.5), QPointF(w, h * 0.5));
        return;
    }
    p.fillRect(img.rect(), QColor(236, 232, 222));
    p.setPen(QPen(QColor(214, 210, 200), 1));
    // The step must stay above zero or these loops would not end; ProcessRow sees to that by
    // refusing an empty size.
    for (qreal x = 0; x < w; x += u * 4)
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (qreal y = 0; y < h; y += u * 4)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    // Rooms on both sides of a corridor, some of them shaded.
    const QColor room(222, 228, 236);
    const QColor hall(240, 226, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(hall);
    p.drawRect(QRectF(w * 0.04, h * 0.44, w * 0.92, h * 0.12));
    p.setBrush(room);
    // Shades rooms 0 and 2 above the corridor and 1 and 3 below it. Four widths of 0.23 fill the
    // 0.92 between the outer walls.
    for (int i = 0; i < 4; ++i)
    {
        if (i % 2 == 0)
            p.drawRect(QRectF(w * (0.04 + i * 0.23), h * 0.04, w * 0.23, h * 0.4));
        else
            p.drawRect(QRectF(w * (0.04 + i * 0.23), h * 0.56, w * 0.23, h * 0.4));
    }
    // Walls come after the fills, which would otherwise cover half of each line.
    p.setPen(QPen(QColor(52, 56, 64), u * 0.9, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(w * 0.04, h * 0.04, w * 0.92, h * 0.92));
    p.drawLine(QPointF(w * 0.04, h * 0.44), QPointF(w * 0.96, h * 0.44));
    p.drawLine(QPointF(w * 0.04, h * 0.56), QPointF(w * 0.96, h * 0.56));
    for (int i = 1; i < 4; ++i)
    {
        const qreal x = w * (0.04 + i * 0.23);
        p.drawLine(QPointF(x, h * 0.04), QPointF(x, h * 0.44));
        p.drawLine(QPointF(x, h * 0.56), QPointF(x, h * 0.96));
    }
    // Doors: gaps in the corridor walls.
    p.setPen(QPen(hall, u * 1.2));
    // Painted last and over the walls, in the corridor's colour and with a pen of 1.2 units
    // against the wall's 0.9, so that no edge of the wall is left in the gap.
    for (int i = 0; i < 4; ++i)
    {
        const qreal x = w * (0.12 + i * 0.23);
        p.drawLine(QPointF(x, h * 0.44), QPointF(x + u * 4, h * 0.44));
        p.drawLine(QPointF(x, h * 0.56), QPointF(x + u * 4, h * 0.56));
    }
}

// Draws onto the transparent image that ProcessRow prepared. Only the svg and split recipes read a
// file, so only they can fail once the kind is known; strError is set when false is returned.
bool Render(const QString& strKind, const Args& a, QImage& img, QString& strError)
{
    if (strKind == "svg")
    {
        return DrawSvg(img, a, strError);
    }
    if (strKind == "split")
    {
        return DrawSplit(img, a, strError);
    }
    if (strKind == "frame")
    {
        DrawFrame(img, a);
    }
    else if (strKind == "dialog")
    {
        DrawDialog(img, a);
    }
    else if (strKind == "bar")
    {
        DrawBar(img, a);
    }
    else if (strKind == "knob")
    {
        DrawKnob(img, a);
    }
    else if (strKind == "check")
    {
        DrawCheck(img, a);
    }
    else if (strKind == "plan")
    {
        DrawPlan(img, a);
    }
    else if (strKind == "spinner")
    {
        // Replaces the image instead of drawing on it, with one still frame: "step" selects the
        // brightest dot and "of" the number of dots.
        img = SpinnerFrame(img.size(), Int(a, "step", 0), Int(a, "of", 8), Color(a, "back"));
    }
    else
    {
        strError = "unknown recipe " + strKind;
        return false;
    }
    return true;
}

// Turns one manifest line into one file. On false, strError holds the reason, and main adds the
// manifest and the line number.
bool ProcessRow(const QString& strLine, const QString& strOutDir, QString& strError)
{
    // A plain split without quoting, so no column can contain a comma. Columns after the third are
    // accepted but not read here.
    const QStringList cols = strLine.split(',');
    if (cols.size() < 3)
    {
        strError = "expected path,size,recipe[,slices]";
        return false;
    }
    const QString strPath = cols[0].trimmed();
    const QStringList wh = cols[1].trimmed().split('x');
    // A missing or unreadable part counts as 0, so "24" or "24xa" ends up as an empty size and is
    // refused below.
    const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
    if (strPath.isEmpty() || size.isEmpty())
    {
        strError = "bad path or size";
        return false;
    }
    const QStringList recipe = cols[2].simplified().split(' ');
    Args args;
    for (int i = 1; i < recipe.size(); ++i)
    {
        const int eq = recipe[i].indexOf('=');
        // A word without '=' becomes a switch with the value 1, so "grey" means "grey=1": left(-1)
        // returns the whole word. Only the first '=' divides, and a value cannot contain a space.
        args.insert(recipe[i].left(eq), eq < 0 ? QString("1") : recipe[i].mid(eq + 1));
    }
    const QString strFile = strOutDir + "/" + strPath;
    QDir().mkpath(QFileInfo(strFile).absolutePath());
    // Handled apart from Render because it produces a series of frames and has its own writer.
    if (recipe[0] == "gif")
    {
        const int n = Int(args, "frames", 8);
        std::vector<QImage> frames;
        for (int i = 0; i < n; ++i)
        {
            // The frame count is also the dot count, so the series makes exactly one turn and
            // loops without a jump. The default of 8 frames at a delay of 10 takes 0.8 seconds.
            // The background is opaque by default, because a GIF pixel cannot be half transparent.
            frames.push_back(SpinnerFrame(size, i, n, Color(args, "back", QColor(241, 243, 246))));
        }
        if (!WriteGif89a(strFile, frames, Int(args, "delay", 10)))
        {
            strError = "cannot write " + strFile;
            return false;
        }
        return true;
    }
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before a recipe draws on part
    // of it.
    img.fill(Qt::transparent);
    if (!Render(recipe[0], args, img, strError))
    {
        return false;
    }
    // A .jpg is written as a JPEG picture (no alpha); everything else as PNG.
    const bool bJpeg = strFile.endsWith(".jpg", Qt::CaseInsensitive);
    if (!(bJpeg ? img.convertToFormat(QImage::Format_RGB32).save(strFile, "JPEG", 90)
                : img.convertToFormat(QImage::Format_ARGB32).save(strFile, "PNG")))
    {
        strError = "cannot write " + strFile;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must be set before the application object exists, as Qt picks its platform there; it lets
    // the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString strOutDir;
    QStringList manifests;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i)
    {
        // An option that stands last without its value is taken for a manifest, but its folder
        // then stays empty unless given earlier, and the usage text follows.
        if (args[i] == "--svg-dir" && i + 1 < args.size())
        {
            g_strSvgDir = args[++i];
        }
        else if (args[i] == "--out" && i + 1 < args.size())
        {
            strOutDir = args[++i];
        }
        else
        {
            manifests << args[i];
        }
    }
    if (strOutDir.isEmpty() || g_strSvgDir.isEmpty() || manifests.isEmpty())
    {
        std::fprintf(stderr, "usage: imggen --svg-dir DIR --out DIR MANIFEST.csv...\n");
        return 2;
    }
    int iFailed = 0;
    for (const QString& strManifest : manifests)
    {
        QFile file(strManifest);
        // A manifest that cannot be opened ends the run at once, whereas bad rows are only
        // counted, so that one run reports them all.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            std::fprintf(stderr, "%s: cannot open\n", qPrintable(strManifest));
            return 1;
        }
        QTextStream in(&file);
        int iLine = 0;
        while (!in.atEnd())
        {
            const QString strLine = in.readLine().trimmed();
            // Counted before blank lines and comments are skipped, so the number in a message is
            // the one an editor shows.
            ++iLine;
            // The last test skips the heading row, which starts with the column name "path".
            if (strLine.isEmpty() || strLine.startsWith('#') || strLine.startsWith("path,"))
            {
                continue;
            }
            QString strError;
            if (!ProcessRow(strLine, strOutDir, strError))
            {
                std::fprintf(stderr, "%s:%d: %s\n", qPrintable(strManifest), iLine, qPrintable(strError));
                ++iFailed;
            }
        }
    }
    return iFailed == 0 ? 0 : 1;
}
