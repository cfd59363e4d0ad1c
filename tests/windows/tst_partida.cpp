// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played as a player plays it: from the main menu, by clicks on
// verbs, things, arrows, the inventory and the continue button, to "Fin".
// Things are clicked where the screen's own boxes put them, the detective
// standing in front of them or not, and each conversation says what its table holds.
#include "apoyo/apoyo.h"

#include <QListWidgetItem>
#include <algorithm>

using namespace prueba;

namespace {

QStringList texto(const std::vector<const char *> &lineas) {
    QStringList r;
    for (const char *l : lineas)
        r << QString::fromUtf8(l);
    return r;
}

// Plays like a player: verbs, things, items and arrows by clicks.
class Jugador {
public:
    Jugador(Programa &p, Juego &j) : p_(p), j_(j) {}

    void verbo(const QString &nombre) { clic(prueba::verbo(j_, nombre)); }

    // The thing of that name on the screen on show, clicked at the centre of
    // its box, wherever the detective stands; a box that runs past the
    // picture's right edge is cut to it.
    void cosa(const QString &nombre) {
        QPoint punto;
        centro(nombre, punto);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(j_.childAt(punto), j_.escena);
        clic(&j_, punto);
    }

    // A click on the thing with no sentence waiting: he walks there and
    // stops in front of it.
    void andarHasta(const QString &nombre) {
        QPoint punto;
        centro(nombre, punto);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!j_.partida().frase().espera());
        clic(&j_, punto);
        for (int tic = 0; tic < 400 && j_.relojPaseo->enabled(); ++tic)
            p_.reloj.avanzar(tk::Temporizador::kPeriodoRapido);
        QVERIFY(!j_.relojPaseo->enabled());
        QVERIFY2(j_.detective->visible() && j_.detective->geometry().contains(punto), qPrintable(nombre));
    }

    void objeto(const QString &nombre) {
        QListWidgetItem *item = j_.inventario->findItems(nombre, Qt::MatchFixedString).value(0);
        QVERIFY2(item, qPrintable(nombre));
        j_.inventario->scrollToItem(item);
        const QRect fila = j_.inventario->visualItemRect(item);
        clic(&j_, j_.inventario->viewport()->mapTo(&j_, fila.center()));
    }

    // An arrow, then time goes by until the next screen shows.
    void flecha(tk::Imagen *boton, int destino) {
        clic(boton);
        for (int tic = 0; tic < 400 && pantalla(j_) != destino; ++tic)
            p_.reloj.avanzar(tk::Temporizador::kPeriodoRapido);
        QCOMPARE(pantalla(j_), destino);
    }
    void derecha(int destino) { flecha(j_.flechaDerecha, destino); }
    void izquierda(int destino) { flecha(j_.flechaIzquierda, destino); }

    // The continue button until the talk is over; what each step showed.
    QList<QStringList> charla() {
        QList<QStringList> dicho{j_.mensajes->items()};
        while (j_.botonContinuar->visible() && dicho.size() < 20) {
            clic(j_.botonContinuar);
            dicho << j_.mensajes->items();
        }
        return dicho;
    }

    // What the conversation the sentence on show starts says, step by step,
    // and the empty list at its end.
    QList<QStringList> guion() const {
        QList<QStringList> r;
        for (const nucleo::Charla &c : j_.partida().mundo().charlas)
            if (j_.frase->caption() == QString::fromUtf8(c.clave))
                for (const nucleo::Paso &paso : c.pasos)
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
        punto = j_.escena->mapTo(&j_, pixeles((c.x1 + std::min(c.x2, j_.escena->width())) / 2, (c.y1 + c.y2) / 2));
    }

    Programa &p_;
    Juego &j_;
};

}  // namespace

