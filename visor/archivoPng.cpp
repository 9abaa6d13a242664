/*
 * Writes bottom-up RGB pixels as a PNG. escribirPng checks the size and opens and closes the file,
 * while escribirFilas drives libpng and flips the rows. Errors come back as text, and an empty
 * string means success. A failed close is reported only when the writing itself succeeded.
 */
#include "visor/archivoPng.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <png.h>

namespace {

// libpng reports errors by longjmp; nothing here owns resources that a jump
// would skip but the file and the write structures, closed by the caller.
std::string escribirFilas(FILE* f, int ancho, int alto, const std::vector<unsigned char>& rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return "libpng no pudo iniciarse";
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "libpng no pudo iniciarse";
    }
    // setjmp returns nonzero when libpng jumps back on an error. The structures are freed here,
    // and the caller closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "error de escritura";
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(ancho), static_cast<png_uint_32>(alto), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t fila = 3 * static_cast<std::size_t>(ancho);
    // The last buffer row goes first: with alto 240, row 239 of rgb becomes the PNG's top row.
    for (int y = alto - 1; y >= 0; --y) {  // PNG rows run top-down
        png_write_row(png, const_cast<png_bytep>(&rgb[static_cast<std::size_t>(y) * fila]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return "";
}

}  // namespace

std::string escribirPng(const std::string& ruta, int ancho, int alto,
                        const std::vector<unsigned char>& rgbDesdeAbajo) {
    // The buffer must hold at least 3 bytes per pixel, and any extra bytes are ignored.
    if (ancho <= 0 || alto <= 0 ||
        rgbDesdeAbajo.size() < 3 * static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto)) {
        return "imagen vacía";
    }
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return std::strerror(errno);
    std::string error = escribirFilas(f, ancho, alto, rgbDesdeAbajo);
    if (std::fclose(f) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}
