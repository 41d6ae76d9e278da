/*
 * Reads a tab-separated text into rows and compares a live widget tree with them through gtest
 * expectations. ReadFormTable keeps the order of the lines, which matters later, since a box
 * layout's items are matched by counting rows. CFormTableAudit then looks objects up by object
 * name; its checks change nothing and can run in any order, but SetGrowsToFit must come before
 * CheckSizes to have an effect. A missing object ends CheckWidgets and CheckCells at a fatal
 * assertion, while CheckSizes passes over it. CFormRecordingTranslator works apart from the tables
 * and logs translation requests.
 */
#pragma once
// A form's table of widgets (tests/fixtures/forms/*.tsv) and the checks of a built form against it:
// every widget, layout and spacer where the table puts it, with its class, page, text and sizes, and
// the tab chain the table numbers.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

// One line of the table. Widgets, layouts and spacers share this type and are told apart by cls;
// the fields up to props follow the column order.
struct FormRow
{
    QString name;
    QString cls;
    // Object name of the parent widget or layout; "-" marks a row whose place CheckCells does not
    // look at.
    QString parent;
    QString page;
    // "row,column" or "row,column,rowspan,columnspan", compared as text with FormCellOf; not read
    // for children of box layouts.
    QString cell;
    // Separates a column left empty, where the text is not checked, from a quoted empty text,
    // which the widget must match.
    bool bHasText = false;
    QString text;
    // Place in the tab chain counted from 1; 0 keeps the row out of it.
    int iTab = 0;
    std::vector<std::pair<QString, QString>> props;

    // The first entry with the key wins. A missing key gives an empty string, just like a key
    // written without a value.
    QString Prop(const QString& key) const
    {
        for (const auto& [k, v] : props)
        {
            if (k == key)
            {
                return v;
            }
        }
        return {};
    }
    bool IsLayout() const { return cls.endsWith("Layout"); }
    bool IsSpacer() const { return cls == "spacer"; }
};

// A file that cannot be opened is recorded as a test failure and gives no rows, because the
// expectation does not stop the function.
inline std::vector<FormRow> ReadFormTable(const QString& strPath)
{
    QFile file(strPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << strPath.toStdString();
    std::vector<FormRow> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString& line : lines)
    {
        if (line.isEmpty() || line.startsWith('#'))
        {
            continue;
        }
        const QStringList f = line.split('\t');
        // A malformed line is reported and left out, and reading goes on, so one run names every
        // such line.
        EXPECT_EQ(8, f.size()) << line.toStdString();
        if (f.size() != 8)
        {
            continue;
        }
        FormRow row;
        row.name = f[0];
        row.cls = f[1];
        row.parent = f[2];
        row.page = f[3];
        row.cell = f[4];
        if (!f[5].isEmpty())
        {
            row.bHasText = true;
            // Drops the first and last character, the delimiters, and turns a written backslash-n
            // into a real line break. A column of just two quotes becomes an empty text.
            row.text = f[5].mid(1, f[5].size() - 2).replace("\\n", "\n");
        }
        row.iTab = f[6].toInt();
        for (const QString& p : f[7].split(';', Qt::SkipEmptyParts))
        {
            // Cuts at the first '=', so a value may itself contain one: "size=120x30" gives "size"
            // and "120x30", while a bare "ro" gives the key with an empty value.
            const qsizetype i = p.indexOf('=');
            row.props.emplace_back(i < 0 ? p : p.left(i), i < 0 ? QString() : p.mid(i + 1));
        }
        rows.push_back(row);
    }
    return rows;
}

// "120x30" gives 120 by 30. A missing or unreadable part counts as 0, so an empty text gives 0 by
// 0.
inline QSize ParseFormSize(const QString& text)
{
    const QStringList wh = text.split('x');
    return {wh.value(0).toInt(), wh.value(1).toInt()};
}

inline QString FormTextOf(const QObject* pObject)
{
    if (const auto* pLabel = qobject_cast<const QLabel*>(pObject))
    {
        return pLabel->text();
    }
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(pObject))
    {
        return pButton->text();
    }
    // Returned for other classes, so a table text set for such a widget shows up as a mismatch.
    return "(no text)";
}

