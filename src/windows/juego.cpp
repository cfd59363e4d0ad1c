// SPDX-License-Identifier: GPL-3.0-or-later
#include "juego.h"

#include "../content/contenido.h"
#include "../content/teclas.h"
#include "../content/textos.h"
#include "../core/senalar.h"
#include "accesibles.h"
#include "teclado.h"
#include "ventanas.h"
#include "verbos.h"

#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace interfaz {

using nucleo::Fotograma;
using nucleo::Mando;
using nucleo::Reloj;

Juego::Juego(Ventanas &ventanas, nucleo::Partida &partida)
    : tk::Ventana(ventanas.entorno),
      ventanas_(ventanas),
      controles_(dibujos::construir(dibujos::juego, this, ventanas.dibujos)),
      rotulos_(controles_.etiqueta("nombreCosa")),
      partida_(partida) {
    const dibujos::Controles &c = controles_;
    // In the layout's order: where two fall due together, the earlier one ticks first.
    for (size_t r = 0; r < relojes_.size(); ++r)
        relojes_[r] = std::make_unique<tk::Temporizador>(entorno(), dibujos::relojes[r].periodo,
                                                         [this, r] { partida_.tic(Reloj(r)); });
    for (size_t m = 0; m < mandos_.size(); ++m)
        mandos_[m] = c.imagen(dibujos::mandos[m]);

    escena_ = c.imagen("escena");
    frase_ = c.etiqueta("frase");
    prepararEtiquetas(c);
    mensajes_ = c.lista("mensajes");
    inventario_ = c.lista("inventario");
    anunciador_ = std::make_unique<Anunciador>(frase_, mensajes_, escena_, inventario_);
    // After the answers, Tab stops at each thing of the scene; the ring shows
    // which, over everything but the loading panel.
    escena_->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(mensajes_, escena_);
    anillo_ = new tk::Anillo(this);
    anillo_->setObjectName(QStringLiteral("anillo"));
    anillo_->stackUnder(control(Mando::Cargando));

    const nucleo::Mundo &mundo = ventanas_.mundo;
    // The corpse's control stands on its box in the scene.
    const nucleo::CajaVentana muerto = nucleo::cajaEnLaVentana(mundo.muerto.caja);
    control(Mando::Muerto)->colocar(muerto.izquierda, muerto.arriba, muerto.ancho(), muerto.alto());

    verbos_ = hacerVerbos(this, mundo.verbos, ventanas_.dibujos, lecturaLeft_);
    // The detective's frames and the verbs' looks are loaded with the window;
    // the backgrounds as play comes near them.
    for (const char *f : dibujos::fotogramas)
        dibujo(f);
    // The detective is only a picture: moves and clicks on him reach the
    // scene or the corpse beneath, as if he were not there.
    control(Mando::Detective)->setAttribute(Qt::WA_TransparentForMouseEvents);
    conectar();
    tomarTeclas();
    // The scene's paints and focus, and the window hidden or left.
    escena_->installEventFilter(this);
    installEventFilter(this);
    accesiblesPropios(this);
    centrar();
    partida_.observar([this](const nucleo::Momento &m) { pintar(m); });
}

