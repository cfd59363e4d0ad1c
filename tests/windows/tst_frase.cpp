// SPDX-License-Identifier: GPL-3.0-or-later
// Building a sentence: the verb bar, the inventory and the shapes of a Usar.
#include "apoyo/escenas.h"
#include "apoyo/jugador.h"

#include "content/contenido.h"
#include "core/mundo_de_ensayo.h"

using namespace prueba;

namespace {

// The lines of the command with that key among these.
QStringList lineasDe(const std::vector<nucleo::Orden> &ordenes, const char *clave) {
    for (const nucleo::Orden &o : ordenes)
        if (QString::fromUtf8(o.claves.front()) == QLatin1String(clave)) {
            QStringList r;
            for (const char *l : o.lineas)
                r << QString::fromUtf8(l);
            return r;
        }
    return {};
}

// The lines of the screen-independent command with that key.
QStringList lineasGlobales(const char *clave) { return lineasDe(contenido::mundo().globales, clave); }

bool esNegativa(const QStringList &lineas) {
    for (const char *n : contenido::mundo().negativas)
        if (lineas == QStringList{QString::fromUtf8(n)})
            return true;
    return false;
}

int faltan(const Piloto &j) { return j.partida().frase().faltan(); }

// A mouse gesture on a control.
enum Gesto { Doble, ConCtrl, EnBlanco };

// The first thing of the first screen that does not close a sentence.
const nucleo::Cosa &cosaQueEspera() {
    for (const nucleo::Cosa &c : contenido::mundo().pantallas.front().cosas)
        if (!c.cierra)
            return c;
    qFatal("no thing of the first screen waits for a second");
}

}  // namespace

// Building sentences with the verbs, the scene and the inventory.
class FraseALaVista : public QObject {
    Q_OBJECT

private slots:
    void verbos_data() {
        QTest::addColumn<QString>("verbo");
        QTest::addColumn<QString>("prefijo");
        QTest::addColumn<int>("faltan");
        QTest::newRow("Mirar") << "Mirar"
                               << "Mirar " << 1;
        QTest::newRow("Hablar") << "Hablar"
                                << "Hablar con " << 1;
        QTest::newRow("Usar") << "Usar"
                              << "Usar " << 2;
        QTest::newRow("Coger") << "Coger"
                               << "Coger " << 1;
        QTest::newRow("Buscar pruebas") << "Buscar pruebas"
                                        << "Buscar Pruebas en " << 1;
        QTest::newRow("Golpear") << "Golpear"
                                 << "Golpear " << 1;
        QTest::newRow("Mentir") << "Mentir"
                                << "Mentir a " << 1;
        QTest::newRow("Eructar") << "Eructar"
                                 << "Eructar en la Cara de " << 1;
    }
    // A verb lights its button alone, writes its prefix and clears the
    // messages; choosing it again gives the same state.
    void verbos() {
        QFETCH(QString, verbo);
        QFETCH(QString, prefijo);
        QFETCH(int, faltan);
        Programa p;
        Piloto &j = p.jugar();
        QCOMPARE(verbosEncendidos(j), QStringList{});
        for (int vez = 0; vez < 2; ++vez) {
            j.mensajes()->addItem("línea anterior");
            clic(prueba::verbo(j, verbo));
            QCOMPARE(j.frase()->caption(), prefijo);
            QCOMPARE(::faltan(j), faltan);
            QCOMPARE(j.mensajes()->count(), 0);
            QCOMPARE(verbosEncendidos(j), QStringList{verbo});
        }
        QCOMPARE(j.mensajes()->foreColor(), QColor(255, 255, 255));
        QCOMPARE(j.inventario()->items(), QStringList{"Placa"});
    }

    // A second verb throws the unfinished sentence away.
    void otroVerboDescartaLaFrase() {
        Programa p;
        Piloto &j = p.jugar();
        j.partida().darObjeto("Papel");
        clic(verbo(j, "Usar"));
        clicEnObjeto(j, "Papel");
        QCOMPARE(j.frase()->caption(), QString("Usar Papel con "));
        clic(verbo(j, "Hablar"));
        clic(verbo(j, "Mirar"));
        QCOMPARE(verbosEncendidos(j), QStringList{"Mirar"});
        QCOMPARE(j.frase()->caption(), QString("Mirar "));
        QCOMPARE(faltan(j), 1);
        clicEnObjeto(j, "Placa");
        QCOMPARE(j.frase()->caption(), QString("Mirar Placa"));
        QCOMPARE(j.mensajes()->items(), lineasGlobales("MIRAR PLACA"));
    }

