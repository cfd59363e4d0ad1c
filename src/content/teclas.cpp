// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the game window.
#include "teclas.h"

#include <QStringList>
#include <algorithm>

namespace contenido {

const char *const titulo = "Teclas";

// Builds the rows in the order the F1 box and the README list them. Only the first row depends on
// verbos: it gathers one digit key per verb into a single row, and its codes and actions line up
// by index.
std::vector<Tecla> tabla(const std::vector<nucleo::Verbo> &verbos) {
    // At most kTeclasDeVerbo digits. With the eight verbs of the bar n is 8, and with twelve it
    // would stay 9, so the keys never run past Key_9. With no verbs the first row gets neither
    // codes nor actions.
    const int n = std::min(int(verbos.size()), kTeclasDeVerbo);
    std::vector<int> digitos;
    std::vector<nucleo::Encargo> verbosPedidos;
    QStringList barra, enInglesBarra;
    // Loops only over the verbs that get a key; any verb past the ninth gets no digit and no place
    // in barra.
    for (int i = 0; i < n; ++i) {
        // Qt's key codes for 1 to 9 are consecutive, so Key_1 + 4 is Key_5, the fifth verb's key.
        digitos.push_back(Qt::Key_1 + i);
        // Pushed in the same order as digitos, because a row's pulsar is read index for index
        // against its codigos: the key at digitos[i] asks for verb row i.
        verbosPedidos.push_back({nucleo::Mandato::Verbo, i});
        // The verb's word is read as UTF-8, so accented names keep their letters in the bar list.
        const QString verbo = QString::fromUtf8(verbos[size_t(i)].nombre);
        // The shown number is one more than the index: i = 4 with the fifth verb gives "5 Buscar
        // pruebas".
        barra << QStringLiteral("%1 %2").arg(i + 1).arg(verbo);
        // Only the first three verbs are spelled out for the English text, which closes the list
        // with its own ellipsis.
        if (i < 3)  // "1 is Mirar, 2 Hablar, 3 Usar"
            enInglesBarra << (i == 0 ? QStringLiteral("1 is %1").arg(verbo)
                                     : QStringLiteral("%1 %2").arg(i + 1).arg(verbo));
    }
    // Named alike however many verbs there are; the F1 box lists them.
    const QString numeros = QStringLiteral("1, 2, 3…");
    using M = nucleo::Mandato;
    // Tables keep the hand layout that reads like a table.
    // clang-format off
    return {
        {digitos, numeros, numeros,
         QStringLiteral("elige un verbo, en el orden de la barra: ") + barra.join(QStringLiteral(", ")),
         QStringLiteral("choose the verb in that place of the bar, row by row (%1…), as a click on its button")
             .arg(enInglesBarra.join(QStringLiteral(", "))),
         verbosPedidos},
        // The focus chain, which the window makes stop at each thing.
        {{}, "Tab, Mayús+Tab", "Tab, Shift+Tab",
         "del inventario, donde está el foco al empezar, a los mensajes, luego a cada cosa de la pantalla, de "
         "izquierda a derecha, y otra vez al inventario; la cosa con el foco se rodea con un marco y muestra su "
         "nombre, sin elegirla ni nombrarla; al llegar a otra pantalla el foco sigue donde estaba, y desde una "
         "cosa pasa al inventario",
         "from the inventory, where the focus is as the game opens, to the answers, then to each thing of the "
         "screen (the corpse too where it lies), left to right, and back to the inventory; the thing with the "
         "focus is ringed and its name tag shows, neither chosen nor named; entering another screen the focus "
         "stays where it was, and from a thing it goes to the inventory"},
        // The inventory's own keys.
        {{}, "Arriba, Abajo, letras", "Up, Down, letters",
         "en el inventario: eligen un objeto y lo nombran, como un clic",
         "in the inventory: choose an item and name it, as a click on it"},
        {{}, "Ctrl+Arriba, Ctrl+Abajo", "Ctrl+Up, Ctrl+Down",
         "en el inventario: llevan el marco de un objeto a otro sin elegirlo ni nombrarlo; Intro nombra el del "
         "marco",
         "in the inventory: move the ring from item to item, neither choosing nor naming it; Enter names the "
         "ringed item (so \"Usar X con\" is finished with any item held)"},
        {{Qt::Key_Return, Qt::Key_Enter}, "Intro", "Enter",
         "sobre una cosa: el detective va hasta ella y la nombra en la frase, como un clic; en el inventario: "
         "nombra el objeto del marco, como un clic; en una conversación: sigue",
         "on a thing: what a click at it does (the detective walks there and the thing is named in the "
         "sentence); in the inventory: names the ringed item, as a click on it; during a conversation: "
         "the continue button",
         {{M::Pulsar}, {M::Pulsar}}},
        {{Qt::Key_Left, Qt::Key_Right}, "Izquierda, Derecha", "Left, Right",
         "las flechas de la pantalla, cuando se ven (no en los mensajes); si no hay flecha hacia ese lado, "
         "se dice",
         "the left and right arrows, whenever they show (not in the answers); where there is no arrow that way, "
         "says so",
         {{M::Flecha, -1, nucleo::Lado::Izquierda}, {M::Flecha, -1, nucleo::Lado::Derecha}}},
        {{Qt::Key_Space}, "Espacio", "Space",
         "mantenido: el nombre de cada cosa de la pantalla, que un lector de pantalla dice de izquierda a "
         "derecha; en una conversación: sigue",
         "held: every thing's name at its place, which a screen reader says left to right; during a "
         "conversation: the continue button",
         {{M::VerNombres}}, M::DejarDeVerNombres},
        {{Qt::Key_Escape}, "Esc", "Escape",
         "deshace la frase a medias; en una conversación, la termina de golpe; si no, abre el menú",
         "with a sentence half built: drops it; during a conversation: plays it to its end at once (every item "
         "and flag it gives); otherwise: the menu",
         {{M::Dejar}}},
        {{Qt::Key_F1}, "F1", "F1", "esta lista de teclas", "a box listing these keys", {{M::Teclas}}},
        {{Qt::Key_F3}, "F3", "F3",
         "una pista: dónde hay algo que hacer (el sitio, con el nombre que se ve al llegar y, si aún no has "
         "estado allí, por qué flecha o puerta empezar; o la cosa en la que fijarse); pedida otra vez sin "
         "avanzar, con qué cosas; y la tercera vez, qué hacer exactamente y, si es en otro sitio, por qué flecha "
         "o puerta seguir. Apunta a lo mismo por dondequiera que vayas hasta que lo hagas; un objeto nuevo la "
         "hace empezar de nuevo",
         "a hint (\"Pista\"), shown and said as an answer: first where the next thing to be done is (the place, "
         "by the name shown there, with the arrow or door to take first when it was not visited yet; or the "
         "thing to look at); asked again with no progress, the things involved; the third time the whole "
         "sentence (\"Probaré: Usar Calienta Burras con Vater.\"), and where it is done elsewhere the arrow or "
         "door to take next, before it. It aims at the same step wherever the detective walks until that step "
         "is done; a new item or story flag starts again at the first level. During a conversation a screen reader "
         "hears that the conversation comes first, and the lines on show stay as they are; where the case can no "
         "longer be solved, it says so",
         {{M::Pista}}},
    };
    // clang-format on
}

// Each row becomes one line "nombre: hace.", such as "F1: esta lista de teclas.", and the menu
// paragraph follows after a blank line. The table is rebuilt on each call.
QString ayuda(const std::vector<nucleo::Verbo> &verbos) {
    QStringList lineas;
    for (const Tecla &t : tabla(verbos))
        lineas << t.nombre + QStringLiteral(": ") + t.hace + QLatin1Char('.');
    // The empty string turns into an empty line once joined, which sets the menu paragraph apart
    // from the key lines.
    lineas << QString()
           << QStringLiteral(
                  "En el menú y en la ventana del final, Tab va de un botón a otro, "
                  "e Intro o Espacio lo pulsa. En el menú, con una partida en curso, Esc vuelve "
                  "al juego, como Jugar.");
    // Newlines go only between lines, so the text has no trailing newline.
    return lineas.join(QLatin1Char('\n'));
}

// Makes one Markdown row per table row from the English name and the English text, under a fixed
// two-column header; the Spanish fields are not used here.
QString tablaDelReadme(const std::vector<nucleo::Verbo> &verbos) {
    QString r = QStringLiteral("| Key | Does |\n|---|---|\n");
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign inside the key's name is
    // not filled again by the second text.
    for (const Tecla &t : tabla(verbos))
        r += QStringLiteral("| %1 | %2 |\n").arg(t.enIngles, t.haceEnIngles);
    // Every row ends in a newline, the header's included.
    return r;
}

}  // namespace contenido