// The hidden read-out, the place's name and the keys' help.
void Juego::prepararEtiquetas(const dibujos::Controles &c) {
    lecturaLeft_ = c.etiqueta("lecturaLeft");
    lecturaLeft_->setCaptionAlLeer([this] {
        const std::optional<nucleo::TwipsVentana> left = pintado_ ? pintado_->lectura : std::nullopt;
        return left ? nucleo::textoDeLectura(*left) : lecturaLeft_->text();
    });
    lugar_ = c.etiqueta("lugar");
    lugar_->setWordWrap(true);
    lugar_->setAlignment(Qt::AlignCenter);
    tk::Etiqueta *teclasDeAyuda = c.etiqueta("ayuda");
    teclasDeAyuda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

namespace {

// The scene control stands on the scene picture, at its size: its own twips
// are the scene's. The one way between them, each way.
nucleo::PuntoEscena enLaEscena(tk::PuntoDelControl p) { return {float(p.x), float(p.y)}; }
tk::CajaDelControl enLaImagen(const nucleo::Caja &k) {
    return {float(k.izquierda), float(k.derecha), float(k.arriba), float(k.abajo)};
}

}  // namespace

// Clicks and moves go to the rules; a screen reader reads the scene from them.
void Juego::conectar() {
    for (size_t i = 0; i < verbos_.size(); ++i)
        verbos_[i]->onClick = [this, i] { partida_.elegirVerbo(int(i)); };
    escena_->onMouseMove = [this](tk::PuntoDelControl p) { partida_.moverEnEscena(enLaEscena(p)); };
    escena_->onMouseDown = [this](tk::PuntoDelControl p) { partida_.pulsarEscena(enLaEscena(p)); };
    tk::Imagen *muerto = control(Mando::Muerto);
    muerto->onMouseMove = [this](tk::PuntoDelControl) { partida_.moverEnMuerto(); };
    muerto->onMouseDown = [this](tk::PuntoDelControl) { partida_.pulsarMuerto(); };
    control(Mando::FlechaDerecha)->onClick = [this] { partida_.flecha(nucleo::Lado::Derecha); };
    control(Mando::FlechaIzquierda)->onClick = [this] { partida_.flecha(nucleo::Lado::Izquierda); };
    control(Mando::Continuar)->onClick = [this] { partida_.continuar(); };
    control(Mando::Menu)->onClick = [this] { abrirMenu(); };
    inventario_->onClick = [this] { partida_.elegirObjeto(inventario_->listIndex()); };
    inventario_->onMover = [this] { objetoOido(); };
    EscenaDelJuego lectura;
    lectura.cosas = [this]() -> const std::vector<nucleo::CosaEnEscena> & { return momento().cosas; };
    lectura.lugar = [this] { return momento().lugar; };
    lectura.dicho = [this] { return anunciador_->dichoEnEscena(); };
    lectura.enFoco = [this] { return cosaEnFoco_; };
    lectura.pulsar = [this](int cosa) { pulsarCosa(cosa); };
    escenaAccesible(escena_, std::move(lectura));
}

// The rules outlive it: they tell no one once it is gone.
Juego::~Juego() { partida_.observar(nullptr); }

// Each key of the table asks the rules what it means, and does it.
void Juego::tomarTeclas() {
    std::vector<Teclado::Atajo> atajos;
    for (const contenido::Tecla &t : contenido::tabla(ventanas_.mundo.verbos))
        for (size_t i = 0; i < t.pulsar.size() && i < t.codigos.size(); ++i) {
            const bool mantenida = t.soltar != nucleo::Mandato::Nada;
            atajos.push_back({t.codigos[i], mantenida, [this, p = t.pulsar[i], s = t.soltar](bool suelta) {
                                  return tecla(suelta ? nucleo::Encargo{s} : p);
                              }});
        }
    teclado_ = std::make_unique<Teclado>(this, std::move(atajos));
}

bool Juego::eventFilter(QObject *objeto, QEvent *evento) {
    const QEvent::Type t = evento->type();
    if (objeto == escena_ && t == QEvent::Paint && adelantarTrasPintar_) {
        // The screens ahead are decoded once this paint is out, not during it.
        adelantarTrasPintar_ = false;
        // So is the hints' search, on a thread of its own.
        QTimer::singleShot(0, this, [this] {
            fondos().adelantar();
            pistas_.preparar();
        });
    } else if (objeto == this && (t == QEvent::WindowDeactivate || t == QEvent::Hide)) {
        partida_.mostrarNombres(false);  // its release would go to another window
    } else if (objeto == escena_ && t == QEvent::FocusIn &&
               static_cast<QFocusEvent *>(evento)->reason() == Qt::ActiveWindowFocusReason && cosaEnFoco_ >= 0) {
        // Back from a window on top, the thing still has the focus: a screen
        // reader hears so once the window has told of the scene.
        QTimer::singleShot(0, this, [this] { focoAccesible(escena_); });
    } else if (objeto == escena_ && t == QEvent::FocusOut) {
        // Another control took the focus: no thing keeps it. A window that
        // comes on top (the menu, a box) gives it back as it was.
        const Qt::FocusReason r = static_cast<QFocusEvent *>(evento)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            enfocarCosa(-1);
    }
    return tk::Ventana::eventFilter(objeto, evento);
}

// The inventory, the answers, then each thing of the scene, left to right,
// and back to the inventory; Shift+Tab the other way round.
bool Juego::focusNextPrevChild(bool adelante) {
    const int n = int(momento().cosas.size());
    const bool desdeLaEscena = focusWidget() == escena_;
    if (desdeLaEscena) {
        const int k = cosaEnFoco_ + (adelante ? 1 : -1);  // from none, Tab gives the first
        if (k >= 0 && k < n) {
            enfocarCosa(k);
            return true;
        }
    }
    // Out of the scene, no thing keeps the focus.
    if (!tk::Ventana::focusNextPrevChild(adelante))
        return false;
    if (focusWidget() == escena_ && !desdeLaEscena) {
        if (n == 0)
            return focusNextPrevChild(adelante);  // nothing to stop at
        enfocarCosa(adelante ? 0 : n - 1);
    } else if (focusWidget() == inventario_) {
        objetoOido();
    }
    return true;
}

void Juego::enfocarCosa(int k) {
    const std::vector<nucleo::CosaEnEscena> cosas = momento().cosas;  // the moves below paint another moment
    if (k < 0 || k >= int(cosas.size())) {
        const bool teniaCosa = cosaEnFoco_ >= 0;
        cosaEnFoco_ = -1;
        anillo_->hide();
        if (teniaCosa)
            focoAccesible(escena_);
        return;
    }
    if (focusWidget() != escena_)
        escena_->setFocus(Qt::OtherFocusReason);
    cosaEnFoco_ = k;
    const nucleo::CosaEnEscena &c = cosas[size_t(k)];
    anillo_->rodear(escena_, enLaImagen(c.caja));
    if (c.muerto)
        partida_.moverEnMuerto();
    else
        partida_.moverEnEscena({c.x, c.y});
    anunciador_->cosa(c.nombre, k + 1, int(cosas.size()));
    focoAccesible(escena_);
}

void Juego::enfocarObjeto(int fila) {
    if (fila < 0 || fila >= inventario_->count())
        return;
    if (focusWidget() != inventario_)
        inventario_->setFocus(Qt::OtherFocusReason);
    inventario_->setCurrentRow(fila, QItemSelectionModel::NoUpdate);
    objetoOido();
}

void Juego::objetoOido() {
    const int fila = inventario_->currentRow();
    if (fila >= 0 && fila < inventario_->count())
        anunciador_->objeto(inventario_->itemText(fila), fila + 1, inventario_->count());
}

void Juego::pulsarCosa(int k) { tecla({nucleo::Mandato::Pulsar, -1}, {nucleo::EnFoco::Donde::Escena, k}); }

void Juego::clicEnCosa(int k) {
    const nucleo::CosaEnEscena c = momento().cosas[size_t(k)];
    // With no sentence waiting he only walks there: a screen reader hears
    // what was pressed, as the tag names it.
    if (momento().espera != nucleo::Espera::Cosa)
        anunciador_->aviso(c.nombre);
    // At the pixel a click there lands on.
    partida_.pulsarCosa(k, {tk::alPixel(c.x), tk::alPixel(c.y)});
}

void Juego::mostrarTeclas() {
    partida_.mostrarNombres(false);  // Space's release would go to the box
    entorno().mensaje(this, contenido::ayuda(ventanas_.mundo.verbos), QString::fromUtf8(contenido::titulo));
}

QString Juego::descripcionAccesible() const {
    return QString::fromUtf8(contenido::ayudaJuego).replace(u'\n', QStringLiteral(". ")) + u'.';
}

bool Juego::tecla(const nucleo::Encargo &pedido) { return tecla(pedido, foco()); }

bool Juego::tecla(const nucleo::Encargo &pedido, const nucleo::EnFoco &foco) {
    const std::optional<nucleo::Encargo> e = partida_.queHace(pedido, foco);
    if (e)
        hacer(*e);
    return e.has_value();
}

nucleo::EnFoco Juego::foco() const {
    using D = nucleo::EnFoco::Donde;
    const QWidget *f = focusWidget();
    if (f == escena_)
        return {D::Escena, cosaEnFoco_};
    if (f == inventario_ && inventario_->currentRow() >= 0)
        return {D::Objeto};
    return {f == mensajes_ ? D::Mensajes : D::OtroControl};
}

void Juego::hacer(const nucleo::Encargo &e) {
    using M = nucleo::Mandato;
    switch (e.mandato) {
    case M::Nada:
    case M::Pulsar:
    case M::Dejar: break;  // the rules say what these mean
    case M::Verbo: partida_.elegirVerbo(e.fila); break;
    case M::Flecha: partida_.flecha(e.lado); break;
    case M::SinSalida: anunciador_->aviso(QString::fromUtf8(contenido::sinSalida)); break;
    case M::PulsarCosa: clicEnCosa(e.fila); break;
    case M::PulsarObjeto:
        inventario_->setCurrentRow(inventario_->currentRow());  // the ringed item, clicked
        inventario_->onClick();
        break;
    case M::Continuar: partida_.continuar(); break;
    case M::DeshacerFrase: partida_.deshacerFrase(); break;
    case M::TerminarConversacion: partida_.terminarConversacion(); break;
    case M::Menu: control(Mando::Menu)->onClick(); break;
    case M::Teclas: mostrarTeclas(); break;
    case M::Pista: pistas_.pedir(partida_); break;
    case M::VerNombres: partida_.mostrarNombres(true); break;
    case M::DejarDeVerNombres: partida_.mostrarNombres(false); break;
    }
}

// A new screen, or the corpse come or gone: no thing keeps the focus, so no
// thing renamed says it has it, and a screen reader knows the scene and its
// things by their new names before it hears of them. The focus stays where
// the player had it; only one on a thing of the screen left goes to the
// inventory (the corpse come or gone leaves it on the scene, on no thing). A
// screen reader hears where the detective now is, once, on the scene, and
// nothing more of where he was.
void Juego::cosasCambiadas(const QString &lugar) {
    const int cosa = std::exchange(cosaEnFoco_, -1);
    anillo_->hide();
    const bool otraPantalla = !lugar.isEmpty();
    if (otraPantalla)  // the things' new names told to a reader once the place is said
        anunciador_->llegada(lugar, momento().cosas, [this] { cosasAccesibles(escena_); });
    // The focus off the thing, and on the item it goes to, before anything
    // is renamed: a reader that asks who has the focus as it hears a new name
    // has heard the thing lose it, and no renamed thing says it has it.
    if (cosa >= 0 && otraPantalla && focusWidget() == escena_) {
        inventario_->setFocus(Qt::OtherFocusReason);
        inventario_->focoEnLaFila();
        objetoOido();
    } else if (cosa >= 0) {
        focoAccesible(escena_);
    }
    if (!otraPantalla)
        cosasAccesibles(escena_);
}

void Juego::ponerNombres(const std::vector<nucleo::Nombre> &lista) { rotulos_.poner(lista); }

// Stretched to the scene's pixels: the scene then paints it as it is.
dibujos::Medida Juego::medidaDeEscena() const {
    const qreal dpr = devicePixelRatioF();
    return {escena_->size() * dpr, dpr};
}

QPixmap Juego::dibujo(const char *archivo) { return ventanas_.dibujos.dibujo(archivo); }

QPixmap Juego::fondo(int pantalla) { return fondos().fondo(pantalla, medidaDeEscena()); }

dibujos::Almacen &Juego::fondos() { return ventanas_.dibujos; }

QPixmap Juego::fotograma(Fotograma f) { return dibujo(dibujos::fotogramas[size_t(f)]); }

tk::Imagen *Juego::control(Mando m) const { return mandos_[size_t(m)]; }

void Juego::alCargar() {
    // Once the window is up, the inventory has the focus with its first item
    // chosen. Loaded while hidden (the menu's visibility buttons), nothing is
    // chosen.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        if (inventario_->count() > 0)
            inventario_->setCurrentRow(0);
        inventario_->setFocus();
    });
    partida_.empezar();
}

