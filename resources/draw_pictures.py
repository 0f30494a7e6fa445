#!/usr/bin/env python3
"""Draw the program's pictures and write them as XPM files.

Every picture is built from simple geometric shapes (rectangles, rounded
rectangles, ellipses, polygons and thick strokes).  Shapes are rendered at
4x4 sub-pixels per pixel, averaged down for light anti-aliasing and reduced
to a small palette.  The output is C source that C++ can #include:

    static const char* const <name>_xpm[] = { ... };

Only the Python standard library is used and the output is deterministic, so
running this script again reproduces the files byte for byte.

Usage:  python3 draw_pictures.py [output-directory]
        (the default output directory is the directory of this script)
        python3 draw_pictures.py --scale N output-directory
        (the pictures only, drawn at N times their size for screens that
        show N pixels per point, written as NAME@Nx.xpm)
"""

import math
import os
import struct
import sys
import zlib

SUPERSAMPLE = 4
MAX_COLOURS = 32
# Characters for palette entries ('?' avoided: no trigraphs; no quotes or
# backslashes).  The space is reserved for the transparent colour.
PALETTE_CHARS = (".#abcdefghijklmnopqrstuvwxyz"
                 "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")


# ---------------------------------------------------------------------------
# Colours
# ---------------------------------------------------------------------------

def hexc(text):
    """'#RRGGBB' -> (r, g, b)."""
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


# ---------------------------------------------------------------------------
# Shapes: a containment test plus a bounding box (in pixel units)
# ---------------------------------------------------------------------------

class Shape:
    def __init__(self, contains, bbox):
        self.contains = contains
        self.bbox = bbox  # (x0, y0, x1, y1)

    def __and__(self, other):
        a, b = self, other
        box = (max(a.bbox[0], b.bbox[0]), max(a.bbox[1], b.bbox[1]),
               min(a.bbox[2], b.bbox[2]), min(a.bbox[3], b.bbox[3]))
        return Shape(lambda x, y: a.contains(x, y) and b.contains(x, y), box)

    def __or__(self, other):
        a, b = self, other
        box = (min(a.bbox[0], b.bbox[0]), min(a.bbox[1], b.bbox[1]),
               max(a.bbox[2], b.bbox[2]), max(a.bbox[3], b.bbox[3]))
        # Each side is asked only inside its own box: a word made of many
        # strokes is otherwise tested stroke by stroke at every sample.
        return Shape(lambda x, y: a.near(x, y) and a.contains(x, y) or
                     b.near(x, y) and b.contains(x, y), box)

    def near(self, x, y):
        x0, y0, x1, y1 = self.bbox
        return x0 <= x <= x1 and y0 <= y <= y1

    def __sub__(self, other):
        a, b = self, other
        return Shape(lambda x, y: a.contains(x, y) and not b.contains(x, y),
                     a.bbox)


def rect(x0, y0, x1, y1):
    return Shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, (x0, y0, x1, y1))


def rrect(x0, y0, x1, y1, r):
    """Rectangle with corners rounded to radius r."""
    def contains(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return Shape(contains, (x0, y0, x1, y1))


def ellipse(cx, cy, rx, ry):
    return Shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def polygon(points):
    """Filled polygon, even-odd rule."""
    pts = list(points)
    n = len(pts)

    def contains(x, y):
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y):
                if x < xi + (y - yi) * (xj - xi) / (yj - yi):
                    inside = not inside
            j = i
        return inside
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(contains, (min(xs), min(ys), max(xs), max(ys)))


def stroke(x0, y0, x1, y1, width):
    """Straight line of the given width with round caps."""
    h = width / 2.0
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def contains(x, y):
        t = 0.0 if length2 == 0 else ((x - x0) * dx + (y - y0) * dy) / length2
        t = min(max(t, 0.0), 1.0)
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= h * h
    return Shape(contains, (min(x0, x1) - h, min(y0, y1) - h,
                            max(x0, x1) + h, max(y0, y1) + h))


def polyline(points, width):
    shape = None
    for a, b in zip(points, points[1:]):
        seg = stroke(a[0], a[1], b[0], b[1], width)
        shape = seg if shape is None else shape | seg
    return shape


