#!/usr/bin/env python3
"""Writes the C++ of a Designer form whose stack pages are built one by one.

The form's frame (everything but the widgets inside the pages of one stacked widget) and each page are
compiled by uic on their own, under the form's own class name so that their texts keep the form's
translation context, and put together in one header: the form's class (Ui_<Form>, Ui::<Form>) holds every
widget's member as before, setupUi builds the frame with empty pages and setupPage(i) builds the widgets
of page i into it once. A member of a page not built yet is null.

Usage: form-pages.py UIC FORM.ui STACK OUT.h
"""
import os
import re
import subprocess
import sys
import tempfile


def find_stack(lines, stack):
    for i, line in enumerate(lines):
        if re.search(r'<widget class="[^"]*" name="%s">' % re.escape(stack), line):
            return i, len(line) - len(line.lstrip())
    sys.exit("no stack %s" % stack)


def split(lines, stack):
    """The frame's lines (pages emptied) and each page's (name, lines)."""
    start, indent = find_stack(lines, stack)
    page_indent = " " * (indent + 1)
    frame = lines[: start + 1]
    pages = []
    i = start + 1
    while i < len(lines):
        line = lines[i]
        if line.startswith(" " * indent + "</widget>") and line.strip() == "</widget>" and \
                len(line) - len(line.lstrip()) == indent:
            break
        m = re.match(re.escape(page_indent) + r'<widget class="([^"]*)" name="([^"]*)">', line)
        if not m:
            frame.append(line)
            i += 1
            continue
        end = i + 1
        while not (lines[end].startswith(page_indent + "</widget>") and
                   len(lines[end]) - len(lines[end].lstrip()) == indent + 1):
            end += 1
        body = lines[i: end + 1]
        # The placeholder keeps the page's own properties (its style role), not its children.
        frame.append(line)
        for child in body[1:-1]:
            if len(child) - len(child.lstrip()) == indent + 2 and child.lstrip().startswith("<property"):
                frame.append(child)
            elif len(child) - len(child.lstrip()) == indent + 2:
                break
        frame.append(lines[end])
        pages.append((m.group(2), body))
        i = end + 1
    frame.extend(lines[i:])
    return frame, pages


def section(lines, tag):
    """The lines of a top-level section (customwidgets, tabstops) and the rest of the file."""
    out, rest, inside = [], [], False
    for line in lines:
        stripped = line.strip()
        if stripped in ("<%s>" % tag, "<%s/>" % tag):
            inside = stripped == "<%s>" % tag
            continue
        if stripped == "</%s>" % tag:
            inside = False
            continue
        (out if inside else rest).append(line)
    return out, rest


def names(lines):
    return set(re.findall(r' name="([^"]*)"', "".join(lines)))


def page_ui(form, name, body, customs, tabstops):
    head = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">', " <class>%s</class>" % form]
    indent = len(body[0]) - len(body[0].lstrip()) - 1
    out = head + [l[indent:] if l[:indent].strip() == "" else l for l in body]
    if customs:
        out += [" <customwidgets>"] + customs + [" </customwidgets>"]
    if tabstops:
        out += [" <tabstops>"] + tabstops + [" </tabstops>"]
    return out + [" <resources/>", " <connections/>", "</ui>"]


def run_uic(uic, ui_lines, workdir, stem):
    path = os.path.join(workdir, stem + ".ui")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(ui_lines) + "\n")
    return subprocess.run([uic, path], check=True, capture_output=True, text=True).stdout


