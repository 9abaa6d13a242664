#!/usr/bin/env bash
# The ParaView file read back by VTK's own reader (Debian's python3-vtk9) and by
# meshio (python3-meshio): the grid has a point per node and a line per member,
# and its displacements, end forces and sections (a number per member, the
# names in the grid's field data) equal those of the CSV tables of the same run.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder.
set -u
VELMORA="$1"
FUENTES="$3"
source "$(dirname "$0")/comun.sh"

(cd "$TMP" && "$VELMORA" "$FUENTES/ejemplos/edificio.txt" --resultados salida \
    --vtk salida/edificio.vtu > resumen.txt)
rc=$?
[ "$rc" -eq 0 ] || falla "código de salida $rc, se esperaba 0"
grep -q "Archivo de ParaView escrito en salida/edificio.vtu" "$TMP/resumen.txt" ||
    falla "el resumen no nombra el archivo de ParaView"

# VTK's bindings are installed for the system's Python.
/usr/bin/python3 - "$TMP/salida" <<'PY' || fallos=$((fallos + 1))
import csv, sys
from vtkmodules.vtkIOXML import vtkXMLUnstructuredGridReader
d = sys.argv[1]
lector = vtkXMLUnstructuredGridReader()
lector.SetFileName(f"{d}/edificio.vtu")
lector.Update()
if lector.GetErrorCode() != 0:
    raise SystemExit("FALLA: VTK no pudo leer el archivo")
malla = lector.GetOutput()