// The position of a layout item in its layout, written as the table writes cells.
inline QString FormCellOf(QLayout* pLayout, int iIndex)
{
    if (auto* pGrid = qobject_cast<QGridLayout*>(pLayout))
    {
        int r = 0, c = 0, rs = 0, cs = 0;
        pGrid->getItemPosition(iIndex, &r, &c, &rs, &cs);
        // A single cell is written short, "2,0", and a spanning one in full, "2,0,1,3"; a table
        // cell written "2,0,1,1" would therefore match nothing.
        return rs == 1 && cs == 1 ? QString("%1,%2").arg(r).arg(c)
                                  : QString("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
    }
    if (auto* pForm = qobject_cast<QFormLayout*>(pLayout))
    {
        int r = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        pForm->getItemPosition(iIndex, &r, &role);
        if (role == QFormLayout::SpanningRole)
        {
            // A row-wide item is written like a grid item over both columns: row 3 gives
            // "3,0,1,2".
            return QString("%1,0,1,2").arg(r);
        }
        return QString("%1,%2").arg(r).arg(role == QFormLayout::LabelRole ? 0 : 1);
    }
    return {};
}

// Records what a form asks a translator for.
class CFormRecordingTranslator : public QTranslator
{
public:
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        // The application asks for its own strings (layout direction) along the way.
        if (qstrcmp(pszContext, "QGuiApplication") != 0)
        {
            m_asked.emplace_back(pszContext, QString::fromUtf8(pszSource));
        }
        // A null string means "no translation", so Qt goes on to its next translator or the source
        // text.
        return {};
    }
    // The base class counts a translator without loaded data as empty, and installTranslator
    // returns false for an empty one.
    bool isEmpty() const override { return false; }

    // Requests in the order asked, repeats included; mutable because translate is const.
    mutable std::vector<std::pair<QByteArray, QString>> m_asked;
};

// A built form (its root widget, and the stack whose pages the table's page column names) against
// its table.
class CFormTableAudit
{
public:
    // The widgets are borrowed, not owned, and must outlive the audit.
    CFormTableAudit(std::vector<FormRow> rows, QWidget* pRoot, QStackedWidget* pStack)
        : m_rows(std::move(rows)), m_pRoot(pRoot), m_pStack(pStack)
    {
    }

    const std::vector<FormRow>& Rows() const { return m_rows; }
    // Widgets of these classes widen themselves to fit their texts: the table's width is their least.
    void SetGrowsToFit(const QStringList& classes) { m_growsToFit = classes; }

    // findChild searches below the root but not the root itself, hence the separate test. Layouts
    // are found too, being QObjects; spacers are not QObjects and have to be checked by position.
    QObject* Find(const QString& name) const
    {
        if (name == m_pRoot->objectName())
        {
            return m_pRoot;
        }
        return m_pRoot->findChild<QObject*>(name);
    }

    // The page of the stack a widget sits on, "-" outside the pages.
    QString PageOf(const QWidget* pWidget) const
    {
        // The climb starts at the widget itself, so a page reports its own name.
        for (const QWidget* p = pWidget; p != nullptr; p = p->parentWidget())
        {
            if (p->parentWidget() == m_pStack)
            {
                return p->objectName();
            }
        }
        return "-";
    }

    void CheckWidgets() const
    {
        for (const FormRow& row : m_rows)
        {
            if (row.IsLayout() || row.IsSpacer())
            {
                continue;
            }
            SCOPED_TRACE(row.name.toStdString());
            auto* pWidget = qobject_cast<QWidget*>(Find(row.name));
            ASSERT_NE(nullptr, pWidget);
            // "form" marks the row of the form itself, which must be a plain QWidget. The class
            // name is compared exactly, so a subclass with its own meta-object does not pass.
            const QString cls = row.cls == "form" ? "QWidget" : row.cls;
            EXPECT_EQ(cls.toStdString(), pWidget->metaObject()->className());
            EXPECT_EQ(row.page.toStdString(), PageOf(pWidget).toStdString());
            if (!row.bHasText)
            {
                continue;
            }
            if (row.cls == "form")
            {
                EXPECT_EQ(row.text, pWidget->windowTitle());
            }
            else if (auto* pTabs = qobject_cast<QTabWidget*>(Find(row.parent)))
            {
                // A tab's caption belongs to the QTabWidget, not to the page, so it is read
                // through the parent.
                EXPECT_EQ(row.text, pTabs->tabText(pTabs->indexOf(pWidget)));
            }
            else
            {
                EXPECT_EQ(row.text, FormTextOf(pWidget));
            }
        }
    }

