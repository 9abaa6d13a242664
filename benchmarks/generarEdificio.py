#!/usr/bin/env python3
"""Writes a regular 3D building frame as a velmora3d input file.

    generarEdificio.py VANOS_X VANOS_Y PISOS ARCHIVO [COMBINACIONES]

Columns and beams on a rectangular grid (6 m x 5 m bays, 3 m storeys), fixed
at the base, gravity loads on every beam (one group per floor), wind point
loads on one facade and 10 load combinations. With COMBINACIONES the first
ones of those 10 are kept, or wind from further directions is added until
there are that many, as design codes produce them.
"""
import math
import sys

BASICAS = [
    "combo: C1 1.4 D",
    "combo: C2 1.2 D 1.6 L",
    "combo: C3 1.2 D 1 L 1.6 WX",
    "combo: C4 1.2 D 1 L -1.6 WX",
    "combo: C5 1.2 D 1 L 1.6 WY",
    "combo: C6 1.2 D 1 L -1.6 WY",
    "combo: C7 0.9 D 1.6 WX",
    "combo: C8 0.9 D 1.6 WY",
    "combo: S1 1 D 1 L",
    "combo: S2 1 D 0.5 L 0.6 WX 0.6 WY",
]


def combinaciones(total):
    """The basic ten, then wind from total - 10 directions around the building."""
    lineas = BASICAS[:total]
    extra = total - len(lineas)
    for k in range(extra):
        angulo = 2 * math.pi * k / extra
        lineas.append(f"combo: V{k + 1} 1.2 D 1 L {1.6 * math.cos(angulo):.4f} WX "
                      f"{1.6 * math.sin(angulo):.4f} WY")
    return lineas


def main():
    nx, ny, pisos = (int(a) for a in sys.argv[1:4])
    ruta = sys.argv[4]
    total = int(sys.argv[5]) if len(sys.argv) > 5 else len(BASICAS)

    def numero(i, j, k):
        return 1 + i + (nx + 1) * (j + (ny + 1) * k)

    lineas = ["nudos:"]
    for k in range(pisos + 1):
        for j in range(ny + 1):
            for i in range(nx + 1):
                lineas.append(f"{numero(i, j, k)} {6.0 * i} {5.0 * j} {3.0 * k}")
    lineas.append("barras:")
    columnas, vigasPorPiso = [], {}
    b = 0
    for k in range(1, pisos + 1):
        for j in range(ny + 1):
            for i in range(nx + 1):
                b += 1
                lineas.append(f"{b} {numero(i, j, k - 1)} {numero(i, j, k)}")
                columnas.append(b)
                for di, dj in ((1, 0), (0, 1)):
                    if i + di <= nx and j + dj <= ny:
                        b += 1
                        lineas.append(f"{b} {numero(i, j, k)} {numero(i + di, j + dj, k)}")
                        vigasPorPiso.setdefault(k, []).append(b)
    todas = [v for k in sorted(vigasPorPiso) for v in vigasPorPiso[k]]
    lineas.append("seccionRectangular: COL 0.5 0.5 2.5e7 0.2 24 " + " ".join(map(str, columnas)))
    lineas.append("seccionRectangular: VIGA 0.3 0.6 2.5e7 0.2 24 " + " ".join(map(str, todas)))
    base = [numero(i, j, 0) for j in range(ny + 1) for i in range(nx + 1)]
    lineas.append("apoyo: 1 1 1 1 1 1 " + " ".join(map(str, base)))
    for k, vigas in sorted(vigasPorPiso.items()):
        miembros = " ".join(map(str, vigas))
        lineas.append(f"distribuidaLocalY: D -25 -25 {miembros}")
        lineas.append(f"distribuidaGlobal: L 10 10 0 0 -1 {miembros}")
        fachadaX = " ".join(str(numero(0, j, k)) for j in range(ny + 1))
        fachadaY = " ".join(str(numero(i, 0, k)) for i in range(nx + 1))
        lineas.append(f"puntual: WX {2.0 * k} 0 0 0 0 0 {fachadaX}")
        lineas.append(f"puntual: WY 0 {2.0 * k} 0 0 0 0 {fachadaY}")
    lineas += combinaciones(total)
    lineas.append("precision: 3")
    with open(ruta, "w", encoding="utf-8") as f:
        f.write("\n".join(lineas) + "\n")


if __name__ == "__main__":
    main()
