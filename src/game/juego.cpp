// SPDX-License-Identifier: GPL-3.0-or-later
#include "juego.h"

#include "../app/aplicacion.h"
#include "../app/primero.h"

#include <QTimer>

// Builds the controls from the game layout, binds each member to the layout control of the same
// name, and wires the handlers. The state of a game is set later, in Form_Load, not here.
Juego::Juego(Aplicacion &app) : app_(app) {
    const disenos::Ventana &d = disenos::juego;
    const disenos::Controles c = disenos::construir(d, this);

    // Each timer takes its period from the layout entry with its own name. The tick callback
    // copies `this` and the member pointer, so it stays valid after the constructor returns; the
    // outer `[&]` lambda is used only here.
    auto timer = [&](const char *nombre, void (Juego::*tick)()) {
        return std::make_unique<tk::Temporizador>(disenos::periodo(d, nombre), [this, tick] { (this->*tick)(); });
    };
    TimerBotonDetras = timer("TimerBotonDetras", &Juego::TimerBotonDetras_Timer);
    TimerBotonDelante = timer("TimerBotonDelante", &Juego::TimerBotonDelante_Timer);
    AndandoAtras = timer("AndandoAtras", &Juego::AndandoAtras_Timer);
    TimerAndando = timer("TimerAndando", &Juego::TimerAndando_Timer);
    Timer1 = timer("Timer1", &Juego::Timer1_Timer);

    // The string must match the control's name in the layout exactly; the lookup is the only link
    // between a member and its control.
    resultado = c.lista("resultado");
    objetos = c.lista("objetos");
    acciones = c.etiqueta("acciones");
    muestra = c.etiqueta("muestra");
    Label1 = c.etiqueta("Label1");
    Label2 = c.etiqueta("Label2");
    Image1 = c.imagen("Image1");
    Image3 = c.imagen("Image3");
    Muerto = c.imagen("Muerto");
    Perro = c.imagen("Perro");
    Cargando = c.imagen("Cargando");
    Image2 = c.imagen("Image2");
    Image4 = c.imagen("Image4");
    Sconversacion = c.imagen("Sconversacion");
    ElMenu = c.imagen("ElMenu");
    Mirar = c.imagen("Mirar");
    Hablar = c.imagen("Hablar");
    Usar = c.imagen("Usar");
    Coger = c.imagen("Coger");
    BuscarPruebas = c.imagen("BuscarPruebas");
    Detener = c.imagen("Detener");
    Mentir = c.imagen("Mentir");
    Erutar = c.imagen("Erutar");
    Mirar2 = c.imagen("Mirar2");
    Mirar3 = c.imagen("Mirar3");
    Hablar2 = c.imagen("Hablar2");
    Hablar3 = c.imagen("Hablar3");
    Usar2 = c.imagen("Usar2");
    Usar3 = c.imagen("Usar3");
    Coger2 = c.imagen("Coger2");
    Coger3 = c.imagen("Coger3");
    BuscarPruebas2 = c.imagen("BuscarPruebas2");
    BuscarPruebas3 = c.imagen("BuscarPruebas3");
    Golpear2 = c.imagen("Golpear2");
    Golpear3 = c.imagen("Golpear3");
    Mentir2 = c.imagen("Mentir2");
    Mentir3 = c.imagen("Mentir3");
    Eructar2 = c.imagen("Eructar2");
    Eructar3 = c.imagen("Eructar3");
    Uno = c.imagen("Uno");
    Dos = c.imagen("Dos");
    Tres = c.imagen("Tres");
    Cuatro = c.imagen("Cuatro");
    Cinco = c.imagen("Cinco");
    Seis = c.imagen("Seis");
    Siete = c.imagen("Siete");
    Ocho = c.imagen("Ocho");
    Nueve = c.imagen("Nueve");
    Diez = c.imagen("Diez");
    Once = c.imagen("Once");
    Prota1 = c.imagen("Prota1");
    Prota2 = c.imagen("Prota2");
    Prota3 = c.imagen("Prota3");
    Prota4 = c.imagen("Prota4");

    // resultado gets no handler: it only receives the lines the game writes.
    ElMenu->onClick = [this] { ElMenu_Click(); };
    Image2->onClick = [this] { Image2_Click(); };
    Image4->onClick = [this] { Image4_Click(); };
    Sconversacion->onClick = [this] { Sconversacion_Click(); };
    Mirar->onClick = [this] { Mirar_Click(); };
    Hablar->onClick = [this] { Hablar_Click(); };
    Usar->onClick = [this] { Usar_Click(); };
    Coger->onClick = [this] { Coger_Click(); };
    BuscarPruebas->onClick = [this] { BuscarPruebas_Click(); };
    Detener->onClick = [this] { Detener_Click(); };
    Mentir->onClick = [this] { Mentir_Click(); };
    Erutar->onClick = [this] { Erutar_Click(); };
    // Moving the pointer updates the label that names what is under it. Pressing a button walks
    // the sprite and may name a thing in the sentence.
    Image1->onMouseMove = [this](int b, int s, float x, float y) { Image1_MouseMove(b, s, x, y); };
    Image1->onMouseDown = [this](int b, int s, float x, float y) { Image1_MouseDown(b, s, x, y); };
    Muerto->onMouseMove = [this](int b, int s, float x, float y) { Muerto_MouseMove(b, s, x, y); };
    Muerto->onMouseDown = [this](int b, int s, float x, float y) { Muerto_MouseDown(b, s, x, y); };
    objetos->onClick = [this] { objetos_Click(); };

    centrar();
}

