#!/usr/bin/env bash
# Runs a program that opens one freeglut window on a private Xvfb, drives it with
# xdotool and takes screenshots.
#
#   conducirVisor.sh SALIDA PROGRAMA [ARGUMENTOS...] -- PASO...
#
# PASO:
#   teclear:TEXTO        types TEXTO (no Return)
#   escribir:TEXTO       types TEXTO, then Return
#   tecla:TECLA          one xdotool key chord (F5, Escape, BackSpace, KP_Add, alt+t ...)
#   rueda:arriba|abajo   one wheel notch at the window centre
#   arrastrar:BOTON:DX:DY  drag from the window centre with izq|medio|der
#   clic:X:Y             a left click at pixel (X, Y) of the window (from its top left)
#   captura:NOMBRE       screenshot of the window into SALIDA/NOMBRE.png
#   esperar:REGEX        wait (at most 30 s) for a line of the program's stdout
#   ejecutar:ORDEN       runs ORDEN with bash in the working directory
#   cpu:SEGUNDOS         appends to SALIDA/cpu.txt the share of one core the
#                        program used over SEGUNDOS seconds
#   pausa:SEGUNDOS
#
# The program runs in the current directory with stdout in SALIDA/stdout.txt
# (line-buffered) and stderr in SALIDA/stderr.txt. Keys go to the window because it
# is given the focus and the pointer before every step: there is no window manager.
# After the steps a program still running gets SIGTERM. The last line printed is
# "estado de salida: N" (the program's status, 128+signal when killed), also kept in
# SALIDA/estado. The driver's own status: 0 all steps done, 1 the program ended
# early, 2 bad use, 3 no X server, 4 no window, 5 an esperar step timed out.

set -u

