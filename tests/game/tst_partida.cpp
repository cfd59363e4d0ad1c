// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played as a player plays it: from the main menu, by clicks on
// verbs, things, arrows, the inventory and the continue button, to "Fin".
#include "apoyo/apoyo.h"

using namespace prueba;

namespace {

struct Cosa {
    float x1, x2, y1, y2;
};

// Things of the scene the plot needs, as the scene's boxes lie (twips inside
// the picture); boxes that run past the picture's right edge are cut to it.
constexpr float kAnchoEscena = 9075;
constexpr Cosa kCoche{1665, 3540, 1665, 2835};
constexpr Cosa kPapel{3210, 3270, 1740, 1860};
constexpr Cosa kPuertaBar{5895, 6840, 1815, 3558};
constexpr Cosa kSangre{3630, 3900, 2235, 2490};
constexpr Cosa kNegro{5865, 6525, 615, 2370};
constexpr Cosa kPuertaComisaria{8070, 9435, 540, 2970};
constexpr Cosa kOficina{4785, 6330, 495, 2325};
constexpr Cosa kJefe{2460, 2955, 1560, 3405};
constexpr Cosa kCamino{5310, 7395, 1530, 2475};
constexpr Cosa kPuertaTienda{8085, 9255, 1485, 3120};
constexpr Cosa kCornudo{6465, 7035, 1365, 2985};
constexpr Cosa kAseo{8220, 9150, 525, 3285};
constexpr Cosa kVater{6105, 7155, 2145, 2475};

class Jugador {
public:
    Jugador(Partida &p, Juego &j) : p_(p), j_(j) {}

    void verbo(tk::Imagen *boton) { clic(boton); }

    void cosa(const Cosa &c) {
        clicEnEscena(j_, (c.x1 + std::min(c.x2, kAnchoEscena)) / 2, (c.y1 + c.y2) / 2);
    }

    void objeto(const QString &nombre) {
        QListWidgetItem *item = j_.objetos->findItems(nombre, Qt::MatchFixedString).value(0);
        QVERIFY2(item, qPrintable(nombre));
        j_.objetos->scrollToItem(item);
        const QRect fila = j_.objetos->visualItemRect(item);
        clic(&j_, j_.objetos->viewport()->mapTo(&j_, fila.center()));
    }

    // An arrow, then time goes by until the next screen shows.
    void flecha(tk::Imagen *boton, int destino) {
        clic(boton);
        for (int tic = 0; tic < 400 && j_.pantalla != destino; ++tic)
            p_.reloj.avanzar(tk::Temporizador::kPeriodoRapido);
        QCOMPARE(int(j_.pantalla), destino);
    }
    void derecha(int destino) { flecha(j_.Image2, destino); }
    void izquierda(int destino) { flecha(j_.Image4, destino); }

    // The continue button until the talk is over; the lines each step showed.
    QList<int> charla() {
        QList<int> lineas{int(j_.resultado->count())};
        while (j_.Sconversacion->visible() && lineas.size() < 20) {
            clic(j_.Sconversacion);
            lineas << int(j_.resultado->count());
        }
        return lineas;
    }

private:
    Partida &p_;
    Juego &j_;
};

}  // namespace

