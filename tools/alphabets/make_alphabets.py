#!/usr/bin/env python3
"""Rebuilds the sign lists of the alphabet tables in data/alphabets/ that come
from Unicode data.

Sources (Debian packages):
  unicode-cldr-core  /usr/share/unicode/cldr/common/main/<locale>.xml
                     (exemplar characters, in collation order)
  unicode-data       /usr/share/unicode/UnicodeData.txt
                     (code-point order, names, case mappings, decompositions)

Each table file keeps its hand-written head (names, key words, history,
comments); everything from its "letters:" line on is rewritten. Tables whose
signs are typed by hand are not touched. Run from anywhere:

    python3 tools/alphabets/make_alphabets.py [--check]

With --check nothing is written; the script fails when a file differs.
"""
import os
import re
import sys
import unicodedata

CLDR = '/usr/share/unicode/cldr/common/main'
UNICODE_DATA = '/usr/share/unicode/UnicodeData.txt'
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'alphabets'))

# ---- Unicode data ------------------------------------------------------------

UD = {}


def load_unicode_data():
    with open(UNICODE_DATA, encoding='utf-8') as f:
        for line in f:
            fields = line.rstrip('\n').split(';')
            UD[int(fields[0], 16)] = {
                'name': fields[1], 'cat': fields[2], 'decomp': fields[5],
                'upper': fields[12], 'lower': fields[13]}


def upper(sign):
    """Simple upper-case mapping of one sign; the sign itself when it has none."""
    u = UD.get(ord(sign), {}).get('upper', '')
    return chr(int(u, 16)) if u else sign


def lower(sign):
    l = UD.get(ord(sign), {}).get('lower', '')
    return chr(int(l, 16)) if l else sign


def code_range(first, last, cats=('Lo', 'Ll', 'Lu')):
    return [chr(cp) for cp in range(first, last + 1) if cp in UD and UD[cp]['cat'] in cats]


def base_of(sign):
    """The first sign of the full canonical (or compatibility) decomposition."""
    s = unicodedata.normalize('NFKD', sign)
    return s[0]

# ---- CLDR exemplar sets --------------------------------------------------------


def cldr_set(locale, kind=None):
    with open(os.path.join(CLDR, locale + '.xml'), encoding='utf-8') as f:
        text = f.read()
    for m in re.finditer(r'<exemplarCharacters([^>]*)>([^<]*)<', text):
        t = re.search(r'type="(\w+)"', m.group(1))
        if (t.group(1) if t else None) == kind:
            return parse_set(m.group(2))
    raise KeyError((locale, kind))


def parse_set(body):
    body = body.strip()[1:-1]
    body = re.sub(r'\\u([0-9A-Fa-f]{4})', lambda m: chr(int(m.group(1), 16)), body)
    signs, i = [], 0
    while i < len(body):
        c = body[i]
        if c == ' ':
            i += 1
        elif c == '{':
            j = body.index('}', i)
            signs.append(body[i + 1:j])
            i = j + 1
        elif c == '\\':
            signs.append(body[i + 1])
            i += 2
        elif c == '-' and signs and i + 1 < len(body):
            first = signs.pop()
            signs.extend(chr(cp) for cp in range(ord(first), ord(body[i + 1]) + 1))
            i += 2
        else:
            signs.append(c)
            i += 1
    return signs


def single(signs):
    """Only the entries that are one sign (drops digraphs such as {дж})."""
    return [s for s in signs if len(s) == 1]


def without(signs, drop):
    drop = set(drop.split())
    missing = drop - set(signs)
    assert not missing, ('not in the set', missing)
    return [s for s in signs if s not in drop]

# ---- a table -------------------------------------------------------------------


