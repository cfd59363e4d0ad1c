// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window: the scene, the verb bar, the lists and the timers. It
// builds its controls from its layout, forwards every click, move, key and
// tick to the game's rules and paints the moment they leave.
#include "../analisis/pista.h"
#include "../assets/almacen.h"
#include "../assets/construir.h"
#include "../content/teclas.h"
#include "../core/partida.h"
#include "../toolkit/anillo.h"
#include "../toolkit/programa.h"
#include "../toolkit/temporizador.h"
#include "anunciador.h"
#include "rotulos.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace prueba {
class Piloto;
}

namespace interfaz {

struct Ventanas;
class Teclado;

// The game window. Its keys are those of the key table (teclas.h); the rules
// say what each means, and it does what they say.
class Juego : public tk::Ventana {
    // Made first, in this order: one timer for each of the rules'
    // (dibujos::relojes), run as the moment says, the controls of the layout
    // and the names Space shows.
    std::array<std::unique_ptr<tk::Temporizador>, nucleo::kRelojes> relojes_;
    Ventanas &ventanas_;
    dibujos::Controles controles_;
    Rotulos rotulos_;

public:
    // The window of the game those rules play; it paints their moments from now on.
    Juego(Ventanas &ventanas, nucleo::Partida &partida);
    ~Juego() override;

    // What F1 and F3 do, on show from the start: read with the window's name as it opens.
    QString descripcionAccesible() const override;

protected:
    void alCargar() override;
    // Another window taking the keyboard takes the names Space shows (the
    // release would go there); the scene losing the focus to another control
    // takes it from its thing, and a window on top gives it back as it was;
    // the scene's first paint after a screen shows lets the screens ahead be
    // decoded.
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // Tab and Shift+Tab also stop at each thing of the scene, left to right.
    bool focusNextPrevChild(bool adelante) override;

private:
    friend class prueba::Piloto;  // the tests' driver

    // The moment the rules leave, painted: what differs from the one painted
    // before (everything the first time), then heard; the end window last.
    void pintar(const nucleo::Momento &ahora);
    void pintarDetective(const nucleo::Momento &ahora, const nucleo::Momento *antes);
    void pintarMensajes(const nucleo::Momento &ahora, const nucleo::Momento *antes);
    void pintarObjetos(const nucleo::Momento &ahora, const nucleo::Momento *antes);
    void pintarFondo(int pantalla);
    void abrirFin();
    // The moment on show; before the first, a moment of no game (a screen
    // reader may ask the scene before the rules are watched).
    const nucleo::Momento &momento() const {
        static const nucleo::Momento ninguno;
        return pintado_ ? *pintado_ : ninguno;
    }

    // The timers, by the rules' names for them.
    tk::Temporizador &reloj(nucleo::Reloj r) { return *relojes_[size_t(r)]; }
    // The pictures it shows, from the application's store.
    QPixmap dibujo(const char *archivo);
    QPixmap fondo(int pantalla);  // as the scene shows it
    QPixmap fotograma(nucleo::Fotograma f);
    tk::Imagen *control(nucleo::Mando m) const;
    // The names the rules put on show (Momento::nombres): one label each.
    void ponerNombres(const std::vector<nucleo::Nombre> &lista);

    // A key's action, as the rules say it is meant where the focus is; false
    // when the key is not the game's.
    void tomarTeclas();
    bool tecla(const nucleo::Encargo &pedido);
    bool tecla(const nucleo::Encargo &pedido, const nucleo::EnFoco &foco);
    // Where the keyboard's focus is, as the rules need to know it.
    nucleo::EnFoco foco() const;
    // What the rules say is to be done, done: the one place the window acts
    // for a key, or for a screen reader's press on a thing.
    void hacer(const nucleo::Encargo &e);
    // The main menu over the game, modally; the game goes on behind it.
    void abrirMenu();
    // The focus on thing k of the scene: ringed, named by the tag as the
    // pointer names it, told to a screen reader. -1: no thing (the focus
    // stays where it is).
    void enfocarCosa(int k);
    // The focus on item `fila` of the inventory: ringed there and told to a
    // screen reader, neither chosen nor named (as Ctrl+Up and Ctrl+Down
    // move it). Enter then names it.
    void enfocarObjeto(int fila);
    // Enter on thing k, or its press action, as the rules mean it: what a
    // click at it does; during a conversation the continue button.
    void pulsarCosa(int k);
    // What a click at thing k does (a click at the middle of its box, to the pixel).
    void clicEnCosa(int k);
    // F1: the box listing the keys.
    void mostrarTeclas();
    void prepararEtiquetas(const dibujos::Controles &c);
    void conectar();
    // The things on show changed; `lugar` names the screen entered, if one was.
    void cosasCambiadas(const QString &lugar);
    // The inventory's current item told to a screen reader with its place.
    void objetoOido();
    dibujos::Medida medidaDeEscena() const;
    // The store, where the backgrounds are kept as play comes near them.
    dibujos::Almacen &fondos();

    // Its controls, by what they are. Tests find them by their layout names.
    tk::Imagen *escena_;                // the painted scene
    std::vector<tk::Imagen *> verbos_;  // in the verb table's order
    tk::Etiqueta *frase_;               // the sentence being built
    tk::Etiqueta *lecturaLeft_;         // hidden read-out of the detective's Left
    tk::Etiqueta *lugar_;               // the place's name, while the detective is there
    tk::Lista *mensajes_;               // the answers
    tk::Lista *inventario_;
    tk::Anillo *anillo_;  // rings the thing of the scene with the focus
    // The controls the rules show and hide (the arrows, the corpse, the
    // panels, the detective), by the layout's names in dibujos::mandos.
    std::array<tk::Imagen *, nucleo::kMandos> mandos_;
    std::array<QPixmap, nucleo::kFotogramas> fotogramas_;  // each frame taken from the store once
    std::unique_ptr<Anunciador> anunciador_;
    std::unique_ptr<Teclado> teclado_;
    bool adelantarTrasPintar_ = false;  // a screen shown, its neighbours not asked for yet
    int cosaEnFoco_ = -1;  // the thing of the scene with the focus, a row of the moment's things; -1 for none
    std::optional<nucleo::Momento> pintado_;  // the moment on show, once painted
    nucleo::Partida &partida_;
    analisis::Pistas pistas_{partida_.mundo()};  // F3's, worked out after the first paint
};

}  // namespace interfaz
