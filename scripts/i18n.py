#!/usr/bin/env python3
"""The translation catalogues of the program and of the TV-wall library, in every language.

  i18n.py update [--language X ...]   refresh every catalogue from the sources (X adds a language)
  i18n.py release BUILD_DIR           build every .qm file into BUILD_DIR/bin/translations
  i18n.py check                       every catalogue of every language: complete and well formed
  i18n.py sources                     every text of the sources is in every catalogue
  i18n.py fill LANGUAGE TSV           take translations from a TSV: source<TAB>disambiguation<TAB>text

The fill file escapes newlines, tabs and backslashes as \\n, \\t and \\\\, and separates the plural
forms of a %n text with " ||| ". A translation fills that source in every context that holds it.
Tools are found beside the Qt installation, or given with --lupdate PATH and --lconvert PATH.
English is the source language: its catalogues list the texts and carry no translation.
"""
import argparse
import collections
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'scripts'))
import importlib  # noqa: E402

catalogue_check = importlib.import_module('check-catalogue')

SOURCE_LANGUAGE = 'en'
# The locale a new catalogue is written for, by the program's file suffix: several suffixes are not
# the language's code (lupdate would read "sl" as Slovenian and "gr" as nothing), and the locale sets
# the number of plural forms.
LOCALES = {'en': 'en_US', 'zh': 'zh_CN', 'fr': 'fr_FR', 'gr': 'el_GR', 'du': 'nl_NL', 'cz': 'cs_CZ', 'sl': 'sk_SK',
           'it': 'it_IT', 'ru': 'ru_RU', 'ko': 'ko_KR', 'th': 'th_TH', 'zh_TW': 'zh_TW', 'zh_cn': 'zh_CN'}


class Catalogue:
    def __init__(self, name, pattern, sources, includes, languages=None, skip=()):
        self.name = name
        self.pattern = pattern  # relative to the repository, {} is the language
        self.sources = sources
        self.includes = includes
        self.languages = languages  # None: every language of the program
        self.skip = skip  # file names left out of the folders read

    def path(self, language):
        return os.path.join(ROOT, self.pattern.format(language))

    def present(self, program_languages):
        wanted = self.languages if self.languages is not None else program_languages
        return [x for x in wanted if os.path.isfile(self.path(x))]

    def files(self):
        found = catalogue_check.source_files([os.path.join(ROOT, s) for s in self.sources])
        return [f for f in found if os.path.basename(f) not in self.skip]


PROGRAM = Catalogue('program', 'translations/Vexmira_{}.ts', ['src/ui', 'src/app', 'src/main.cpp'],
                    ['src/ui', 'src/module'])
CATALOGUES = [
    PROGRAM,
    Catalogue('wallux', 'wallux/translations/wallux_{}.ts',
              ['wallux/ui', 'src/ui/TvWall/CTvwallPTZControl.cpp', 'src/ui/Frame/CBaseFrame.h',
               'src/ui/Pages/Config/Frame/CConfigFrame.cpp'], ['wallux', 'src/ui']),
    # The library's decoder configuration and its alarm input/output page; English and Chinese only.
    Catalogue('configuration', 'wallux/translations/configuration_{}.ts', ['wallux/ui/DecoderConfig'],
              ['wallux', 'src/ui'], ('en', 'zh'), skip=('CDecoderConfigAlarm.cpp',)),
    Catalogue('iogroup', 'wallux/translations/iogroup_{}.ts', ['wallux/ui/DecoderConfig/CDecoderConfigAlarm.cpp'],
              ['wallux', 'src/ui'], ('en', 'zh')),
    # The analysis configuration's texts, loaded for Chinese only.
    Catalogue('tessvia', 'translations/tessvia_{}.ts', ['platform/tessvia/src'], ['platform/tessvia/include'],
              ('zh_cn',)),
]


def program_languages():
    found = []
    for path in sorted(glob.glob(PROGRAM.path('*'))):
        language = os.path.basename(path)[len('Vexmira_'):-len('.ts')]
        found.append(language)
    return sorted(found, key=lambda x: (x != SOURCE_LANGUAGE, x))


def language_of(catalogue_language):
    """The glossary and fill language of a catalogue's language suffix: the analysis catalogue's zh_cn is
    Simplified Chinese; zh_TW, the traditional script, is a language of its own."""
    return 'zh' if catalogue_language.lower() == 'zh_cn' else catalogue_language


def qt_tool(given, name):
    if given:
        return given
    for folder in ('/usr/lib/qt6/bin', '/usr/lib/x86_64-linux-gnu/qt6/bin', '/usr/bin'):
        candidate = os.path.join(folder, name)
        if os.access(candidate, os.X_OK):
            return candidate
    sys.exit(f'i18n: {name} not found; give --{name} PATH')