class Table:
    def __init__(self, source, letters, capitals=None, ligatures=(), no_capital_group=()):
        self.source = source
        self.letters = list(letters)
        self.capitals = list(capitals) if capitals else [upper(s) for s in self.letters]
        # ligatures: (sign, capital, weight, in_no_group)
        self.ligatures = list(ligatures)
        self.no_capital_group = set(no_capital_group)

    def lines(self):
        out = ['letters:', '# ' + self.source]
        for n, (s, c) in enumerate(zip(self.letters, self.capitals), 1):
            flag = '  no-capital-group' if n in self.no_capital_group else ''
            out.append(f'{n:3d}  {s}  {c}{flag}  # {codes(s)} {codes(c)}')
        if self.ligatures:
            out.append('ligatures:')
            for k, (s, c, w, nogroup) in enumerate(self.ligatures, 1):
                flag = '  no-group' if nogroup else ''
                out.append(f'{k:3d}  {s}  {c}  {w}{flag}  # {codes(s)} {codes(c)}')
        return out


def codes(s):
    return '+'.join(f'U+{ord(c):04X}' for c in s)


def cased(source, small_letters, **kw):
    return Table(source, small_letters, **kw)


def uncased(source, signs, ligatures=()):
    return Table(source, signs, capitals=signs, ligatures=ligatures)


def weighed(letters, signs, weight_of, nogroup=False, capital=None):
    out = []
    for s in signs:
        w = letters.index(weight_of(s)) + 1
        out.append((s, capital(s) if capital else upper(s), w, nogroup))
    return out

# ---- the tables made from package data -----------------------------------------


def latin_or_cyrillic(locale, kind=None, drop='', source_note=''):
    signs = single(cldr_set(locale, kind))
    if drop:
        signs = without(signs, drop)
    letters = [lower(s) for s in signs]
    note = f'CLDR {locale}, {"main" if kind is None else kind} set'
    if drop:
        note += ', less ' + drop
    return cased(note + source_note, letters)


def turkic(locale, drop):
    signs = without(single(cldr_set(locale)), drop)
    caps = ['İ' if s == 'i' else ('I' if s == 'ı' else upper(s)) for s in signs]
    return Table(f'CLDR {locale}, main set, less {drop}', signs, capitals=caps)


def greek():
    letters = [lower(s) for s in cldr_set('el', 'index')]
    letters[letters.index('σ')] = 'ς'  # the final form is the letter, σ its ligature
    lookup = {s: s for s in letters}
    lookup['σ'] = 'ς'
    marked = [chr(cp) for cp in list(range(0x370, 0x400)) + list(range(0x1F00, 0x2000))
              if cp in UD and UD[cp]['cat'] == 'Ll'
              and unicodedata.normalize('NFD', chr(cp)) != chr(cp)]
    ligs = marked + ['σ']
    ligs.sort(key=lambda s: (letters.index(lookup[unicodedata.normalize('NFD', s)[0]]), ord(s)))
    return Table('CLDR el, index set (ς for Σ); ligatures: every small Greek letter with '
                 'diacritics in UnicodeData (Greek and Greek Extended) and σ, by weight',
                 letters, capitals=[upper(s) for s in letters],
                 ligatures=weighed(letters, ligs, lambda s: lookup[unicodedata.normalize('NFD', s)[0]]))


def hebrew():
    letters = cldr_set('he', 'index')
    finals = {'ך': 'כ', 'ם': 'מ', 'ן': 'נ', 'ף': 'פ', 'ץ': 'צ', 'ײ': 'י'}
    final_forms = [s for s in cldr_set('he') if s in finals]

    def root(s):
        b = base_of(s)
        return finals.get(b, b)
    presentation = [s for s in code_range(0xFB1D, 0xFB4E) if s != '\uFB1E']
    ligs = final_forms + presentation
    return Table('CLDR he, index set; ligatures: the final forms (CLDR he, main set) and the '
                 'letters of Alphabetic Presentation Forms U+FB1D..FB4E',
                 letters, capitals=letters,
                 ligatures=weighed(letters, ligs, root, capital=lambda s: s))


def armenian():
    letters = cldr_set('hy') + cldr_set('hy', 'auxiliary')
    assert letters[-1] == 'և'
    caps = [upper(s) for s in letters[:-1]] + ['ԵՎ']
    return Table('CLDR hy, main set, then և from its auxiliary set (capital ԵՎ, in no capital group)',
                 letters, capitals=caps, no_capital_group={len(letters)})


