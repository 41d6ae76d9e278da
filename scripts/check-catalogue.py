#!/usr/bin/env python3
"""The committed translation catalogue holds every text of the sources.

  check-catalogue.py LUPDATE SOURCE_LIST COMMITTED_TS [-Iinclude-dir ...]

Runs lupdate over the sources named in SOURCE_LIST (one path a line) into a temporary catalogue and
lists every message (context, source text, disambiguation) that COMMITTED_TS lacks or keeps only as
obsolete. Refresh the catalogue with `ninja vx_ui_lupdate`.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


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


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    lupdate, source_list, committed = sys.argv[1:4]
    includes = sys.argv[4:]
    with tempfile.TemporaryDirectory(prefix='catalogue check ') as folder:
        scanned = os.path.join(folder, 'scanned.ts')
        run = subprocess.run(
            [lupdate, '-silent', '-locations', 'none', *includes, '@' + source_list, '-ts', scanned],
            capture_output=True,
            text=True,
        )
        if run.returncode != 0 or not os.path.isfile(scanned):
            print(run.stdout + run.stderr)
            print('lupdate failed')
            return 1
        wanted = messages(scanned, False)
    missing = sorted(wanted - messages(committed, True))
    for context, source, comment in missing:
        print(f'{committed}: missing [{context}] "{source}"' + (f' ({comment})' if comment else ''))
    print(f'{len(missing)} missing of {len(wanted)} message(s)')
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
