/*
 * Draws a callback in OpenGL feedback mode instead of rasterising, then walks the feedback buffer
 * token by token to read back what would have been drawn. capturar first sets a 2R-square viewport
 * under an orthographic projection, so line ends can be mapped back to model coordinates with
 * colours, and it counts polygons and bitmaps. capturarVentana keeps the caller's projection and
 * returns window coordinates as they are. profundidadModelview reports the modelview stack depth.
 */
#include "capturaGL.h"

#include <GL/freeglut.h>

#include <gtest/gtest.h>

namespace {

// This inverts the viewport and depth mapping. For example, with R = 100 the window point (150,
// 80, 0.25) becomes the model point (50, -20, 50).
Eigen::Vector3d aModelo(const GLfloat* v, double R) {
    // Window coordinates of a viewport 2R x 2R under glOrtho(-R, R, -R, R, -R, R).
    return Eigen::Vector3d(v[0] - R, v[1] - R, R * (1.0 - 2.0 * v[2]));
}

Eigen::Vector3d colorDe(const GLfloat* v) { return Eigen::Vector3d(v[3], v[4], v[5]); }

}  // namespace

Captura capturar(const std::function<void()>& dibujo, double R) {
    // The buffer is static and reused by every call. If the drawing needs more than 2^22 floats,
    // glRenderMode returns a negative count.
    static std::vector<GLfloat> buffer(1 << 22);
    const int entero = static_cast<int>(2 * R);
    glViewport(0, 0, entero, entero);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-R, R, -R, R, -R, R);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    dibujo();
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_GE(n, 0) << "feedback buffer overflow";

    // GL_3D_COLOR in RGBA mode: x, y, z, r, g, b, a per vertex.
    const int V = 7;
    Captura c;
    // Each token is followed by its payload, and i skips that payload. A line carries two vertices
    // of 7 floats each.
    for (GLint i = 0; i < n;) {
        const GLfloat token = buffer[i++];
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            const GLfloat* p = &buffer[i];
            c.segmentos.push_back({aModelo(p, R), aModelo(p + V, R), colorDe(p)});
            i += 2 * V;
        } else if (token == GL_POLYGON_TOKEN) {
            // A polygon token is followed by its vertex count and then that many vertices.
            const int k = static_cast<int>(buffer[i++]);
            ++c.poligonos;
            i += k * V;
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
                   token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
            if (token == GL_BITMAP_TOKEN) ++c.mapasDeBits;
            i += V;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            // The payload length of an unknown token cannot be known, so parsing stops here.
            ADD_FAILURE() << "unknown feedback token " << token;
            break;
        }
    }
    return c;
}

int profundidadModelview() {
    GLint d = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &d);
    return d;
}

CapturaVentana capturarVentana(const std::function<void()>& dibujo) {
    static std::vector<GLfloat> b(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(b.size()), GL_3D_COLOR, b.data());
    glRenderMode(GL_FEEDBACK);
    dibujo();
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_GE(n, 0);
    auto vertice = [&](GLint i) {
        return Vertice{{b[i], b[i + 1], b[i + 2]}, {b[i + 3], b[i + 4], b[i + 5]}};
    };
    CapturaVentana c;
    for (GLint i = 0; i < n;) {
        const GLfloat t = b[i++];
        if (t == GL_LINE_TOKEN || t == GL_LINE_RESET_TOKEN) {
            c.lineas.push_back({vertice(i), vertice(i + 7)});
            i += 14;
        } else if (t == GL_POLYGON_TOKEN) {
            i += 1 + 7 * static_cast<int>(b[i]);
        } else if (t == GL_BITMAP_TOKEN) {
            c.mapasDeBits.push_back(vertice(i));
            i += 7;
        } else if (t == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            // Unlike capturar, an unknown token here is skipped as if it held one vertex.
            i += 7;
        }
    }
    return c;
}

