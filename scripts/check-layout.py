#!/usr/bin/env python3
"""Checks the layout rules the compiler cannot see.

  check-layout.py includes SOURCE_DIR
      every bare quoted include names a file of the including file's own folder; a Private/ folder is
      included only from the folder that owns it; module code includes nothing of the user interface;
      no header path exists below both the module and the UI include root; no UI class derives from
      CObserver (widgets and item models hear module notifications through CObserverBridge, on the GUI
      thread); no CMake file globs; the configuration dialogs' folder holds its family folders and its
      CMakeLists.txt only, and the configuration tests' folder its family folders only.
  check-layout.py codes SOURCE_DIR
      rights and local-log codes are named from their one table (InfoMgr/UserMgr/RightKind.h,
      InfoMgr/LocalLogMgr/LogCodes.h): no right check or grant is passed a bare number, no log writer a
      bare code, no bare number is cast to a right or code, and no file but the tables numbers a right
      of its own. Every function declared with a parameter of a table type counts as a check or writer.
  check-layout.py waits SOURCE_DIR
      no test waits on real time (qWait, LetTimePass, sleep_for, sleep_until, msleep, usleep, KOLT_Sleep,
      QThread::sleep): it waits on a condition (QTest::qWaitFor, the poll of tests/support/
      ThreadTestSupport.h) or advances the world clock.
  check-layout.py catches SOURCE_DIR
      no catch of a vanished handle (CHandleException) in the UI or the program is left empty: where a
      vanished object is the normal outcome the handle is tried (TryPin), and a catch that stays says
      why in a comment.
  check-layout.py links LINK_GRAPH
      no module or platform target links a UI (or the program's) target, and no platform target links
      a module target. The graph is written at configure time (vx_write_link_graph).
"""
import os
import re
import sys

CODE_DIRS = ('src', 'platform', 'tests', 'wallux', 'padrik', 'tools')
CODE_EXT = ('.h', '.hpp', '.cpp', '.c')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
OBSERVER_BASE = re.compile(r'\b(?:public|protected|private)\s+(?:::)?(?:Vexmira::)?CObserver\b')


def walk(root, top):
    for base, dirs, files in os.walk(os.path.join(root, top)):
        # hidden folders and build trees (they hold a CMakeCache.txt) are not sources
        dirs[:] = sorted(
            d for d in dirs if not d.startswith('.') and not os.path.isfile(os.path.join(base, d, 'CMakeCache.txt'))
        )
        for name in sorted(files):
            yield os.path.relpath(os.path.join(base, name), root)


def include_roots(path):
    """Where the quoted includes of a file may point, below the roots of its layer and the layers below."""
    parts = path.split('/')
    if parts[0] == 'src' and len(parts) > 2:
        below = {'module': ['src/module'], 'ui': ['src/ui', 'src/module'], 'app': ['src/app', 'src/ui', 'src/module']}
        return below.get(parts[1], [])
    if parts[0] == 'platform' and len(parts) > 2:
        return [f'platform/{parts[1]}/src', f'platform/{parts[1]}/include']
    if parts[0] == 'tests':
        # The tools' own logic (the soak's verdicts) is tested too.
        return ['tests', 'src/module', 'src/ui', 'src/app', 'wallux', 'tools']
    if parts[0] == 'tools':
        # The benchmarks share the tests' support (the GUI stall probe) and measure their floor with the
        # player's own scaler; the wall gallery shows the TV-wall library's own widgets.
        return ['tools', 'src/module', 'src/ui', 'tests', 'wallux', 'platform/rendo/src']
    return [parts[0], 'src/module', 'src/ui']


# The families of the configuration dialogs: a frame and its pages, the dialogs' pages by owner, and the
# sub-dialogs they open. Their tests mirror them below tests/ui_config.
CONFIG_FAMILIES = ('Frame', 'DevicePages', 'CameraPages', 'NvrPages', 'Services', 'Raid', 'Storage', 'Search')


