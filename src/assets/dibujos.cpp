#include "dibujos.h"

#include <QString>

namespace dibujos {

const std::vector<Dibujo> catalogo = {
    // Backgrounds of screens 1 to 11.
    {"uno", 667, 278, false},
    {"dos", 667, 278, false},
    {"tres", 667, 278, false},
    {"cuatro", 667, 278, false},
    {"cinco", 667, 278, false},
    {"seis", 667, 278, false},
    {"siete", 667, 278, false},
    {"ocho", 667, 278, false},
    {"nueve", 667, 278, false},
    {"diez", 667, 278, false},
    {"once", 667, 278, false},
    // The detective: standing and mid-stride, facing right and left.
    {"prota1", 60, 130, true},
    {"prota2", 60, 130, true},
    {"prota3", 60, 130, true},
    {"prota4", 60, 130, true},
    {"muerto", 118, 79, true},
    {"cargando", 138, 95, false},
    // Verb bars: "3" plain, "2" highlighted.
    {"mirar2", 129, 27, false},
    {"mirar3", 129, 27, false},
    {"hablar2", 129, 27, false},
    {"hablar3", 129, 27, false},
    {"usar2", 129, 27, false},
    {"usar3", 129, 27, false},
    {"coger2", 129, 27, false},
    {"coger3", 129, 27, false},
    {"buscarpruebas2", 129, 27, false},
    {"buscarpruebas3", 129, 27, false},
    {"golpear2", 129, 27, false},
    {"golpear3", 129, 27, false},
    {"mentir2", 129, 27, false},
    {"mentir3", 129, 27, false},
    {"eructar2", 129, 27, false},
    {"eructar3", 129, 27, false},
    {"sconversacion", 129, 27, false},
    {"flecha_derecha", 50, 53, true},
    {"flecha_izquierda", 50, 53, true},
    {"elmenu", 100, 24, false},
    // Main menu.
    {"jugar", 83, 32, false},
    {"historia", 83, 32, false},
    {"salir", 83, 32, false},
    {"velocidad", 161, 27, false},
    {"icono", 32, 32, false},
};

QPixmap cargar(const char *archivo) {
    return QPixmap(QStringLiteral(":/pictures/%1.gif").arg(QString::fromLatin1(archivo)));
}

}  // namespace dibujos
