#include "../game/juego.h"

void Juego::Image1_MouseMove(int, int, float, float) {}
void Juego::Image1_MouseDown(int, int, float x, float) { CaminarHacia(x); }
void Juego::Muerto_MouseMove(int, int, float, float) {}
void Juego::Muerto_MouseDown(int, int, float, float) {
    ApagarVerbos();
    CaminarAlMuerto();
}
