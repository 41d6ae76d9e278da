#!/usr/bin/env python3
"""Checks the layout rules the compiler cannot see.

  check-layout.py includes SOURCE_DIR
      every bare quoted include names a file of the including file's own folder; a Private/ folder is
      included only from the folder that owns it; module code includes nothing of the user interface;
      no header path exists below both the module and the UI include root; no UI class derives from
      CObserver (widgets and item models hear module notifications through CObserverBridge, on the GUI
      thread); no CMake file globs.
  check-layout.py codes SOURCE_DIR
      rights and local-log codes are named from their one table (InfoMgr/UserMgr/RightKind.h,
      InfoMgr/LocalLogMgr/LogCodes.h): no right check or grant is passed a bare number, no log writer a
      bare code, and no file but the tables numbers a right of its own.
  check-layout.py waits SOURCE_DIR
      no test waits a bare QTest::qWait: it waits on a condition (QTest::qWaitFor), or says what the
      span is for (tests/support/WaitTestSupport.h).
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
        return ['tests', 'src/module', 'src/ui', 'src/app']
    if parts[0] == 'tools':
        # The benchmarks share the tests' support (the GUI stall probe).
        return ['tools', 'src/module', 'src/ui', 'tests']
    return [parts[0], 'src/module', 'src/ui']


def check_includes(root):
    faults = []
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


# Calls that take a right kind, by the position of that argument.
RIGHT_CALLS = {
    'HasRight': 0,
    'GrantRight': 0,
    'MayManage': 0,
    'MayManageTarget': 0,
    'HasRightOnCamera': 0,
    'CheckRight': 0,
    'UserHasRight': 0,
    'g_HasPermission': 0,
    'g_CheckPermission': 0,
    'g_HasStreamPermission': 0,
    'g_CheckStreamPermission': 0,
    'Has': 0,
}
# Log writers, by the position of their code.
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
CODE_TABLES = ('src/module/InfoMgr/UserMgr/RightKind.h', 'src/module/InfoMgr/LocalLogMgr/LogCodes.h')
CALL = re.compile(r'(?<!\w)(?:[A-Za-z_]\w*::)?(' + '|'.join(sorted(set(RIGHT_CALLS) | set(LOG_CALLS))) + r')\s*\(')
LOCAL_RIGHT = re.compile(r'constexpr\s+(?:int|int32_t)\s+(?!CODE_|ERR_)\w*(?:Right|RIGHT)\w*\s*=\s*-?\d+\s*;')
LITERAL = re.compile(r'-?\d+')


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


def check_codes(root):
    faults = []
    for path, text in code_texts(root, ('src', 'wallux', 'padrik'), CODE_TABLES):
        for match in LOCAL_RIGHT.finditer(text):
            line = text.count('\n', 0, match.start()) + 1
            faults.append(f'{path}:{line}: a right is named in InfoMgr/UserMgr/RightKind.h, not numbered here')
        for match in CALL.finditer(text):
            name = match.group(1)
            # a bare Has( is the pages' right helper only when called through its namespace
            if name == 'Has' and not match.group(0).startswith('PageRights::'):
                continue
            args = call_arguments(text, match.end() - 1)
            if args is None:
                continue
            line = text.count('\n', 0, match.start()) + 1
            where = RIGHT_CALLS.get(name)
            if where is not None and where < len(args) and LITERAL.fullmatch(args[where]):
                faults.append(f'{path}:{line}: {name} is passed the bare right {args[where]}; name it')
            where = LOG_CALLS.get(name)
            if where is not None and where < len(args) and LITERAL.fullmatch(args[where]):
                faults.append(f'{path}:{line}: {name} is passed the bare log code {args[where]}; name it')
    return faults


BARE_WAIT = re.compile(r'\bqWait\s*\(')


def check_waits(root):
    faults = []
    for path, text in code_texts(root, ('tests',)):
        for match in BARE_WAIT.finditer(text):
            line = text.count('\n', 0, match.start()) + 1
            faults.append(f'{path}:{line}: a bare qWait; wait on a condition or say what the span is for')
    return faults


EMPTY_HANDLE_CATCH = re.compile(r'catch\s*\([^)]*CHandleException[^)]*\)\s*\{\s*\}')


def check_catches(root):
    faults = []
    for top in ('src/ui', 'src/app'):
        for path in walk(root, top):
            if not path.endswith(CODE_EXT):
                continue
            with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                text = f.read()
            for match in EMPTY_HANDLE_CATCH.finditer(text):
                line = text.count('\n', 0, match.start()) + 1
                faults.append(f'{path}:{line}: an empty catch of a vanished handle; try the pin, or say why')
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
