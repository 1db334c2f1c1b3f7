"""Builds the game's font. Usage: makeFont.py OUTPUT.ttf"""

import os
import sys
from pathlib import Path

import fontforge

import pen
from glyphs import GLYPHS, KERNING

EM = 1000
LINE_HEIGHT = 1150
# Texts are placed by their centre, so the capitals stand in the middle of the line.
ASCENT = (LINE_HEIGHT + pen.CAP_HEIGHT) // 2
DESCENT = LINE_HEIGHT - ASCENT
MISSING_GLYPH = (376, 42, 42, "w50 l,b l,t r,t r,b close")


def describe(font):
    font.encoding = "UnicodeBmp"
    font.em = EM
    font.familyname = "Vorthane"
    font.fontname = "Vorthane-Regular"
    font.fullname = "Vorthane Regular"
    font.copyright = "Drawn for the game Vorthane"
    font.version = "1.0"
    font.appendSFNTName("English (US)", "UniqueID", font.fontname)
    font.os2_capheight = pen.CAP_HEIGHT
    font.os2_xheight = pen.X_HEIGHT
    font.hhea_linegap = font.os2_typolinegap = 0
    for metric, value in {
        "hhea_ascent": ASCENT, "os2_typoascent": ASCENT, "os2_winascent": ASCENT,
        "hhea_descent": -DESCENT, "os2_typodescent": -DESCENT, "os2_windescent": DESCENT,
    }.items():
        setattr(font, metric + "_add", False)
        setattr(font, metric, value)


def draw(glyph, width, left_bearing, right_bearing, drawing):
    outline = glyph.glyphPen()
    for polygon in pen.outlines(drawing, width):
        first, *others = [(round(point.real) + left_bearing, round(point.imag)) for point in polygon]
        outline.moveTo(first)
        for point in others:
            outline.lineTo(point)
        outline.closePath()
    del outline  # FontForge takes the outline over when its pen goes.
    glyph.removeOverlap()
    glyph.round()
    glyph.width = left_bearing + width + right_bearing


def kern(font):
    font.addLookup("kerning", "gpos_pair", (), [("kern", [("DFLT", ["dflt"]), ("latn", ["dflt"])])])
    font.addLookupSubtable("kerning", "pairs")
    for lefts, rights, closer in KERNING:
        for left in lefts:
            for right in rights:
                font[ord(left)].addPosSub("pairs", font[ord(right)].glyphname, -closer)


def main(output):
    os.environ["SOURCE_DATE_EPOCH"] = "0"  # Otherwise the file records the time of the build.
    font = fontforge.font()
    describe(font)
    draw(font.createChar(-1, ".notdef"), *MISSING_GLYPH)
    for character, glyph in GLYPHS.items():
        draw(font.createChar(ord(character)), *glyph)
    kern(font)
    output.parent.mkdir(parents=True, exist_ok=True)
    font.generate(str(output), flags=("opentype", "old-kern", "no-FFTM-table"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
