#include "../game/juego.h"

void Juego::EjecutarFrase() {}
bool Juego::ContienePalabras(QString, QString) { return false; }
void Juego::RespuestaNegativa() {}