def georgian_modern():
    letters = cldr_set('ka')
    mtavruli = [upper(s) for s in letters]
    assert all(0x1C90 <= ord(m) <= 0x1CB0 for m in mtavruli)
    ligs = [(m, m, n, True) for n, m in enumerate(mtavruli, 1)]
    return Table('CLDR ka, main set (unicameral: each letter is its own capital); ligatures: '
                 'the Mtavruli capitals U+1C90..1CB0, standing in no group',
                 letters, capitals=letters, ligatures=ligs)


def georgian_old():
    nuskhuri = [s for s in cldr_set('ka', 'auxiliary') if 0x2D00 <= ord(s) <= 0x2D25]
    letters = [upper(s) for s in nuskhuri]
    assert all(0x10A0 <= ord(s) <= 0x10C5 for s in letters)
    return uncased('Asomtavruli U+10A0..10C5 in the traditional order of CLDR ka, auxiliary set', letters)


def semitic(first, last, note, variants=None):
    signs = code_range(first, last)
    if not variants:
        return uncased(note, signs)
    base = [s for s in signs if s not in variants]
    ligs = [(s, s, base.index(variants[s]) + 1, False) for s in signs if s in variants]
    return uncased(note, base, ligs)


def syriac():
    v = {'\u0714': '\u0713', '\u0716': '\u0715', '\u071C': '\u071B', '\u071E': '\u071D',
         '\u0724': '\u0723', '\u0727': '\u0726', '\u072D': '\u0712', '\u072E': '\u0713',
         '\u072F': '\u0715'}
    return semitic(0x0710, 0x072F, 'UnicodeData U+0710..072F: 22 letters; the 9 variant letters '
                   '(garshuni, dotless, final, reversed, persian forms) as ligatures', v)


KOREAN_CLUSTERS = 'ㄳ ㄵ ㄶ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ ㅄ'


def korean_south():
    signs = without(code_range(0x3131, 0x3163), KOREAN_CLUSTERS)
    return uncased('UnicodeData U+3131..3163 (compatibility jamo) less the 11 consonant clusters, '
                   'in the southern order (code-point order)', signs)


def korean_north():
    order = ('ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅈ ㅊ ㅋ ㅌ ㅍ ㅎ ㄲ ㄸ ㅃ ㅆ ㅉ ㅇ '
             'ㅏ ㅑ ㅓ ㅕ ㅗ ㅛ ㅜ ㅠ ㅡ ㅣ ㅐ ㅒ ㅔ ㅖ ㅚ ㅟ ㅢ ㅘ ㅝ ㅙ ㅞ').split()
    south = korean_south().letters
    assert sorted(order) == sorted(south)
    return uncased('the same 40 jamo as the southern table, in the northern order', order)


def gujarati():
    letters = single(cldr_set('gu', 'index'))
    signs = ['\u0ABE', '\u0ABF', '\u0AC0', '\u0AC1', '\u0AC2', '\u0AC3', '\u0AC4',
             '\u0AC5', '\u0AC7', '\u0AC8', '\u0AC9', '\u0ACB', '\u0ACC']
    vowel = {'\u0ABE': 'આ', '\u0ABF': 'ઇ', '\u0AC0': 'ઈ', '\u0AC1': 'ઉ', '\u0AC2': 'ઊ',
             '\u0AC3': 'ઋ', '\u0AC4': 'ઋ', '\u0AC5': 'ઍ', '\u0AC7': 'એ', '\u0AC8': 'ઐ',
             '\u0AC9': 'ઑ', '\u0ACB': 'ઓ', '\u0ACC': 'ઔ'}
    main = cldr_set('gu')
    assert all(s in main for s in signs)
    return uncased('CLDR gu, index set (single signs); ligatures: the 13 dependent vowel signs of '
                   'its main set, each weighing as its vowel letter (ૄ as ઋ)',
                   letters, weighed(letters, signs, vowel.get, capital=lambda s: s))


def persian():
    letters = without(cldr_set('fa', 'index'), 'آ')
    ligs = [('آ', 'آ', 1, False), ('ء', 'ء', 1, True), ('ئ', 'ئ', letters.index('ی') + 1, False)]
    return uncased('CLDR fa, index set less آ; ligatures: آ, ء (in no group), ئ', letters, ligs)

