#!/usr/bin/env python3
"""The committed translation catalogue holds every text of the sources.

  check-catalogue.py [--update] LUPDATE COMMITTED_TS [-Iinclude-dir ...] SOURCE ...

Each SOURCE is a file or a folder; a folder stands for every source, header and form below it, listed
in a target or not (a header's texts count even when no target names it). Runs lupdate over them into
a temporary catalogue and lists every message (context, source text, disambiguation) that
COMMITTED_TS lacks or keeps only as obsolete. With --update, runs lupdate over the same files into
COMMITTED_TS instead (`ninja vx_ui_lupdate`) and drops the messages no source holds any more: the
catalogue keeps no translation of a text that is gone.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE_EXT = ('.h', '.hpp', '.cpp', '.ui')


def messages(ts_path, live_only):
    found = set()
    for context in ET.parse(ts_path).getroot().iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else None
            if live_only and kind in ('obsolete', 'vanished'):
                continue
            found.add((name, message.findtext('source') or '', message.findtext('comment') or ''))
    return found


def source_files(sources):
    files = []
    for source in sources:
        if not os.path.isdir(source):
            files.append(os.path.abspath(source))
            continue
        for base, dirs, names in os.walk(source):
            # hidden folders and build trees (they hold a CMakeCache.txt) are not sources
            dirs[:] = sorted(
                d for d in dirs if not d.startswith('.') and not os.path.isfile(os.path.join(base, d, 'CMakeCache.txt'))
            )
            files.extend(os.path.abspath(os.path.join(base, n)) for n in sorted(names) if n.endswith(SOURCE_EXT))
    return sorted(set(files))


def lupdate(program, includes, files, ts_path, folder, options=()):
    listed = os.path.join(folder, 'sources.lst')
    with open(listed, 'w', encoding='utf-8') as f:
        f.write(''.join(path + '\n' for path in files))
    run = subprocess.run(
        [program, '-silent', '-locations', 'none', *options, *includes, '@' + listed, '-ts', ts_path],
        capture_output=True,
        text=True,
    )
    if run.returncode != 0 or not os.path.isfile(ts_path):
        print(run.stdout + run.stderr)
        print('lupdate failed')
        return False
    return True


def main():
    args = sys.argv[1:]
    update = '--update' in args
    args = [a for a in args if a != '--update']
    if len(args) < 3:
        print(__doc__)
        return 2
    program, committed = args[:2]
    includes = [a for a in args[2:] if a.startswith('-I')]
    files = source_files([a for a in args[2:] if not a.startswith('-I')])
    with tempfile.TemporaryDirectory(prefix='catalogue check ') as folder:
        if update:
            return 0 if lupdate(program, includes, files, committed, folder, ['-no-obsolete']) else 1
        scanned = os.path.join(folder, 'scanned.ts')
        if not lupdate(program, includes, files, scanned, folder):
            return 1
        wanted = messages(scanned, False)
    missing = sorted(wanted - messages(committed, True))
    for context, source, comment in missing:
        print(f'{committed}: missing [{context}] "{source}"' + (f' ({comment})' if comment else ''))
    print(f'{len(missing)} missing of {len(wanted)} message(s) in {len(files)} file(s)')
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
