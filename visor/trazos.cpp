// glPointParameter* are OpenGL 1.4, declared by glext.h only on request.
#define GL_GLEXT_PROTOTYPES
#include "visor/trazos.h"

#include <GL/freeglut.h>

#include <deque>
#include <limits>
#include <vector>

#include "visor/camara.h"
#include "visor/marcoDePasada.h"
#include "visor/proyeccion.h"
#include "visor/unionColineal.h"

namespace {

struct Lote {
    GLenum modo;   // GL_LINES, or GL_POINTS for spheres
    float tamano;  // line width in pixels, or sphere diameter in model units
    Union union_;
    std::vector<VerticeDeTrazo> vertices;
};

bool registrando = false;

// The arrays not yet appended to the list, at most two: the last kind and the
// one before it, so that a drawing that alternates two kinds (a thick and a thin
// stroke per support, per load) still makes two arrays and not one per stroke.
// A deque keeps every Trazo's array where it is while others open and close.
std::deque<Lote> abiertos;

VerticeDeTrazo verticeDeTrazo(const Eigen::Vector3d& p, const float* color) {
    const Eigen::Vector3f q = p.cast<float>();
    return {q.x(), q.y(), q.z(), color[0], color[1], color[2]};
}

// A disc on a transparent square: the round shape of a sphere's points.
constexpr int kLadoDisco = 64;

GLuint texturaDisco() {
    static GLuint textura = 0;
    if (textura != 0) return textura;
    std::vector<unsigned char> texeles(2 * kLadoDisco * kLadoDisco);
    const double radio = kLadoDisco / 2.0;
    for (int f = 0; f < kLadoDisco; ++f) {
        for (int c = 0; c < kLadoDisco; ++c) {
            const double dx = c + 0.5 - radio, dy = f + 0.5 - radio;
            const std::size_t k = 2 * static_cast<std::size_t>(f * kLadoDisco + c);
            // Luminance 1 keeps the points' colour; alpha marks the disc.
            texeles[k] = 255;
            texeles[k + 1] = dx * dx + dy * dy <= radio * radio ? 255 : 0;
        }
    }
    glGenTextures(1, &textura);
    glBindTexture(GL_TEXTURE_2D, textura);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, kLadoDisco, kLadoDisco, 0,
                 GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texeles.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return textura;
}

// Points textured with the disc, whose transparent corners the alpha test drops.
// Their size is a diameter in model units, which the attenuation set each frame
// (ajustarEsferasDePasada) divides by the pixel's size at each point's depth;
// the largest size is lifted so that no diameter is cut before that division.
void puntosRedondos(float diametro) {
    glEnable(GL_POINT_SPRITE);
    glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texturaDisco());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    glPointParameterf(GL_POINT_SIZE_MAX, std::numeric_limits<float>::max());
    glPointSize(diametro);
}