    // An arrow puts the verb out but keeps the sentence: the next thing named,
    // on another screen, still completes it.
    void flechasGuardanLaFrase() {
        Programa p;
        Piloto &j = p.jugar();
        clic(verbo(j, "Mirar"));
        Jugador yo(p, j);
        yo.derecha(4);
        QCOMPARE(verbosEncendidos(j), QStringList{});
        QCOMPARE(j.frase()->caption(), QString("Mirar "));
        QCOMPARE(faltan(j), 1);
        yo.derecha(5);
        clicEnEscena(j, 8160, 825);
        QCOMPARE(j.frase()->caption(), QString("Mirar Cartel"));
        QCOMPARE(faltan(j), 0);
    }

    // Clicking an item names it once; with no verb, or once the sentence has
    // run, it changes nothing but the verb's look.
    void objetoPorRaton() {
        Programa p;
        Piloto &j = p.jugar();
        clicEnObjeto(j, "Placa");
        QCOMPARE(j.frase()->caption(), QString());
        QCOMPARE(faltan(j), 0);
        QCOMPARE(j.mensajes()->items(), QStringList{"...¿Que hago ahora?."});

        clic(verbo(j, "Mirar"));
        clicEnObjeto(j, "Placa");
        QCOMPARE(j.frase()->caption(), QString("Mirar Placa"));
        QCOMPARE(faltan(j), 0);
        QCOMPARE(verbosEncendidos(j), QStringList{});
        QCOMPARE(j.mensajes()->items(), lineasGlobales("MIRAR PLACA"));
        // The inventory leaves the label at its design place.
        QCOMPARE(j.nombreCosa()->caption(), QString());
        QCOMPARE(float(j.nombreCosa()->leftTwips()), 120.f);
        QCOMPARE(float(j.nombreCosa()->topTwips()), 5880.f);

        clicEnObjeto(j, "Placa");
        QCOMPARE(j.frase()->caption(), QString("Mirar Placa"));
        QCOMPARE(j.mensajes()->items(), lineasGlobales("MIRAR PLACA"));
    }

