// SPDX-License-Identifier: CC-BY-SA-4.0
// The four conversations, step by step.
#include "contenido.h"

namespace contenido {

using enum nucleo::Habla;

// Tables keep the hand layout that reads like a table.
// clang-format off
// Conversations, each started by the rows that name it; after the last step the controls come back.
const std::vector<nucleo::Charla> charlas = {
    // The suspect on the outskirts.
    {
        .nombre = "negro",
        .otro = "Negro",
        .pasos = {
            {.quien = Detective,
             .lineas = {"Buenas. Soy el detective Telmurcio y tengo unas preguntas para ti.",
                        "¿Dónde estabas hace una hora?"}},
            {.quien = Otro,
             .lineas = {"No te lo puedo decir. Es confidencial."}},
            {.quien = Detective,
             .lineas = {"Estás obligado a contestarme o, si no,",
                        "puedo detenerte."}},
            {.quien = Otro,
             .lineas = {"¿Ah, sí? ¿Y qué vas a hacer tú, listillo?",
                        "¿Me vas a multar por no tener ganas de contestar?",
                        "¿Y por qué me ibas a detener, eh?"}},
            {.quien = Detective,
             .lineas = {"Pues... ehhh... ya se me ocurrirá algo.",
                        "Como soy un sinvergüenza, te detendré igualmente y diré",
                        "que me has agredido."}},
            {.quien = Otro,
             .lineas = {"Grrr... ¡Pedazo de capullo!",
                        "Es que... yo... estaba... esto...",
                        "Vale, lo confieso: estaba haciendo guarradas mirando a una vieja",
                        "que daba de comer a las palomas. ¿Ya estás contento?"}},
            {.quien = Detective,
             .lineas = {"No me convence.",
                        "¿Y esa herida que tienes? Todavía sangra un poco,",
                        "lo que quiere decir que es reciente."}},
            {.quien = Otro,
             .lineas = {"Es que... estaba jugando a la rayuela.",
                        "Me agaché y me clavé un cuchillo."}},
            {.quien = Detective,
             .lineas = {"¿Y dónde estaba ese cuchillo? ¿En mitad de la calle?",
                        "¿O lo tenía la vieja que daba de comer a las palomas?"}},
            {.quien = Otro,
             .lineas = {"Sí, eso mismo. Y ahora, ¿serías tan amable",
                        "de irte a tomar por saco y dejarme en paz de una puñetera vez?"}},
            {.quien = Detective,
             .lineas = {"Volveré. Tú no te muevas de aquí."}},
        },
    },

    // D. Miguel, the station's guard.
    {
        .nombre = "donMiguel",
        .otro = "D. Miguel",
        .pasos = {
            {.quien = Detective,
             .lineas = {"Buenas, D. Miguel. ¿Qué, se aburre mucho?"}},
            {.quien = Otro,
             .lineas = {"¡Ay, qué susto! Pues sí, no tengo nada que hacer.",
                        "Esto de ser guarda de seguridad da un sueño que te mueres."}},
            {.quien = Detective,
             .lineas = {"Necesito su ayuda. Tengo un perro con la pilila irritada que no mea;",
                        "¿qué puedo hacer con él?"}},
            {.quien = Otro,
             .lineas = {"Coge dos ladrillos y, ¡zas!, le atizas bien fuerte en sus partes.",
                        "Es la única manera de acabar con el sufrimiento del animal.",
                        "Yo se lo hice a mi canario y nunca más me volvió a picar la oreja."}},
            {.quien = Detective,
             .lineas = {"¡Caramba! ¿Y el canario se calmó después del golpe?"}},
            {.quien = Otro,
             .lineas = {"No, se murió.",
                        "Pero nunca más me volvió a picar la oreja, se lo juro."}},
            {.quien = Detective,
             .lineas = {"Bah, yo me largo.",
                        "Es usted un muermo y tengo un caso muy complicado que resolver.",
                        "Ahí se queda, plantado como un pasmarote."}},
        },
    },

    // The boss, shown the blood sample.
    {
        .nombre = "jefe",
        .otro = "Jefe",
        .pasos = {
            {.quien = Detective,
             .lineas = {"Jefe, pedazo de cabr... digo, jefe.",
                        "He tomado una muestra de sangre de un tío feísimo.",
                        "Con esa cara de tonto, seguro que tiene algo que ver",
                        "con el asesinato."}},
            {.quien = Otro,
             .lineas = {"Los resultados del laboratorio pueden tardar semanas.",
                        "No podemos esperar tanto."}},
            {.quien = Detective,
             .lineas = {"Ja. ¿Y qué puede saber usted de la sangre a simple vista?"}},
            {.quien = Otro,
             .lineas = {"A simple vista sé que esta sangre es del sospechoso,",
                        "con heridas en la cara y un puro en la boca, pero eso no es lo peor:",
                        "la sangre lleva mezclado el ADN de Jim el Chungo."}},
            {.quien = Detective,
             .lineas = {"¿Y todo eso lo sabe solo con mirar la sangre?"}},
            {.quien = Otro,
             .lineas = {"¡Para algo gané el premio al mejor lector de sangre del año!",
                        "Ya sabe lo que tiene que hacer: consiga que el sospechoso",
                        "venga a esta comisaría, donde las pruebas dirán si es",
                        "el asesino."}},
            {.quien = Detective,
             .lineas = {"Dudo mucho que ese tío quiera venir conmigo."}},
            {.quien = Otro,
             .lineas = {"¡Pues apáñeselas para traerlo, que es el principal sospechoso",
                        "y tenemos que hacerle pruebas!"}},
            {.quien = Detective,
             .lineas = {"Vale, cap... digo, jefe. Lo intentaré. Hasta luego."}},
        },
        .marca = "habladoJefe",
    },

    // The shopkeeper.
    {
        .nombre = "cornudo",
        .otro = "Cornudo",
        .pasos = {
            {.quien = Detective,
             .lineas = {"Hola, soy el detective Telmurcio.",
                        "¿Se ha cargado usted a Jim el Chungo?"}},
            {.quien = Otro,
             .lineas = {"No, pero le vendo una novedad de madera muy picarona que le va a flipar."}},
            {.quien = Detective,
             .lineas = {"Hum, interesante... ¿Es de hombre o de mujer?"}},
            {.quien = Otro,
             .lineas = {"La que quiera, y está de suerte: la última pieza de una edición especial",
                        "ha llegado hoy mismo. ¿La quiere?"}},
            {.quien = Detective,
             .lineas = {"No, mejor no, pero sí que quiero algo para...",
                        "Bueno, para echar un polvo, hablando en plata."}},
            {.quien = Otro,
             .lineas = {"Tengo un perfume que pone cachondo a todo el que lo huele,",
                        "sea hombre o mujer. Je, je, je."}},
            {.quien = Detective,
             .lineas = {"¡Démelo ya! Me lo llevo."}},
            {.quien = Otro,
             .lineas = {"No se arrepentirá, es muy útil.",
                        "Pero solo funciona con mujeres; con los hombres el efecto",
                        "es muy flojito, ¿vale?"}},
            {.quien = Detective,
             .lineas = {"Sí, sí, lo que usted diga. Adiós."},
             .objeto = "Calienta Burras"},
        },
        .marca = "habladoCornudo",
    },
};

// clang-format on
}  // namespace contenido