    void CheckSizes() const
    {
        for (const FormRow& row : m_rows)
        {
            auto* pWidget = qobject_cast<QWidget*>(Find(row.name));
            // Layouts and spacers end here as well, since the cast gives null for them. The form's
            // own size is not compared.
            if (pWidget == nullptr || row.cls == "form")
            {
                continue;
            }
            SCOPED_TRACE(row.name.toStdString());
            for (const auto& [key, value] : row.props)
            {
                // With "size=80x24" a minimum width of 95 passes and 70 fails, while the height
                // must still be exactly 24.
                if (key == "size" && m_growsToFit.contains(row.cls))
                {
                    EXPECT_LE(ParseFormSize(value).width(), pWidget->minimumWidth());
                    EXPECT_EQ(ParseFormSize(value).height(), pWidget->minimumHeight());
                    EXPECT_EQ(ParseFormSize(value).height(), pWidget->maximumHeight());
                    continue;
                }
                CheckSize(pWidget, key, value);
            }
        }
    }

    void CheckCells() const
    {
        // The items of a box layout are its rows of the table in order; grids and form layouts by cell.
        std::map<QString, int> nextInBox;
        for (const FormRow& row : m_rows)
        {
            if (row.parent == "-")
            {
                continue;
            }
            SCOPED_TRACE(row.name.toStdString());
            QObject* pParent = Find(row.parent);
            ASSERT_NE(nullptr, pParent);
            auto* pParentLayout = qobject_cast<QLayout*>(pParent);
            if (row.IsLayout())
            {
                auto* pLayout = qobject_cast<QLayout*>(Find(row.name));
                ASSERT_NE(nullptr, pLayout);
                EXPECT_EQ(row.cls.toStdString(), pLayout->metaObject()->className());
                if (pParentLayout == nullptr)
                {
                    EXPECT_EQ(pParent, pLayout->parentWidget());
                    // A layout directly under a widget must be that widget's main layout; a nested
                    // one goes on to the item comparison below.
                    EXPECT_EQ(pLayout, pLayout->parentWidget()->layout());
                    continue;
                }
            }
            else if (pParentLayout == nullptr)
            {
                // A page of a stack, a tab, or a widget placed by hand.
                ASSERT_FALSE(row.IsSpacer());
                // QTabWidget keeps its pages in an inner stack, so a tab's page has the table's
                // parent one level further up.
                EXPECT_TRUE(Find(row.name)->parent() == pParent ||
                            Find(row.name)->parent()->parent() == pParent);
                continue;
            }
            int iIndex = -1;
            if (qobject_cast<QBoxLayout*>(pParentLayout) != nullptr)
            {
                // Each row of the box, spacers included, takes the next index from 0. Counting per
                // parent lets rows of different boxes mix in the table, but a row left out shifts
                // all later ones of its box.
                iIndex = nextInBox[row.parent]++;
            }
            else
            {
                for (int i = 0; i < pParentLayout->count(); ++i)
                {
                    if (FormCellOf(pParentLayout, i) == row.cell)
                    {
                        iIndex = i;
                    }
                }
            }
            ASSERT_GE(iIndex, 0) << "no item at " << row.cell.toStdString();
            QLayoutItem* pItem = pParentLayout->itemAt(iIndex);
            ASSERT_NE(nullptr, pItem);
            if (row.IsSpacer())
            {
                // A null spacerItem, meaning that another kind of item sits here, is caught inside
                // CheckSpacer.
                CheckSpacer(row, pItem->spacerItem());
            }
            else if (row.IsLayout())
            {
                EXPECT_EQ(Find(row.name), pItem->layout());
            }
            else
            {
                EXPECT_EQ(Find(row.name), pItem->widget());
            }
        }
    }

    // The tab chain the table numbers, first step first.
    std::vector<QString> TabChain() const
    {
        std::vector<QString> expected;
        for (const FormRow& row : m_rows)
        {
            if (row.iTab > 0)
            {
                // Grows to the highest number seen, so rows may come in any order: 3 before 1
                // makes three slots at once. An unused number leaves an empty name, and a repeated
                // one keeps the later row.
                expected.resize(std::max<size_t>(expected.size(), row.iTab));
                expected[row.iTab - 1] = row.name;
            }
        }
        return expected;
    }