[ $# -ge 3 ] || { sed -n '2,25p' "$0" >&2; exit 2; }
SALIDA=$1; shift
PROGRAMA=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do PROGRAMA+=("$1"); shift; done
[ $# -gt 0 ] || { echo "conducirVisor: falta '--' antes de los pasos" >&2; exit 2; }
shift
PASOS=("$@")

mkdir -p "$SALIDA" && SALIDA=$(cd "$SALIDA" && pwd) || exit 2
rm -f "$SALIDA/estado" "$SALIDA/cpu.txt"
PAUSA=0.3

aviso() { echo "conducirVisor: $*" >&2; }

PID_X=""; PID=""; ESTADO=""
vivo() { [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$PID/stat" 2>/dev/null)" != Z ]; }
recoger() { if [ -n "$PID" ] && [ -z "$ESTADO" ]; then wait "$PID" 2>/dev/null; ESTADO=$?; fi; }
terminar() {
    if vivo; then kill -TERM "$PID" 2>/dev/null; sleep 1; vivo && kill -KILL "$PID" 2>/dev/null; fi
    recoger
    if [ -n "$PID_X" ]; then kill -TERM "$PID_X" 2>/dev/null; wait "$PID_X" 2>/dev/null; PID_X=""; fi
}
informar() {
    echo "${ESTADO:-ninguno}" > "$SALIDA/estado"
    echo "estado de salida: ${ESTADO:-ninguno}"
}
trap 'terminar; informar; exit 130' INT TERM

# The X server chooses a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$SALIDA/pantalla" >"$SALIDA/xvfb.log" 2>&1 &
PID_X=$!
for _ in $(seq 100); do
    grep -q '[0-9]' "$SALIDA/pantalla" 2>/dev/null && break
    kill -0 "$PID_X" 2>/dev/null || break
    sleep 0.1
done
NUMERO=$(tr -dc '0-9' < "$SALIDA/pantalla")
[ -n "$NUMERO" ] || { aviso "Xvfb no arrancó (ver xvfb.log)"; terminar; informar; exit 3; }
export DISPLAY=":$NUMERO"

# stdbuf works by preloading a library; a sanitized program must accept it ahead of
# its own runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
stdbuf -oL -eL "${PROGRAMA[@]}" </dev/null >"$SALIDA/stdout.txt" 2>"$SALIDA/stderr.txt" &
PID=$!

# The only named, viewable child of the root window is the program's.
VENTANA=""
for _ in $(seq 300); do
    vivo || break
    VENTANA=$(xdotool search --onlyvisible --maxdepth 1 --name '.+' 2>/dev/null | head -1)
    [ -n "$VENTANA" ] && break
    sleep 0.2
done
if [ -z "$VENTANA" ]; then
    aviso "la ventana no apareció"
    terminar; informar; exit 4
fi
eval "$(xdotool getwindowgeometry --shell "$VENTANA")"
CX=$((X + WIDTH / 2)); CY=$((Y + HEIGHT / 2))

# Never "mousemove --sync" to where the pointer already is: xdotool then waits ~15 s.
enfocar() { timeout 5 xdotool windowfocus --sync "$VENTANA" 2>/dev/null; xdotool mousemove "$CX" "$CY"; }
enfocar
sleep "$PAUSA"

tiempoCpu() { awk '{print $14 + $15}' "/proc/$PID/stat"; }

arrastrar() {
    local boton=$1 dx=$2 dy=$3 k
    xdotool mousemove "$CX" "$CY" mousedown "$boton"
    for k in $(seq 10); do
        xdotool mousemove "$((CX + dx * k / 10))" "$((CY + dy * k / 10))"
        sleep 0.02
    done
    xdotool mouseup "$boton"
}

RC=0
for paso in "${PASOS[@]}"; do
    vivo || { aviso "el programa terminó antes del paso '$paso'"; RC=1; break; }
    tipo=${paso%%:*}; valor=${paso#*:}
    case "$tipo" in
        teclear|escribir)
            enfocar
            xdotool type --delay 20 -- "$valor"
            [ "$tipo" = escribir ] && xdotool key Return
            sleep "$PAUSA" ;;
        tecla)
            enfocar; xdotool key -- "$valor"; sleep "$PAUSA" ;;
        rueda)
            case "$valor" in arriba) b=4 ;; abajo) b=5 ;; *) aviso "rueda: $valor"; RC=2; continue ;; esac
            xdotool mousemove "$CX" "$CY" click "$b"; sleep "$PAUSA" ;;
        arrastrar)
            IFS=: read -r boton dx dy <<<"$valor"
            case "$boton" in izq) b=1 ;; medio) b=2 ;; der) b=3 ;; *) aviso "botón: $boton"; RC=2; continue ;; esac
            arrastrar "$b" "$dx" "$dy"; sleep "$PAUSA" ;;
        clic)
            IFS=: read -r px py <<<"$valor"
            xdotool mousemove "$((X + px))" "$((Y + py))" click 1; sleep "$PAUSA" ;;
        captura)
            import -window "$VENTANA" "png:$SALIDA/$valor.png" 2>/dev/null || aviso "captura $valor falló" ;;
        esperar)
            hallado=""
            for _ in $(seq 300); do
                grep -Eq -- "$valor" "$SALIDA/stdout.txt" && { hallado=1; break; }
                vivo || break
                sleep 0.1
            done
            [ -n "$hallado" ] || { aviso "no apareció: $valor"; [ "$RC" = 0 ] && RC=5; } ;;
        ejecutar)
            bash -c "$valor" || aviso "falló: $valor" ;;
        cpu)
            t0=$(tiempoCpu); sleep "$valor"; t1=$(tiempoCpu)
            awk -v a="$t0" -v b="$t1" -v s="$valor" -v hz="$(getconf CLK_TCK)" \
                'BEGIN { printf "%.2f\n", (b - a) / hz / s }' >> "$SALIDA/cpu.txt" ;;
        pausa)
            sleep "$valor" ;;
        *)
            aviso "paso desconocido: $paso"; RC=2 ;;
    esac
done

# A program that ignores the steps' own ending is stopped here.
for _ in $(seq 50); do vivo || break; sleep 0.1; done
terminar
informar
exit "$RC"