# Ethiopic: a syllable's row of eight code points starts at a multiple of 8;
# its weight is the consonant (first order) of the row, a labialised row
# weighing as its plain consonant.


def eth_row(s):
    return ord(s) & ~7


def ethiopic(letters, syllables, labial_of, note):
    by_row = {ord(s): s for s in letters}

    def consonant(s):
        row = eth_row(s)
        row = labial_of.get(row, row)
        return by_row[row]
    ligs = [s for s in syllables if s not in letters]
    ligs.sort(key=ord)
    return uncased(note, letters, weighed(letters, ligs, consonant, capital=lambda s: s))


LABIAL = {0x1248: 0x1240, 0x1258: 0x1250, 0x1288: 0x1280, 0x12B0: 0x12A8, 0x12C0: 0x12B8,
          0x1310: 0x1308}


def amharic():
    index = cldr_set('am', 'index')
    letters = [s for s in index if ord(s) not in LABIAL]
    extra = ['\u1207', '\u1247', '\u1287', '\u12AF', '\u130F']  # ሇ ቇ ኇ ኯ ጏ
    syll = [s for s in cldr_set('am') if 0x1200 <= ord(s) < 0x1358] + extra
    return ethiopic(letters, syll, LABIAL,
                    'CLDR am, index set less the labialised rows; ligatures: the other syllables '
                    'of its main set and the -oa syllables ሇ ቇ ኇ ኯ ጏ')


def tigrinya():
    index = cldr_set('ti', 'index')
    dropped = {0x1220, 0x1280}  # ሠ and ኀ, merged with ሰ and ሀ in Tigrinya
    letters = [s for s in index if ord(s) not in LABIAL and ord(s) not in dropped]
    rows = {ord(s) for s in letters} | {r for r, b in LABIAL.items() if b not in dropped}
    syll = [s for s in cldr_set('ti') if eth_row(s) in rows and ord(s) % 8 != 7]
    return ethiopic(letters, syll, LABIAL,
                    'CLDR ti, index set less the labialised rows and ሠ ኀ; ligatures: the other '
                    'syllables of its main set in those rows, without the eighth (-ʷa) forms')


def ethiopic_rows(consonants, labial_rows, extra, note, labial=LABIAL):
    letters = consonants.split()
    syll = []
    for s in letters:
        syll += code_range(ord(s), ord(s) + 6)
    for r in labial_rows:
        syll += code_range(r, r + 7)
    syll += extra.split()
    return ethiopic(letters, syll, labial, note)


def tigre():
    labial = dict(LABIAL)
    labial[0x1288] = 0x1210  # Tigre merged ኀ with ሐ
    return ethiopic_rows('ሀ ለ ሐ መ ረ ሰ ሸ ቀ በ ተ ቸ ነ ኘ አ ከ ወ ዐ ዘ ዠ የ ደ ጀ ገ ጠ ጨ ጰ ጸ ፈ ፐ',
                         [0x1248, 0x1288, 0x12B0, 0x1310], '',
                         'UnicodeData Ethiopic: 29 consonants; ligatures: their other six orders '
                         'and the labialised rows of ቀ ኀ ከ ገ (ኀ weighing as ሐ)', labial)


def geez():
    return ethiopic_rows('ሀ ለ ሐ መ ሠ ረ ሰ ቀ በ ተ ኀ ነ አ ከ ወ ዐ ዘ የ ደ ገ ጠ ጰ ጸ ፀ ፈ ፐ',
                         [0x1248, 0x1288, 0x12B0, 0x1310],
                         'ቇ ኇ ኯ ጏ ሏ ሗ ሟ ሧ ሯ ሷ ቧ ቷ ኗ ዟ ዷ ጧ ጷ ጿ ፏ ፗ',
                         'UnicodeData Ethiopic: the 26 consonants of Geʽez in the halähamä order; '
                         'ligatures: their other six orders, the labialised rows of ቀ ኀ ከ ገ with '
                         'their -oa forms, and the -ʷa forms')


