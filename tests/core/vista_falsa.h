// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game window that only remembers the moments it was told to paint: the
// last state of everything shown, and what changed from each moment to the
// next, in the order it paints them.
#include "core/momento.h"
#include "core/paseo.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

namespace prueba {

// The rules' window for tests: the last state of everything shown, and the
// order in which controls and timers were switched from moment to moment.
class VistaFalsa {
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
    int momentos = 0;    // moments painted
    // What changed that the player has or reads, moment by moment.
    QStringList registro;

    bool visible(nucleo::Mando m) const { return visibles[size_t(m)]; }
    bool encendido(nucleo::Reloj r) const { return relojes[size_t(r)]; }
    bool algunReloj() const {
        for (bool r : relojes)
            if (r)
                return true;
        return false;
    }

    // The moment last painted.
    const nucleo::Momento &ultimo() const { return *ultimo_; }

    void pintar(const nucleo::Momento &m) {
        ++momentos;
        const nucleo::Momento antes = ultimo_.value_or(nucleo::Momento{});
        ultimo_ = m;
        if (m.llegadas != antes.llegadas && m.pantalla > 0) {
            fondoActual = m.pantalla;
            ++fondosPuestos;
            registro << QStringLiteral("fondo %1").arg(m.pantalla);
        }
        detLeft = float(m.left);
        detTop = float(m.top);
        dibujo = m.fotograma;
        for (int i = 0; i < nucleo::kMandos; ++i)
            if (m.mandos[size_t(i)] != antes.mandos[size_t(i)]) {
                visibles[size_t(i)] = m.mandos[size_t(i)];
                historiaMandos.append({nucleo::Mando(i), m.mandos[size_t(i)]});
                registro << QStringLiteral("mando %1 %2").arg(i).arg(m.mandos[size_t(i)]);
            }
        if (m.verbos != antes.verbos) {
            verbosALaVista = m.verbos;
            registro << QStringLiteral("verbos %1").arg(m.verbos);
        }
        if (m.verbo != antes.verbo) {
            verbosDichos += (antes.verbo >= 0) + (m.verbo >= 0);
            encendidos.clear();
            if (m.verbo >= 0)
                encendidos.insert(m.verbo);
        }
        if (m.frase != antes.frase) {
            textoFrase = m.frase;
            registro << "frase " + m.frase;
        }
        pintarMensajes(m, antes);
        pintarObjetos(m);
        if (m.muestra)
            etiqueta = *m.muestra;
        if (m.nombres != antes.nombres) {
            nombresALaVista = m.nombres;
            ++listasDeNombres;
        }
        textoLectura = m.lectura ? nucleo::textoDeLectura(*m.lectura) : QString();
        for (int i = 0; i < nucleo::kRelojes; ++i)
            if (m.relojes[size_t(i)] != antes.relojes[size_t(i)]) {
                relojes[size_t(i)] = m.relojes[size_t(i)];
                historiaRelojes.append({nucleo::Reloj(i), m.relojes[size_t(i)]});
            }
        cosasALaVista = m.cosas;
        if (m.pantalla != antes.pantalla && m.pantalla > 0)
            lugares << m.pantalla;
        if (m.fines > antes.fines)
            registro << "fin";
        fines = m.fines;
    }

private:
    void pintarMensajes(const nucleo::Momento &m, const nucleo::Momento &antes) {
        qsizetype desde = lineas.size();
        if (m.respuestas != antes.respuestas || m.mensajes.size() < antes.mensajes.size() ||
            !std::equal(antes.mensajes.begin(), antes.mensajes.end(), m.mensajes.begin())) {
            lineas.clear();
            registro << "borrar";
            desde = 0;
        }
        if (m.color != antes.color) {
            colorLineas = m.color;
            registro << QStringLiteral("color %1").arg(int(m.color));
        }
        for (; desde < qsizetype(m.mensajes.size()); ++desde) {
            lineas << m.mensajes[size_t(desde)].texto;
            registro << "escribir " + lineas.back();
        }
    }
    void pintarObjetos(const nucleo::Momento &m) {
        const nucleo::CambioDeLista c = nucleo::cambioDeLista(objetos, m.objetos);
        for (int fila : c.quitar) {
            objetos.removeAt(fila);
            registro << QStringLiteral("quitar %1").arg(fila);
        }
        while (c.vaciar && !objetos.isEmpty()) {
            objetos.removeLast();
            registro << QStringLiteral("quitar %1").arg(objetos.size());
        }
        for (const QString &o : c.anadir) {
            objetos << o;
            registro << "dar " + o;
        }
    }

    std::optional<nucleo::Momento> ultimo_;
};

}  // namespace prueba
