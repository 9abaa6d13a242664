#!/usr/bin/env bash
# The README's "Conventions" section against the program: its models are taken
# from the README itself and solved in batch mode, and every number the section
# quotes is checked twice, against the tables and against the hand calculation
# (closed form) that the section gives beside it. The local axes table is
# checked on cantilevers along each direction it lists, under unit tip loads.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder.
set -u
VELMORA="$1"
FUENTES="$3"
source "$(dirname "$0")/comun.sh"

python3 - "$VELMORA" "$FUENTES/README.md" "$TMP" <<'PY' || fallos=$((fallos + 1))
import csv, math, re, subprocess, sys

velmora, rutaReadme, tmp = sys.argv[1:4]
readme = open(rutaReadme, encoding="utf-8").read()
inicio = readme.index("## Conventions: axes, signs and loads")
seccion = readme[inicio:readme.index("\n## ", inicio + 1)]
plano = re.sub(r"\s+", " ", seccion)  # the prose with its line breaks as blanks
fallos = []

def falla(texto):
    fallos.append(texto)
    print("FALLA:", texto)

def numero(texto):
    return float(texto.replace("−", "-"))

def cerca(valor, esperado, que, tol=1e-9):
    if not abs(valor - esperado) <= tol * max(1.0, abs(esperado)):
        falla(f"{que}: el programa da {valor!r}, el cálculo a mano {esperado!r}")

def redondeaA(texto, esperado, que):
    """The number written in the README is the expected value rounded to its digits."""
    mantisa, _, exponente = texto.partition("e")
    decimales = len(mantisa.split(".")[1]) if "." in mantisa else 0
    unidad = 10.0 ** (int(exponente or 0) - decimales)
    if not abs(numero(texto) - esperado) <= 0.5 * unidad * (1 + 1e-9):
        falla(f"{que}: el README dice {texto}, el cálculo a mano da {esperado!r}")

NUM = r"[−-]?\d+(?:\.\d+)?(?:e[−-]?\d+)?"

def citado(literal, esperado, que):
    """The README quotes `literal` (no more digits after it), whose number is the expected value."""
    if not re.search(re.escape(literal) + r"(?!\.?\d)", plano):
        falla(f"{que}: el README ya no dice «{literal}»")
        return
    redondeaA(re.findall(NUM, literal)[-1], esperado, que)

def modelo(titulo, nombre, *opciones):
    """Solves the README's model whose first line is `titulo`; returns the folder of its tables."""
    bloques = re.findall(r"```\n(.*?)```", seccion, re.S)
    texto = [b for b in bloques if b.split("\n", 1)[0] == titulo]
    if len(texto) != 1:
        raise SystemExit(f"FALLA: el README no tiene un modelo «{titulo}»")
    ruta = f"{tmp}/{nombre}.txt"
    open(ruta, "w", encoding="utf-8").write(texto[0])
    return resolver(ruta, nombre, *opciones)

