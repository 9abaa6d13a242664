#!/usr/bin/env bash
# The design report end to end: its envelope tables hold the numbers of the
# envelope CSV tables, it fetches nothing and runs no script, and a real
# browser (headless Chromium) renders it to a picture that is not blank; its
# input echo shows self-weight, settlement, springs and releases; shear areas,
# second order, masses and modes add their parts.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder.
set -u
VELMORA="$1"
FUENTES="$3"
source "$(dirname "$0")/comun.sh"

(cd "$TMP" && "$VELMORA" "$FUENTES/ejemplos/edificio.txt" --resultados salida \
    --tablas envolventes --informe > resumen.txt)
rc=$?
[ "$rc" -eq 0 ] || falla "código de salida $rc, se esperaba 0"
INFORME="$TMP/salida/informe.html"
[ -s "$INFORME" ] || { falla "falta informe.html"; exit "$fallos"; }
for t in solicitaciones desplazamientos; do
    [ ! -e "$TMP/salida/$t.csv" ] || falla "--tablas envolventes escribió $t.csv"
done

python3 - "$TMP/salida" "$(dirname "$0")" <<'PY' || fallos=$((fallos + 1))
import re, sys
sys.path.insert(0, sys.argv[2])
from tablasHtml import tablasDe, compararConCsv
d = sys.argv[1]
pagina = open(f"{d}/informe.html", encoding="utf-8").read()
tablas = tablasDe(f"{d}/informe.html")

filas = sum(compararConCsv(tablas, d, n) for n in ("envolventes", "envolventeNudos", "envolventeReacciones"))
if filas < 100:
    raise SystemExit(f"FALLA: solo {filas} filas de envolventes")

# A model without shear areas, second order or modes has none of their parts.
for parte in ("areasCortante", "masasNudos", "segundoOrden", "modos"):
    if parte in tablas:
        raise SystemExit(f"FALLA: el informe de un modelo de primer orden tiene la tabla {parte}")

# One equilibrium row pair per combination, each with a tiny relative residual.
equilibrio = tablas.get("equilibrio", [])[1:]
if len(equilibrio) != 2 * 5:
    raise SystemExit(f"FALLA: {len(equilibrio)} filas de equilibrio en lugar de 10")
for fila in equilibrio[0::2]:
    if abs(float(fila[-1])) > 1e-12 or abs(float(fila[-2])) > 1e-12:
        raise SystemExit(f"FALLA: residuo relativo grande: {fila}")

# The title and units from the top of the input file, the program's version.
if "<h1>Edificio de hormigon armado de dos plantas, 2 x 2 vanos</h1>" not in pagina:
    raise SystemExit("FALLA: el título no es la primera línea del archivo")
if "Unidades kN y m" not in pagina or not re.search(r"velmora3d \d+\.\d+\.\d+", pagina):
    raise SystemExit("FALLA: faltan las unidades o la versión")
# Self-contained: no scripts, nothing fetched (the SVG namespace is a name, not a fetch).
sinEspacio = pagina.replace('xmlns="http://www.w3.org/2000/svg"', "")
for prohibido in ("<script", "src=", "href=", "http://", "https://", "@import", "url("):
    if prohibido in sinEspacio:
        raise SystemExit(f"FALLA: el informe contiene {prohibido}")
if pagina.count("<svg") != 2:
    raise SystemExit("FALLA: faltan los dibujos del modelo y del momento que gobierna")
PY

# A real browser renders it: the picture has drawing and text, not one colour.
NAVEGADOR=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$NAVEGADOR" ]; then
    falla "falta chromium (scripts/instalar-dependencias.sh lo instala)"
else
    timeout 120 "$NAVEGADOR" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --disable-dev-shm-usage --user-data-dir="$TMP/perfil" --window-size=1000,1400 \
        --screenshot="$TMP/informe.png" "file://$INFORME" > "$TMP/chromium.txt" 2>&1
    if [ ! -s "$TMP/informe.png" ]; then
        falla "chromium no dibujó el informe"; cat "$TMP/chromium.txt"
    else
        desvio=$(convert "$TMP/informe.png" -colorspace gray -format "%[fx:standard_deviation]" info:)
        colores=$(convert "$TMP/informe.png" -format "%k" info:)
        python3 -c "import sys; sys.exit(0 if float('$desvio') > 0.05 and int('$colores') > 50 else 1)" ||
            falla "la imagen del informe parece vacía (desvío $desvio, $colores colores)"
    fi
fi

# The input echo holds what the modelling tags gave: the self-weight and
# settlement blocks among the loads, springs at the nodes, releases of members.
(cd "$TMP" && "$VELMORA" "$FUENTES/ejemplos/naveAcero.txt" --resultados nave \
    --tablas ninguna --informe > /dev/null) || falla "naveAcero no terminó con 0"
python3 - "$TMP/nave/informe.html" <<'PY' || fallos=$((fallos + 1))
import re, sys
texto = re.sub(r"\s+", " ", re.sub(r"<[^>]+>", " ", open(sys.argv[1], encoding="utf-8").read()))
for esperado in ("PP pesoPropio: 0 0 -1 barras 1 2 3 4 5 6 11",
                 "ASIENTO desplazamientoImpuesto: 0 0 -0.01 0 0 0 nudos 3",
                 "11 IPE300 11 12 6 0 0 0 0 0 1 1 0 0 0 0 1 1",
                 "1 1 1 0 0 0 1 0 0 50000 20000 20000 0 0 0 0"):
    if esperado not in texto:
        raise SystemExit(f"FALLA: el informe de naveAcero no muestra «{esperado}»")
PY

# Shear areas, second order, added masses and modes reach the report: the
# mode table holds the numbers of modos.csv, every combination its outcome.
{ cat "$FUENTES/ejemplos/naveAcero.txt"
  printf 'segundoOrden: 1\nmodos: 4 9.81 1\nareasCortante: 0.0025 0.003  11 12\n'
  printf 'masaNudo: 2 0 0 0.5  12 15\n'; } > "$TMP/naveAnalisis.txt"
(cd "$TMP" && "$VELMORA" naveAnalisis.txt --resultados analisis --tablas envolventes \
    --informe > /dev/null) || falla "naveAcero con segundo orden y modos no terminó con 0"
python3 - "$TMP/analisis" "$(dirname "$0")" <<'PY' || fallos=$((fallos + 1))
import sys
sys.path.insert(0, sys.argv[2])
from tablasHtml import tablasDe, compararConCsv
d = sys.argv[1]
tablas = tablasDe(f"{d}/informe.html")
if compararConCsv(tablas, d, "modos") != 4:
    raise SystemExit("FALLA: el informe no tiene los 4 modos")
esperadas = {
    "areasCortante": [["barra", "Asy", "Asz"], ["11", "0.0025", "0.003"], ["12", "0.0025", "0.003"]],
    "masasNudos": [["nudo", "m", "Ixx", "Iyy", "Izz"], ["12", "2", "0", "0", "0.5"],
                   ["15", "2", "0", "0", "0.5"]],
}
for nombre, filas in esperadas.items():
    if tablas.get(nombre) != filas:
        raise SystemExit(f"FALLA: tabla {nombre}: {tablas.get(nombre)}")
segundo = tablas.get("segundoOrden", [])[1:]
if [f[0] for f in segundo] != ["ELU1", "ELU2", "SERV", "SERVASIENTO"] or \
        not all(f[1].startswith("convergió en ") for f in segundo):
    raise SystemExit(f"FALLA: tabla segundoOrden: {segundo}")
PY

[ "$fallos" -eq 0 ] && echo "prueba_informe: correcto"
exit "$fallos"