# ---------------------------------------------------------------- catalogue files


def read_ts(path):
    return ET.parse(path)


def write_ts(tree, path, lconvert):
    # lconvert writes the layout lupdate writes, so a fill and a refresh differ only in texts.
    with tempfile.TemporaryDirectory(prefix='i18n fill ') as folder:
        raw = os.path.join(folder, 'raw.ts')
        with open(raw, 'wb') as f:
            f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            tree.write(f, encoding='utf-8', xml_declaration=False)
        run = subprocess.run([lconvert, '-i', raw, '-o', path], capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f'i18n: lconvert failed on {path}: {run.stderr}')


def live_messages(tree):
    """(context, message element) of every message a source still holds."""
    for context in tree.getroot().iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is not None and translation.get('type') in ('obsolete', 'vanished'):
                continue
            yield name, message


def forms(message):
    translation = message.find('translation')
    if translation is None:
        return []
    if message.get('numerus') == 'yes':
        return [f.text or '' for f in translation.iter('numerusform')]
    return [translation.text or '']


# ---------------------------------------------------------------- update and sources


def lupdate_run(lupdate, catalogue, targets, options):
    includes = ['-I' + os.path.join(ROOT, i) for i in catalogue.includes]
    with tempfile.TemporaryDirectory(prefix='i18n update ') as folder:
        listed = os.path.join(folder, 'sources.lst')
        with open(listed, 'w', encoding='utf-8') as f:
            f.write(''.join(path + '\n' for path in catalogue.files()))
        run = subprocess.run([lupdate, '-silent', '-locations', 'none', *options, *includes, '@' + listed, '-ts',
                              *targets], capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stdout + run.stderr)
        return False
    return True


def command_update(args):
    lupdate = qt_tool(args.lupdate, 'lupdate')
    languages = sorted(set(program_languages()) | set(args.language or []))
    ok = True
    for catalogue in CATALOGUES:
        wanted = catalogue.languages if catalogue.languages is not None else languages
        targets = [catalogue.path(x) for x in wanted]
        for language, target in zip(wanted, targets):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if not os.path.isfile(target) and language in LOCALES:
                with open(target, 'w', encoding='utf-8') as f:
                    f.write(f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                            f'<TS version="2.1" language="{LOCALES[language]}">\n</TS>\n')
        ok = lupdate_run(lupdate, catalogue, targets, ['-no-obsolete']) and ok
        print(f'{catalogue.name}: ' + ', '.join(f'{x} {counts(catalogue.path(x))}' for x in wanted))
    return 0 if ok else 1


def counts(path):
    if not os.path.isfile(path):
        return 'absent'
    messages = list(live_messages(read_ts(path)))
    done = sum(1 for _, m in messages if unfinished(m) is False)
    return f'{done}/{len(messages)}'


def unfinished(message):
    translation = message.find('translation')
    return translation is None or translation.get('type') == 'unfinished' or not any(f for f in forms(message))


def command_sources(args):
    lupdate = qt_tool(args.lupdate, 'lupdate')
    failed = 0
    for catalogue in CATALOGUES:
        present = catalogue.present(program_languages())
        if not present:
            print(f'{catalogue.name}: no catalogue')
            failed += 1
            continue
        with tempfile.TemporaryDirectory(prefix='i18n sources ') as folder:
            scanned = os.path.join(folder, 'scanned.ts')
            if not lupdate_run(lupdate, catalogue, [scanned], []):
                return 1
            wanted = catalogue_check.messages(scanned, False)
        for language in present:
            path = catalogue.path(language)
            missing = sorted(wanted - catalogue_check.messages(path, True))
            for context, source, comment in missing:
                print(f'{os.path.relpath(path, ROOT)}: missing [{context}] "{source}"' + (f' ({comment})' if comment else ''))
            failed += len(missing)
        print(f'{catalogue.name}: {len(wanted)} message(s) in ' + ', '.join(present))
    print(f'{failed} problem(s)')
    return 1 if failed else 0


# ---------------------------------------------------------------- fill


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t', '\\': '\\'}.get(m.group(1), '\\' + m.group(1)), text)


def read_fill(path):
    table = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip():
                continue
            fields = line.split('\t')
            if len(fields) != 3:
                sys.exit(f'i18n: {path}:{number}: want source<TAB>disambiguation<TAB>translation')
            source, comment, text = (unescape(x) for x in fields)
            if text.strip():
                table[(source, comment)] = text
    return table


