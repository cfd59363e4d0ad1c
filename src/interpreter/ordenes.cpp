#include "../game/juego.h"

void Juego::EjecutarOrden(const guion::Orden &) {}
void Juego::EntrarEn(int16_t) {}