def leer(nombre):
    with open(f"{d}/{nombre}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))

puntos, celdas = malla.GetPointData(), malla.GetCellData()
numeros = puntos.GetArray("nudo")
nudoDe = {int(numeros.GetValue(i)): i for i in range(malla.GetNumberOfPoints())}
barras = celdas.GetArray("barra")
barraDe = {int(barras.GetValue(i)): i for i in range(malla.GetNumberOfCells())}
if malla.GetNumberOfPoints() != 27 or malla.GetNumberOfCells() != 42:
    raise SystemExit(f"FALLA: {malla.GetNumberOfPoints()} puntos y {malla.GetNumberOfCells()} celdas")
if any(malla.GetCellType(i) != 3 for i in range(malla.GetNumberOfCells())):
    raise SystemExit("FALLA: las barras deben ser celdas de tipo línea")

# Displacements and rotations, exactly as in the table (both in shortest round-trip form).
filas = leer("desplazamientos")
for r in filas:
    i = nudoDe[int(r["nudo"])]
    u = puntos.GetArray("desplazamiento " + r["combo"]).GetTuple3(i)
    g = puntos.GetArray("giro " + r["combo"]).GetTuple3(i)
    esperado = tuple(float(r[c]) for c in ("Ux", "Uy", "Uz", "Gx", "Gy", "Gz"))
    if u + g != esperado:
        raise SystemExit(f"FALLA: nudo {r['nudo']}, {r['combo']}: {u + g} en lugar de {esperado}")
for r in leer("reacciones"):
    i = nudoDe[int(r["nudo"])]
    rf = puntos.GetArray("reaccion " + r["combo"]).GetTuple3(i)
    rm = puntos.GetArray("momentoReaccion " + r["combo"]).GetTuple3(i)
    if rf + rm != tuple(float(r[c]) for c in ("Rx", "Ry", "Rz", "Mx", "My", "Mz")):
        raise SystemExit(f"FALLA: reacción del nudo {r['nudo']}, {r['combo']}")
for r in leer("fuerzasExtremos"):
    f = celdas.GetArray("fuerzasExtremos " + r["combo"]).GetTuple(barraDe[int(r["barra"])])
    if f != tuple(float(v) for k, v in r.items() if k not in ("combo", "barra")):
        raise SystemExit(f"FALLA: fuerzas de extremo de la barra {r['barra']}, {r['combo']}")

# The node coordinates and each member's two end nodes.
campos = malla.GetFieldData()
v30x60 = campos.GetArray("seccion V30x60")
secciones = celdas.GetArray("seccion")
if v30x60 is None or secciones is None or secciones.GetValue(barraDe[101]) != v30x60.GetValue(0):
    raise SystemExit("FALLA: la barra 101 debe tener la sección V30x60")
x = malla.GetPoint(nudoDe[23])
if x != (10.0, 4.0, 0.0):
    raise SystemExit(f"FALLA: el nudo 23 está en {x}")
print(f"{len(filas)} filas de desplazamientos iguales")
PY

/usr/bin/python3 - "$TMP/salida" <<'PY' || fallos=$((fallos + 1))
import csv, sys
import meshio
d = sys.argv[1]
malla = meshio.read(f"{d}/edificio.vtu")
if len(malla.points) != 27 or [(c.type, len(c.data)) for c in malla.cells] != [("line", 42)]:
    raise SystemExit("FALLA: meshio no lee 27 puntos y 42 líneas")
nudoDe = {int(n): i for i, n in enumerate(malla.point_data["nudo"])}
barraDe = {int(b): i for i, b in enumerate(malla.cell_data["barra"][0])}
with open(f"{d}/desplazamientos.csv", newline="", encoding="utf-8") as f:
    for r in csv.DictReader(f):
        i = nudoDe[int(r["nudo"])]
        leido = tuple(malla.point_data["desplazamiento " + r["combo"]][i]) + \
            tuple(malla.point_data["giro " + r["combo"]][i])
        if leido != tuple(float(r[c]) for c in ("Ux", "Uy", "Uz", "Gx", "Gy", "Gz")):
            raise SystemExit(f"FALLA: meshio, nudo {r['nudo']}, {r['combo']}")
with open(f"{d}/fuerzasExtremos.csv", newline="", encoding="utf-8") as f:
    for r in csv.DictReader(f):
        leido = tuple(malla.cell_data["fuerzasExtremos " + r["combo"]][0][barraDe[int(r["barra"])]])
        if leido != tuple(float(v) for k, v in r.items() if k not in ("combo", "barra")):
            raise SystemExit(f"FALLA: meshio, barra {r['barra']}, {r['combo']}")
numero = malla.field_data["seccion V30x60"][0]
if malla.cell_data["seccion"][0][barraDe[101]] != numero:
    raise SystemExit("FALLA: meshio, la barra 101 debe tener la sección V30x60")
print("meshio lee el archivo")
PY

# With buckling factors: each combination's factors and mode shapes in the
# file (field data "factorCritico C k", point data "pandeo C k" and
# "giroPandeo C k") equal pandeo.csv and formasPandeo.csv, and the report
# lists the same factors.
mkdir "$TMP/pandeo"
(cat "$FUENTES/ejemplos/edificio.txt"; echo "pandeo: 2") > "$TMP/pandeo/edificio.txt"
(cd "$TMP/pandeo" && "$VELMORA" edificio.txt --resultados salida --informe \
    --vtk salida/edificio.vtu > resumen.txt) || falla "pandeo: código de salida $?"
grep -q "factor crítico de pandeo αcr" "$TMP/pandeo/resumen.txt" || falla "pandeo: sin resumen"
/usr/bin/python3 - "$TMP/pandeo/salida" <<'PY' || fallos=$((fallos + 1))
import csv, html, re, sys
import meshio
d = sys.argv[1]
malla = meshio.read(f"{d}/edificio.vtu")
nudoDe = {int(n): i for i, n in enumerate(malla.point_data["nudo"])}
with open(f"{d}/pandeo.csv", newline="", encoding="utf-8") as f:
    factores = list(csv.DictReader(f))
if not factores:
    raise SystemExit("FALLA: pandeo.csv sin filas")
informe = html.unescape(open(f"{d}/informe.html", encoding="utf-8").read())
for r in factores:
    modo = f"{r['combo']} {r['modo']}"
    if malla.field_data["factorCritico " + modo][0] != float(r["factorCritico"]):
        raise SystemExit(f"FALLA: factor crítico de {modo}")
    celdas = f"<td>{r['combo']}</td><td>{r['modo']}</td><td>{float(r['factorCritico']):.6g}</td>"
    if celdas not in informe:
        raise SystemExit(f"FALLA: el informe no tiene el factor de {modo}")
with open(f"{d}/formasPandeo.csv", newline="", encoding="utf-8") as f:
    for r in csv.DictReader(f):
        modo, i = f"{r['combo']} {r['modo']}", nudoDe[int(r["nudo"])]
        leido = tuple(malla.point_data["pandeo " + modo][i]) + tuple(malla.point_data["giroPandeo " + modo][i])
        if leido != tuple(float(r[c]) for c in ("Ux", "Uy", "Uz", "Gx", "Gy", "Gz")):
            raise SystemExit(f"FALLA: forma de pandeo {modo}, nudo {r['nudo']}")
print(f"{len(factores)} factores de pandeo iguales")
PY

[ "$fallos" -eq 0 ] && echo "prueba_vtk: correcto"
exit "$fallos"