// The game stays on screen with its state and timers; the menu's play button
// (or Escape) hides the menu again, and a screen reader hears where the
// detective is, with the focus back where it was.
void Juego::abrirMenu() {
    partida_.mostrarNombres(false);  // Space's release would go to the menu
    entorno().mostrarModal(&ventanas_.ventanaDelMenu());
    if (!entorno().terminado() && isVisible())
        anunciador_->lugar(momento().lugar, int(momento().cosas.size()));
}

void Juego::pintar(const nucleo::Momento &ahora) {
    const std::optional<nucleo::Momento> previo = std::exchange(pintado_, ahora);
    const nucleo::Momento *antes = previo ? &*previo : nullptr;
    const auto cambia = [&](auto campo) { return !antes || antes->*campo != ahora.*campo; };
    if (cambia(&nucleo::Momento::llegadas) && ahora.pantalla > 0)
        pintarFondo(ahora.pantalla);
    pintarDetective(ahora, antes);
    for (size_t m = 0; m < mandos_.size(); ++m)
        if (!antes || antes->mandos[m] != ahora.mandos[m])
            mandos_[m]->setVisible(ahora.mandos[m]);
    if (cambia(&nucleo::Momento::verbos))
        for (tk::Imagen *v : verbos_)
            v->setVisible(ahora.verbos);
    if (cambia(&nucleo::Momento::verbo)) {
        const std::vector<nucleo::Verbo> &verbos = ventanas_.mundo.verbos;
        if (antes && antes->verbo >= 0)
            verbos_[size_t(antes->verbo)]->setPicture(dibujo(verbos[size_t(antes->verbo)].apagado));
        if (ahora.verbo >= 0)
            verbos_[size_t(ahora.verbo)]->setPicture(dibujo(verbos[size_t(ahora.verbo)].encendido));
    }
    if (cambia(&nucleo::Momento::frase))
        frase_->setCaption(ahora.frase);
    pintarMensajes(ahora, antes);
    pintarObjetos(ahora, antes);
    if (cambia(&nucleo::Momento::muestra) && ahora.muestra)
        rotulos_.muestra(*ahora.muestra);
    if (cambia(&nucleo::Momento::nombres))
        ponerNombres(ahora.nombres);
    for (size_t r = 0; r < relojes_.size(); ++r)
        if (!antes || antes->relojes[r] != ahora.relojes[r])
            relojes_[r]->setEnabled(ahora.relojes[r]);
    anunciador_->cambio(antes ? *antes : nucleo::Momento{}, ahora);
    if (cambia(&nucleo::Momento::pantalla) || cambia(&nucleo::Momento::cosas))
        cosasCambiadas(antes && antes->pantalla != ahora.pantalla ? ahora.lugar : QString());
    // The place's name stays on show while he is there, as the hints name it;
    // renamed once the focus is off the thing of the screen left.
    if (cambia(&nucleo::Momento::lugar)) {
        lugar_->setCaption(ahora.lugar);
        lugar_->setVisible(!ahora.lugar.isEmpty());
    }
    if (antes && ahora.fines > antes->fines)
        abrirFin();
}

