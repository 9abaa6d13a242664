/*
 * Reads and solves the model while a stream buffer, installed on standard output, keeps a copy of
 * every printed line. It then turns the outcome and those lines into the window's failure message.
 * The CopiaDeSalida object lives for the whole of leerYResolver, so both the loader's and the
 * solver's output are captured. mensajeDeFallo filters that output, starting from the first
 * "Error:" line when there is one.
 */
#include "analisis/leerYResolver.h"

#include <iostream>
#include <streambuf>

#include "analisis/analisisModal.h"
#include "analisis/analisisSismico.h"
#include "analisis/desplazamientosGrandes.h"
#include "analisis/funcionSolve.h"
#include "analisis/tablasEstructura.h"
#include "modelo/ajustesVisor.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"

namespace {

// Passes everything written to a stream on to its own buffer at once, unchanged
// and in order, and keeps a copy split into lines. The stream gets its buffer
// back when the copy ends.
class CopiaDeSalida : public std::streambuf {
public:
    // rdbuf(this) returns the previous buffer. That buffer is kept so that every character can be
    // forwarded to it, and so that the destructor can restore it.
    explicit CopiaDeSalida(std::ostream& flujo) : flujo_(flujo), original_(flujo.rdbuf(this)) {}
    ~CopiaDeSalida() override { flujo_.rdbuf(original_); }
    CopiaDeSalida(const CopiaDeSalida&) = delete;
    CopiaDeSalida& operator=(const CopiaDeSalida&) = delete;

    // A last line with no trailing newline is still included, so its text is not lost.
    std::vector<std::string> lineas() const {
        std::vector<std::string> l = lineas_;
        if (!actual_.empty()) l.push_back(actual_);
        return l;
    }

protected:
    int_type overflow(int_type c) override {
        // EOF is acknowledged without being recorded or forwarded.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        anotar(traits_type::to_char_type(c));
        return original_->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) anotar(s[i]);
        return original_->sputn(s, n);
    }
    int sync() override { return original_->pubsync(); }

private:
    void anotar(char c) {
        if (c == '\n') {
            lineas_.push_back(actual_);
            actual_.clear();
        } else {
            actual_.push_back(c);
        }
    }

    std::ostream& flujo_;
    std::streambuf* original_;
    std::vector<std::string> lineas_;
    std::string actual_;
};

// A line counts as progress when it is empty, contains " OK" or ends in "OK". This means blank
// lines never reach the failure message.
bool esProgreso(const std::string& linea) {
    const std::string ok = "OK";
    return linea.empty() || linea.find(" OK") != std::string::npos ||
           (linea.size() >= ok.size() && linea.compare(linea.size() - ok.size(), ok.size(), ok) == 0);
}

}  // namespace

ResultadoAnalisis leerYResolver(EntregaResultados entrega, OpcionesLectura lectura) {
    CopiaDeSalida copia(std::cout);
    ResultadoAnalisis r;
    r.modelo = funcionLeerArchivo(lectura);
    if (r.modelo.resolvible()) {
        r.estatico = funcionSolve(r.modelo, entrega);
        // The note on large displacements is made only after a valid static solve.
        if (r.estatico.valida) anotarDesplazamientosGrandes(u, r.modelo.combinaciones);
    } else {
        r.estatico = funcionSinResolver();
    }
    // Without the structure tables of this model, no modes.
    r.modos = funcionModal(r.modelo.modales);
    if (r.modelo.resolvible()) r.sismo = calcularSismo(r.modelo.sismo, r.modos);
    // Flushing goes through sync to the original buffer, so everything printed is out before the
    // lines are taken.
    std::cout.flush();
    r.analizado = true;
    // A file that gave no nodes counts as having no model.
    r.hayModelo = noNudos > 0;
    r.lineas = copia.lineas();
    return r;
}

bool analisisFallido(const ResultadoAnalisis& r) {
    return r.analizado && (!r.hayModelo || !r.admitido() || !r.resuelto());
}

std::vector<std::string> mensajeDeFallo(const ResultadoAnalisis& r, std::size_t maximo) {
    std::vector<std::string> m;
    if (!analisisFallido(r)) return m;
    std::size_t desde = 0;
    if (r.hayModelo) {
        // The loader's errors, or else the solver's own explanation, begin
        // with an "Error:" line.
        while (desde < r.lineas.size() && r.lineas[desde].rfind("Error:", 0) != 0) ++desde;
        // With no "Error:" line, all the lines are scanned from the start.
        if (desde == r.lineas.size()) desde = 0;
    }
    for (std::size_t i = desde; i < r.lineas.size() && m.size() < maximo; ++i) {
        if (!esProgreso(r.lineas[i]) && !esAvisoDeAjusteOmitido(r.lineas[i]))
            m.push_back(r.lineas[i]);
    }
    // A fixed sentence is the fallback when every line was filtered out, so a failure always has
    // at least one line.
    if (m.empty()) m.push_back(r.hayModelo ? "La estructura no se puede resolver."
                                           : "El archivo no contiene un modelo con nudos.");
    return m;
}
