// SPDX-License-Identifier: CC-BY-SA-4.0
// Answers for sentences that no command covers: word matches, tall tales, refusals.
#include "contenido.h"

namespace contenido {

// Tables keep the hand layout that reads like a table.
// clang-format off
// Word patterns, tried in order; a word keeps the blank that ends it.
const std::vector<nucleo::Comodin> comodines = {
    {.patron = "HABLAR CON",
     .lineas = {"Una vez, en el metro, un tío que no conocía de nada",
                "me propuso subir a su casa a ver su colección de calzoncillos.",
                "¿Pero qué se cree la gente? ¡Que yo no soy un chico fácil!",
                "Un momento... ¿y con quién estoy hablando yo ahora?"}},
    {.patron = "MENTIR A", .mentira = true},
    {.patron = "USAR PISTOLA CON", .lineas = {"Uf, qué ganas me dan... ¡No me tientes, por favor!"}},
    {.patron = "ERUCTAR EN LA CARA DE ",
     .lineas = {"¡¡BUUUUUUUURRRRRRRRRRRRRRRRPPPP!!", "Aaaah... Qué a gusto me he quedado, cojones."}},
    {.patron = "BUSCAR PRUEBAS EN ", .lineas = {"Por mucho que mire, no hay pruebas ahí."}},
    {.patron = "MIRAR", .lineas = {"¡Joder, qué bonito! ¿Qué coño será esto?"}},
};

// The tall tales of "Mentir a", one drawn at random.
const std::vector<std::vector<const char *>> mentiras = {
    {"Una vez me fui de acampada con mi amigo Paco.",
     "Aparecieron cincuenta universitarias y aquella noche",
     "no durmió nadie en todo el camping, ya me entiendes."},
    {"Soy íntimo amigo del famosísimo comisario Narizotas.",
     "Es un policía de primera: una vez detuvo a un atracador",
     "sin más arma que un moco de su propia nariz."},
    {"Un tío feísimo del cine de mi barrio me ofreció un día",
     "tres millones de euros por un favorcillo de los guarros.",
     "Le dije que no, claro, porque yo soy muy macho. Y guapo."},
};

// Refusals for everything else, one drawn at random.
const std::vector<const char *> negativas = {
    "Eso no vale.",
    "Vaya idea más tonta.",
    "Esa clase de chorradas no sirven",
    "No pienso hacer esa clase de chorradas.",
    "Esas ideas no conducen a ningún sitio.",
};

// Hints, made from the next step of the shortest way to solve the case.
const nucleo::TextosDePista pistas = {
    .irDerecha = "Algo me dice que debería ir a %1.\nEmpezaré por la flecha de la derecha.",
    .irIzquierda = "Algo me dice que debería ir a %1.\nEmpezaré por la flecha de la izquierda.",
    .irPuerta = "Algo me dice que debería ir a %1.\nEmpezaré probando: %2.",
    .volver = "Algo me dice que debería volver a %1.",
    .fijarse = "Algo me dice que aquí hay algo que hacer con %1.",
    .encima = "Algo me dice que la respuesta está en lo que llevo encima.",
    .una = "Me huele que tiene que ver con %1.",
    .dos = "Me huele que %1 tiene algo que ver con %2.",
    .frase = "Probaré: %1.",
    .derecha = "Iré por la flecha de la derecha.\nMás adelante, probaré: %1.",
    .izquierda = "Iré por la flecha de la izquierda.\nMás adelante, probaré: %1.",
    .puerta = "Probaré: %1.\nMás adelante, probaré: %2.",
    .charla = "Primero tengo que acabar esta conversación.",
    .perdida = "Este caso ya no tiene solución. Tendré que empezar el juego de nuevo.",
};

// clang-format on
}  // namespace contenido
