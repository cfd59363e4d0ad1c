// SPDX-License-Identifier: GPL-3.0-or-later
#include "partida.h"

#include "senalar.h"

#include <algorithm>

namespace nucleo {

Partida::Partida(const Mundo &mundo, const Ajustes &ajustes, Vista &vista)
    : mundo_(mundo),
      mandos_(vista),
      paseo_(mundo, estado_, ajustes, mandos_),
      interprete_(mundo, azar_),
      conversacion_(*this) {}

void Partida::empezar() {
    // Only the menu button and the detective; the arrows come back where the
    // first screen has exits.
    for (int i = 0; i < kMandos; ++i)
        mandos_.mostrar(Mando(i), Mando(i) == Mando::Menu || Mando(i) == Mando::Detective);
    const Inicio &inicio = mundo_.inicio;
    mandos_.escribir(QString::fromUtf8(inicio.mensaje));
    paseo_.empezar(inicio);
    llegar({inicio.pantalla, inicio.left});
    guardarObjeto(QString::fromUtf8(inicio.objeto));
    refrescar();
}

Situacion Partida::situacion() const {
    QStringList marcas(estado_.marcas.begin(), estado_.marcas.end());
    marcas.sort();
    return {estado_.pantalla, estado_.objetos.nombres(), marcas, mandos_.visible(Mando::Muerto)};
}

void Partida::situar(const Situacion &s) {
    deshacerFrase();
    TwipsVentana left = paseo_.left();
    if (const Pantalla *p = mundo_.pantalla(s.pantalla))
        left = std::clamp(left, p->limites.izquierda, p->limites.derecha);
    llegar({s.pantalla, left});
    if (s.objetos != estado_.objetos.nombres()) {
        while (estado_.objetos.cuantos() > 0)
            mandos_.objetoQuitado(estado_.objetos.quitar(estado_.objetos.en(estado_.objetos.cuantos() - 1)));
        for (const QString &o : s.objetos)
            if (estado_.objetos.dar(o))
                mandos_.objetoAnadido(o);
    }
    estado_.marcas = QSet<QString>(s.marcas.begin(), s.marcas.end());
    if (s.muerto != mandos_.visible(Mando::Muerto))
        mandos_.mostrar(Mando::Muerto, s.muerto);
    refrescar();
}

void Partida::colocarDetective(TwipsVentana left, TwipsVentana top) {
    paseo_.colocar(left, top);
    refrescar();
}

void Partida::mostrar(Mando m, bool visible) {
    mandos_.mostrar(m, visible);
    refrescar();
}

// The window starts with every verb off, and at most one is ever lit: only
// that one is put out.
void Partida::apagarVerbos() {
    if (verboEncendido_ < 0)
        return;
    mandos_.verbo(std::exchange(verboEncendido_, -1), false);
}

// A verb starts a new sentence and clears the messages. During a
// conversation the verbs give way to the continue button.
void Partida::elegirVerbo(int i) {
    if (i < 0 || i >= int(mundo_.verbos.size()) || conversacion_.enCurso())
        return;
    const bool otro = i != verboEncendido_;
    if (otro)
        apagarVerbos();
    frase_.empezar(mundo_.verbos[size_t(i)]);
    mandos_.frase(frase_.texto());
    mandos_.borrarMensajes();
    if (otro)
        mandos_.verbo(i, true);
    verboEncendido_ = i;
}

void Partida::nombrar(const QString &nombre, bool cierra) {
    frase_.nombrar(nombre, cierra);
    mandos_.frase(frase_.texto());
    if (frase_.completa())
        ejecutarFrase();
}

// Items never complete a sentence by themselves: "Usar " and an item waits
// for a second thing.
void Partida::elegirObjeto(int fila) {
    apagarVerbos();
    if (frase_.espera())
        nombrar(estado_.objetos.en(fila));
    refrescar();
}

void Partida::ponerMuestra(const QString &texto, TwipsVentana left, TwipsVentana top, bool visible) {
    muestra_ = {texto, left, top, visible};
    mandos_.muestra(muestra_);
}

// Scene coordinates are used as window coordinates: the tag sits a little below the pointer.
void Partida::moverEnEscena(PuntoEscena p) {
    const QString nombre = cosaEn(mundo_.pantalla(estado_.pantalla), p.x, p.y).nombre;
    ponerMuestra(nombre, TwipsVentana(float(p.x)), TwipsVentana(float(p.y + 400)), !nombre.isEmpty());
}

void Partida::pulsarEscena(PuntoEscena p) {
    paseo_.caminarHacia(p.x);
    if (!frase_.espera())
        return;
    const Hallazgo h = cosaEn(mundo_.pantalla(estado_.pantalla), p.x, p.y);
    if (h.nombre.isEmpty())
        return;
    // Placed before the command, which may enter another screen and hide it.
    ponerMuestra(h.nombre, TwipsVentana(float(p.x)), TwipsVentana(float(p.y + 400)), true);
    nombrar(h.nombre, h.cierra);
    refrescar();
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
    muestra_.texto = QString::fromUtf8(mundo_.muerto.nombre);
    muestraEnElMuerto();
}

void Partida::pulsarMuerto() {
    apagarVerbos();
    paseo_.caminarAlMuerto();
    if (!frase_.espera())
        return;
    muestraEnElMuerto();  // the text stays as the last move left it
    nombrar(QString::fromUtf8(mundo_.muerto.nombre));
    refrescar();
}

// Only an arrow on show can be pressed.
void Partida::flecha(Lado lado) {
    if (!mandos_.visible(lado == Lado::Derecha ? Mando::FlechaDerecha : Mando::FlechaIzquierda))
        return;
    apagarVerbos();
    paseo_.flecha(lado);
}

void Partida::cruzar(Lado lado) {
    if (!mandos_.visible(lado == Lado::Derecha ? Mando::FlechaDerecha : Mando::FlechaIzquierda))
        return;
    apagarVerbos();
    if (const std::optional<Llegada> l = paseo_.cruzar(lado))
        llegar(*l);
    refrescar();
}

// The detective's own line: in his colour, whoever spoke last.
void Partida::decirAparte(const QString &texto, bool borrando) {
    if (borrando)
        mandos_.borrarMensajes();
    mandos_.color(Color::Blanco);
    mandos_.escribir(texto);
}

void Partida::decir(int verbo, const QStringList &nombres) {
    if (verbo < 0 || verbo >= int(mundo_.verbos.size()))
        return;
    elegirVerbo(verbo);
    for (int i = 0; i < nombres.size() && frase_.espera(); ++i)
        nombrar(nombres[i], i == nombres.size() - 1);
    refrescar();
}

void Partida::continuar() {
    conversacion_.continuar();
    refrescar();
}

bool Partida::deshacerFrase() {
    if (!frase_.espera())
        return false;
    apagarVerbos();
    frase_.deshacer();
    mandos_.frase(frase_.texto());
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
        if (!mandos_.visible(tecla.lado == Lado::Izquierda ? Mando::FlechaIzquierda : Mando::FlechaDerecha))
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
        return Encargo{mandos_.visible(Mando::Menu) ? Mandato::Menu : Mandato::Nada};
    default: return tecla;
    }
}

