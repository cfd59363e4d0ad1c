// SPDX-License-Identifier: GPL-3.0-or-later
// Space held shows what can be clicked: every thing's name at its place in the
// name tag's look; let go, the names go and the tag is back. No control of the
// window ever sees the key.
#include "apoyo/andar.h"
#include "apoyo/escenas.h"

#include "content/contenido.h"

#include <QKeyEvent>
#include <algorithm>

using namespace prueba;

namespace {

// A name and where its label should be centred, window pixels.
struct Esperado {
    QString texto;
    QPointF centro;
};

// What a screen shows, from the content tables and the corpse's control.
QList<Esperado> esperados(const Piloto &j, int pantalla, bool conMuerto) {
    QList<Esperado> r;
    const QRectF escena(float(j.escena()->leftTwips()), float(j.escena()->topTwips()), float(j.escena()->anchoTwips()),
                        float(j.escena()->altoTwips()));
    for (const nucleo::Cosa &c : j.partida().mundo().pantalla(pantalla)->cosas) {
        const QRectF caja = QRectF(QPointF(float(c.caja.izquierda), float(c.caja.arriba)),
                                   QPointF(float(c.caja.derecha), float(c.caja.abajo)))
                                .translated(escena.topLeft())
                                .intersected(escena);
        r.append({QString::fromUtf8(c.nombre), caja.center() / tk::kTwipsPorPixel});
    }
    if (conMuerto) {
        const tk::Imagen &m = *j.muerto();
        r.append(
            {QString::fromUtf8(j.partida().mundo().muerto.nombre),
             QPointF(float(m.leftTwips()) + float(m.anchoTwips()) / 2, float(m.topTwips()) + float(m.altoTwips()) / 2) /
                 tk::kTwipsPorPixel});
    }
    return r;
}

QList<tk::Etiqueta *> visibles(const Piloto &j) {
    QList<tk::Etiqueta *> r;
    for (tk::Etiqueta *e : j.nombres())
        if (e->visible())
            r << e;
    return r;
}

QStringList textos(const Piloto &j) {
    QStringList r;
    for (tk::Etiqueta *e : visibles(j))
        r << e->caption();
    return r;
}

// The key as a player's keyboard gives it to the control with the focus.
void tecla(QWidget *destino, QEvent::Type tipo, bool repetida = false) {
    QKeyEvent e(tipo, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repetida);
    QApplication::sendEvent(destino, &e);
}

QWidget *conFoco(Piloto &j) { return j.ventana()->focusWidget() ? j.ventana()->focusWidget() : j.ventana(); }

// The single tag as the window shows it.
struct EtiquetaVista {
    QString texto;
    float left, top;
    bool visible;
    bool operator==(const EtiquetaVista &) const = default;
};
EtiquetaVista etiqueta(const Piloto &j) {
    return {j.nombreCosa()->caption(), float(j.nombreCosa()->leftTwips()), float(j.nombreCosa()->topTwips()),
            j.nombreCosa()->visible()};
}

}  // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template <>
char *toString(const EtiquetaVista &e) {
    return qstrdup(qPrintable(
        QStringLiteral("\"%1\" at %2,%3%4").arg(e.texto).arg(e.left).arg(e.top).arg(e.visible ? "" : " hidden")));
}
}  // namespace QTest
QT_END_NAMESPACE

