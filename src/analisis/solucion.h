// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's plot, found by playing: every situation a player can reach from
// a start, by the arrows and by every sentence clicks can build there, each
// answered by the game's own rules. From it: whether the case can be solved,
// the shortest way to solve it from anywhere, what no play reaches and where
// play goes wrong for good.
#include "../core/mundo.h"
#include "../core/paseo.h"
#include "../core/situacion.h"
#include "accion.h"
#include "alcance.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <vector>

namespace nucleo {
class Partida;
}

namespace analisis {

// Every situation reached from a start, and the ways between them.
class Solucion {
public:
    // Situations explored at most: past it the search stops and says so.
    static constexpr int kLimite = 20000;

    // From the game's start. `parar`, when given, set from another thread
    // stops the search as the bound would.
    explicit Solucion(const nucleo::Mundo &mundo, int limite = kLimite, const std::atomic<bool> *parar = nullptr);
    // From any situation (the workshop's set-ups).
    Solucion(const nucleo::Mundo &mundo, const nucleo::Situacion &desde, int limite = kLimite);

    // Every reachable situation was explored (the bound was not hit).
    bool completa() const { return completa_; }
    int estados() const { return int(nodos_.size()); }
    // The case can be solved from the start.
    bool ganable() const { return distancia(0) >= 0; }
    // The shortest winning plan from the start; empty when there is none.
    std::vector<Accion> plan() const { return planDesde(0); }
    // The next action of the shortest winning plan from there; none at a dead
    // end, or for a situation this search never reached.
    std::optional<Accion> siguiente(const nucleo::Situacion &s) const;
    // The whole shortest plan from there.
    std::vector<Accion> planDesde(const nucleo::Situacion &s) const;
    // The shortest winning plan from there that travels to `paso` (the same
    // sentence on the same screen) and does it first, where it still changes
    // the game; empty when there is none (it was done, or no longer wins).
    std::vector<Accion> planPor(const nucleo::Situacion &s, const Accion &paso) const;
    // A situation this search reached.
    bool conocida(const nucleo::Situacion &s) const { return indices_.contains(s.clave()); }
    // Reached, and the case can no longer be solved from it.
    bool sinSalida(const nucleo::Situacion &s) const;

    // What some play reaches: rows that answer, conversations that start,
    // items held, story flags set, screens seen.
    bool alcanzada(const nucleo::Orden *o) const { return ordenes_.contains(o); }
    bool alcanzada(const nucleo::Charla *c) const { return charlas_.contains(c); }
    const QSet<QString> &objetos() const { return objetos_; }  // upper case
    const QSet<QString> &marcas() const { return marcas_; }
    const QSet<int> &pantallas() const { return pantallas_; }

    // A way into a dead end: the shortest actions from the start to a
    // situation that could still be solved, then the one after which it can't.
    struct Callejon {
        nucleo::Situacion situacion;   // where it ends
        std::vector<Accion> acciones;  // from the start, the last one leads in
    };
    // One for each action that leads from a solvable situation into a dead end.
    std::vector<Callejon> callejones() const;

    // The situations themselves, numbered in the order they were reached
    // (0 is where the search started), and the ways out of each.
    struct Transicion {
        Accion accion;
        int destino;  // -1 when it wins
    };
    const nucleo::Situacion &situacion(int nodo) const { return nodos_[size_t(nodo)].situacion; }
    const std::vector<Transicion> &pasos(int nodo) const { return nodos_[size_t(nodo)].pasos; }
    // Actions from there to a win; -1 for none.
    int distancia(int nodo) const {
        return nodo >= 0 && nodo < int(distancias_.size()) ? distancias_[size_t(nodo)] : -1;
    }
    // The situations a row answers in, nearest first (also where it changes nothing).
    std::vector<int> respondida(const nucleo::Orden *o) const { return respuestas_.value(o); }
    // The shortest way there from where the search started: its situations
    // (the first is 0, the last that one) and the actions between them.
    std::vector<int> recorrido(int nodo) const;
    std::vector<Accion> caminoHasta(int nodo) const;

private:
    struct Nodo {
        nucleo::Situacion situacion;
        QString clave;  // the situation's
        std::vector<Transicion> pasos = {};
        int padre = -1, porPaso = -1;  // how the search first came here
    };

    struct Mesa;  // the game every action is tried on

    void explorar(const nucleo::Situacion &inicio);
    std::vector<Nombrable> nombresEn(const nucleo::Situacion &s);
    void probarFrases(Mesa &mesa, size_t i);
    bool decir(Mesa &mesa, size_t i, const Construida &hecha, const nucleo::Orden *responde);
    void probarFlechas(Mesa &mesa, size_t i);
    bool llegar(const nucleo::Partida &partida, size_t desde, const Accion &accion);
    void medirDistancias();
    std::vector<Accion> planDesde(int nodo) const;
    int indice(const nucleo::Situacion &s) const { return indices_.value(s.clave(), -1); }

    const nucleo::Mundo &mundo_;
    const int limite_;
    const std::atomic<bool> *parar_ = nullptr;
    std::vector<Nodo> nodos_;
    QHash<QString, int> indices_;
    std::vector<int> distancias_;  // actions to a win; -1 for none
    bool completa_ = true;
    QSet<const nucleo::Orden *> ordenes_;
    QHash<const nucleo::Orden *, std::vector<int>> respuestas_;  // the situations each row answers in
    QSet<const nucleo::Charla *> charlas_;
    QSet<QString> objetos_, marcas_;
    QSet<int> pantallas_;
    QMap<std::pair<int, bool>, std::vector<Nombrable>> cosas_;  // what clicks name, by screen and corpse
};

}  // namespace analisis
