#!/usr/bin/env python3
"""Compares fresh batch results of the examples with the kept reference ones.

    compararResultados.py REFERENCIA NUEVO
    compararResultados.py --residuo ANTES NUEVO

Both folders hold one folder per model with its CSV tables and consola.txt
(see resolverEjemplos.sh). The same models, files, rows and non-numeric cells
must be there; numbers must agree within 1e-12 relative. The relative error is
taken against the larger of the two values and the largest magnitude of their
column (tables) or of their combination's block (console): a rounding residue
such as a shear of 1e-14 in a member that carries none has no digits of its own
to compare, while any result that moves by more than 1e-12 of its size is seen.
The tables of NUEVO must also hold no rounding residue (see residuos).

With --residuo, ANTES holds tables written while the program still wrote
rounding residue as it came: every number of NUEVO's tables of the same name
must be the same text, or 0 where the value of ANTES was residue; NUEVO must
hold no residue either. Files of NUEVO that ANTES lacks are not compared.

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


# Residue: a value below 1e-12 of the largest of its kind in its combination
# (or mode) over the whole model, which the program writes as 0. The kinds of
# the tables' columns; forces share their scale across the three tables of
# forces, and so do moments. The program's scales are never smaller than
# these: it takes the exact extremes along the members (not only the
# stations), the loads applied at the nodes, and carries forces over to moments
# (and translations to rotations) through the model's size. A cell that is
# residue here is therefore residue for the program too.
RESIDUO = 1e-12
ESTATICAS = "combo"
TIPOS = {
    "desplazamientos.csv": (ESTATICAS, {c: "traslacion" for c in ("Ux", "Uy", "Uz")}
                            | {c: "giro" for c in ("Gx", "Gy", "Gz")}),
    "reacciones.csv": (ESTATICAS, {c: "fuerza" for c in ("Rx", "Ry", "Rz")}
                       | {c: "momento" for c in ("Mx", "My", "Mz")}),
    "fuerzasExtremos.csv": (ESTATICAS, {f"{c}{e}": "fuerza" for c in ("Fx", "Fy", "Fz") for e in "12"}
                            | {f"{c}{e}": "momento" for c in ("Mx", "My", "Mz") for e in "12"}),
    "solicitaciones.csv": (ESTATICAS, {"N": "fuerza", "Vy": "fuerza", "Vz": "fuerza",
                                       "My": "momento", "Mz": "momento"}),
    "formasModales.csv": ("modo", {c: "traslacion" for c in ("Ux", "Uy", "Uz")}
                          | {c: "giro" for c in ("Gx", "Gy", "Gz")}),
    # Factors and fractions against the largest of every mode.
    "modos.csv": (None, {f"factor{e}": "factor" for e in "XYZ"}
                  | {f"masa{e}": "fraccion" for e in "XYZ"}),
}


def celdasConTipo(carpeta):
    """(file, row number, column name, text, scale key) of every result cell of
    the tables of one model's folder whose kind is known."""
    for archivo, (columnaClave, tipos) in TIPOS.items():
        ruta = Path(carpeta) / archivo
        if not ruta.is_file():
            continue
        filas = leerCsv(ruta)
        encabezado = filas[0]
        clave = encabezado.index(columnaClave) if columnaClave else None
        for i, fila in enumerate(filas[1:], start=2):
            for c, celda in enumerate(fila):
                tipo = tipos.get(encabezado[c]) if c < len(encabezado) else None
                if tipo is not None:
                    grupo = (columnaClave, fila[clave] if clave is not None else "", tipo)
                    yield archivo, i, encabezado[c], celda, grupo


def escalasResiduo(carpeta):
    escalas = {}
    for _, _, _, celda, grupo in celdasConTipo(carpeta):
        v = numero(celda)
        if v is not None:
            escalas[grupo] = max(escalas.get(grupo, 0.0), abs(v))
    return escalas


def esResiduo(valor, grupo, escalas):
    return abs(valor) < RESIDUO * escalas.get(grupo, 0.0)


def residuos(modelo, carpeta, informe):
    """A table cell of one model written as "-0" or as a residue other than 0."""
    escalas = escalasResiduo(carpeta)
    for archivo, i, columna, celda, grupo in celdasConTipo(carpeta):
        v = numero(celda)
        if (celda.startswith("-0") and v == 0) or (v and esResiduo(v, grupo, escalas)):
            informe.falla(f"{modelo}/{archivo}", f"fila {i}, {columna}: {celda} es residuo y no 0")


def compararConResiduo(modelo, antes, nuevo, informe):
    """Every cell of the tables of ANTES is in NUEVO as the same text, or as 0
    where it was residue."""
    escalas = escalasResiduo(antes)
    celdasAntes = list(celdasConTipo(antes))
    nuevas = {(a, i, c): t for a, i, c, t, _ in celdasConTipo(nuevo)}
    for archivo in {a for a, *_ in celdasAntes}:
        ref, nue = leerCsv(Path(antes) / archivo), leerCsv(Path(nuevo) / archivo)
        if len(ref) != len(nue) or any(len(a) != len(b) for a, b in zip(ref, nue)):
            informe.falla(f"{modelo}/{archivo}", "otras filas o columnas")
    for archivo, i, columna, celda, grupo in celdasAntes:
        nueva = nuevas.get((archivo, i, columna))
        if nueva == celda:
            continue
        v = numero(celda)
        if not (nueva == "0" and v is not None and esResiduo(v, grupo, escalas)):
            informe.falla(f"{modelo}/{archivo}", f"fila {i}, {columna}: {nueva} en lugar de {celda}")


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


def modelos(carpeta):
    return sorted(p for p in Path(carpeta).iterdir() if p.is_dir())


def mainResiduo(antes, nueva):
    informe = Informe()
    for modelo in modelos(antes):
        if not (nueva / modelo.name).is_dir():
            informe.falla(modelo.name, "no se produjo")
            continue
        compararConResiduo(modelo.name, modelo, nueva / modelo.name, informe)
        residuos(modelo.name, nueva / modelo.name, informe)
    if informe.total:
        print(f"{informe.total} diferencias con las tablas de {antes} fuera del residuo")
        sys.exit(1)
    print(f"las tablas de {antes} difieren solo en su residuo, ahora 0")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--residuo":
        mainResiduo(Path(sys.argv[2]), Path(sys.argv[3]))
        return
    if len(sys.argv) != 3:
        sys.exit("uso: compararResultados.py [--residuo] REFERENCIA NUEVO")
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
    for modelo in modelos(nueva):
        residuos(modelo.name, modelo, informe)
    if informe.total:
        print(f"{informe.total} diferencias con las referencias de {referencia}")
        sys.exit(1)
    print(f"{len(enReferencia)} archivos iguales a las referencias")


if __name__ == "__main__":
    main()
