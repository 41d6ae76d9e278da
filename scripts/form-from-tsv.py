#!/usr/bin/env python3
"""Writes a Designer form (.ui) from its table of widgets (.tsv).

A row per widget, layout or spacer, in creation order:
  name, class, parent (widget or layout), page, cell ("row,col[,rowspan,colspan]"; empty in box
  layouts), text (quoted; "" is an empty text; a tab page's title; the form's window title),
  tab (place in the tab chain), props (";"-joined key=value: sizes w, h, size, minw, minh, maxw, maxh,
  minsize0; hp/vp size policies; role (the style sheet's cfgRole); items (combo items, "/"-joined); rows
  (page list "text@icon"), rowsdir (the icons' folder, else the device configuration's); icon, isz; idx (current index); ro, hline, mouseTracking; geom; layouts:
  margins, spacing, hspacing, vspacing, colstretch; spacers: o (h/v), hint, t (size type); any other
  property as P:name:type=value; forms: modality (WindowModal, ApplicationModal)).
The form test reads the same table, so the .ui and the checks cannot drift apart unnoticed.

Usage: form-from-tsv.py [--check] TABLE.tsv FORM.ui
With --check it writes nothing and fails when FORM.ui is not what the table gives.
"""
import sys
from xml.sax.saxutils import escape

LAYOUTS = {"QGridLayout", "QFormLayout", "QHBoxLayout", "QVBoxLayout"}
CUSTOM = {
    "CPushButton": ("QPushButton", "Public/CPushButton.h"),
    "CComboBox": ("QComboBox", "Public/CComboBox.h"),
    "CTableView": ("QTreeView", "Public/Table/CTableView.h"),
    "CValidateLineEdit": ("QLineEdit", "Public/CValidateLineEdit.h"),
    "CScheduleComBoBox": ("QComboBox", "Public/CScheduleComBoBox.h"),
    "CDateTimeEdit": ("QDateTimeEdit", "Public/CDateTimeEdit.h"),
    "CPathComboBox": ("QComboBox", "Public/CPathComboBox.h"),
    # The camera settings form's own.
    "CSlider": ("QSlider", "Public/CSlider.h"),
    "CIntSpinBox": ("QSpinBox", "Public/CIntSpinBox.h"),
    "CRankButton": ("QFrame", "Public/CRankButton.h"),
    "CGroupComboBox": ("QComboBox", "Public/Model/CGroupComboBox.h"),
}
ROLE_PROPERTY = "cfgRole"
MAXSIZE = 16777215


class Row:
    def __init__(self, fields):
        self.name, self.cls, self.parent, self.page, self.cell, self.text, self.tab, props = fields
        self.props = []
        for p in props.split(";") if props else []:
            key, _, value = p.partition("=")
            self.props.append((key, value))
        self.children = []

    def prop(self, key, default=None):
        for k, v in self.props:
            if k == key:
                return v
        return default


def read_rows(path):
    rows = []
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 8:
            sys.exit("%s: expected 8 columns: %r" % (path, line))
        rows.append(Row(fields))
    return rows


def size(text):
    w, h = text.split("x")
    return "<size><width>%s</width><height>%s</height></size>" % (w, h)


def prop(name, value, stdset=True):
    extra = "" if stdset else ' stdset="0"'
    return '<property name="%s"%s>%s</property>' % (name, extra, value)


def string(text, tr=True):
    if text == "":
        return "<string/>"
    return "<string%s>%s</string>" % ("" if tr else ' notr="true"', escape(text))


def text_of(row):
    t = row.text
    if not t:
        return None
    if len(t) < 2 or t[0] != '"' or t[-1] != '"':
        sys.exit("text of %s must be quoted: %r" % (row.name, t))
    # A two-line button text keeps its break as backslash-n in the table.
    return t[1:-1].replace("\\n", "\n")


