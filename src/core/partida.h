// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game: its state, the sentence being built, the detective's walks and
// the conversations. The game window forwards every click, move and timer
// tick here, and paints the moment each of them leaves (Momento).
#include "ajustes.h"
#include "azar.h"
#include "conversacion.h"
#include "encargo.h"
#include "estado.h"
#include "frase.h"
#include "interprete.h"
#include "momento.h"
#include "mundo.h"
#include "paseo.h"
#include "situacion.h"

#include <optional>

namespace nucleo {

// One game; every player action and timer tick comes in here.
class Partida : private Escenario {
public:
    Partida(const Mundo &mundo, const Ajustes &ajustes);

    // --- The moment, as the window paints it ---
    // Everything a player sees or hears now, derived from the state.
    Momento momento() const;
    // Told the moment each action (or tick) leaves, once it is over, and only
    // when it differs from the last one told; told the present one at once.
    void observar(std::function<void(const Momento &)> alCambiar);

    // A new game as the window opens: the first screen, message and item.
    void empezar();

    // --- What the player does ---
    void elegirVerbo(int i);      // i: row of the verb table; nothing while a conversation runs
    void elegirObjeto(int fila);  // the inventory's selected row, -1 when none
    void moverEnEscena(PuntoEscena p);
    void pulsarEscena(PuntoEscena p);
    void moverEnMuerto();
    void pulsarMuerto();
    // Thing k of the scene pressed (Enter on it, a screen reader's press):
    // what a click at it does, at `alPixel` where a click there still names
    // it, else where a click names it (CosaEnEscena::x, y).
    void pulsarCosa(int k, PuntoEscena alPixel);
    void flecha(Lado lado);
    // An arrow on show, its walk over at once (the solver's way to travel).
    void cruzar(Lado lado);
    void continuar();  // the conversation's continue button
    // A sentence still waiting for a thing goes: no verb lit, the sentence
    // line empty. False when none was waiting.
    bool deshacerFrase();
    // The conversation under way played to its end at once. False when none runs.
    bool terminarConversacion();
    void tic(Reloj r);
    void verDetective(bool visible);  // from the main menu
    // Space held: every thing of the screen shows its name; let go, the
    // names go. Nothing while a conversation runs; the names follow the
    // screen on show.
    void mostrarNombres(bool pedidos);

    // What a key's action means here and now, the focus where the window
    // says: what the window is to do (Encargo), none when the key is not the
    // game's and the control with the focus keeps it. A conversation under
    // way takes Enter and Space as its next step and Escape as its end, and
    // leaves the verbs and the arrows nothing to do.
    std::optional<Encargo> queHace(const Encargo &tecla, const EnFoco &foco) const;

    // A line of the game's own voice (a hint), written as an answer in the
    // detective's colour: the game and the sentence being built stay as they
    // are. `borrando`: the messages cleared first. During a conversation it
    // is said aside (Momento::aparte): the list keeps the speaker's lines and
    // colour.
    void decirAparte(const QString &texto, bool borrando);

    // A whole sentence at once, as clicks would build it: the verb, then each
    // thing, the last one closing it.
    void decir(int verbo, const QStringList &nombres);

    // Where the game stands, as far as any answer can tell.
    Situacion situacion() const;

    // --- Set-ups: the one way the workshop, the tests and the benches put a
    // game somewhere without playing there ---
    // The game put where a situation says: its screen on show (arrived on,
    // the detective where he stood, within its bounds), its items in the
    // inventory, its story flags and the corpse; no sentence waiting. Not
    // during a conversation.
    void situar(const Situacion &s);
    // The detective standing at (left, top), window twips, facing right.
    void colocarDetective(TwipsVentana left, TwipsVentana top);
    // The refusals and the tall tales drawn from this seed from now on.
    void fijarAzar(uint32_t semilla) { azar_.fijar(semilla); }
    // The corpse or the detective shown or hidden (the other controls follow the game).
    void mostrar(Mando m, bool visible);
    // The item into the inventory; Mundo::yaLoTienes and false when held already.
    bool guardarObjeto(const QString &nombre);
    // An item given by play, as a command or a conversation gives it: the
    // window hears that it was given.
    void darObjeto(const char *nombre) override;

    // --- What there is to see ---
    const Mundo &mundo() const { return mundo_; }
    const Estado &estado() const { return estado_; }
    const Frase &frase() const { return frase_; }
    const Paseo &paseo() const { return paseo_; }
    const Conversacion &conversacion() const { return conversacion_; }
    const Muestra &muestra() const { return muestra_; }
    // The names on show while Space is held.
    const std::vector<Nombre> &nombres() const { return nombres_; }
    // Where the detective is, as a player would say it ("Fuera del bar"); the
    // screen's number where the content names no place.
    QString lugar() const;
    // The things of the screen on show, the corpse among them where it shows, left to right.
    const std::vector<CosaEnEscena> &cosas() const { return cosas_; }
    // The screens seen in this game.
    const QSet<int> &vistas() const { return vistas_; }
    // Times the case was won in this game.
    int fines() const { return fines_; }
    // That arrow on show: the screen has an exit that way and no conversation holds the controls.
    bool flechaVisible(Lado lado) const;

private:
    class Turno;  // one action, told to the window as it ends
    void publicar();
    void apagarVerbos();
    void nombrar(const QString &nombre, bool cierra = false);
    void ejecutarFrase();
    void ejecutar(const Respuesta &r);
    void ponerMuestra(const QString &texto, TwipsVentana left, TwipsVentana top, bool visible);
    void muestraEnElMuerto();
    void refrescar();
    void refrescarNombres();
    void refrescarCosas();
    void ocultarMuestra();
    void llegar(const Llegada &llegada);

    // Escenario
    void borrarMensajes() override;
    void color(Color c) override;
    void habla(Habla quien) override;
    void escribir(const std::vector<const char *> &lineas) override;
    void ceder(bool cedidos) override;
    void marcar(const char *marca) override;

    const Mundo &mundo_;
    Azar azar_;
    Estado estado_;
    Frase frase_;
    Paseo paseo_;
    Interprete interprete_;
    Conversacion conversacion_;
    Muestra muestra_;
    bool muestraPuesta_ = false;  // the pointer has named something
    bool nombresPedidos_ = false;
    std::vector<Nombre> nombres_;
    bool empezada_ = false;          // the first screen is on show
    int verboEncendido_ = -1;        // the verb lit, -1 for none
    std::vector<Mensaje> mensajes_;  // the answers on show
    Color color_ = Color::Blanco;    // the answers' colour, as the last speaker left it
    QString hablante_;               // who says them; empty for the game's own
    int respuestas_ = 0;             // answers begun
    QString aparte_;                 // the last word said aside
    int apartes_ = 0;
    QStringList dados_;           // items given by play, in order
    int fines_ = 0;               // times the case was won
    int llegadas_ = 0;            // arrivals, a set-up's too
    int pantallaContada_ = 0;     // the screen whose things were last worked out
    bool muertoContado_ = false;  // and whether the corpse was among them
    std::vector<CosaEnEscena> cosas_;
    QSet<int> vistas_;  // the screens seen in this game
    std::function<void(const Momento &)> alCambiar_;
    Momento contado_;  // the last moment told
    int turnos_ = 0;   // actions under way, one inside another
};

}  // namespace nucleo