// The whole case, from the menu to the end.
class PartidaEntera : public QObject {
    Q_OBJECT

private slots:
    void delBarHastaElFin() {
        Programa p;
        p.menu().show();
        clic(p.menu().botonJugar);
        Juego &j = p.juego();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        procesar();
        Jugador yo(p, j);
        auto objetos = [&] { return j.inventario->items(); };

        // The pistol from the car, the paper on the road.
        yo.izquierda(2);
        yo.verbo("Coger");
        yo.cosa("Coche");
        QCOMPARE(j.frase->caption(), QString("Coger Coche"));
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola"}));
        yo.derecha(1);
        yo.derecha(4);
        yo.derecha(5);
        yo.verbo("Coger");
        yo.cosa("Papel");
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola", "Papel"}));

        // Into the bar by force, and a sample of Jim's blood.
        yo.izquierda(4);
        yo.izquierda(1);
        yo.andarHasta("Puerta");
        yo.verbo("Golpear");
        yo.cosa("Puerta");
        QCOMPARE(pantalla(j), 3);
        QVERIFY(j.muerto->visible());
        QCOMPARE(j.mensajes->count(), 1);
        yo.verbo("Usar");
        yo.objeto("Papel");
        QCOMPARE(j.frase->caption(), QString("Usar Papel con "));
        clic(j.muerto);
        QCOMPARE(j.frase->caption(), QString("Usar Papel con Muerto"));
        QCOMPARE(objetos().last(), QString("Sangre de Jim"));

        // The blood on the ground by the suspect.
        yo.izquierda(1);
        QVERIFY(!j.muerto->visible());
        yo.derecha(4);
        yo.verbo("Usar");
        yo.objeto("Papel");
        yo.cosa("Sangre");
        QCOMPARE(j.frase->caption(), QString("Usar Papel con Sangre"));
        QCOMPARE(objetos().last(), QString("Papel y sangre"));

        // The boss sees the evidence.
        yo.derecha(5);
        yo.derecha(6);
        yo.verbo("Usar");
        yo.cosa("Puerta");
        QCOMPARE(pantalla(j), 7);
        yo.verbo("Usar");
        yo.cosa("Oficina");
        QCOMPARE(pantalla(j), 9);
        yo.verbo("Usar");
        yo.objeto("Papel y sangre");
        yo.cosa("Jefe");
        QCOMPARE(j.frase->caption(), QString("Usar Papel y sangre con Jefe"));
        QVERIFY(!verbo(j, "Mirar")->visible());
        const QList<QStringList> jefe = yo.guion();
        QVERIFY(jefe.size() > 1);
        QCOMPARE(yo.charla(), jefe);
        QVERIFY(marcado(j, "habladoJefe"));
        QVERIFY(verbo(j, "Mirar")->visible() && j.flechaIzquierda->visible());

        // The shop, and the scent.
        yo.izquierda(7);
        yo.izquierda(6);
        yo.izquierda(5);
        yo.verbo("Usar");
        yo.cosa("Camino");
        QCOMPARE(pantalla(j), 10);
        yo.verbo("Usar");
        yo.cosa("Puerta");
        QCOMPARE(pantalla(j), 11);
        yo.verbo("Hablar");
        yo.cosa("Cornudo");
        QCOMPARE(j.frase->caption(), QString("Hablar con Cornudo"));
        const QList<QStringList> cornudo = yo.guion();
        QVERIFY(cornudo.size() > 1);
        QCOMPARE(yo.charla(), cornudo);
        QVERIFY(marcado(j, "habladoCornudo"));
        QCOMPARE(objetos().last(), QString("Calienta Burras"));
        QVERIFY(!j.flechaDerecha->visible());

        // Stronger in the toilet, stronger still with Jim's blood.
        yo.izquierda(10);
        yo.izquierda(5);
        yo.derecha(6);
        yo.verbo("Usar");
        yo.cosa("Puerta");
        yo.verbo("Usar");
        yo.cosa("Oficina/Aseo");
        QCOMPARE(pantalla(j), 8);
        yo.verbo("Usar");
        yo.objeto("Calienta Burras");
        yo.cosa("Vater");
        QCOMPARE(objetos().last(), QString("Super Calienta Burras"));
        yo.verbo("Usar");
        yo.objeto("Super Calienta Burras");
        yo.objeto("Sangre de Jim");
        QCOMPARE(j.frase->caption(), QString("Usar Super Calienta Burras con Sangre de Jim"));
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola", "Papel", "Sangre de Jim", "Papel y sangre",
                                         "Hiper Calienta Burras"}));

        // Back to the suspect with it: the case is closed.
        yo.izquierda(7);
        yo.izquierda(6);
        yo.izquierda(5);
        yo.izquierda(4);
        yo.verbo("Usar");
        yo.objeto("Hiper Calienta Burras");
        bool finVisible = false, juegoDetras = false;
        int lineas = -1;
        dentroDelModal([&] {
            finVisible = p.app->yasta().isVisible();
            juegoDetras = j.isVisible();
            lineas = j.mensajes->count();
            if (finVisible)
                clic(p.app->yasta().botonFin);
        });
        yo.cosa("Negro");
        procesar();  // a look for the end window that found none runs now
        QVERIFY(finVisible);
        QVERIFY(juegoDetras);
        QCOMPARE(lineas, 0);
        QVERIFY(p.terminada);
    }
};

TELMURCIO_TEST_MAIN(PartidaEntera)
#include "tst_partida.moc"
