// SPDX-License-Identifier: GPL-3.0-or-later
// The control operations every window relies on.
#include "apoyo/apoyo.h"
#include "toolkit/controles.h"
#include "toolkit/programa.h"

#include <xcb/xproto.h>
#include <QMessageBox>
#include <QSignalSpy>

using namespace prueba;

// The toolkit's controls, timers and lists.
class Herramientas : public QObject {
    Q_OBJECT

private slots:
    void twipsExactos_data() {
        QTest::addColumn<float>("twips");
        QTest::newRow("3080") << 3080.0f;
        QTest::newRow("3075") << 3075.0f;
        QTest::newRow("odd") << 3083.0f;
        QTest::newRow("fraction") << 600.5f;
    }
    void twipsExactos() {
        QFETCH(float, twips);
        QWidget w;
        tk::Imagen i(&w);
        i.setLeft(twips);
        i.setTop(twips);
        QCOMPARE(float(i.leftTwips()), twips);
        QCOMPARE(float(i.topTwips()), twips);
        QCOMPARE(i.x(), qRound(twips / 15));
    }

    void imagenNaturalTomaElTamanoDelDibujo() {
        QWidget w;
        tk::Imagen i(&w), almacen(&w);
        i.colocar(1200, 2400, 1215, 1455);
        QPixmap pm(60, 130);
        almacen.setPicture(pm);
        i.setPicture(almacen);
        QCOMPARE(float(i.anchoTwips()), 900.0f);
        QCOMPARE(float(i.altoTwips()), 1950.0f);
        QCOMPARE(i.size(), QSize(60, 130));
        QCOMPARE(i.picture().cacheKey(), almacen.picture().cacheKey());
        QVERIFY(!almacen.picture().isNull());
    }

    void eventosEnTwips() {
        QWidget w;
        w.resize(200, 200);
        tk::Imagen i(&w, true);
        i.colocar(150, 150, 1500, 1500);
        tk::PuntoDelControl punto{-1, -1};
        int clics = 0, baja = 0;
        i.onMouseDown = [&](tk::PuntoDelControl p) { punto = p, ++baja; };
        i.onClick = [&] { ++clics; };
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clic(&w, QPoint(10 + 7, 10 + 3), Qt::RightButton);  // any button
        QCOMPARE(float(punto.x), 105.0f);
        QCOMPARE(float(punto.y), 45.0f);
        QCOMPARE(clics, 1);
        QCOMPARE(baja, 1);
        // Hidden controls get nothing.
        i.hide();
        clic(&w, QPoint(20, 20));
        QCOMPARE(baja, 1);
    }

    // Switching on a timer that is already on keeps its phase.
    void temporizadorNoSeReinicia() {
        tk::Entorno entorno;
        tk::TiempoManual tiempo(entorno);
        int ticks = 0;
        tk::Temporizador t(entorno, 100, [&] { ++ticks; });
        t.setEnabled(true);
        for (int i = 0; i < 10; ++i) {
            tiempo.avanzar(10);
            t.setEnabled(true);
        }
        QCOMPARE(ticks, 1);
        t.setEnabled(false);
        tiempo.avanzar(500);
        QCOMPARE(ticks, 1);
        t.setEnabled(true);
        tiempo.avanzar(99);
        QCOMPARE(ticks, 1);
        tiempo.avanzar(1);
        QCOMPARE(ticks, 2);
    }

    void temporizadorRapido() {
        tk::Entorno entorno;
        tk::TiempoManual tiempo(entorno);
        int ticks = 0;
        tk::Temporizador t(entorno, 1, [&] { ++ticks; });
        t.setEnabled(true);
        tiempo.avanzar(160);
        QCOMPARE(ticks, 10);
    }

    // A real timer really ticks, and switching it on again does not restart it.
    void temporizadorReal() {
        tk::Entorno entorno;
        int ticks = 0;
        tk::Temporizador t(entorno, 100, [&] { ++ticks; });
        t.setEnabled(true);
        QElapsedTimer e;
        e.start();
        while (e.elapsed() < 90) {
            t.setEnabled(true);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 1000);
    }

