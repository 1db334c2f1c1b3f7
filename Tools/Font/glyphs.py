"""The drawings of the face, in the notation of pen.py: a character's width, its two side bearings and its strokes."""

import cmath
import math

STRAIGHT = 42  # The side bearing beside a stem,
OPEN = 24      # beside an open side,
SLOPED = 10    # and beside a diagonal or an overhang.


def _star(centre, radius):
    points = (centre + cmath.rect(radius * (0.47 if index % 2 else 1), math.pi * (0.5 + index / 5))
              for index in range(10))
    return "fill " + " ".join(f"{point.real:.0f},{point.imag:.0f}" for point in points)


CAPITALS = {
    "A": (440, SLOPED, SLOPED, "l,B m-22,T | r,B m+22,T | l+50,200 r-50,200"),
    "B": (388, STRAIGHT, 36, "l,B l,T | l,t r-12,t* r-12,m* l,m | l,m r,m* r,b* l,b"),
    "C": (376, STRAIGHT, 32, "r,T-210 r,t* l,t* l,b* r,b* r,210"),
    "D": (392, STRAIGHT, 40, "l,b l,t r-92,t r,t-100 r,b+100 r-92,b close"),
    "E": (350, STRAIGHT, OPEN, r"R,t/ l,t l,b R,b\ | l,m R-36,m/"),
    "F": (346, STRAIGHT, 16, "R,t/ l,t l,B | l,m-20 R-36,m-20/"),
    "G": (388, STRAIGHT, 38, "r,T-200 r,t* l,t* l,b* r,b* r,m-36 m-24,m-36/"),
    "H": (388, STRAIGHT, STRAIGHT, "l,B l,T | r,B r,T | l,m r,m"),
    "I": (108, 48, 48, "m,B m,T"),
    "J": (356, OPEN, STRAIGHT, "r,T r,b* l,b* l,240"),
    "K": (408, STRAIGHT, SLOPED, "l,B l,T | w112 R-66,T m-12,m R-60,B | l,m m-12,m"),
    "L": (336, STRAIGHT, 16, "l,T l,b R,b\\"),
    "M": (510, STRAIGHT, STRAIGHT, "l,B l,T | r,B r,T | w90 l+20,T m,190 | w90 r-20,T m,190"),
    "N": (408, STRAIGHT, STRAIGHT, "l,B l,T | r,B r,T | l+4,T r-4,B"),
    "O": (392, STRAIGHT, STRAIGHT, "l,b* l,t* r,t* r,b* close"),
    "P": (380, STRAIGHT, OPEN, "l,B l,t r,t* r,m-60* l,m-60"),
    "Q": (392, STRAIGHT, STRAIGHT, "l,b* l,t* r,t* r,b* close | w92 m,200 r+10,-110"),
    "R": (396, STRAIGHT, 28, "l,B l,T | l,t r-10,t* r-10,m-36* l,m-36 | m+14,m-36 r,B"),
    "S": (376, 36, 36, "r,T-196 r,t* l,t* l,m+56* r,m-66* r,b* l,b* l,196"),
    "T": (388, 14, 14, r"L,t\ R,t/ | m,B m,t"),
    "U": (388, STRAIGHT, STRAIGHT, "l,T l,b* r,b* r,T"),
    "V": (432, SLOPED, SLOPED, "l,T m-16,B | r,T m+16,B"),
    "W": (600, 14, 14, "l,T 158,B | w88 178,B m-4,T-110 | w88 R-178,B m+4,T-110 | r,T R-158,B"),
    "X": (424, SLOPED, SLOPED, "w106 l+8,T r-4,B | w106 r-8,T l+4,B"),
    "Y": (424, SLOPED, SLOPED, "l,T m,280 m,B | r,T m,280"),
    "Z": (368, 28, 28, "L+10,t/ R,t | w112 R-60,T-100 L+60,100 | L,b R,b/"),
}