def fill_file(path, table, lconvert, used):
    """Fills every message of one catalogue that the table translates; returns how many."""
    tree = read_ts(path)
    filled = 0
    for _, message in live_messages(tree):
        key = (message.findtext('source') or '', message.findtext('comment') or '')
        if key not in table:
            continue
        used.add(key)
        translation = message.find('translation')
        if translation is None:
            translation = ET.SubElement(message, 'translation')
        translation.attrib.pop('type', None)
        if message.get('numerus') == 'yes':
            wanted = max(1, len(list(translation.iter('numerusform'))))
            parts = table[key].split(' ||| ')
            parts += [parts[-1]] * (wanted - len(parts))
            for child in list(translation):
                translation.remove(child)
            translation.text = None
            for part in parts[:wanted]:
                ET.SubElement(translation, 'numerusform').text = part
        else:
            translation.text = table[key]
        filled += 1
    write_ts(tree, path, lconvert)
    return filled


def command_fill(args):
    lconvert = qt_tool(args.lconvert, 'lconvert')
    table = read_fill(args.tsv)
    used = set()
    for catalogue in CATALOGUES:
        for suffix in catalogue.present(program_languages()):
            if suffix == SOURCE_LANGUAGE or language_of(suffix) != args.language:
                continue
            path = catalogue.path(suffix)
            filled = fill_file(path, table, lconvert, used)
            print(f'{os.path.relpath(path, ROOT)}: {filled} filled, {counts(path)} finished')
    unused = len(table) - len(used)
    if unused:
        print(f'{unused} line(s) of {args.tsv} match no message')
    return 0


# ---------------------------------------------------------------- check

PLACEHOLDER = re.compile(r'%L?\d+|%n')
TAG = re.compile(r'<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*?(/?)>')
ENTITY = re.compile(r'&(#\d+|#x[0-9a-fA-F]+|[a-zA-Z]+);')
WORD = re.compile(r'[^\W\d_]+', re.UNICODE)
# Tags of rich text that need no closing tag.
VOID_TAGS = {'br', 'hr', 'img', 'meta'}


def mnemonic(text):
    """The mnemonic character of a text, '' without one ("&&" is a literal ampersand)."""
    plain = ENTITY.sub('', text)
    match = re.search(r'&([^&\s])', plain.replace('&&', ''))
    return match.group(1).lower() if match else ''


def looks_rich(text):
    return bool(re.search(r'<(html|p|b|i|u|br|span|font|a|table|tr|td|div|qt)\b', text, re.IGNORECASE))


def tags(text):
    if not looks_rich(text):
        return None
    return collections.Counter((m.group(1), m.group(2).lower()) for m in TAG.finditer(text) if not m.group(3))


def nesting(text):
    """The tags left open by a text, or None when a closing tag closes nothing open."""
    stack = []
    for m in TAG.finditer(text):
        closing, name, empty = m.group(1), m.group(2).lower(), m.group(3)
        if empty or name in VOID_TAGS:
            continue
        if not closing:
            stack.append(name)
        elif name in stack:
            # rich text may close a paragraph without closing the tags in it
            while stack.pop() != name:
                pass
        else:
            return None
    return stack


def edges(text):
    """Whether a text starts and ends with white space, and with a line break: a no-break space may
    stand for a space."""
    lead = text[:len(text) - len(text.lstrip())]
    trail = text[len(text.rstrip()):]
    return bool(lead), '\n' in lead, bool(trail), '\n' in trail


def read_glossary(language):
    path = os.path.join(ROOT, 'translations', 'glossary', f'{language}.tsv')
    kept = set()
    if not os.path.isfile(path):
        return kept
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f):
            fields = line.rstrip('\n').split('\t')
            if number == 0 or len(fields) < 2:
                continue
            term, translation = fields[0].strip(), fields[1].strip()
            note = fields[2].strip().lower() if len(fields) > 2 else ''
            if term and (translation == term or note.startswith('kept')):
                kept.update(w.lower() for w in WORD.findall(term))
    return kept


def may_equal_source(source, kept):
    """A number, a symbol, or only terms the glossary keeps as they are."""
    # tags are markup, and a single letter is a symbol (an axis, a unit)
    words = WORD.findall(re.sub(r'<[^>]*>', '', source))
    return all(len(w) == 1 or w.lower() in kept for w in words)


