#!/usr/bin/env python3
"""Builds the three core-word sets in data/corewords/.

Each set holds Russian nouns sorted by their key digit: the instantial sign
of the word in the modern Russian alphabet (alphabet 01), as keys.py computes
it the way the program does.

  verbal-nouns.txt    verbal nouns (-ание -яние -ение, -ытие -итие -ятие...):
                      39 words for each digit 1..9
  abstract-nouns.txt  abstract nouns (-ость -ство -ота -изна and plain ones
                      such as любовь, вера): 45 to 54 words a digit
  concrete-nouns.txt  concrete nouns (дом, камень, река, хлеб): 21 words a
                      digit

Sources (Debian packages):
  hunspell-ru    /usr/share/hunspell/ru_RU.dic (Russian words with their
                 inflection flags; Lebedev's BSD-style licence)
  mueller7-dict  /usr/share/dictd/mueller7.dict.dz (English-Russian
                 dictionary, GPL-2+): read only to rank the Russian words by
                 how many of its articles use them; none of its text is kept

A word qualifies when ru_RU.dic holds it in lower case as a noun: a noun
declension flag (F G H I J K N, or O for the nouns with a fleeting vowel) and
no verb or adjective flag, or no flag at all (irregular nouns such as путь,
любовь, огонь carry none). Verbal and abstract nouns are found by their
suffix, less loans (the loan signs of make_nouns.py) and words longer than 15
letters, less the words of the hand review. Words are ranked by their use in
mueller7 (most used first), then shorter first, then alphabetically. A digit
takes the hand-picked words of its set first, then the best ranked others up
to its count (abstract nouns: 45, then up to 54 while they are used at least
5 times); the file keeps each digit's words in rank order. No word stands in
two sets: a verbal noun is taken before an abstract one, an abstract one
before a concrete one.

The hand review lives in review/:
  core-verbal-first.txt, core-abstract-first.txt
      common words each set takes first (рождение, любовь, вера, мудрость)
  core-concrete.txt
      every candidate of the concrete set
  core-verbal-drop.txt, core-abstract-drop.txt
      words the suffix rules take that name things, persons or institutions,
      or are too bookish, rare or rude for the set
Every hand-picked word must be in ru_RU.dic with a noun flag or none (it may
carry a verb flag besides: честь). The output depends on the sources and
these lists only.

    python3 tools/wordsets/make_core_words.py [--check] [--list]
"""
import os
import re
import sys

import keys
import make_nouns

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'corewords'))

NOUN_FLAGS = make_nouns.NOUN_FLAGS | {'O'}
OTHER_FLAGS = make_nouns.OTHER_FLAGS  # verbs and adjectives

LONGEST = 15  # letters; longer words are rarely plain ones

VERBAL_ENDINGS = re.compile('(ание|яние|ение|ёние|ытие|итие|ятие|утие|етие)$')
NOT_VERBAL_ENDINGS = re.compile('(летие|ветие|метие|ирование)$')  # years, loans
ABSTRACT_ENDINGS = re.compile('(ость|ство|ота|изна)$')

VERBAL, ABSTRACT, CONCRETE = (
    # file, head, count for each digit: least, most
    ('verbal-nouns.txt', 'verbal nouns', 39, 39),
    ('abstract-nouns.txt', 'abstract nouns', 45, 54),
    ('concrete-nouns.txt', 'concrete nouns', 21, 21),
)
SETS = (VERBAL, ABSTRACT, CONCRETE)

# Beyond the least count, an abstract noun joins its digit only while it is
# used this often.
ABSTRACT_MORE_USES = 5


def dictionary_nouns():
    """Lower-case nouns of ru_RU.dic (see the module text), and the wider set
    of words that may be nouns: with a noun flag beside a verb or adjective
    flag (честь is both a noun and a verb)."""
    nouns, maybe = set(), set()
    for line in open(make_nouns.RU_DIC, encoding='utf-8').read().split('\n')[1:]:
        word, _, flags = line.strip().partition('/')
        if not re.fullmatch('[а-яё]+', word):
            continue
        f = set(flags)
        if f & NOUN_FLAGS or not f:
            maybe.add(word)
            if not f & OTHER_FLAGS:
                nouns.add(word)
    return nouns, maybe


def review_list(name):
    """The words of a review list: blank-separated, "#" starts a remark."""
    words = []
    for line in open(os.path.join(make_nouns.REVIEW, name), encoding='utf-8'):
        words += line.split('#', 1)[0].split()
    twice = sorted({w for w in words if words.count(w) > 1})
    if twice:
        raise SystemExit('%s: twice: %s' % (name, ' '.join(twice)))
    return words


