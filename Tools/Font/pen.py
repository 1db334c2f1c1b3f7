"""Turns the centre lines of a glyph into outlines.

A stroke is a row of points "x,y". A coordinate is a number, or a guide with an optional offset ("t-120"). Capital
guides are edges, and small ones are the centre lines of the strokes that lie along those edges:

    across   L l  m  r R                          left, middle, right
    upwards  D d  B b  n  m  x X  t T             descender, baseline, middle of a small letter and of a capital,
                                                  x-height, cap height

A point may carry a mark: "*" bevels a corner, and "/" or "\\" cuts the end of a bar at that slant. A stroke that ends
in "close" is a ring, and one that begins with "w70" is drawn at 70 % of the weight. "fill" begins a plain polygon.
"""

import math
import re
from typing import NamedTuple

CAP_HEIGHT = 720
X_HEIGHT = 540
DESCENDER = -176
STEM = 108
BAR = 100  # Level strokes look heavier than upright ones, so they are drawn lighter.
OUTER_BEVEL = 86
INNER_BEVEL = 26
TERMINAL_SLANT = 44

HEIGHTS = {
    "D": DESCENDER, "d": DESCENDER + BAR / 2,
    "B": 0, "b": BAR / 2,
    "n": X_HEIGHT / 2 + 4, "m": CAP_HEIGHT / 2 + 10,
    "X": X_HEIGHT, "x": X_HEIGHT - BAR / 2,
    "T": CAP_HEIGHT, "t": CAP_HEIGHT - BAR / 2,
}


class Node(NamedTuple):
    at: complex
    mark: str


def outlines(drawing, width):
    """The polygons of the strokes in `drawing`, which "|" separates: ink runs clockwise, holes the other way."""
    widths = {"L": 0, "l": STEM / 2, "m": width / 2, "r": width - STEM / 2, "R": width}
    polygons = []
    for stroke in filter(str.strip, drawing.split("|")):
        words = stroke.split()
        nodes = [_node(word, widths) for word in words if "," in word]
        weight = int(words[0][1:]) / 100 if words[0].startswith("w") else 1
        if words[0] == "fill":
            polygons.append(_clockwise([node.at for node in nodes]))
        elif words[-1] == "close":
            hole, rim = sorted((_clockwise(_ring_edge(nodes, side)) for side in (weight, -weight)), key=_area)
            polygons += [rim, hole[::-1]]
        else:
            polygons.append(_clockwise(_open_edge(nodes, weight) + _open_edge(nodes[::-1], weight)))
    return polygons


def _node(word, widths):
    x, y, mark = re.fullmatch(r"(.+),(.+?)([*/\\]?)", word).groups()
    return Node(complex(_coordinate(x, widths), _coordinate(y, HEIGHTS)), mark)


def _coordinate(text, guides):
    return guides[text[0]] + float(text[1:] or 0) if text[0] in guides else float(text)


def _cross(a, b):
    return a.real * b.imag - a.imag * b.real


def _area(polygon):
    """Positive when the polygon runs clockwise."""
    return sum(_cross(point, polygon[index - 1]) for index, point in enumerate(polygon)) / 2


def _clockwise(polygon):
    return polygon if _area(polygon) > 0 else polygon[::-1]


def _nib(direction, weight):
    """From the centre line to the left edge. The nib lies level or upright, so diagonals end flush with the stems."""
    if abs(direction.imag) > abs(direction.real):
        return -math.copysign(STEM / 2, direction.imag) * weight
    return 1j * math.copysign(BAR / 2, direction.real) * weight


def _corner(before, node, after, weight):
    arriving, leaving = node.at - before.at, after.at - node.at
    arriving, leaving = arriving / abs(arriving), leaving / abs(leaving)
    first, second = _nib(arriving, weight), _nib(leaving, weight)
    turn = _cross(arriving, leaving)
    mitre = node.at + first + arriving * _cross(second - first, leaving) / turn
    if node.mark != "*":
        return [mitre]
    bevel = (OUTER_BEVEL if turn * weight < 0 else INNER_BEVEL) * abs(weight)
    return [mitre - arriving * bevel, mitre + leaving * bevel]


def _terminal(node, neighbour, nib):
    corner = node.at + nib
    is_right_end = node.at.real > neighbour.at.real
    is_upper = nib.imag > 0
    if node.mark in ("/", "\\") and (node.mark == "/") == (is_right_end != is_upper):
        corner += -TERMINAL_SLANT if is_right_end else TERMINAL_SLANT
    return corner


def _open_edge(nodes, weight):
    points = [_terminal(nodes[0], nodes[1], _nib(nodes[1].at - nodes[0].at, weight))]
    for before, node, after in zip(nodes, nodes[1:], nodes[2:]):
        points += _corner(before, node, after, weight)
    return points + [_terminal(nodes[-1], nodes[-2], _nib(nodes[-1].at - nodes[-2].at, weight))]


def _ring_edge(nodes, weight):
    corners = zip(nodes[-1:] + nodes, nodes, nodes[1:] + nodes[:1])
    return [point for before, node, after in corners for point in _corner(before, node, after, weight)]
