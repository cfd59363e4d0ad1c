// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the game window.
#include "teclas.h"

#include <QStringList>
#include <algorithm>

namespace teclas {

const char *const titulo = "Teclas";

std::vector<Tecla> tabla(const std::vector<nucleo::Verbo> &verbos) {
    const int n = std::min(int(verbos.size()), kTeclasDeVerbo);
    QStringList barra;
    for (int i = 0; i < n; ++i)
        barra << QStringLiteral("%1 %2").arg(i + 1).arg(QString::fromUtf8(verbos[size_t(i)].nombre));
    // Named alike however many verbs there are; the F1 box lists them.
    const QString numeros = QStringLiteral("1, 2, 3…");
    // Tables keep the hand layout that reads like a table.
    // clang-format off
    return {
        {numeros, numeros,
         QStringLiteral("elige un verbo, en el orden de la barra: ") + barra.join(QStringLiteral(", "))},
        {"Tab, Mayús+Tab", "Tab, Shift+Tab",
         "de la escena, donde queda el foco al llegar a cada pantalla, a cada cosa de la pantalla, de izquierda "
         "a derecha, luego a cada objeto del inventario, uno a uno, y a los mensajes; la cosa o el objeto con el "
         "foco se rodea con un marco (la cosa muestra su nombre), sin elegirlo ni nombrarlo"},
        {"Arriba, Abajo, letras", "Up, Down, letters",
         "en el inventario: eligen un objeto y lo nombran, como un clic"},
        {"Intro", "Enter",
         "sobre una cosa: el detective va hasta ella y la nombra en la frase, como un clic; en el inventario: "
         "nombra el objeto con el foco, como un clic; en una conversación: sigue"},
        {"Izquierda, Derecha", "Left, Right",
         "las flechas de la pantalla, cuando se ven (no en los mensajes); si no hay flecha hacia ese lado, "
         "se dice"},
        {"Espacio", "Space",
         "mantenido: el nombre de cada cosa de la pantalla, que un lector de pantalla dice de izquierda a "
         "derecha; en una conversación: sigue"},
        {"Esc", "Escape",
         "deshace la frase a medias; en una conversación, la termina de golpe; si no, abre el menú"},
        {"F1", "F1", "esta lista de teclas"},
        {"F3", "F3",
         "una pista: adónde ir; pedida otra vez sin avanzar, con qué cosas; y la tercera vez, qué hacer "
         "exactamente"},
    };
    // clang-format on
}

QString ayuda(const std::vector<nucleo::Verbo> &verbos) {
    QStringList lineas;
    for (const Tecla &t : tabla(verbos))
        lineas << t.nombre + QStringLiteral(": ") + t.hace + QLatin1Char('.');
    lineas << QString()
           << QStringLiteral(
                  "En el menú y en la ventana del final, Tab va de un botón a otro, "
                  "e Intro o Espacio lo pulsa. En el menú, con una partida en curso, Esc vuelve "
                  "al juego, como Jugar.");
    return lineas.join(QLatin1Char('\n'));
}

}  // namespace teclas
