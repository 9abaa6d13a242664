"""The tables of a report page that carry an id, read back as lists of cell
texts (header row first), for the end-to-end checks of informe.html."""
import csv
import html.parser
import math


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


def tablasDe(ruta):
    """{id: rows} of the page at ruta."""
    p = Tablas()
    with open(ruta, encoding="utf-8") as f:
        p.feed(f.read())
    return p.tablas


def iguales(texto, csvTexto):
    """A report cell against a CSV cell: numbers to the six digits shown."""
    try:
        a, b = float(texto), float(csvTexto)
    except ValueError:
        return texto == csvTexto
    # The page shows six significant digits: at most half a unit of the sixth off.
    return math.isclose(a, b, rel_tol=5e-6, abs_tol=0.0)


def compararConCsv(tablas, d, nombre):
    """Rows of the report table nombre against d/nombre.csv; their count."""
    with open(f"{d}/{nombre}.csv", newline="", encoding="utf-8") as f:
        filasCsv = list(csv.reader(f))
    filasHtml = tablas.get(nombre)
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
