// SPDX-License-Identifier: GPL-3.0-or-later
#include "partida.h"

#include "senalar.h"

#include <algorithm>
#include <iterator>

namespace nucleo {

// One action of the player or the clock, however many steps it takes: as
// the outermost ends, what follows from the state is worked out anew and the
// window is told the moment it leaves, if it changed.
class Partida::Turno {
public:
    explicit Turno(Partida &p) : p_(p) { ++p_.turnos_; }
    ~Turno() {
        if (--p_.turnos_ == 0)
            p_.publicar();
    }
    Turno(const Turno &) = delete;
    Turno &operator=(const Turno &) = delete;

private:
    Partida &p_;
};

Partida::Partida(const Mundo &mundo, const Ajustes &ajustes)
    : mundo_(mundo), paseo_(mundo, estado_, ajustes), interprete_(mundo, azar_), conversacion_(*this) {}

void Partida::observar(std::function<void(const Momento &)> alCambiar) {
    alCambiar_ = std::move(alCambiar);
    contado_ = momento();
    if (alCambiar_)
        alCambiar_(contado_);
}

// Told once the window has its moment: an action it starts (the end
// window's loop) tells its own.
void Partida::publicar() {
    refrescar();
    if (!alCambiar_)
        return;
    Momento ahora = momento();
    if (ahora == contado_)
        return;
    contado_ = std::move(ahora);
    const Momento copia = contado_;
    alCambiar_(copia);
}

Momento Partida::momento() const {
    Momento m;
    m.pantalla = estado_.pantalla;
    m.llegadas = llegadas_;
    m.lugar = estado_.pantalla > 0 ? lugar() : QString();
    m.cosas = cosas_;
    const bool charla = conversacion_.enCurso();
    m.mandos[size_t(Mando::FlechaDerecha)] = flechaVisible(Lado::Derecha);
    m.mandos[size_t(Mando::FlechaIzquierda)] = flechaVisible(Lado::Izquierda);
    m.mandos[size_t(Mando::Muerto)] = estado_.muerto;
    m.mandos[size_t(Mando::Continuar)] = charla;
    m.mandos[size_t(Mando::Menu)] = empezada_ && !charla;
    m.mandos[size_t(Mando::Cargando)] = paseo_.cargando();
    m.mandos[size_t(Mando::Detective)] = paseo_.visible();
    m.left = paseo_.left();
    m.top = paseo_.top();
    m.fotograma = paseo_.fotograma();
    m.lectura = paseo_.lectura();
    m.verbos = !charla;
    m.verbo = verboEncendido_;
    m.frase = frase_.texto();
    m.espera = charla ? Espera::Paso : frase_.espera() ? Espera::Cosa : Espera::Nada;
    m.mensajes = mensajes_;
    m.color = color_;
    m.hablante = hablante_;
    m.respuestas = respuestas_;
    m.aparte = aparte_;
    m.apartes = apartes_;
    m.objetos = estado_.objetos.nombres();
    m.dados = dados_;
    if (muestraPuesta_)
        m.muestra = muestra_;
    m.nombres = nombres_;
    m.fines = fines_;
    m.relojes = paseo_.relojes();
    return m;
}

// The arrows come with the first screen, where it has exits.
void Partida::empezar() {
    Turno turno(*this);
    empezada_ = true;
    paseo_.ver(true);
    const Inicio &inicio = mundo_.inicio;
    escribir({inicio.mensaje});
    paseo_.empezar(inicio);
    llegar({inicio.pantalla, inicio.left});
    guardarObjeto(QString::fromUtf8(inicio.objeto));
}

Situacion Partida::situacion() const {
    QStringList marcas(estado_.marcas.begin(), estado_.marcas.end());
    marcas.sort();
    return {estado_.pantalla, estado_.objetos.nombres(), marcas, estado_.muerto};
}

void Partida::situar(const Situacion &s) {
    Turno turno(*this);
    deshacerFrase();
    TwipsVentana left = paseo_.left();
    if (const Pantalla *p = mundo_.pantalla(s.pantalla))
        left = std::clamp(left, p->limites.izquierda, p->limites.derecha);
    llegar({s.pantalla, left});
    if (s.objetos != estado_.objetos.nombres()) {
        while (estado_.objetos.cuantos() > 0)
            estado_.objetos.quitar(estado_.objetos.en(estado_.objetos.cuantos() - 1));
        for (const QString &o : s.objetos)
            estado_.objetos.dar(o);
    }
    estado_.marcas = QSet<QString>(s.marcas.begin(), s.marcas.end());
    estado_.muerto = s.muerto;
}

void Partida::colocarDetective(TwipsVentana left, TwipsVentana top) {
    Turno turno(*this);
    paseo_.colocar(left, top);
}

void Partida::mostrar(Mando m, bool visible) {
    Turno turno(*this);
    if (m == Mando::Muerto)
        estado_.muerto = visible;
    else if (m == Mando::Detective)
        paseo_.ver(visible);
}

void Partida::apagarVerbos() { verboEncendido_ = -1; }

// A verb starts a new sentence and clears the messages. During a
// conversation the verbs give way to the continue button.
void Partida::elegirVerbo(int i) {
    if (i < 0 || i >= int(mundo_.verbos.size()) || conversacion_.enCurso())
        return;
    Turno turno(*this);
    frase_.empezar(mundo_.verbos[size_t(i)]);
    borrarMensajes();
    verboEncendido_ = i;
}

void Partida::nombrar(const QString &nombre, bool cierra) {
    frase_.nombrar(nombre, cierra);
    if (frase_.completa())
        ejecutarFrase();
}

// Items never complete a sentence by themselves: "Usar " and an item waits
// for a second thing.
void Partida::elegirObjeto(int fila) {
    Turno turno(*this);
    apagarVerbos();
    if (frase_.espera())
        nombrar(estado_.objetos.en(fila));
}

void Partida::ponerMuestra(const QString &texto, TwipsVentana left, TwipsVentana top, bool visible) {
    muestra_ = {texto, left, top, visible};
    muestraPuesta_ = true;
}

// Scene coordinates are used as window coordinates: the tag sits a little below the pointer.
void Partida::moverEnEscena(PuntoEscena p) {
    Turno turno(*this);
    const QString nombre = cosaEn(mundo_.pantalla(estado_.pantalla), p.x, p.y).nombre;
    ponerMuestra(nombre, TwipsVentana(float(p.x)), TwipsVentana(float(p.y + 400)), !nombre.isEmpty());
}

void Partida::pulsarEscena(PuntoEscena p) {
    Turno turno(*this);
    paseo_.caminarHacia(p.x);
    if (!frase_.espera())
        return;
    const Hallazgo h = cosaEn(mundo_.pantalla(estado_.pantalla), p.x, p.y);
    if (h.nombre.isEmpty())
        return;
    // Placed before the command, which may enter another screen and hide it.
    ponerMuestra(h.nombre, TwipsVentana(float(p.x)), TwipsVentana(float(p.y + 400)), true);
    nombrar(h.nombre, h.cierra);
}

// On another screen the last thing's name goes until the pointer names another.
void Partida::ocultarMuestra() {
    if (muestra_.visible)
        ponerMuestra(muestra_.texto, muestra_.left, muestra_.top, false);
}

void Partida::muestraEnElMuerto() {
    ponerMuestra(muestra_.texto, mundo_.muerto.muestraX, mundo_.muerto.muestraY, true);
}

void Partida::moverEnMuerto() {
    Turno turno(*this);
    muestra_.texto = QString::fromUtf8(mundo_.muerto.nombre);
    muestraEnElMuerto();
}

void Partida::pulsarMuerto() {
    Turno turno(*this);
    apagarVerbos();
    paseo_.caminarAlMuerto();
    if (!frase_.espera())
        return;
    muestraEnElMuerto();  // the text stays as the last move left it
    nombrar(QString::fromUtf8(mundo_.muerto.nombre));
}

void Partida::pulsarCosa(int k, PuntoEscena alPixel) {
    if (k < 0 || k >= int(cosas_.size()))
        return;
    const CosaEnEscena c = cosas_[size_t(k)];  // the press may change them
    if (c.muerto) {
        pulsarMuerto();
        return;
    }
    const bool laNombra = cosaEn(mundo_.pantalla(estado_.pantalla), alPixel.x, alPixel.y).nombre == c.nombre;
    pulsarEscena(laNombra ? alPixel : PuntoEscena{c.x, c.y});
}

bool Partida::flechaVisible(Lado lado) const {
    const Pantalla *p = mundo_.pantalla(estado_.pantalla);
    return p && !conversacion_.enCurso() && (lado == Lado::Derecha ? p->adelante : p->atras).destino != 0;
}

// Only an arrow on show can be pressed.
void Partida::flecha(Lado lado) {
    if (!flechaVisible(lado))
        return;
    Turno turno(*this);
    apagarVerbos();
    paseo_.flecha(lado);
}

void Partida::cruzar(Lado lado) {
    if (!flechaVisible(lado))
        return;
    Turno turno(*this);
    apagarVerbos();
    if (const std::optional<Llegada> l = paseo_.cruzar(lado))
        llegar(*l);
}

// The detective's own line: in his colour, whoever spoke last.
void Partida::decirAparte(const QString &texto, bool borrando) {
    Turno turno(*this);
    if (conversacion_.enCurso()) {
        aparte_ = texto;
        ++apartes_;
        return;
    }
    if (borrando)
        borrarMensajes();
    color_ = Color::Blanco;
    mensajes_.push_back({texto, color_});
}

void Partida::decir(int verbo, const QStringList &nombres) {
    if (verbo < 0 || verbo >= int(mundo_.verbos.size()))
        return;
    Turno turno(*this);
    elegirVerbo(verbo);
    for (int i = 0; i < nombres.size() && frase_.espera(); ++i)
        nombrar(nombres[i], i == nombres.size() - 1);
}

void Partida::continuar() {
    Turno turno(*this);
    conversacion_.continuar();
}

bool Partida::deshacerFrase() {
    if (!frase_.espera())
        return false;
    Turno turno(*this);
    apagarVerbos();
    frase_.deshacer();
    return true;
}

std::optional<Encargo> Partida::queHace(const Encargo &tecla, const EnFoco &foco) const {
    using D = EnFoco::Donde;
    const bool charla = conversacion_.enCurso();
    switch (tecla.mandato) {
    case Mandato::Verbo: return charla ? Encargo{} : tecla;
    case Mandato::Flecha:
        if (foco.donde == D::Mensajes)
            return std::nullopt;
        if (charla)
            return Encargo{};
        if (!flechaVisible(tecla.lado))
            return Encargo{Mandato::SinSalida, -1, tecla.lado};
        return tecla;
    case Mandato::Pulsar:
        if (charla)
            return Encargo{Mandato::Continuar};
        if (foco.donde == D::Objeto)
            return Encargo{Mandato::PulsarObjeto};
        if (foco.donde != D::Escena)
            return std::nullopt;
        if (foco.cosa < 0 || foco.cosa >= int(cosas_.size()))
            return Encargo{};
        return Encargo{Mandato::PulsarCosa, foco.cosa};
    case Mandato::VerNombres: return Encargo{charla ? Mandato::Continuar : Mandato::VerNombres};
    case Mandato::Dejar:
        if (frase_.espera())
            return Encargo{Mandato::DeshacerFrase};
        if (charla)
            return Encargo{Mandato::TerminarConversacion};
        return Encargo{empezada_ ? Mandato::Menu : Mandato::Nada};
    default: return tecla;
    }
}

bool Partida::terminarConversacion() {
    if (!conversacion_.enCurso())
        return false;
    Turno turno(*this);
    conversacion_.terminar();
    return true;
}

void Partida::tic(Reloj r) {
    Turno turno(*this);
    if (const std::optional<Llegada> l = paseo_.tic(r))  // onto another screen
        llegar(*l);
}

// Every arrival, by an arrow, a door or a set-up: the walker's part (every
// walk over, where he stands, the screen and its way in's controls), the
// last thing's name gone until the pointer names another, and the screen
// counted as seen. The things there are worked out once the action is over
// (refrescarCosas).
void Partida::llegar(const Llegada &l) {
    ++llegadas_;
    paseo_.llegar(l);
    ocultarMuestra();
    if (mundo_.pantalla(l.pantalla))
        vistas_ << l.pantalla;
}

QString Partida::lugar() const {
    const Pantalla *p = mundo_.pantalla(estado_.pantalla);
    return p && p->lugar ? QString::fromUtf8(p->lugar) : QString::fromUtf8(mundo_.sinLugar).arg(estado_.pantalla);
}

void Partida::verDetective(bool visible) { mostrar(Mando::Detective, visible); }

void Partida::mostrarNombres(bool pedidos) {
    Turno turno(*this);
    nombresPedidos_ = pedidos;
}

// Once every action is over: what follows from the screen, the corpse and
// the conversation, worked out anew.
void Partida::refrescar() {
    refrescarNombres();
    refrescarCosas();
}

void Partida::refrescarNombres() {
    if (!nombresPedidos_ || conversacion_.enCurso()) {
        nombres_.clear();
        return;
    }
    nombres_ = nombresEn(mundo_.pantalla(estado_.pantalla), estado_.muerto ? &mundo_.muerto : nullptr);
}

// On entering a screen with the corpse, the screen and the corpse together.
// Worked out anew only when one of them changed, not on every tick of a walk.
void Partida::refrescarCosas() {
    const int aqui = estado_.pantalla;
    const bool conMuerto = estado_.muerto;
    if (aqui == pantallaContada_ && conMuerto == muertoContado_)
        return;
    pantallaContada_ = aqui;
    muertoContado_ = conMuerto;
    cosas_ = cosasEnEscena(mundo_.pantalla(aqui), conMuerto ? &mundo_.muerto : nullptr);
}

void Partida::ejecutarFrase() {
    apagarVerbos();
    ejecutar(interprete_.responder(frase_.texto(), estado_));
}

// The answer replaces the messages. A row then does what its fields ask, in
// this order, each step only where its field is set:
//   1. pantalla: the detective enters it, standing at `llegada`, the walk
//      over; with `conMuerto` the corpse shows there;
//   2. blanco: the lines come in white;
//   3. lineas: written;
//   4. marca: the story flag is set;
//   5. quitar: the item goes from the inventory;
//   6. dar: the item comes (Mundo::yaLoTienes replaces the lines where it is held);
//   7. charla: the conversation starts (its first step clears the messages);
//   8. gana: the names go and the end window opens over the game.
// The content's check refuses the steps that would undo or hide another's.
void Partida::ejecutar(const Respuesta &r) {
    borrarMensajes();
    const Orden *o = r.orden;
    if (!o) {
        escribir(r.lineas);
        return;
    }
    if (o->pantalla) {
        llegar({o->pantalla, o->llegada});
        if (o->conMuerto)
            estado_.muerto = true;
    }
    if (o->blanco)
        color(Color::Blanco);
    escribir(r.lineas);
    if (o->marca)
        marcar(o->marca);
    if (o->quitar)
        estado_.objetos.quitar(QString::fromUtf8(o->quitar));
    if (o->dar)
        darObjeto(o->dar);
    if (r.charla)
        conversacion_.empezar(*r.charla);
    if (o->gana) {
        nombresPedidos_ = false;  // the end window takes the keyboard
        ++fines_;
    }
}

// An item held already is not given again: that answer replaces the lines just written.
bool Partida::guardarObjeto(const QString &nombre) {
    Turno turno(*this);
    if (!estado_.objetos.dar(nombre)) {
        borrarMensajes();
        mensajes_.push_back({QString::fromUtf8(mundo_.yaLoTienes), color_});
        return false;
    }
    return true;
}

// An answer begins: whoever says it is named anew.
void Partida::borrarMensajes() {
    mensajes_.clear();
    hablante_.clear();
    ++respuestas_;
}
void Partida::color(Color c) { color_ = c; }

void Partida::habla(Habla quien) {
    const Charla *c = conversacion_.charla();
    const char *nombre = quien == Habla::Detective ? mundo_.detective : c ? c->otro : nullptr;
    hablante_ = nombre ? QString::fromUtf8(nombre) : QString();
}

void Partida::escribir(const std::vector<const char *> &lineas) {
    std::transform(lineas.begin(), lineas.end(), std::back_inserter(mensajes_), [this](const char *l) {
        return Mensaje{QString::fromUtf8(l), color_};
    });
}

// The verbs, the arrows and the menu button give way to the continue button
// while the conversation runs: they follow it (momento).
void Partida::ceder(bool) {}

// Given by play, a command or a conversation: told as such.
void Partida::darObjeto(const char *nombre) {
    Turno turno(*this);
    const QString n = QString::fromUtf8(nombre);
    if (guardarObjeto(n))
        dados_ << n;
}
void Partida::marcar(const char *marca) { estado_.marcar(marca); }

}  // namespace nucleo