// Only his Top or Left changed moves him; each frame is taken from the store
// once, and set only where the sprite shows another.
void Juego::pintarDetective(const nucleo::Momento &ahora, const nucleo::Momento *antes) {
    tk::Imagen *d = control(Mando::Detective);
    if (!antes || antes->top != ahora.top || antes->left != ahora.left) {
        if (d->topTwips() != ahora.top)
            d->setTop(ahora.top);
        d->setLeft(ahora.left);
    }
    QPixmap &f = fotogramas_[size_t(ahora.fotograma)];
    if (f.isNull())
        f = fotograma(ahora.fotograma);
    if (d->picture().cacheKey() != f.cacheKey())
        d->setPicture(f);
}

// A new answer starts at its first line, whatever was scrolled before; lines
// added to the one on show go below it.
void Juego::pintarMensajes(const nucleo::Momento &ahora, const nucleo::Momento *antes) {
    const bool otra = !antes || antes->respuestas != ahora.respuestas ||
                      antes->mensajes.size() > ahora.mensajes.size() ||
                      !std::equal(antes->mensajes.begin(), antes->mensajes.end(), ahora.mensajes.begin());
    size_t desde = otra ? 0 : antes->mensajes.size();
    if (otra) {
        mensajes_->clear();
        mensajes_->scrollToTop();
    }
    for (; desde < ahora.mensajes.size(); ++desde)
        mensajes_->addItem(ahora.mensajes[desde].texto);
    if (otra || antes->color != ahora.color)  // each answer in its speaker's colour
        mensajes_->setForeColor(ahora.color == nucleo::Color::Blanco ? QColor(255, 255, 255) : QColor(255, 0, 0));
}

