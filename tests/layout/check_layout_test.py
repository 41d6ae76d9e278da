#!/usr/bin/env python3
"""The source checks of check-layout.py fail on a deliberate bad example and pass on its good form.

  check_layout_test.py CHECK_LAYOUT_PY [CHECK_CATALOGUE_PY LUPDATE]

Each case writes one small tree and runs one check over it. With lupdate, the catalogue check is run
over a folder whose source and unlisted header each hold a text the catalogue lacks, then has.
"""
import os
import subprocess
import sys
import tempfile

# Declarations the planted calls are checked against: the check learns them from the tree.
RIGHTS_DECL = ('class CPane {\n  bool CheckCameraRight(Vexmira::RightKind iRight, const QString& strRefusal);\n'
               '  bool PaneMay(size_t iPane, RightKind iRight, const char* pszCaller);\n};\n')
LOGS_DECL = ('class CDownLoad {\n  void AddOperationLog(const Event& event, Vexmira::OperationLogCode iCode,'
             ' const QString& strText);\n};\n')

# (check, file, bad text, good text)
CASES = [
    # A configuration file outside the folder of its family, then in it; a folder of no family.
    ('includes', 'src/ui/Pages/Config/CHolidayConfig.h', '#pragma once\n', None),
    ('includes', 'src/ui/Pages/Config/Services/CHolidayConfig.h', None, '#pragma once\n'),
    ('includes', 'tests/ui_config/Dialogs/HolidayTest.cpp', 'int i;\n', None),
    ('codes', 'src/ui/Pages/CPage.cpp',
     'bool f() { return Users().HasRight(401, -1); }\n',
     'bool f() { return Users().HasRight(Vexmira::RIGHT_LOCAL_PARAMETERS, -1); }\n'),
    ('codes', 'src/ui/Pages/CPage.cpp',
     'bool f(int i) { return PageRights::Has(300, i); }\n',
     'bool f(int i) { return PageRights::Has(Vexmira::RIGHT_DEVICE_MANAGEMENT, i); }\n'),
    ('codes', 'src/module/InfoMgr/CThing.cpp',
     'namespace {\nconstexpr int kDeleteRight = 300;\n}\n',
     'namespace {\nconstexpr int kDeleteRows = 300;\n}\n'),
    ('codes', 'src/ui/Pages/CPage.cpp',
     'void f() { g_AddDeviceOperationLog(iKey, 3, QObject::tr("Remote setting")); }\n',
     'void f() { g_AddDeviceOperationLog(iKey, Vexmira::OPLOG_REMOTE_SETTING, QObject::tr("Remote setting")); }\n'),
    ('codes', 'src/app/CApp.cpp',
     'void f() { Logs()->AddSystemLog(Now(), 0, Text(tr("User Login, 1")), iUser); }\n',
     'void f() { Logs()->AddSystemLog(Now(), Vexmira::SYSLOG_USER_LOGIN, Text("x"), iUser); }\n'),
    # The four forms of a bare right: a call of a function declared with a RightKind (found from its
    # declaration), the same through the names known without one, a cast, and the number-to-kind helper.
    ('codes', 'src/ui/Playback/CPlaybackWnd.cpp',
     RIGHTS_DECL + 'void f() { if (!CheckCameraRight(8, tr("No right"))) return; }\n',
     RIGHTS_DECL + 'void f() { if (!CheckCameraRight(Vexmira::RIGHT_DOWNLOAD_REMOTE_FILE, tr("No right"))) return; }\n'),
    ('codes', 'src/module/Playback/CPlaybackEvent.cpp',
     'void f() { m_downloaders[0]->RequireRight(8, m_vecPaneCameras[0]); }\n',
     'void f() { m_downloaders[0]->RequireRight(RIGHT_DOWNLOAD_REMOTE_FILE, m_vecPaneCameras[0]); }\n'),
    ('codes', 'src/ui/Pages/CPage.cpp',
     'bool f() { return g_HasPermission(static_cast<Vexmira::RightKind>(8)); }\n',
     'bool f(int iStored) { return g_HasPermission(static_cast<Vexmira::RightKind>(iStored)); }\n'),
    ('codes', 'src/ui/Pages/CPage.cpp',
     'bool f() { return PaneMay(0, Vexmira::RightOfNumber(8), "f") || PaneMay(1, RightKind{8}, "f"); }\n',
     'bool f(int iStored) { return PaneMay(0, Vexmira::RightOfNumber(iStored), "f"); }\n'),
    ('codes', 'src/ui/Pages/CPage.cpp',
     RIGHTS_DECL + 'bool f(int i) { return PaneMay(i, 8, "f"); }\n',
     RIGHTS_DECL + 'bool f(int i) { return PaneMay(i, Vexmira::RIGHT_DOWNLOAD_REMOTE_FILE, "f"); }\n'),
    ('codes', 'src/ui/Pages/CPage.cpp',
     LOGS_DECL + 'void f(const Event& e) { AddOperationLog(e, 804, tr("Start")); }\n',
     LOGS_DECL + 'void f(const Event& e) { AddOperationLog(e, Vexmira::OPLOG_START_PLAYBACK_DOWNLOAD, tr("Start")); }\n'),
    ('codes', 'src/ui/Pages/CPage.cpp',
     'void f() { g_AddStreamOperationLog(static_cast<Vexmira::OperationLogCode>(200), hStream); }\n',
     'void f() { g_AddStreamOperationLog(Vexmira::OPLOG_START_PREVIEW, hStream); }\n'),
    ('waits', 'tests/ui_widgets/PanelTest.cpp',
     'TEST(Panel, Closes) { click(); QTest::qWait(100); EXPECT_FALSE(panel.isVisible()); }\n',
     'TEST(Panel, Closes) { click(); EXPECT_TRUE(StaysFalseFor([&] { return panel.isVisible(); }, 100)); }\n'),
    ('waits', 'tests/live/CycleTest.cpp',
     'void Settle() { QTest :: qWait (20); }\n',
     'void Settle() { EXPECT_TRUE(QTest::qWaitFor([] { return Settled(); }, 20)); }\n'),
    ('waits', 'tests/alarms/RoadTest.cpp',
     'TEST(Road, Ends) { AdvanceClock(9000); std::this_thread::sleep_for(std::chrono::milliseconds(600)); }\n',
     'TEST(Road, Ends) { AdvanceClock(9000); Centre().Sweep(); }\n'),
    ('waits', 'tests/ui_models/TreeTest.cpp',
     'TEST(Tree, Drains) { Remove(); LetTimePass(30); EXPECT_EQ(0, model.rowCount()); }\n',
     'TEST(Tree, Drains) { Remove(); EXPECT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 0; })); }\n'),
    ('waits', 'tests/media/PlayerTest.cpp',
     'void Feed() { std::this_thread::sleep_until(start + 40ms); QThread::msleep(5); usleep(10); }\n',
     'void Feed() { EXPECT_TRUE(PollUntil([] { return Fed(); })); }\n'),
    ('waits', 'tests/media/RendoTest.cpp',
     'void Feed() { sleep_for(a); sleep_for(b); sleep_until(c); sleep_for(d); sleep_for(e); }\n',
     'void Feed() { sleep_for(a); sleep_for(b); sleep_until(c); sleep_for(d); }\n'),
    ('waits', 'tests/support/Helpers.h',
     'inline void Pause() { KOLT_Sleep(5); }\n',
     'inline bool Settled() { return PollUntil([] { return Done(); }); }\n'),
    ('catches', 'src/ui/Pages/CPage.cpp',
     'void f()\n{\n    try\n    {\n        Show(h->GetInfo());\n    }\n    catch (const Vexmira::CHandleException&)\n    {\n    }\n}\n',
     'void f()\n{\n    if (const auto p = h.TryPin())\n        Show(p->GetInfo());\n}\n'
     'void g()\n{\n    try\n    {\n        Show(h->GetInfo());\n    }\n    catch (const CHandleException&)\n    {\n'
     '        // gone meanwhile: nothing to show\n    }\n}\n'),
    # A catch that answers without saying why, in the module layer too; then one that reports the failure.
    ('catches', 'src/module/InfoMgr/CGroup.cpp',
     'bool f()\n{\n    try\n    {\n        return h->IsOnline();\n    }\n    catch (const CHandleException&)\n'
     '    {\n        return false;\n    }\n}\n',
     'bool f()\n{\n    try\n    {\n        return h->IsOnline();\n    }\n    catch (const CHandleException&)\n'
     '    {\n        SetErrorCode(ERR_MODULE, ERR_SOURCE_SELF, CODE_GONE);\n        return false;\n    }\n}\n'),
]