def check_config_folders(root):
    faults = []
    for top, files in (('src/ui/Pages/Config', ('CMakeLists.txt',)), ('tests/ui_config', ())):
        folder = os.path.join(root, top)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if name.startswith('.'):
                continue
            if os.path.isdir(os.path.join(folder, name)) and name not in CONFIG_FAMILIES:
                faults.append(f'{top}/{name}: not a configuration family ({", ".join(CONFIG_FAMILIES)})')
            elif os.path.isfile(os.path.join(folder, name)) and name not in files:
                faults.append(f'{top}/{name}: a file belongs in the folder of its family')
    return faults



def paged_form(base, folder, form):
    """A vx_form_pages call over folder/form.ui in the CMakeLists.txt of the folder or of one above it."""
    parts = folder.split('/')
    for i in range(len(parts), 0, -1):
        cmake = os.path.join(base, *parts[:i], 'CMakeLists.txt')
        prefix = ''.join(p + '/' for p in parts[i:])
        if os.path.isfile(cmake) and re.search(
            r'vx_form_pages\(\S+ ' + re.escape(prefix + form) + r'\.ui ', open(cmake, encoding='utf-8').read()
        ):
            return True
    return False

def check_includes(root):
    faults = check_config_folders(root)
    code = [p for top in CODE_DIRS for p in walk(root, top) if p.endswith(CODE_EXT)]
    for path in code:
        folder = os.path.dirname(path)
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            name = match.group(1)
            where = f'{path}:{text.count(chr(10), 0, match.start()) + 1}: "{name}"'
            if '/' not in name:
                # Generated files stand for their sources: a form's header for the .ui file beside the
                # including file, a .moc file for the source that includes it, moc_X.cpp for the header
                # beside source X.cpp.
                generated = re.fullmatch(r'ui_(.+)\.h', name)
                if generated and os.path.isfile(os.path.join(root, folder, generated.group(1) + '.ui')):
                    continue
                if name.endswith('.moc') and os.path.basename(path) == name[: -len('.moc')] + '.cpp':
                    continue
                moc = re.fullmatch(r'moc_(.+)\.cpp', name)
                if (
                    moc
                    and os.path.basename(path) == moc.group(1) + '.cpp'
                    and os.path.isfile(os.path.join(root, folder, moc.group(1) + '.h'))
                ):
                    continue
                # A header at the top of an include root has no folder to name.
                if not os.path.isfile(os.path.join(root, folder, name)) and not any(
                    os.path.isfile(os.path.join(root, r, name)) for r in include_roots(path)
                ):
                    faults.append(f'{where}: a bare name must be a file of the same folder or atop an include root')
                continue
            # A form's header named by its folder below an include root stands for the .ui file there.
            generated = re.fullmatch(r'(.+)/ui_([^/]+)\.h', name)
            if generated and any(
                os.path.isfile(os.path.join(root, r, generated.group(1), generated.group(2) + '.ui'))
                for r in include_roots(path)
            ):
                continue
            # A form built page by page (vx_form_pages in the CMakeLists.txt of its folder or of a folder
            # above it) has its header <Form>Form.h generated from the .ui file there.
            paged = re.fullmatch(r'(.+)/([^/]+)Form\.h', name)
            if paged and any(
                os.path.isfile(os.path.join(root, r, paged.group(1), paged.group(2) + '.ui'))
                and paged_form(os.path.join(root, r), paged.group(1), paged.group(2))
                for r in include_roots(path)
            ):
                continue
            roots = [r for r in include_roots(path) if os.path.isfile(os.path.join(root, r, name))]
            if not roots:
                faults.append(f'{where}: names no file below the include roots {include_roots(path)}')
                continue
            if '/Private/' in name:
                owner = os.path.join(roots[0], name.split('/Private/')[0])
                if not (folder + '/').startswith(owner + '/'):
                    faults.append(f'{where}: a Private/ folder belongs to {owner} alone')
    for path in walk(root, 'src/ui'):
        if not path.endswith(CODE_EXT):
            continue
        if os.path.isfile(os.path.join(root, 'src/module', path[len('src/ui/'):])):
            faults.append(f'{path}: the same path exists below the module include root')
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            if OBSERVER_BASE.search(f.read()):
                faults.append(f'{path}: a UI class observes module subjects through CObserverBridge only')
    for path in walk(root, '.'):
        if os.path.basename(path) == 'CMakeLists.txt' or path.endswith('.cmake'):
            with open(os.path.join(root, path), encoding='utf-8') as f:
                if re.search(r'file\s*\(\s*GLOB', f.read(), re.I):
                    faults.append(f'{path}: source and folder lists are explicit, no file(GLOB)')
    return faults


