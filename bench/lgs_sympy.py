#!/usr/bin/python3
"""Peer of bench/lgs_bench.cpp: SymPy's LUsolve on the same system.

Reads "n", then n lines of n + 1 fraction texts (the last one the right
side) from standard input; prints the CPU seconds of one LUsolve (the
fastest of several rounds) and the solution, one fraction per line.
"""
import sys
import time

from sympy import Matrix, Rational


def main():
    zeilen = [z.split() for z in sys.stdin.read().splitlines() if z.strip()]
    n = int(zeilen[0][0])
    a = Matrix([[Rational(t) for t in z[:n]] for z in zeilen[1:n + 1]])
    b = Matrix([Rational(z[n]) for z in zeilen[1:n + 1]])
    bester = None
    for _ in range(5):
        anfang = time.process_time()
        wiederholungen = 0
        while True:
            x = a.LUsolve(b)
            wiederholungen += 1
            dauer = time.process_time() - anfang
            if dauer > 0.2:
                break
        je = dauer / wiederholungen
        bester = je if bester is None else min(bester, je)
    print(bester)
    for v in x:
        v = Rational(v)
        print(v.p if v.q == 1 else "%d/%d" % (v.p, v.q))


if __name__ == "__main__":
    main()