def arc(cx, cy, rx, ry, start, end, width):
    """Elliptical arc stroke; angles in degrees, 0 = east, 90 = south."""
    steps = max(4, int(abs(end - start) / 10))
    pts = []
    for k in range(steps + 1):
        a = math.radians(start + (end - start) * k / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return polyline(pts, width)


def stadium_ring(x0, y0, x1, y1, width):
    """Outline of a rounded bar (a chain link seen flat)."""
    r = (y1 - y0) / 2.0
    outer = rrect(x0, y0, x1, y1, r)
    inner = rrect(x0 + width, y0 + width, x1 - width, y1 - width, r - width)
    return outer - inner


def grow(shape, d):
    """The shape widened by distance d in every direction (sampled)."""
    offsets = [(0.0, 0.0)] + [
        (d * math.cos(math.radians(a)), d * math.sin(math.radians(a)))
        for a in range(0, 360, 30)]
    inner = shape.contains

    def contains(x, y):
        return any(inner(x + dx, y + dy) for dx, dy in offsets)
    x0, y0, x1, y1 = shape.bbox
    return Shape(contains, (x0 - d, y0 - d, x1 + d, y1 + d))


def quad_map(quad):
    """Map (u, v) in the unit square onto a quadrilateral
    (top-left, top-right, bottom-right, bottom-left), bilinearly."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = quad

    def at(u, v):
        tx, ty = ax + (bx - ax) * u, ay + (by - ay) * u
        lx, ly = dx + (cx - dx) * u, dy + (cy - dy) * u
        return (tx + (lx - tx) * v, ty + (ly - ty) * v)
    return at


def quad_patch(at, u0, v0, u1, v1):
    return polygon([at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)])


# ---------------------------------------------------------------------------
# Canvas
# ---------------------------------------------------------------------------

class Canvas:
    """A picture of width by height units, drawn at scale pixels per unit:
    shapes are given in units, so the same drawing gives a sharper picture
    at a larger scale rather than a blown-up one."""

    def __init__(self, width, height, scale=1):
        self.width = width * scale
        self.height = height * scale
        self.unit = SUPERSAMPLE * scale  # sub-pixels per unit
        self.sw = self.width * SUPERSAMPLE
        self.sh = self.height * SUPERSAMPLE
        self.sub = [None] * (self.sw * self.sh)
        self.inks = []  # colours painted, in order of first use

    def paint(self, shape, colour):
        """Paint a shape.  colour is an (r, g, b) tuple, or a function of
        (x, y) returning one (or None to leave the spot untouched)."""
        if not callable(colour) and colour not in self.inks:
            self.inks.append(colour)
        s = self.unit
        x0, y0, x1, y1 = shape.bbox
        i0 = max(0, int(math.floor(x0 * s)))
        j0 = max(0, int(math.floor(y0 * s)))
        i1 = min(self.sw, int(math.ceil(x1 * s)) + 1)
        j1 = min(self.sh, int(math.ceil(y1 * s)) + 1)
        contains = shape.contains
        for j in range(j0, j1):
            y = (j + 0.5) / s
            row = j * self.sw
            for i in range(i0, i1):
                x = (i + 0.5) / s
                if contains(x, y):
                    c = colour(x, y) if callable(colour) else colour
                    if c is not None:
                        if callable(colour) and c not in self.inks:
                            self.inks.append(c)
                        self.sub[row + i] = c

    def pixels(self):
        """Average the sub-pixels: a pixel is transparent (None) if less
        than half of it is covered, otherwise the mean of its covered
        sub-pixels."""
        s = SUPERSAMPLE
        out = []
        for y in range(self.height):
            for x in range(self.width):
                n = r = g = b = 0
                for j in range(y * s, y * s + s):
                    row = j * self.sw
                    for i in range(x * s, x * s + s):
                        c = self.sub[row + i]
                        if c is not None:
                            n += 1
                            r += c[0]
                            g += c[1]
                            b += c[2]
                if 2 * n < s * s:
                    out.append(None)
                else:
                    out.append(((r + n // 2) // n, (g + n // 2) // n,
                                (b + n // 2) // n))
        return out


def rgba_pixels(canvas):
    """The sub-pixels averaged with their coverage as alpha, for the
    program's icons, which the desktop draws on any background."""
    s = SUPERSAMPLE
    out = []
    for y in range(canvas.height):
        for x in range(canvas.width):
            n = r = g = b = 0
            for j in range(y * s, y * s + s):
                row = j * canvas.sw
                for i in range(x * s, x * s + s):
                    c = canvas.sub[row + i]
                    if c is not None:
                        n += 1
                        r += c[0]
                        g += c[1]
                        b += c[2]
            if n == 0:
                out.append((0, 0, 0, 0))
            else:
                out.append(((r + n // 2) // n, (g + n // 2) // n,
                            (b + n // 2) // n, (255 * n + s * s // 2) // (s * s)))
    return out


def to_png(canvas):
    """An 8-bit RGBA PNG; zlib at a fixed level keeps the bytes the same."""
    pixels = rgba_pixels(canvas)
    raw = bytearray()
    for y in range(canvas.height):
        raw.append(0)
        for p in pixels[y * canvas.width:(y + 1) * canvas.width]:
            raw.extend(p)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def distance2(a, b):
    dr, dg, db = a[0] - b[0], a[1] - b[1], a[2] - b[2]
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db


def build_palette(pixels, inks, limit):
    """Palette = the painted colours that are still visible, then the most
    needed blended edge colours, chosen greedily up to the limit."""
    counts = {}
    for p in pixels:
        if p is not None:
            counts[p] = counts.get(p, 0) + 1
    palette = [c for c in inks if c in counts]
    if len(palette) > limit:
        raise ValueError("picture uses %d colours, limit %d"
                         % (len(palette), limit))
    colours = sorted(counts)
    nearest = [min(distance2(c, p) for p in palette) for c in colours]
    while len(palette) < limit:
        best, best_score = None, 0
        for k, c in enumerate(colours):
            score = counts[c] * nearest[k]
            if score > best_score:
                best, best_score = k, score
        if best is None:
            break
        chosen = colours[best]
        palette.append(chosen)
        nearest = [min(n, distance2(c, chosen))
                   for n, c in zip(nearest, colours)]
    return palette


def luminance(c):
    return 299 * c[0] + 587 * c[1] + 114 * c[2]


def to_xpm(canvas, name):
    pixels = canvas.pixels()
    palette = build_palette(pixels, canvas.inks, MAX_COLOURS)
    palette.sort(key=lambda c: (luminance(c), c))
    lookup = {}
    chars = {}
    for p in pixels:
        if p is None or p in lookup:
            continue
        lookup[p] = min(palette, key=lambda q: (distance2(p, q), q))
    used = sorted(set(lookup.values()), key=lambda c: (luminance(c), c))
    for k, c in enumerate(used):
        chars[c] = PALETTE_CHARS[k]
    has_transparent = any(p is None for p in pixels)
    ncolours = len(used) + (1 if has_transparent else 0)

    lines = ["/* XPM */",
             "static const char* const %s_xpm[] = {" % name,
             '"%d %d %d 1",' % (canvas.width, canvas.height, ncolours)]
    if has_transparent:
        lines.append('"  c None",')
    for c in used:
        lines.append('"%s c #%02X%02X%02X",' % (chars[c], c[0], c[1], c[2]))
    for y in range(canvas.height):
        row = pixels[y * canvas.width:(y + 1) * canvas.width]
        text = "".join(" " if p is None else chars[lookup[p]] for p in row)
        lines.append('"%s",' % text)
    lines.append("};")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------
# Shared colours
# ---------------------------------------------------------------------------

RED = hexc("#E0443C")
ORANGE = hexc("#F08A2C")
YELLOW = hexc("#F4C631")
GREEN = hexc("#3DAA55")
CYAN = hexc("#22ABD2")
BLUE = hexc("#3763C8")
VIOLET = hexc("#7A4DBF")
MAGENTA = hexc("#CB4392")
WHITE = hexc("#FFFFFF")
INK = hexc("#232A33")        # outlines
SLATE = hexc("#2E3A48")       # logo lettering


# ---------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------

def draw_monitor(scale=1):
    c = Canvas(75, 75, scale)
    bezel = hexc("#3A4049")
    bezel_hi = hexc("#555D68")
    screen = hexc("#18212C")
    metal = hexc("#B3BAC2")
    metal_dark = hexc("#7E868F")
    metal_hi = hexc("#DDE2E7")

    # stand: neck and base
    c.paint(polygon([(31, 52), (44, 52), (46, 65), (29, 65)]), INK)
    c.paint(polygon([(32.2, 52), (42.8, 52), (44.6, 64), (30.4, 64)]), metal)
    c.paint(polygon([(32.2, 52), (36, 52), (35, 64), (30.4, 64)]), metal_hi)
    c.paint(rrect(17, 63, 58, 71, 3.5), INK)
    c.paint(rrect(18, 64, 57, 70, 2.5), metal)
    c.paint(rrect(18, 64, 57, 66.5, 1.5), metal_hi)
    c.paint(rect(21, 68.5, 54, 70), metal_dark)

    # cabinet
    c.paint(rrect(2, 7, 73, 57, 4.5), INK)
    c.paint(rrect(3, 8, 72, 56, 3.5), bezel)
    c.paint(rrect(3, 8, 72, 10, 1.5), bezel_hi)
    c.paint(rect(6, 11, 69, 50), INK)
    c.paint(rect(7, 12, 68, 49), screen)

    # screen content: a row of hues and a grey ramp, like a test chart
    hues = [RED, YELLOW, GREEN, CYAN, BLUE, MAGENTA]
    greys = [hexc(g) for g in ("#F4F4F4", "#C9C9C9", "#9D9D9D",
                               "#727272", "#4B4B4B", "#2A2A2A")]
    for k in range(6):
        x = 9 + k * 10
        c.paint(rect(x, 14, x + 9, 30), hues[k])
        c.paint(rect(x, 32, x + 9, 47), greys[k])

    # power light
    c.paint(circle(66.5, 53, 1.3), hexc("#5FD16E"))
    return c


def draw_scanner(scale=1):
    c = Canvas(75, 75, scale)
    body = hexc("#C4CAD1")
    body_dark = hexc("#8A929C")
    body_hi = hexc("#E6EAEE")
    lid_frame = hexc("#6C7580")
    lid_pad = hexc("#F1F3F5")
    glass = hexc("#2D4256")
    glass_hi = hexc("#4E6B85")
    glow = hexc("#BFF2FF")
    lamp = WHITE

    # lid, opened a little on its back hinge; we see its white underside
    lid = [(10, 36), (65, 36), (70, 12), (5, 12)]
    c.paint(polygon([(9, 37), (66, 37), (71.5, 11), (3.5, 11)]), INK)
    c.paint(polygon(lid), lid_frame)
    c.paint(polygon([(12.5, 34), (62.5, 34), (66.5, 15), (8.5, 15)]), lid_pad)
    c.paint(polygon([(12.5, 34), (62.5, 34), (63, 32), (12, 32)]),
            hexc("#D3D8DE"))
    # hinges
    c.paint(rrect(17, 33.5, 24, 38.5, 1), INK)
    c.paint(rrect(51, 33.5, 58, 38.5, 1), INK)

    # body: top deck (seen from above) and front face
    c.paint(polygon([(9, 36), (66, 36), (72, 49), (3, 49)]), INK)
    c.paint(polygon([(10, 37), (65, 37), (70.5, 48.5), (4.5, 48.5)]), body_hi)
    # glass plate
    c.paint(polygon([(13, 38), (62, 38), (66, 46.5), (9, 46.5)]), glass)
    c.paint(polygon([(13, 38), (30, 38), (22, 46.5), (9, 46.5)]), glass_hi)
    # scanning light bar across the glass, with its glow
    c.paint(polygon([(36, 38), (46, 38), (49, 46.5), (37, 46.5)]), glow)
    c.paint(polygon([(39.5, 38), (42.5, 38), (44.2, 46.5), (40.8, 46.5)]),
            lamp)
    # front face
    c.paint(rrect(3, 48, 72, 63, 2.5), INK)
    c.paint(rrect(4, 49, 71, 62, 1.8), body)
    c.paint(rect(4, 59.5, 71, 62) & rrect(4, 49, 71, 62, 1.8), body_dark)
    c.paint(rect(8, 52, 46, 54), body_dark)
    # buttons and ready light
    c.paint(rrect(52, 52, 58, 56, 1), INK)
    c.paint(rrect(60, 52, 66, 56, 1), INK)
    c.paint(circle(48.5, 53, 1.3), hexc("#5FD16E"))
    # feet
    c.paint(rect(8, 63, 14, 65), INK)
    c.paint(rect(61, 63, 67, 65), INK)
    return c


def draw_printer(scale=1):
    c = Canvas(75, 75, scale)
    body = hexc("#C9CED5")
    body_hi = hexc("#E8EBEF")
    body_dark = hexc("#8C949E")
    paper = hexc("#FBFBF8")
    paper_shade = hexc("#DCDDD8")
    slot = hexc("#30363F")

    # blank sheet standing in the feeder at the back
    c.paint(polygon([(19, 3), (56, 3), (58, 26), (17, 26)]), INK)
    c.paint(polygon([(20, 4), (55, 4), (57, 26), (18, 26)]), paper)
    c.paint(polygon([(20, 4), (55, 4), (55.3, 7), (19.8, 7)]), paper_shade)

    # body
    c.paint(rrect(3, 19, 72, 52, 4), INK)
    c.paint(rrect(4, 20, 71, 51, 3), body)
    c.paint(rrect(4, 20, 71, 26, 2.5), body_hi)
    c.paint(rect(4, 47, 71, 51) & rrect(4, 20, 71, 51, 3), body_dark)
    # feeder slot on top
    c.paint(rrect(15, 22, 60, 25, 1.2), slot)
    c.paint(polygon([(20, 4), (55, 4), (57, 23.5), (18, 23.5)]), paper)
    # control panel: small screen, ready light and buttons
    c.paint(rect(54, 29, 67, 35), INK)
    c.paint(rect(55, 30, 66, 34), hexc("#7FC3E8"))
    c.paint(circle(57, 39.5, 1.5), hexc("#5FD16E"))
    c.paint(circle(62, 39.5, 1.5), INK)
    c.paint(circle(66, 39.5, 1.5), INK)
    # output slot
    c.paint(rrect(9, 41, 66, 45, 1.5), slot)

    # printed sheet coming out towards the viewer, with a colour chart
    quad = [(13, 43), (62, 43), (67, 72), (8, 72)]
    c.paint(polygon([(12, 43), (63, 43), (68.3, 73), (6.7, 73)]), INK)
    c.paint(polygon(quad), paper)
    at = quad_map(quad)
    chart = [[CYAN, MAGENTA, YELLOW, INK],
             [RED, GREEN, BLUE, ORANGE],
             [hexc("#F2F2F2"), hexc("#BDBDBD"), hexc("#858585"),
              hexc("#4F4F4F")]]
    rows, cols = len(chart), len(chart[0])
    u_margin, v_top, v_bottom = 0.08, 0.22, 0.08
    du = (1 - 2 * u_margin) / cols
    dv = (1 - v_top - v_bottom) / rows
    for r in range(rows):
        for k in range(cols):
            u0 = u_margin + k * du
            v0 = v_top + r * dv
            colour = chart[r][k]
            c.paint(quad_patch(at, u0 + 0.012, v0 + 0.02, u0 + du - 0.012,
                               v0 + dv - 0.02), colour)
    # the sheet passes under the slot's lower lip
    c.paint(rect(9, 44, 66, 46) & rrect(4, 20, 71, 51, 3), body_dark)
    c.paint(rect(9, 44, 66, 45), slot)
    return c


def hue_wheel_colour(cx, cy, hues):
    n = len(hues)

    def colour(x, y):
        a = (math.degrees(math.atan2(y - cy, x - cx)) + 90.0) % 360
        return hues[int(a * n / 360.0) % n]
    return colour


def draw_link(scale=1):
    c = Canvas(150, 75, scale)
    hues = [hexc(h) for h in ("#E23B3B", "#EF6F2E", "#F5A623", "#F2D134",
                              "#A6CE39", "#3DAA55", "#1FA59A", "#22ABD2",
                              "#3763C8", "#6A4DBF", "#A4469F", "#D9437C")]
    centre = hexc("#F7F7F4")

    # left: a display gamut, a full colour wheel
    lx, ly, lr = 33, 37.5, 29
    c.paint(circle(lx, ly, lr + 1.2), INK)
    c.paint(circle(lx, ly, lr), hue_wheel_colour(lx, ly, hues))
    c.paint(circle(lx, ly, lr * 0.36 + 1), INK)
    c.paint(circle(lx, ly, lr * 0.36), centre)

    # right: a printer gamut, smaller and irregular, same hue order
    rx, ry = 117, 37.5
    radii = [27, 25, 28, 24, 29, 23]
    pts = []
    for k, rad in enumerate(radii):
        a = math.radians(-90 + 60 * k + 15)
        pts.append((rx + rad * math.cos(a), ry + rad * math.sin(a)))
    gamut = polygon(pts)
    outline = []
    for k, rad in enumerate(radii):
        a = math.radians(-90 + 60 * k + 15)
        outline.append((rx + (rad + 1.8) * math.cos(a),
                        ry + (rad + 1.8) * math.sin(a)))
    c.paint(polygon(outline), INK)
    c.paint(gamut, hue_wheel_colour(rx, ry, hues))
    c.paint(circle(rx, ry, 10.4 + 1), INK)
    c.paint(circle(rx, ry, 10.4), centre)

    # chain: two interlocked links joining the two gamuts
    steel = hexc("#AEB6BF")
    steel_hi = hexc("#E3E7EB")
    link_a = (51, 26, 84, 44)
    link_b = (67, 31, 100, 49)

    def draw_link_ring(box, clip=None):
        x0, y0, x1, y1 = box
        ring_out = stadium_ring(x0, y0, x1, y1, 6.5)
        ring_in = stadium_ring(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 4.5)
        shine = stadium_ring(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 1.3) & \
            rect(x0, y0, x1, (y0 + y1) / 2)
        for shape, colour in ((ring_out, INK), (ring_in, steel),
                              (shine, steel_hi)):
            c.paint(shape if clip is None else shape & clip, colour)

    draw_link_ring(link_a)
    draw_link_ring(link_b)
    # interlock: link A passes back over link B at the bottom crossing
    draw_link_ring(link_a, rect(66, 37.5, 85, 45))
    return c


def logo_circles(c, ox, oy, scale):
    """Three overlapping translucent tints (cyan, magenta, yellow) and a bold
    'T' over them.  Coordinates are for a 32x32 logo, scaled."""
    tints = [(0.36, 0.80, 0.95), (0.96, 0.42, 0.74), (1.00, 0.88, 0.30)]
    centres = [(10.6, 20.2), (21.4, 20.2), (16.0, 10.8)]
    radius = 9.4

    def px(v):
        return v * scale

    disks = [circle(ox + px(x), oy + px(y), px(radius)) for x, y in centres]
    rims = [circle(ox + px(x), oy + px(y), px(radius) + max(0.9, scale * 0.7))
            for x, y in centres]

    def colour(x, y):
        f = [1.0, 1.0, 1.0]
        for disk, tint in zip(disks, tints):
            if disk.contains(x, y):
                f = [f[i] * tint[i] for i in range(3)]
        return tuple(int(round(255 * v)) for v in f)

    union = disks[0] | disks[1] | disks[2]
    c.paint(rims[0] | rims[1] | rims[2], INK)
    c.paint(union, colour)

    # the 'T', dark with a light edge
    bar = (ox + px(8.0), oy + px(8.5), ox + px(24.0), oy + px(13.0))
    stem = (ox + px(13.75), oy + px(8.5), ox + px(18.25), oy + px(26.5))
    e = max(1.0, scale * 0.8)
    r = px(0.8)
    c.paint(rrect(bar[0] - e, bar[1] - e, bar[2] + e, bar[3] + e, r + e) |
            rrect(stem[0] - e, stem[1] - e, stem[2] + e, stem[3] + e, r + e),
            WHITE)
    c.paint(rrect(*bar, r) | rrect(*stem, r), SLATE)


def draw_logo32(scale=1):
    c = Canvas(32, 32, scale)
    logo_circles(c, 0, 0, 1.0)
    return c


def to_ico(canvases):
    """A Windows icon file holding each canvas as a PNG image, which Windows
    reads at every size since Vista."""
    images = [to_png(c) for c in canvases]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for canvas, image in zip(canvases, images):
        # 0 stands for 256 in the one-byte width and height
        out += struct.pack("<BBBBHHII", canvas.width % 256, canvas.height % 256,
                           0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for image in images:
        out += image
    return bytes(out)


def draw_icon(size):
    """The window icon's art on a square of the given size, for the desktop."""
    scale = size / 32.0
    c = Canvas(size, size)
    logo_circles(c, 0, 0, scale)
    return c


def icon_svg():
    """The same art as drawn by logo_circles, as scalable vectors: the rims,
    the tints multiplied where they overlap, and the 'T' with its light edge."""
    tints = ["#5CCCF2", "#F56BBD", "#FFE04D"]
    centres = [(10.6, 20.2), (21.4, 20.2), (16.0, 10.8)]
    radius = 9.4
    rim = radius + 0.9
    ink = "#%02X%02X%02X" % INK
    slate = "#%02X%02X%02X" % SLATE
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
             'viewBox="0 0 32 32">']
    for x, y in centres:
        lines.append('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
                     % (x, y, rim, ink))
    lines.append('  <g style="isolation:isolate">')
    for x, y in centres:
        lines.append('    <circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF"/>'
                     % (x, y, radius))
    for (x, y), tint in zip(centres, tints):
        lines.append('    <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" '
                     'style="mix-blend-mode:multiply"/>' % (x, y, radius, tint))
    lines.append('  </g>')
    bar = (8.0, 8.5, 24.0, 13.0)
    stem = (13.75, 8.5, 18.25, 26.5)
    for grow_by, radius_of, colour in ((1.0, 1.8, "#FFFFFF"), (0.0, 0.8, slate)):
        for x0, y0, x1, y1 in (bar, stem):
            lines.append('  <rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" '
                         'rx="%.1f" fill="%s"/>'
                         % (x0 - grow_by, y0 - grow_by, x1 - x0 + 2 * grow_by,
                            y1 - y0 + 2 * grow_by, radius_of, colour))
    lines.append('</svg>')
    return "\n".join(lines) + "\n"


def word_tintra(x, base, w):
    """Stroke shapes spelling 'Tintra'.  x is the left edge, base the
    baseline, w the stroke width; with whole numbers the stems fall on
    pixel boundaries and stay crisp.  Returns (shape, right edge)."""
    cap = 25           # height of the capital
    xh = 17            # x-height
    gap = 3
    h = w / 2.0
    top = base - xh
    pieces = []
    # T
    pieces.append(rect(x, base - cap, x + 14, base - cap + w))
    pieces.append(rect(x + 5, base - cap, x + 5 + w, base))
    x += 14 + gap
    # i
    pieces.append(rect(x, top, x + w, base))
    pieces.append(rrect(x, top - 7, x + w, top - 7 + w, h * 0.7))
    x += w + gap
    # n
    pieces.append(rect(x, top, x + w, base))
    pieces.append(arc(x + 6, top + 6.5, 6 - h, 6.5 - h, 180, 360, w))
    pieces.append(rect(x + 12 - w, top + 6.5, x + 12, base))
    x += 12 + gap
    # t
    pieces.append(rect(x + 1, base - cap + 3, x + 1 + w, base - 5))
    pieces.append(arc(x + 6, base - 5, 5 - h, 5 - h, 90, 180, w))
    pieces.append(rect(x + 6, base - w, x + 9, base))
    pieces.append(rect(x, top, x + 9, top + w))
    x += 9 + gap
    # r
    pieces.append(rect(x, top, x + w, base))
    pieces.append(arc(x + 9, top + 7, 9 - h, 7 - h, 180, 275, w))
    x += 9 + gap
    # a: a round bowl with a straight stem on its right
    pieces.append(arc(x + 5, base - xh / 2.0, 5 - h, xh / 2.0 - h, 0, 360, w))
    pieces.append(rect(x + 12 - w, top, x + 12, base))
    x += 12
    shape = pieces[0]
    for p in pieces[1:]:
        shape = shape | p
    return shape, x


def draw_logo128(scale=1):
    c = Canvas(128, 64, scale)
    logo_circles(c, 0.5, 6.5, 1.55)
    word, right = word_tintra(52, 45, 4)
    assert right <= 128, right
    # a light halo keeps the word readable on dark backgrounds too
    c.paint(grow(word, 1.0), hexc("#EEF1F4"))
    c.paint(word, SLATE)
    return c


def draw_doc(scale=1):
    c = Canvas(25, 25, scale)
    cover = hexc("#2F5FA8")
    page = hexc("#FBFAF5")
    page_shade = hexc("#D9D6CC")
    text = hexc("#76828F")

    # covers, a little wider than the pages
    c.paint(polygon([(1, 6), (12.5, 8), (24, 6), (24, 21.5), (12.5, 23.5),
                     (1, 21.5)]), cover)
    # left and right pages, dipping towards the spine
    c.paint(polygon([(2, 3), (8, 2.6), (12, 4.3), (12, 21.5), (8, 19.8),
                     (2, 20.2)]), INK)
    c.paint(polygon([(13, 4.3), (17, 2.6), (23, 3), (23, 20.2),
                     (17, 19.8), (13, 21.5)]), INK)
    c.paint(polygon([(3, 4), (8, 3.6), (11.5, 5.2), (11.5, 20),
                     (8, 18.6), (3, 19)]), page)
    c.paint(polygon([(13.5, 5.2), (17, 3.6), (22, 4), (22, 19),
                     (17, 18.6), (13.5, 20)]), page)
    c.paint(polygon([(10, 4.6), (11.5, 5.2), (11.5, 20), (10, 19.3)]),
            page_shade)
    c.paint(polygon([(13.5, 5.2), (15, 4.6), (15, 19.3), (13.5, 20)]),
            page_shade)
    # lines of text
    for k in range(4):
        y = 7 + 3 * k
        c.paint(rect(5, y, 10, y + 1), text)
        c.paint(rect(15, y, 20, y + 1), text)
    return c


PICTURES = [
    ("monitor", draw_monitor),
    ("scanner", draw_scanner),
    ("printer", draw_printer),
    ("link", draw_link),
    ("TintraMLogo32", draw_logo32),
    ("TintraMLogo128", draw_logo128),
    ("doc", draw_doc),
]


ICON_SIZES = (48, 128)
# The Windows program's icon: the sizes its shell asks for.
WINDOWS_ICON_SIZES = (16, 32, 48, 256)


def write_pictures(out_dir, scale):
    """The pictures as XPM files; at a scale above 1 named NAME@<scale>x."""
    suffix = "" if scale == 1 else "@%dx" % scale
    for name, draw in PICTURES:
        text = to_xpm(draw(scale), name if scale == 1 else
                      "%s_%dx" % (name, scale))
        path = os.path.join(out_dir, name + suffix + ".xpm")
        with open(path, "w", encoding="ascii", newline="\n") as f:
            f.write(text)
        print("wrote", path)


def main(argv):
    args = argv[1:]
    if args[:1] == ["--scale"]:
        # The build draws the larger pictures from this script every time,
        # so they always match the pictures in this directory.
        if len(args) != 3 or not args[1].isdigit() or int(args[1]) < 1:
            print("usage: draw_pictures.py --scale N output-directory",
                  file=sys.stderr)
            return 2
        os.makedirs(args[2], exist_ok=True)
        write_pictures(args[2], int(args[1]))
        return 0

    out_dir = args[0] if args else os.path.dirname(os.path.abspath(__file__))
    write_pictures(out_dir, 1)
    # The desktop's icons: the window icon's art at the theme's sizes.
    icon_dir = os.path.join(out_dir, "icons")
    os.makedirs(icon_dir, exist_ok=True)
    for size in ICON_SIZES:
        path = os.path.join(icon_dir, "tintracms-%d.png" % size)
        with open(path, "wb") as f:
            f.write(to_png(draw_icon(size)))
        print("wrote", path)
    path = os.path.join(icon_dir, "tintracms.ico")
    with open(path, "wb") as f:
        f.write(to_ico([draw_icon(size) for size in WINDOWS_ICON_SIZES]))
    print("wrote", path)
    path = os.path.join(icon_dir, "tintracms.svg")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(icon_svg())
    print("wrote", path)
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv))
