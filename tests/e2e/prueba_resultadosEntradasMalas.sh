#!/usr/bin/env bash
# Batch mode on input mistakes that would give a plausible wrong result: an
# error of input ends with status 1, says what is wrong (file, tag, value)
# and writes no table; a warning or a note leaves the model solved (status 0)
# with its tables. One row per mistake, on the same sound frame.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder (unused).
set -u
VELMORA="$1"
source "$(dirname "$0")/comun.sh"

# A fixed column 1-2 and a beam 2-3 pinned at 3, kN and m.
MARCO='nudos: 1 0 0 0  2 0 0 3  3 4 0 3
barras: 1 1 2  2 2 3
apoyo: 1 1 1 1 1 1  1
apoyo: 1 1 1 0 0 0  3
seccionRectangular: C30 0.3 0.3 2.1e7 0.2 24  1 2
puntual: VIVA 10 0 -5 0 0 0  2
combo: C1 1.0 VIVA
'

# name | text added to the frame | status | text the output must hold
casos=(
  "caso mal escrito|combo: C 1.6 VIBA|1|combo: la combinación C nombra el caso VIBA, que ningún bloque de carga define (los casos son VIVA); ¿quiso decir VIVA?"
  "número sin caso|combo: C2 1.2 VIVA 1.5|0|Advertencia: modelo.txt: combo: la combinación C2 termina en el número 1.5"
  "código de apoyo|apoyo: 1 1 2 0 0 0  2|1|Error: modelo.txt: apoyo: el 3.º bloque apoyo: (nudo 2) tiene el código 2 en el desplazamiento Z"
  "nudo repetido|nudos: 2 4 0 9|1|Error: modelo.txt: nudos: el número 2 está en 2 filas, «2 0 0 3» y «2 4 0 9»"
  "barra repetida|barras: 2 1 3|1|Error: modelo.txt: barras: el número 2 está en 2 filas, «2 2 3» y «2 1 3»"
  "longitud cero|barras: 3 3 3|1|Error: modelo.txt: barras: la barra 3 une el nudo 3 consigo mismo: tiene longitud 0"
  "barra sin sección|barras: 3 1 3  distribuidaLocalY: VIVA -5 -5  3|0|Advertencia: modelo.txt: barras: la barra 3 no tiene sección o material (E y poisson): queda fuera del análisis con sus cargas (casos VIVA)"
  "mayúscula en una etiqueta|distribuidaLocaly: VIVA -2 -2  2|0|¿quiso decir distribuidaLocalY:?"
  "gravedad en el peso propio|pesoPropio: PP 0 0 -9.81  combo: C3 1 PP|0|Nota: modelo.txt: pesoPropio: el bloque PP tiene |(gx, gy, gz)| = 9.81"
  "unidades|seccionRectangular: GPA 0.3 0.3 21 0.2 24  1 2|0|Nota: modelo.txt: la combinación C1 traslada el nudo 2"
  "módulo de cortante nulo|moduloCortante: 0  1 2|1|Error: modelo.txt: moduloCortante: el bloque 1 tiene G = 0; el módulo de cortante debe ser positivo"
  "enlace a distancia|enlace: 1e6 1e6 1e6 0 0 0  2 3|1|Error: modelo.txt: enlace: el bloque 1: el par 2 3 une dos puntos distintos, (0, 0, 3) y (4, 0, 3), a 4 uno del otro"
  "enlace sin rigideces|nudos: 4 4 0 3  apoyo: 1 1 1 1 1 1  4  enlace: 0 0 0 0 0 0  3 4|0|Advertencia: modelo.txt: enlace: el bloque 1 tiene sus seis rigideces en 0"
)

for caso in "${casos[@]}"; do
  IFS='|' read -r nombre extra esperado texto <<< "$caso"
  dir="$TMP/${nombre// /_}"
  mkdir -p "$dir"
  printf '%s%s\n' "$MARCO" "$extra" > "$dir/modelo.txt"
  (cd "$dir" && "$VELMORA" modelo.txt --resultados tablas > salida.txt)
  rc=$?
  [ "$rc" -eq "$esperado" ] || falla "$nombre: código de salida $rc, se esperaba $esperado"
  grep -qF -- "$texto" "$dir/salida.txt" || falla "$nombre: falta «$texto»"
  if [ "$esperado" -eq 1 ]; then
    grep -q "no se resuelve ni se escriben tablas" "$dir/salida.txt" ||
      falla "$nombre: falta la línea final del error"
    [ ! -e "$dir/tablas" ] || falla "$nombre: se escribieron tablas"
    ! grep -q "no se puede resolver" "$dir/salida.txt" || falla "$nombre: se intentó resolver"
  else
    [ -s "$dir/tablas/desplazamientos.csv" ] || falla "$nombre: faltan las tablas"
  fi
  [ "$fallos" -eq 0 ] || { cat "$dir/salida.txt"; break; }
done
exit "$fallos"
