// SPDX-License-Identifier: GPL-3.0-or-later
#include "piloto.h"

#include "buscar.h"

#include "assets/disenos.h"
#include "windows/anunciador.h"
#include "windows/juego.h"

using namespace interfaz;

namespace prueba {

Piloto::Piloto(Juego &juego, dibujos::Almacen &dibujos) : juego_(juego), dibujos_(dibujos) {}

QWidget *Piloto::ventana() const { return &juego_; }

// Every control accessor searches the window's children again on each call and keeps nothing, so a
// control the window rebuilds is found anew; a name the layout lacks stops the test with qFatal.
tk::Imagen *Piloto::escena() const { return buscarControl<tk::Imagen>(juego_, "escena"); }
// The controls the rules show and hide are looked up through control(), by the name the picture
// table gives their Mando.
tk::Imagen *Piloto::detective() const { return control(nucleo::Mando::Detective); }
tk::Imagen *Piloto::muerto() const { return control(nucleo::Mando::Muerto); }
tk::Imagen *Piloto::cargando() const { return control(nucleo::Mando::Cargando); }
tk::Imagen *Piloto::flechaDerecha() const { return control(nucleo::Mando::FlechaDerecha); }
tk::Imagen *Piloto::flechaIzquierda() const { return control(nucleo::Mando::FlechaIzquierda); }
tk::Imagen *Piloto::botonContinuar() const { return control(nucleo::Mando::Continuar); }
tk::Imagen *Piloto::botonMenu() const { return control(nucleo::Mando::Menu); }
tk::Etiqueta *Piloto::frase() const { return buscarControl<tk::Etiqueta>(juego_, "frase"); }
tk::Etiqueta *Piloto::nombreCosa() const { return buscarControl<tk::Etiqueta>(juego_, "nombreCosa"); }
tk::Etiqueta *Piloto::lecturaLeft() const { return buscarControl<tk::Etiqueta>(juego_, "lecturaLeft"); }
tk::Etiqueta *Piloto::ayuda() const { return buscarControl<tk::Etiqueta>(juego_, "ayuda"); }
tk::Etiqueta *Piloto::lugar() const { return buscarControl<tk::Etiqueta>(juego_, "lugar"); }
QWidget *Piloto::controlLlamado(const QString &nombre) const {
    return buscarControl<QWidget>(juego_, nombre.toLatin1().constData());
}
tk::Lista *Piloto::mensajes() const { return buscarControl<tk::Lista>(juego_, "mensajes"); }
tk::Lista *Piloto::inventario() const { return buscarControl<tk::Lista>(juego_, "inventario"); }
tk::Anillo *Piloto::anillo() const { return buscarControl<tk::Anillo>(juego_, "anillo"); }

// One button per verb of the world, in the verb table's order and found by the button name each
// verb carries, so index i here matches verbos[i] of the world.
std::vector<tk::Imagen *> Piloto::verbos() const {
    std::vector<tk::Imagen *> r;
    for (const nucleo::Verbo &v : partida().mundo().verbos)
        r.push_back(buscarControl<tk::Imagen>(juego_, v.boton));
    return r;
}

// Unlike the other lookups this one never fails: it returns every label named "rotulo", in
// findChildren's order, and an empty vector when there are none.
std::vector<tk::Etiqueta *> Piloto::nombres() const {
    std::vector<tk::Etiqueta *> r;
    for (tk::Etiqueta *e : juego_.findChildren<tk::Etiqueta *>(QStringLiteral("rotulo")))
        r.push_back(e);
    return r;
}

// The Mando's value indexes the mandos table of control names, so the enum's order and that
// table's order must agree.
tk::Imagen *Piloto::control(nucleo::Mando m) const {
    return buscarControl<tk::Imagen>(juego_, dibujos::mandos[size_t(m)]);
}
tk::Temporizador &Piloto::reloj(nucleo::Reloj r) const { return juego_.reloj(r); }
nucleo::Partida &Piloto::partida() const { return juego_.partida(); }

// These reach the window's own members directly, so focus and presses happen without any key event
// being routed.
int Piloto::cosaEnFoco() const { return juego_.cosaEnFoco_; }
void Piloto::enfocarCosa(int k) const { juego_.enfocarCosa(k); }
void Piloto::enfocarObjeto(int fila) const { juego_.enfocarObjeto(fila); }
void Piloto::pulsarCosa(int k) const { juego_.pulsarCosa(k); }
void Piloto::mostrarTeclas() const { juego_.mostrarTeclas(); }
void Piloto::abrirMenu() const { juego_.abrirMenu(); }
void Piloto::ponerNombres(const std::vector<nucleo::Nombre> &lista) const { juego_.ponerNombres(lista); }
// A null listener clears the announcer's hook; otherwise each Anuncio is turned into an Escuchado
// (control, text, focus flag), and a later call replaces the earlier listener.
void Piloto::oir(std::function<void(const Escuchado &)> oyente) const {
    if (!oyente) {
        juego_.anunciador_->alAnunciar = nullptr;
        return;
    }
    juego_.anunciador_->alAnunciar = [oyente = std::move(oyente)](const Anunciador::Anuncio &a) {
        oyente({a.control, a.texto, a.conElFoco});
    };
}

// Stored as given, so nullptr stops this listening too.
void Piloto::oirOlvidos(std::function<void(QWidget *)> oyente) const {
    juego_.anunciador_->alOlvidar = std::move(oyente);
}

// Pictures come from the window's own loading, as it shows them; fondos() returns the
// application's store instead.
QPixmap Piloto::dibujo(const char *archivo) const { return juego_.dibujo(archivo); }
QPixmap Piloto::fondo(int pantalla) const { return juego_.fondo(pantalla); }
QPixmap Piloto::fotograma(nucleo::Fotograma f) const { return juego_.fotograma(f); }
dibujos::Almacen &Piloto::fondos() const { return dibujos_; }

}  // namespace prueba