// The timers are owned through unique_ptr and go with the window; the raw control pointers are not
// deleted here.
Juego::~Juego() = default;

// Maps 1..11 to Uno..Once, so Fondo(3) is fondos[2], Tres. Any other n gives nullptr. The travel
// code dereferences the result directly, so it must only be called with a screen from the graph.
tk::Imagen *Juego::Fondo(int n) const {
    tk::Imagen *const fondos[] = {Uno, Dos, Tres, Cuatro, Cinco, Seis, Siete, Ocho, Nueve, Diez, Once};
    return n >= 1 && n <= 11 ? fondos[n - 1] : nullptr;
}

// All four flags start false (0). Linea 1 is the first conversation step, and both walking phases
// restart at 0.
void Juego::Form_Load() {
    HabladoCornudo = 0;
    HabladoJefe = 0;
    CogerAlgodon = 0;
    Linea = 1;
    // Once the window is up, the inventory takes the focus with its first item
    // chosen. Loaded while hidden (the menu's visibility buttons), it is not.
    QTimer::singleShot(0, this, [this] {
        // The zero-delay shot runs after the window has been shown. The check is made then, not at
        // load time.
        if (isVisible() && objetos->count() > 0) {
            objetos->setCurrentRow(0);
            objetos->setFocus();
        }
    });
    resultado->addItem(QStringLiteral("...¿Que hago ahora?."));
    // The scene starts on screen 1's picture, matching the pantalla = 1 set below.
    Image1->setPicture(*Uno);
    // The sprite, Image3, starts at (3080, 2100) twips. It shows Prota1, the same still picture a
    // forward arrow walk ends on.
    Image3->setTop(2100);
    Image3->setLeft(3080);
    PasoAndando = 0;
    PasoAtras = 0;
    Image3->setPicture(*Prota1);
    // If the list already holds items, they stay as they are and no second Placa is added.
    if (objetos->count() == 0)
        objetos->addItem(QStringLiteral("Placa"));
    pantalla = 1;
    // True (-1): the first thing named in a Usar sentence gets " con " after it.
    PonerCon = -1;
}

// The same menu window also supplies Numero, the step length used by the arrow walks.
void Juego::ElMenu_Click() {
    // The game stays on screen with its state and timers; the menu's play button
    // hides the menu again.
    tk::mostrarModal(&app_.primero());
}