    void clicDeListaUnaVez_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("esperados");
        QTest::newRow("another row") << 1 << 1;
        QTest::newRow("the current row") << 0 << 1;
    }
    void clicDeListaUnaVez() {
        QFETCH(int, fila);
        QWidget w;
        w.resize(200, 200);
        tk::Lista l(&w);
        l.colocar(0, 0, 1500, 1500);
        l.addItem("uno");
        l.addItem("dos");
        l.addItem("tres");
        l.setCurrentRow(0);
        int clics = 0;
        l.onClick = [&] { ++clics; };
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint p = l.visualItemRect(l.item(fila)).center();
        clic(&w, l.viewport()->mapTo(&w, p));
        QTEST(clics, "esperados");
        QCOMPARE(l.listIndex(), fila);
        l.setFocus();
        QTest::keyClick(&l, Qt::Key_Down);
        QCOMPARE(clics, 2);
        QCOMPARE(l.listIndex(), fila + 1);
    }

    void lista() {
        QWidget w;
        tk::Lista l(&w);
        QCOMPARE(l.listIndex(), -1);
        l.addItem("a");
        l.addItem("b");
        l.addItem("c");
        l.removeItem(1);
        QCOMPARE(l.items(), (QStringList{"a", "c"}));
        QCOMPARE(l.itemText(5), QString());
        l.setForeColor(Qt::red);
        QCOMPARE(l.foreColor(), QColor(Qt::red));
        l.clear();
        QCOMPARE(l.count(), 0);
    }

    // A window is never on screen unpainted: see-through from each showing
    // until its first paint has gone out, opaque from then on. Where nothing
    // needs it, its opacity is never touched.
    void tapadaHastaPintar_data() {
        QTest::addColumn<bool>("tapar");
        QTest::newRow("X11") << true;
        QTest::newRow("elsewhere") << false;
    }
    void tapadaHastaPintar() {
        QFETCH(bool, tapar);
        tk::Entorno entorno;
        TapadasHastaPintar tapadas(entorno);
        entorno.taparHastaPintar(tapar);
        tk::Ventana v(entorno);
        v.resize(200, 100);
        v.setAutoFillBackground(true);
        // The opacity each paint found, in order.
        struct Pinturas : QObject {
            QList<qreal> vistas;
            bool eventFilter(QObject *o, QEvent *e) override {
                if (e->type() == QEvent::Paint)
                    vistas << static_cast<QWidget *>(o)->windowOpacity();
                return false;
            }
        } pinturas;
        v.installEventFilter(&pinturas);
        for (const char *vez : {"first showing", "shown again"}) {
            pinturas.vistas.clear();
            v.show();
            QCOMPARE(v.windowOpacity(), tapar ? 0.0 : 1.0);
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            for (int i = 0; i < 20 && pinturas.vistas.isEmpty(); ++i)
                procesar();
            procesar();  // what the paint left to do
            QVERIFY2(!pinturas.vistas.isEmpty(), vez);
            QCOMPARE(pinturas.vistas.first(), tapar ? 0.0 : 1.0);
            QCOMPARE(v.windowOpacity(), 1.0);
            v.hide();
        }
    }

    // A message box too: see-through until its first paint is out.
    void mensajeTapadoHastaPintar() {
        Programa p;
        TapadasHastaPintar tapadas(p.entorno);
        // The opacity the box had at its first paint, seen before its own filters.
        struct OpacidadDeLaCaja : QObject {
            qreal vista = -1;
            bool eventFilter(QObject *o, QEvent *e) override {
                if (e->type() == QEvent::Paint && vista < 0 && qobject_cast<QMessageBox *>(o))
                    vista = static_cast<QWidget *>(o)->windowOpacity();
                return false;
            }
        } primera;
        qApp->installEventFilter(&primera);
        qreal despues = -1;
        dentroDelModal([&] {
            for (int i = 0; i < 20 && primera.vista < 0; ++i)
                procesar();
            procesar();
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(caja);
            despues = caja->windowOpacity();
            caja->accept();
        });
        p.entorno.mensaje(nullptr, "Texto", "Titulo");
        qApp->removeEventFilter(&primera);
        QCOMPARE(primera.vista, 0.0);
        QCOMPARE(despues, 1.0);
    }

    // Ending the program stops the timers and no tick runs after it.
    void terminarLoParaTodo() {
        Programa p;
        int ticks = 0;
        tk::Temporizador t(p.entorno, 1, [&] { ++ticks; });
        t.setEnabled(true);
        p.entorno.terminar();
        QVERIFY(p.terminada);
        QVERIFY(!t.enabled());
        p.tiempo.avanzar(100);
        t.fire();
        QCOMPARE(ticks, 0);
    }

    // A window destroyed from outside the program (X11 tells no more) ends it
    // as its close box does, shown or hidden. News that ends nothing: a window
    // only unmapped (a desktop may hide it), one the program destroyed itself,
    // an event another client sent.
    void ventanaDestruidaDesdeFuera_data() {
        QTest::addColumn<int>("como");
        QTest::addColumn<bool>("termina");
        QTest::newRow("shown") << 0 << true;
        QTest::newRow("hidden") << 1 << true;
        QTest::newRow("only unmapped") << 2 << false;
        QTest::newRow("destroyed by the program") << 3 << false;
        QTest::newRow("sent by another client") << 4 << false;
    }
    void ventanaDestruidaDesdeFuera() {
        QFETCH(int, como);
        Programa p;
        tk::Ventana v(p.entorno);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        if (como == 0) {
            destruirDesdeFuera(&v);
        } else if (como == 1) {
            v.hide();
            destruirDesdeFuera(&v);
        } else if (como == 2) {
            noticiaDeX11(XCB_UNMAP_NOTIFY, v.internalWinId());
        } else if (como == 3) {
            auto otra = std::make_unique<tk::Ventana>(p.entorno);
            otra->show();
            const WId id = otra->internalWinId();
            otra.reset();
            noticiaDeX11(XCB_UNMAP_NOTIFY, id);
            noticiaDeX11(XCB_DESTROY_NOTIFY, id);
        } else {
            noticiaDeX11(XCB_DESTROY_NOTIFY | 0x80, v.internalWinId());
        }
        procesar();
        QTEST(p.terminada, "termina");
        QCOMPARE(v.isVisible(), como >= 2);
    }

    // A message box destroyed from outside counts as dismissed: its wait
    // returns and the program goes on.
    void mensajeDestruidoDesdeFuera() {
        Programa p;
        bool vista = false, cerrada = false;
        dentroDelModal([&] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            vista = caja && caja->isVisible();
            if (caja && !(cerrada = destruirDesdeFuera(caja)))
                caja->hide();  // never left waiting
        });
        p.entorno.mensaje(nullptr, "Texto", "Titulo");
        QVERIFY(vista);
        QVERIFY(cerrada);
        QVERIFY(!p.terminada);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

TELMURCIO_TEST_MAIN(Herramientas)
#include "tst_toolkit.moc"
