#!/usr/bin/env python3
"""Builds the Greek and Hebrew word sets (sets 4 to 7) in data/wordsets/.

Source: the npm package `strongs` 1.0.2 (Strong's Greek and Hebrew
dictionaries, Open Scriptures; the XML sources say "Public Domain", the JSON
carries a CC-BY-SA notice of its markup). Unpack it anywhere:

    npm pack strongs@1.0.2 && tar xzf strongs-1.0.2.tgz
    python3 tools/wordsets/make_lexicons.py path/to/package [--check]

Used files: greek/strongs-greek-dictionary.js and
hebrew/strongs-hebrew-dictionary.js (every entry, lemma and texts),
greek/StrongsGreekDictionaryXML_1.4/strongsgreek.xml (the Greek
transliteration and pronunciation) and hebrew/StrongHebrewG.xml (the Hebrew
part of speech).

Every entry of the sources becomes one entry, in concordance-number order:
sets 4 and 6 carry the one-line lexicon annotation, sets 5 and 7 the
multi-line concordance annotation. A word is keyed by its signs in the set's
alphabet (Greek 3, Hebrew 4) after normalising: accents, breathings and points
dropped, lower case, Greek word-final σ written ς (other positional forms kept
as typed), stigma ϛ written στ, and the parts of a several-word lemma joined
into one word.

The Russian gloss line of a concordance entry comes from glosses-ru.tsv beside
this script: `number<TAB>gloss`, one line per entry, Greek numbers then
Hebrew, each in ascending order; the glosses are our own renderings of the
English senses. Every entry must have exactly one gloss, every gloss an entry.

The output depends on these sources only. With --check nothing is written;
the script fails when a file differs.
"""
import html
import json
import os
import re
import sys
import unicodedata

import keys
import make_nouns

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'wordsets'))
GLOSSES = os.path.join(HERE, 'glosses-ru.tsv')

GREEK, HEBREW = 3, 4
ABSENT = '(--/--)'  # a field the source leaves empty

# The part-of-speech codes of the Hebrew dictionary, written out. The source's
# three misspelt codes are read as what they plainly mean.
SPEECH_PARTS = {
    'n': 'noun', 'n-m': 'noun-masculine', 'n-f': 'noun-feminine',
    'n-pr': 'proper-noun', 'n-pr-m': 'proper-noun-masculine', 'n-pr-f': 'proper-noun-feminine',
    'n-pr-loc': 'proper-noun-location', 'v': 'verb', 'a': 'adjective',
    'a-m': 'adjective-masculine', 'a-f': 'adjective-feminine', 'adv': 'adverb',
    'prep': 'preposition', 'conj': 'conjunction', 'inj': 'interjection',
    'd': 'demonstrative', 'dp': 'demonstrative-particle', 'p': 'pronoun-personal',
    'pron': 'pronoun', 'prt': 'particle', 'np': 'negative-particle',
    'i': 'interrogative', 'r': 'relative-particle', 'x': 'indefinite',
}
SPEECH_PART_MENDS = {'n-pr loc': 'n-pr-loc', 'm-pr-f': 'n-pr-f', 'n-m-loc': 'n-pr-loc'}


def load_js_object(path):
    """The JSON object that a `var NAME = {...};` file assigns."""
    text = open(path, encoding='utf-8').read()
    start = text.index('= {') + 2
    end = text.rindex('};') + 1
    return json.loads(text[start:end])


def clean(text):
    """One line of text: whitespace runs become one blank, ends trimmed."""
    text = html.unescape(re.sub(r'<[^>]+>', '', text or ''))
    return ' '.join(text.split())


def strip_marks(text):
    return ''.join(c for c in unicodedata.normalize('NFD', text) if not unicodedata.combining(c))


def greek_word(lemma, alphabet):
    parts = []
    for part in re.split(r'[\s\-]+', strip_marks(lemma).lower().replace('ϛ', 'στ')):
        letters = ''.join(c for c in part if alphabet.siffer(c))
        if letters.endswith('σ'):
            letters = letters[:-1] + 'ς'
        parts.append(letters)
    return unicodedata.normalize('NFC', ''.join(parts))


def hebrew_word(lemma, alphabet):
    return ''.join(c for c in strip_marks(lemma) if alphabet.siffer(c))


def greek_xml_fields(path):
    """Number -> (transliteration, pronunciation) from the Greek XML."""
    text = open(path, encoding='utf-8').read()
    fields = {}
    for m in re.finditer(r'<entry strongs="(\d+)">(.*?)</entry>', text, re.S):
        body = m.group(2)
        g = re.search(r'<greek [^>]*translit="([^"]*)"', body)
        p = re.search(r'<pronunciation strongs="([^"]*)"', body)
        fields[int(m.group(1))] = (html.unescape(g.group(1)) if g else '', html.unescape(p.group(1)) if p else '')
    return fields


def hebrew_speech_parts(path):
    """Number -> part of speech written out, from the Hebrew XML."""
    text = open(path, encoding='utf-8').read()
    parts = {}
    for m in re.finditer(r'<w [^>]*\bmorph="([^"]*)"[^>]*\bID="H(\d+)"', text):
        codes = m.group(1)
        for wrong, right in SPEECH_PART_MENDS.items():
            codes = codes.replace(wrong, right)
        parts[int(m.group(2))] = ', '.join(SPEECH_PARTS[c] for c in codes.split())
    return parts


