"""Key digits of a word, as the program computes them.

A word's key in a dictionary is its instantial and stantial signs in the
dictionary's alphabet. This module reads the alphabet tables of data/alphabets/
the way the program does (letters, ligatures with their weights, siffer groups
kept to the program's 255-byte group texts) and reduces the siffer digits the
same way. The unit test of the word sets checks every entry written with these
keys against the program's own word symbolisation.
"""
import glob
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ALPHABETS = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'alphabets'))
GROUP_TEXT_LIMIT = 255  # bytes a group text of the program holds


class Alphabet:
    def __init__(self, number):
        path = glob.glob(os.path.join(ALPHABETS, '%02d-*.txt' % number))[0]
        self.letters = {}    # number -> (small, capital, capital_in_no_group)
        self.ligatures = {}  # number -> (small, capital, weight, in_no_group)
        self.fields = {}
        part = 'fields'
        for raw in open(path, encoding='utf-8').read().split('\n'):
            line = raw.rstrip('\r')
            if not line or line.startswith('#'):
                continue
            if line in ('letters:', 'ligatures:'):
                part = line[:-1]
                continue
            if part == 'fields':
                key, sep, value = line.partition(': ')
                if sep:
                    self.fields[key] = value
                continue
            w = line.split()
            if part == 'letters' and len(w) >= 3:
                self.letters[int(w[0])] = (w[1], w[2], len(w) > 3 and w[3] == 'no-capital-group')
            elif part == 'ligatures' and len(w) >= 4:
                self.ligatures[int(w[0])] = (w[1], w[2], int(w[3]), len(w) > 4 and w[4] == 'no-group')
        self.instance_key_letter = self.fields['instance key letter']
        self.stance_key_letter = self.fields['stance key letter']
        self.groups = [b''] * 11
        self.capital_groups = [b''] * 11

        def add(groups, g, sign):
            b = sign.encode('utf-8')
            if len(groups[g]) + len(b) <= GROUP_TEXT_LIMIT:
                groups[g] += b

        for n in sorted(self.letters):
            small, capital, capital_no_group = self.letters[n]
            add(self.groups, group_of(n), small)
            if not capital_no_group:
                add(self.capital_groups, group_of(n), capital)
        for k in sorted(self.ligatures):
            small, capital, weight, no_group = self.ligatures[k]
            if weight >= 1 and not no_group:
                add(self.groups, group_of(weight), small)
                add(self.capital_groups, group_of(weight), capital)

    def siffer(self, sign):
        """The last group 1..9 whose text holds the sign; 0 for none."""
        b = sign.encode('utf-8')
        found = 0
        for g in range(1, 10):
            if b in self.groups[g] or b in self.capital_groups[g]:
                found = g
        return found

    def siffers(self, word):
        """The siffer digits of the word, up to its first sign in no group."""
        out = []
        for sign in word:
            s = self.siffer(sign)
            if s == 0:
                break
            out.append(s)
        return out

    def has_every_sign(self, word):
        return all(self.siffer(sign) for sign in word)

    def key(self, word):
        """(instantial, stantial) signs of the word, each 0..9."""
        d = self.siffers(word)
        return instantial_sign(d), stantial_sign(d)

    def entry_key(self, word):
        """The key part of the word's entry: "(i.d|s.d)--"."""
        i, s = self.key(word)
        return '(%s.%d|%s.%d)--' % (self.instance_key_letter, i, self.stance_key_letter, s)


def group_of(n):
    return (n - 1) % 9 + 1


def pair(a, b):
    s = a + b
    return s // 10 + s % 10


def stantial_sign(digits):
    """The last digit of the triangle of the first 95 digits (0 for none)."""
    row = list(digits[:95])
    if not row:
        return 0
    while len(row) > 1:
        row = [pair(row[j], row[j + 1]) for j in range(len(row) - 1)]
    return row[0]


def instantial_sign(digits):
    """The stantial sign of the decimal text of the digit sum."""
    total = sum(digits) & 0xFFFF
    return stantial_sign([int(c) for c in str(total)])