def check_message(source, texts, numerus, kept):
    problems = []
    if not texts or not all(t.strip() for t in texts):
        return ['empty']
    for text in texts:
        if not numerus and sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
            problems.append(f'placeholders {sorted(set(PLACEHOLDER.findall(text)))}, source has '
                            f'{sorted(set(PLACEHOLDER.findall(source)))}')
        if numerus and sorted(set(PLACEHOLDER.findall(source)) - {'%n'}) != sorted(
                set(PLACEHOLDER.findall(text)) - {'%n'}):
            problems.append('placeholders differ from the source')
        if bool(mnemonic(source)) != bool(mnemonic(text)):
            problems.append('mnemonic lost' if mnemonic(source) else 'mnemonic added')
        if tags(source) != tags(text) or (looks_rich(source) and nesting(text) != nesting(source)):
            problems.append('rich-text tags differ or are unbalanced')
        if collections.Counter(ENTITY.findall(source)) != collections.Counter(ENTITY.findall(text)) and looks_rich(
                source):
            problems.append('entities differ')
        if edges(source) != edges(text):
            problems.append('leading or trailing spaces or line breaks differ')
        if source.count('\n') != text.count('\n') and '\n' in source:
            problems.append('line breaks differ')
    if not numerus and texts[0] == source and not may_equal_source(source, kept):
        problems.append('left as the source')
    return problems


def check_catalogue(path, kept, seen=None):
    """The problems of one catalogue. SEEN maps (context, source, disambiguation) to the translation
    met first, shared by the catalogues of one language: the library's modules repeat the program's and
    each other's contexts, and one text of one context has one translation throughout."""
    problems = []
    tree = read_ts(path)
    seen = {} if seen is None else seen
    letters = collections.defaultdict(dict)  # context -> translated mnemonic -> source
    for context, message in live_messages(tree):
        source = message.findtext('source') or ''
        comment = message.findtext('comment') or ''
        where = f'{os.path.relpath(path, ROOT)}: [{context}] "{source}"'
        if unfinished(message):
            problems.append(f'{where}: unfinished')
            continue
        texts = forms(message)
        for problem in check_message(source, texts, message.get('numerus') == 'yes', kept):
            problems.append(f'{where}: {problem}')
        key = (context, source, comment)
        if key in seen and seen[key][0] != texts:
            problems.append(f'{where}: translated otherwise in {seen[key][1]}')
        seen.setdefault(key, (texts, os.path.relpath(path, ROOT)))
        letter = mnemonic(texts[0])
        if letter:
            other = letters[context].get(letter)
            if other is not None and other != source and mnemonic(other) != mnemonic(source):
                problems.append(f'{where}: mnemonic "{letter}" also used by "{other}"')
            letters[context].setdefault(letter, source)
    return problems


def command_check(args):
    problems = []
    checked = []
    languages = program_languages()
    seen = collections.defaultdict(dict)
    for catalogue in CATALOGUES:
        for suffix in catalogue.present(languages):
            if suffix == SOURCE_LANGUAGE:
                continue
            language = language_of(suffix)
            found = check_catalogue(catalogue.path(suffix), read_glossary(language), seen[language])
            problems.extend(found)
            checked.append(f'{os.path.relpath(catalogue.path(suffix), ROOT)} {counts(catalogue.path(suffix))}')
    # every language the program has comes with the library's catalogue
    for language in languages:
        if not os.path.isfile(CATALOGUES[1].path(language)):
            problems.append(f'{language}: no library catalogue')
    # a language with catalogues is built too
    with open(os.path.join(ROOT, 'translations', 'CMakeLists.txt'), encoding='utf-8') as f:
        built = re.search(r'set\(VX_LANGUAGES([^)]*)\)', f.read()).group(1).split()
    if sorted(built) != sorted(x for x in languages if x != SOURCE_LANGUAGE):
        problems.append(f'translations/CMakeLists.txt builds {built}, the catalogues are {languages}')
    for line in problems[:args.limit] if args.limit else problems:
        print(line)
    print('checked: ' + ('; '.join(checked) or 'English only'))
    print(f'{len(problems)} problem(s)')
    return 1 if problems else 0


# ---------------------------------------------------------------- release


def command_release(args):
    run = subprocess.run(['cmake', '--build', args.build, '--target', 'vx_translations'])
    return run.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--lupdate')
    parser.add_argument('--lconvert')
    commands = parser.add_subparsers(dest='command', required=True)
    update = commands.add_parser('update')
    update.add_argument('--language', action='append')
    release = commands.add_parser('release')
    release.add_argument('build')
    check = commands.add_parser('check')
    check.add_argument('--limit', type=int, default=0)
    commands.add_parser('sources')
    fill = commands.add_parser('fill')
    fill.add_argument('language')
    fill.add_argument('tsv')
    args = parser.parse_args()
    return {
        'update': command_update,
        'release': command_release,
        'check': command_check,
        'sources': command_sources,
        'fill': command_fill,
    }[args.command](args)


if __name__ == '__main__':
    sys.exit(main())
