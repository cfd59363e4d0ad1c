#include "../game/juego.h"

void Juego::Timer1_Timer() {}
void Juego::TimerAndando_Timer() {}
void Juego::AndandoAtras_Timer() {}
void Juego::CaminarHacia(float) {}
void Juego::CaminarAlMuerto() {}
