// SPDX-License-Identifier: GPL-3.0-or-later
#include "juego.h"

#include "../content/contenido.h"
#include "aplicacion.h"
#include "primero.h"
#include "yasta.h"

#include <QColor>
#include <QTimer>

using nucleo::Fotograma;
using nucleo::Mando;
using nucleo::Reloj;

// What the rules ask of the game window, done to its controls.
class Juego::Salida final : public nucleo::Vista {
public:
    explicit Salida(Juego &j) : j_(j) {}

    void fondo(int pantalla) override { j_.escena->setPicture(j_.fondo(pantalla)); }
    void detective(float left, float top) override {
        if (j_.detective->top() != top)
            j_.detective->setTop(top);
        j_.detective->setLeft(left);
    }
    void fotograma(Fotograma f) override { j_.detective->setPicture(j_.fotograma(f)); }
    void mostrar(Mando m, bool visible) override { j_.control(m)->setVisible(visible); }
    void verbosVisibles(bool visibles) override {
        for (tk::Imagen *v : j_.verbos)
            v->setVisible(visibles);
    }
    void verbo(int i, bool encendido) override {
        const nucleo::Verbo &v = j_.partida_.mundo().verbos[size_t(i)];
        j_.verbos[size_t(i)]->setPicture(j_.dibujo(encendido ? v.encendido : v.apagado));
    }
    void frase(const QString &texto) override { j_.frase->setCaption(texto); }
    void borrarMensajes() override { j_.mensajes->clear(); }
    void escribir(const QString &linea) override { j_.mensajes->addItem(linea); }
    void color(nucleo::Color c) override {
        j_.mensajes->setForeColor(c == nucleo::Color::Blanco ? QColor(255, 255, 255) : QColor(255, 0, 0));
    }
    void objetoAnadido(const QString &nombre) override { j_.inventario->addItem(nombre); }
    void objetoQuitado(int fila) override { j_.inventario->removeItem(fila); }
    void muestra(const nucleo::Muestra &m) override {
        j_.nombreCosa->setVisible(m.visible);
        j_.nombreCosa->setLeft(m.left);
        j_.nombreCosa->setTop(m.top);
        j_.nombreCosa->setCaption(m.texto);
    }
    void lectura(const QString &texto) override { j_.lecturaLeft->setCaption(texto); }
    void reloj(Reloj r, bool encendido) override { j_.reloj(r).setEnabled(encendido); }
    void fin() override { tk::mostrarModal(&j_.app_.yasta()); }

private:
    Juego &j_;
};