// Items taken leave the others where they were, the choice staying; an item
// added below the rows on show scrolls into view.
void Juego::pintarObjetos(const nucleo::Momento &ahora, const nucleo::Momento *antes) {
    if (antes && antes->objetos == ahora.objetos)
        return;
    const nucleo::CambioDeLista c = nucleo::cambioDeLista(antes ? antes->objetos : QStringList{}, ahora.objetos);
    for (int fila : c.quitar)
        inventario_->removeItem(fila);
    if (c.vaciar)
        inventario_->clear();
    for (const QString &o : c.anadir) {
        inventario_->addItem(o);
        inventario_->mostrarFila(inventario_->count() - 1);
    }
}

// An opaque background covers the whole scene: what lies beneath it is not
// painted again on every step of a walk.
void Juego::pintarFondo(int pantalla) {
    const QPixmap d = fondos().mostrar(pantalla, medidaDeEscena());
    escena_->setPicture(d);
    escena_->setAttribute(Qt::WA_OpaquePaintEvent, !d.isNull() && !d.hasAlphaChannel());
    adelantarTrasPintar_ = true;
}

// Modal over the game; told once it shows.
void Juego::abrirFin() {
    tk::Ventana &ventana = ventanas_.ventanaDelFin();
    anunciador_->ventana(&ventana, ventana.descripcionAccesible());
    ventana.entorno().mostrarModal(&ventana);
}

}  // namespace interfaz
