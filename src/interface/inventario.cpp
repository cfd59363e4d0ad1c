#include "../game/juego.h"

void Juego::AnadirObjeto(const QString &) {}
void Juego::QuitarObjeto(const QString &) {}
void Juego::objetos_Click() {}
void Juego::ComponerUsar() {}