def run(script, check, root):
    return subprocess.run([sys.executable, script, check, root], capture_output=True, text=True)


CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
%s</TS>
"""


def context(name, *texts):
    rows = ''.join(f'    <message>\n        <source>{t}</source>\n        <translation></translation>\n    </message>\n' for t in texts)
    return f'<context>\n    <name>{name}</name>\n{rows}</context>\n'


GATE = context('QObject', 'Open the gate')
BAR = context('CGateBar', 'Close the gate')
# A folder whose target lists only the source: the header's text counts all the same.
TREE = {
    'src/ui/Gate/CMakeLists.txt': 'vx_add_library(vx_gate CGate.cpp)\n',
    'src/ui/Gate/CGate.cpp': '#include <QObject>\nQString Gate() { return QObject::tr("Open the gate"); }\n',
    'src/ui/Gate/CGateBar.h': (
        '#pragma once\n#include <QWidget>\nclass CGateBar : public QWidget\n{\n    Q_OBJECT\n'
        'public:\n    QString Caption() const { return tr("Close the gate"); }\n};\n'
    ),
}


def check_catalogue(script, lupdate):
    failures = 0
    for messages, want_fault in (('', True), (GATE, True), (BAR, True), (GATE + BAR, False)):
        with tempfile.TemporaryDirectory(prefix='catalogue check ') as root:
            for name, text in TREE.items():
                path = os.path.join(root, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(text)
            committed = os.path.join(root, 'committed.ts')
            with open(committed, 'w', encoding='utf-8') as f:
                f.write(CATALOGUE % messages)
            result = subprocess.run(
                [sys.executable, script, lupdate, committed, os.path.join(root, 'src/ui')],
                capture_output=True,
                text=True,
            )
            if (result.returncode != 0) != want_fault:
                failures += 1
                print(f'catalogue check {"passed" if want_fault else "failed"}:\n{messages}{result.stdout}')
    return failures


def main():
    script = sys.argv[1]
    failures = 0
    for check, name, bad, good in CASES:
        for text, want_fault in ((bad, True), (good, False)):
            if text is None:  # a case of one side only
                continue
            with tempfile.TemporaryDirectory(prefix='layout check ') as root:
                path = os.path.join(root, name)
                os.makedirs(os.path.dirname(path))
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(text)
                result = run(script, check, root)
                if (result.returncode != 0) != want_fault:
                    failures += 1
                    print(f'{check} on {name} {"passed" if want_fault else "failed"}:\n{text}{result.stdout}')
    if len(sys.argv) == 4:
        failures += check_catalogue(sys.argv[2], sys.argv[3])
    print(f'{failures} failure(s)')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
