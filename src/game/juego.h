// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window: the scene, the verbs, the lists, the timers and the whole
// state of one game. Its handlers live with the subsystem that owns them:
// game/ (set-up, menu, travel), movement/, interface/, interpreter/, conversation/.
#include "../assets/construir.h"
#include "../interpreter/azar.h"
#include "../interpreter/guion.h"
#include "../toolkit/programa.h"
#include "../toolkit/temporizador.h"

#include <cstdint>
#include <memory>

class Aplicacion;

class Juego : public tk::Ventana {
public:
    explicit Juego(Aplicacion &app);
    ~Juego() override;

    // --- State (true is -1, false 0) ---
    int16_t pantalla = 0;        // screen on show, 1..11
    int16_t CogerAlgodon = 0;    // the paper has been taken
    int16_t HabladoCornudo = 0;  // the shopkeeper's talk has ended
    int16_t HabladoJefe = 0;     // the boss's talk has ended
    int16_t Linea = 0;           // next conversation step
    int16_t PasoAndando = 0;     // frame phase walking right
    int16_t PasoAtras = 0;       // frame phase walking left
    int16_t Destino = 0;         // walk target, twips
    int16_t Faltan = 0;          // things still to name in the sentence
    int16_t PonerCon = 0;        // " con " may follow a Usar's first thing

    // --- Controls ---
    std::unique_ptr<tk::Temporizador> TimerBotonDetras, TimerBotonDelante, AndandoAtras, TimerAndando, Timer1;
    tk::Lista *resultado, *objetos;
    tk::Etiqueta *acciones, *muestra, *Label1, *Label2;
    tk::Imagen *Image1, *Image3, *Muerto, *Perro, *Cargando;
    tk::Imagen *Image2, *Image4, *Sconversacion, *ElMenu;
    tk::Imagen *Mirar, *Hablar, *Usar, *Coger, *BuscarPruebas, *Detener, *Mentir, *Erutar;
    tk::Imagen *Mirar2, *Mirar3, *Hablar2, *Hablar3, *Usar2, *Usar3, *Coger2, *Coger3;
    tk::Imagen *BuscarPruebas2, *BuscarPruebas3, *Golpear2, *Golpear3, *Mentir2, *Mentir3, *Eructar2, *Eructar3;
    tk::Imagen *Uno, *Dos, *Tres, *Cuatro, *Cinco, *Seis, *Siete, *Ocho, *Nueve, *Diez, *Once;
    tk::Imagen *Prota1, *Prota2, *Prota3, *Prota4;

    // The picture store of screen n (1..11).
    tk::Imagen *Fondo(int n) const;

    // --- Game window (game/juego.cpp) ---
    void ElMenu_Click();

    // --- Screen travel (game/viajes.cpp) ---
    void Image2_Click();
    void Image4_Click();
    void TimerBotonDelante_Timer();
    void TimerBotonDetras_Timer();

    // --- Walking (movement/caminar.cpp) ---
    void Timer1_Timer();
    void TimerAndando_Timer();
    void AndandoAtras_Timer();
    // The walking half of a mouse-down in the scene / on the corpse.
    void CaminarHacia(float x);
    void CaminarAlMuerto();

    // --- Verbs (interface/verbos.cpp) ---
    void Mirar_Click();
    void Hablar_Click();
    void Usar_Click();
    void Coger_Click();
    void BuscarPruebas_Click();
    void Detener_Click();
    void Mentir_Click();
    void Erutar_Click();
    void ApagarVerbos();
    void CerrarFrase();

    // --- Pointing (interface/senalar.cpp) ---
    void Image1_MouseMove(int boton, int shift, float x, float y);
    void Image1_MouseDown(int boton, int shift, float x, float y);
    void Muerto_MouseMove(int boton, int shift, float x, float y);
    void Muerto_MouseDown(int boton, int shift, float x, float y);

    // --- Inventory (interface/inventario.cpp) ---
    void AnadirObjeto(const QString &nombre);
    void QuitarObjeto(const QString &nombre);
    void objetos_Click();
    void ComponerUsar();

    // --- Interpreter (interpreter/interprete.cpp, interpreter/ordenes.cpp) ---
    void EjecutarFrase();
    static bool ContienePalabras(QString patron, QString frase);
    void RespuestaNegativa();
    void EjecutarOrden(const guion::Orden &orden);  // runs one row of the command script
    void EntrarEn(int16_t nuevaPantalla);            // entering a place
    Azar azar;

    // --- Conversations (conversation/conversacion.cpp) ---
    void EmpezarConversacion();
    void AcabarConversacion();
    void Sconversacion_Click();
    void ConversacionNegro();
    void ConversacionMiguel();
    void ConversacionJefe();
    void ConversacionCornudo();

    Aplicacion &app() { return app_; }

protected:
    void Form_Load() override;

private:
    Aplicacion &app_;
};