    // The chain's widgets in the order the focus walks them once round from the first; widgets outside
    // the chain (labels, inner editors) may lie between.
    std::vector<QString> WalkedChain() const
    {
        const std::vector<QString> expected = TabChain();
        const std::set<QString> inChain(expected.begin(), expected.end());
        std::vector<QString> walked;
        std::set<QString> seen;
        auto* pStart = qobject_cast<QWidget*>(Find(expected.front()));
        QWidget* p = pStart;
        do
        {
            // The set's insert lets each name in once, at its first appearance in the walk.
            if (inChain.count(p->objectName()) != 0 && seen.insert(p->objectName()).second)
            {
                walked.push_back(p->objectName());
            }
            // The focus chain is a ring, so the walk ends back at the start, or sooner once enough
            // names are found. A widget not met leaves the result shorter than TabChain.
            p = p->nextInFocusChain();
        } while (p != pStart && walked.size() < expected.size());
        return walked;
    }

private:
    // Fixed sizes are checked as equal minimum and maximum. Keys without a branch here are passed
    // over, so a new kind of property needs its own.
    static void CheckSize(const QWidget* pWidget, const QString& key, const QString& value)
    {
        if (key == "w")
        {
            EXPECT_EQ(value.toInt(), pWidget->minimumWidth());
            EXPECT_EQ(value.toInt(), pWidget->maximumWidth());
        }
        else if (key == "h")
        {
            EXPECT_EQ(value.toInt(), pWidget->minimumHeight());
            EXPECT_EQ(value.toInt(), pWidget->maximumHeight());
        }
        else if (key == "size")
        {
            EXPECT_EQ(ParseFormSize(value), pWidget->minimumSize());
            EXPECT_EQ(ParseFormSize(value), pWidget->maximumSize());
        }
        else if (key == "minw")
        {
            EXPECT_EQ(value.toInt(), pWidget->minimumWidth());
        }
        else if (key == "minh")
        {
            EXPECT_EQ(value.toInt(), pWidget->minimumHeight());
        }
        else if (key == "maxw")
        {
            EXPECT_EQ(value.toInt(), pWidget->maximumWidth());
        }
        else if (key == "maxh")
        {
            EXPECT_EQ(value.toInt(), pWidget->maximumHeight());
        }
        else if (key == "ro")
        {
            // Read by property name, which works for any class that has it; a widget without it
            // reads as false and fails.
            EXPECT_TRUE(pWidget->property("readOnly").toBool());
        }
        else if (key.startsWith("P:") && key.endsWith(":bool"))
        {
            // "P:checkable:bool" yields "checkable"; a value other than "true" expects false.
            const QByteArray name = key.section(':', 1, 1).toLatin1();
            EXPECT_EQ(value == "true", pWidget->property(name.constData()).toBool()) << name.constData();
        }
    }

    static void CheckSpacer(const FormRow& row, QSpacerItem* pSpacer)
    {
        ASSERT_NE(nullptr, pSpacer);
        EXPECT_EQ(ParseFormSize(row.Prop("hint")), pSpacer->sizeHint());
        const std::map<QString, QSizePolicy::Policy> policies = {{"Fixed", QSizePolicy::Fixed},
                                                                 {"Expanding", QSizePolicy::Expanding},
                                                                 {"Preferred", QSizePolicy::Preferred},
                                                                 {"Minimum", QSizePolicy::Minimum}};
        // Stops on an unknown or missing policy name before at() would throw.
        ASSERT_EQ(1u, policies.count(row.Prop("t")));
        const QSizePolicy::Policy policy = policies.at(row.Prop("t"));
        // Compares the policy along the spacer's direction, horizontal for "h" and vertical
        // otherwise; the other direction is not checked.
        EXPECT_EQ(policy, row.Prop("o") == "h" ? pSpacer->sizePolicy().horizontalPolicy()
                                               : pSpacer->sizePolicy().verticalPolicy());
    }

    std::vector<FormRow> m_rows;
    QWidget* m_pRoot;
    QStackedWidget* m_pStack;
    QStringList m_growsToFit;
};