bool Partida::terminarConversacion() {
    if (!conversacion_.enCurso())
        return false;
    conversacion_.terminar();
    refrescar();
    return true;
}

void Partida::tic(Reloj r) {
    if (const std::optional<Llegada> l = paseo_.tic(r))  // onto another screen
        llegar(*l);
    refrescar();
}

// Every arrival, by an arrow, a door or a set-up: the walker's part (every
// walk over, where he stands, the screen and its way in's controls), the
// last thing's name gone until the pointer names another, the arrows of the
// new screen, and the screen counted as seen. The window hears of the things
// there and the place's name once the action is over (refrescarCosas).
void Partida::llegar(const Llegada &l) {
    paseo_.llegar(l);
    ocultarMuestra();
    refrescarFlechas();
    if (mundo_.pantalla(l.pantalla))
        vistas_ << l.pantalla;
}

QString Partida::lugar() const {
    const Pantalla *p = mundo_.pantalla(estado_.pantalla);
    return p && p->lugar ? QString::fromUtf8(p->lugar) : QString::fromUtf8(mundo_.sinLugar).arg(estado_.pantalla);
}

void Partida::verDetective(bool visible) { mandos_.mostrar(Mando::Detective, visible); }

void Partida::mostrarNombres(bool pedidos) {
    nombresPedidos_ = pedidos;
    refrescar();
}

