// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus in the game window and the inventory's keys, as the
// game opens and after each way play goes on (an arrow, a door, a
// conversation, the menu), with no item, one and three held. The game opens
// on the inventory, its first item chosen; after any of those the focus is
// where the player had it, and only a focus on a thing of the screen left
// goes to the inventory. On the inventory, Down and Up choose the
// next item and name it where a sentence waits, as a click on it; a letter
// goes to an item of that letter, the same; Ctrl+Up moves the ring alone;
// one Tab goes to the answers, one Shift+Tab from there back, and one
// Shift+Tab from the inventory to the last thing of the screen. Where the
// game opens with nothing chosen (Off in the menu before the first play),
// Down, Up and a letter choose from the first item.
#include "apoyo/apoyo.h"
#include "content/contenido.h"
#include "core/interprete.h"

using namespace prueba;

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

enum class Suceso { Inicio, Flecha, Puerta, Charla, Menu };

// A sentence of one thing that some screen's row knows by that key: the
// verb's start and a thing of that screen, as the player builds it.
QString fraseDe(int pantalla, const char *clave) {
    for (const nucleo::Verbo &v : mundo().verbos)
        for (const nucleo::Cosa &c : mundo().pantalla(pantalla)->cosas) {
            const QString f = QString::fromUtf8(v.prefijo) + QString::fromUtf8(c.nombre);
            if (f.toUpper() == QString::fromUtf8(clave))
                return f;
        }
    return {};
}

// The first row of the tables that does that and asks no story flag: its
// screen and its sentence. A door enters another screen; a conversation
// gives no item on the way.
std::pair<int, QString> primera(Suceso s) {
    for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
        for (const nucleo::Orden &o : mundo().pantalla(n)->ordenes) {
            if (o.si || o.inalcanzable || o.dar || o.quitar || o.gana)
                continue;
            const QString f = fraseDe(n, o.claves.front());
            const nucleo::Charla *c = o.charla ? nucleo::charlaPara(mundo(), f) : nullptr;
            const bool sinObjetos =
                c && std::none_of(c->pasos.begin(), c->pasos.end(), [](const nucleo::Paso &p) { return p.objeto; });
            if (!f.isEmpty() && (s == Suceso::Puerta ? o.pantalla && o.pantalla != n && !o.charla
                                                     : !o.pantalla && sinObjetos && !c->marca))
                return {n, f};
        }
    return {0, {}};
}

// The game's first item and the first two items the tables give whose
// initials are not among those before: a letter reaches one item only.
QStringList objetos(int cuantos) {
    QStringList r{QStringLiteral("Placa")};
    auto dar = [&r](const char *objeto) {
        const QString d = QString::fromUtf8(objeto ? objeto : "");
        if (!d.isEmpty() && std::none_of(r.begin(), r.end(), [&](const QString &x) { return x[0] == d[0]; }))
            r << d;
    };
    for (const nucleo::Orden &o : mundo().globales)
        dar(o.dar);
    for (const nucleo::Pantalla &p : mundo().pantallas)
        for (const nucleo::Orden &o : p.ordenes)
            dar(o.dar);
    for (const nucleo::Charla &c : mundo().charlas)
        for (const nucleo::Paso &p : c.pasos)
            dar(p.objeto);
    return r.mid(0, cuantos);
}

QString nombreDelSuceso(Suceso s) {
    switch (s) {
    case Suceso::Inicio: return QStringLiteral("the start");
    case Suceso::Flecha: return QStringLiteral("an arrow");
    case Suceso::Puerta: return QStringLiteral("a door");
    case Suceso::Charla: return QStringLiteral("a conversation");
    case Suceso::Menu: return QStringLiteral("the menu");
    }
    return {};
}

}  // namespace

