// SPDX-License-Identifier: GPL-3.0-or-later
// The four conversations: step by step with the continue button, the speaker's
// colour, the controls that give way and come back, and what each one leaves.
#include "apoyo/apoyo.h"

using namespace prueba;

namespace {

const QColor kBlanco(255, 255, 255);
const QColor kRojo(255, 0, 0);

// The game on screen n as the player finds it there: no right arrow in front
// of the station, in the boss's office or in the shop.
Juego &enPantalla(Partida &p, int n, const QStringList &tiene) {
    Juego &j = p.jugar();
    j.pantalla = static_cast<int16_t>(n);
    j.Image1->setPicture(*j.Fondo(n));
    j.Image2->setVisible(n == 4);
    for (const QString &o : tiene)
        j.objetos->addItem(o);
    return j;
}

void decir(Juego &j, const QString &frase) {
    j.acciones->setCaption(frase);
    j.Faltan = 0;
    j.EjecutarFrase();
}

QList<QWidget *> controlesDeJuego(Juego &j) {
    return {j.Detener, j.Mirar, j.Hablar, j.Usar, j.Coger, j.BuscarPruebas, j.Mentir, j.Erutar, j.Image4, j.ElMenu};
}

}  // namespace

class Conversaciones : public QObject {
    Q_OBJECT

private slots:
    void pasos_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("tiene");
        QTest::addColumn<QList<int>>("lineas");  // per step, the last (empty) one left out
        QTest::addColumn<QString>("habla");      // D detective, O the other one
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pasoDelObjeto");  // 0: none given
        QTest::addColumn<bool>("flechaDerecha"); // after the end
        QTest::addColumn<int>("jefe");
        QTest::addColumn<int>("cornudo");
        QTest::newRow("suspect") << 4 << "Hablar con Negro" << QStringList{}
                                 << QList<int>{2, 1, 2, 3, 3, 4, 3, 2, 2, 2, 1} << "DODODODODOD" << 25 << 0 << true
                                 << 0 << 0;
        QTest::newRow("guard") << 6 << "Hablar con D. Miguel" << QStringList{}
                               << QList<int>{1, 2, 2, 3, 1, 2, 3} << "DODODOD" << 14 << 0 << true << 0 << 0;
        QTest::newRow("boss") << 9 << "Usar Papel y sangre con Jefe" << QStringList{"Papel y sangre"}
                              << QList<int>{4, 2, 1, 3, 1, 4, 1, 2, 1} << "DODODODOD" << 19 << 0 << true << -1 << 0;
        QTest::newRow("shopkeeper") << 11 << "Hablar con Cornudo" << QStringList{}
                                    << QList<int>{2, 1, 1, 2, 2, 2, 1, 3, 1} << "DODODODOD" << 15 << 9 << false << 0
                                    << -1;
    }

    void pasos() {
        QFETCH(int, pantalla);
        QFETCH(QString, frase);
        QFETCH(QStringList, tiene);
        QFETCH(QList<int>, lineas);
        QFETCH(QString, habla);
        QFETCH(int, pasoDelObjeto);
        Partida p;
        Juego &j = enPantalla(p, pantalla, tiene);
        const QStringList antes = j.objetos->items();
        int total = 0;

        decir(j, frase);  // the first step comes with the command itself
        for (int paso = 1; paso <= lineas.size(); ++paso) {
            if (paso > 1)
                clic(j.Sconversacion);
            QCOMPARE(int(j.Linea), paso);
            QCOMPARE(int(j.resultado->count()), lineas[paso - 1]);
            QCOMPARE(j.resultado->foreColor(), habla[paso - 1] == 'D' ? kBlanco : kRojo);
            total += j.resultado->count();
            for (QWidget *c : controlesDeJuego(j))
                QVERIFY2(c->isHidden(), qPrintable(c->objectName()));
            QVERIFY(!j.Image2->visible());
            QVERIFY(j.Sconversacion->visible());
            QCOMPARE(j.acciones->caption(), frase);
            QCOMPARE(j.objetos->items(),
                     pasoDelObjeto && paso >= pasoDelObjeto ? antes + QStringList{"Calienta Burras"} : antes);
        }
        QTEST(total, "total");

        clic(j.Sconversacion);  // the last step: nothing said, everything back
        QCOMPARE(j.resultado->count(), 0);
        QCOMPARE(j.resultado->foreColor(), kBlanco);
        QCOMPARE(int(j.Linea), 1);
        for (QWidget *c : controlesDeJuego(j))
            QVERIFY2(!c->isHidden(), qPrintable(c->objectName()));
        QTEST(j.Image2->visible(), "flechaDerecha");
        QVERIFY(!j.Sconversacion->visible());
        QCOMPARE(j.acciones->caption(), frase);
        QTEST(int(j.HabladoJefe), "jefe");
        QTEST(int(j.HabladoCornudo), "cornudo");
        QCOMPARE(int(j.pantalla), pantalla);
    }

    // The suspect, the guard and the boss talk again from the start each time;
    // the boss's talk marks him as told once more.
    void otraVez_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("pasos");
        QTest::addColumn<int>("primeras");
        QTest::newRow("suspect") << 4 << "Hablar con Negro" << 12 << 2;
        QTest::newRow("guard") << 6 << "Hablar con D. Miguel" << 8 << 1;
        QTest::newRow("boss") << 9 << "Usar Papel y sangre con Jefe" << 10 << 4;
    }
    void otraVez() {
        QFETCH(int, pantalla);
        QFETCH(QString, frase);
        QFETCH(int, pasos);
        Partida p;
        Juego &j = enPantalla(p, pantalla, {"Papel y sangre"});
        for (int vez = 0; vez < 2; ++vez) {
            j.HabladoJefe = 0;
            decir(j, frase);
            QTEST(int(j.resultado->count()), "primeras");
            QCOMPARE(int(j.Linea), 1);
            for (int paso = 2; paso <= pasos; ++paso)
                clic(j.Sconversacion);
            QVERIFY(!j.Sconversacion->visible());
            QVERIFY(j.Image2->visible());
            QCOMPARE(j.HabladoJefe, int16_t(pantalla == 9 ? -1 : 0));
        }
    }

    // While they talk, the scene and the inventory only walk and highlight:
    // the sentence holds and the talk goes on where it was.
    void laCharlaSigueTrasOtrosClics() {
        Partida p;
        Juego &j = enPantalla(p, 4, {});
        decir(j, "Hablar con Negro");
        clic(j.Sconversacion);
        clicEnEscena(j, 6195, 1492);  // on the suspect himself
        QVERIFY(j.Timer1->enabled());
        const QRect placa = j.objetos->visualItemRect(j.objetos->item(0));
        clic(&j, j.objetos->viewport()->mapTo(&j, placa.center()));
        QCOMPARE(j.objetos->listIndex(), 0);
        QCOMPARE(j.acciones->caption(), QString("Hablar con Negro"));
        QCOMPARE(int(j.Linea), 2);
        clic(j.Sconversacion);
        QCOMPARE(int(j.Linea), 3);
        QCOMPARE(j.resultado->count(), 2);
        QCOMPARE(j.resultado->foreColor(), kBlanco);
    }
};

TELMURCIO_TEST_MAIN(Conversaciones)
#include "tst_conversacion.moc"
