// SPDX-License-Identifier: GPL-3.0-or-later
// Building a sentence: the verb bar, the inventory and the shapes of a Usar.
#include "mandos.h"

#include "interpreter/respuestas.h"

#include <QRegularExpression>

using namespace prueba;

namespace {

// The lines of the screen-independent command with that key.
QStringList lineasGlobales(const char *clave) {
    for (const guion::Orden &o : guion::globales)
        if (QString::fromUtf8(o.claves.front()) == QLatin1String(clave)) {
            QStringList r;
            for (const char *l : o.lineas)
                r << QString::fromUtf8(l);
            return r;
        }
    return {};
}

bool esNegativa(const QStringList &lineas) {
    for (const char *n : respuestas::negativas)
        if (lineas == QStringList{QString::fromUtf8(n)})
            return true;
    return false;
}

}  // namespace

class Frase : public QObject {
    Q_OBJECT

private slots:
    void verbos_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("prefijo");
        QTest::addColumn<int>("faltan");
        QTest::newRow("Mirar") << "Mirar" << "Mirar " << 1;
        QTest::newRow("Hablar") << "Hablar" << "Hablar con " << 1;
        QTest::newRow("Usar") << "Usar" << "Usar " << 2;
        QTest::newRow("Coger") << "Coger" << "Coger " << 1;
        QTest::newRow("BuscarPruebas") << "BuscarPruebas" << "Buscar Pruebas en " << 1;
        QTest::newRow("Golpear") << "Detener" << "Golpear " << 1;
        QTest::newRow("Mentir") << "Mentir" << "Mentir a " << 1;
        QTest::newRow("Eructar") << "Erutar" << "Eructar en la Cara de " << 1;
    }
    // A verb lights its button alone, writes its prefix and clears the
    // messages; choosing it again gives the same state.
    void verbos() {
        QFETCH(QString, boton);
        QFETCH(QString, prefijo);
        QFETCH(int, faltan);
        Partida p;
        Juego &j = p.jugar();
        QCOMPARE(verbosEncendidos(j), QStringList{});
        for (int vez = 0; vez < 2; ++vez) {
            j.resultado->addItem("línea anterior");
            clic(control(j, qPrintable(boton)));
            QCOMPARE(j.acciones->caption(), prefijo);
            QCOMPARE(j.Faltan, int16_t(faltan));
            QCOMPARE(j.resultado->count(), 0);
            QCOMPARE(verbosEncendidos(j), QStringList{boton});
        }
        QCOMPARE(j.resultado->foreColor(), QColor(255, 255, 255));
        QCOMPARE(j.PonerCon, int16_t(-1));
        QCOMPARE(j.objetos->items(), QStringList{"Placa"});
    }

    // A second verb throws the unfinished sentence away.
    void otroVerboDescartaLaFrase() {
        Partida p;
        Juego &j = p.jugar();
        j.AnadirObjeto("Papel");
        clic(j.Usar);
        clicEnObjeto(j, "Papel");
        QCOMPARE(j.acciones->caption(), QString("Usar Papel con "));
        clic(j.Hablar);
        clic(j.Mirar);
        QCOMPARE(verbosEncendidos(j), QStringList{"Mirar"});
        QCOMPARE(j.acciones->caption(), QString("Mirar "));
        QCOMPARE(j.Faltan, int16_t(1));
        clicEnObjeto(j, "Placa");
        QCOMPARE(j.acciones->caption(), QString("Mirar Placa"));
        QCOMPARE(j.resultado->items(), lineasGlobales("MIRAR PLACA"));
    }

    // An arrow puts the verb out but keeps the sentence: the next thing named,
    // on another screen, still completes it.
    void flechasGuardanLaFrase() {
        Partida p;
        Juego &j = p.jugar();
        clic(j.Mirar);
        clic(j.Image2);
        QCOMPARE(verbosEncendidos(j), QStringList{});
        QCOMPARE(j.acciones->caption(), QString("Mirar "));
        QCOMPARE(j.Faltan, int16_t(1));
        aLaPantalla(j, 5);
        clicEnEscena(j, 8160, 825);
        QCOMPARE(j.acciones->caption(), QString("Mirar Cartel"));
        QCOMPARE(j.Faltan, int16_t(0));
    }

    // Clicking an item names it once; with no verb, or once the sentence has
    // run, it changes nothing but the verb's look.
    void objetoPorRaton() {
        Partida p;
        Juego &j = p.jugar();
        clicEnObjeto(j, "Placa");
        QCOMPARE(j.acciones->caption(), QString());
        QCOMPARE(j.Faltan, int16_t(0));
        QCOMPARE(j.resultado->items(), QStringList{"...¿Que hago ahora?."});

        clic(j.Mirar);
        clicEnObjeto(j, "Placa");
        QCOMPARE(j.acciones->caption(), QString("Mirar Placa"));
        QCOMPARE(j.Faltan, int16_t(0));
        QCOMPARE(verbosEncendidos(j), QStringList{});
        QCOMPARE(j.resultado->items(), lineasGlobales("MIRAR PLACA"));
        // The inventory leaves the label at its design place.
        QCOMPARE(j.muestra->caption(), QString());
        QCOMPARE(j.muestra->left(), 120.f);
        QCOMPARE(j.muestra->top(), 5880.f);

        clicEnObjeto(j, "Placa");
        QCOMPARE(j.acciones->caption(), QString("Mirar Placa"));
        QCOMPARE(j.resultado->items(), lineasGlobales("MIRAR PLACA"));
    }

    // Moving the selection with the keyboard names the newly selected item.
    void objetoPorTeclado() {
        Partida p;
        Juego &j = p.jugar();
        j.AnadirObjeto("Papel");
        j.AnadirObjeto("Pistola");
        QCOMPARE(j.objetos->listIndex(), 0);
        clic(j.Usar);
        QTest::keyClick(j.objetos, Qt::Key_Down);
        QCOMPARE(j.acciones->caption(), QString("Usar Papel con "));
        QCOMPARE(j.Faltan, int16_t(1));
        QCOMPARE(verbosEncendidos(j), QStringList{});
        QTest::keyClick(j.objetos, Qt::Key_Down);
        QCOMPARE(j.acciones->caption(), QString("Usar Papel con Pistola"));
        QCOMPARE(j.Faltan, int16_t(0));
        QVERIFY(esNegativa(j.resultado->items()));
        QTest::keyClick(j.objetos, Qt::Key_Up);
        QCOMPARE(j.acciones->caption(), QString("Usar Papel con Pistola"));
    }

    // Usar: a thing that completes by itself runs a one-thing command; any
    // other first thing takes " con " and waits for a second from the scene,
    // the inventory or the corpse.
    void formasDeUsar_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("faltan");
        QTest::addColumn<QStringList>("encendidos");
        const QStringList nada, usar{"Usar"};
        QTest::newRow("door alone") << 1 << QStringList{"escena 6360 2685"} << "Usar Puerta" << -1 << nada;
        QTest::newRow("tree waits") << 1 << QStringList{"escena 1905 1200"} << "Usar Arbol con " << 1 << usar;
        QTest::newRow("tree, then door") << 1 << QStringList{"escena 1905 1200", "escena 6360 2685"}
                                         << "Usar Arbol con Puerta" << -1 << nada;
        QTest::newRow("item waits") << 1 << QStringList{"objeto Papel"} << "Usar Papel con " << 1 << nada;
        QTest::newRow("item, then tree") << 1 << QStringList{"objeto Papel", "escena 1905 1200"}
                                         << "Usar Papel con Arbol" << 0 << nada;
        QTest::newRow("item, then item") << 1 << QStringList{"objeto Placa", "objeto Pistola"}
                                         << "Usar Placa con Pistola" << 0 << nada;
        QTest::newRow("item, then corpse") << 3 << QStringList{"objeto Papel", "muerto"} << "Usar Papel con Muerto" << 0
                                           << nada;
        QTest::newRow("corpse, then item") << 3 << QStringList{"muerto", "objeto Placa"} << "Usar Muerto con Placa" << 0
                                           << nada;
    }
    void formasDeUsar() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, pasos);
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, pantalla, pantalla == 3);
        j.AnadirObjeto("Papel");
        j.AnadirObjeto("Pistola");
        clic(j.Usar);
        for (const QString &paso : pasos) {
            const QStringList partes = paso.split(' ');
            if (partes[0] == "escena")
                clicEnEscena(j, partes[1].toFloat(), partes[2].toFloat());
            else if (partes[0] == "objeto")
                clicEnObjeto(j, partes[1]);
            else
                clic(j.Muerto);
        }
        QTEST(j.acciones->caption(), "frase");
        QTEST(int(j.Faltan), "faltan");
        QTEST(verbosEncendidos(j), "encendidos");
        QCOMPARE(j.PonerCon, int16_t(-1));
    }

    // Items are kept once, whatever their case; taking one that is not there
    // does nothing.
    void anadirYQuitar() {
        Partida p;
        Juego &j = p.jugar();
        j.AnadirObjeto("Papel");
        QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Papel"}));
        QCOMPARE(j.resultado->items(), QStringList{"...¿Que hago ahora?."});
        j.AnadirObjeto("PAPEL");
        QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Papel"}));
        QCOMPARE(j.resultado->items(), QStringList{"Mejor no."});
        j.QuitarObjeto("placa");
        QCOMPARE(j.objetos->items(), QStringList{"Papel"});
        j.resultado->clear();
        j.QuitarObjeto("Pistola");
        QCOMPARE(j.objetos->items(), QStringList{"Papel"});
        QCOMPARE(j.resultado->count(), 0);
    }

    // Taking the pistol from the car twice: the second time only "Mejor no.".
    void cogerDosVeces() {
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, 2);
        clic(j.Coger);
        clicEnEscena(j, 2595, 2250);
        const QStringList primera = j.resultado->items();
        QCOMPARE(primera.size(), 1);
        QVERIFY(primera != QStringList{"Mejor no."});
        QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Pistola"}));
        clic(j.Coger);
        clicEnEscena(j, 2595, 2250);
        QCOMPARE(j.resultado->items(), QStringList{"Mejor no."});
        QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Pistola"}));
    }
};

TELMURCIO_TEST_MAIN(Frase)
#include "tst_frase.moc"
