#!/usr/bin/python3
"""Independent exact answers for the geometry tests (SymPy).

Reads one case a line, "KIND|values of object 1|values of object 2" with
comma-separated rational values, and prints one line of "key=value" pairs
separated by ";". Points are p, lines a,r, planes n,e (or, with nine values,
the parameter form p,u,v, converted here on its own).
"""
import sys

from sympy import Matrix, Rational, acos, deg, gcd, ilcm, sqrt


def werte(text):
    return [Rational(t) for t in text.split(",")] if text else []


def vek(v):
    return Matrix(v)


def text(q):
    q = Rational(q)
    return str(q.p) if q.q == 1 else f"{q.p}/{q.q}"


def punkt(v):
    return "(" + "|".join(text(x) for x in v) + ")"


def ebene(w):
    """Normal vector and constant of a plane given by 4 or 9 values."""
    if len(w) == 9:
        p, u, v = vek(w[0:3]), vek(w[3:6]), vek(w[6:9])
        n = u.cross(v)
        return n, -n.dot(p)
    return vek(w[0:3]), w[3]


def winkel(u, v, betrag=False):
    c = u.dot(v) / (u.norm() * v.norm())
    c = abs(c) if betrag else c
    a = float(deg(acos(c)))
    if betrag:
        return f"{90 - a:.2f}"
    return f"{min(a, 180 - a):.2f}"


def pp(a, b):
    d = vek(b) - vek(a)
    return {"q": text(d.dot(d))}


def pg(p, g):
    p, a, r = vek(p), vek(g[0:3]), vek(g[3:6])
    t = (p - a).dot(r) / r.dot(r)
    f = a + t * r
    return {"q": text((p - f).dot(p - f)), "fuss": punkt(f)}


def gg(g, h):
    a, r, b, q = vek(g[0:3]), vek(g[3:6]), vek(h[0:3]), vek(h[3:6])
    n = r.cross(q)
    if n == Matrix([0, 0, 0]):
        m = (b - a).cross(q)
        d2 = m.dot(m) / q.dot(q)
        return {"klasse": "1" if d2 == 0 else "2", "d2": text(d2)}
    # Common perpendicular: solve for s, t with (b+tq-a-sr)·r = (…)·q = 0.
    A = Matrix([[r.dot(r), -r.dot(q)], [r.dot(q), -q.dot(q)]])
    s, t = A.solve(Matrix([(b - a).dot(r), (b - a).dot(q)]))
    p1, p2 = a + s * r, b + t * q
    d2 = (p2 - p1).dot(p2 - p1)
    if d2 == 0:
        return {"klasse": "3", "S": punkt(p1), "winkel": winkel(r, q)}
    return {"klasse": "4", "d2": text(d2), "P1": punkt(p1), "P2": punkt(p2)}


def pe(p, w):
    n, e = ebene(w)
    p = vek(p)
    m = n.dot(p) + e
    f = p - m / n.dot(n) * n
    return {"d2": text(m * m / n.dot(n)), "fuss": punkt(f)}


def ge(g, w):
    n, e = ebene(w)
    a, r = vek(g[0:3]), vek(g[3:6])
    if n.dot(r) == 0:
        return {"lage": "in" if n.dot(a) + e == 0 else "parallel"}
    t = -(n.dot(a) + e) / n.dot(r)
    return {"lage": "schnitt", "S": punkt(a + t * r), "winkel": winkel(r, n, True)}


def ee(w1, w2):
    n, e = ebene(w1)
    m, f = ebene(w2)
    c = n.cross(m)
    if c == Matrix([0, 0, 0]):
        k = next(n[i] / m[i] for i in range(3) if m[i] != 0)
        if e == k * f:
            return {"lage": "identisch"}
        return {"lage": "parallel", "d2": text((e - k * f) ** 2 / n.dot(n))}
    # The point with z = 0 (else y = 0, else x = 0), as the calculator chooses.
    null = 2 if c[2] != 0 else (1 if c[1] != 0 else 0)
    frei = [i for i in range(3) if i != null]
    A = Matrix([[n[frei[0]], n[frei[1]]], [m[frei[0]], m[frei[1]]]])
    x = A.solve(Matrix([-e, -f]))
    q = [Rational(0)] * 3
    q[frei[0]], q[frei[1]] = x[0], x[1]
    den = ilcm(*[Rational(v).q for v in c])
    ganz = [v * den for v in c]
    g = gcd([int(abs(v)) for v in ganz if v != 0] or [1])
    richtung = [v / g for v in ganz]
    return {"lage": "schnitt", "Q": punkt(q), "r": punkt(richtung), "winkel": winkel(n, m)}


def um(w):
    p, u, v = vek(w[0:3]), vek(w[3:6]), vek(w[6:9])
    n = u.cross(v)
    k = list(n) + [-n.dot(p)]
    den = ilcm(*[Rational(x).q for x in k])
    ganz = [int(x * den) for x in k]
    nicht_null = [abs(x) for x in ganz if x != 0]
    g = gcd(nicht_null) if len(nicht_null) >= 2 else 1
    return {"abce": ",".join(str(x // g) for x in ganz)}


ARTEN = {"PP": pp, "PG": pg, "GG": gg, "PE": pe, "GE": ge, "EE": ee}

for zeile in sys.stdin:
    zeile = zeile.strip()
    if not zeile:
        continue
    art, eins, zwei = zeile.split("|")
    if art == "UM":
        ergebnis = um(werte(eins))
    else:
        ergebnis = ARTEN[art](werte(eins), werte(zwei))
    print(";".join(f"{k}={v}" for k, v in sorted(ergebnis.items())))
