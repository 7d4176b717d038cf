#!/usr/bin/python3
"""Builds the three quote sets of data/quotes/ from their hand-written sources.

Each source file here (dark.src, light.src, neutral.src) names its verses and
holds our own Russian rendering of each; the English text is taken from the
King James Version of Debian's sword-text-kjv package (public domain), read
with python3-pysword:

    apt-get install sword-text-kjv python3-pysword
    tools/quotes/make_quotes.py            # rewrites data/quotes/*.txt
    tools/quotes/make_quotes.py --look "Eccl 3:1" "Prov 3:5-6"   # shows verses

Source format (UTF-8; lines starting with "#" are comments):

    note-ru: <what the set is, in Russian>
    note-en: <the same in English>

    @ Eccl 1:2 | Еккл. 1:2
    <the Russian text, one or more lines>

The key after "@" is the English book name of the KJV module (Gen, Ps, Eccl,
Matt, 1John, ...), a chapter and a verse or a range of verses of that chapter;
after "|" comes the Russian reference as a Russian reader finds the verse
(the Psalms keep the Russian numbering). Entries are separated by blank lines.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SETS = [("dark", 74), ("light", 32), ("neutral", 54)]
MODULE = "engKJV2006eb"

# English display forms of the book names used by the sources.
BOOKS = {
    "Gen": "Gen.", "Exod": "Exod.", "Lev": "Lev.", "Num": "Num.", "Deut": "Deut.",
    "Josh": "Josh.", "Judg": "Judg.", "Ruth": "Ruth", "1Sam": "1 Sam.", "2Sam": "2 Sam.",
    "1Kgs": "1 Kings", "2Kgs": "2 Kings", "1Chr": "1 Chron.", "2Chr": "2 Chron.",
    "Ezra": "Ezra", "Neh": "Neh.", "Esth": "Esth.", "Job": "Job", "Ps": "Ps.",
    "Prov": "Prov.", "Eccl": "Eccl.", "Song": "Song", "Isa": "Isa.", "Jer": "Jer.",
    "Lam": "Lam.", "Ezek": "Ezek.", "Dan": "Dan.", "Hos": "Hos.", "Joel": "Joel",
    "Amos": "Amos", "Obad": "Obad.", "Jonah": "Jonah", "Mic": "Mic.", "Nah": "Nah.",
    "Hab": "Hab.", "Zeph": "Zeph.", "Hag": "Hag.", "Zech": "Zech.", "Mal": "Mal.",
    "Matt": "Matt.", "Mark": "Mark", "Luke": "Luke", "John": "John", "Acts": "Acts",
    "Rom": "Rom.", "1Cor": "1 Cor.", "2Cor": "2 Cor.", "Gal": "Gal.", "Eph": "Eph.",
    "Phil": "Phil.", "Col": "Col.", "1Thess": "1 Thess.", "2Thess": "2 Thess.",
    "1Tim": "1 Tim.", "2Tim": "2 Tim.", "Titus": "Titus", "Phlm": "Philem.",
    "Heb": "Heb.", "Jas": "James", "1Pet": "1 Pet.", "2Pet": "2 Pet.",
    "1John": "1 John", "2John": "2 John", "3John": "3 John", "Jude": "Jude",
    "Rev": "Rev.",
}

KEY = re.compile(r"^(\w+) (\d+):(\d+)(?:-(\d+))?$")


def open_bible():
    try:
        from pysword.modules import SwordModules
    except ImportError:
        sys.exit("python3-pysword is missing: apt-get install python3-pysword")
    modules = SwordModules("/usr/share/sword")
    if MODULE not in modules.parse_modules():
        sys.exit("the KJV module is missing: apt-get install sword-text-kjv")
    return modules.get_bible_from_module(MODULE)


def english_text(bible, key):
    m = KEY.match(key)
    if not m or m.group(1) not in BOOKS:
        raise ValueError("bad verse key: %r" % key)
    book, chapter, first = m.group(1), int(m.group(2)), int(m.group(3))
    last = int(m.group(4) or first)
    text = bible.get(books=[book], chapters=[chapter], verses=list(range(first, last + 1)), join=" ")
    text = text.replace("\u00b6", " ")
    text = re.sub(r"\s+", " ", text).strip()
    # a verse cut out of its sentence ends with a colon, a semicolon or a comma
    text = re.sub(r"[:;,]$", ".", text)
    if not text or text[-1] not in ".?!":
        raise ValueError("%s: the text does not end a sentence: %r" % (key, text))
    ref = "%s %d:%d" % (BOOKS[book], chapter, first)
    if last != first:
        ref += "-%d" % last
    return ref, text


def read_source(path):
    notes, entries = {}, []
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n").strip()
            where = "%s:%d" % (os.path.basename(path), number)
            if line.startswith("#"):
                continue
            if not line:
                current = None
                continue
            if line.startswith("note-ru:") or line.startswith("note-en:"):
                notes[line[:7]] = line[8:].strip()
                continue
            if line.startswith("@"):
                key, bar, ru_ref = line[1:].partition("|")
                if not bar or not ru_ref.strip():
                    sys.exit("%s: a reference line is '@ <key> | <Russian reference>'" % where)
                current = {"key": key.strip(), "ru_ref": ru_ref.strip(), "ru": [], "where": where}
                entries.append(current)
                continue
            if current is None:
                sys.exit("%s: text outside an entry" % where)
            current["ru"].append(line)
    return notes, entries


def build_set(bible, name, count):
    src = os.path.join(HERE, name + ".src")
    notes, entries = read_source(src)
    if len(entries) != count:
        sys.exit("%s: %d quotes, the set needs %d" % (src, len(entries), count))
    keys = [e["key"] for e in entries]
    for k in keys:
        if keys.count(k) > 1:
            sys.exit("%s: %s appears twice" % (src, k))
    out = [
        "# %s quotes. Generated by tools/quotes/make_quotes.py from tools/quotes/%s.src" % (name.capitalize(), name),
        "# and the King James Version (Debian sword-text-kjv, public domain);",
        "# edit the source and run the generator again.",
        "# Each quote: ref-ru, ru (Russian reference and text), ref-en, en.",
        "note-ru: " + notes.get("note-ru", ""),
        "note-en: " + notes.get("note-en", ""),
        "",
    ]
    for e in entries:
        ru = " ".join(e["ru"])
        if not ru:
            sys.exit("%s: no Russian text" % e["where"])
        try:
            en_ref, en = english_text(bible, e["key"])
        except ValueError as err:
            sys.exit("%s: %s" % (e["where"], err))
        out += ["ref-ru: " + e["ru_ref"], "ru: " + ru, "ref-en: " + en_ref, "en: " + en, ""]
    path = os.path.join(ROOT, "data", "quotes", name + ".txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    print("%s: %d quotes" % (path, len(entries)))


def main(argv):
    bible = open_bible()
    if len(argv) > 1 and argv[1] == "--look":
        for key in argv[2:]:
            try:
                ref, text = english_text(bible, key)
                print("%-14s %3d  %s" % (ref, len(text), text))
            except ValueError as err:
                print(err)
        return
    for name, count in SETS:
        build_set(bible, name, count)


if __name__ == "__main__":
    main(sys.argv)
