// Labels of the window. While a drawing pass is being kept (see pasadaGuardada.h)
// the text primitives record each text here, with its anchor in model
// coordinates, instead of drawing it. Every frame the recorded labels are drawn
// on the screen's plane: facing the camera and never mirrored, skipped when too
// small to read or written for a member too short on screen, and slid along
// their member when they would cover a label already drawn (members meeting at a
// joint write their end values at the same point).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <Eigen/Dense>

class objBarra3d;

struct Rotulo {
    Eigen::Vector3d ancla;  // model coordinates
    std::string texto;
    double altura;          // model units
    int alineacion;         // 1 begins, 2 centred on, 3 ends at the anchor
    Eigen::Vector3f color;
    double renglon;         // lines below the anchor, in text heights (screen down)
    bool deBarra;           // written for a member, whose ends follow
    Eigen::Vector3d inicioBarra, finBarra;
};

// Labels drawn from now on are appended to `destino` instead of being drawn, until
// terminarRegistroRotulos. Anchors are kept in model coordinates: the pass is
// recorded in the model's frame (marcoDePasada.h).
void empezarRegistroRotulos(std::vector<Rotulo>* destino);
void terminarRegistroRotulos();
bool registrandoRotulos();

// Records a text drawn at (x, y, z) of the current frame, in the current colour.
void registrarRotulo(double x, double y, double z, const std::string& texto, double h,
                     int alineacion);

// The member the labels that follow are written for, or null. Set by
// entrarMarcoBarra and restored when the enclosing MatrizGuardada ends.
void setBarraDeRotulos(const objBarra3d* b);
const objBarra3d* getBarraDeRotulos();

// Labels recorded while one is alive are moved `renglones` text heights down the
// screen from their anchor (a second line under a label at the same point).
class RenglonDeRotulos {
public:
    explicit RenglonDeRotulos(double renglones);
    ~RenglonDeRotulos();
    RenglonDeRotulos(const RenglonDeRotulos&) = delete;
    RenglonDeRotulos& operator=(const RenglonDeRotulos&) = delete;

private:
    double anterior_;
};

// A number as a label shows it: a value whose text at the shown precision has no
// digit but zeros ("-0.00", "0.000e+00") is written "0".
std::string numeroLegible(const std::string& numero);

// Smallest label drawn, in pixels of text height, and shortest member on screen
// whose labels are drawn.
constexpr double alturaMinimaRotuloPx = 4.0;
constexpr double largoMinimoBarraPx = 12.0;

// Where a label is written on screen.
struct Colocacion {
    const Rotulo* rotulo;
    double x, y;      // start of the baseline, pixels from the bottom-left corner
    double alturaPx;  // text height, pixels
    double anchoPx;   // text width, pixels
};

// Where the camera shows the labels, those too small, behind the eye or off
// the window left out, a member's label slid along it off the labels placed
// before. Lists earlier in `listas` are placed first and keep their places.
std::vector<Colocacion> colocarRotulos(std::initializer_list<const std::vector<Rotulo>*> listas);

// Draws the labels where colocarRotulos places them. Leaves the projection and
// modelview matrices as it found them.
void dibujarRotulos(std::initializer_list<const std::vector<Rotulo>*> listas);
