// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as play opens it: its first screen, its controls and their order.
#include "apoyo/apoyo.h"

using namespace prueba;

class VentanaDeJuego : public QObject {
    Q_OBJECT

private slots:
    // Checks the state a new game starts in: the window, the first scene, the detective's sprite
    // and position, the lists, the counters and the timers.
    void partidaNueva() {
        Partida p;
        Juego &j = p.jugar();
        QCOMPARE(j.size(), QSize(697, 500));
        QCOMPARE(j.windowTitle(), QString("Detective Telmurcio"));
        QCOMPARE(j.palette().color(QPalette::Window), QColor(0, 0, 0));
        QCOMPARE(j.pantalla, int16_t(1));
        // Equal cache keys mean the shown picture is the same pixmap as the hidden source: screen
        // one's art here, and the first detective frame below.
        QCOMPARE(j.Image1->picture().cacheKey(), j.Uno->picture().cacheKey());
        QCOMPARE(j.Image3->picture().cacheKey(), j.Prota1->picture().cacheKey());
        QCOMPARE(j.Image3->left(), 3080.0f);
        QCOMPARE(j.Image3->top(), 2100.0f);
        QCOMPARE(j.Image3->width(), 900.0f);
        QCOMPARE(j.Image3->height(), 1950.0f);
        QCOMPARE(j.resultado->items(), QStringList{"...¿Que hago ahora?."});
        QCOMPARE(j.objetos->items(), QStringList{"Placa"});
        QCOMPARE(j.objetos->listIndex(), 0);
        // Focus starts in the inventory, with its only item Placa selected.
        QCOMPARE(QApplication::focusWidget(), j.objetos);
        QCOMPARE(j.acciones->caption(), QString());
        QCOMPARE(j.Linea, int16_t(1));
        QCOMPARE(j.PonerCon, int16_t(-1));
        QCOMPARE(j.Faltan, int16_t(0));
        QCOMPARE(j.Destino, int16_t(0));
        // OR-ing the five flags gives 0 only when each of them is 0.
        QCOMPARE(j.CogerAlgodon | j.HabladoJefe | j.HabladoCornudo | j.PasoAndando | j.PasoAtras, 0);
        for (auto *t : {j.Timer1.get(), j.TimerAndando.get(), j.AndandoAtras.get(), j.TimerBotonDelante.get(),
                        j.TimerBotonDetras.get()})
            QVERIFY(!t->enabled());
        QCOMPARE(j.resultado->foreColor(), QColor(255, 255, 255));
        QCOMPARE(j.resultado->palette().color(QPalette::Base), QColor(0, 0, 0));
    }

    // The first list must be shown at creation and the second hidden. The hidden ones include
    // source pictures such as Uno, Prota1 and Eructar3.
    void controlesAlCrear() {
        Partida p;
        Juego &j = p.jugar();
        for (QWidget *w : std::initializer_list<QWidget *>{j.Mirar, j.Hablar, j.Usar, j.Coger, j.BuscarPruebas,
                                                          j.Detener, j.Mentir, j.Erutar, j.Image2, j.Image4,
                                                          j.ElMenu, j.Image1, j.Image3, j.acciones, j.muestra})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        for (QWidget *w : std::initializer_list<QWidget *>{j.Muerto, j.Perro, j.Cargando, j.Sconversacion, j.Label1,
                                                          j.Label2, j.Uno, j.Once, j.Prota1, j.Prota4, j.Mirar2,
                                                          j.Eructar3})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        // The name tag holds the bare label until a walk tick writes a position into it.
        QCOMPARE(j.Label2->caption(), QString("Prota.Left"));
        // Each verb starts with its plain look.
        QCOMPARE(j.Detener->picture().cacheKey(), j.Golpear3->picture().cacheKey());
        QCOMPARE(j.Erutar->picture().cacheKey(), j.Eructar3->picture().cacheKey());
        QVERIFY(j.Mirar2->picture().cacheKey() != j.Mirar3->picture().cacheKey());
        // The scene shows its 667 x 278 art squeezed into 605 x 277.
        QCOMPARE(j.Image1->geometry(), QRect(8, 8, 605, 277));
        QCOMPARE(j.Uno->picture().size(), QSize(667, 278));
    }

    // Topmost first: where two controls overlap, the earlier one is on top.
    void ordenDeApilado() {
        Partida p;
        Juego &j = p.jugar();
        const QList<QWidget *> orden = {j.Cargando, j.Sconversacion, j.Muerto, j.Erutar, j.Mentir, j.Detener,
                                        j.BuscarPruebas, j.Label2, j.Image4, j.Image2, j.ElMenu, j.Label1,
                                        j.Usar, j.Hablar, j.Coger, j.Mirar, j.Image3, j.Perro, j.acciones,
                                        j.muestra, j.Image1};
        // A later entry in children() is stacked higher, so each control must come after the next
        // one in orden. The message names any pair out of order.
        const QObjectList hijos = j.children();
        for (int i = 1; i < orden.size(); ++i)
            QVERIFY2(hijos.indexOf(orden[i - 1]) > hijos.indexOf(orden[i]),
                     qPrintable(orden[i - 1]->objectName() + " over " + orden[i]->objectName()));
    }

    // The detective and the name tag lie over the scene and take the pointer there.
    void elProtaTapaLaEscena() {
        Partida p;
        Juego &j = p.jugar();
        // childAt returns the topmost child at a point. The detective's centre hits Image3 while
        // it is shown, and the scene once it is hidden.
        const QPoint centro = j.Image3->geometry().center();
        QCOMPARE(j.childAt(centro), j.Image3);
        // The point is two pixels in from the tag's bottom-left corner, so it lies inside the tag.
        QCOMPARE(j.childAt(j.muestra->geometry().bottomLeft() + QPoint(2, -2)), j.muestra);
        j.Image3->hide();
        QCOMPARE(j.childAt(centro), j.Image1);
    }

    void menuSobreElJuegoEsModal() {
        Partida p;
        Juego &j = p.jugar();
        bool modal = false, visible = false;
        // Set up before the click that opens the menu. It records whether the menu was shown and
        // modal, then closes it with Command1, so the checks after the click find the menu gone
        // and no modal left.
        dentroDelModal([&] {
            visible = p.menu().isVisible();
            modal = QApplication::activeModalWidget() == &p.menu();
            p.menu().Command1_Click();
        });
        clic(j.ElMenu);
        QVERIFY(visible);
        QVERIFY(modal);
        QVERIFY(!p.menu().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A walk under way goes on behind the menu.
    void losTemporizadoresSiguenBajoElMenu() {
        Partida p;
        Juego &j = p.jugar();
        int ticks = 0;
        // A timer of its own, started before the menu opens. 160 clock units passed while the menu
        // is up must give 10 ticks, one every 16 units.
        tk::Temporizador t(1, [&] { ++ticks; });
        t.setEnabled(true);
        dentroDelModal([&] {
            p.reloj.avanzar(160);
            p.menu().Command1_Click();
        });
        // Calls the click handler itself rather than sending a mouse click.
        j.ElMenu_Click();
        QCOMPARE(ticks, 10);
    }
};

TELMURCIO_TEST_MAIN(VentanaDeJuego)
#include "tst_juego.moc"
