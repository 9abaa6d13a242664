#!/usr/bin/env python3
"""Compares fresh batch results of the examples with the kept reference ones.

    compararResultados.py REFERENCIA NUEVO

Both folders hold one folder per model with its CSV tables and consola.txt
(see resolverEjemplos.sh). The same models, files, rows and non-numeric cells
must be there; numbers must agree within 1e-12 relative. The relative error is
taken against the larger of the two values and the largest magnitude of their
column (tables) or of their combination's block (console): a rounding residue
such as a shear of 1e-14 in a member that carries none has no digits of its own
to compare, while any result that moves by more than 1e-12 of its size is seen.
Exit status 0 when everything agrees; every difference is listed (the first
few per file).
"""
import csv
import math
import re
import sys
from pathlib import Path

TOLERANCIA = 1e-12
DIFERENCIAS_POR_ARCHIVO = 10

# A number standing on its own: not the digits at the end of a name like ELU1.
NUMERO = re.compile(r"(?<![\w.])[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?(?![\w.])")


def numero(texto):
    try:
        valor = float(texto)
    except ValueError:
        return None
    return valor if math.isfinite(valor) else None


def cerca(a, b, escala):
    return abs(a - b) <= TOLERANCIA * max(abs(a), abs(b), escala)


class Informe:
    def __init__(self):
        self.total = 0
        self.porArchivo = {}

    def falla(self, archivo, texto):
        self.total += 1
        n = self.porArchivo.get(archivo, 0) + 1
        self.porArchivo[archivo] = n
        if n <= DIFERENCIAS_POR_ARCHIVO:
            print(f"FALLA: {archivo}: {texto}")
        elif n == DIFERENCIAS_POR_ARCHIVO + 1:
            print(f"FALLA: {archivo}: hay más diferencias")


def leerCsv(ruta):
    with open(ruta, newline="", encoding="utf-8") as f:
        return list(csv.reader(f))


def escalasDeColumnas(filas):
    escalas = {}
    for fila in filas[1:]:
        for c, celda in enumerate(fila):
            v = numero(celda)
            if v is not None:
                escalas[c] = max(escalas.get(c, 0.0), abs(v))
    return escalas


def compararCsv(nombre, referencia, nueva, informe):
    ref, nue = leerCsv(referencia), leerCsv(nueva)
    if len(ref) != len(nue):
        informe.falla(nombre, f"{len(nue)} filas en lugar de {len(ref)}")
    escalas = escalasDeColumnas(ref)
    encabezado = ref[0] if ref else []
    for i, (fr, fn) in enumerate(zip(ref, nue), start=1):
        if len(fr) != len(fn):
            informe.falla(nombre, f"fila {i}: {len(fn)} celdas en lugar de {len(fr)}")
            continue
        for c, (cr, cn) in enumerate(zip(fr, fn)):
            vr, vn = numero(cr), numero(cn)
            if vr is not None and vn is not None:
                iguales = cerca(vr, vn, escalas.get(c, 0.0))
            else:
                iguales = cr == cn
            if not iguales:
                columna = encabezado[c] if c < len(encabezado) else str(c + 1)
                informe.falla(nombre, f"fila {i}, {columna}: {cn} en lugar de {cr}")


def bloques(lineas):
    """Block index of each line: a new block starts at every combination's heading."""
    indice, actual = [], 0
    for linea in lineas:
        if linea.startswith("Combinación "):
            actual += 1
        indice.append(actual)
    return indice


def escalasDeBloques(lineas, indice):
    escalas = {}
    for linea, b in zip(lineas, indice):
        for m in NUMERO.finditer(linea):
            escalas[b] = max(escalas.get(b, 0.0), abs(float(m.group())))
    return escalas


def compararConsola(nombre, referencia, nueva, informe):
    ref = Path(referencia).read_text(encoding="utf-8").splitlines()
    nue = Path(nueva).read_text(encoding="utf-8").splitlines()
    if len(ref) != len(nue):
        informe.falla(nombre, f"{len(nue)} líneas en lugar de {len(ref)}")
    indice = bloques(ref)
    escalas = escalasDeBloques(ref, indice)
    for i, (lr, ln) in enumerate(zip(ref, nue), start=1):
        nr, nn = NUMERO.findall(lr), NUMERO.findall(ln)
        iguales = NUMERO.split(lr) == NUMERO.split(ln) and len(nr) == len(nn)
        escala = escalas.get(indice[i - 1], 0.0)
        iguales = iguales and all(cerca(float(a), float(b), escala) for a, b in zip(nr, nn))
        if not iguales:
            informe.falla(nombre, f"línea {i}:\n  antes: {lr}\n  ahora: {ln}")


def archivos(carpeta):
    return {p.relative_to(carpeta).as_posix() for p in Path(carpeta).rglob("*") if p.is_file()}


def main():
    if len(sys.argv) != 3:
        sys.exit("uso: compararResultados.py REFERENCIA NUEVO")
    referencia, nueva = Path(sys.argv[1]), Path(sys.argv[2])
    informe = Informe()
    enReferencia, enNueva = archivos(referencia), archivos(nueva)
    for falta in sorted(enReferencia - enNueva):
        informe.falla(falta, "no se produjo")
    for sobra in sorted(enNueva - enReferencia):
        informe.falla(sobra, "no tiene referencia (scripts/regenerarReferencias.sh la crea)")
    for nombre in sorted(enReferencia & enNueva):
        comparar = compararCsv if nombre.endswith(".csv") else compararConsola
        comparar(nombre, referencia / nombre, nueva / nombre, informe)
    if informe.total:
        print(f"{informe.total} diferencias con las referencias de {referencia}")
        sys.exit(1)
    print(f"{len(enReferencia)} archivos iguales a las referencias")


if __name__ == "__main__":
    main()
