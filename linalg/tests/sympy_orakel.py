#!/usr/bin/python3
"""Exact reference for the linear-algebra tests (SymPy, independent of GMP).

Reads systems from standard input: a line "n", then n lines with n + 1
fraction texts ("3", "-7/4") separated by blanks (the last one the right
side). Writes for each system three lines:
  the determinant of the coefficient matrix ("p" or "p/q"),
  the solution "x1 x2 ... xn", or "singulaer",
  the inverse row by row (n*n entries), or "singulaer".
"""
import sys

from sympy import Matrix, Rational


def text(q):
    q = Rational(q)
    return str(q.p) if q.q == 1 else "%d/%d" % (q.p, q.q)


def main():
    zeilen = [z.split() for z in sys.stdin.read().splitlines() if z.strip()]
    i = 0
    aus = []
    while i < len(zeilen):
        n = int(zeilen[i][0])
        zeilen_n = zeilen[i + 1:i + 1 + n]
        i += 1 + n
        a = Matrix([[Rational(t) for t in z[:n]] for z in zeilen_n])
        b = Matrix([Rational(z[n]) for z in zeilen_n])
        det = a.det(method="bareiss")
        aus.append(text(det))
        if det == 0:
            aus.append("singulaer")
            aus.append("singulaer")
            continue
        x = a.LUsolve(b)
        aus.append(" ".join(text(v) for v in x))
        inv = a.inv()
        aus.append(" ".join(text(v) for v in inv))
    sys.stdout.write("\n".join(aus) + "\n")


if __name__ == "__main__":
    main()