Juego::Juego(Aplicacion &app)
    : app_(app),
      controles_(disenos::construir(disenos::juego, this)),
      salida_(std::make_unique<Salida>(*this)),
      partida_(contenido::mundo(), app.ajustes(), *salida_) {
    const disenos::Ventana &d = disenos::juego;
    const disenos::Controles &c = controles_;
    auto reloj = [&](const char *nombre, Reloj r) {
        return std::make_unique<tk::Temporizador>(disenos::periodo(d, nombre), [this, r] { partida_.tic(r); });
    };
    // In the layout's order: where two fall due together, the earlier one ticks first.
    relojFlechaIzquierda = reloj("relojFlechaIzquierda", Reloj::FlechaIzquierda);
    relojFlechaDerecha = reloj("relojFlechaDerecha", Reloj::FlechaDerecha);
    relojPasosIzquierda = reloj("relojPasosIzquierda", Reloj::FotogramasIzquierda);
    relojPasosDerecha = reloj("relojPasosDerecha", Reloj::FotogramasDerecha);
    relojPaseo = reloj("relojPaseo", Reloj::Paseo);

    escena = c.imagen("escena");
    detective = c.imagen("detective");
    muerto = c.imagen("muerto");
    cargando = c.imagen("cargando");
    flechaDerecha = c.imagen("flechaDerecha");
    flechaIzquierda = c.imagen("flechaIzquierda");
    botonContinuar = c.imagen("botonContinuar");
    botonMenu = c.imagen("botonMenu");
    frase = c.etiqueta("frase");
    nombreCosa = c.etiqueta("nombreCosa");
    lecturaLeft = c.etiqueta("lecturaLeft");
    mensajes = c.lista("mensajes");
    inventario = c.lista("inventario");

    const nucleo::Mundo &mundo = partida_.mundo();
    for (int i = 0; i < int(mundo.verbos.size()); ++i) {
        const nucleo::Verbo &v = mundo.verbos[size_t(i)];
        tk::Imagen *boton = c.imagen(v.boton);
        boton->onClick = [this, i] { partida_.elegirVerbo(i); };
        verbos.push_back(boton);
        dibujo(v.encendido);
    }
    // Every picture the game may show is loaded with the window.
    for (const nucleo::Pantalla &p : mundo.pantallas)
        dibujo(p.fondo);
    for (Fotograma f :
         {Fotograma::ParadoDerecha, Fotograma::ZancadaDerecha, Fotograma::ParadoIzquierda, Fotograma::ZancadaIzquierda})
        fotograma(f);

    // The detective is only a picture: moves and clicks on him reach the
    // scene or the corpse beneath, as if he were not there.
    detective->setAttribute(Qt::WA_TransparentForMouseEvents);
    escena->onMouseMove = [this](int, int, float x, float y) { partida_.moverEnEscena(x, y); };
    escena->onMouseDown = [this](int, int, float x, float y) { partida_.pulsarEscena(x, y); };
    muerto->onMouseMove = [this](int, int, float, float) { partida_.moverEnMuerto(); };
    muerto->onMouseDown = [this](int, int, float, float) { partida_.pulsarMuerto(); };
    flechaDerecha->onClick = [this] { partida_.flecha(nucleo::Lado::Derecha); };
    flechaIzquierda->onClick = [this] { partida_.flecha(nucleo::Lado::Izquierda); };
    botonContinuar->onClick = [this] { partida_.continuar(); };
    botonMenu->onClick = [this] { abrirMenu(); };
    inventario->onClick = [this] { partida_.elegirObjeto(inventario->listIndex()); };
    centrar();
}

Juego::~Juego() = default;

tk::Temporizador &Juego::reloj(Reloj r) const {
    switch (r) {
    case Reloj::FlechaIzquierda: return *relojFlechaIzquierda;
    case Reloj::FlechaDerecha: return *relojFlechaDerecha;
    case Reloj::FotogramasIzquierda: return *relojPasosIzquierda;
    case Reloj::FotogramasDerecha: return *relojPasosDerecha;
    case Reloj::Paseo: break;
    }
    return *relojPaseo;
}

QPixmap Juego::fondo(int pantalla) {
    const nucleo::Pantalla *p = partida_.mundo().pantalla(pantalla);
    return p ? dibujo(p->fondo) : QPixmap();
}

QPixmap Juego::fotograma(Fotograma f) {
    switch (f) {
    case Fotograma::ParadoDerecha: return dibujo("prota1");
    case Fotograma::ZancadaDerecha: return dibujo("prota2");
    case Fotograma::ParadoIzquierda: return dibujo("prota3");
    case Fotograma::ZancadaIzquierda: break;
    }
    return dibujo("prota4");
}

tk::Imagen *Juego::control(Mando m) const {
    switch (m) {
    case Mando::FlechaDerecha: return flechaDerecha;
    case Mando::FlechaIzquierda: return flechaIzquierda;
    case Mando::Muerto: return muerto;
    case Mando::Continuar: return botonContinuar;
    case Mando::Menu: return botonMenu;
    case Mando::Cargando: return cargando;
    case Mando::Detective: break;
    }
    return detective;
}

void Juego::alCargar() {
    // Once the window is up, the inventory takes the focus with its first item
    // chosen. Loaded while hidden (the menu's visibility buttons), it is not.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && inventario->count() > 0) {
            inventario->setCurrentRow(0);
            inventario->setFocus();
        }
    });
    partida_.empezar();
}

// The game stays on screen with its state and timers; the menu's play button
// hides the menu again.
void Juego::abrirMenu() { tk::mostrarModal(&app_.primero()); }