SMALL_LETTERS = {
    "a": (348, 34, 40, "L+26,x/ r,x* r,B | r,n l,n* l,b* r,b"),
    "b": (352, STRAIGHT, 36, "l,T l,b r,b* r,x* l,x"),
    "c": (312, 36, OPEN, "R,x/ l,x* l,b* R,b\\"),
    "d": (352, 36, STRAIGHT, "r,T r,b l,b* l,x* r,x"),
    "e": (348, 36, 32, "l,n-4 r,n-4 r,x* l,x* l,b* R-10,b\\"),
    "f": (280, 16, 12, "120,B 120,t* R,t/ | L,x-20 R-10,x-20/"),
    "g": (352, 36, STRAIGHT, "r,b+20 l,b+20* l,x* r,x r,d* L+24,d\\"),
    "h": (352, STRAIGHT, 40, "l,T l,B | l,x r,x* r,B"),
    "i": (108, 44, 44, "m,B m,X | m,T-100 m,T+14"),
    "j": (190, -20, 44, "r,X r,d* L,d/ | r,T-100 r,T+14"),
    "k": (368, STRAIGHT, SLOPED, "l,T l,B | w112 R-66,X m,n R-60,B | l,n m,n"),
    "l": (186, STRAIGHT, 14, "l,T l,b* R,b\\"),
    "m": (548, STRAIGHT, 40, "l,B l,x r,x* r,B | m,x m,B"),
    "n": (352, STRAIGHT, 40, "l,B l,x r,x* r,B"),
    "o": (356, 36, 36, "l,b* l,x* r,x* r,b* close"),
    "p": (352, STRAIGHT, 36, "l,D l,x r,x* r,b* l,b"),
    "q": (352, 36, STRAIGHT, "r,D r,x l,x* l,b* r,b"),
    "r": (270, STRAIGHT, 12, "l,B l,X | l,x-90 l+116,x R,x/"),
    "s": (332, 32, 32, "R-10,x/ l,x* l,n* r,n* r,b* L,b/"),
    "t": (284, 14, 22, r"120,T-44 120,b* R,b\ | L,x R,x/"),
    "u": (352, 40, STRAIGHT, "l,X l,b* r,b r,X"),
    "v": (384, 12, 12, "l,X m-12,B | r,X m+12,B"),
    "w": (560, 14, 14, "w96 l,X 150,B | w84 166,B m-4,X-50 | w84 R-166,B m+4,X-50 | w96 r,X R-150,B"),
    "x": (380, 12, 12, "w106 l+8,X r-4,B | w106 r-8,X l+4,B"),
    "y": (352, 40, STRAIGHT, "l,X l,b+20* r,b+20 | r,X r,d* L+24,d\\"),
    "z": (328, 28, 28, "L+10,x/ R,x | w116 R-63,X-100 L+63,100 | L,b R,b/"),
}

# All of one width, so that a running score stands still.
DIGITS = {digit: (376, 42, 42, drawing) for digit, drawing in {
    "0": "l,b* l,t* r,t* r,b* close",
    "1": "m+14,b m+14,T | fill 24,T-130 m-40,T m-20,T m-20,T-116 24,T-246 | L+20,b R-6,b",
    "2": "l,T-210 l,t* r,t* r,m+80 l,150 l,b R,b\\",
    "3": "l,T-196 l,t* r,t* r,m* m-60,m/ | m,m r,m* r,b* l,b* l,196",
    "4": "m+6,T l-10,240 l-10,190 R+10,190 | r-36,B r-36,m+70",
    "5": "R-10,t/ l,t l,m+40 r,m+40* r,b* l,b* l,196",
    "6": "R-30,t/ l,t* l,b* r,b* r,m+20* l,m+20",
    "7": "L,t/ r,t r,T-120 m-50,B",
    "8": "l+8,m* l+8,t* r-8,t* r-8,m* close | l,b* l,m* r,m* r,b* close",
    "9": "L+30,b/ r,b* r,t* l,t* l,m-40* r,m-40",
}.items()}

