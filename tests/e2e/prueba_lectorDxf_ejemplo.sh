#!/bin/bash
# The example drawing converts into the skeleton that ejemplos/portico_dxf.txt
# completes (the same file once its two section placeholder lines are filled in), and
# the completed file loads and solves in velmora3d without any warning.
# Arguments: $1 velmora3d, $2 lectorDxf, $3 source directory.
set -u
velmora=$1
lector=$2
ejemplos=$3/ejemplos
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
cd "$trabajo" || exit 1

"$lector" "$ejemplos/portico.dxf" > consola.txt || { echo "lectorDxf falló"; cat consola.txt; exit 1; }
awk '/^seccionGenerica:$/ { fila = NR + 2 }
     NR == fila { print "area inerciaY inerciaZ modJ modElas poisson pesoEspecifico"; next }
     { print }' "$ejemplos/portico_dxf.txt" | head -n "$(wc -l < datosVelmora3d.txt)" > esqueleto.txt
cmp esqueleto.txt datosVelmora3d.txt || { echo "portico_dxf.txt no completa la conversión de portico.dxf"; diff esqueleto.txt datosVelmora3d.txt; exit 1; }

"$velmora" "$ejemplos/portico_dxf.txt" --resultados resultados > analisis.txt 2>&1
estado=$?
[ "$estado" -eq 0 ] || { echo "velmora3d terminó con estado $estado"; cat analisis.txt; exit 1; }
if grep -qi "advertencia\|error\|faltan" analisis.txt; then
    echo "velmora3d avisó al cargar el ejemplo:"; cat analisis.txt; exit 1
fi

# Statics: D is 10 kN/m down on 20 m of beams and W is 5 kN along X on two nodes, so
# ELU1 = 1.4 D gives 280 kN up, 70 kN under each column of the doubly symmetric frame,
# and ELU2 = 1.2 D + 1.6 W gives 240 kN up and 16 kN against X.
awk -F, '
    function lejos(a, b) { return a < b - 1e-6 || a > b + 1e-6 }
    NR > 1 { rx[$1] += $3; rz[$1] += $5 }
    NR > 1 && $1 == "ELU1" && lejos($5, 70) { columna = 1 }
    END {
        if (columna || lejos(rz["ELU1"], 280) || lejos(rx["ELU1"], 0) ||
            lejos(rz["ELU2"], 240) || lejos(rx["ELU2"], -16)) {
            printf "reacciones: ELU1 Rx=%g Rz=%g, ELU2 Rx=%g Rz=%g\n",
                   rx["ELU1"], rz["ELU1"], rx["ELU2"], rz["ELU2"]
            exit 1
        }
    }' resultados/reacciones.csv || exit 1
echo "ejemplo convertido, completado y resuelto sin avisos, en equilibrio"
