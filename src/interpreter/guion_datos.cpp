// SPDX-License-Identifier: CC-BY-SA-4.0
// The command script: every sentence the game understands, screen by screen.
#include "guion.h"

namespace guion {

// Sentences about inventory items that can be said anywhere. Each key is the verb's prefix plus
// the thing's name, in upper case. Usar rows list both orders of their two things, since the
// sentence keeps the order they were named in. Combining the tonic with Jim's blood takes Super
// Calienta Burras and gives Hiper Calienta Burras. The plain Calienta Burras only gets a refusal
// here.
const std::vector<Orden> globales = {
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
     .efecto = Efecto::Cambiar,
     .dar = "Hiper Calienta Burras",
     .quitar = "Super Calienta Burras"},
    {.claves = {"MIRAR HIPER CALIENTA BURRAS"}, .lineas = {"¡Madre del amor hermoso! ¡Qué pedazo de potingue!"}},
};

// Index 0 is empty and screens 1..11 follow. Each key joins a verb prefix to a thing name from the
// pointer table, e.g. "Buscar Pruebas en " + "Taza". Where a conditioned row shares its key with
// an unconditioned one, the conditioned row stands first: USAR HIPER CALIENTA BURRAS CON NEGRO
// with HabladoJefe wins the game, and HABLAR CON CORNUDO with HabladoCornudo refuses. A Dar row
// whose item is already held ends with only "Mejor no.", because AnadirObjeto clears the lines
// just written.
const std::array<std::vector<Orden>, 12> porPantalla = {{
    {},

    // 1: outside the bar
    {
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
         .conMuerto = true},
    },

    // 2: the detective's car
    {
        {.claves = {"MIRAR COCHE"},
         .lineas = {"Este es mi coche. Bastante guapo, ¿verdad?", "Lo compré en una tienda de zanahorias."}},
        {.claves = {"USAR PISTOLA CON COCHE"}, .lineas = {"Haré como que no he oído eso."}},
        {.claves = {"GOLPEAR COCHE"}, .lineas = {"¡Pero tú estás mal de la cabeza o qué te pasa!"}},
        {.claves = {"COGER COCHE"},
         .lineas = {"Cojo la pistola del coche, por si me aburro y me cargo a alguien."},
         .efecto = Efecto::Dar,
         .dar = "Pistola"},
        {.claves = {"USAR COCHE"}, .lineas = {"Ahora tengo que investigar, no me puedo largar."}},
        {.claves = {"BUSCAR PRUEBAS EN COCHE"},
         .lineas = {"¡No me jodas, que es mi coche! Aquí no hay pruebas que valgan."}},
    },

    // 3: inside the bar
    {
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
         .efecto = Efecto::Dar,
         .dar = "Sangre de Jim"},
    },

    // 4: the outskirts, where the suspect stands
    {
        {.claves = {"USAR PAPEL CON SANGRE"},
         .condicion = Si::CogerAlgodon,
         .lineas = {"Ya tengo una muestra de sangre.", "Me guardo un poco de papel, por si acaso."},
         .efecto = Efecto::Dar,
         .dar = "Papel y sangre"},
        {.claves = {"USAR SANGRE CON PAPEL"},
         .lineas = {"Ya tengo una muestra de sangre.", "Me guardo un poco de papel, por si acaso."},
         .efecto = Efecto::Dar,
         .dar = "Papel y sangre"},
        {.claves = {"COGER SANGRE"}, .lineas = {"Ni hablar. No pienso tocar eso con mis manitas impecables."}},
        {.claves = {"BUSCAR PRUEBAS EN SANGRE"},
         .lineas = {"Mi gran instinto de detective, que no tiene ni puñetera idea, dice:",
                    "esta sangre bien podría ser del asesino. ¡Qué listo soy, la leche!"}},
        {.claves = {"HABLAR CON NEGRO"}, .lineas = {}, .efecto = Efecto::Charla, .charla = Charla::Negro},
        {.claves = {"USAR HIPER CALIENTA BURRAS CON NEGRO"}, .condicion = Si::HabladoJefe, .lineas = {}, .efecto = Efecto::Ganar},
        {.claves = {"USAR HIPER CALIENTA BURRAS CON NEGRO"}, .lineas = {"¿Para qué? No serviría de nada."}},
        {.claves = {"MIRAR NEGRO"}, .lineas = {"Menudo armario. Como te pille en un rincón oscuro, te hace papilla."}},
        {.claves = {"BUSCAR PRUEBAS EN NEGRO"},
         .lineas = {"Un momento: tiene una herida que sangra un poco.", "Esto es muy raro."}},
    },

    // 5: the road with the signpost
    {
        {.claves = {"MIRAR CARTEL"}, .lineas = {"Indica el camino a la ciudad."}},
        {.claves = {"COGER PAPEL"}, .lineas = {"Ahora tengo el papel."}, .efecto = Efecto::CogerPapel, .dar = "Papel"},
        {.claves = {"MIRAR CIUDAD"},
         .lineas = {"Odio la ciudad. Preferiría estar tirado a la bartola en el campo",
                    "todo el santo día sin hacer absolutamente nada."}},
        {.claves = {"USAR CAMINO"}, .lineas = {}, .efecto = Efecto::Entrar, .pantalla = 10},
        {.claves = {"MIRAR CAMINO"}, .lineas = {"Bah, un camino de mierda como otro cualquiera."}},
    },

    // 6: in front of the police station
    {
        {.claves = {"MIRAR D. MIGUEL"},
         .lineas = {"Fue mi profesor de matemáticas en el colegio.",
                    "Ahora es el guarda de seguridad de la comisaría."}},
        {.claves = {"HABLAR CON D. MIGUEL"}, .lineas = {}, .efecto = Efecto::Charla, .charla = Charla::Miguel},
        {.claves = {"USAR PUERTA"}, .lineas = {}, .efecto = Efecto::Entrar, .pantalla = 7},
    },

    // 7: the police station's corridor
    {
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
        {.claves = {"USAR OFICINA/ASEO"}, .lineas = {}, .efecto = Efecto::Entrar, .pantalla = 8},
        {.claves = {"USAR OFICINA"}, .lineas = {}, .efecto = Efecto::Entrar, .pantalla = 9},
    },

    // 8: the detective's office
    {
        {.claves = {"USAR CALIENTA BURRAS CON VATER"},
         .lineas = {"¿Si lo mezclo con mierda será más fuerte? Yo creo que sí."},
         .efecto = Efecto::Cambiar,
         .dar = "Super Calienta Burras",
         .quitar = "Calienta Burras"},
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

    // 9: the boss's office
    {
        {.claves = {"USAR PAPEL Y SANGRE CON JEFE"}, .lineas = {}, .efecto = Efecto::Charla, .charla = Charla::Jefe},
        {.claves = {"HABLAR CON JEFE"}, .lineas = {"Mejor no le digo nada hasta que tenga pruebas del crimen."}},
        {.claves = {"MIRAR CUADRO"},
         .lineas = {"Es el caballo del jefe.", "Se llama Su Excelencia Relámpago III de Todas las Españas."}},
        {.claves = {"MIRAR JEFE"},
         .lineas = {"Vaya cara de culo que tiene el jefe.", "¿Tendrán todos los jefes del mundo una cara así?"}},
    },

    // 10: the city street
    {
        {.claves = {"MIRAR CARTEL"}, .lineas = {"Bonito nombre para una guardería, sí señor."}},
        {.claves = {"USAR PUERTA"}, .lineas = {}, .efecto = Efecto::Entrar, .pantalla = 11},
    },

    // 11: inside the shop
    {
        {.claves = {"MIRAR JUGUETES"},
         .lineas = {"¡Hostia, qué juguetitos de plástico más raros!",
                    "A lo mejor le compro un par a mi sobrino. Y otro par para mí."}},
        {.claves = {"USAR JUGUETES"}, .lineas = {"Uy, no, que a lo mejor me gusta.", "Mejor lo dejo estar."}},
        {.claves = {"MIRAR CORNUDO"}, .lineas = {"Vaya cuernos más hermosos que luce el tendero."}},
        {.claves = {"HABLAR CON CORNUDO"}, .condicion = Si::HabladoCornudo, .lineas = {"Mejor no."}, .efecto = Efecto::Blanco},
        {.claves = {"HABLAR CON CORNUDO"}, .lineas = {}, .efecto = Efecto::Charla, .charla = Charla::Cornudo},
    },
}};

}  // namespace guion