// Seeing what can be clicked.
class Nombres : public QObject {
    Q_OBJECT

private slots:
    // Every screen, and the bar with its corpse; the pointer left over the
    // first thing, or over bare ground, so the tag has something to give back.
    void cadaPantalla_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<bool>("conMuerto");
        QTest::addColumn<bool>("sobreCosa");
        const nucleo::Mundo &m = contenido::mundo();
        for (int n = 1; n <= int(m.pantallas.size()); ++n) {
            QTest::addRow("%d, pointer on a thing", n) << n << false << true;
            QTest::addRow("%d, pointer on the ground", n) << n << false << false;
        }
        const int bar = pantallaDelMuerto(m);
        QVERIFY(bar > 0);
        QTest::addRow("%d with the corpse", bar) << bar << true << true;
    }
    void cadaPantalla() {
        QFETCH(int, pantalla);
        QFETCH(bool, conMuerto);
        QFETCH(bool, sobreCosa);
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, pantalla, conMuerto);
        const std::vector<nucleo::Cosa> &cosas = j.partida().mundo().pantalla(pantalla)->cosas;
        if (sobreCosa && !cosas.empty())
            apuntar(j, float((cosas[0].caja.izquierda + cosas[0].caja.derecha) / 2),
                    float((cosas[0].caja.arriba + cosas[0].caja.abajo) / 2));
        else
            apuntar(j, 30, 4050);
        const EtiquetaVista antes = etiqueta(j);
        QCOMPARE(antes.visible, sobreCosa && !cosas.empty());

        QWidget *foco = QApplication::focusWidget();
        QCOMPARE(foco, j.inventario());  // where the game opens, and arrivals keep it
        QTest::keyPress(foco, Qt::Key_Space);
        const QList<Esperado> quiero = esperados(j, pantalla, conMuerto);
        QStringList nombres;
        for (const Esperado &e : quiero)
            nombres << e.texto;
        QCOMPARE(textos(j), nombres);
        QVERIFY(!nombres.isEmpty());
        QVERIFY(!j.nombreCosa()->visible());

        const QList<QObject *> hermanos = j.ventana()->children();
        const QRect escena = j.escena()->geometry();
        for (int i = 0; i < quiero.size(); ++i) {
            tk::Etiqueta *e = visibles(j)[i];
            const QString que = e->caption();
            // The tag's look.
            QCOMPARE(e->font(), j.nombreCosa()->font());
            for (QPalette::ColorRole rol : {QPalette::Window, QPalette::WindowText})
                QCOMPARE(e->palette().color(rol), j.nombreCosa()->palette().color(rol));
            QVERIFY(e->autoFillBackground());
            QVERIFY2(e->geometry().width() > e->fontMetrics().horizontalAdvance(que), qPrintable(que));
            // Inside the scene, centred on the thing as far as the scene allows.
            QVERIFY2(escena.contains(e->geometry()), qPrintable(que));
            const QPointF c = QRectF(e->geometry()).center();
            if (e->x() > escena.left() && e->geometry().right() < escena.right())
                QVERIFY2(qAbs(c.x() - quiero[i].centro.x()) <= 1, qPrintable(que));
            else
                QVERIFY2(qAbs(c.x() - quiero[i].centro.x()) < e->geometry().width() / 2.0, qPrintable(que));
            QVERIFY2(qAbs(c.y() - quiero[i].centro.y()) <= 1, qPrintable(que));
            // Above the scene and the detective, and no obstacle to the pointer.
            QVERIFY(hermanos.indexOf(e) > hermanos.indexOf(j.escena()));
            QVERIFY(hermanos.indexOf(e) > hermanos.indexOf(j.detective()));
            QVERIFY(hermanos.indexOf(e) > hermanos.indexOf(j.muerto()));
            QVERIFY(e->testAttribute(Qt::WA_TransparentForMouseEvents));
        }

        QTest::keyRelease(foco, Qt::Key_Space);
        QCOMPARE(textos(j), QStringList{});
        QCOMPARE(etiqueta(j), antes);
        QCOMPARE(j.frase()->caption(), QString());
        QCOMPARE(j.inventario()->listIndex(), 0);
    }

    // Space never reaches a control: with "Usar " waiting, the list's current
    // row unselected and any control (or none) focused, nothing is named or chosen.
    void ningunControlLaVe_data() {
        QTest::addColumn<QString>("foco");
        QTest::newRow("inventory") << "inventario";
        QTest::newRow("messages") << "mensajes";
        QTest::newRow("the window itself") << "";
    }
    void ningunControlLaVe() {
        QFETCH(QString, foco);
        Programa p;
        Piloto &j = p.jugar();
        j.partida().guardarObjeto(QStringLiteral("Papel"));
        for (tk::Lista *l : {j.inventario(), j.mensajes()}) {
            l->setCurrentRow(l->count() - 1, QItemSelectionModel::NoUpdate);
            l->clearSelection();
        }
        clic(verbo(j, "Usar"));
        QWidget *enfocado = foco == "inventario" ? j.inventario() : foco == "mensajes" ? j.mensajes() : nullptr;
        if (enfocado)
            enfocado->setFocus();
        else
            j.ventana()->focusWidget()->clearFocus();
        QCOMPARE(j.ventana()->focusWidget(), enfocado);
        const QStringList mensajes = j.mensajes()->items();

        // Routed as a real key, to the focused control or else the window.
        QTest::keyPress(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(textos(j), QStringList({"Arbol", "Puerta", "Letras"}));
        QTest::keyRelease(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(textos(j), QStringList{});
        QCOMPARE(j.frase()->caption(), QString("Usar "));
        QCOMPARE(verbosEncendidos(j), QStringList{"Usar"});
        QCOMPARE(j.mensajes()->items(), mensajes);
        for (tk::Lista *l : {j.inventario(), j.mensajes()}) {
            QCOMPARE(l->currentRow(), l->count() - 1);
            QCOMPARE(l->selectedItems().size(), 0);
            QCOMPARE(l->listIndex(), -1);
        }
    }

    // A second press and the keyboard's repeats add no labels; only the real
    // release hides them.
    void sinRepetir() {
        Programa p;
        Piloto &j = p.jugar();
        QWidget *foco = conFoco(j);
        tecla(foco, QEvent::KeyPress);
        const QStringList primeros = textos(j);
        const size_t etiquetas = j.nombres().size();
        QCOMPARE(primeros.size(), 3);
        for (int i = 0; i < 3; ++i) {
            tecla(foco, QEvent::KeyRelease, true);
            tecla(foco, QEvent::KeyPress, true);
            QCOMPARE(textos(j), primeros);
        }
        tecla(foco, QEvent::KeyPress);
        QCOMPARE(textos(j), primeros);
        QCOMPARE(j.nombres().size(), etiquetas);
        QCOMPARE(j.partida().nombres().size(), size_t(3));
        tecla(foco, QEvent::KeyRelease);
        QCOMPARE(textos(j), QStringList{});
        tecla(foco, QEvent::KeyPress);
        QCOMPARE(textos(j), primeros);
        QCOMPARE(j.nombres().size(), etiquetas);
    }

    // Held through an arrow walk, the names follow the screen on show; on
    // release the tag stays hidden, as any arrival on another screen leaves it.
    void alCambiarDePantalla() {
        Programa p;
        Piloto &j = jugarCon(p, 150);
        apuntar(j, 1905, 1200);
        const EtiquetaVista antes = etiqueta(j);
        QCOMPARE(antes.texto, QString("Arbol"));
        QTest::keyPress(j.ventana()->windowHandle(), Qt::Key_Space);
        clic(j.flechaDerecha());
        for (int i = 0; i < 200 && pantalla(j) == 1; ++i)
            tics(p);
        const nucleo::Pantalla &segunda = *j.partida().mundo().pantalla(pantalla(j));
        QCOMPARE(pantalla(j), j.partida().mundo().pantalla(1)->adelante.destino);
        QStringList nombres;
        for (const nucleo::Cosa &c : segunda.cosas)
            nombres << QString::fromUtf8(c.nombre);
        QCOMPARE(textos(j), nombres);
        QVERIFY(!j.nombreCosa()->visible());
        QTest::keyRelease(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(textos(j), QStringList{});
        EtiquetaVista oculta = antes;
        oculta.visible = false;
        QCOMPARE(etiqueta(j), oculta);
    }

    // Clicks go through the names to the scene; the tag they place waits for the release.
    void clicEntreNombres() {
        Programa p;
        Piloto &j = p.jugar();
        QTest::keyPress(j.ventana()->windowHandle(), Qt::Key_Space);
        clic(verbo(j, "Mirar"));
        clicEnEscena(j, 6270, 1005);
        QCOMPARE(j.frase()->caption(), QString("Mirar Letras"));
        QCOMPARE(textos(j), QStringList({"Arbol", "Puerta", "Letras"}));
        QVERIFY(!j.nombreCosa()->visible());
        QTest::keyRelease(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(etiqueta(j), (EtiquetaVista{"Letras", 6270, 1405, true}));
    }

    // No names while a conversation runs: Space pressed there is its continue
    // button, and asks for none. Held from before the talk, they come at its end.
    void enUnaCharla() {
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, 6);
        decir(j, "Hablar con D. Miguel");
        QVERIFY(j.partida().conversacion().enCurso());
        const EtiquetaVista antes = etiqueta(j);
        QTest::keyPress(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(j.partida().conversacion().paso(), 2);
        QCOMPARE(textos(j), QStringList{});
        QCOMPARE(etiqueta(j), antes);
        for (int i = 0; i < 50 && j.partida().conversacion().enCurso(); ++i)
            clic(j.botonContinuar());
        QVERIFY(!j.partida().conversacion().enCurso());
        QCOMPARE(textos(j), QStringList{});
        QTest::keyRelease(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(textos(j), QStringList{});
        QCOMPARE(etiqueta(j), antes);

        QTest::keyPress(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(textos(j).size(), int(j.partida().mundo().pantalla(6)->cosas.size()));
        decir(j, "Hablar con D. Miguel");
        QCOMPARE(textos(j), QStringList{});
        for (int i = 0; i < 50 && j.partida().conversacion().enCurso(); ++i)
            clic(j.botonContinuar());
        QVERIFY(!j.partida().conversacion().enCurso());
        QCOMPARE(textos(j).size(), int(j.partida().mundo().pantalla(6)->cosas.size()));
        QTest::keyRelease(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(textos(j), QStringList{});
        QCOMPARE(etiqueta(j), antes);
    }

    // Names whose places lie close move apart, each still whole inside the
    // scene: three at one spot, two more at the scene's bottom corners.
    void nombresJuntos_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("middle") << 4000.f << 2000.f;
        QTest::newRow("bottom left") << 130.f << 4270.f;
        QTest::newRow("bottom right") << 9190.f << 4270.f;
    }
    void nombresJuntos() {
        QFETCH(float, x);
        QFETCH(float, y);
        Programa p;
        Piloto &j = p.jugar();
        std::vector<nucleo::Nombre> lista;
        for (const char *t : {"Notas 1", "Notas 2", "Oficina/Aseo"})
            lista.push_back({t, x, y});
        j.ponerNombres(lista);
        const QList<tk::Etiqueta *> e = visibles(j);
        QCOMPARE(textos(j), QStringList({"Notas 1", "Notas 2", "Oficina/Aseo"}));
        for (int a = 0; a < e.size(); ++a) {
            QVERIFY2(j.escena()->geometry().contains(e[a]->geometry()), qPrintable(e[a]->caption()));
            for (int b = a + 1; b < e.size(); ++b)
                QVERIFY2(!e[a]->geometry().intersects(e[b]->geometry()),
                         qPrintable(e[a]->caption() + " / " + e[b]->caption()));
        }
        // The first stays at its place, as far as the scene allows.
        const QRect escena = j.escena()->geometry();
        const qreal medio = e[0]->geometry().height() / 2.0;
        const qreal centro =
            std::clamp(qreal(y) / tk::kTwipsPorPixel, escena.top() + medio, escena.bottom() + 1 - medio);
        QVERIFY(qAbs(QRectF(e[0]->geometry()).center().y() - centro) <= 1);
    }

    // Another window taking the keyboard takes the names away too.
    void alPerderLaVentana() {
        Programa p;
        Piloto &j = p.jugar();
        QTest::keyPress(j.ventana()->windowHandle(), Qt::Key_Space);
        QCOMPARE(textos(j).size(), 3);
        bool sinNombres = false;
        dentroDelModal([&] {
            sinNombres = textos(j).isEmpty();
            p.menu().jugar();
        });
        j.abrirMenu();
        QVERIFY(sinNombres);
    }
};

TELMURCIO_TEST_MAIN(Nombres)
#include "tst_nombres.moc"