def resolver(ruta, nombre, *opciones):
    carpeta = f"{tmp}/{nombre}"
    r = subprocess.run([velmora, ruta, "--resultados", carpeta, *opciones],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if r.returncode != 0:
        raise SystemExit(f"FALLA: {nombre}: código de salida {r.returncode}\n{r.stdout}")
    return carpeta

def tabla(carpeta, nombre):
    with open(f"{carpeta}/{nombre}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))

def fila(filas, **claves):
    halladas = [f for f in filas if all(f[k] == str(v) for k, v in claves.items())]
    if len(halladas) != 1:
        raise SystemExit(f"FALLA: {len(halladas)} filas con {claves}")
    return {k: aNumero(v) for k, v in halladas[0].items()}

def aNumero(v):
    try:
        return float(v)
    except ValueError:
        return v

def estacion(filas, combo, barra, x):
    propias = [f for f in filas if f["combo"] == combo and f["barra"] == str(barra)]
    return {k: float(v) for k, v in min(propias, key=lambda f: abs(float(f["x"]) - x)).items()
            if k not in ("combo",)}

# Section and material shared by the models: V30x50, E = 2.1e7, nu = 0.2.
E, G = 2.1e7, 2.1e7 / (2 * 1.2)
b, h = 0.3, 0.5
A, Iy, Iz = b * h, b**3 * h / 12, h**3 * b / 12

# The formulas this test computes with are the ones the README writes.
for formula in ("y = cos θ·y₀ + sin θ·z₀ and z = −sin θ·y₀ + cos θ·z₀",
                "J = s·t³·(1/3 − 0.21·(t/s)·(1 − (t/s)⁴/12))",
                "J = (s·t³/3)·(1 − (192/π⁵)·(t/s)·Σ tanh(n·π·s/(2t))/n⁵, n = 1, 3, 5, …)",
                "v″ = −α·(ΔT+y − ΔT−y)/hy",
                "My = E·Iz·α·(ΔT+y − ΔT−y)/hy", "N = −E·A·α·ΔTmean"):
    if formula not in plano:
        falla(f"el README ya no escribe «{formula}»")

# --- Local axes: the table, on cantilevers along each direction it lists ---------
def vectorDe(texto):
    """'+X', '−Y' or '(0.8, 0, 0.6)' as a vector."""
    texto = texto.strip().replace("−", "-")
    if texto.startswith("("):
        return [float(c) for c in texto.strip("()").split(",")]
    signo = -1.0 if texto[0] == "-" else 1.0
    return [signo if eje == texto[1] else 0.0 for eje in "XYZ"]

# Where each row of the table points its member (start at the origin of its own
# cantilever). A roll, when the row has one, and the axes it gives.
direcciones = {
    "along +X": (1, 0, 0), "along +Y": (0, 1, 0), "along −X": (-1, 0, 0),
    "rising 3 over 4 along X": (4, 0, 3),
    "vertical, pointing up (end node higher)": (0, 0, 3),
    "vertical, pointing down (end node lower)": (0, 0, -3),
}
filasEjes = re.findall(r"^\| (along [^|]*|rising[^|]*|vertical[^|]*) \| ([^|]+) \| ([^|]+) \| ([^|]+) \|$",
                       seccion, re.M)
if sorted(f[0] for f in filasEjes) != sorted(direcciones):
    falla(f"la tabla de ejes locales tiene las filas {[f[0] for f in filasEjes]}")
casos = [(d, direcciones[d], 0.0, [vectorDe(c) for c in ejes]) for d, *ejes in filasEjes
         if d in direcciones]
# Statements of the prose, each bound to its words in the README.
for frase, d, roll, ejes in [
        ("A beam along +X rolled 90° has y = −Y and z = −Z", (1, 0, 0), 90, ["+X", "-Y", "-Z"]),
        ("a column pointing up rolled 90° has y = −Y and z = +X", (0, 0, 3), 90, ["+Z", "-Y", "+X"]),
        ("leaning towards +Y, its y is about −Y, not −X", (0, 0.001, 3), 0, ["+Z", "-Y", "+X"])]:
    if frase not in plano:
        falla(f"el README ya no dice «{frase}»")
    casos.append((frase, d, roll, [vectorDe(e) for e in ejes]))

lineas = ["Voladizos en cada dirección", "nudos:"]
for k, (_, d, _, _) in enumerate(casos):
    lineas.append(f"{2 * k + 1} {10 * k} 0 0  {2 * k + 2} {10 * k + d[0]} {d[1]} {d[2]}")
lineas.append("barras: " + "  ".join(f"{k + 1} {2 * k + 1} {2 * k + 2}" for k in range(len(casos))))
lineas.append("apoyo: 1 1 1 1 1 1  " + " ".join(str(2 * k + 1) for k in range(len(casos))))
lineas.append("seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24  " +
              " ".join(str(k + 1) for k in range(len(casos))))
for k, (_, _, roll, _) in enumerate(casos):
    if roll:
        lineas.append(f"rotacionBarra: {roll}  {k + 1}")
puntas = " ".join(str(2 * k + 2) for k in range(len(casos)))
for eje, carga in zip("XYZ", ["1 0 0", "0 1 0", "0 0 1"]):
    lineas += [f"puntual: P{eje} {carga} 0 0 0  {puntas}", f"combo: C{eje} 1 P{eje}"]
open(f"{tmp}/direcciones.txt", "w", encoding="utf-8").write("\n".join(lineas) + "\n")
extremos = tabla(resolver(f"{tmp}/direcciones.txt", "direcciones"), "fuerzasExtremos")
for k, (que, _, _, ejes) in enumerate(casos):
    # Under a unit load along a global axis the tip's end forces are that axis in local components.
    for eje, columna, esperado in zip("xyz", ["Fx2", "Fy2", "Fz2"], ejes):
        leido = [fila(extremos, combo=f"C{g}", barra=k + 1)[columna] for g in "XYZ"]
        for g, v, e in zip("XYZ", leido, esperado):
            cerca(v, e, f"{que}: componente {g} del eje {eje} local", 1e-3)

# --- Local axes: the three cantilevers of the README -------------------------------
ejes = modelo("Ejes locales: pilar hacia arriba, pilar hacia abajo y viga girada (kN, m)", "ejes")
extremos = tabla(ejes, "fuerzasExtremos")
filasTabla = re.findall(r"^\| (\d), [^|]* \| \(([^)]*)\) at node (\d)[^|]* \| ([^|]*) \| y = (.*), z = (.*) \|$",
                        seccion, re.M)
if len(filasTabla) != 3:
    falla(f"la tabla de los tres voladizos tiene {len(filasTabla)} filas")
for barraN, carga, nodo, fuerzas, y, z in filasTabla:
    carga = [numero(c) for c in carga.split(",")]
    fe = fila(extremos, combo="C", barra=barraN)
    for nombre, texto in re.findall(r"`(F[yz][12])` = (" + NUM + ")", fuerzas):
        eje = vectorDe(y if nombre[1] == "y" else z)
        aMano = sum(c * e for c, e in zip(carga, eje))
        cerca(fe[nombre], aMano, f"barra {barraN}: {nombre}", 1e-3)
        redondeaA(texto, fe[nombre], f"barra {barraN}: {nombre}")
# The rolled beam's axes by the roll formula, and its tip by bending in both planes.
t = math.radians(30)
y0, z0 = (0, 0, 1), (0, -1, 0)
yR = [math.cos(t) * a + math.sin(t) * c for a, c in zip(y0, z0)]
zR = [-math.sin(t) * a + math.cos(t) * c for a, c in zip(y0, z0)]
if len(filasTabla) == 3:
    for eje, calculado, escrito in (("y", yR, filasTabla[2][4]), ("z", zR, filasTabla[2][5])):
        for texto, c in zip(escrito.strip("() ").split(","), calculado):
            redondeaA(texto.strip(), c, f"eje {eje} de la viga girada")
P, L = 10.0, 3.0
dy = -P * math.cos(t) * L**3 / (3 * E * Iz)
dz = P * math.sin(t) * L**3 / (3 * E * Iy)
punta = fila(tabla(ejes, "desplazamientos"), combo="C", nudo=6)
for componente, i, literal in (("Uy", 1, "`Uy` = −0.00106"), ("Uz", 2, "`Uz` = −0.00198")):
    aMano = dy * yR[i] + dz * zR[i]
    cerca(punta[componente], aMano, f"nudo 6: {componente}")
    citado(literal, aMano, f"nudo 6: {componente}")

# --- Signs: the cantilever with a tip load, side by side ---------------------------
titulo = "Voladizo con cargas en la punta (kN, m)"
voladizo = modelo(titulo, "voladizo")
envolventes = modelo(titulo, "voladizoEnvolventes", "--tablas", "envolventes")
fe = fila(tabla(voladizo, "fuerzasExtremos"), combo="C", barra=1)
sol = tabla(voladizo, "solicitaciones")
T = {x: fila(tabla(envolventes, "envolventes"), barra=1, esfuerzo="T")["max"] for x in (0, 3)}
# Statics of the member: the tip node applies the load in local axes (x, y = Z, z = -Y).
Px, Py, Pz, Mx = 20.0, 4.0, -10.0, 6.0
carga2 = {"Fx2": Px, "Fy2": Pz, "Fz2": -Py, "Mx2": Mx, "My2": 0.0, "Mz2": 0.0}
carga1 = {"Fx1": -Px, "Fy1": -Pz, "Fz1": Py, "Mx1": -Mx, "My1": -Py * L, "Mz1": -Pz * L}
for nombre, valor in {**carga1, **carga2}.items():
    cerca(fe[nombre], valor, f"fuerzasExtremos {nombre}")
filaCsv = re.search(r"^C,1,(.*)$", seccion, re.M)
escritos = filaCsv.group(1).split(",") if filaCsv else []
if len(escritos) != 12:
    falla("el README no muestra la fila de fuerzasExtremos.csv")
for nombre, texto in zip(list(carga1) + list(carga2), escritos):
    redondeaA(texto, {**carga1, **carga2}[nombre], f"fila de fuerzasExtremos.csv, {nombre}")
columnas = {"N": "N", "Vy": "Vy", "My": "My", "Vz": "Vz", "Mz": "Mz", "T": None}
filasSignos = re.findall(r"^\| `(N|Vy|My|Vz|Mz|T)` \| (−?)`(\w+)` = (" + NUM + r") \| (−?)`(\w+)` = (" + NUM + r") \|",
                         seccion, re.M)
if sorted(f[0] for f in filasSignos) != sorted(columnas):
    falla(f"la tabla lado a lado tiene las filas {[f[0] for f in filasSignos]}")
for nombre, *extremosFila in filasSignos:
    for (signo, columna, texto), x in zip((extremosFila[0:3], extremosFila[3:6]), (0.0, L)):
        interno = T[x] if nombre == "T" else estacion(sol, "C", 1, x)[nombre]
        deExtremos = (-1 if signo else 1) * fe[columna]
        cerca(interno, deExtremos, f"{nombre} en x = {x} frente a {signo}{columna}")
        redondeaA(texto, interno, f"{nombre} en x = {x}")
# Closed forms of the internal forces: tension, shears = the tip load, moments of a cantilever.
cerca(estacion(sol, "C", 1, 0)["N"], Px, "N")
cerca(estacion(sol, "C", 1, 0)["My"], Pz * L, "My en el empotramiento")
cerca(estacion(sol, "C", 1, 0)["Mz"], -Py * L, "Mz en el empotramiento")
cerca(T[0], Mx, "T")
reaccion = fila(tabla(voladizo, "reacciones"), combo="C", nudo=1)
escritas = re.search(r"`Rx,Ry,Rz,Mx,My,Mz` = (.*?): ", plano)
esperadas = [-Px, -Py, -Pz, -Mx, Pz * L, -Py * L]  # the moment of the tip load about node 1, reversed
for k, componente in enumerate(["Rx", "Ry", "Rz", "Mx", "My", "Mz"]):
    cerca(reaccion[componente], esperadas[k], f"reacción {componente}")
    if escritas:
        redondeaA(escritas.group(1).split(", ")[k], esperadas[k], f"reacción {componente}")
if not escritas:
    falla("el README no muestra las reacciones del voladizo")

# --- Torsion constant and no shear deformation, on the same cantilever -----------------
def jSerie(s, t):  # Timoshenko and Goodier, Theory of Elasticity: torsion of rectangular bars
    suma = sum(math.tanh(n * math.pi * s / (2 * t)) / n**5 for n in range(1, 400, 2))
    return s * t**3 / 3 * (1 - 192 / math.pi**5 * t / s * suma)

def jRoark(s, t):  # Roark's Formulas for Stress and Strain, 7th ed., table 10.1, solid rectangle
    r = t / s
    return s * t**3 * (1 / 3 - 0.21 * r * (1 - r**4 / 12))

filasJ = {m.group(1): m.group(2).split(" | ")
          for m in re.finditer(r"^\| (s/t|J/\(s·t³\), exact|J/\(s·t³\), formula|error) \| (.*) \|$", seccion, re.M)}
if len(filasJ) != 4:
    falla("la tabla de la constante de torsión no está completa")
else:
    for k, st in enumerate(filasJ["s/t"]):
        s = numero(st)
        redondeaA(filasJ["J/(s·t³), exact"][k], jSerie(s, 1.0) / s, f"J exacta, s/t = {st}")
        redondeaA(filasJ["J/(s·t³), formula"][k], jRoark(s, 1.0) / s, f"J de la fórmula, s/t = {st}")
        error = 100 * (jRoark(s, 1.0) / jSerie(s, 1.0) - 1)
        redondeaA(filasJ["error"][k].replace(" %", "").replace("+", ""), error, f"error de J, s/t = {st}")
peor = max(abs(jRoark(1.0, r / 1000) / jSerie(1.0, r / 1000) - 1) for r in range(1, 1001))
if not peor < 0.005:
    falla(f"la fórmula de J se aparta {100 * peor:.3f} % de la serie, el README dice menos de 0.5 %")
J = jRoark(h, b)
citado("has J = 0.0028174", J, "J de la sección 0.3 x 0.5")
citado("(exact 0.0028163", jSerie(h, b), "J exacta de la sección 0.3 x 0.5")
citado("= 8.75e6", G, "G")
punta = fila(tabla(voladizo, "desplazamientos"), combo="C", nudo=2)
cerca(punta["Gx"], Mx * L / (G * J), "giro de torsión de la punta")
citado("T·L/(G·J) = 0.00073016", Mx * L / (G * J), "giro de torsión de la punta")
flecha = Pz * L**3 / (3 * E * Iz)  # bending alone: no shear area was given
cerca(punta["Uz"], flecha, "flecha de la punta")
citado("−10·3³/(3·E·Iz) = −0.0013714", flecha, "flecha de la punta")

# --- Global loads per metre of member: the rafter ---------------------------------
par = modelo("Par de cubierta bajo nieve y peso propio (kN, m)", "par")
reacciones = tabla(par, "reacciones")
sol = tabla(par, "solicitaciones")
s, vano, Lpar, cos = 1.5, 4.0, 5.0, 0.8
peso = 25 * 0.2 * 0.4
for combo, total, momento, literales in (
        ("NIEVE", s * vano, s * vano**2 / 8, ("`Rz` = 3", "`My` = 3")),
        ("PP", peso * Lpar, peso * cos * Lpar**2 / 8, ("`Rz` = 5 at each support", "`My` = 5"))):
    for nudo in (1, 2):
        cerca(fila(reacciones, combo=combo, nudo=nudo)["Rz"], total / 2, f"{combo}: Rz del nudo {nudo}")
    cerca(estacion(sol, combo, 1, Lpar / 2)["My"], momento, f"{combo}: My en medio del par")
    citado(literales[0], total / 2, f"{combo}: Rz")
    citado(literales[1], momento, f"{combo}: My en medio del par")
citado("1.5 × 0.8 = 1.2", s * cos, "nieve por metro de par")
citado("1.2 × 5 = 1.5 × 4 = 6", s * vano, "nieve total")

# --- Temperature -------------------------------------------------------------------
temperatura = modelo("Temperatura: cara superior 20 grados más caliente que la inferior (kN, m)", "temperatura")
des = tabla(temperatura, "desplazamientos")
alfa, dT, hy, media = 1e-5, 30 - 10, 0.5, (30 + 10 + 20 + 20) / 4
curvatura = alfa * dT / hy
citado("α·ΔT/hy = 0.0004", curvatura, "curvatura")
for nudo, componente, aMano, literal in (
        (2, "Uz", -curvatura * 3**2 / 2, "`Uz` = −0.0018"),  # cantilever: towards the colder face
        (2, "Ux", alfa * media * 3, "`Ux` = 0.0006"),
        (6, "Uz", curvatura * 6**2 / 8, "by `Uz` = 0.0018")):  # two supports: towards the hotter face
    cerca(fila(des, combo="SOL", nudo=nudo)[componente], aMano, f"temperatura: {componente} del nudo {nudo}")
    citado(literal, aMano, f"temperatura: {componente} del nudo {nudo}")
fija = [f for f in tabla(temperatura, "solicitaciones") if f["barra"] == "2"]
for nombre, aMano, literal in (("My", E * Iz * curvatura, "`My` = 26.25"),
                               ("N", -E * A * alfa * media, "`N` = −630")):
    for f in fija:
        cerca(float(f[nombre]), aMano, f"temperatura: {nombre} de la viga fija en x = {f['x']}")
    citado(literal, aMano, f"temperatura: {nombre} de la viga fija")

if fallos:
    raise SystemExit(f"{len(fallos)} fallos")
PY

[ "$fallos" -eq 0 ] && echo "prueba_manualConvenciones: correcto"
exit "$fallos"
