// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window layouts: every control of the three windows, as constant tables.
#include "../core/momento.h"

#include <QRgb>
#include <array>
#include <vector>

namespace dibujos {

enum class TipoDeControl {
    Boton,        // push button with a caption
    BotonDibujo,  // push button showing a picture
    Lista,
    Etiqueta,
    Linea,           // left, top, width, height hold x1, y1, x2, y2
    Imagen,          // takes its picture's size
    ImagenEstirada,  // draws its picture scaled to its rectangle
};

// A fixed RGB value or a system colour role (by its classic index).
struct ColorDeDiseno {
    int sistema = -1;  // -1: fixed rgb; -2: the toolkit's default
    QRgb rgb = 0;
};
constexpr ColorDeDiseno sistema(int i) { return {i, 0}; }
constexpr ColorDeDiseno rgb(int r, int g, int b) { return {-1, qRgb(r, g, b)}; }
constexpr ColorDeDiseno porDefecto{-2, 0};

// A control's font, by the classic face's name and size.
struct Fuente {
    const char *familia = nullptr;  // nullptr: the default user-interface font
    float puntos = 0;
    bool negrita = false, cursiva = false, subrayada = false;
};

// One control of a window: its kind, place and look. Its texts are the
// content's (contenido::letreros), by its name.
struct DisenoDeControl {
    const char *nombre;
    TipoDeControl tipo;
    nucleo::TwipsVentana left, top, width, height;
    bool visible = true;
    Fuente fuente = {};
    ColorDeDiseno texto = porDefecto;
    ColorDeDiseno fondo = porDefecto;
    const char *dibujo = nullptr;  // picture file, see dibujos.h
};

// One timer of a window.
struct DisenoDeTemporizador {
    const char *nombre;
    int periodo;  // ms; all start switched off
};

// A whole window: its frame, its controls and its tab order.
struct DisenoDeVentana {
    const char *nombre;
    nucleo::TwipsVentana ancho, alto;  // client area
    bool fija;                         // fixed single frame, not resizable
    ColorDeDiseno fondo;
    std::vector<DisenoDeControl> controles;  // stacking order, topmost first
    std::vector<const char *> tabulacion;
};

extern const DisenoDeVentana primero;
extern const DisenoDeVentana juego;
extern const DisenoDeVentana yasta;

// The game window's timers, one for each of the rules' (nucleo::Reloj), in
// its order. They are made in that order: where two fall due together, the
// earlier one ticks first.
extern const std::array<DisenoDeTemporizador, nucleo::kRelojes> relojes;

// The game window's controls that the rules show and hide, by their names in
// its layout, one for each nucleo::Mando.
extern const std::array<const char *, nucleo::kMandos> mandos;

// A bar of equal buttons, filled row by row, in window twips.
struct Barra {
    nucleo::TwipsVentana left, top, ancho;
    int filas, columnas;                 // the places it has at the buttons' own width
    nucleo::TamanoVentana boton, hueco;  // a button, and the gap after it to the right and below
};

// The game window's verb bar.
extern const Barra barraVerbos;

// Where each of that many buttons goes, in order: at the buttons' own width
// while they fit, else in more, narrower columns over the same width.
std::vector<nucleo::CajaVentana> repartir(const Barra &b, int botones);

// Concrete colour of a system role, from a classic light-grey scheme.
QRgb colorDeSistema(int indice);

}  // namespace dibujos
