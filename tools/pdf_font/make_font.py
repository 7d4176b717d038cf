#!/usr/bin/python3
"""Makes data/fonts/mesk-mono.ttf, the font embedded in the PDF documents.

Sources (see data/SOURCES.md):
  - Iosevka Medium from npm `@fontsource/iosevka` (`npm pack @fontsource/iosevka`,
    then `tar xzf`): files/iosevka-latin-500-normal.woff, OFL-1.1. It has Latin,
    Cyrillic and Greek.
  - GNU FreeMono from Debian `fonts-freefont-ttf`
    (/usr/share/fonts/truetype/freefont/FreeMono.ttf), GPL-3+ with the font
    exception. It lends the Hebrew, Armenian and Georgian glyphs Iosevka lacks.

Needs Debian `python3-fonttools`. Every composite glyph is flattened into a
simple one, since the PDF library embeds only the first level of composites;
wide glyphs and the borrowed ones are narrowed to Iosevka's cell (the documents
set one sign a cell, as the fixed face does); the font is cut down to
the scripts the program shows and its hinting and layout tables dropped.

Usage: make_font.py IOSEVKA.woff [FreeMono.ttf] [OUT.ttf]
"""
import sys
from fontTools.ttLib import TTFont
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools import subset

# Blocks the program's texts and the alphabets it knows can show.
KEPT_BLOCKS = [
    (0x0020, 0x024F),  # Basic Latin .. Latin Extended-B
    (0x0250, 0x02FF),  # IPA, spacing modifiers
    (0x0300, 0x036F),  # combining diacritics
    (0x0370, 0x03FF),  # Greek and Coptic
    (0x0400, 0x052F),  # Cyrillic, Cyrillic Supplement
    (0x1D00, 0x1DBF),  # phonetic extensions (the contents label sign)
    (0x1E00, 0x1FFF),  # Latin Extended Additional, Greek Extended
    (0x2000, 0x2BFF),  # punctuation, currency, letterlike, arrows, maths, boxes, shapes, symbols
    (0x2DE0, 0x2DFF),  # Cyrillic Extended-A
    (0xA640, 0xA69F),  # Cyrillic Extended-B
    (0xFB00, 0xFB06),  # Latin ligatures
]
# Scripts borrowed from FreeMono.
BORROWED_BLOCKS = [
    (0x0530, 0x058F),  # Armenian
    (0x0590, 0x05FF),  # Hebrew
    (0x10A0, 0x10FF),  # Georgian
    (0xFB13, 0xFB17),  # Armenian ligatures
    (0xFB1D, 0xFB4F),  # Hebrew presentation forms
]


def in_blocks(cp, blocks):
    return any(lo <= cp <= hi for lo, hi in blocks)


def simple_glyph(glyph_set, name, transform=None):
    recording = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(recording)
    pen = TTGlyphPen(None)
    recording.replay(TransformPen(pen, transform) if transform else pen)
    return pen.glyph()


def flatten_composites(font):
    glyph_set = font.getGlyphSet()
    glyf = font['glyf']
    flat = {n: simple_glyph(glyph_set, n) for n in font.getGlyphOrder() if glyf[n].isComposite()}
    for n, g in flat.items():
        glyf[n] = g
    return len(flat)


def narrow_wide_glyphs(font):
    """Iosevka draws arrows, dashes and a few symbols two cells wide; the
    documents place every sign in one cell, as the fixed face does."""
    cell = font['hmtx']['a'][0]
    glyph_set = font.getGlyphSet()
    glyf, hmtx = font['glyf'], font['hmtx']
    wide = [n for n in font.getGlyphOrder() if hmtx[n][0] > cell]
    narrowed = {n: simple_glyph(glyph_set, n, (cell / hmtx[n][0], 0, 0, 1, 0, 0)) for n in wide}
    for n, g in narrowed.items():
        g.recalcBounds(glyf)
        glyf[n] = g
        hmtx[n] = (cell, getattr(g, 'xMin', 0))
    return len(narrowed)


def borrow_glyphs(font, donor):
    target_width = font['hmtx']['a'][0]
    donor_width = donor['hmtx']['a'][0]
    scale_x = target_width / donor_width
    donor_set = donor.getGlyphSet()
    have = font.getBestCmap()
    order = list(font.getGlyphOrder())
    glyf, hmtx = font['glyf'], font['hmtx']
    added = {}
    for cp, dname in sorted(donor.getBestCmap().items()):
        if cp in have or not in_blocks(cp, BORROWED_BLOCKS):
            continue
        name = 'fm_uni%04X' % cp
        g = simple_glyph(donor_set, dname, (scale_x, 0, 0, 1, 0, 0))
        g.recalcBounds(glyf)
        glyf[name] = g
        adv = round(donor['hmtx'][dname][0] * scale_x)
        hmtx[name] = (adv, getattr(g, 'xMin', 0))
        order.append(name)
        added[cp] = name
    font.setGlyphOrder(order)
    glyf.glyphOrder = order
    for table in font['cmap'].tables:
        if table.isUnicode():
            table.cmap.update({cp: n for cp, n in added.items() if cp <= 0xFFFF or table.format == 12})
    return len(added)


def main():
    src = sys.argv[1]
    donor_path = sys.argv[2] if len(sys.argv) > 2 else '/usr/share/fonts/truetype/freefont/FreeMono.ttf'
    out = sys.argv[3] if len(sys.argv) > 3 else 'data/fonts/mesk-mono.ttf'
    font = TTFont(src)
    font.flavor = None
    donor = TTFont(donor_path)
    print('flattened', flatten_composites(font), 'composites')
    print('flattened', flatten_composites(donor), 'borrowed composites')
    print('narrowed', narrow_wide_glyphs(font), 'wide glyphs')
    print('borrowed', borrow_glyphs(font, donor), 'glyphs')
    kept = [cp for cp in font.getBestCmap() if in_blocks(cp, KEPT_BLOCKS + BORROWED_BLOCKS)]
    opts = subset.Options()
    opts.hinting = False
    opts.layout_features = []
    opts.drop_tables += ['GSUB', 'GPOS', 'GDEF', 'DSIG', 'kern', 'gasp']
    opts.name_IDs = ['*']
    opts.notdef_outline = True
    opts.glyph_names = False
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=kept)
    sub.subset(font)
    font.save(out)
    print('kept', len(kept), 'signs in', out)


if __name__ == '__main__':
    main()
