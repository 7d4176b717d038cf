#!/usr/bin/env python3
"""Builds the three noun sets (sets 1 to 3) in data/wordsets/.

Each set holds 12 nouns for each of the 81 key pairs, in blocks ordered by
the key (instantial digit 1..9 outer, stantial digit 1..9 inner); a word's key
is its instantial and stantial sign in the set's alphabet (keys.py).

Sources (Debian packages):
  hunspell-ru    /usr/share/hunspell/ru_RU.dic (Russian words with their
                 inflection flags; Lebedev's BSD-style licence)
  mueller7-dict  /usr/share/dictd/mueller7.dict.dz (English-Russian
                 dictionary, GPL-2+): read only to rank and classify Russian
                 words, none of its text goes into the sets
  wordnet-base   /usr/share/wordnet/index.noun and cntlist.rev (English
                 nouns and their sense-tagged frequency; WordNet 3.0 licence)

Russian nouns: lower-case words of ru_RU.dic whose flags include a noun
declension (F G H I J K N) and no verb or adjective flag. A noun counts as
borrowed when it shows a sign of a loan (ф, э, initial а, loan suffixes such as
-ция -изм -ист -тор -аж -инг -ия), or when it is a cognate of an English word
it translates in mueller7 (the transliterated Russian word is close to the
English headword). It counts as native when it shows no such sign and no
weaker hint of a loan (doubled consonants, vowel pairs rare in native words);
a native word-building suffix (-ость -ство -ние -тель -ница -щик -ище -ёнок)
on a borrowed word makes it a hybrid, left out of both sets. Words are ranked
by how many mueller7 articles use them (a measure of how common a word is),
then shorter first, then alphabetically.

English nouns: single lower-case words of index.noun with at least one
sense-tagged meaning, ranked by their summed noun counts in cntlist.rev, then
alphabetically.

The hand review lives in review/: words dropped from a set (*-drop.txt) and
Russian words whose class the rules got wrong (ru-native.txt, ru-foreign.txt).
The output depends on the sources and the review lists only.

    python3 tools/wordsets/make_nouns.py [--check]
"""
import collections
import difflib
import gzip
import math
import os
import re
import sys

import keys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'wordsets'))
REVIEW = os.path.join(HERE, 'review')

RU_DIC = '/usr/share/hunspell/ru_RU.dic'
MUELLER = '/usr/share/dictd/mueller7.dict.dz'
WN_INDEX = '/usr/share/wordnet/index.noun'
WN_COUNTS = '/usr/share/wordnet/cntlist.rev'

PER_PAIR = 12
BLOCK_OPEN = '.-' * 24 + '.'
BLOCK_CLOSE = '`-' * 24 + '`'

NOUN_FLAGS = set('FGHIJKN')
OTHER_FLAGS = set('ABDELMPQRSTUVWXYZ')  # verbs and adjectives

LOAN_SUFFIXES = ('ция', 'изм', 'ист', 'тор', 'аж', 'инг', 'ент', 'ант', 'ура', 'ёр', 'ер', 'граф', 'метр',
                 'скоп', 'фон', 'оид', 'ика', 'ум', 'ус', 'ат', 'ит', 'ет', 'он', 'ол', 'ес')
LOAN_ENDING_IA = re.compile('[бвгдзклмнпрстфхцчшщ]ия$')
NATIVE_SUFFIXES = ('ость', 'ство', 'ние', 'тель', 'ница', 'щик', 'ище', 'ёнок', 'чик', 'ник', 'ье', 'ота', 'ина',
                   'ушка', 'юшка', 'ышко', 'ишко', 'ок', 'ец', 'ка')
LOAN_HINTS = re.compile(r'([бвгдзклмнпрстфхцчшщ])\1|ео|иа|ио|уа|оа|эо|ае|ау|аэ|[бвгкмпф]ю|дж|кс|пс|нс$')
STRONG_LOAN_SUFFIXES = ('ция', 'изм', 'ист', 'тор', 'аж', 'инг')


def read_list(name):
    path = os.path.join(REVIEW, name)
    if not os.path.exists(path):
        return set()
    words = set()
    for line in open(path, encoding='utf-8'):
        line = line.split('#', 1)[0].strip()
        if line:
            words.add(line)
    return words


# ---- Russian ---------------------------------------------------------------