def hand_list(name, nouns):
    words = review_list(name)
    unknown = [w for w in words if w not in nouns]
    if unknown:
        raise SystemExit('%s: not nouns of %s: %s' % (name, make_nouns.RU_DIC, ' '.join(unknown)))
    return words


def plain(word, cognates):
    return len(word) <= LONGEST and not make_nouns.loan_signs(word, cognates)


def rank(uses):
    return lambda w: (-uses[w], len(w), w)


def choose(first, candidates, uses, alphabet, least, most, more_uses):
    """Per digit 1..9: the hand-picked `first` words, then the best ranked
    candidates up to `least` words, then more up to `most` while they are
    used at least `more_uses` times. Each digit's words come out ranked."""
    order = sorted(set(first), key=rank(uses)) + sorted(set(candidates) - set(first), key=rank(uses))
    digits = {d: [] for d in range(1, 10)}
    for word in order:
        chosen = digits[alphabet.key(word)[0]]
        if len(chosen) < least or (len(chosen) < most and (word in first or uses[word] >= more_uses)):
            chosen.append(word)
    for d, chosen in digits.items():
        if len(chosen) < least:
            raise SystemExit('digit %d has only %d words' % (d, len(chosen)))
        left_out = [w for w in first if alphabet.key(w)[0] == d and w not in chosen]
        if left_out:
            raise SystemExit('digit %d has no room for %s' % (d, ' '.join(left_out)))
        chosen.sort(key=rank(uses))
    return digits


def text_of(head, digits):
    out = ['# Core words: %s, by key digit 1 to 9 (the instantial sign in the\n' % head,
           '# modern Russian alphabet), the most common first.\n',
           '# Source: Debian hunspell-ru (ru_RU.dic), ranked by their use in Debian\n',
           '# mueller7-dict; made by tools/wordsets/make_core_words.py.\n',
           '# A line: the digit, one blank, the word.\n']
    for d in range(1, 10):
        out.append('\n')
        for word in digits[d]:
            out.append('%d %s\n' % (d, word))
    return ''.join(out)


def build():
    nouns, maybe_nouns = dictionary_nouns()
    uses, cognates = make_nouns.russian_statistics(maybe_nouns)
    alphabet = keys.Alphabet(1)
    read = lambda name: set(review_list(name))

    verbal_first = hand_list('core-verbal-first.txt', nouns)
    verbal = [w for w in nouns if VERBAL_ENDINGS.search(w) and not NOT_VERBAL_ENDINGS.search(w)
              and uses[w] > 0 and plain(w, cognates) and w not in read('core-verbal-drop.txt')]
    verbal_digits = choose(verbal_first, verbal, uses, alphabet, *VERBAL[2:], 0)
    taken = {w for ws in verbal_digits.values() for w in ws}

    abstract_first = hand_list('core-abstract-first.txt', maybe_nouns)
    clash = sorted(taken & set(abstract_first))
    if clash:
        raise SystemExit('core-abstract-first.txt: verbal nouns: ' + ' '.join(clash))
    abstract = [w for w in nouns if ABSTRACT_ENDINGS.search(w) and len(w) > 5 and uses[w] > 0
                and plain(w, cognates) and w not in read('core-abstract-drop.txt') and w not in taken]
    abstract_digits = choose(abstract_first, abstract, uses, alphabet, *ABSTRACT[2:], ABSTRACT_MORE_USES)
    taken |= {w for ws in abstract_digits.values() for w in ws}

    concrete = hand_list('core-concrete.txt', maybe_nouns)
    clash = sorted(taken & set(concrete))
    if clash:
        raise SystemExit('core-concrete.txt: taken by another set: ' + ' '.join(clash))
    concrete_digits = choose([], concrete, uses, alphabet, *CONCRETE[2:], 0)

    return [verbal_digits, abstract_digits, concrete_digits], uses


def main():
    args = sys.argv[1:]
    sets, uses = build()
    if '--list' in args:
        # For the hand review: every chosen word with its use count.
        for (name, _, _, _), digits in zip(SETS, sets):
            print('== ' + name)
            for d in range(1, 10):
                print('%d (%d): %s' % (d, len(digits[d]), ' '.join('%s/%d' % (w, uses[w]) for w in digits[d])))
        return
    outputs = {name: text_of(head, digits) for (name, head, _, _), digits in zip(SETS, sets)}
    if make_nouns.write_outputs(OUT, outputs, '--check' in args):
        sys.exit(1)


if __name__ == '__main__':
    main()
