// SPDX-License-Identifier: GPL-3.0-or-later
#include "alcance.h"

#include "../core/clave.h"
#include "../core/momento.h"
#include "../core/senalar.h"

#include <algorithm>
#include <array>
#include <utility>

namespace analisis {

using namespace nucleo;

namespace {

// Adds a name, or the ways it can be named to one there already.
void anadir(std::vector<Nombrable> &nombres, const QString &nombre, bool abre, bool cierra, Origen origen) {
    const auto n = std::find_if(nombres.begin(), nombres.end(),
                                [&](const Nombrable &x) { return x.nombre == nombre && x.origen == origen; });
    if (n == nombres.end()) {
        nombres.push_back({nombre, abre, cierra, origen});
        return;
    }
    n->abre = n->abre || abre;
    n->cierra = n->cierra || cierra;
}

}  // namespace

std::vector<Construida> construirFrases(const std::vector<Verbo> &verbos, const std::vector<Nombrable> &nombres,
                                        const QString &clave) {
    const Partes partes = partir(verbos, clave);
    if (partes.verbo < 0)
        return {};
    const Verbo &verbo = verbos[size_t(partes.verbo)];
    // The names of the key can be clicked as, leaving the sentence open or
    // completing it, as asked.
    auto deletreos = [&](const QString &nombre, bool abre, bool cierra) {
        std::vector<const Nombrable *> r;
        for (const Nombrable &n : nombres)
            if (n.nombre.toUpper() == nombre && ((abre && n.abre) || (cierra && n.cierra)))
                r.push_back(&n);
        return r;
    };
    const QString prefijo = QString::fromUtf8(verbo.prefijo);
    std::vector<Construida> r;
    auto poner = [&](QString frase, std::vector<Nombrable> usados) {
        if (std::none_of(r.begin(), r.end(), [&](const Construida &c) { return c.frase == frase; }))
            r.push_back({std::move(frase), partes.verbo, std::move(usados)});
    };
    if (partes.nombres.size() == 1) {
        for (const Nombrable *n : deletreos(partes.nombres[0], verbo.cosas == 1, true))
            poner(prefijo + n->nombre, {*n});
    } else {
        for (const Nombrable *a : deletreos(partes.nombres[0], true, false))
            for (const Nombrable *b : deletreos(partes.nombres[1], true, true))
                poner(prefijo + a->nombre + QString::fromUtf8(verbo.enlace) + b->nombre, {*a, *b});
    }
    return r;
}

QStringList frasesCon(const std::vector<Verbo> &verbos, const std::vector<Nombrable> &nombres, const QString &clave) {
    QStringList r;
    for (const Construida &c : construirFrases(verbos, nombres, clave))
        r << c.frase;
    return r;
}

std::vector<Camino> caminos(const Mundo &mundo, int pantalla) {
    std::vector<Camino> r;
    const Pantalla *p = mundo.pantalla(pantalla);
    if (!p)
        return r;
    for (const Salida *s : {&p->adelante, &p->atras})
        if (mundo.pantalla(s->destino))
            r.push_back({s->destino, s, nullptr});
    for (const std::vector<Orden> *ordenes : {&p->ordenes, &mundo.globales})
        for (const Orden &o : *ordenes)
            if (mundo.pantalla(o.pantalla))
                r.push_back({o.pantalla, nullptr, &o});
    return r;
}

// Every distinct place of the scene, asked what the pointer names there.
std::vector<Nombrable> cosasClicables(const Mundo &mundo, int pantalla, bool muerto, std::vector<bool> *visibles) {
    const Pantalla *p = mundo.pantalla(pantalla);
    if (!p)
        return {};
    if (visibles)
        visibles->assign(p->cosas.size(), false);
    std::vector<Nombrable> hallados;
    for (const Sitio &s : sitiosDistintos(*p, muerto ? &mundo.muerto : nullptr)) {
        if (muerto && mundo.muerto.caja.contiene(s.x, s.y))
            continue;  // the corpse's own control, over the scene, takes the click
        const Hallazgo h = cosaEn(p, s.x, s.y);
        if (h.nombre.isEmpty())
            continue;
        for (size_t i = p->cosas.size(); visibles && i-- > 0;)  // the later box names it
            if (p->cosas[i].caja.contiene(s.x, s.y)) {
                (*visibles)[i] = true;
                break;
            }
        anadir(hallados, h.nombre, !h.cierra, h.cierra, Origen::Cosa);
    }
    return hallados;
}

Alcance::Alcance(const Mundo &mundo) : mundo_(mundo) {
    recorrer();
    auto dar = [&](const char *objeto) {
        if (objeto && *objeto && !objetos_.contains(QString::fromUtf8(objeto)))
            objetos_ << QString::fromUtf8(objeto);
    };
    dar(mundo.inicio.objeto);
    auto darDe = [&](const std::vector<Orden> &ordenes) {
        for (const Orden &o : ordenes)
            dar(o.dar);
    };
    darDe(mundo.globales);
    for (const Pantalla &p : mundo.pantallas)
        darDe(p.ordenes);
    for (const Charla &c : mundo.charlas)
        for (const Paso &p : c.pasos)
            dar(p.objeto);
    for (int n = 1; n <= int(mundo.pantallas.size()); ++n)
        apuntar(n);
}

// From the start, every screen an arrow or a door leads to, each with the
// corpse on show or not: a door may bring it, an exit may hide or show it.
void Alcance::recorrer() {
    std::vector<std::array<bool, 2>> vistos(mundo_.pantallas.size(), {false, false});
    std::vector<std::pair<int, bool>> pendientes;
    auto llegar = [&](int pantalla, bool muerto) {
        if (!valida(pantalla) || vistos[size_t(pantalla - 1)][muerto])
            return;
        vistos[size_t(pantalla - 1)][muerto] = true;
        pendientes.emplace_back(pantalla, muerto);
    };
    llegar(mundo_.inicio.pantalla, false);
    if (!valida(mundo_.inicio.pantalla))  // every screen stands in for a start that is missing
        for (int n = 1; n <= int(mundo_.pantallas.size()); ++n)
            llegar(n, false);
    while (!pendientes.empty()) {
        const auto [n, muerto] = pendientes.back();
        pendientes.pop_back();
        for (const Camino &c : caminos(mundo_, n)) {
            bool sigue = muerto || (c.puerta && c.puerta->conMuerto);
            for (const Cambio &cambio : c.salida ? c.salida->cambios : std::vector<Cambio>{})
                if (cambio.mando == Mando::Muerto)
                    sigue = cambio.visible;
            llegar(c.destino, sigue);
        }
    }
    for (const auto &[sin, con] : vistos) {
        alcanzadas_.push_back(sin || con);
        muerto_.push_back(con);
    }
}

// What clicks on a screen name: its things, the corpse where it shows, every item.
void Alcance::apuntar(int n) {
    const bool muerto = muertoEn(n);
    std::vector<bool> visibles;
    std::vector<Nombrable> hallados = cosasClicables(mundo_, n, muerto, &visibles);
    if (muerto)
        anadir(hallados, QString::fromUtf8(mundo_.muerto.nombre), true, false, Origen::Muerto);
    for (const QString &o : objetos_)
        anadir(hallados, o, true, false, Origen::Objeto);  // items never complete a sentence
    visibles_.push_back(std::move(visibles));
    nombres_.push_back(std::move(hallados));
}

QStringList Alcance::frases(int pantalla, const QString &clave) const {
    return valida(pantalla) ? frasesCon(mundo_.verbos, nombres(pantalla), clave) : QStringList();
}

}  // namespace analisis