def strip_class(code, form, new_name):
    """uic's output without its guard and its Ui namespace, the class renamed."""
    # uic names the guard after the part's file (FRAME_H, PAGE0_H): two forms' headers in one source
    # would hide each other's parts. The whole header has its own.
    guard = re.search(r"^#ifndef (\w+_H)\n#define \1\n", code, flags=re.M)
    if guard:
        code = code.replace(guard.group(0), "", 1)
        code = re.sub(r"#endif // %s\s*$" % guard.group(1), "", code)
    code = re.sub(r"namespace Ui \{.*?\} // namespace Ui\n", "", code, flags=re.S)
    return re.sub(r"\bUi_%s\b" % form, new_name, code)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    uic, form_path, stack, out = sys.argv[1:]
    lines = open(form_path, encoding="utf-8").read().splitlines()
    form = re.search(r"<class>([^<]*)</class>", "\n".join(lines)).group(1)
    customs, lines = section(lines, "customwidgets")
    tabs, lines = section(lines, "tabstops")
    frame, pages = split(lines, stack)
    # The tab chain runs through every page: it is set over the widgets built so far after each step.
    chain = [re.sub(r"</?tabstop>", "", t.strip()) for t in tabs]
    page_files = [(name, body, []) for name, body in pages]
    end = frame.index("</ui>") if "</ui>" in frame else len(frame)
    tail = []
    if customs:
        tail += [" <customwidgets>"] + customs + [" </customwidgets>"]
    frame = frame[:end] + tail + frame[end:]
    # Sections after the widget tree stay where uic expects them.
    frame = [l for l in frame if l.strip() not in ("<resources/>", "<connections/>")]
    frame.insert(frame.index("</ui>"), " <resources/>")
    frame.insert(frame.index("</ui>"), " <connections/>")

    parts = []
    with tempfile.TemporaryDirectory() as workdir:
        parts.append(strip_class(run_uic(uic, frame, workdir, "frame"), form, "Ui_%sFrame" % form))
        for i, (name, body, page_tabs) in enumerate(page_files):
            code = run_uic(uic, page_ui(form, name, body, customs, page_tabs), workdir, "page%d" % i)
            parts.append(strip_class(code, form, "Ui_%sPage%d" % (form, i)))

    bases = ["Ui_%sFrame" % form] + ["Ui_%sPage%d" % (form, i) for i in range(len(pages))]
    cases = "\n".join("        case %d: Ui_%sPage%d::setupUi(%s); break;" % (i, form, i, name)
                      for i, (name, _) in enumerate(pages))
    retranslate = "\n".join("        if (m_abBuilt[%d])\n            Ui_%sPage%d::retranslateUi(%s);" % (i, form, i, name)
                             for i, (name, _) in enumerate(pages))
    widgets = "\n".join("        case %d: return %s;" % (i, name) for i, (name, _) in enumerate(pages))
    text = ["// Written by scripts/form-pages.py from %s; edit the form." % os.path.basename(form_path),
            "#pragma once", "", "#include <array>", ""] + parts + ["""
QT_BEGIN_NAMESPACE

class Ui_{form} : {bases}
{{
public:
    static constexpr int PAGE_COUNT = {count};

    // Every member null until its widget is built.
    Ui_{form}() : {inits} {{}}

    // The frame, every page of the stack empty.
    void setupUi(QWidget* pForm)
    {{
        Ui_{form}Frame::setupUi(pForm);
        orderTabs();
    }}
    // The texts of the frame and of the pages built.
    void retranslateUi(QWidget* pForm)
    {{
        Ui_{form}Frame::retranslateUi(pForm);
{retranslate}
    }}
    // The widgets of the stack's page of the index, once: false when they were built before or there is
    // no such page.
    bool setupPage(int iIndex)
    {{
        if (iIndex < 0 || iIndex >= PAGE_COUNT || m_abBuilt[static_cast<size_t>(iIndex)])
            return false;
        m_abBuilt[static_cast<size_t>(iIndex)] = true;
        switch (iIndex)
        {{
{cases}
        }}
        orderTabs();
        return true;
    }}
    bool isPageSetUp(int iIndex) const
    {{
        return iIndex >= 0 && iIndex < PAGE_COUNT && m_abBuilt[static_cast<size_t>(iIndex)];
    }}
    // The page itself (made by the frame, empty until its widgets are built).
    QWidget* pageWidget(int iIndex) const
    {{
        switch (iIndex)
        {{
{widgets}
        }}
        return nullptr;
    }}
    void setupAllPages()
    {{
        for (int i = 0; i < PAGE_COUNT; ++i)
            setupPage(i);
    }}

private:
    // The form's tab chain over the widgets built.
    void orderTabs()
    {{
        QWidget* const apChain[] = {{{chain}}};
        QWidget* pPrevious = nullptr;
        for (QWidget* pWidget : apChain)
        {{
            if (pWidget == nullptr)
                continue;
            if (pPrevious != nullptr)
                QWidget::setTabOrder(pPrevious, pWidget);
            pPrevious = pWidget;
        }}
    }}

    std::array<bool, {count}> m_abBuilt{{}};
}};

namespace Ui {{
class {form} : public Ui_{form} {{}};
}} // namespace Ui

QT_END_NAMESPACE""".format(form=form, bases=", ".join("public " + b for b in bases), count=len(pages),
                           cases=cases, widgets=widgets, retranslate=retranslate,
                           inits=", ".join(b + "()" for b in bases), chain=", ".join(chain) or "nullptr")]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    content = "\n".join(text) + "\n"
    if not os.path.exists(out) or open(out, encoding="utf-8").read() != content:
        with open(out, "w", encoding="utf-8") as f:
            f.write(content)


if __name__ == "__main__":
    main()