# Right checks and log writers known by name, by the position of the right or code, for a call whose
# declaration is not in the tree scanned (or takes a plain int by mistake).
RIGHT_CALLS = {
    'HasRight': 0,
    'GrantRight': 0,
    'MayManage': 0,
    'MayManageTarget': 0,
    'HasRightOnCamera': 0,
    'CheckRight': 0,
    'CheckCameraRight': 0,
    'RequireRight': 0,
    'UserHasRight': 0,
    'g_HasPermission': 0,
    'g_CheckPermission': 0,
    'g_HasStreamPermission': 0,
    'g_CheckStreamPermission': 0,
    'Has': 0,
}
LOG_CALLS = {
    'AddOperationLog': 4,
    'AddSystemLog': 1,
    'g_AddOperationLog': 2,
    'g_AddDeviceOperationLog': 1,
    'g_AddStreamOperationLog': 0,
    'g_AddSnapshotOperationLog': 0,
    'g_AddHotspotOperationLog': 0,
    'g_AddEmapOperationLog': 0,
    'AddUserOperationLog': 0,
    'AddConfigLog': 0,
}
# The types of the one tables: a parameter of one of these makes its function a right check or a log
# writer, wherever it is declared.
CODE_TYPES = {'RightKind': 'right', 'OperationLogCode': 'log code', 'SystemLogType': 'log code'}
CODE_TABLES = ('src/module/InfoMgr/UserMgr/RightKind.h', 'src/module/InfoMgr/LocalLogMgr/LogCodes.h')
CODE_TYPE = re.compile(r'(?<![\w<])(?:Vexmira::)?(' + '|'.join(CODE_TYPES) + r')\b(?!\s*[>:{(])')
NOT_FUNCTIONS = {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'decltype', 'static_cast', 'catch'}
# A literal named as a table type: static_cast<RightKind>(8), RightKind(8), RightKind{8}, (RightKind)8,
# and the number-to-kind helper.
TYPE_CAST = re.compile(
    r'(?:static_cast\s*<\s*(?:const\s+)?(?:Vexmira::)?(' + '|'.join(CODE_TYPES) + r')\s*>\s*\(\s*(-?\d+)\s*\)'
    r'|(?<![\w:])(?:Vexmira::)?(' + '|'.join(CODE_TYPES) + r')\s*[({]\s*(-?\d+)\s*[)}]'
    r'|\(\s*(?:Vexmira::)?(' + '|'.join(CODE_TYPES) + r')\s*\)\s*(-?\d+)'
    r'|(?<![\w:])(?:Vexmira::)?RightOfNumber\s*\(\s*(-?\d+)\s*\))'
)
LOCAL_RIGHT = re.compile(r'constexpr\s+(?:int|int32_t)\s+(?!CODE_|ERR_)\w*(?:Right|RIGHT)\w*\s*=\s*-?\d+\s*;')
LITERAL = re.compile(r'-?\d+')
CALL_HEAD = re.compile(r'(?<![\w.>:])((?:[A-Za-z_]\w*::)*)([A-Za-z_]\w*)\s*\($')


