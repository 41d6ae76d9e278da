#!/usr/bin/env python3
"""The catalogue checks of i18n.py find the faults a translation can carry, and fill keeps what it
does not translate."""
import importlib
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
i18n = importlib.import_module('i18n')

KEPT = {'ptz', 'nvr', 'ip'}


class MessageForm(unittest.TestCase):
    def test_cases(self):
        # source, translation forms, numerus, expected problem (None: clean)
        cases = [
            ('Channel %1 of %2', ['Canal %1 sur %2'], False, None),
            ('Channel %1 of %2', ['Canal %1'], False, 'placeholders'),
            ('Size: %L1 MB', ['Taille : %1 Mo'], False, 'placeholders'),
            ('%n camera(s)', ['%n caméra', '%n caméras'], True, None),
            ('%n camera(s) on %1', ['%n caméra', '%n caméras'], True, 'placeholders'),
            ('&File', ['&Fichier'], False, None),
            ('&File', ['文件(&F)'], False, None),
            ('&File', ['Fichier'], False, 'mnemonic lost'),
            ('Save', ['&Enregistrer'], False, 'mnemonic added'),
            ('Tom && Jerry', ['Tom && Jerry'], False, 'left as the source'),
            ('<b>Note</b> text', ['<b>Remarque</b> texte'], False, None),
            ('<b>Note</b> text', ['<b>Remarque texte'], False, 'rich-text'),
            ('<p>One<br/>two</p>', ['<p>Un<br/>deux</p>'], False, None),
            ('Name:', ['Nom :'], False, None),
            (' Name', ['Nom'], False, 'leading or trailing'),
            ('Name\n', ['Nom'], False, 'leading or trailing'),
            ('Line one\nline two', ['Ligne un ligne deux'], False, 'line breaks'),
            ('Camera', [''], False, 'empty'),
            ('%n file(s)', ['%n fichier', ''], True, 'empty'),
            ('Camera', ['Camera'], False, 'left as the source'),
            ('1920*1080', ['1920*1080'], False, None),
            ('PTZ', ['PTZ'], False, None),
            ('NVR IP:', ['NVR IP:'], False, None),
            ('NVR Name:', ['NVR Name:'], False, 'left as the source'),
        ]
        for source, texts, numerus, expected in cases:
            with self.subTest(source=source, texts=texts):
                problems = i18n.check_message(source, texts, numerus, KEPT)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(expected in p for p in problems), problems)


CATALOGUE = '''<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="vanished">Ancien</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>stream</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
'''


class Catalogues(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='i18n test ')
        self.path = os.path.join(self.folder, 'cat_fr.ts')
        with open(self.path, 'w', encoding='utf-8') as f:
            f.write(CATALOGUE)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_check_names_unfinished_and_colliding_mnemonics(self):
        problems = i18n.check_catalogue(self.path, {'format'})
        text = '\n'.join(problems)
        self.assertIn('"Open": unfinished', text)
        self.assertIn('mnemonic "f" also used by "&File"', text)
        self.assertNotIn('Old', text)

    def test_one_text_of_one_context_has_one_translation_across_catalogues(self):
        other = os.path.join(self.folder, 'other_fr.ts')
        with open(other, 'w', encoding='utf-8') as f:
            f.write(CATALOGUE.replace('&amp;Fichier', 'Fi&amp;chier'))
        seen = {}
        self.assertFalse(any('translated otherwise' in p for p in i18n.check_catalogue(self.path, set(), seen)))
        problems = i18n.check_catalogue(other, set(), seen)
        self.assertTrue(any('"&File": translated otherwise in' in p for p in problems), problems)

    def test_fill_takes_every_form_and_keeps_the_rest(self):
        tsv = os.path.join(self.folder, 'fill.tsv')
        with open(tsv, 'w', encoding='utf-8') as f:
            f.write('Open\t\tOuvrir\\tmaintenant\n%n camera(s)\t\t%n caméra ||| %n caméras\n'
                    'Mode\tstream\tMode de flux\nAbsent\t\tAbsent\n')
        table = i18n.read_fill(tsv)
        used = set()
        lconvert = i18n.qt_tool(os.environ.get('VX_LCONVERT'), 'lconvert')
        self.assertEqual(i18n.fill_file(self.path, table, lconvert, used), 3)
        self.assertNotIn(('Absent', ''), used)
        tree = i18n.read_ts(self.path)
        found = {(m.findtext('source'), m.findtext('comment') or ''): (i18n.forms(m), i18n.unfinished(m))
                 for _, m in i18n.live_messages(tree)}
        self.assertEqual(found[('Open', '')], (['Ouvrir\tmaintenant'], False))
        self.assertEqual(found[('%n camera(s)', '')], (['%n caméra', '%n caméras'], False))
        self.assertEqual(found[('Mode', 'stream')], (['Mode de flux'], False))
        # the same source without the disambiguation is another message
        self.assertTrue(found[('Mode', '')][1])
        self.assertEqual(found[('&File', '')], (['&Fichier'], False))

    def test_bad_fill_line_is_refused(self):
        tsv = os.path.join(self.folder, 'bad.tsv')
        with open(tsv, 'w', encoding='utf-8') as f:
            f.write('Open\tOuvrir\n')
        with self.assertRaises(SystemExit):
            i18n.read_fill(tsv)


if __name__ == '__main__':
    unittest.main()
