// SPDX-License-Identifier: GPL-3.0-or-later
// The four conversations: step by step with the continue button, the speaker's
// colour, the controls that give way and come back, and what each one leaves.
// What each step says comes from the conversations' own table.
#include "apoyo/apoyo.h"
#include "apoyo/texto.h"

#include "content/contenido.h"

#include <QScrollBar>

using namespace prueba;
using nucleo::Habla;

namespace {

const QColor kBlanco(255, 255, 255);
const QColor kRojo(255, 0, 0);

// The conversation a sentence starts, as the game's table has it.
const nucleo::Charla *charla(const QString &frase) {
    for (const nucleo::Charla &c : contenido::mundo().charlas)
        if (frase == QString::fromUtf8(c.clave))
            return &c;
    return nullptr;
}

// Whole sentences: a line missing at either end of a step would show.
bool entera(const QStringList &lineas) {
    if (lineas.isEmpty() || lineas.front().isEmpty() || lineas.back().isEmpty())
        return false;
    const QChar a = lineas.front().front(), z = lineas.back().back();
    return (a.isUpper() || a.isDigit() || QStringLiteral("¿¡(.").contains(a)) && QStringLiteral(".?!:…)\"").contains(z);
}

QColor colorDe(Habla quien) { return quien == Habla::Detective ? kBlanco : kRojo; }

// The game on screen n as the player finds it there: no right arrow in front
// of the station, in the boss's office or in the shop.
Juego &enPantalla(Programa &p, int n, const QStringList &tiene) {
    Juego &j = p.jugar();
    j.partida().ponerPantalla(n);
    j.partida().mostrar(nucleo::Mando::FlechaDerecha, n == 4);
    for (const QString &o : tiene)
        j.partida().darObjeto(o);
    return j;
}

QList<QWidget *> controlesDeJuego(Juego &j) {
    QList<QWidget *> r(j.verbos.begin(), j.verbos.end());
    r << j.flechaIzquierda << j.botonMenu;
    return r;
}

}  // namespace

