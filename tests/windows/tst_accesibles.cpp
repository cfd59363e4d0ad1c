// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader announces every control a player works with by a Spanish name.
#include "apoyo/apoyo.h"
#include "content/contenido.h"

#include <QAccessible>

using namespace prueba;

// The names a screen reader hears.
class Accesibles : public QObject {
    Q_OBJECT

private slots:
    // Each row names the window a control lives in, the control's object name and the name a
    // screen reader should hear; rows come from the fixed table below plus one row per verb of the
    // world content.
    void nombres_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nombre");
        // The names are kept as UTF-8 byte strings, so the accented ones such as "Menú" are turned
        // into QString with fromUtf8 when the rows are added.
        const struct {
            const char *ventana, *control, *nombre;
        } tabla[] = {
            {"Primero", "botonJugar", "Jugar"},
            {"Primero", "botonHistoria", "Historia"},
            {"Primero", "botonSalir", "Salir"},
            {"Primero", "botonMas", "Más velocidad"},
            {"Primero", "botonMenos", "Menos velocidad"},
            {"Primero", "listaVelocidad", "Velocidad"},
            {"Primero", "botonOcultar", "Ocultar al detective"},
            {"Primero", "botonMostrar", "Mostrar al detective"},
            {"Juego", "flechaDerecha", "Caminar a la derecha"},
            {"Juego", "flechaIzquierda", "Caminar a la izquierda"},
            {"Juego", "mensajes", "Mensajes"},
            {"Juego", "inventario", "Inventario"},
            {"Juego", "frase", "Frase"},
            {"Juego", "botonContinuar", "Continuar"},
            {"Juego", "botonMenu", "Menú"},
            {"YasTa", "botonFin", "Terminar el juego"},
        };
        // Row tags read "window.control", e.g. "Primero.botonJugar", so a wrong name fails as its
        // own row.
        for (const auto &f : tabla)
            QTest::addRow("%s.%s", f.ventana, f.control)
                << QString(f.ventana) << QString(f.control) << QString::fromUtf8(f.nombre);
        // Each verb's button by the verb's own name.
        for (const nucleo::Verbo &v : contenido::mundo().verbos)
            QTest::addRow("Juego.%s", v.boton) << "Juego" << QString(v.boton) << QString::fromUtf8(v.nombre);
    }
    // Asked the way assistive technology asks: through the control's accessible interface.
    void nombres() {
        QFETCH(QString, ventana);
        QFETCH(QString, control);
        QFETCH(QString, nombre);
        Programa p;
        Piloto &j = p.jugar();
        // Any window other than "Primero" or "Juego" falls to the end-of-game window, which is
        // where the "YasTa" rows land.
        QWidget *c = ventana == "Primero" ? p.menu().controlLlamado(control)
                     : ventana == "Juego" ? j.controlLlamado(control)
                                          : p.finDelJuego().controlLlamado(control);
        // A misspelt control name leaves no valid interface, so the QVERIFY below fails before any
        // name is compared.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
        QVERIFY(a && a->isValid());
        QCOMPARE(a->text(QAccessible::Name), nombre);
    }

    // The names are heard, not seen: captions and pictures stay as they were.
    void nadaVisibleCambia() {
        Programa p;
        Piloto &j = p.jugar();
        // The visible captions stay as symbols, short words or nothing ("+", "On", empty, "Fin"),
        // unlike the full phrases the accessible names carry.
        QCOMPARE(p.menu().botonMas->text(), QString("+"));
        QCOMPARE(p.menu().botonMostrar->text(), QString("On"));
        QVERIFY(p.menu().botonJugar->text().isEmpty());
        QVERIFY(j.frase()->caption().isEmpty());
        // The verb button still shows the "mirar3" picture, compared pixel for pixel.
        QCOMPARE(verbo(j, "Mirar")->picture().toImage(), j.dibujo("mirar3").toImage());
        QCOMPARE(p.finDelJuego().botonFin->text(), QString("Fin"));
    }
};

TELMURCIO_TEST_MAIN(Accesibles)
#include "tst_accesibles.moc"
