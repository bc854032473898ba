"""Small SVG writing helpers shared by the sprite generator.

Every picture is built as a Doc: shapes are added in paint order and each
solid colour used as a fill becomes a top-left-lit gradient (the house light
comes from the upper left), so the same helpers give every sprite the same
light and outline.
"""

INK = "#2b1d14"  # the outline colour of everything drawn
OUTLINE = 3.0  # outline width on the 64-pixel icon grid


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def num(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


# Gradient coordinates are written as percentages of the shape's box: the
# game's SVG rasteriser reads plain numbers as user-space pixels.


class Doc:
    def __init__(self, width, height, view=None, outline=OUTLINE):
        self.width, self.height = width, height
        self.view = view or (0, 0, width, height)
        self.outline = outline
        self.parts = []
        self.defs = {}

    # Fills

    def lit(self, color):
        """A fill of `color` lit from the upper left."""
        gid = "l" + color.lstrip("#")
        if gid not in self.defs:
            self.defs[gid] = (
                '<linearGradient id="%s" x1="15%%" y1="0%%" x2="85%%" y2="100%%">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, lighten(color, 0.28), color, darken(color, 0.22)))
        return "url(#%s)" % gid

    def glow(self, color, inner_opacity=1.0):
        """A radial fill fading out from its centre (glows, shadows, dots)."""
        gid = "r%s%d" % (color.lstrip("#"), int(inner_opacity * 100))
        if gid not in self.defs:
            self.defs[gid] = (
                '<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">'
                '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' %
                (gid, color, num(inner_opacity), color))
        return "url(#%s)" % gid

    # Shapes: `fill` is a colour (lit) or "none" or an url; `line` is the
    # outline width (None for the doc's, 0 for none).

    def _paint(self, fill, line, flat=False, opacity=None, stroke=INK, cap="round"):
        if fill is None or fill == "none":
            f = "none"
        elif fill.startswith("url(") or flat:
            f = fill
        else:
            f = self.lit(fill)
        w = self.outline if line is None else line
        s = ' fill="%s"' % f
        if w > 0:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"' % (stroke, num(w), cap)
        if opacity is not None:
            s += ' opacity="%s"' % num(opacity)
        return s

    def path(self, d, fill, line=None, **kw):
        self.parts.append('<path d="%s"%s/>' % (d, self._paint(fill, line, **kw)))

    def poly(self, points, fill, line=None, **kw):
        self.parts.append('<polygon points="%s"%s/>' % (pts(points), self._paint(fill, line, **kw)))

    def polyline(self, points, color, width, opacity=None, cap="round"):
        o = ' opacity="%s"' % num(opacity) if opacity is not None else ""
        self.parts.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                          'stroke-linecap="%s"%s/>' % (pts(points), color, num(width), cap, o))

    def line(self, x1, y1, x2, y2, color=INK, width=None, opacity=None):
        self.polyline([(x1, y1), (x2, y2)], color, self.outline if width is None else width, opacity)

    def circle(self, cx, cy, r, fill, line=None, **kw):
        self.parts.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (num(cx), num(cy), num(r), self._paint(fill, line, **kw)))

    def ellipse(self, cx, cy, rx, ry, fill, line=None, **kw):
        self.parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' %
                          (num(cx), num(cy), num(rx), num(ry), self._paint(fill, line, **kw)))

    def rect(self, x, y, w, h, fill, line=None, r=0, **kw):
        self.parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' %
                          (num(x), num(y), num(w), num(h), num(r), self._paint(fill, line, **kw)))

    def embed(self, other, x, y, scale, flip=False):
        """Draws another Doc's picture with its top-left corner at (x, y)."""
        self.defs.update(other.defs)
        self.parts.append('<g transform="translate(%s %s) scale(%s %s)">' %
                          (num(x), num(y), num(-scale if flip else scale), num(scale)))
        self.parts.extend(other.parts)
        self.parts.append("</g>")

    def fit(self, other, cx, cy, side):
        """Draws another Doc's picture centred on (cx, cy), its longer side `side`."""
        s = float(side) / max(other.width, other.height)
        self.embed(other, cx - other.width * s / 2, cy - other.height * s / 2, s)

    def raw(self, text):
        self.parts.append(text)

    def group(self, transform):
        """Starts a transformed group; close it with end()."""
        self.parts.append('<g transform="%s">' % transform)

    def end(self):
        self.parts.append("</g>")

    def text(self):
        vb = " ".join(num(v) for v in self.view)
        defs = "<defs>%s</defs>\n" % "".join(self.defs[k] for k in sorted(self.defs)) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n%s%s\n</svg>\n' %
                (self.width, self.height, vb, defs, "\n".join(self.parts)))


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    import math
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular(cx, cy, r, n, turn=-90):
    import math
    return [(cx + r * math.cos(math.radians(turn + i * 360.0 / n)), cy + r * math.sin(math.radians(turn + i * 360.0 / n)))
            for i in range(n)]