def widget_props(row, out, ind):
    p = lambda s: out.append(ind + s)
    mins = [None, None]
    maxs = [None, None]
    for key, value in row.props:
        if key == "w":
            mins[0] = maxs[0] = value
        elif key == "h":
            mins[1] = maxs[1] = value
        elif key == "size":
            mins[0], mins[1] = value.split("x")
            maxs[0], maxs[1] = value.split("x")
        elif key == "minw":
            mins[0] = value
        elif key == "minh":
            mins[1] = value
        elif key == "maxw":
            maxs[0] = value
        elif key == "maxh":
            maxs[1] = value
        elif key == "minsize0":
            mins = ["0", "0"]
    hp, vp = row.prop("hp"), row.prop("vp")
    if hp or vp:
        p(prop("sizePolicy", '<sizepolicy hsizetype="%s" vsizetype="%s"><horstretch>0</horstretch>'
               "<verstretch>0</verstretch></sizepolicy>" % (hp or "Preferred", vp or "Preferred")))
    if mins != [None, None]:
        p(prop("minimumSize", size("%sx%s" % (mins[0] or 0, mins[1] or 0))))
    if maxs != [None, None]:
        p(prop("maximumSize", size("%sx%s" % (maxs[0] or MAXSIZE, maxs[1] or MAXSIZE))))
    geom = row.prop("geom")
    if geom:
        x, y, w, h = geom.split(",")
        p(prop("geometry", "<rect><x>%s</x><y>%s</y><width>%s</width><height>%s</height></rect>" % (x, y, w, h)))
    for key, value in row.props:
        if key == "mouseTracking":
            p(prop("mouseTracking", "<bool>true</bool>"))
        elif key == "ro":
            p(prop("readOnly", "<bool>true</bool>"))
        elif key == "hline":
            p(prop("frameShape", "<enum>QFrame::HLine</enum>"))
            p(prop("frameShadow", "<enum>QFrame::Sunken</enum>"))
        elif key == "idx":
            p(prop("currentIndex", "<number>%s</number>" % value))
        elif key == "isz":
            p(prop("iconSize", size(value)))
        elif key == "icon":
            p(prop("icon", "<iconset><normaloff>%s</normaloff></iconset>" % escape(value)))
        elif key == "role":
            p(prop(ROLE_PROPERTY, string(value, tr=False), stdset=False))
        elif key.startswith("P:"):
            _, name, kind = key.split(":")
            if kind == "size":
                p(prop(name, size(value)))
            elif kind == "string":
                # Tool tips are read by people: looked up in the form's context like its texts.
                p(prop(name, string(value, tr=name == "toolTip")))
            else:
                p(prop(name, "<%s>%s</%s>" % (kind, escape(value), kind)))
    text = text_of(row)
    if text is not None and row.cls not in ("QWidget", "form"):
        p(prop("text", string(text)))
    items = row.prop("items")
    if items:
        for item in items.split("/"):
            p("<item>" + prop("text", string(item)) + "</item>")
    rows = row.prop("rows")
    if rows:
        folder = row.prop("rowsdir", ":/images/DeviceConfig/devic-config/")
        for entry in rows.split("/"):
            caption, icon = entry.split("@")
            # The chosen row shows its icon as it is, not tinted with the selection colour.
            path = escape(folder + icon)
            p("<item>" + prop("text", string(caption)) + prop(
                "icon", "<iconset><normaloff>%s</normaloff><selectedoff>%s</selectedoff></iconset>" % (path, path))
              + "</item>")


def cell_attrs(row, parent):
    if parent.cls in ("QHBoxLayout", "QVBoxLayout"):
        return ""
    parts = [int(x) for x in row.cell.split(",")]
    if len(parts) == 2:
        parts += [1, 1]
    r, c, rs, cs = parts
    s = ' row="%d" column="%d"' % (r, c)
    if rs != 1:
        s += ' rowspan="%d"' % rs
    if cs != 1:
        s += ' colspan="%d"' % cs
    return s


