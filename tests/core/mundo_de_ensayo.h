// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small world of the tests' own, a whole little case: four screens, five
// verbs (one of two things), two conversations (one gives an item and sets a
// flag), a door that brings the corpse, rows of every screen, word matches,
// tall tales and refusals. The content's check finds nothing in it, and it
// can be won: nothing in src/content changes it. The core tests' one world: a
// test that needs something else changes a copy of it.
//
// The plot: the neighbour in the park hands over the cellar's key; the magnifier
// is in the shed; in the cellar, where the corpse lies, the bottle; the
// magnifier on the bottle gives its prints; held against the corpse they are
// not his; shown to the neighbour, they give him away.
#include "core/mundo.h"

#include <QSet>
#include <QString>

namespace prueba {

namespace ensayo {
// Its screens by number.
enum : int { kCalle = 1, kParque, kBodega, kCaseta };
}  // namespace ensayo

inline const nucleo::Mundo &mundoDeEnsayo() {
    using nucleo::Habla;
    using nucleo::Mando;
    using namespace ensayo;
    // Tables keep the hand layout that reads like a table.
    // clang-format off
    static const nucleo::Mundo m{
        .pantallas = {
            {
                .fondo = "calle",
                .lugar = "Calle",
                .limites = {600, 8500},
                .adelante = {.destino = kParque, .llegada = 800},
                .cosas = {
                    {"Farola", {900, 1500, 300, 3000}},
                    {"Cartel", {2500, 4200, 400, 1100}},
                    {.nombre = "Puerta", .caja = {6000, 7200, 1400, 3600}, .cierra = true},
                },
                .ordenes = {
                    {.claves = {"MIRAR FAROLA"}, .lineas = {"Una farola que no alumbra."}},
                    {.claves = {"MIRAR CARTEL"}, .lineas = {"Bodega. Cerrado por defunción."}},
                    {.claves = {"USAR PUERTA"}, .lineas = {"Está cerrada con llave."}},
                    {.claves = {"USAR LLAVE CON PUERTA"},
                     .lineas = {"La llave gira. Dentro huele fatal."},
                     .pantalla = kBodega,
                     .llegada = 700,
                     .conMuerto = true},
                },
            },
            {
                .fondo = "parque",
                .lugar = "Parque",
                .limites = {600, 8500},
                .atras = {.destino = kCalle, .llegada = 8000},
                .cosas = {
                    {"Banco", {1200, 3600, 2200, 3100}},
                    {"Vecino", {4600, 5200, 900, 3200}},
                    {.nombre = "Caseta", .caja = {7000, 9000, 500, 3000}, .cierra = true},
                },
                .ordenes = {
                    {.claves = {"MIRAR VECINO"}, .lineas = {"Un vecino que lo ve todo desde aquí."}},
                    {.claves = {"MIRAR BANCO"}, .lineas = {"Recién pintado. Mejor no me siento."}},
                    {.claves = {"HABLAR CON VECINO"},
                     .si = "charlado",
                     .lineas = {"Ya me lo ha contado todo."},
                     .blanco = true},
                    {.claves = {"HABLAR CON VECINO"}, .charla = "vecino"},
                    {.claves = {"USAR HUELLAS CON VECINO"}, .si = "huellasComparadas", .gana = true},
                    {.claves = {"USAR HUELLAS CON VECINO"},
                     .lineas = {"¿De quién serán? Antes las comparo con las del muerto."}},
                    {.claves = {"USAR CASETA"},
                     .lineas = {"Entro en la caseta."},
                     .pantalla = kCaseta,
                     .llegada = 900},
                },
            },
            {
                .fondo = "bodega",
                .lugar = "Bodega",
                .limites = {600, 7000},
                .atras = {.destino = kCalle, .llegada = 5800, .cambios = {nucleo::ocultar(Mando::Muerto)}},
                .cosas = {
                    {"Botella", {1500, 1800, 1200, 1900}},
                },
                .ordenes = {
                    {.claves = {"MIRAR MUERTO"}, .lineas = {"Es el cartero. Lleva aquí toda la noche."}},
                    {.claves = {"MIRAR BOTELLA"}, .lineas = {"Una botella llena de huellas."}},
                    {.claves = {"COGER BOTELLA"}, .lineas = {"Me la llevo con cuidado."}, .dar = "Botella"},
                    {.claves = {"USAR HUELLAS CON MUERTO", "USAR MUERTO CON HUELLAS"},
                     .lineas = {"No son suyas: son de otro."},
                     .marca = "huellasComparadas"},
                },
            },
            {
                .fondo = "caseta",
                .lugar = "Dentro de la caseta",
                .limites = {600, 6000},
                .atras = {.destino = kParque, .llegada = 7500},
                .cosas = {
                    {"Lupa", {2000, 2400, 1800, 2100}},
                    {"Jardinero", {4000, 4600, 900, 3100}},
                },
                .ordenes = {
                    {.claves = {"COGER LUPA"}, .lineas = {"Una lupa: justo lo que me faltaba."}, .dar = "Lupa"},
                    {.claves = {"MIRAR JARDINERO"}, .lineas = {"El jardinero. Poda hasta los domingos."}},
                    {.claves = {"HABLAR CON JARDINERO"}, .charla = "jardinero"},
                },
            },
        },
        .globales = {
            {.claves = {"MIRAR LIBRETA"}, .lineas = {"Mi libreta de detective."}},
            {.claves = {"USAR LUPA CON BOTELLA", "USAR BOTELLA CON LUPA"},
             .lineas = {"Con la lupa saco las huellas de la botella."},
             .quitar = "Botella",
             .dar = "Huellas"},
            {.claves = {"MIRAR HUELLAS"}, .lineas = {"Unas huellas muy claras."}},
        },
        .verbos = {
            {"Mirar", "Mirar ", 1, "verboMirar", "mirar_apagado", "mirar_encendido"},
            {"Hablar", "Hablar con ", 1, "verboHablar", "hablar_apagado", "hablar_encendido"},
            {"Usar", "Usar ", 2, "verboUsar", "usar_apagado", "usar_encendido", " con "},
            {"Coger", "Coger ", 1, "verboCoger", "coger_apagado", "coger_encendido"},
            {"Mentir", "Mentir a ", 1, "verboMentir", "mentir_apagado", "mentir_encendido"},
        },
        .charlas = {
            {.nombre = "vecino",
             .otro = "Vecino",
             .pasos = {{Habla::Detective, {"¿Ha visto algo raro esta noche?"}},
                       {.quien = Habla::Otro,
                        .lineas = {"Nada de nada. Tenga la llave de la bodega", "y mire usted mismo."},
                        .objeto = "Llave"},
                       {Habla::Detective, {"Gracias, vecino."}}},
             .marca = "charlado"},
            {.nombre = "jardinero",
             .otro = "Jardinero",
             .pasos = {{Habla::Detective, {"¿Qué tal la poda?"}},
                       {Habla::Otro, {"Mucho trabajo y poco sueldo."}}}},
        },
        .detective = "Detective",
        .comodines = {
            {.patron = "HABLAR CON", .lineas = {"No me contesta."}},
            {.patron = "MENTIR A", .mentira = true},
            {.patron = "MIRAR", .lineas = {"Nada de particular."}},
        },
        .mentiras = {
            {"Una vez resolví un caso dormido."},
            {"Mi abuela era inspectora.", "Y mi abuelo, el culpable."},
        },
        .negativas = {"No.", "Ni hablar.", "Eso no sirve."},
        .muerto = {.nombre = "Muerto", .parada = 4500, .muestraX = 4800, .muestraY = 1900,
                   .caja = {4000, 5600, 2400, 3500}},
        .inicio = {.pantalla = kCalle, .left = 3000, .top = 2100, .mensaje = "Otro caso.", .objeto = "Libreta"},
        .bordeDerecho = 8500,
        .bordeIzquierdo = 700,
        .pistas = {
            .irDerecha = "A %1, por la derecha.", .irIzquierda = "A %1, por la izquierda.",
            .irPuerta = "A %1, por %2.", .volver = "Otra vez a %1.", .fijarse = "Aquí: %1.", .encima = "Lo que llevo.",
            .una = "Con %1.", .dos = "%1 con %2.", .frase = "Probaré: %1.", .derecha = "Derecha, a %1.",
            .izquierda = "Izquierda, a %1.", .puerta = "Por %1, luego %2.", .charla = "Primero la charla.",
            .perdida = "Ya no hay caso.",
        },
        .yaLoTienes = "Mejor no.",
    };
    // clang-format on
    return m;
}

// The pictures there are for the small world: exactly those it names.
inline QSet<QString> dibujosDeEnsayo() {
    const nucleo::Mundo &m = mundoDeEnsayo();
    QSet<QString> r;
    for (const nucleo::Pantalla &p : m.pantallas)
        r << QString::fromUtf8(p.fondo);
    for (const nucleo::Verbo &v : m.verbos)
        r << QString::fromUtf8(v.apagado) << QString::fromUtf8(v.encendido);
    return r;
}

}  // namespace prueba
