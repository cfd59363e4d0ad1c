// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content's check from the inside, for its own files only: what it
// gathers from the tables first, and its parts. revision.cpp checks the
// tables' soundness (screens, things, verbs, conversations, answers),
// revisionordenes.cpp the command rows, revisionjuego.cpp what play reaches.
#include "../core/mundo.h"
#include "alcance.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace analisis {

struct Renglon;  // revision.h

class Solucion;

inline QString de(const char *texto) { return texto ? QString::fromUtf8(texto) : QString(); }
inline QString cifra(float v) { return QString::number(double(v)); }
template <class Esquina>
QString cifra(nucleo::Twips<Esquina> v) {
    return cifra(float(v));
}

// The whole check, table by table; each problem one sentence, where and why.
class Revisor {
public:
    Revisor(const nucleo::Mundo &mundo, const QSet<QString> &dibujos, const Renglon &renglon);
    QStringList problemas;

private:
    void leer(const std::vector<nucleo::Orden> &ordenes);
    // The tables.
    void pantalla(int n);
    void limites(int n, const QString &aqui);
    void salidas(int n, const QString &aqui);
    void cosas(int n);
    QString mismoNombre(int n, size_t k) const;
    bool malPuesta(int n, const QString &nombre) const;
    void verbos();
    void charlas();
    void pasos(const nucleo::Charla &c, const QString &donde);
    void respuestas();
    void plantillas();
    void muertoEInicio();
    // Items: one spelling each, and no name (of an item or a thing) that a
    // verb's join word cuts.
    struct Entrega {
        QString donde, objeto;
    };
    std::vector<Entrega> dadores() const;
    void deletreos();
    void enlaces();
    // The rows (revisionordenes.cpp).
    void orden(const nucleo::Orden &o, int n, int k);
    void revisarClave(const nucleo::Orden &o, const char *c, int n, const QString &donde);
    QString porQueNo(const QString &clave, int n) const;
    QString dondeEsta(const nucleo::Orden *o, int n) const;
    void entrada(const nucleo::Orden &o, int n, const QString &donde);
    void hechos(const nucleo::Orden &o, const QString &donde);
    void hablante(const nucleo::Orden &o, int n, const QString &donde);
    void objetoQuitado(const QString &donde, const char *objeto);
    // Play (revisionjuego.cpp).
    void jugar();
    void objetosEnJuego(const Solucion &solucion);
    // Shared: lines are not empty, an item given is named by some key, a flag
    // set is waited for, a picture named is there.
    void lineas(const QString &donde, const std::vector<const char *> &ls);
    void medir(const QString &donde, const QString &linea, int j = 0);
    void objetoDado(const QString &donde, const char *objeto);
    void marcaPuesta(const QString &donde, const char *marca);
    void dibujo(const QString &donde, const char *que, const char *nombre);
    // "Left L, outside screen n's walking bounds (...)"; empty when L is within them.
    QString fueraDeLimites(nucleo::TwipsVentana left, int n) const;
    void falla(const QString &donde, const QString &causa) { problemas << donde + QStringLiteral(": ") + causa; }

    const nucleo::Mundo &m_;
    const QSet<QString> &dibujos_;
    const Renglon &renglon_;
    const Alcance alcance_;
    QSet<QString> puestas_, pedidas_;  // story flags set, and waited for
    QSet<QString> nombrados_;          // every name a key gives, upper case
    QSet<QString> charlasNombradas_;   // the conversations some row starts, by name
    QSet<QString> malPuestas_;         // things already reported, "n NAME"
    QSet<QString> partidos_;           // names a join word cuts, upper case
};

}  // namespace analisis