SIGNS = {
    " ": (230, 0, 0, ""),
    "!": (132, 46, 46, "fill L,T R,T R-24,210 L+24,210 | w110 m,B m,120"),
    '"': (250, 36, 36, "w88 l,T l-6,T-240 | w88 r,T r-6,T-240"),
    "#": (460, 20, 20, "w80 120,B 180,T | w80 280,B 340,T | w84 L+20,480 R,480 | w84 L,240 R-20,240"),
    "$": (376, 42, 42, "R-10,t-40/ l,t-40* l,m-6* r,m-6* r,b+40* L,b+40/ | w84 m,t-40 m,T+70 | w84 m,b+40 m,-70"),
    "%": (600, 28, 28, "w68 38,430* 38,686* 192,686* 192,430* close | w68 408,34* 408,290* 562,290* 562,34* close"
                       " | w72 160,B 440,T"),
    "&": (470, 36, 14, "R-60,B 96,540 96,t* 310,t* 310,530 l,290 l,b* 270,b r-16,220 r-16,370"),
    "'": (108, 36, 36, "w92 m,T m-6,T-240"),
    "(": (210, 44, 16, "w94 r,T+60 l,T-120 l,80 r,-100"),
    ")": (210, 16, 44, "w94 l,T+60 r,T-120 r,80 l,-100"),
    "*": (470, 30, 40, "fill L,m+260 R,m-10 L,m-280 120,m-10"),
    "+": (376, 42, 42, "L,m-20 R,m-20 | w94 m,m-208 m,m+168"),
    ",": (140, 24, 40, "fill 22,120 R,120 R,B 66,-130 L,-130 44,B 22,B"),
    "-": (260, 36, 36, "L,m-40/ R,m-40/"),
    ".": (120, 40, 40, "w110 m,B m,120"),
    "/": (330, 10, 10, "w92 l,-60 r,T+40"),
    ":": (120, 44, 44, "w110 m,60 m,180 | w110 m,X-120 m,X"),
    ";": (140, 24, 44, "fill 22,120 R,120 R,B 66,-130 L,-130 44,B 22,B | w110 81,X-120 81,X"),
    "<": (350, 40, 40, "w112 R,m+180 L,m-20 | w112 L,m-20 R,m-220"),
    "=": (376, 42, 42, "L,m+80 R,m+80 | L,m-120 R,m-120"),
    ">": (350, 40, 40, "w112 L,m+180 R,m-20 | w112 R,m-20 L,m-220"),
    "?": (356, 30, 30, "l,T-200 l,t* r,t* r,m+100 m-14,m-40 m-14,210 | w110 m-14,B m-14,120"),
    "@": (540, 36, 36, "w76 R-70,-50/ 42,-50* 42,t* R-42,t* R-42,140* 200,140* 200,470* 350,470 350,140"),
    "[": (210, 48, 16, "w94 R,T+10 l,T+10 l,-50 R,-50"),
    "\\": (330, 10, 10, "w92 l,T+40 r,-60"),
    "]": (210, 16, 48, "w94 L,T+10 r,T+10 r,-50 L,-50"),
    "^": (700, 6, 6, _star(350 + 332j, 368)),
    "_": (420, 20, 20, "w90 L,-70 R,-70"),
    "`": (190, 30, 30, "w96 l,T+20 r,T-150"),
    "{": (270, 20, 16, "w90 R,T+10 m,T+10* m,m-10* L,m-10 | w90 L,m-10 m,m-10* m,-50* R,-50"),
    "|": (108, 56, 56, "w88 m,-140 m,T+60"),
    "}": (270, 16, 20, "w90 L,T+10 m,T+10* m,m-10* R,m-10 | w90 R,m-10 m,m-10* m,-50* L,-50"),
    "~": (400, 32, 32, "w108 L,m-64 124,m+30 R-124,m-70 R,m+24"),
    "±": (376, 42, 42, "L,m+60 R,m+60 | w94 m,m-120 m,m+240 | L,b+30 R,b+30"),
    "§": (368, 40, 40, "w88 R-20,t/ l,t* l,m+100* r,m+100* r,m-170* m,m-170"
                       " | w88 L+20,-30/ r,-30* r,m-170* l,m-170* l,m+100* m,m+100"),
}

GLYPHS = CAPITALS | SMALL_LETTERS | DIGITS | SIGNS

# Left characters, right characters, and how much closer they stand.
KERNING = [
    ("A", "TVY", 44), ("TVY", "A", 44), ("A", "W", 22), ("W", "A", 22), ("FP", "AJ", 32),
    ("L", "TVY'", 56), ("TY", "acdegmnopqrsuy", 44), ("FPTVYr", ".,", 50),
]