class Foco : public QObject {
    Q_OBJECT

private slots:
    void trasCadaSuceso_data() {
        QTest::addColumn<int>("suceso");
        QTest::addColumn<int>("cuantos");  // items held
        QTest::addColumn<bool>("enCosa");  // the focus on a thing before
        QTest::addRow("the start") << int(Suceso::Inicio) << 1 << false;
        for (Suceso s : {Suceso::Flecha, Suceso::Puerta, Suceso::Charla, Suceso::Menu}) {
            for (int cuantos : {0, 1, 3})
                QTest::addRow("after %s, %d held", qPrintable(nombreDelSuceso(s)), cuantos)
                    << int(s) << cuantos << false;
            QTest::addRow("after %s, from a thing", qPrintable(nombreDelSuceso(s))) << int(s) << 3 << true;
        }
    }
    void trasCadaSuceso() {
        QFETCH(int, suceso);
        QFETCH(int, cuantos);
        QFETCH(bool, enCosa);
        const auto s = Suceso(suceso);
        Programa p;
        Piloto &j = p.jugar();
        procesar();
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(j.inventario()->currentRow(), 0);
        QCOMPARE(j.inventario()->listIndex(), 0);

        // Where it happens, what is held, where the focus is.
        const auto [donde, frase] =
            s == Suceso::Puerta || s == Suceso::Charla ? primera(s) : std::pair{s == Suceso::Flecha ? 1 : 4, QString()};
        QVERIFY(donde > 0);
        const QStringList held = objetos(cuantos);
        QCOMPARE(held.size(), cuantos);
        const int elegido = cuantos > 0 ? 0 : -1;
        if (s != Suceso::Inicio) {
            nucleo::Situacion aqui = j.partida().situacion().en(donde);
            aqui.objetos = held;
            j.partida().situar(aqui);
            procesar();
            j.inventario()->setFocus();
            j.inventario()->setCurrentRow(elegido);
            if (enCosa) {
                j.enfocarCosa(0);
                QCOMPARE(QApplication::focusWidget(), j.escena());
            }
            procesar();
        }
        const int cosa = j.cosaEnFoco();

        switch (s) {
        case Suceso::Inicio: break;
        case Suceso::Flecha: {
            const int destino = mundo().pantalla(donde)->atras.destino;
            QVERIFY(destino);
            QVERIFY(tecla(Qt::Key_Left));
            for (int tic = 0; tic < 400 && pantalla(j) != destino; ++tic)
                p.tiempo.avanzar(tk::Temporizador::kPeriodoRapido);
            QCOMPARE(pantalla(j), destino);
            break;
        }
        case Suceso::Puerta:
            decir(j, frase);  // as a click at the door: the focus stays where it is
            QVERIFY(pantalla(j) != donde);
            break;
        case Suceso::Charla:
            decir(j, frase);
            QVERIFY(j.partida().conversacion().enCurso());
            for (int k = 0; k < 20 && j.partida().conversacion().enCurso(); ++k)
                QVERIFY(tecla(Qt::Key_Return));
            QVERIFY(!j.partida().conversacion().enCurso());
            break;
        case Suceso::Menu:
            dentroDelModal([&] {
                QVERIFY(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == p.menu().windowHandle(); }));
                tecla(Qt::Key_Escape);  // back to the game, as Jugar
            });
            QVERIFY(tecla(Qt::Key_Escape));
            QVERIFY(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == j.ventana()->windowHandle(); }));
            break;
        }
        procesar();

        // The focus where it was; on a thing of the screen left, it went to the inventory.
        const bool otraPantalla = s == Suceso::Flecha || s == Suceso::Puerta;
        if (enCosa && !otraPantalla) {
            QCOMPARE(QApplication::focusWidget(), j.escena());
            QCOMPARE(j.cosaEnFoco(), cosa);
            QVERIFY(j.anillo()->isVisible());
            tecla(Qt::Key_Tab);
            QCOMPARE(j.cosaEnFoco(), cosa + 1 < int(j.partida().cosas().size()) ? cosa + 1 : -1);
            return;
        }
        QVERIFY(!j.anillo()->isVisible());
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(j.cosaEnFoco(), -1);
        QCOMPARE(j.inventario()->listIndex(), elegido);
        QCOMPARE(j.inventario()->currentRow(), elegido);
        const QStringList items = j.inventario()->items();
        QCOMPARE(items.size(), cuantos);

        // Down: the next item chosen and named, as a click on it.
        const QString mirar = QString::fromUtf8(mundo().verbos[size_t(filaDelVerbo(j, "Mirar"))].prefijo);
        tecla(Qt::Key_1 + filaDelVerbo(j, "Mirar"));
        QCOMPARE(j.frase()->caption(), mirar);
        tecla(Qt::Key_Down);
        const int siguiente = std::min(elegido + 1, cuantos - 1);
        QCOMPARE(j.inventario()->listIndex(), siguiente);
        QCOMPARE(j.frase()->caption(), siguiente == elegido ? mirar : mirar + items.value(siguiente));
        // Up with no sentence waiting: only chosen.
        tecla(Qt::Key_Up);
        QCOMPARE(j.inventario()->listIndex(), elegido);
        QCOMPARE(j.frase()->caption(), siguiente == elegido ? mirar : mirar + items.value(siguiente));
        // A letter: the item of that initial, chosen and named.
        tecla(Qt::Key_1 + filaDelVerbo(j, "Mirar"));
        if (cuantos > 0) {
            const QChar inicial = items.last().at(0).toUpper();
            tecla(Qt::Key_A + (inicial.unicode() - 'A'));
            QCOMPARE(j.inventario()->listIndex(), cuantos - 1);
            QCOMPARE(j.frase()->caption(), cuantos > 1 ? mirar + items.last() : mirar);
        }
        // Ctrl+Up: the ring moves, nothing is chosen or named.
        tecla(Qt::Key_1 + filaDelVerbo(j, "Mirar"));
        const int elegidoAhora = j.inventario()->listIndex();
        tecla(Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(j.inventario()->currentRow(), std::max(elegidoAhora - 1, cuantos > 0 ? 0 : -1));
        QCOMPARE(j.inventario()->listIndex(), elegidoAhora);
        QCOMPARE(j.frase()->caption(), mirar);
        // One Tab to the answers, one Shift+Tab back; Shift+Tab on to the last thing.
        tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j.mensajes());
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        const int n = int(j.partida().cosas().size());
        QVERIFY(n > 0);
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), j.escena());
        QCOMPARE(j.cosaEnFoco(), n - 1);
        tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j.inventario());
    }

    // Off in the menu before the first play loads the game hidden, and it
    // opens with nothing chosen in the inventory (more items given since):
    // Down and Up choose its first item, a letter the first item of that
    // letter, each named where a sentence waits, as a click on it.
    void sinNadaElegido_data() {
        QTest::addColumn<int>("cuantos");
        QTest::addColumn<QString>("pulsada");  // "Down", "Up", or the initial of the item held at that row
        QTest::addColumn<int>("fila");         // the item chosen
        for (int cuantos : {1, 3}) {
            for (const char *flecha : {"Down", "Up"})
                QTest::addRow("%s, %d held", flecha, cuantos) << cuantos << flecha << 0;
            for (int fila = 0; fila < cuantos; fila += std::max(cuantos - 1, 1))
                QTest::addRow("the letter of item %d, %d held", fila + 1, cuantos)
                    << cuantos << objetos(cuantos).value(fila).left(1) << fila;
        }
    }
    void sinNadaElegido() {
        QFETCH(int, cuantos);
        QFETCH(QString, pulsada);
        QFETCH(int, fila);
        Programa p;
        const Menu m = p.menu();
        m.show();
        {
            CierraCajas cajas;
            clic(m.botonOcultar);
        }
        clic(m.botonJugar);
        Piloto &j = p.juego();
        QVERIFY(QTest::qWaitForWindowExposed(j.ventana()));
        const QStringList items = objetos(cuantos);
        for (const QString &o : items.mid(1))
            QVERIFY(j.partida().guardarObjeto(o));
        procesar();
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(j.inventario()->items(), items);
        QCOMPARE(j.inventario()->listIndex(), -1);

        const QString mirar = QString::fromUtf8(mundo().verbos[size_t(filaDelVerbo(j, "Mirar"))].prefijo);
        tecla(Qt::Key_1 + filaDelVerbo(j, "Mirar"));
        QCOMPARE(j.frase()->caption(), mirar);
        const int t = pulsada == "Down" ? Qt::Key_Down
                      : pulsada == "Up" ? Qt::Key_Up
                                        : Qt::Key_A + (pulsada.at(0).toUpper().unicode() - 'A');
        tecla(t);
        QCOMPARE(j.inventario()->listIndex(), fila);
        QCOMPARE(j.inventario()->currentRow(), fila);
        QCOMPARE(j.frase()->caption(), mirar + items.value(fila));
    }
};

TELMURCIO_TEST_MAIN(Foco)
#include "tst_foco.moc"
