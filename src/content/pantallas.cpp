// SPDX-License-Identifier: CC-BY-SA-4.0
// The screens, each with its background, walking bounds, arrows, things and
// commands, and the commands understood on all of them.
#include "contenido.h"

namespace contenido {

using nucleo::Mando;
using nucleo::ocultar;

// Tables keep the hand layout that reads like a table.
// clang-format off
// Commands understood on every screen, tried before the screen's own.
const std::vector<nucleo::Orden> globales = {
    {.claves = {"MIRAR PAPEL"}, .lineas = {"Son unos trocitos de papel de lo más normalitos."}},
    {.claves = {"MIRAR CALIENTA BURRAS"}, .lineas = {"¿Funcionará de verdad este mejunje?"}},
    {.claves = {"MIRAR PAPEL Y SANGRE"},
     .lineas = {"Tendría que mandar a analizar la sangre que mancha este papel",
                "para saber de quién es."}},
    {.claves = {"BUSCAR PRUEBAS EN PAPEL Y SANGRE"},
     .lineas = {"Tendría que mandar a analizar la sangre que mancha este papel",
                "para saber de quién es."}},
    {.claves = {"MIRAR PLACA"}, .lineas = {"Es la placa que dice que soy detective. Y de los buenos."}},
    {.claves = {"MIRAR PISTOLA"},
     .lineas = {"Está cargada y va de maravilla. Me entran ganas de pegarle un tiro a algo."}},
    {.claves = {"MIRAR SANGRE DE JIM"}, .lineas = {"Es la sangre de Jim el Chungo, que en paz descanse."}},
    {.claves = {"MIRAR SANGRE"}, .lineas = {"¡Anda, qué roja es!"}},
    {.claves = {"MIRAR SUPER CALIENTA BURRAS"}, .lineas = {"¡Hala, cómo echa burbujas el bicho!"}},
    {.claves = {"USAR CALIENTA BURRAS CON SANGRE DE JIM", "USAR SANGRE DE JIM CON CALIENTA BURRAS"},
     .lineas = {"Antes tendría que mezclarlo con otras cosas."}},
    {.claves = {"USAR SUPER CALIENTA BURRAS CON SANGRE DE JIM",
                "USAR SANGRE DE JIM CON SUPER CALIENTA BURRAS"},
     .lineas = {"¡Ahora sí que es potente la mezcla!"},
     .quitar = "Super Calienta Burras",
     .dar = "Hiper Calienta Burras"},
    {.claves = {"MIRAR HIPER CALIENTA BURRAS"}, .lineas = {"¡Madre del amor hermoso! ¡Qué pedazo de potingue!"}},
};

// Screens 1..11: pantallas[n - 1] is screen n. Each place's name is said to
// a player who cannot see the picture.
const std::vector<nucleo::Pantalla> pantallas = {
    // 1: outside the bar
    {
        .fondo = "uno",
        .lugar = "Fuera del bar",
        .limites = {600, 8500},
        .adelante = {.destino = 4, .llegada = 800},
        .atras = {.destino = 2, .llegada = 8000},
        .cosas = {
            {"Arbol",                    {.izquierda = 1140, .derecha = 2670, .arriba =  630, .abajo = 1815}},
            {.nombre = "Puerta", .caja = {.izquierda = 5895, .derecha = 6840, .arriba = 1815, .abajo = 3558}, .cierra = true},
            {"Letras",                   {.izquierda = 5310, .derecha = 7245, .arriba =  690, .abajo = 1335}},
        },
        .ordenes = {
            {.claves = {"MIRAR LETRAS"}, .lineas = {"Parece un bar en mitad de la nada. Qué cosa más rara."}},
            {.claves = {"MIRAR ARBOL"},
             .lineas = {"De pequeño me subía a los árboles a robar los nidos de los pájaros",
                        "y me comía los huevos. Los de los pájaros, ¿eh?"}},
            {.claves = {"USAR PUERTA"},
             .lineas = {"La puerta está atrancada y no hay manera de abrirla.",
                        "Ahora que me acuerdo, el dueño está en la comisaría de la ciudad:",
                        "fue él quien denunció el asesinato."}},
            {.claves = {"GOLPEAR PUERTA"},
             .lineas = {"Un buen golpe siempre es la llave maestra de cualquier puerta."},
             .pantalla = 3,
             .llegada = 600,
             .conMuerto = true},
        },
    },

    // 2: the detective's car
    {
        .fondo = "dos",
        .lugar = "Junto al coche",
        .limites = {600, 8500},
        .adelante = {.destino = 1, .llegada = 4000},
        .cosas = {
            {.nombre = "Coche", .caja = {.izquierda = 1665, .derecha = 3540, .arriba = 1665, .abajo = 2835}, .cierra = true},
        },
        .ordenes = {
            {.claves = {"MIRAR COCHE"},
             .lineas = {"Este es mi coche. Bastante guapo, ¿verdad?", "Lo compré en una tienda de zanahorias."}},
            {.claves = {"USAR PISTOLA CON COCHE"}, .lineas = {"Haré como que no he oído eso."}},
            {.claves = {"GOLPEAR COCHE"}, .lineas = {"¡Pero tú estás mal de la cabeza o qué te pasa!"}},
            {.claves = {"COGER COCHE"},
             .lineas = {"Cojo la pistola del coche, por si me aburro y me cargo a alguien."},
             .dar = "Pistola"},
            {.claves = {"USAR COCHE"}, .lineas = {"Ahora tengo que investigar, no me puedo largar."}},
            {.claves = {"BUSCAR PRUEBAS EN COCHE"},
             .lineas = {"¡No me jodas, que es mi coche! Aquí no hay pruebas que valgan."}},
        },
    },

    // 3: inside the bar
    {
        .fondo = "tres",
        .lugar = "Dentro del bar",
        .limites = {600, 3500},
        .atras = {.destino = 1, .llegada = 4000, .cambios = {ocultar(Mando::Muerto)}},
        // The corpse is a control of its own (the world's `muerto`), not one of the things.
        .cosas = {
            {"Taza", {.izquierda = 3630, .derecha = 3930, .arriba = 1080, .abajo = 1350}},
        },
        .ordenes = {
            {.claves = {"MIRAR MUERTO"},
             .lineas = {"Es Jim el Chungo, un chorizo de poca monta.",
                        "Pasó tres años en el trullo por robar cabras en una panadería."}},
            {.claves = {"MIRAR TAZA"}, .lineas = {"Es una taza de estilo chino."}},
            {.claves = {"BUSCAR PRUEBAS EN TAZA"}, .lineas = {"Está vacía y todavía huele a café."}},
            {.claves = {"BUSCAR PRUEBAS EN MUERTO"},
             .lineas = {"Este lunar que tiene en la boca significa, sin duda, que anoche,",
                        "mientras veía la tele, se tomó una manzanilla.",
                        "Esas son todas las pistas que encuentro en este fiambre.",
                        "Bastantes, ¿no?"}},
            {.claves = {"USAR MUERTO CON PAPEL", "USAR PAPEL CON MUERTO"},
             .lineas = {"Tomaré una muestra de sangre para que la analicen.",
                        "Si la sangre está sana, se la vendo al primer hospital que pille."},
             .dar = "Sangre de Jim"},
        },
    },

    // 4: the outskirts, where the suspect stands
    {
        .fondo = "cuatro",
        .lugar = "Afueras de la ciudad",
        .limites = {600, 8500},
        .adelante = {.destino = 5, .llegada = 600},
        .atras = {.destino = 1, .llegada = 4000},
        .cosas = {
            {"Sangre",                  {.izquierda = 3630, .derecha = 3900, .arriba = 2235, .abajo = 2490}},
            {.nombre = "Negro", .caja = {.izquierda = 5865, .derecha = 6525, .arriba =  615, .abajo = 2370}, .cierra = true},
        },
        .ordenes = {
            {.claves = {"USAR PAPEL CON SANGRE"},
             .si = "papelCogido",
             .lineas = {"Ya tengo una muestra de sangre.", "Me guardo un poco de papel, por si acaso."},
             .dar = "Papel y sangre"},
            {.claves = {"USAR SANGRE CON PAPEL"},
             .lineas = {"Ya tengo una muestra de sangre.", "Me guardo un poco de papel, por si acaso."},
             .dar = "Papel y sangre"},
            {.claves = {"COGER SANGRE"}, .lineas = {"Ni hablar. No pienso tocar eso con mis manitas impecables."}},
            {.claves = {"BUSCAR PRUEBAS EN SANGRE"},
             .lineas = {"Mi gran instinto de detective, que no tiene ni puñetera idea, dice:",
                        "esta sangre bien podría ser del asesino. ¡Qué listo soy, la leche!"}},
            {.claves = {"HABLAR CON NEGRO"}, .charla = "negro"},
            {.claves = {"USAR HIPER CALIENTA BURRAS CON NEGRO"}, .si = "habladoJefe", .gana = true},
            {.claves = {"USAR HIPER CALIENTA BURRAS CON NEGRO"}, .lineas = {"¿Para qué? No serviría de nada."}},
            {.claves = {"MIRAR NEGRO"}, .lineas = {"Menudo armario. Como te pille en un rincón oscuro, te hace papilla."}},
            {.claves = {"BUSCAR PRUEBAS EN NEGRO"},
             .lineas = {"Un momento: tiene una herida que sangra un poco.", "Esto es muy raro."}},
        },
    },

    // 5: the road with the signpost
    {
        .fondo = "cinco",
        .lugar = "Camino de la ciudad",
        .limites = {600, 8500},
        .adelante = {.destino = 6, .llegada = 600},
        .atras = {.destino = 4, .llegada = 8000},
        .cosas = {
            {"Cartel",                   {.izquierda = 7260, .derecha = 9075, .arriba =  615, .abajo = 1035}},
            {.nombre = "Camino", .caja = {.izquierda = 5310, .derecha = 7395, .arriba = 1530, .abajo = 2475}, .cierra = true},
            {"Papel",                    {.izquierda = 3210, .derecha = 3270, .arriba = 1740, .abajo = 1860}},
            {.nombre = "Ciudad", .caja = {.izquierda =  165, .derecha = 1605, .arriba =  540, .abajo = 1485}, .cierra = true},
        },
        .ordenes = {
            {.claves = {"MIRAR CARTEL"}, .lineas = {"Indica el camino a la ciudad."}},
            {.claves = {"COGER PAPEL"}, .lineas = {"Ahora tengo el papel."}, .marca = "papelCogido", .dar = "Papel"},
            {.claves = {"MIRAR CIUDAD"},
             .lineas = {"Odio la ciudad. Preferiría estar tirado a la bartola en el campo",
                        "todo el santo día sin hacer absolutamente nada."}},
            {.claves = {"USAR CAMINO"}, .pantalla = 10, .llegada = 600},
            {.claves = {"MIRAR CAMINO"}, .lineas = {"Bah, un camino de mierda como otro cualquiera."}},
        },
    },

    // 6: in front of the police station
    {
        .fondo = "seis",
        .lugar = "Puerta de la comisaría",
        .limites = {600, 8500},
        .atras = {.destino = 5, .llegada = 8000},
        .cosas = {
            {.nombre = "Puerta", .caja = {.izquierda = 8070, .derecha = 9075, .arriba =  540, .abajo = 2970}, .cierra = true},
            {"D. Miguel",                {.izquierda = 6720, .derecha = 7215, .arriba = 1305, .abajo = 2850}},
        },
        .ordenes = {
            {.claves = {"MIRAR D. MIGUEL"},
             .lineas = {"Fue mi profesor de matemáticas en el colegio.",
                        "Ahora es el guarda de seguridad de la comisaría."}},
            {.claves = {"HABLAR CON D. MIGUEL"}, .charla = "donMiguel"},
            {.claves = {"USAR PUERTA"}, .pantalla = 7, .llegada = 600},
        },
    },

    // 7: the station's corridor
    {
        .fondo = "siete",
        .lugar = "Pasillo de la comisaría",
        .limites = {600, 8500},
        .atras = {.destino = 6, .llegada = 8000},
        .cosas = {
            {"Notas 1",                        {.izquierda =  570, .derecha = 1320, .arriba = 510, .abajo = 1515}},
            {"Notas 2",                        {.izquierda = 1770, .derecha = 2910, .arriba = 645, .abajo = 1410}},
            {.nombre = "Oficina",      .caja = {.izquierda = 4785, .derecha = 6330, .arriba = 495, .abajo = 2325}, .cierra = true},
            {.nombre = "Oficina/Aseo", .caja = {.izquierda = 8220, .derecha = 9075, .arriba = 525, .abajo = 3285}, .cierra = true},
        },
        .ordenes = {
            {.claves = {"MIRAR NOTAS 1"},
             .lineas = {"Agentes, del mejor al peor: 1. Pérez, 2. Gómez, 3. Martínez,",
                        "4. Fernández, 5. Sánchez, 6. el detective Telmurcio.",
                        "¿Por qué siempre me ponen el último?",
                        "Supongo que alguien se habrá equivocado."}},
            {.claves = {"MIRAR NOTAS 2"},
             .lineas = {"SE BUSCA:",
                        "Burro verde, pintado de azul con manchas marrones.",
                        "Se perdió en el aparcamiento del pueblo cuando iba a comprar",
                        "leche para su mula, que había pillado la gripe en la playa.",
                        "Se gratificará con 3 euros y medio.",
                        "No se admiten devoluciones.",
                        "P. D.: Después del 1 va el 2."}},
            {.claves = {"USAR OFICINA/ASEO"}, .pantalla = 8, .llegada = 600},
            {.claves = {"USAR OFICINA"}, .pantalla = 9, .llegada = 600},
        },
    },

    // 8: the detective's office
    {
        .fondo = "ocho",
        .lugar = "Despacho del detective",
        .limites = {600, 7500},
        .atras = {.destino = 7, .llegada = 8000},
        .cosas = {
            {.nombre = "Vater", .caja = {.izquierda = 6105, .derecha = 7155, .arriba = 2145, .abajo = 2475}, .cierra = true},
            {"Cajones",                 {.izquierda =  465, .derecha = 2205, .arriba = 1770, .abajo = 2295}},
            {"Espejo",                  {.izquierda = 3345, .derecha = 4020, .arriba =  540, .abajo = 1200}},
        },
        .ordenes = {
            {.claves = {"USAR CALIENTA BURRAS CON VATER"},
             .lineas = {"¿Si lo mezclo con mierda será más fuerte? Yo creo que sí."},
             .quitar = "Calienta Burras",
             .dar = "Super Calienta Burras"},
            {.claves = {"MIRAR VATER"}, .lineas = {"Es el trono donde uno va a cagar a gusto.", "Por si no lo sabías."}},
            {.claves = {"USAR VATER"},
             .lineas = {"No hay papel higiénico.", "Eso debería estar castigado con la pena de muerte."}},
            {.claves = {"MIRAR CAJONES"},
             .lineas = {"Aquí guardo mis revistas guarras.", "Como aquí no doy ni golpe,", "algo tendré que guardar, ¿no?"}},
            {.claves = {"MIRAR ESPEJO"},
             .lineas = {"No veo mi reflejo en este espejo.",
                        "Eso significa que soy un mago con grandes poderes mágicos",
                        "o, simplemente, que al programador no le dio la gana",
                        "de hacer las cosas bien. Y es lo segundo."}},
        },
    },

    // 9: the boss's office
    {
        .fondo = "nueve",
        .lugar = "Despacho del jefe",
        .limites = {600, 7500},
        .atras = {.destino = 7, .llegada = 6000},
        .cosas = {
            {"Cuadro", {.izquierda = 4980, .derecha = 6255, .arriba =  165, .abajo = 1710}},
            {"Jefe",   {.izquierda = 2460, .derecha = 2955, .arriba = 1560, .abajo = 3405}},
        },
        .ordenes = {
            {.claves = {"USAR PAPEL Y SANGRE CON JEFE"}, .charla = "jefe"},
            {.claves = {"HABLAR CON JEFE"}, .lineas = {"Mejor no le digo nada hasta que tenga pruebas del crimen."}},
            {.claves = {"MIRAR CUADRO"},
             .lineas = {"Es el caballo del jefe.", "Se llama Su Excelencia Relámpago III de Todas las Españas."}},
            {.claves = {"MIRAR JEFE"},
             .lineas = {"Vaya cara de culo que tiene el jefe.", "¿Tendrán todos los jefes del mundo una cara así?"}},
        },
    },

    // 10: the city street
    {
        .fondo = "diez",
        .lugar = "Calle de la ciudad",
        .limites = {600, 8500},
        .atras = {.destino = 5, .llegada = 8000},
        .cosas = {
            {"Cartel",                   {.izquierda = 7860, .derecha = 9075, .arriba =  120, .abajo = 1230}},
            {.nombre = "Puerta", .caja = {.izquierda = 8085, .derecha = 9075, .arriba = 1485, .abajo = 3120}, .cierra = true},
        },
        .ordenes = {
            {.claves = {"MIRAR CARTEL"}, .lineas = {"Bonito nombre para una guardería, sí señor."}},
            {.claves = {"USAR PUERTA"}, .pantalla = 11, .llegada = 600},
        },
    },

    // 11: inside the shop
    {
        .fondo = "once",
        .lugar = "Dentro de la tienda",
        .limites = {600, 5500},
        .atras = {.destino = 10, .llegada = 8000},
        .cosas = {
            {.nombre = "Juguetes", .caja = {.izquierda =  765, .derecha = 3480, .arriba =  720, .abajo = 1305}, .cierra = true},
            {"Cornudo",                    {.izquierda = 6465, .derecha = 7035, .arriba = 1365, .abajo = 2985}},
        },
        .ordenes = {
            {.claves = {"MIRAR JUGUETES"},
             .lineas = {"¡Hostia, qué juguetitos de plástico más raros!",
                        "A lo mejor le compro un par a mi sobrino. Y otro par para mí."}},
            {.claves = {"USAR JUGUETES"}, .lineas = {"Uy, no, que a lo mejor me gusta.", "Mejor lo dejo estar."}},
            {.claves = {"MIRAR CORNUDO"}, .lineas = {"Vaya cuernos más hermosos que luce el tendero."}},
            {.claves = {"HABLAR CON CORNUDO"}, .si = "habladoCornudo", .lineas = {"Mejor no."}, .blanco = true},
            {.claves = {"HABLAR CON CORNUDO"}, .charla = "cornudo"},
        },
    },
};

// clang-format on
}  // namespace contenido