def russian_nouns():
    nouns = set()
    lines = open(RU_DIC, encoding='utf-8').read().split('\n')[1:]
    for line in lines:
        word, _, flags = line.strip().partition('/')
        if not re.fullmatch('[а-яё]{3,}', word):
            continue
        f = set(flags)
        if f & NOUN_FLAGS and not f & OTHER_FLAGS:
            nouns.add(word)
    return nouns


def mueller_articles():
    """(English headword, body) of every article with a one-word headword."""
    text = gzip.open(MUELLER, 'rt', encoding='utf-8').read()
    for article in re.split(r'\n(?=\S)', text):
        head, _, body = article.partition('\n')
        head = head.strip().lower()
        if re.fullmatch('[a-z]+', head):
            yield head, body


TRANSLIT = dict(zip('абвгдеёжзийклмнопрстуфхцчшщъыьэюя',
                    ['a', 'b', 'v', 'g', 'd', 'e', 'e', 'zh', 'z', 'i', 'i', 'k', 'l', 'm', 'n', 'o', 'p', 'r', 's',
                     't', 'u', 'f', 'h', 'ts', 'ch', 'sh', 'sh', '', 'i', '', 'e', 'u', 'a']))


def squeeze(s):
    return re.sub(r'(.)\1+', r'\1', s)


def latin_of_russian(word):
    return squeeze(''.join(TRANSLIT[c] for c in word))


def latin_of_english(word, soft_c):
    s = word
    for a, b in (('ph', 'f'), ('th', 't'), ('ck', 'k'), ('qu', 'kv'), ('x', 'ks'), ('w', 'v'), ('j', 'dzh'),
                 ('oo', 'u'), ('ee', 'i'), ('ou', 'u')):
        s = s.replace(a, b)
    # c before e, i, y is Russian ц or с; elsewhere к
    s = re.sub('c(?=[eiy])', soft_c, s).replace('c', 'k').replace('y', 'i')
    if s.endswith('e') and len(s) > 3:
        s = s[:-1]
    return squeeze(s)


def is_cognate(russian, english):
    a = latin_of_russian(russian)
    if len(a) < 4 or len(english) < 4:
        return False
    # The Russian ending (-а, -ия, -ы...) is not part of the likeness.
    a = re.sub('(ia|ii|a|i|o|e|u)$', '', a)
    return any(difflib.SequenceMatcher(None, a, latin_of_english(english, c)).ratio() >= 0.8 for c in ('ts', 's'))


def russian_statistics(nouns):
    """How many articles use each noun, and the nouns that are cognates of
    the English word they translate."""
    uses = collections.Counter()
    cognates = set()
    for head, body in mueller_articles():
        # A word followed by a full stop is a label (бот., мор.), not a use.
        for w in set(re.findall('(?<![а-яё])[а-яё]+(?![а-яё.])', body)):
            if w in nouns:
                uses[w] += 1
                if w not in cognates and is_cognate(w, head):
                    cognates.add(w)
    return uses, cognates


def loan_signs(word, cognates):
    signs = []
    if word in cognates:
        signs.append('cognate')
    if 'ф' in word:
        signs.append('ф')
    if 'э' in word:
        signs.append('э')
    if word.startswith('а'):
        signs.append('а-')
    for s in STRONG_LOAN_SUFFIXES:
        if word.endswith(s):
            signs.append('-' + s)
    if LOAN_ENDING_IA.search(word):
        signs.append('-ия')
    return signs


def native_suffix(word):
    return any(word.endswith(s) for s in NATIVE_SUFFIXES[:8])


def classify_russian(word, cognates, forced_native, forced_foreign):
    """'native', 'foreign' or None (hybrid or unclear)."""
    if word in forced_native:
        return 'native'
    if word in forced_foreign:
        return 'foreign'
    signs = loan_signs(word, cognates)
    if signs:
        return None if native_suffix(word) else 'foreign'
    if LOAN_HINTS.search(word):
        return None
    if any(word.endswith(s) for s in LOAN_SUFFIXES) and word not in cognates and len(word) > 4:
        return None  # loan-like endings that native words share: neither set
    return 'native'


# ---- English ---------------------------------------------------------------

