#include "../game/juego.h"

void Juego::Mirar_Click() {}
void Juego::Hablar_Click() {}
void Juego::Usar_Click() {}
void Juego::Coger_Click() {}
void Juego::BuscarPruebas_Click() {}
void Juego::Detener_Click() {}
void Juego::Mentir_Click() {}
void Juego::Erutar_Click() {}
void Juego::ApagarVerbos() {}
void Juego::CerrarFrase() {}
