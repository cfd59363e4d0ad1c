// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as play opens it: its first screen, its controls and their order.
#include "apoyo/apoyo.h"
#include "apoyo/fondos.h"

#include <QScrollBar>

using namespace prueba;
using nucleo::Fotograma;

// The game window as play opens it.
class VentanaDeJuego : public QObject {
    Q_OBJECT

private slots:
    void partidaNueva() {
        Programa p;
        Piloto &j = p.jugar();
        QCOMPARE(j.ventana()->size(), QSize(697, 500));
        QCOMPARE(j.ventana()->windowTitle(), QString("Detective Telmurcio"));
        QCOMPARE(j.ventana()->palette().color(QPalette::Window), QColor(0, 0, 0));
        QCOMPARE(pantalla(j), 1);
        QCOMPARE(j.escena()->picture().cacheKey(), j.fondo(1).cacheKey());
        QCOMPARE(j.detective()->picture().cacheKey(), j.fotograma(Fotograma::ParadoDerecha).cacheKey());
        QCOMPARE(float(j.detective()->leftTwips()), 3080.0f);
        QCOMPARE(float(j.detective()->topTwips()), 2100.0f);
        QCOMPARE(float(j.detective()->anchoTwips()), 900.0f);
        QCOMPARE(float(j.detective()->altoTwips()), 1950.0f);
        QCOMPARE(j.mensajes()->items(), QStringList{"...¿Que hago ahora?."});
        QCOMPARE(j.inventario()->items(), QStringList{"Placa"});
        QCOMPARE(j.inventario()->listIndex(), 0);
        QCOMPARE(j.inventario()->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(j.frase()->caption(), QString());
        const nucleo::Partida &partida = j.partida();
        QCOMPARE(partida.conversacion().paso(), 1);
        QCOMPARE(partida.frase().faltan(), 0);
        QCOMPARE(partida.paseo().destino(), 0);
        QVERIFY(!marcado(j, "papelCogido"));
        QVERIFY(!marcado(j, "habladoJefe"));
        QVERIFY(!marcado(j, "habladoCornudo"));
        QVERIFY(!partida.paseo().zancadaDerecha());
        QVERIFY(!partida.paseo().zancadaIzquierda());
        for (auto *t : {&j.reloj(nucleo::Reloj::Paseo), &j.reloj(nucleo::Reloj::FotogramasDerecha),
                        &j.reloj(nucleo::Reloj::FotogramasIzquierda), &j.reloj(nucleo::Reloj::FlechaDerecha),
                        &j.reloj(nucleo::Reloj::FlechaIzquierda)})
            QVERIFY(!t->enabled());
        QCOMPARE(j.mensajes()->foreColor(), QColor(255, 255, 255));
        QCOMPARE(j.mensajes()->palette().color(QPalette::Base), QColor(0, 0, 0));
    }

    void controlesAlCrear() {
        Programa p;
        Piloto &j = p.jugar();
        const std::vector<nucleo::Verbo> &tabla = j.partida().mundo().verbos;
        QCOMPARE(j.verbos().size(), tabla.size());
        const std::vector<tk::Imagen *> verbos = j.verbos();
        QList<QWidget *> visibles(verbos.begin(), verbos.end());
        visibles << j.flechaDerecha() << j.flechaIzquierda() << j.botonMenu() << j.escena() << j.detective()
                 << j.frase() << j.nombreCosa();
        // Besides, in the black: what F1 and F3 do, and the place's name, shown on arrival.
        visibles << j.ayuda() << j.lugar();
        for (QWidget *w : visibles)
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        const QList<QWidget *> ocultos = {j.muerto(), j.cargando(), j.botonContinuar(), j.lecturaLeft(), j.anillo()};
        for (QWidget *w : ocultos)
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        // The backgrounds (decoded when asked for), the frames and the verbs'
        // looks are no controls of the window: besides the lists, every control is one of the above.
        for (const QPixmap &d : {j.fondo(1), j.fondo(11), j.fotograma(Fotograma::ParadoDerecha),
                                 j.fotograma(Fotograma::ZancadaIzquierda), j.dibujo("mirar2"), j.dibujo("eructar3")})
            QVERIFY(!d.isNull());
        for (QWidget *w : j.ventana()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(visibles.contains(w) || ocultos.contains(w) || w == j.mensajes() || w == j.inventario(),
                     qPrintable(w->objectName()));
        QCOMPARE(j.lecturaLeft()->caption(), QString("Prota.Left"));
        // Each verb starts with its plain look, named as the table names it.
        for (size_t i = 0; i < tabla.size(); ++i) {
            QCOMPARE(j.verbos()[i]->picture().cacheKey(), j.dibujo(tabla[i].apagado).cacheKey());
            QVERIFY(j.dibujo(tabla[i].encendido).cacheKey() != j.dibujo(tabla[i].apagado).cacheKey());
            QCOMPARE(j.verbos()[i]->accessibleName(), QString::fromUtf8(tabla[i].nombre));
        }
        // The scene shows its 667 x 278 art squeezed into 605 x 277.
        QCOMPARE(j.escena()->geometry(), QRect(8, 8, 605, 277));
        QCOMPARE(fondoEsperado(j, 1).size(), QSize(605, 277));
        QCOMPARE(fondoEquivocado(j, 1, true), QString());
    }

    // Topmost first: where two controls overlap, the earlier one is on top.
    // The verb buttons lie over the name tag and under the corpse; the focus
    // ring over all but the loading panel; the detective over the tag.
    void ordenDeApilado() {
        Programa p;
        Piloto &j = p.jugar();
        const QList<QWidget *> orden = {j.cargando(),    j.anillo(),          j.botonContinuar(), j.muerto(),
                                        j.lecturaLeft(), j.flechaIzquierda(), j.flechaDerecha(),  j.botonMenu(),
                                        j.detective(),   j.frase(),           j.nombreCosa(),     j.escena()};
        const QObjectList hijos = j.ventana()->children();
        for (int i = 1; i < orden.size(); ++i)
            QVERIFY2(hijos.indexOf(orden[i - 1]) > hijos.indexOf(orden[i]),
                     qPrintable(orden[i - 1]->objectName() + " over " + orden[i]->objectName()));
        for (tk::Imagen *v : j.verbos()) {
            QVERIFY2(hijos.indexOf(v) < hijos.indexOf(j.muerto()), qPrintable(v->objectName()));
            QVERIFY2(hijos.indexOf(v) > hijos.indexOf(j.nombreCosa()), qPrintable(v->objectName()));
        }
    }

    // The verb bar holds every verb of the table, in its order, row by row:
    // inside the window, each on its own, clear of every other control.
    void barraDeVerbos() {
        Programa p;
        Piloto &j = p.jugar();
        for (size_t i = 0; i < j.verbos().size(); ++i) {
            const QRect r = j.verbos()[i]->geometry();
            QVERIFY(j.ventana()->rect().contains(r));
            if (i > 0) {
                const QRect antes = j.verbos()[i - 1]->geometry();
                QVERIFY(r.top() > antes.top() || (r.top() == antes.top() && r.left() > antes.right()));
            }
            for (QWidget *w : j.ventana()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w != j.verbos()[i] && !w->isHidden() && w != j.nombreCosa())  // the tag follows the pointer
                    QVERIFY2(!w->geometry().intersects(r),
                             qPrintable(j.verbos()[i]->objectName() + " under " + w->objectName()));
        }
    }

    // The name tag lies over the scene and takes the pointer; the detective
    // never does: the scene beneath him gets it. Where he stands over the
    // tag, he is drawn over it, and the tag still gets the pointer.
    void elProtaNoTomaElRaton() {
        Programa p;
        Piloto &j = p.jugar();
        const QPoint centro = j.detective()->geometry().center();
        QCOMPARE(j.ventana()->childAt(centro), j.escena());
        const QPoint enLaEtiqueta = j.nombreCosa()->geometry().bottomLeft() + QPoint(2, -2);
        QCOMPARE(j.ventana()->childAt(enLaEtiqueta), j.nombreCosa());
        j.partida().colocarDetective(float(j.nombreCosa()->leftTwips()), float(j.nombreCosa()->topTwips()));
        QVERIFY(j.detective()->geometry().contains(enLaEtiqueta));
        QCOMPARE(j.ventana()->childAt(enLaEtiqueta), j.nombreCosa());
        // Drawn: where his picture is opaque over the tag, the window shows his pixels.
        procesar();
        const QImage ventana = j.ventana()->grab().toImage(), prota = j.detective()->picture().toImage();
        const QRect comun = j.detective()->geometry() & j.nombreCosa()->geometry();
        int suyos = 0;
        for (int y = comun.top(); y <= comun.bottom(); ++y)
            for (int x = comun.left(); x <= comun.right(); ++x) {
                const QColor c = prota.pixelColor(j.detective()->mapFromParent(QPoint(x, y)));
                if (c.alpha() < 255 || j.botonMenu()->geometry().contains(x, y))  // the menu button covers both
                    continue;
                QCOMPARE(ventana.pixelColor(x, y), c);
                ++suyos;
            }
        QVERIFY(suyos > 0);
    }

    void menuSobreElJuegoEsModal() {
        Programa p;
        Piloto &j = p.jugar();
        bool modal = false, visible = false;
        dentroDelModal([&] {
            visible = p.menu().isVisible();
            modal = QApplication::activeModalWidget() == p.menu().ventana();
            p.menu().jugar();
        });
        clic(j.botonMenu());
        QVERIFY(visible);
        QVERIFY(modal);
        QVERIFY(!p.menu().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A walk under way goes on behind the menu.
    void losTemporizadoresSiguenBajoElMenu() {
        Programa p;
        Piloto &j = p.jugar();
        int ticks = 0;
        tk::Temporizador t(p.entorno, 1, [&] { ++ticks; });
        t.setEnabled(true);
        dentroDelModal([&] {
            p.tiempo.avanzar(160);
            p.menu().jugar();
        });
        j.abrirMenu();
        QCOMPARE(ticks, 10);
    }

    // A long answer shows its first line, even after one read to its end, and
    // the scroll bar says so: its handle, light on a dark groove, at the top.
    // Scrolled to the end, the handle is at the bottom.
    void respuestaLargaDesdeArriba() {
        Programa p;
        Piloto &j = p.jugar();
        int aqui = 0;
        for (int n = 1; n <= int(j.partida().mundo().pantallas.size()) && !aqui; ++n)
            for (const nucleo::Cosa &c : j.partida().mundo().pantalla(n)->cosas)
                if (qstrcmp(c.nombre, "Notas 2") == 0)
                    aqui = n;
        QVERIFY(aqui);
        j.partida().situar(j.partida().situacion().en(aqui));
        QScrollBar *barra = j.mensajes()->verticalScrollBar();
        // Lightness down the middle of the groove, between the arrows: the
        // first pixel and the last.
        auto extremos = [barra] {
            const QImage im = barra->grab().toImage();
            const int x = im.width() / 2, flecha = im.width() + 1;
            return std::pair(im.pixelColor(x, flecha).lightness(),
                             im.pixelColor(x, im.height() - flecha - 1).lightness());
        };
        for (int vez = 0; vez < 2; ++vez) {
            decir(j, "Mirar Notas 2");
            procesar();
            QVERIFY(barra->isVisible() && barra->maximum() > 0);
            QCOMPARE(barra->value(), barra->minimum());
            QCOMPARE(j.mensajes()->indexAt(QPoint(1, 1)).row(), 0);
            const auto [arriba, abajo] = extremos();
            QVERIFY2(arriba > 150 && abajo < 100, qPrintable(QStringLiteral("%1, %2").arg(arriba).arg(abajo)));
            barra->setValue(barra->maximum());  // read to its end
            procesar();
            QCOMPARE(j.mensajes()->indexAt(QPoint(1, 1)).row(), barra->maximum());
            const auto [arriba2, abajo2] = extremos();
            QVERIFY2(arriba2 < 100 && abajo2 > 150, qPrintable(QStringLiteral("%1, %2").arg(arriba2).arg(abajo2)));
        }
    }
};

TELMURCIO_TEST_MAIN(VentanaDeJuego)
#include "tst_juego.moc"
