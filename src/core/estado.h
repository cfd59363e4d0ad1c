// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one game: the screen on show, the items held and the story flags.
#include <QSet>
#include <QString>
#include <QStringList>

namespace nucleo {

// Items in the order gained. Names are compared ignoring case and never held twice.
class Inventario {
public:
    // False, and nothing changes, when the item is held already.
    bool dar(const QString &nombre);
    // Takes the first item of that name; its row, or -1 when none is held.
    int quitar(const QString &nombre);
    int buscar(const QString &nombre) const;  // row, or -1
    bool tiene(const QString &nombre) const { return buscar(nombre) >= 0; }
    // The item in that row; empty for a row that holds none.
    QString en(int fila) const { return fila >= 0 && fila < nombres_.size() ? nombres_[fila] : QString(); }
    const QStringList &nombres() const { return nombres_; }
    int cuantos() const { return int(nombres_.size()); }

private:
    QStringList nombres_;
};

// Where the game stands: the screen, the items and the story flags.
struct Estado {
    int pantalla = 0;  // screen on show, 1-based
    Inventario objetos;
    QSet<QString> marcas;  // story flags set so far, by name
    bool muerto = false;   // the corpse lies on the screen on show

    bool marcado(const char *marca) const { return !marca || marcas.contains(QString::fromUtf8(marca)); }
    void marcar(const char *marca) { marcas.insert(QString::fromUtf8(marca)); }
};

}  // namespace nucleo