def gothic():
    signs = without(code_range(0x10330, 0x1034A, ('Lo', 'Nl')), '\U00010341 \U0001034A')
    return uncased('UnicodeData U+10330..1034A less the number signs U+10341 and U+1034A', signs)


TABLES = {
    1: lambda: latin_or_cyrillic('ru'),
    2: lambda: latin_or_cyrillic('en', 'index'),
    3: greek,
    4: hebrew,
    5: lambda: latin_or_cyrillic('sv', 'index', 'W'),
    6: lambda: latin_or_cyrillic('no', 'index'),
    7: lambda: dutch(),
    8: lambda: latin_or_cyrillic('pl'),
    9: lambda: latin_or_cyrillic('es', 'index'),
    10: lambda: latin_or_cyrillic('pt', 'index', 'K W Y'),
    11: lambda: latin_or_cyrillic('it', 'index', 'J K W X Y'),
    13: lambda: latin_or_cyrillic('be'),
    14: lambda: latin_or_cyrillic('sr'),
    18: lambda: latin_or_cyrillic('uk', drop='ʼ'),
    19: armenian,
    20: georgian_modern,
    21: georgian_old,
    23: syriac,
    24: lambda: semitic(0x10840, 0x10855, 'UnicodeData U+10840..10855 (Imperial Aramaic)'),
    26: lambda: semitic(0x10900, 0x10915, 'UnicodeData U+10900..10915 (Phoenician)'),
    27: lambda: semitic(0x10380, 0x1039D, 'UnicodeData U+10380..1039D (Ugaritic)'),
    28: lambda: semitic(0x0800, 0x0815, 'UnicodeData U+0800..0815 (Samaritan)'),
    29: korean_south,
    30: korean_north,
    31: lambda: latin_or_cyrillic('kk', 'index'),
    32: lambda: latin_or_cyrillic('kk', 'index', 'Ё Ц Ч Щ Ъ Ь Э Ю Я'),
    34: lambda: latin_or_cyrillic('mn'),
    35: lambda: latin_or_cyrillic('mn', None, 'к п ф щ'),
    36: lambda: latin_or_cyrillic('ky', 'index'),
    37: lambda: latin_or_cyrillic('ky', None, 'ё х ъ ю я'),
    38: lambda: turkic('tr', 'İ'),
    39: lambda: azerbaijani(),
    43: persian,
    44: lambda: latin_or_cyrillic('tg', 'index'),
    45: gujarati,
    46: amharic,
    47: tigrinya,
    48: tigre,
    49: geez,
    51: gothic,
}


def dutch():
    signs = [s for s in cldr_set('nl') if (len(s) == 1 and 'a' <= s <= 'z') or s == 'ij']
    letters = ['ĳ' if s == 'ij' else s for s in signs]
    return cased('CLDR nl, main set, without the letters with diacritics; ij as the letter ĳ', letters)


def azerbaijani():
    t = turkic('az', 'İ')
    t.ligatures = [('ä', 'Ä', t.letters.index('ə') + 1, True)]
    t.source += '; ligature: ä, the earlier form of ə, in no group'
    return t

# ---- files ----------------------------------------------------------------------


def table_file(n):
    for name in sorted(os.listdir(DATA)):
        if name.startswith(f'{n:02d}-') and name.endswith('.txt'):
            return os.path.join(DATA, name)
    raise FileNotFoundError(f'no table file {n:02d}-*.txt in {DATA}')


def main():
    check = '--check' in sys.argv[1:]
    load_unicode_data()
    differs = []
    for n, make in sorted(TABLES.items()):
        path = table_file(n)
        with open(path, encoding='utf-8') as f:
            old = f.read()
        head = old.split('\nletters:\n', 1)[0] if '\nletters:\n' in old else old.rstrip('\n')
        new = head + '\n' + '\n'.join(make().lines()) + '\n'
        if new != old:
            differs.append(os.path.basename(path))
            if not check:
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(new)
    verb = 'differ' if check else 'rewritten'
    print(f'{len(TABLES)} tables, {len(differs)} {verb}' + (': ' + ' '.join(differs) if differs else ''))
    return 1 if check and differs else 0


if __name__ == '__main__':
    sys.exit(main())