def english_nouns():
    counts = collections.Counter()
    for line in open(WN_COUNTS, encoding='utf-8'):
        key, _, count = line.split()
        lemma, _, rest = key.partition('%')
        if rest.startswith('1:'):
            counts[lemma] += int(count)
    nouns = {}
    for line in open(WN_INDEX, encoding='utf-8'):
        if line.startswith('  '):
            continue
        f = line.split()
        lemma = f[0]
        ptr_cnt = int(f[3])
        tagsense_cnt = int(f[5 + ptr_cnt])
        if re.fullmatch('[a-z]{3,}', lemma) and tagsense_cnt >= 1:
            nouns[lemma] = counts[lemma]
    return nouns


# ---- choosing and writing --------------------------------------------------

def choose(ranked, alphabet, dropped):
    """The first 12 words of the ranking for each key pair."""
    pairs = collections.defaultdict(list)
    for word in ranked:
        if word in dropped:
            continue
        i, s = alphabet.key(word)
        if len(pairs[(i, s)]) < PER_PAIR:
            pairs[(i, s)].append(word)
    for i in range(1, 10):
        for s in range(1, 10):
            if len(pairs[(i, s)]) < PER_PAIR:
                raise SystemExit('key pair %d.%d has only %d words' % (i, s, len(pairs[(i, s)])))
    return pairs


def blocks(pairs, alphabet):
    out = []
    for i in range(1, 10):
        for s in range(1, 10):
            out.append(BLOCK_OPEN + '\n')
            for word in pairs[(i, s)]:
                out.append("%s'%s'\n" % (alphabet.entry_key(word), word))
            out.append(BLOCK_CLOSE + '\n\n\n')
    return ''.join(out)


def russian_sets():
    nouns = russian_nouns()
    uses, cognates = russian_statistics(nouns)
    forced_native, forced_foreign = read_list('ru-native.txt'), read_list('ru-foreign.txt')
    ranked = sorted((w for w in nouns if uses[w] > 0), key=lambda w: (-uses[w], len(w), w))
    native = [w for w in ranked if classify_russian(w, cognates, forced_native, forced_foreign) == 'native']
    foreign = [w for w in ranked if classify_russian(w, cognates, forced_native, forced_foreign) == 'foreign']
    alphabet = keys.Alphabet(1)
    clean = choose(native, alphabet, read_list('clean-russian-drop.txt'))
    borrowed = choose(foreign, alphabet, read_list('foreign-russian-drop.txt'))
    return blocks(clean, alphabet), blocks(borrowed, alphabet), clean, borrowed, uses, cognates


def english_set():
    nouns = english_nouns()
    ranked = sorted(nouns, key=lambda w: (-nouns[w], w))
    alphabet = keys.Alphabet(2)
    chosen = choose(ranked, alphabet, read_list('english-drop.txt'))
    return blocks(chosen, alphabet), chosen, nouns


def write_outputs(directory, outputs, check):
    """Writes each {file name: text} into the directory; with `check` only
    compares, names the files that differ and returns whether any does."""
    differ = False
    for name, text in outputs.items():
        path = os.path.join(directory, name)
        if check:
            old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
            if old != text:
                print('differs: ' + name)
                differ = True
        else:
            os.makedirs(directory, exist_ok=True)
            with open(path, 'w', encoding='utf-8', newline='\n') as f:
                f.write(text)
    return differ


def main():
    check = '--check' in sys.argv[1:]
    clean_text, foreign_text, clean, borrowed, uses, cognates = russian_sets()
    english_text, english, counts = english_set()
    outputs = {
        '1-clean-russian-nouns.txt': clean_text,
        '2-foreign-russian-nouns.txt': foreign_text,
        '3-english-nouns.txt': english_text,
    }
    if '--list' in sys.argv[1:]:
        # For the hand review: every chosen word with its rank figures.
        for name, pairs, figure in (('clean', clean, uses), ('foreign', borrowed, uses), ('english', english, counts)):
            with open('/tmp/review-%s.txt' % name, 'w', encoding='utf-8') as f:
                for pair in sorted(pairs):
                    f.write('%d.%d: %s\n' % (pair[0], pair[1], ' '.join(
                        '%s(%d%s)' % (w, figure[w], '*' if w in cognates else '') for w in pairs[pair])))
        return
    if write_outputs(OUT, outputs, check):
        sys.exit(1)


if __name__ == '__main__':
    main()