    // One gesture, one click: a double click on any control runs its click
    // (and its mouse-down) once; on the inventory a Ctrl+click names the chosen
    // item as a click does, and a click on the empty area names nothing; the
    // chosen item stays chosen.
    void unGestoUnClic_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("gesto");
        QTest::addColumn<QString>("frase");  // after "Usar" and the gesture
        const QString cosa = QString::fromUtf8(cosaQueEspera().nombre);
        QTest::newRow("item, double") << "inventario" << int(Doble) << "Usar Placa con ";
        QTest::newRow("item, ctrl") << "inventario" << int(ConCtrl) << "Usar Placa con ";
        QTest::newRow("list's empty area") << "inventario" << int(EnBlanco) << "Usar ";
        QTest::newRow("scene, double") << "escena" << int(Doble) << "Usar " + cosa + " con ";
        QTest::newRow("corpse, double") << "muerto" << int(Doble) << "Usar Muerto con ";
        QTest::newRow("verb, double") << "verboUsar" << int(Doble) << "Usar ";
        for (const char *c : {"flechaDerecha", "flechaIzquierda", "botonContinuar", "botonMenu"})
            QTest::addRow("%s, double", c) << c << int(Doble) << "Usar ";
    }
    void unGestoUnClic() {
        QFETCH(QString, control);
        QFETCH(int, gesto);
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, 1, true);
        if (control == "botonContinuar")
            j.botonContinuar()->show();  // over the arrows, as a conversation shows it
        QTimer cierraMenu;               // the menu button opens the menu modally
        QObject::connect(&cierraMenu, &QTimer::timeout, [&p] { p.menu().hide(); });
        cierraMenu.start(5);
        clic(verbo(j, "Usar"));

        QWidget *c = control == "inventario"        ? static_cast<QWidget *>(j.inventario())
                     : control == "escena"          ? j.escena()
                     : control == "muerto"          ? j.muerto()
                     : control == "verboUsar"       ? verbo(j, "Usar")
                     : control == "flechaDerecha"   ? j.flechaDerecha()
                     : control == "flechaIzquierda" ? j.flechaIzquierda()
                     : control == "botonContinuar"  ? j.botonContinuar()
                     : control == "botonMenu"       ? j.botonMenu()
                                                    : nullptr;
        QVERIFY(c);
        int clics = 0, pulsaciones = 0;
        QPoint punto = c->mapTo(j.ventana(), c->rect().center());
        if (c == j.inventario()) {
            const QRect fila = j.inventario()->visualItemRect(j.inventario()->item(0));
            punto = j.inventario()->viewport()->mapTo(j.ventana(), fila.center());
            j.inventario()->onClick = [&clics, antes = j.inventario()->onClick] {
                ++clics;
                antes();
            };
        } else {
            auto *imagen = dynamic_cast<tk::Imagen *>(c);
            QVERIFY(imagen);
            if (c == j.escena()) {
                const nucleo::Caja &caja = cosaQueEspera().caja;
                punto = j.escena()->mapTo(j.ventana(),
                                          pixeles((caja.izquierda + caja.derecha) / 2, (caja.arriba + caja.abajo) / 2));
            }
            imagen->onClick = [&clics, antes = imagen->onClick] {
                ++clics;
                if (antes)
                    antes();
            };
            imagen->onMouseDown = [&pulsaciones, antes = imagen->onMouseDown](tk::PuntoDelControl donde) {
                ++pulsaciones;
                if (antes)
                    antes(donde);
            };
        }
        QCOMPARE(j.ventana()->childAt(punto), c == j.inventario() ? j.inventario()->viewport() : c);

        switch (Gesto(gesto)) {
        case Doble: QTest::mouseDClick(j.ventana()->windowHandle(), Qt::LeftButton, {}, punto); break;
        case ConCtrl: QTest::mouseClick(j.ventana()->windowHandle(), Qt::LeftButton, Qt::ControlModifier, punto); break;
        case EnBlanco: {
            QWidget *v = j.inventario()->viewport();
            const QPoint vacio(v->width() / 2, v->height() - 3);
            QVERIFY(!j.inventario()->indexAt(vacio).isValid());
            punto = v->mapTo(j.ventana(), vacio);
            clic(j.ventana(), punto);
            break;
        }
        }
        QTEST(j.frase()->caption(), "frase");
        QCOMPARE(clics, gesto == EnBlanco ? 0 : 1);
        QCOMPARE(pulsaciones, c == j.inventario() ? 0 : 1);
        QCOMPARE(j.inventario()->listIndex(), 0);
    }

    // Moving the selection with the keyboard names the newly selected item.
    void objetoPorTeclado() {
        Programa p;
        Piloto &j = p.jugar();
        j.partida().darObjeto("Papel");
        j.partida().darObjeto("Pistola");
        QCOMPARE(j.inventario()->listIndex(), 0);
        clic(verbo(j, "Usar"));
        QTest::keyClick(j.inventario(), Qt::Key_Down);
        QCOMPARE(j.frase()->caption(), QString("Usar Papel con "));
        QCOMPARE(faltan(j), 1);
        QCOMPARE(verbosEncendidos(j), QStringList{});
        QTest::keyClick(j.inventario(), Qt::Key_Down);
        QCOMPARE(j.frase()->caption(), QString("Usar Papel con Pistola"));
        QCOMPARE(faltan(j), 0);
        QVERIFY(esNegativa(j.mensajes()->items()));
        QTest::keyClick(j.inventario(), Qt::Key_Up);
        QCOMPARE(j.frase()->caption(), QString("Usar Papel con Pistola"));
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
        QTest::newRow("door alone") << 1 << QStringList{"escena 6360 2685"} << "Usar Puerta" << 0 << nada;
        QTest::newRow("tree waits") << 1 << QStringList{"escena 1905 1200"} << "Usar Arbol con " << 1 << usar;
        QTest::newRow("tree, then door") << 1 << QStringList{"escena 1905 1200", "escena 6360 2685"}
                                         << "Usar Arbol con Puerta" << 0 << nada;
        QTest::newRow("item waits") << 1 << QStringList{"objeto Papel"} << "Usar Papel con " << 1 << nada;
        QTest::newRow("item, then tree") << 1 << QStringList{"objeto Papel", "escena 1905 1200"}
                                         << "Usar Papel con Arbol" << 0 << nada;
        QTest::newRow("item, then item") << 1 << QStringList{"objeto Placa", "objeto Pistola"}
                                         << "Usar Placa con Pistola" << 0 << nada;
        QTest::newRow("item, then corpse")
            << 3 << QStringList{"objeto Papel", "muerto"} << "Usar Papel con Muerto" << 0 << nada;
        QTest::newRow("corpse, then item")
            << 3 << QStringList{"muerto", "objeto Placa"} << "Usar Muerto con Placa" << 0 << nada;
    }
    void formasDeUsar() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, pasos);
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, pantalla, pantalla == 3);
        j.partida().darObjeto("Papel");
        j.partida().darObjeto("Pistola");
        clic(verbo(j, "Usar"));
        for (const QString &paso : pasos) {
            const QStringList partes = paso.split(' ');
            if (partes[0] == "escena")
                clicEnEscena(j, partes[1].toFloat(), partes[2].toFloat());
            else if (partes[0] == "objeto")
                clicEnObjeto(j, partes[1]);
            else
                clic(j.muerto());
        }
        QTEST(j.frase()->caption(), "frase");
        QTEST(faltan(j), "faltan");
        QTEST(verbosEncendidos(j), "encendidos");
    }

    // Items are kept once, whatever their case; a command takes one whatever
    // its case, and taking one that is not there does nothing. In the tests'
    // small world, whose row "USAR LUPA CON BOTELLA" takes the bottle and
    // gives the prints.
    void anadirYQuitar() {
        const nucleo::Mundo &m = prueba::mundoDeEnsayo();
        Programa p(m);
        Piloto &j = p.jugar();
        const QString libreta = QString::fromUtf8(m.inicio.objeto);
        j.partida().darObjeto("Lupa");
        QCOMPARE(j.inventario()->items(), (QStringList{libreta, "Lupa"}));
        QCOMPARE(j.mensajes()->items(), QStringList{QString::fromUtf8(m.inicio.mensaje)});
        j.partida().darObjeto("LUPA");
        QCOMPARE(j.inventario()->items(), (QStringList{libreta, "Lupa"}));
        QCOMPARE(j.mensajes()->items(), QStringList{"Mejor no."});

        // The bottle is not held: nothing is taken, the prints come.
        decir(j, "Usar Lupa con Botella");
        QCOMPARE(j.inventario()->items(), (QStringList{libreta, "Lupa", "Huellas"}));
        QCOMPARE(j.mensajes()->items(), lineasDe(m.globales, "USAR LUPA CON BOTELLA"));

        // Held in another case, the bottle goes; the prints, held, are not given again.
        j.partida().darObjeto("botella");
        QCOMPARE(j.inventario()->items(), (QStringList{libreta, "Lupa", "Huellas", "botella"}));
        decir(j, "Usar Lupa con Botella");
        QCOMPARE(j.inventario()->items(), (QStringList{libreta, "Lupa", "Huellas"}));
        QCOMPARE(j.mensajes()->items(), QStringList{"Mejor no."});
    }

    // Taking the pistol from the car twice: the second time only "Mejor no.".
    void cogerDosVeces() {
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, 2);
        clic(verbo(j, "Coger"));
        clicEnEscena(j, 2595, 2250);
        const QStringList primera = j.mensajes()->items();
        QCOMPARE(primera.size(), 1);
        QVERIFY(primera != QStringList{"Mejor no."});
        QCOMPARE(j.inventario()->items(), (QStringList{"Placa", "Pistola"}));
        clic(verbo(j, "Coger"));
        clicEnEscena(j, 2595, 2250);
        QCOMPARE(j.mensajes()->items(), QStringList{"Mejor no."});
        QCOMPARE(j.inventario()->items(), (QStringList{"Placa", "Pistola"}));
    }
};

TELMURCIO_TEST_MAIN(FraseALaVista)
#include "tst_frase.moc"
