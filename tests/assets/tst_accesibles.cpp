// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader announces every control a player works with by a Spanish name.
#include "apoyo/apoyo.h"

#include <QAccessible>

using namespace prueba;

class Accesibles : public QObject {
    Q_OBJECT

private slots:
    void nombres_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nombre");
        // Each row gives the objectName of a top-level window, the objectName of a control in it,
        // and the name a screen reader must hear.
        const struct {
            const char *ventana, *control, *nombre;
        } tabla[] = {
            {"Primero", "Command1", "Jugar"},
            {"Primero", "Command2", "Historia"},
            {"Primero", "Command3", "Salir"},
            {"Primero", "Command4", "Más velocidad"},
            {"Primero", "Command5", "Menos velocidad"},
            {"Primero", "List1", "Velocidad"},
            {"Primero", "ProtaOff", "Ocultar al detective"},
            {"Primero", "ProtaOn", "Mostrar al detective"},
            {"Juego", "Mirar", "Mirar"},
            {"Juego", "Hablar", "Hablar"},
            {"Juego", "Usar", "Usar"},
            {"Juego", "Coger", "Coger"},
            {"Juego", "BuscarPruebas", "Buscar pruebas"},
            {"Juego", "Detener", "Golpear"},
            {"Juego", "Mentir", "Mentir"},
            {"Juego", "Erutar", "Eructar"},
            {"Juego", "Image2", "Caminar a la derecha"},
            {"Juego", "Image4", "Caminar a la izquierda"},
            {"Juego", "resultado", "Mensajes"},
            {"Juego", "objetos", "Inventario"},
            {"Juego", "acciones", "Frase"},
            {"Juego", "Sconversacion", "Continuar"},
            {"Juego", "ElMenu", "Menú"},
            {"YasTa", "Command1", "Terminar el juego"},
        };
        // Rows are named window.control, such as Primero.Command1; names are read with fromUtf8 so
        // that accented names like "Más velocidad" or "Menú" compare correctly.
        for (const auto &f : tabla)
            QTest::addRow("%s.%s", f.ventana, f.control)
                << QString(f.ventana) << QString(f.control) << QString::fromUtf8(f.nombre);
    }
    // Asked the way assistive technology asks: through the control's accessible interface.
    void nombres() {
        QFETCH(QString, ventana);
        QFETCH(QString, control);
        QFETCH(QString, nombre);
        Partida p;
        // The game is played first, so the menu, the game window and YasTa all exist before any
        // control is looked up.
        Juego &j = p.jugar();
        // Any window name other than Primero or Juego is taken to be YasTa.
        QWidget *w = ventana == "Primero" ? static_cast<QWidget *>(&p.menu())
                     : ventana == "Juego" ? static_cast<QWidget *>(&j)
                                          : static_cast<QWidget *>(&p.app->yasta());
        // findChild searches by objectName through every descendant, not only direct children.
        QWidget *c = w->findChild<QWidget *>(control);
        QVERIFY(c);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
        // The interface must be valid, not just present, before its name is read.
        QVERIFY(a && a->isValid());
        QCOMPARE(a->text(QAccessible::Name), nombre);
    }

    // The names are heard, not seen: captions and pictures stay as they were.
    void nadaVisibleCambia() {
        Partida p;
        Juego &j = p.jugar();
        // The plus button still shows "+" on screen while a screen reader hears "Más velocidad".
        QCOMPARE(p.menu().findChild<QPushButton *>("Command4")->text(), QString("+"));
        QCOMPARE(p.menu().findChild<QPushButton *>("ProtaOn")->text(), QString("On"));
        // The play button shows no text at all, yet it is heard as "Jugar".
        QVERIFY(p.menu().findChild<QPushButton *>("Command1")->text().isEmpty());
        QVERIFY(j.acciones->caption().isEmpty());
        // The Mirar button's picture still matches Mirar3's, so setting the accessible names left
        // the verb pictures untouched.
        QCOMPARE(j.Mirar->picture().toImage(), j.Mirar3->picture().toImage());
        QCOMPARE(p.app->yasta().Command1->text(), QString("Fin"));
    }
};

TELMURCIO_TEST_MAIN(Accesibles)
#include "tst_accesibles.moc"