// Called after everything that may change the screen, the corpse or the
// conversation: what follows from them is shown anew.
void Partida::refrescar() {
    refrescarFlechas();
    refrescarNombres();
    refrescarCosas();
}

// An arrow shows exactly where the screen has an exit that way, unless a
// conversation holds the controls.
void Partida::refrescarFlechas() {
    const Pantalla *p = mundo_.pantalla(estado_.pantalla);
    const bool libres = p && !conversacion_.enCurso();
    for (const auto &[mando, salida] :
         {std::pair{Mando::FlechaDerecha, &Pantalla::adelante}, std::pair{Mando::FlechaIzquierda, &Pantalla::atras}}) {
        const bool visible = libres && (p->*salida).destino != 0;
        if (visible != mandos_.visible(mando))
            mandos_.mostrar(mando, visible);
    }
}

// The window hears only of changes.
void Partida::refrescarNombres() {
    std::vector<Nombre> nuevos;
    if (nombresPedidos_ && !conversacion_.enCurso())
        nuevos =
            nombresEn(mundo_.pantalla(estado_.pantalla), mandos_.visible(Mando::Muerto) ? &mundo_.muerto : nullptr);
    if (nuevos == nombres_)
        return;
    nombres_ = std::move(nuevos);
    mandos_.nombres(nombres_);
}

// Told once the action is over: on entering a screen with the corpse, the
// screen and the corpse together. Worked out anew only when one of them
// changed, not on every tick of a walk.
void Partida::refrescarCosas() {
    const int aqui = estado_.pantalla;
    const bool conMuerto = mandos_.visible(Mando::Muerto);
    if (aqui == pantallaContada_ && conMuerto == muertoContado_)
        return;
    const bool otraPantalla = aqui != pantallaContada_;
    pantallaContada_ = aqui;
    muertoContado_ = conMuerto;
    cosas_ = cosasEnEscena(mundo_.pantalla(aqui), conMuerto ? &mundo_.muerto : nullptr);
    mandos_.cosas(cosas_, otraPantalla ? lugar() : QString());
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
            mandos_.mostrar(Mando::Muerto, true);
    }
    if (o->blanco)
        color(Color::Blanco);
    escribir(r.lineas);
    if (o->marca)
        marcar(o->marca);
    if (o->quitar) {
        const int fila = estado_.objetos.quitar(QString::fromUtf8(o->quitar));
        if (fila >= 0)
            mandos_.objetoQuitado(fila);
    }
    if (o->dar)
        darObjeto(o->dar);
    if (r.charla)
        conversacion_.empezar(*r.charla);
    if (o->gana) {
        mostrarNombres(false);  // the end window takes the keyboard
        mandos_.fin();
    }
}

// An item held already is not given again: that answer replaces the lines just written.
bool Partida::guardarObjeto(const QString &nombre) {
    if (!estado_.objetos.dar(nombre)) {
        borrarMensajes();
        mandos_.escribir(QString::fromUtf8(mundo_.yaLoTienes));
        return false;
    }
    mandos_.objetoAnadido(nombre);
    return true;
}

void Partida::borrarMensajes() { mandos_.borrarMensajes(); }
void Partida::color(Color c) { mandos_.color(c); }

void Partida::habla(Habla quien) {
    const Charla *c = conversacion_.charla();
    const char *nombre = quien == Habla::Detective ? mundo_.detective : c ? c->otro : nullptr;
    mandos_.hablante(nombre ? QString::fromUtf8(nombre) : QString());
}

void Partida::escribir(const std::vector<const char *> &lineas) {
    for (const char *l : lineas)
        mandos_.escribir(QString::fromUtf8(l));
}

// The arrows go and come back with them: the conversation is under way, or
// over.
void Partida::ceder(bool cedidos) {
    mandos_.verbosVisibles(!cedidos);
    refrescarFlechas();
    mandos_.mostrar(Mando::Menu, !cedidos);
    mandos_.mostrar(Mando::Continuar, cedidos);
    if (!cedidos)
        mandos_.charlaAcabada();
}

// Given by play, a command or a conversation: told as such.
void Partida::darObjeto(const char *nombre) {
    const QString n = QString::fromUtf8(nombre);
    if (guardarObjeto(n))
        mandos_.objetoDado(n);
}
void Partida::marcar(const char *marca) { estado_.marcar(marca); }

}  // namespace nucleo