class PartidaEntera : public QObject {
    Q_OBJECT

private slots:
    void delBarHastaElFin() {
        Partida p;
        p.menu().show();
        clic(p.menu().Command1);
        Juego &j = p.juego();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        procesar();
        Jugador yo(p, j);
        auto objetos = [&] { return j.objetos->items(); };

        // The pistol from the car, the paper on the road.
        yo.izquierda(2);
        yo.verbo(j.Coger);
        yo.cosa(kCoche);
        QCOMPARE(j.acciones->caption(), QString("Coger Coche"));
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola"}));
        yo.derecha(1);
        yo.derecha(4);
        yo.derecha(5);
        yo.verbo(j.Coger);
        yo.cosa(kPapel);
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola", "Papel"}));

        // Into the bar by force, and a sample of Jim's blood.
        yo.izquierda(4);
        yo.izquierda(1);
        yo.verbo(j.Detener);
        yo.cosa(kPuertaBar);
        QCOMPARE(int(j.pantalla), 3);
        QVERIFY(j.Muerto->visible());
        QCOMPARE(j.resultado->count(), 1);
        yo.verbo(j.Usar);
        yo.objeto("Papel");
        QCOMPARE(j.acciones->caption(), QString("Usar Papel con "));
        clic(j.Muerto);
        QCOMPARE(j.acciones->caption(), QString("Usar Papel con Muerto"));
        QCOMPARE(objetos().last(), QString("Sangre de Jim"));

        // The blood on the ground by the suspect.
        yo.izquierda(1);
        QVERIFY(!j.Muerto->visible());
        yo.derecha(4);
        yo.verbo(j.Usar);
        yo.objeto("Papel");
        yo.cosa(kSangre);
        QCOMPARE(j.acciones->caption(), QString("Usar Papel con Sangre"));
        QCOMPARE(objetos().last(), QString("Papel y sangre"));

        // The boss sees the evidence.
        yo.derecha(5);
        yo.derecha(6);
        yo.verbo(j.Usar);
        yo.cosa(kPuertaComisaria);
        QCOMPARE(int(j.pantalla), 7);
        yo.verbo(j.Usar);
        yo.cosa(kOficina);
        QCOMPARE(int(j.pantalla), 9);
        yo.verbo(j.Usar);
        yo.objeto("Papel y sangre");
        yo.cosa(kJefe);
        QCOMPARE(j.acciones->caption(), QString("Usar Papel y sangre con Jefe"));
        QVERIFY(!j.Mirar->visible());
        QCOMPARE(yo.charla(), (QList<int>{4, 2, 1, 3, 1, 4, 1, 2, 1, 0}));
        QCOMPARE(j.HabladoJefe, int16_t(-1));
        QVERIFY(j.Mirar->visible() && j.Image4->visible());

        // The shop, and the scent.
        yo.izquierda(7);
        yo.izquierda(6);
        yo.izquierda(5);
        yo.verbo(j.Usar);
        yo.cosa(kCamino);
        QCOMPARE(int(j.pantalla), 10);
        yo.verbo(j.Usar);
        yo.cosa(kPuertaTienda);
        QCOMPARE(int(j.pantalla), 11);
        yo.verbo(j.Hablar);
        yo.cosa(kCornudo);
        QCOMPARE(yo.charla(), (QList<int>{2, 1, 1, 2, 2, 2, 1, 3, 1, 0}));
        QCOMPARE(j.HabladoCornudo, int16_t(-1));
        QCOMPARE(objetos().last(), QString("Calienta Burras"));
        QVERIFY(!j.Image2->visible());

        // Stronger in the toilet, stronger still with Jim's blood.
        yo.izquierda(10);
        yo.izquierda(5);
        yo.derecha(6);
        yo.verbo(j.Usar);
        yo.cosa(kPuertaComisaria);
        yo.verbo(j.Usar);
        yo.cosa(kAseo);
        QCOMPARE(int(j.pantalla), 8);
        yo.verbo(j.Usar);
        yo.objeto("Calienta Burras");
        yo.cosa(kVater);
        QCOMPARE(objetos().last(), QString("Super Calienta Burras"));
        yo.verbo(j.Usar);
        yo.objeto("Super Calienta Burras");
        yo.objeto("Sangre de Jim");
        QCOMPARE(j.acciones->caption(), QString("Usar Super Calienta Burras con Sangre de Jim"));
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola", "Papel", "Sangre de Jim", "Papel y sangre",
                                         "Hiper Calienta Burras"}));

        // Back to the suspect with it: the case is closed.
        yo.izquierda(7);
        yo.izquierda(6);
        yo.izquierda(5);
        yo.izquierda(4);
        yo.verbo(j.Usar);
        yo.objeto("Hiper Calienta Burras");
        bool finVisible = false, juegoDetras = false;
        int lineas = -1;
        dentroDelModal([&] {
            finVisible = p.app->yasta().isVisible();
            juegoDetras = j.isVisible();
            lineas = j.resultado->count();
            clic(p.app->yasta().Command1);
        });
        yo.cosa(kNegro);
        QVERIFY(finVisible);
        QVERIFY(juegoDetras);
        QCOMPARE(lineas, 0);
        QVERIFY(p.terminada);
    }
};

TELMURCIO_TEST_MAIN(PartidaEntera)
#include "tst_partida.moc"
