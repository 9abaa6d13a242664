#!/usr/bin/env bash
# The design report end to end: its envelope tables hold the numbers of the
# envelope CSV tables, it fetches nothing and runs no script, and a real
# browser (headless Chromium) renders it to a picture that is not blank; its
# input echo shows self-weight, settlement, springs and releases.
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

python3 - "$TMP/salida" <<'PY' || fallos=$((fallos + 1))
import csv, html.parser, math, re, sys
d = sys.argv[1]
pagina = open(f"{d}/informe.html", encoding="utf-8").read()

class Tablas(html.parser.HTMLParser):
    """Rows of every table with an id, as lists of cell texts (header first)."""
    def __init__(self):
        super().__init__()
        self.tablas, self.actual, self.fila, self.celda = {}, None, None, None
    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.actual = self.tablas.setdefault(dict(attrs).get("id"), [])
        elif tag == "tr" and self.actual is not None:
            self.fila = []
        elif tag in ("td", "th") and self.fila is not None:
            self.celda = ""
    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.celda is not None:
            self.fila.append(self.celda)
            self.celda = None
        elif tag == "tr" and self.fila is not None:
            self.actual.append(self.fila)
            self.fila = None
        elif tag == "table":
            self.actual = None
    def handle_data(self, data):
        if self.celda is not None:
            self.celda += data

p = Tablas()
p.feed(pagina)

def iguales(texto, csvTexto):
    try:
        a, b = float(texto), float(csvTexto)
    except ValueError:
        return texto == csvTexto
    # The page shows six significant digits: at most half a unit of the sixth off.
    return math.isclose(a, b, rel_tol=5e-6, abs_tol=0.0)

def comparar(nombre):
    with open(f"{d}/{nombre}.csv", newline="", encoding="utf-8") as f:
        filasCsv = list(csv.reader(f))
    filasHtml = p.tablas.get(nombre)
    if filasHtml is None:
        raise SystemExit(f"FALLA: el informe no tiene la tabla {nombre}")
    if len(filasHtml) != len(filasCsv):
        raise SystemExit(f"FALLA: {nombre}: {len(filasHtml)} filas en el informe, {len(filasCsv)} en el CSV")
    if filasHtml[0] != filasCsv[0]:
        raise SystemExit(f"FALLA: {nombre}: columnas {filasHtml[0]} en lugar de {filasCsv[0]}")
    for h, c in zip(filasHtml[1:], filasCsv[1:]):
        for a, b in zip(h, c):
            if not iguales(a, b):
                raise SystemExit(f"FALLA: {nombre}: {a} en el informe, {b} en el CSV (fila {c})")
    return len(filasCsv) - 1

filas = sum(comparar(n) for n in ("envolventes", "envolventeNudos", "envolventeReacciones"))
if filas < 100:
    raise SystemExit(f"FALLA: solo {filas} filas de envolventes")

# One equilibrium row pair per combination, each with a tiny relative residual.
equilibrio = p.tablas.get("equilibrio", [])[1:]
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

[ "$fallos" -eq 0 ] && echo "prueba_informe: correcto"
exit "$fallos"
