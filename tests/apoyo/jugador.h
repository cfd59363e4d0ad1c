// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player for whole games: clicks on verbs, on things where the screen's own
// boxes put them, on items, arrows and the continue button.
#include "apoyo/apoyo.h"
#include "apoyo/texto.h"

#include <QListWidgetItem>
#include <algorithm>
#include <functional>

namespace prueba {

// Plays like a player: verbs, things, items and arrows by clicks.
class Jugador {
public:
    Jugador(Programa &p, Piloto &j) : p_(p), j_(j) {}

    // Runs after every click it makes, with the click's effects delivered.
    std::function<void()> trasCadaPaso;

    void verbo(const QString &nombre) {
        clic(prueba::verbo(j_, nombre));
        paso();
    }

    // The thing of that name on the screen on show, clicked at the centre of
    // its box, wherever the detective stands.
    void cosa(const QString &nombre) {
        QPoint punto;
        centro(nombre, punto);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(j_.ventana()->childAt(punto), j_.escena());
        clic(j_.ventana(), punto);
        paso();
    }

    // A click on the thing with no sentence waiting: he walks there and
    // stops in front of it.
    void andarHasta(const QString &nombre) {
        QPoint punto;
        centro(nombre, punto);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!j_.partida().frase().espera());
        clic(j_.ventana(), punto);
        for (int tic = 0; tic < 400 && j_.reloj(nucleo::Reloj::Paseo).enabled(); ++tic)
            p_.tiempo.avanzar(tk::Temporizador::kPeriodoRapido);
        QVERIFY(!j_.reloj(nucleo::Reloj::Paseo).enabled());
        QVERIFY2(j_.detective()->visible() && j_.detective()->geometry().contains(punto), qPrintable(nombre));
        paso();
    }

    void objeto(const QString &nombre) {
        QListWidgetItem *item = j_.inventario()->findItems(nombre, Qt::MatchFixedString).value(0);
        QVERIFY2(item, qPrintable(nombre));
        j_.inventario()->scrollToItem(item);
        const QRect fila = j_.inventario()->visualItemRect(item);
        clic(j_.ventana(), j_.inventario()->viewport()->mapTo(j_.ventana(), fila.center()));
        paso();
    }

    void muerto() {
        clic(j_.muerto());
        paso();
    }

    // An arrow, then time goes by until the next screen shows.
    void flecha(tk::Imagen *boton, int destino) {
        clic(boton);
        for (int tic = 0; tic < 400 && pantalla(j_) != destino; ++tic)
            p_.tiempo.avanzar(tk::Temporizador::kPeriodoRapido);
        QCOMPARE(pantalla(j_), destino);
        paso();
    }
    void derecha(int destino) { flecha(j_.flechaDerecha(), destino); }
    void izquierda(int destino) { flecha(j_.flechaIzquierda(), destino); }

    // The continue button until the talk is over; what each step showed.
    QList<QStringList> charla() {
        QList<QStringList> dicho{j_.mensajes()->items()};
        while (j_.botonContinuar()->visible() && dicho.size() < 20) {
            clic(j_.botonContinuar());
            paso();
            dicho << j_.mensajes()->items();
        }
        return dicho;
    }

    // What the conversation the sentence on show starts says, step by step,
    // and the empty list at its end.
    QList<QStringList> guion() const {
        QList<QStringList> r;
        if (const nucleo::Charla *c = nucleo::charlaPara(j_.partida().mundo(), j_.frase()->caption()))
            for (const nucleo::Paso &paso : c->pasos)
                r << texto(paso.lineas);
        r << QStringList{};
        return r;
    }

private:
    // The centre of the thing's box, in window pixels.
    void centro(const QString &nombre, QPoint &punto) const {
        const nucleo::Pantalla *p = j_.partida().mundo().pantalla(pantalla(j_));
        QVERIFY(p);
        const nucleo::Cosa *hallada = nullptr;
        for (const nucleo::Cosa &c : p->cosas)
            if (nombre == QString::fromUtf8(c.nombre))
                hallada = &c;
        QVERIFY2(hallada, qPrintable(nombre));
        const nucleo::Caja &c = hallada->caja;
        punto = j_.escena()->mapTo(j_.ventana(), pixeles((c.izquierda + c.derecha) / 2, (c.arriba + c.abajo) / 2));
    }

    void paso() {
        if (trasCadaPaso) {
            procesar();
            trasCadaPaso();
        }
    }

    Programa &p_;
    Piloto &j_;
};

}  // namespace prueba