def emit(row, parent, out, ind):
    in_layout = parent is not None and parent.cls in LAYOUTS
    if in_layout:
        out.append(ind + "<item%s>" % cell_attrs(row, parent))
        ind += " "
    if row.cls == "spacer":
        out.append(ind + '<spacer name="%s">' % row.name)
        o = row.prop("o")
        out.append(ind + " " + prop("orientation", "<enum>Qt::%s</enum>" % ("Horizontal" if o == "h" else "Vertical")))
        out.append(ind + " " + prop("sizeType", "<enum>QSizePolicy::%s</enum>" % row.prop("t", "Expanding")))
        out.append(ind + " " + '<property name="sizeHint" stdset="0">%s</property>' % size(row.prop("hint")))
        out.append(ind + "</spacer>")
    elif row.cls in LAYOUTS:
        stretch = row.prop("colstretch")
        extra = ' columnstretch="%s"' % stretch if stretch else ""
        out.append(ind + '<layout class="%s" name="%s"%s>' % (row.cls, row.name, extra))
        for key, value in row.props:
            if key == "margins":
                for side, m in zip(("left", "top", "right", "bottom"), value.split(",")):
                    if m != "-1":
                        out.append(ind + " " + prop(side + "Margin", "<number>%s</number>" % m))
            elif key in ("spacing", "hspacing", "vspacing"):
                name = {"spacing": "spacing", "hspacing": "horizontalSpacing", "vspacing": "verticalSpacing"}[key]
                out.append(ind + " " + prop(name, "<number>%s</number>" % value))
        for child in row.children:
            emit(child, row, out, ind + " ")
        out.append(ind + "</layout>")
    else:
        cls = "QWidget" if row.cls == "form" else row.cls
        out.append(ind + '<widget class="%s" name="%s">' % (cls, row.name))
        if row.cls == "form":
            out.append(ind + " " + prop("geometry", "<rect><x>0</x><y>0</y><width>%s</width><height>%s</height></rect>"
                                         % tuple(row.prop("size").split("x"))))
            out.append(ind + " " + prop("windowTitle", string(text_of(row))))
            out.append(ind + " " + prop(ROLE_PROPERTY, string(row.prop("role"), tr=False), stdset=False))
            modality = row.prop("modality")
            if modality:
                out.append(ind + " " + prop("windowModality", "<enum>Qt::%s</enum>" % modality))
        else:
            widget_props(row, out, ind + " ")
        if parent is not None and parent.cls == "QTabWidget":
            out.append(ind + ' <attribute name="title">%s</attribute>' % string(text_of(row)))
        for child in row.children:
            emit(child, row, out, ind + " ")
        out.append(ind + "</widget>")
    if in_layout:
        out.append(ind[:-1] + "</item>")


def main():
    args = sys.argv[1:]
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    if len(args) != 2:
        sys.exit(__doc__)
    table, form = args
    rows = read_rows(table)
    by_name = {}
    root = None
    for row in rows:
        if row.name in by_name:
            sys.exit("duplicate name " + row.name)
        by_name[row.name] = row
        if row.parent == "-":
            root = row
        else:
            if row.parent not in by_name:
                sys.exit("%s: parent %s comes later or is missing" % (row.name, row.parent))
            by_name[row.parent].children.append(row)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Written by scripts/form-from-tsv.py from tests/fixtures/forms/%s.tsv; edit the table. -->"
           % root.name,
           '<ui version="4.0">', " <class>%s</class>" % root.name]
    emit(root, None, out, " ")
    used = sorted({r.cls for r in rows if r.cls in CUSTOM})
    out.append(" <customwidgets>")
    for cls in used:
        base, header = CUSTOM[cls]
        out.append("  <customwidget><class>%s</class><extends>%s</extends><header>%s</header></customwidget>"
                   % (cls, base, header))
    out.append(" </customwidgets>")
    chain = sorted((int(r.tab), r.name) for r in rows if r.tab)
    out.append(" <tabstops>")
    for _, name in chain:
        out.append("  <tabstop>%s</tabstop>" % name)
    out.append(" </tabstops>")
    out.append(" <resources/>")
    out.append(" <connections/>")
    out.append("</ui>")
    text = "\n".join(out) + "\n"
    if check:
        with open(form, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("%s is not what %s gives: run scripts/form-from-tsv.py %s %s" % (form, table, table, form))
        return
    with open(form, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