// Appends an array to the list being compiled. It is drawn in the pass's
// frame, wherever the drawing stands now; OpenGL's state (server and client
// side) is left as it was found.
void dibujarLote(Lote& l) {
    if (l.vertices.empty()) return;
    if (l.union_ == Union::colineales) unirColineales(l.vertices);
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_TEXTURE_BIT |
                 GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glPushMatrix();
    const Eigen::Matrix4d marco = marcoRelativo();
    if (!esMarcoDelModelo(marco)) glMultMatrixd(Eigen::Matrix4d(marco.inverse()).data());
    // Both ends of a line have its colour; interpolating it would round some
    // pixels a level off.
    glShadeModel(GL_FLAT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    const VerticeDeTrazo& v = l.vertices.front();
    glVertexPointer(3, GL_FLOAT, sizeof(VerticeDeTrazo), &v.x);
    glColorPointer(3, GL_FLOAT, sizeof(VerticeDeTrazo), &v.r);
    if (l.modo == GL_POINTS) {
        puntosRedondos(l.tamano);
    } else {
        glLineWidth(l.tamano);
    }
    glDrawArrays(l.modo, 0, static_cast<GLsizei>(l.vertices.size()));
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

// The array that takes what follows: one of the two open ones if it is of the
// same kind; otherwise the older one is appended to the list and a new one
// opened, so that the pass keeps the order in which it drew.
std::vector<VerticeDeTrazo>& loteDe(GLenum modo, float tamano, Union u) {
    for (Lote& l : abiertos)
        if (l.modo == modo && l.tamano == tamano && l.union_ == u) return l.vertices;
    if (abiertos.size() == 2) {
        dibujarLote(abiertos.front());
        abiertos.pop_front();
    }
    abiertos.push_back({modo, tamano, u, {}});
    return abiertos.back().vertices;
}

}  // namespace

Trazo::Trazo(GLenum modo, Union u) : modo_(modo), registrando_(registrando) {
    if (!registrando_) {
        glBegin(modo);
        return;
    }
    marco_ = marcoRelativo();
    marcoDelModelo_ = esMarcoDelModelo(marco_);
    glGetFloatv(GL_CURRENT_COLOR, color_);
    GLfloat ancho = 1;
    glGetFloatv(GL_LINE_WIDTH, &ancho);
    destino_ = &loteDe(GL_LINES, ancho, u);
}

Trazo::~Trazo() {
    if (!registrando_) {
        glEnd();
        return;
    }
    // A vertex left without its pair draws nothing, as in GL_LINES.
    if (modo_ == GL_LINES && vertices_ % 2 == 1) destino_->pop_back();
}

void Trazo::vertice(double x, double y, double z) {
    if (!registrando_) {
        glVertex3d(x, y, z);
        return;
    }
    // The model's own frame keeps its coordinates exactly, so that members
    // meeting at a node share the node's point.
    const Eigen::Vector3d p = marcoDelModelo_
                                  ? Eigen::Vector3d(x, y, z)
                                  : (marco_ * Eigen::Vector4d(x, y, z, 1)).hnormalized();
    if (modo_ == GL_LINE_STRIP && vertices_ > 0)
        destino_->push_back(verticeDeTrazo(anterior_, color_));
    if (modo_ == GL_LINES || vertices_ > 0) destino_->push_back(verticeDeTrazo(p, color_));
    anterior_ = p;
    ++vertices_;
}

void esfera(double r) {
    if (registrando) {
        // A frame may be scaled (evenly): its x axis gives the factor.
        const Eigen::Matrix4d m = marcoRelativo();
        GLfloat color[4];
        glGetFloatv(GL_CURRENT_COLOR, color);
        const float diametro = static_cast<float>(2 * r * m.block<3, 1>(0, 0).norm());
        loteDe(GL_POINTS, diametro, Union::ninguna)
            .push_back(verticeDeTrazo(m.block<3, 1>(0, 3), color));
        return;
    }
    static GLuint lista = 0;
    GLint compilando = 0;
    glGetIntegerv(GL_LIST_INDEX, &compilando);
    if (lista == 0 && compilando == 0) {
        lista = glGenLists(1);
        glNewList(lista, GL_COMPILE);
        glutSolidSphere(1.0, 12, 12);
        glEndList();
    }
    glPushMatrix();
    glScaled(r, r, r);
    if (lista != 0) {
        glCallList(lista);
    } else {
        glutSolidSphere(1.0, 12, 12);  // asked first while another list is being compiled
    }
    glPopMatrix();
}

void empezarRegistroTrazos() {
    texturaDisco();  // a texture's image would be compiled into the list
    abiertos.clear();
    registrando = true;
}

void terminarRegistroTrazos() {
    for (Lote& l : abiertos) dibujarLote(l);
    abiertos.clear();
    registrando = false;
}

void ajustarEsferasDePasada() {
    // Size = diameter / sqrt(a + c d^2) at eye depth d, the diameter over a pixel's
    // size there: u d in perspective (u at depth 1), so c = u^2; the same u at any
    // depth in the orthographic projection, so a = u^2.
    const float u = static_cast<float>(unidadesPorPixel(1));
    const bool ortografica = proyeccionCamara() == Proyeccion::ortografica;
    const GLfloat atenuacion[3] = {ortografica ? u * u : 0, 0, ortografica ? 0 : u * u};
    glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, atenuacion);
}