def load_glosses(path):
    """Concordance number ("G1", "H8674") -> Russian gloss.

    A gloss is one line of Cyrillic text: no Latin, Greek or Hebrew letters,
    no apostrophe or vertical bar (they delimit a dictionary entry and a
    label), no mark of an entry's annotation."""
    glosses, last = {}, ('', 0)
    for i, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        parts = line.split('\t')
        if len(parts) != 2 or not re.fullmatch(r'[GH][1-9]\d*', parts[0]):
            raise SystemExit('%s:%d: not "number<TAB>gloss": %r' % (path, i, line[:60]))
        number, gloss = parts
        if number in glosses:
            raise SystemExit('%s:%d: %s glossed twice' % (path, i, number))
        key = (number[0], int(number[1:]))
        if key <= last:
            raise SystemExit('%s:%d: %s out of order' % (path, i, number))
        last = key
        if gloss != ' '.join(gloss.split()) or not re.search('[А-Яа-яЁё]', gloss):
            raise SystemExit('%s:%d: %s: not one trimmed line of Cyrillic text: %r' % (path, i, number, gloss))
        if re.search("[A-Za-z'|\u0370-\u03ff\u1f00-\u1fff\u0590-\u05ff]", gloss) or '-«<' in gloss or '>»-' in gloss:
            raise SystemExit('%s:%d: %s: a sign the gloss may not hold: %r' % (path, i, number, gloss))
        glosses[number] = gloss
    return glosses


def field(text):
    return clean(text) or ABSENT


def build(entries, prefix, alphabet, make_word, translit, pron, speech_part, glosses):
    """The lexicon text and the concordance text of one language."""
    lexicon, concordance = [], []
    for number in sorted(entries):
        e = entries[number]
        lemma = clean(e['lemma'])
        word = make_word(lemma, alphabet)
        if not word or not alphabet.has_every_sign(word):
            raise SystemExit('%s%d: cannot key %r (%r)' % (prefix, number, lemma, word))
        entry = "%s'%s'" % (alphabet.entry_key(word), word)
        head = '(%s%d)-«%s»-[%s]' % (prefix, number, lemma, clean(translit(number, e)) or ABSENT)
        lexicon.append('%s-«< %s >»-\n' % (entry, head))
        explanation = field(e.get('strongs_def'))
        translation = field(clean(e.get('kjv_def')).lstrip(':-').strip())
        gloss = glosses.pop('%s%d' % (prefix, number), None)
        if gloss is None:
            raise SystemExit('%s%d: no Russian gloss in %s' % (prefix, number, GLOSSES))
        lines = [
            '%s-«< ' % entry,
            '/: zdq-entry /:',
            '——: %s /:' % head,
            '/: жвп-русский-смысл /:',
            '——: |объяснение| %s /:' % gloss,
            '/: zdq-english-sense /:',
            '——: |pronunciation| %s /:' % field(pron(number, e)),
            '——: |explanation| %s /:' % explanation,
            '——: |etymology| %s /:' % field(e.get('derivation')),
            '——: |QMT translation| %s /:' % translation,
        ]
        if speech_part:
            lines.append('——: |speechpart| %s /:' % field(speech_part(number)))
        lines.append(' >»-')
        for line in lines[1:]:
            if ")--'" in line or '-«<' in line or '>»-' in line[:-4]:
                raise SystemExit('%s%d: a text holds an entry mark: %r' % (prefix, number, line))
        concordance.append('\n'.join(lines) + '\n')
    return ''.join(lexicon), ''.join(concordance)


def numbered(entries, prefix):
    return {int(k[len(prefix):]): v for k, v in entries.items() if k.startswith(prefix)}


def main():
    args = [a for a in sys.argv[1:] if a != '--check']
    if len(args) != 1:
        raise SystemExit(__doc__)
    pkg = args[0]
    check = '--check' in sys.argv[1:]

    greek = numbered(load_js_object(os.path.join(pkg, 'greek', 'strongs-greek-dictionary.js')), 'G')
    hebrew = numbered(load_js_object(os.path.join(pkg, 'hebrew', 'strongs-hebrew-dictionary.js')), 'H')
    gx = greek_xml_fields(os.path.join(pkg, 'greek', 'StrongsGreekDictionaryXML_1.4', 'strongsgreek.xml'))
    hx = hebrew_speech_parts(os.path.join(pkg, 'hebrew', 'StrongHebrewG.xml'))

    glosses = load_glosses(GLOSSES)

    g_lex, g_conc = build(greek, 'G', keys.Alphabet(GREEK), greek_word,
                          lambda n, e: gx.get(n, ('', ''))[0], lambda n, e: gx.get(n, ('', ''))[1], None, glosses)
    h_lex, h_conc = build(hebrew, 'H', keys.Alphabet(HEBREW), hebrew_word,
                          lambda n, e: e.get('xlit', ''), lambda n, e: e.get('pron', ''), lambda n: hx.get(n, ''),
                          glosses)
    if glosses:
        raise SystemExit('glosses of no entry: %s' % ', '.join(sorted(glosses)[:20]))
    outputs = {
        '4-greek-lexicon.txt': g_lex,
        '5-greek-concordance.txt': g_conc,
        '6-hebrew-lexicon.txt': h_lex,
        '7-hebrew-concordance.txt': h_conc,
    }
    differ = make_nouns.write_outputs(OUT, outputs, check)
    print('greek entries %d, hebrew entries %d' % (len(greek), len(hebrew)))
    if differ:
        sys.exit(1)


if __name__ == '__main__':
    main()
