/*
 * Collects CSV text in memory and writes it to a binary file in blocks of about one megabyte.
 * Every field goes through separar, which puts a comma before each field except a row's first.
 * finDeFila ends the row and writes the buffer once it reaches the block size. cerrar, also run by
 * the destructor, writes the rest and reports whether the stream stayed good.
 */
#include "resultados/escritorCsv.h"

#include <charconv>

namespace {
constexpr size_t tamanoBloque = 1 << 20;
}

EscritorCsv::EscritorCsv(const std::string& ruta) : archivo(ruta, std::ios::binary) {
    pendiente.reserve(tamanoBloque + 256);
}

EscritorCsv::~EscritorCsv() {
    cerrar();
}

void EscritorCsv::separar() {
    if (!inicioDeFila) {
        pendiente += ',';
    }
    inicioDeFila = false;
}

void EscritorCsv::encabezado(std::initializer_list<const char*> columnas) {
    for (const char* c : columnas) {
        texto(c);
    }
    finDeFila();
}

void EscritorCsv::texto(const std::string& valor) {
    separar();
    // A field is quoted only when it holds a comma, quote or line break; each inner quote is
    // doubled, so a"b is written as "a""b".
    if (valor.find_first_of(",\"\r\n") == std::string::npos) {
        pendiente += valor;
        return;
    }
    pendiente += '"';
    for (char c : valor) {
        if (c == '"') {
            pendiente += '"';
        }
        pendiente += c;
    }
    pendiente += '"';
}

void EscritorCsv::entero(int valor) {
    separar();
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
    pendiente.append(buffer, r.ptr);
}

void EscritorCsv::numero(double valor) {
    separar();
    // Shortest representation that reads back to the very same double.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
    pendiente.append(buffer, r.ptr);
}

void EscritorCsv::finDeFila() {
    pendiente += '\n';
    inicioDeFila = true;
    // Rows are never split across writes, since the buffer is written only at a row's end.
    if (pendiente.size() >= tamanoBloque) {
        volcar();
    }
}

void EscritorCsv::volcar() {
    if (archivo) {
        archivo.write(pendiente.data(), static_cast<std::streamsize>(pendiente.size()));
    }
    pendiente.clear();
}

bool EscritorCsv::cerrar() {
    volcar();
    if (archivo.is_open()) {
        archivo.flush();
        const bool bien = static_cast<bool>(archivo);
        archivo.close();
        return bien;
    }
    return false;
}
