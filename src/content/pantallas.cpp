// SPDX-License-Identifier: CC-BY-SA-4.0
// The screens, each with its background, walking bounds, arrows, things and
// commands, and the commands understood on all of them.
#include "contenido.h"

namespace contenido {

using nucleo::Efecto;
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
            {"Arbol", {1140, 2670, 630, 1815}},
            {.nombre = "Puerta", .caja = {5895, 6840, 1815, 3558}, .cierra = true},
            {"Letras", {5310, 7245, 690, 1335}},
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
             .efecto = Efecto::Entrar,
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
            {.nombre = "Coche", .caja = {1665, 3540, 1665, 2835}, .cierra = true},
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
            {"Taza", {3630, 3930, 1080, 1350}},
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
            {"Sangre", {3630, 3900, 2235, 2490}},
            {.nombre = "Negro", .caja = {5865, 6525, 615, 2370}, .cierra = true},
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
            {.claves = {"HABLAR CON NEGRO"}, .efecto = Efecto::Charla},
            {.claves = {"USAR HIPER CALIENTA BURRAS CON NEGRO"}, .si = "habladoJefe", .efecto = Efecto::Ganar},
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
            {"Cartel", {7260, 9075, 615, 1035}},
            {.nombre = "Camino", .caja = {5310, 7395, 1530, 2475}, .cierra = true},
            {"Papel", {3210, 3270, 1740, 1860}},
            {.nombre = "Ciudad", .caja = {165, 1605, 540, 1485}, .cierra = true},
        },
        .ordenes = {
            {.claves = {"MIRAR CARTEL"}, .lineas = {"Indica el camino a la ciudad."}},
            {.claves = {"COGER PAPEL"}, .lineas = {"Ahora tengo el papel."}, .marca = "papelCogido", .dar = "Papel"},
            {.claves = {"MIRAR CIUDAD"},
             .lineas = {"Odio la ciudad. Preferiría estar tirado a la bartola en el campo",
                        "todo el santo día sin hacer absolutamente nada."}},
            {.claves = {"USAR CAMINO"}, .efecto = Efecto::Entrar, .pantalla = 10, .llegada = 600},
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
            {.nombre = "Puerta", .caja = {8070, 9075, 540, 2970}, .cierra = true},
            {"D. Miguel", {6720, 7215, 1305, 2850}},
        },
        .ordenes = {
            {.claves = {"MIRAR D. MIGUEL"},
             .lineas = {"Fue mi profesor de matemáticas en el colegio.",
                        "Ahora es el guarda de seguridad de la comisaría."}},
            {.claves = {"HABLAR CON D. MIGUEL"}, .efecto = Efecto::Charla},
            {.claves = {"USAR PUERTA"}, .efecto = Efecto::Entrar, .pantalla = 7, .llegada = 600},
        },
    },

    // 7: the station's corridor
    {
        .fondo = "siete",
        .lugar = "Pasillo de la comisaría",
        .limites = {600, 8500},
        .atras = {.destino = 6, .llegada = 8000},
        .cosas = {
            {"Notas 1", {570, 1320, 510, 1515}},
            {"Notas 2", {1770, 2910, 645, 1410}},
            {.nombre = "Oficina", .caja = {4785, 6330, 495, 2325}, .cierra = true},
            {.nombre = "Oficina/Aseo", .caja = {8220, 9075, 525, 3285}, .cierra = true},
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
            {.claves = {"USAR OFICINA/ASEO"}, .efecto = Efecto::Entrar, .pantalla = 8, .llegada = 600},
            {.claves = {"USAR OFICINA"}, .efecto = Efecto::Entrar, .pantalla = 9, .llegada = 600},
        },
    },

    // 8: the detective's office
    {
        .fondo = "ocho",
        .lugar = "Despacho del detective",
        .limites = {600, 7500},
        .atras = {.destino = 7, .llegada = 8000},
        .cosas = {
            {.nombre = "Vater", .caja = {6105, 7155, 2145, 2475}, .cierra = true},
            {"Cajones", {465, 2205, 1770, 2295}},
            {"Espejo", {3345, 4020, 540, 1200}},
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
            {"Cuadro", {4980, 6255, 165, 1710}},
            {"Jefe", {2460, 2955, 1560, 3405}},
        },
        .ordenes = {
            {.claves = {"USAR PAPEL Y SANGRE CON JEFE"}, .efecto = Efecto::Charla},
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
            {"Cartel", {7860, 9075, 120, 1230}},
            {.nombre = "Puerta", .caja = {8085, 9075, 1485, 3120}, .cierra = true},
        },
        .ordenes = {
            {.claves = {"MIRAR CARTEL"}, .lineas = {"Bonito nombre para una guardería, sí señor."}},
            {.claves = {"USAR PUERTA"}, .efecto = Efecto::Entrar, .pantalla = 11, .llegada = 600},
        },
    },

    // 11: inside the shop
    {
        .fondo = "once",
        .lugar = "Dentro de la tienda",
        .limites = {600, 5500},
        .atras = {.destino = 10, .llegada = 8000},
        .cosas = {
            {.nombre = "Juguetes", .caja = {765, 3480, 720, 1305}, .cierra = true},
            {"Cornudo", {6465, 7035, 1365, 2985}},
        },
        .ordenes = {
            {.claves = {"MIRAR JUGUETES"},
             .lineas = {"¡Hostia, qué juguetitos de plástico más raros!",
                        "A lo mejor le compro un par a mi sobrino. Y otro par para mí."}},
            {.claves = {"USAR JUGUETES"}, .lineas = {"Uy, no, que a lo mejor me gusta.", "Mejor lo dejo estar."}},
            {.claves = {"MIRAR CORNUDO"}, .lineas = {"Vaya cuernos más hermosos que luce el tendero."}},
            {.claves = {"HABLAR CON CORNUDO"}, .si = "habladoCornudo", .lineas = {"Mejor no."}, .efecto = Efecto::Blanco},
            {.claves = {"HABLAR CON CORNUDO"}, .efecto = Efecto::Charla},
        },
    },
};

// clang-format on
}  // namespace contenido
