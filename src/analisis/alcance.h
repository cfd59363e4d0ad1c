// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player can reach, read from the world's tables alone (the story
// flags and items a row waits for are not followed): the screens the arrows
// and doors lead to from the start, where the corpse shows, the items
// something gives, the names clicks give on each screen, and so the sentences
// clicks build for a command key.
#include "../core/mundo.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace analisis {

// What a click names: a thing of the scene, the corpse or an item held.
enum class Origen { Cosa, Muerto, Objeto };

// A name clicks give on a screen, and how it leaves the sentence.
struct Nombrable {
    QString nombre;       // its own spelling
    bool abre = false;    // it can be named leaving a two-thing sentence open
    bool cierra = false;  // it can be named completing the sentence
    Origen origen = Origen::Cosa;
    bool operator==(const Nombrable &) const = default;
};

// A sentence clicks build: its text, its verb and what each name is.
struct Construida {
    QString frase;
    int verbo = -1;  // row of the verb table
    std::vector<Nombrable> nombres;
};

// The sentences that naming from those names builds for a key (upper case),
// each name in its own spelling: the verb's prefix, then one name, or for a
// two-thing verb a name that completes the sentence or two names with its link.
// Each text once, built from the first names that build it.
std::vector<Construida> construirFrases(const std::vector<nucleo::Verbo> &verbos, const std::vector<Nombrable> &nombres,
                                        const QString &clave);
// The same sentences' texts.
QStringList frasesCon(const std::vector<nucleo::Verbo> &verbos, const std::vector<Nombrable> &nombres,
                      const QString &clave);

// A way out of a screen: an arrow's exit or a door, a row that enters a screen.
struct Camino {
    int destino;
    const nucleo::Salida *salida = nullptr;  // the arrow's exit
    const nucleo::Orden *puerta = nullptr;   // or the door's row
};

// Where a screen leads: its arrows' exits (right, then left), then the doors
// of its own rows and of every screen's. Exits that lead nowhere or to a
// screen that does not exist are left out.
std::vector<Camino> caminos(const nucleo::Mundo &mundo, int pantalla);

// The things of a screen some click names, each once, with the corpse shown
// or not (its control, over the scene, takes the clicks on its box). The
// corpse itself is not among them. With `visibles`, which of the screen's
// things some point names.
std::vector<Nombrable> cosasClicables(const nucleo::Mundo &mundo, int pantalla, bool muerto,
                                      std::vector<bool> *visibles = nullptr);

// Everything in reach in a world.
class Alcance {
public:
    explicit Alcance(const nucleo::Mundo &mundo);

    // Reached from the start by arrows and doors (from any screen when the start's is missing).
    bool alcanzada(int pantalla) const { return valida(pantalla) && alcanzadas_[size_t(pantalla - 1)]; }
    // The corpse shows there: some door brings it and it is kept till an exit hides it.
    bool muertoEn(int pantalla) const { return valida(pantalla) && muerto_[size_t(pantalla - 1)]; }
    // Each thing of the screen, in order: true when some point of the scene
    // names it (its box on top there, the corpse not over it).
    const std::vector<bool> &cosasVisibles(int pantalla) const { return visibles_.at(size_t(pantalla - 1)); }
    // Every item a command, a conversation or the start gives, each spelling once.
    const QStringList &objetos() const { return objetos_; }
    // What clicks on the screen name: its things where they can be hit, the
    // corpse where it shows, and every item.
    const std::vector<Nombrable> &nombres(int pantalla) const { return nombres_.at(size_t(pantalla - 1)); }
    // The sentences clicks on that screen build for a key; empty when none do.
    QStringList frases(int pantalla, const QString &clave) const;

private:
    bool valida(int pantalla) const { return mundo_.pantalla(pantalla) != nullptr; }
    void recorrer();
    void apuntar(int pantalla);

    const nucleo::Mundo &mundo_;
    std::vector<bool> alcanzadas_, muerto_;
    std::vector<std::vector<bool>> visibles_;
    QStringList objetos_;
    std::vector<std::vector<Nombrable>> nombres_;
};

}  // namespace analisis
