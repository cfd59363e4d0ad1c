#include "../game/juego.h"

void Juego::EmpezarConversacion() {}
void Juego::AcabarConversacion() {}
void Juego::Sconversacion_Click() {}
void Juego::ConversacionNegro() {}
void Juego::ConversacionMiguel() {}
void Juego::ConversacionJefe() {}
void Juego::ConversacionCornudo() {}
