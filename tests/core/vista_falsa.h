// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game window that only remembers what the rules asked of it.
#include "core/mandos.h"
#include "core/vista.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <array>

namespace prueba {

// The rules' window for tests: the last state of everything shown, and the
// order in which controls and timers were switched.
class VistaFalsa : public nucleo::Vista {
public:
    int fondoActual = 0;  // background on show, by screen number
    int fondosPuestos = 0;
    float detLeft = 0, detTop = 0;
    nucleo::Fotograma dibujo = nucleo::Fotograma::ParadoDerecha;
    std::array<bool, nucleo::kMandos> visibles{};
    QList<QPair<nucleo::Mando, bool>> historiaMandos;
    bool verbosALaVista = true;
    QSet<int> encendidos;  // rows of the verbs lit
    int verbosDichos = 0;  // times a verb was lit or put out
    QString textoFrase;
    QStringList lineas;
    nucleo::Color colorLineas = nucleo::Color::Blanco;
    QStringList objetos;
    nucleo::Muestra etiqueta;
    std::vector<nucleo::Nombre> nombresALaVista;
    int listasDeNombres = 0;  // times the names on show were set
    QString textoLectura;
    std::array<bool, nucleo::kRelojes> relojes{};
    QList<QPair<nucleo::Reloj, bool>> historiaRelojes;
    int fines = 0;
    std::vector<nucleo::CosaEnEscena> cosasALaVista;
    QList<int> lugares;  // the screens entered, as the window was told of them
    // What the rules asked for that changes what the player has or reads, in order.
    QStringList registro;

    bool visible(nucleo::Mando m) const { return visibles[size_t(m)]; }
    bool encendido(nucleo::Reloj r) const { return relojes[size_t(r)]; }
    bool algunReloj() const {
        for (bool r : relojes)
            if (r)
                return true;
        return false;
    }

    void fondo(int pantalla) override {
        fondoActual = pantalla;
        ++fondosPuestos;
        registro << QStringLiteral("fondo %1").arg(pantalla);
    }
    void detective(nucleo::TwipsVentana left, nucleo::TwipsVentana top) override {
        detLeft = float(left);
        detTop = float(top);
    }
    void fotograma(nucleo::Fotograma f) override { dibujo = f; }
    void mostrar(nucleo::Mando m, bool visible) override {
        visibles[size_t(m)] = visible;
        historiaMandos.append({m, visible});
        registro << QStringLiteral("mando %1 %2").arg(int(m)).arg(visible);
    }
    void verbosVisibles(bool visibles_) override {
        verbosALaVista = visibles_;
        registro << QStringLiteral("verbos %1").arg(visibles_);
    }
    void verbo(int i, bool encendido_) override {
        ++verbosDichos;
        if (encendido_)
            encendidos.insert(i);
        else
            encendidos.remove(i);
    }
    void frase(const QString &texto) override {
        textoFrase = texto;
        registro << "frase " + texto;
    }
    void borrarMensajes() override {
        lineas.clear();
        registro << "borrar";
    }
    void escribir(const QString &linea) override {
        lineas << linea;
        registro << "escribir " + linea;
    }
    void color(nucleo::Color c) override {
        colorLineas = c;
        registro << QStringLiteral("color %1").arg(int(c));
    }
    void objetoAnadido(const QString &nombre) override {
        objetos << nombre;
        registro << "dar " + nombre;
    }
    void objetoQuitado(int fila) override {
        objetos.removeAt(fila);
        registro << QStringLiteral("quitar %1").arg(fila);
    }
    void muestra(const nucleo::Muestra &m) override { etiqueta = m; }
    void nombres(const std::vector<nucleo::Nombre> &lista) override {
        nombresALaVista = lista;
        ++listasDeNombres;
    }
    void lectura(nucleo::TwipsVentana left) override { textoLectura = nucleo::textoDeLectura(left); }
    void reloj(nucleo::Reloj r, bool encendido_) override {
        relojes[size_t(r)] = encendido_;
        historiaRelojes.append({r, encendido_});
    }
    void fin() override {
        ++fines;
        registro << "fin";
    }
    void cosas(const std::vector<nucleo::CosaEnEscena> &lista, const QString &lugar) override {
        cosasALaVista = lista;
        if (!lugar.isEmpty())
            lugares << fondoActual;
    }
};

}  // namespace prueba