def call_arguments(text, start):
    """The top-level arguments of the call whose '(' is at start, or None when it does not close."""
    depth, args, begin = 0, [], start + 1
    for i in range(start, len(text)):
        c = text[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                args.append(text[begin:i].strip())
                return args
        elif c == ',' and depth == 1:
            args.append(text[begin:i].strip())
            begin = i + 1
        elif c == ';' and depth <= 1:
            return None
    return None


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def code_texts(root, tops, skip=()):
    """(path, text without comments and string contents) of every source file below the tops."""
    for top in tops:
        for path in walk(root, top):
            if path.endswith(CODE_EXT) and path not in skip:
                with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                    yield path, strip_comments(f.read())


def enclosing_call(text, pos):
    """(name, index of '(') of the parameter or argument list pos stands in, or None."""
    depth = 0
    for i in range(pos - 1, -1, -1):
        c = text[i]
        if c in ')]':
            depth += 1
        elif c == '[':
            depth -= 1
        elif c == '(':
            if depth == 0:
                head = CALL_HEAD.search(text, max(0, i - 200), i + 1)
                return (head.group(2), i) if head else None
            depth -= 1
        elif c in ';{}':
            return None
    return None


def code_functions(texts):
    """{(name, argument count): {position: kind}} of every function with a parameter of a table type.
    A function with defaulted parameters is known by each count it can be called with."""
    found = {}
    for _, text in texts:
        for match in CODE_TYPE.finditer(text):
            call = enclosing_call(text, match.start())
            if call is None or call[0] in NOT_FUNCTIONS:
                continue
            params = call_arguments(text, call[1])
            if not params:
                continue
            position = len(call_arguments(text[: match.start()] + ')', call[1]) or []) - 1
            if position < 0 or not re.match(r'(?:const\s+)?(?:Vexmira::)?' + match.group(1) + r'\b', params[position]):
                continue
            required = sum(1 for p in params if '=' not in p)
            for count in range(max(required, position + 1), len(params) + 1):
                found.setdefault((call[0], count), {})[position] = CODE_TYPES[match.group(1)]
    return found


def check_codes(root):
    faults = []
    texts = list(code_texts(root, ('src', 'wallux', 'padrik'), CODE_TABLES))
    functions = code_functions(texts)
    names = sorted({name for name, _ in functions} | set(RIGHT_CALLS) | set(LOG_CALLS))
    calls = re.compile(r'(?<!\w)(' + '|'.join(map(re.escape, names)) + r')\s*\(')
    for path, text in texts:
        for match in LOCAL_RIGHT.finditer(text):
            line = text.count('\n', 0, match.start()) + 1
            faults.append(f'{path}:{line}: a right is named in InfoMgr/UserMgr/RightKind.h, not numbered here')
        for match in TYPE_CAST.finditer(text):
            line = text.count('\n', 0, match.start()) + 1
            number = next(g for g in match.groups()[1::2] + (match.group(7),) if g is not None)
            faults.append(f'{path}:{line}: the bare number {number} is cast to a right or log code; name it')
        for match in calls.finditer(text):
            name = match.group(1)
            # a bare Has( is the pages' right helper only when called through its namespace
            if name == 'Has' and not text[max(0, match.start() - 13) : match.start()].endswith('PageRights::'):
                continue
            args = call_arguments(text, match.end() - 1)
            if args is None:
                continue
            known = functions.get((name, len(args)))
            if known is None:
                known = {RIGHT_CALLS[name]: 'right'} if name in RIGHT_CALLS else {}
                if name in LOG_CALLS:
                    known[LOG_CALLS[name]] = 'log code'
            for position, kind in known.items():
                if position >= len(args):
                    continue
                if LITERAL.fullmatch(args[position]):
                    line = text.count('\n', 0, match.start()) + 1
                    faults.append(f'{path}:{line}: {name} is passed the bare {kind} {args[position]}; name it')
    return faults


# Waits on real time, under every name a test could give one.
REAL_WAIT = re.compile(
    r'\b(qWait|LetTimePass|sleep_for|sleep_until|msleep|usleep|nanosleep|KOLT_Sleep)\s*\(|\bQThread\s*::\s*(sleep)\s*\('
)
# The one poll of a condition that has no notification of its own.
POLL_HELPER = 'tests/support/ThreadTestSupport.h'
# Tests whose subject runs on real time and has no clock to inject yet, by the number of such waits
# each may keep; one more is a fault.
REAL_TIME_SUBJECTS = {
    # the player's real-time mode paces on the steady clock: a device's feed every 40 ms, a callback
    # that holds the port for 700 ms; its release thread's quiet moment before a trim
    'tests/media/RendoTest.cpp': 4,
    # the keyboard reads a serial line, where a frame ends at a gap of idle time
    'tests/padrik/PadrikPacedTest.cpp': 1,
}


def check_waits(root):
    faults = []
    for path, text in code_texts(root, ('tests',), (POLL_HELPER,)):
        matches = list(REAL_WAIT.finditer(text))
        if 0 < len(matches) <= REAL_TIME_SUBJECTS.get(path, 0):
            continue
        for match in matches:
            line = text.count('\n', 0, match.start()) + 1
            name = match.group(1) or 'QThread::' + match.group(2)
            faults.append(
                f'{path}:{line}: {name} waits on real time; wait on a condition ({POLL_HELPER}, '
                'QTest::qWaitFor) or on the world clock'
            )
    return faults


HANDLE_CATCH = re.compile(r'catch\s*\([^)]*CHandleException[^)]*\)\s*\{')
# A catch says why when its body has a comment or reports the failure in the log or as an error code.
CATCH_REASON = re.compile(r'//|\b(?:WriteLog|VX_LOG|SetErrorCode)\s*\(')


def catch_body(text, start):
    depth = 0
    for i in range(start, len(text)):
        if text[i] == '{':
            depth += 1
        elif text[i] == '}':
            depth -= 1
            if depth == 0:
                return text[start:i + 1]
    return text[start:]


def check_catches(root):
    faults = []
    for top in ('src', 'wallux', 'padrik'):
        for path in walk(root, top):
            if not path.endswith(CODE_EXT):
                continue
            with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                text = f.read()
            for match in HANDLE_CATCH.finditer(text):
                if CATCH_REASON.search(catch_body(text, match.end() - 1)):
                    continue
                line = text.count('\n', 0, match.start()) + 1
                faults.append(f'{path}:{line}: a catch of a vanished handle that does not say why; try the pin, '
                              'or say why')
    return faults


def layer(folder):
    for prefix, name in (('src/module', 'module'), ('src/ui', 'ui'), ('src/app', 'app'), ('platform', 'platform')):
        if folder == prefix or folder.startswith(prefix + '/'):
            return name
    return 'other'


FORBIDDEN = {'module': {'ui', 'app'}, 'platform': {'ui', 'app', 'module'}}


def check_links(graph_file):
    folders = {}
    edges = []
    with open(graph_file, encoding='utf-8') as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and parts[0] == 'target':
                folders[parts[1]] = parts[2]
            elif len(parts) == 3 and parts[0] == 'link':
                edges.append((parts[1], parts[2]))
    if not folders:
        return [f'{graph_file}: no targets']
    faults = []
    for source, target in edges:
        if source not in folders or target not in folders:
            continue
        a, b = layer(folders[source]), layer(folders[target])
        if b in FORBIDDEN.get(a, ()):
            faults.append(f'{source} ({a}, {folders[source]}) links {target} ({b}, {folders[target]})')
        # The TV-wall library's builds of program sources use the library's own copies of the UI parts.
        elif 'wallux' in source.lower() and not folders[source].startswith('tests') and b == 'ui':
            faults.append(f'{source} (a TV-wall library build, {folders[source]}) links {target} (program ui, '
                          f'{folders[target]})')
    return faults


def main():
    checks = {
        'includes': check_includes,
        'links': check_links,
        'codes': check_codes,
        'waits': check_waits,
        'catches': check_catches,
    }
    if len(sys.argv) != 3 or sys.argv[1] not in checks:
        print(__doc__)
        return 2
    faults = checks[sys.argv[1]](sys.argv[2])
    for fault in faults:
        print(fault)
    print(f'{len(faults)} fault(s)')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
