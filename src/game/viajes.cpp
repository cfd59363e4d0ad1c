#include "juego.h"

void Juego::Image2_Click() {}
void Juego::Image4_Click() {}
void Juego::TimerBotonDelante_Timer() {}
void Juego::TimerBotonDetras_Timer() {}