// The four conversations, step by step.
class Conversaciones : public QObject {
    Q_OBJECT

private slots:
    void pasos_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("tiene");
        QTest::addColumn<QStringList>("regalos");  // the items the talk gives
        QTest::addColumn<bool>("flechaDerecha");   // after the end
        QTest::addColumn<QString>("marca");        // the flag it leaves
        QTest::newRow("suspect") << 4 << "Hablar con Negro" << QStringList{} << QStringList{} << true << "";
        QTest::newRow("guard") << 6 << "Hablar con D. Miguel" << QStringList{} << QStringList{} << true << "";
        QTest::newRow("boss") << 9 << "Usar Papel y sangre con Jefe" << QStringList{"Papel y sangre"} << QStringList{}
                              << true << "habladoJefe";
        QTest::newRow("shopkeeper") << 11 << "Hablar con Cornudo" << QStringList{} << QStringList{"Calienta Burras"}
                                    << false << "habladoCornudo";
    }

    // Each step shows exactly its lines, in whole sentences, all in view and in
    // its speaker's colour; the detective opens and the two take turns; an item
    // comes after its step's lines, and what the talk gives comes with its last step.
    void pasos() {
        QFETCH(int, pantalla);
        QFETCH(QString, frase);
        QFETCH(QStringList, tiene);
        QFETCH(QStringList, regalos);
        QFETCH(QString, marca);
        const nucleo::Charla *c = charla(frase);
        QVERIFY(c);
        QVERIFY(!c->pasos.empty());
        Programa p;
        Juego &j = enPantalla(p, pantalla, tiene);
        const QStringList antes = j.inventario->items();
        QStringList tenidos = antes;

        decir(j, frase);  // the first step comes with the command itself
        for (size_t i = 0; i < c->pasos.size(); ++i) {
            const nucleo::Paso &paso = c->pasos[i];
            const QByteArray donde = QByteArray("step ") + QByteArray::number(qulonglong(i + 1));
            if (i > 0)
                clic(j.botonContinuar);
            procesar();
            QCOMPARE(j.partida().conversacion().paso(), int(i + 1));
            QCOMPARE(j.mensajes->items(), texto(paso.lineas));
            QVERIFY2(entera(j.mensajes->items()), donde);
            QVERIFY2(!j.mensajes->verticalScrollBar()->isVisible(), donde);
            QCOMPARE(j.mensajes->foreColor(), colorDe(paso.quien));
            QVERIFY2(paso.quien == (i % 2 == 0 ? Habla::Detective : Habla::Otro), donde);
            for (QWidget *w : controlesDeJuego(j))
                QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
            QVERIFY(!j.flechaDerecha->visible());
            QVERIFY(j.botonContinuar->visible());
            QCOMPARE(j.frase->caption(), frase);
            if (paso.objeto)
                tenidos << QString::fromUtf8(paso.objeto);
            QCOMPARE(j.inventario->items(), tenidos);
            if (i + 1 < c->pasos.size())
                QCOMPARE(j.inventario->items(), antes);
        }
        QCOMPARE(tenidos, antes + regalos);

        clic(j.botonContinuar);  // the last step: nothing said, everything back
        QCOMPARE(j.mensajes->count(), 0);
        QCOMPARE(j.mensajes->foreColor(), kBlanco);
        QCOMPARE(j.partida().conversacion().paso(), 1);
        for (QWidget *w : controlesDeJuego(j))
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QTEST(j.flechaDerecha->visible(), "flechaDerecha");
        QCOMPARE(j.flechaDerecha->visible(), !c->sinFlechaDerecha);
        QVERIFY(!j.botonContinuar->visible());
        QCOMPARE(j.frase->caption(), frase);
        for (const char *bandera : {"papelCogido", "habladoJefe", "habladoCornudo"})
            QVERIFY2(marcado(j, bandera) == (marca == QLatin1String(bandera)), bandera);
        QCOMPARE(j.inventario->items(), antes + regalos);
        QCOMPARE(prueba::pantalla(j), pantalla);
    }

    // The suspect, the guard and the boss talk again from the start each time;
    // the boss's talk marks him as told once more.
    void otraVez_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("frase");
        QTest::newRow("suspect") << 4 << "Hablar con Negro";
        QTest::newRow("guard") << 6 << "Hablar con D. Miguel";
        QTest::newRow("boss") << 9 << "Usar Papel y sangre con Jefe";
    }
    void otraVez() {
        QFETCH(int, pantalla);
        QFETCH(QString, frase);
        const nucleo::Charla *c = charla(frase);
        QVERIFY(c);
        Programa p;
        Juego &j = enPantalla(p, pantalla, {"Papel y sangre"});
        for (int vez = 0; vez < 2; ++vez) {
            j.partida().estado().marcas.remove(QStringLiteral("habladoJefe"));
            decir(j, frase);
            QCOMPARE(j.mensajes->items(), texto(c->pasos.front().lineas));
            QCOMPARE(j.partida().conversacion().paso(), 1);
            for (size_t paso = 0; paso < c->pasos.size(); ++paso)
                clic(j.botonContinuar);
            QVERIFY(!j.botonContinuar->visible());
            QVERIFY(j.flechaDerecha->visible());
            QCOMPARE(marcado(j, "habladoJefe"), pantalla == 9);
        }
    }

    // While they talk, the scene and the inventory only walk and highlight:
    // the sentence holds and the talk goes on where it was.
    void laCharlaSigueTrasOtrosClics() {
        const nucleo::Charla *c = charla("Hablar con Negro");
        QVERIFY(c && c->pasos.size() >= 3);
        Programa p;
        Juego &j = enPantalla(p, 4, {});
        decir(j, "Hablar con Negro");
        clic(j.botonContinuar);
        clicEnEscena(j, 6195, 1492);  // on the suspect himself
        QVERIFY(j.relojPaseo->enabled());
        const QRect placa = j.inventario->visualItemRect(j.inventario->item(0));
        clic(&j, j.inventario->viewport()->mapTo(&j, placa.center()));
        QCOMPARE(j.inventario->listIndex(), 0);
        QCOMPARE(j.frase->caption(), QString("Hablar con Negro"));
        QCOMPARE(j.partida().conversacion().paso(), 2);
        clic(j.botonContinuar);
        QCOMPARE(j.partida().conversacion().paso(), 3);
        QCOMPARE(j.mensajes->items(), texto(c->pasos[2].lineas));
        QCOMPARE(j.mensajes->foreColor(), colorDe(c->pasos[2].quien));
    }
};

TELMURCIO_TEST_MAIN(Conversaciones)
#include "tst_conversacion.moc"
