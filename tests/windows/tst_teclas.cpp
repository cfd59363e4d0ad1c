// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game from the keyboard: the solver's plan from the menu to the end
// window with keys alone, each key on its own where it acts and where it must not,
// the focus going through the things of every screen, the menu and the end
// window, and the documents that list the keys.
#include "analisis/revision.h"
#include "apoyo/escenas.h"
#include "apoyo/plan.h"
#include "apoyo/teclado.h"
#include "assets/disenos.h"
#include "content/contenido.h"
#include "content/teclas.h"

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QXmlStreamReader>

using namespace prueba;

namespace {

// What a screen reader hears on arriving at screen n: the place, how many
// things, and each of them, a way out as such.
QString llegadaOida(int n, const std::vector<nucleo::CosaEnEscena> &cosas) {
    QStringList dichas;
    for (const nucleo::CosaEnEscena &c : cosas)
        dichas << c.nombre + (c.salida ? QStringLiteral(", salida") : QString());
    return QStringLiteral("%1, %2 %3: %4")
        .arg(QString::fromUtf8(contenido::mundo().pantalla(n)->lugar))
        .arg(cosas.size())
        .arg(cosas.size() == 1 ? "cosa" : "cosas", dichas.join(QStringLiteral("; ")));
}

}  // namespace

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// Waits until the window has the keyboard, as the platform says so.
bool conElTeclado(QWidget *ventana) {
    return QTest::qWaitFor([ventana] { return QGuiApplication::focusWindow() == ventana->windowHandle(); });
}

// Tab in the window with the focus until that control has it, within a round.
bool tabHasta(QWidget *control) {
    for (int k = 0; k < 16 && QApplication::focusWidget() != control; ++k)
        tecla(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

// The button shows the focus ring: the ring's yellow among its pixels.
bool anilloEn(QWidget *boton) {
    const QImage im = boton->grab().toImage();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixelColor(x, y) == QColor(255, 214, 0))
                return true;
    return false;
}

// The verbs lit, by name.
QStringList encendidos(Piloto &j) { return verbosEncendidos(j); }

// What a key may change, seen all at once.
struct Foto {
    int pantalla;
    QString frase;
    QStringList mensajes, objetos, encendidos, marcas;
    int elegido, paso;
    bool charla, flechaIzquierda, flechaDerecha, paseo;
    QWidget *foco;
    int cosa;
    bool operator==(const Foto &) const = default;
};

Foto foto(Piloto &j) {
    QStringList marcas(j.partida().estado().marcas.begin(), j.partida().estado().marcas.end());
    marcas.sort();
    return {pantalla(j),
            j.frase()->caption(),
            j.mensajes()->items(),
            j.inventario()->items(),
            encendidos(j),
            marcas,
            j.inventario()->listIndex(),
            j.partida().conversacion().paso(),
            j.partida().conversacion().enCurso(),
            j.reloj(nucleo::Reloj::FlechaIzquierda).enabled(),
            j.reloj(nucleo::Reloj::FlechaDerecha).enabled(),
            j.reloj(nucleo::Reloj::Paseo).enabled(),
            QApplication::focusWidget(),
            j.cosaEnFoco()};
}

// The game on screen n with the detective out of the way, the focus where a
// player would have it, and what the test wants held.
Piloto &preparar(Programa &p, int n, const QStringList &objetos = {}) {
    Piloto &j = p.jugar();
    j.partida().situar(j.partida().situacion().en(n));
    j.partida().mostrar(nucleo::Mando::Muerto, n == pantallaDelMuerto(mundo()));
    for (const QString &o : objetos)
        j.partida().guardarObjeto(o);
    procesar();
    return j;
}

// The window a modal loop opened, recorded, and dismissed with the key given
// (or, should the key fail, by hand, so that no test waits for ever).
struct Modal {
    QString clase, texto;
    bool conTecla = false;
};
void cerrarCon(Programa &p, Modal &m, int conTecla) {
    dentroDelModal([&p, &m, conTecla] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        m.clase = w->objectName();
        if (auto *caja = qobject_cast<QMessageBox *>(w)) {
            m.clase = QStringLiteral("QMessageBox");
            m.texto = caja->text();
        }
        if (!conElTeclado(w))
            qWarning("the modal window does not have the keyboard");
        if (w == p.menu().ventana())
            tabHasta(p.menu().botonJugar);
        tecla(conTecla);
        procesar();
        m.conTecla = !w->isVisible();
        if (w == p.menu().ventana() && w->isVisible())
            p.menu().jugar();  // back to the game as its button does
        else if (w->isVisible())
            w->hide();
    });
}

// The keys of each document: the rows of its keys table, in order.
QStringList teclasDe(const QString &archivo, const QString &formato) {
    QFile f(QStringLiteral(TELMURCIO_RAIZ "/") + archivo);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + archivo};
    return analisis::teclasDelDocumento(QString::fromUtf8(f.readAll()), formato);
}

}  // namespace

class Teclas : public QObject {
    Q_OBJECT

private slots:
    // The solver's plan from the menu to the end window with key presses
    // alone, through the real focus chain: no pointer, no call into the rules.
    // The game opens on the inventory; every arrival keeps the focus where it
    // was (from a thing, it goes to the inventory) and is heard; every thing
    // and item the focus comes to is heard. F1 on the way; the first
    // talk goes by Space, then the menu and back by Escape and Enter; the
    // next talk goes at once by Escape; Enter in the end window ends the game.
    void todaLaTramaConTeclas() {
        const analisis::Solucion solucion(mundo());
        const std::vector<analisis::Accion> plan = solucion.plan();
        const auto conCharla =
            std::count_if(plan.begin(), plan.end(), [](const analisis::Accion &a) { return a.charla; });
        QVERIFY2(plan.size() > 1 && conCharla >= 2, "a talk by Space and another by Escape");
        Programa p;
        EventosDeRaton raton;
        const Menu menu = p.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(menu.ventana()));
        QVERIFY(tabHasta(menu.botonJugar));
        tecla(Qt::Key_Return);
        Piloto &j = p.juego();
        QVERIFY(QTest::qWaitForWindowActive(j.ventana()));
        procesar();
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(j.inventario()->currentRow(), 0);
        QCOMPARE(j.inventario()->listIndex(), 0);
        using DichoPorNombre = std::pair<QString, QString>;
        QList<DichoPorNombre> oido;
        j.oir([&](const prueba::Escuchado &a) { oido.push_back({a.control->objectName(), a.texto}); });
        Reproductor yo(p, j, Reproductor::Manos::Teclado);

        // A key that brings the focus to another thing or item: it is heard
        // with its place among the others.
        std::pair<QWidget *, int> parada{j.inventario(), 0}, antesDeLaTecla = parada;
        qsizetype oidoAntes = 0;
        int cosasOidas = 0, objetosOidos = 0;
        yo.trasCadaPaso = [&] {
            antesDeLaTecla = parada;
            QWidget *foco = QApplication::focusWidget();
            const bool enInventario = foco == j.inventario();
            const std::pair<QWidget *, int> aqui{foco, enInventario         ? j.inventario()->currentRow()
                                                       : foco == j.escena() ? j.cosaEnFoco()
                                                                            : -1};
            const QList<DichoPorNombre> nuevo = oido.mid(std::exchange(oidoAntes, oido.size()));
            if (std::exchange(parada, aqui) == aqui || aqui.second < 0)
                return;
            const DichoPorNombre esperado =
                enInventario ? DichoPorNombre{"inventario", QStringLiteral("%1, en el inventario, %2 de %3")
                                                                .arg(j.inventario()->itemText(aqui.second))
                                                                .arg(aqui.second + 1)
                                                                .arg(j.inventario()->count())}
                             : DichoPorNombre{"escena", QStringLiteral("%1, %2 de %3")
                                                            .arg(j.partida().cosas()[size_t(aqui.second)].nombre)
                                                            .arg(aqui.second + 1)
                                                            .arg(j.partida().cosas().size())};
            QVERIFY2(nuevo.contains(esperado), qPrintable(esperado.second));
            ++(enInventario ? objetosOidos : cosasOidas);
        };

        qsizetype oidoEnLaAccion = 0;
        int acciones = 0, charlas = 0;
        yo.antesDeCadaAccion = [&](const analisis::Accion &a) {
            oidoEnLaAccion = oido.size();
            if (a.charla)  // Space through the first talk, the next at once by Escape, Enter for any more
                yo.teclaDeCharla = charlas == 0 ? Qt::Key_Space : charlas == 1 ? Qt::Key_Escape : Qt::Key_Return;
            if (acciones++ != 1)
                return;
            // What the keys are, on the way; the focus stays where it was.
            QWidget *foco = QApplication::focusWidget();
            const int cosa = j.cosaEnFoco();
            Modal ayuda;
            cerrarCon(p, ayuda, Qt::Key_Return);
            QVERIFY(tecla(Qt::Key_F1));
            procesar();
            QCOMPARE(ayuda.texto, contenido::ayuda(mundo().verbos));
            QVERIFY(ayuda.conTecla);
            QCOMPARE(QApplication::focusWidget(), foco);
            QCOMPARE(j.cosaEnFoco(), cosa);
        };
        yo.trasCadaAccion = [&](const analisis::Accion &a) {
            if (a.hasta != a.desde) {
                // A new screen: the focus where it was, but from a thing of
                // the last screen on the inventory; and its place heard.
                const bool deUnaCosa = antesDeLaTecla.first == j.escena() && antesDeLaTecla.second >= 0;
                QCOMPARE(QApplication::focusWidget(), deUnaCosa ? j.inventario() : antesDeLaTecla.first);
                QCOMPARE(j.cosaEnFoco(), -1);
                if (antesDeLaTecla.first == j.inventario())
                    QCOMPARE(j.inventario()->currentRow(), antesDeLaTecla.second);
                const DichoPorNombre lugar{"escena", llegadaOida(a.hasta, j.partida().cosas())};
                QVERIFY2(oido.mid(oidoEnLaAccion).contains(lugar), qPrintable(lugar.second));
            }
            if (!a.charla)
                return;
            const QList<QStringList> lineas = guion(mundo(), a.frase);
            if (charlas++ == 1) {
                QCOMPARE(yo.charla(), (QList<QStringList>{lineas.front(), {}}));  // Escape: over at once
                return;
            }
            QCOMPARE(yo.charla(), lineas);
            if (charlas != 1)
                return;
            // Back to the menu and into the game again, the focus where it was.
            QWidget *foco = QApplication::focusWidget();
            const int cosa = j.cosaEnFoco(), fila = j.inventario()->currentRow();
            Modal alMenu;
            cerrarCon(p, alMenu, Qt::Key_Return);
            QVERIFY(tecla(Qt::Key_Escape));
            procesar();
            QCOMPARE(alMenu.clase, QString("Primero"));
            QVERIFY(alMenu.conTecla);
            QVERIFY(j.ventana()->isVisible() && !menu.isVisible());
            QVERIFY(conElTeclado(j.ventana()));
            QCOMPARE(QApplication::focusWidget(), foco);
            QCOMPARE(j.cosaEnFoco(), cosa);
            QCOMPARE(j.inventario()->currentRow(), fila);
        };

        // The end window has the keyboard on its button, and Enter ends the game.
        bool finVisible = false, focoEnFin = false, finConTecla = false;
        yo.enElFin = [&] {
            const FinDelJuego fin = p.finDelJuego();
            finVisible = fin.isVisible();
            focoEnFin = conElTeclado(fin.ventana()) && QApplication::focusWidget() == fin.botonFin;
            tecla(Qt::Key_Return);
            finConTecla = p.terminada;
        };
        yo.jugar(solucion);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(acciones, int(plan.size()));
        QCOMPARE(charlas, int(conCharla));
        QVERIFY(cosasOidas > 0 && objetosOidos > 0);
        QVERIFY(finVisible);
        QVERIFY(focoEnFin);
        QVERIFY(finConTecla);
        QVERIFY(p.terminada);
        QCOMPARE(raton.cuantos, 0);
    }

    // Each key on its own: what it does where it applies, and nothing harmful
    // where it does not.
    void cadaTecla_data() {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < int(casos().size()); ++i)
            QTest::newRow(casos()[size_t(i)].nombre.toUtf8().constData()) << i;
    }
    void cadaTecla() {
        QFETCH(int, caso);
        const Caso &c = casos()[size_t(caso)];
        Programa p;
        Piloto &j = preparar(p, c.pantalla, c.objetos);
        if (c.preparar)
            c.preparar(j);
        if (QTest::currentTestFailed())
            return;
        procesar();
        const Foto antes = foto(j);
        Modal modal;
        cerrarCon(p, modal, c.cierraCon);
        QVERIFY(tecla(c.tecla, c.modificadores));
        procesar();
        p.tiempo.avanzar(c.esperaMs);
        QVERIFY(conElTeclado(j.ventana()));  // back from any window it opened
        procesar();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!p.terminada);
        c.comprobar(j, antes, foto(j), modal);
    }

    // Tab from the inventory, where the game opens: the answers, then each
    // thing of the screen left to right, ringed, named by the tag and heard
    // with its place; then the inventory again, its ringed item heard with its
    // place there, neither chosen nor named. Shift+Tab goes the other way
    // round. Another screen keeps the focus where it was: from a thing, it
    // goes to the inventory.
    void cadenaDeFoco_data() {
        QTest::addColumn<int>("numero");
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
            QTest::addRow("screen %d%s", n, n == pantallaDelMuerto(mundo()) ? " with the corpse" : "") << n;
    }
    void cadenaDeFoco() {
        QFETCH(int, numero);
        Programa p;
        Piloto &j = preparar(p, numero, {"Pistola", "Papel"});
        using Dicho = std::pair<QWidget *, QString>;
        QList<Dicho> oido;
        j.oir([&](const prueba::Escuchado &a) { oido.push_back({a.control, a.texto}); });
        const std::vector<nucleo::CosaEnEscena> cosas = j.partida().cosas();
        const int n = int(cosas.size());
        const QStringList objetos = j.inventario()->items();
        const int elegido = j.inventario()->listIndex();
        QVERIFY(n > 0);
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(j.cosaEnFoco(), -1);
        QVERIFY(!j.anillo()->isVisible());
        tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j.mensajes());
        float antes = -1;
        for (int k = 0; k < n; ++k) {
            tecla(Qt::Key_Tab);
            procesar();
            const nucleo::CosaEnEscena &c = cosas[size_t(k)];
            QCOMPARE(QApplication::focusWidget(), j.escena());
            QCOMPARE(j.cosaEnFoco(), k);
            QVERIFY2(float(c.caja.izquierda + c.caja.derecha) >= antes, qPrintable(c.nombre));  // left to right
            antes = float(c.caja.izquierda + c.caja.derecha);
            // The ring just round its box, inside the window; the tag names it.
            QVERIFY(j.anillo()->isVisible());
            const QRect caja = QRectF(QPointF(float(c.caja.izquierda), float(c.caja.arriba)) / tk::kTwipsPorPixel,
                                      QPointF(float(c.caja.derecha), float(c.caja.abajo)) / tk::kTwipsPorPixel)
                                   .translated(j.escena()->pos())
                                   .toAlignedRect();
            QCOMPARE(j.anillo()->rodeado(), caja);
            QVERIFY(j.ventana()->rect().contains(j.anillo()->geometry()));
            QVERIFY(j.nombreCosa()->visible());
            QCOMPARE(j.nombreCosa()->caption(), c.nombre);
            QCOMPARE(oido.last(), Dicho(j.escena(), QStringLiteral("%1, %2 de %3").arg(c.nombre).arg(k + 1).arg(n)));
            QCOMPARE(j.frase()->caption(), QString());  // pointing names nothing
        }
        tecla(Qt::Key_Tab);
        procesar();
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(j.cosaEnFoco(), -1);
        QVERIFY(!j.anillo()->isVisible());
        QVERIFY(j.inventario()->anillado());
        QCOMPARE(j.inventario()->currentRow(), elegido);
        QCOMPARE(oido.last(), Dicho(j.inventario(), QStringLiteral("%1, en el inventario, %2 de %3")
                                                        .arg(objetos[elegido])
                                                        .arg(elegido + 1)
                                                        .arg(objetos.size())));
        QCOMPARE(j.inventario()->listIndex(), elegido);  // neither chosen
        QCOMPARE(j.frase()->caption(), QString());       // nor named

        // The other way round.
        for (int k = n - 1; k >= 0; --k) {
            tecla(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), j.escena());
            QCOMPARE(j.cosaEnFoco(), k);
        }
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), j.mensajes());
        QVERIFY(!j.anillo()->isVisible());
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(j.inventario()->listIndex(), elegido);

        // Another screen, from a thing or from the inventory: the place heard
        // with its things; the focus stays, off the last screen's thing.
        for (const bool desdeElInventario : {false, true}) {
            if (desdeElInventario)
                j.enfocarObjeto(1);
            else
                j.enfocarCosa(0);
            const int otra = (pantalla(j) + 1) % int(mundo().pantallas.size()) + 1;
            j.partida().situar(j.partida().situacion().en(otra));
            procesar();
            QCOMPARE(QApplication::focusWidget(), j.inventario());
            QCOMPARE(j.cosaEnFoco(), -1);
            QVERIFY(!j.anillo()->isVisible());
            QVERIFY(oido.contains(Dicho(j.escena(), llegadaOida(otra, j.partida().cosas()))));
            QCOMPARE(j.inventario()->currentRow(), desdeElInventario ? 1 : elegido);
            tecla(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(j.cosaEnFoco(), int(j.partida().cosas().size()) - 1);
            QCOMPARE(j.nombreCosa()->caption(), j.partida().cosas().back().nombre);
        }
    }

    // Enter on each thing does what a routed click at the middle of its box
    // does: the same sentence, answer, walk and tag. One game by keys, one by clicks.
    void introComoUnClic_data() { cadenaDeFoco_data(); }
    void introComoUnClic() {
        QFETCH(int, numero);
        QList<QStringList> conTeclas, conRaton;
        for (bool teclas : {true, false}) {
            Programa p;
            Piloto &j = preparar(p, numero);
            j.partida().verDetective(false);  // nothing of him under the points
            const int n = int(j.partida().cosas().size());
            for (int k = 0; k < n; ++k) {
                const nucleo::CosaEnEscena c = j.partida().cosas()[size_t(k)];
                if (teclas) {
                    tecla(Qt::Key_1 + filaDelVerbo(j, "Mirar"));
                    for (int vez = 0; vez < 2 * n + 3 && j.cosaEnFoco() != k; ++vez)
                        tecla(Qt::Key_Tab);
                    QCOMPARE(j.cosaEnFoco(), k);
                    tecla(Qt::Key_Return);
                } else {
                    clic(verbo(j, "Mirar"));
                    apuntar(j, 30, 4050);  // the tag of the last thing out of the way
                    if (c.muerto)
                        clic(j.muerto());
                    else
                        clicEnEscena(j, c.x, c.y);
                }
                procesar();
                const nucleo::Muestra &m = j.partida().muestra();
                (teclas ? conTeclas : conRaton)
                    << (QStringList{j.frase()->caption(), QString::number(j.partida().paseo().destino()), m.texto,
                                    QString::number(float(m.left)), QString::number(float(m.top)),
                                    QString::number(pantalla(j))} +
                        j.mensajes()->items());
                QCOMPARE(j.frase()->caption(), QStringLiteral("Mirar ") + c.nombre);
            }
        }
        QCOMPARE(conTeclas, conRaton);
    }

    // The main menu and the end window: every button is reached with Tab and
    // pressed with Enter (either key) or Space.
    void botones_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("tecla");
        const std::pair<const char *, const dibujos::DisenoDeVentana *> ventanas[] = {{"Primero", &dibujos::primero},
                                                                                      {"YasTa", &dibujos::yasta}};
        for (const auto &[nombre, d] : ventanas)
            for (const dibujos::DisenoDeControl &c : d->controles)
                if (c.tipo == dibujos::TipoDeControl::Boton || c.tipo == dibujos::TipoDeControl::BotonDibujo)
                    for (const auto &[t, k] : {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter},
                                               std::pair{"Space", Qt::Key_Space}})
                        QTest::addRow("%s.%s, %s", nombre, c.nombre, t) << nombre << c.nombre << int(k);
    }
    void botones() {
        QFETCH(QString, ventana);
        QFETCH(QString, boton);
        QFETCH(int, tecla);
        Programa p;
        CierraCajas cajas;
        bool alcanzado = false, anillado = false;
        int pulsaciones = -1;
        auto pulsar = [&](QWidget &v, QWidget *control) {
            auto *b = qobject_cast<QPushButton *>(control);
            QVERIFY(b);
            QSignalSpy pulsado(b, &QPushButton::clicked);
            // A window's only button has the focus as it opens (the end window's): nothing to tell apart.
            const bool unico = v.findChildren<QPushButton *>().size() == 1;
            alcanzado = tabHasta(b);
            anillado = alcanzado && (unico || anilloEn(b));
            if (alcanzado)
                prueba::tecla(tecla);
            pulsaciones = int(pulsado.count());
        };
        if (ventana == "Primero") {
            p.menu().show();
            QVERIFY(QTest::qWaitForWindowActive(p.menu().ventana()));
            pulsar(*p.menu().ventana(), p.menu().controlLlamado(boton));
        } else {
            p.jugar();
            dentroDelModal([&] {
                pulsar(*p.finDelJuego().ventana(), p.finDelJuego().controlLlamado(boton));
                if (p.finDelJuego().isVisible())
                    p.finDelJuego().hide();  // never left waiting
            });
            p.entorno.mostrarModal(p.finDelJuego().ventana());
        }
        QVERIFY(alcanzado);
        QVERIFY(anillado);  // where Tab brings the focus among buttons, it shows
        QCOMPARE(pulsaciones, 1);
    }

    // The inventory reached with Tab shows the focus ring round the item with
    // the focus, and the ring follows it by Ctrl+Down; clicked, the list looks
    // as it always did.
    void anilloEnElInventario() {
        Programa p;
        Piloto &j = preparar(p, 1, {"Pistola"});
        // The ring's yellow within those pixels of the list.
        auto anilloEn = [&j](const QRect &r) {
            const QImage im = j.inventario()->viewport()->grab().toImage();
            for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), im.height() - 1); ++y)
                for (int x = std::max(r.left(), 0); x <= std::min(r.right(), im.width() - 1); ++x)
                    if (im.pixelColor(x, y) == QColor(255, 214, 0))
                        return true;
            return false;
        };
        auto fila = [&j](int i) { return j.inventario()->visualItemRect(j.inventario()->item(i)); };
        QVERIFY(!anilloEn(j.inventario()->viewport()->rect()));
        j.enfocarCosa(int(j.partida().cosas().size()) - 1);
        for (int i : {0, 1}) {
            tecla(i == 0 ? Qt::Key_Tab : Qt::Key_Down, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
            procesar();
            QCOMPARE(j.inventario()->currentRow(), i);
            QVERIFY(anilloEn(fila(i)));
            QVERIFY(!anilloEn(fila(1 - i).adjusted(0, 3, 0, -3)));  // the other's text, clear
        }
        clicEnObjeto(j, "Placa");
        procesar();
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QVERIFY(!anilloEn(j.inventario()->viewport()->rect()));
    }

    // A button clicked takes the focus but shows no ring: mouse players see
    // the menu as they always did.
    void clicSinAnillo() {
        Programa p;
        p.menu().show();
        QVERIFY(QTest::qWaitForWindowActive(p.menu().ventana()));
        clic(p.menu().botonMas);
        QCOMPARE(QApplication::focusWidget(), p.menu().botonMas);
        QVERIFY(!anilloEn(p.menu().botonMas));
        QVERIFY(tabHasta(p.menu().botonMenos));
        QVERIFY(anilloEn(p.menu().botonMenos));
        QVERIFY(!anilloEn(p.menu().botonMas));
    }

    // README, both manual pages and the metainfo list the keys of the table
    // the F1 box is built from, in its order.
    void documentos_data() {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<bool>("ingles");
        QTest::newRow("README") << "README.md"
                                << "markdown" << true;
        QTest::newRow("manual page") << "packaging/man/telmurcio.6"
                                     << "man" << true;
        QTest::newRow("Spanish manual page") << "packaging/man/telmurcio.es.6"
                                             << "man" << false;
        QTest::newRow("metainfo") << "packaging/org.telmurcio.DetectiveTelmurcio.metainfo.xml.in"
                                  << "xml" << false;
    }
    void documentos() {
        QFETCH(QString, archivo);
        QFETCH(QString, formato);
        QFETCH(bool, ingles);
        QStringList tabla;
        for (const contenido::Tecla &t : contenido::tabla(mundo().verbos))
            tabla << (ingles ? t.enIngles : t.nombre);
        QCOMPARE(teclasDe(archivo, formato), tabla);
    }

    // The README's table of keys is the one the key table makes, row for row
    // (tools/tabla-de-teclas.sh prints it).
    void tablaDelReadme() {
        QFile f(QStringLiteral(TELMURCIO_RAIZ "/README.md"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QStringList leida;
        for (const QString &l :
             texto.section(QStringLiteral("\n## Keys\n"), 1).section(QStringLiteral("\n## "), 0, 0).split('\n'))
            if (l.startsWith(QLatin1Char('|')))
                leida << l;
        QCOMPARE(leida, contenido::tablaDelReadme(mundo().verbos).split('\n', Qt::SkipEmptyParts));
    }

private:
    // One row of the table of keys.
    struct Caso {
        QString nombre;
        int pantalla;
        QStringList objetos;
        std::function<void(Piloto &)> preparar;  // after the screen is on show
        int tecla;
        Qt::KeyboardModifiers modificadores = Qt::NoModifier;
        int esperaMs = 0;                // time let go by after the key
        int cierraCon = Qt::Key_Return;  // the key that closes a window it opens
        std::function<void(Piloto &, const Foto &antes, const Foto &despues, const Modal &)> comprobar;
    };

    static void nadaCambia(Piloto &, const Foto &antes, const Foto &despues, const Modal &m) {
        QVERIFY(antes == despues);
        QCOMPARE(m.clase, QString());
    }
    static void charlaConNegro(Piloto &j) {
        decir(j, "Hablar con Negro");
        QVERIFY(j.partida().conversacion().enCurso());
    }
    static void enfocarLaPrimera(Piloto &j) {
        j.inventario()->setFocus();
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Tab);
        QCOMPARE(j.cosaEnFoco(), 0);
    }

    static const std::vector<Caso> &casos() {
        static const std::vector<Caso> r = [] {
            std::vector<Caso> c;
            const std::vector<nucleo::Verbo> &verbos = mundo().verbos;
            for (int i = 0; i < int(verbos.size()); ++i)
                c.push_back(
                    {QStringLiteral("%1 chooses %2").arg(i + 1).arg(QString::fromUtf8(verbos[size_t(i)].nombre)),
                     1,
                     {},
                     nullptr,
                     Qt::Key_1 + i,
                     Qt::NoModifier,
                     0,
                     Qt::Key_Return,
                     [i](Piloto &j, const Foto &antes, const Foto &despues, const Modal &) {
                         const nucleo::Verbo &v = mundo().verbos[size_t(i)];
                         QCOMPARE(despues.frase, QString::fromUtf8(v.prefijo));
                         QCOMPARE(despues.encendidos, QStringList{QString::fromUtf8(v.nombre)});
                         QVERIFY(despues.mensajes.isEmpty());
                         QCOMPARE(despues.objetos, antes.objetos);
                         QCOMPARE(despues.elegido, antes.elegido);  // the inventory did not search
                         QVERIFY(j.partida().frase().espera());
                     }});
            if (verbos.size() < size_t(contenido::kTeclasDeVerbo))
                c.push_back({QStringLiteral("%1 past the verbs").arg(verbos.size() + 1),
                             1,
                             {},
                             nullptr,
                             int(Qt::Key_1 + verbos.size()),
                             Qt::NoModifier,
                             0,
                             Qt::Key_Return,
                             nadaCambia});
            c.push_back({"a digit during a conversation",
                         4,
                         {},
                         charlaConNegro,
                         Qt::Key_2,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         nadaCambia});
            c.push_back({"Ctrl+digit", 1, {}, nullptr, Qt::Key_1, Qt::ControlModifier, 0, Qt::Key_Return, nadaCambia});
            c.push_back({"Left with a way out",
                         1,
                         {},
                         nullptr,
                         Qt::Key_Left,
                         Qt::NoModifier,
                         3000,
                         Qt::Key_Return,
                         [](Piloto &, const Foto &, const Foto &despues, const Modal &) {
                             QCOMPARE(despues.pantalla, mundo().pantalla(1)->atras.destino);
                         }});
            c.push_back({"Right with a way out",
                         1,
                         {},
                         nullptr,
                         Qt::Key_Right,
                         Qt::NoModifier,
                         3000,
                         Qt::Key_Return,
                         [](Piloto &, const Foto &, const Foto &despues, const Modal &) {
                             QCOMPARE(despues.pantalla, mundo().pantalla(1)->adelante.destino);
                         }});
            for (int n = 1; n <= int(mundo().pantallas.size()); ++n) {
                if (mundo().pantalla(n)->atras.destino == 0)
                    c.push_back({QStringLiteral("Left on screen %1, with no way out").arg(n),
                                 n,
                                 {},
                                 nullptr,
                                 Qt::Key_Left,
                                 Qt::NoModifier,
                                 3000,
                                 Qt::Key_Return,
                                 nadaCambia});
                if (mundo().pantalla(n)->adelante.destino == 0)
                    c.push_back({QStringLiteral("Right on screen %1, with no way out").arg(n),
                                 n,
                                 {},
                                 nullptr,
                                 Qt::Key_Right,
                                 Qt::NoModifier,
                                 3000,
                                 Qt::Key_Return,
                                 nadaCambia});
            }
            c.push_back({"Left in the answers",
                         1,
                         {},
                         [](Piloto &j) { j.mensajes()->setFocus(); },
                         Qt::Key_Left,
                         Qt::NoModifier,
                         3000,
                         Qt::Key_Return,
                         nadaCambia});
            c.push_back({"Right during a conversation",
                         4,
                         {},
                         charlaConNegro,
                         Qt::Key_Right,
                         Qt::NoModifier,
                         3000,
                         Qt::Key_Return,
                         nadaCambia});
            c.push_back({"Enter on a thing with a verb waiting",
                         1,
                         {},
                         [](Piloto &j) {
                             enfocarLaPrimera(j);
                             j.partida().elegirVerbo(filaDelVerbo(j, "Mirar"));
                         },
                         Qt::Key_Return,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &j, const Foto &, const Foto &despues, const Modal &) {
                             QCOMPARE(despues.frase, "Mirar " + j.partida().cosas().front().nombre);
                             QVERIFY(!despues.mensajes.isEmpty());
                             QVERIFY(despues.paseo);
                         }});
            c.push_back({"Enter on a thing with nothing waiting",
                         1,
                         {},
                         enfocarLaPrimera,
                         Qt::Key_Return,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &, const Foto &antes, const Foto &despues, const Modal &) {
                             QVERIFY(despues.paseo);  // he walks there
                             Foto igual = despues;
                             igual.paseo = antes.paseo;
                             QVERIFY(igual == antes);
                         }});
            c.push_back({"Enter on the scene with no thing focused",
                         1,
                         {},
                         [](Piloto &j) {
                             enfocarLaPrimera(j);
                             j.enfocarCosa(-1);  // as the corpse come or gone leaves it
                             j.partida().elegirVerbo(filaDelVerbo(j, "Mirar"));
                         },
                         Qt::Key_Return,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         nadaCambia});
            c.push_back({"Enter on the answers",
                         1,
                         {},
                         [](Piloto &j) {
                             j.partida().elegirVerbo(filaDelVerbo(j, "Usar"));
                             j.mensajes()->setFocus();
                         },
                         Qt::Key_Return,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         nadaCambia});
            c.push_back({"Enter on the inventory with a verb waiting",
                         1,
                         {"Pistola"},
                         [](Piloto &j) {
                             j.inventario()->setFocus();
                             j.inventario()->setCurrentRow(1);
                             j.partida().elegirVerbo(filaDelVerbo(j, "Usar"));
                         },
                         Qt::Key_Return,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &, const Foto &antes, const Foto &despues, const Modal &) {
                             QCOMPARE(despues.frase, QString("Usar Pistola con "));
                             QCOMPARE(despues.elegido, antes.elegido);
                         }});
            c.push_back({"Enter on the inventory with nothing waiting",
                         1,
                         {},
                         [](Piloto &j) { j.inventario()->setFocus(); },
                         Qt::Key_Return,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         nadaCambia});
            c.push_back({"Enter on the ringed item, with a verb waiting",
                         1,
                         {"Pistola", "Papel"},
                         [](Piloto &j) {
                             j.partida().elegirVerbo(filaDelVerbo(j, "Usar"));
                             j.enfocarObjeto(2);
                         },
                         Qt::Key_Return,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &, const Foto &antes, const Foto &despues, const Modal &) {
                             QCOMPARE(antes.elegido, 0);  // Placa chosen, Papel ringed
                             QCOMPARE(despues.frase, QString("Usar Papel con "));
                             QCOMPARE(despues.elegido, 2);  // chosen, as a click chooses it
                         }});
            c.push_back({"End in the inventory with a verb waiting",
                         1,
                         {"Pistola", "Papel"},
                         [](Piloto &j) {
                             j.enfocarObjeto(0);
                             j.partida().elegirVerbo(filaDelVerbo(j, "Usar"));
                         },
                         Qt::Key_End,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &, const Foto &, const Foto &despues, const Modal &) {
                             // The list's own keys: the last item, chosen and named as it is reached.
                             QCOMPARE(despues.frase, QString("Usar Papel con "));
                             QCOMPARE(despues.elegido, 2);
                         }});
            for (const auto &[nombre, t, fila] :
                 {std::tuple{"Ctrl+Down", Qt::Key_Down, 2}, std::tuple{"Ctrl+Up", Qt::Key_Up, 0}})
                c.push_back({QStringLiteral("%1 in the inventory with a verb waiting").arg(nombre),
                             1,
                             {"Pistola", "Papel"},
                             [](Piloto &j) {
                                 j.enfocarObjeto(1);
                                 j.partida().elegirVerbo(filaDelVerbo(j, "Usar"));
                             },
                             t,
                             Qt::ControlModifier,
                             0,
                             Qt::Key_Return,
                             [fila](Piloto &j, const Foto &antes, const Foto &despues, const Modal &) {
                                 // The ring moves; nothing is chosen or named.
                                 QCOMPARE(j.inventario()->currentRow(), fila);
                                 QVERIFY(j.inventario()->anillado());
                                 QCOMPARE(despues.foco, j.inventario());
                                 QVERIFY(despues == antes);
                             }});
            c.push_back({"Tab onto the inventory with a verb waiting",
                         1,
                         {"Pistola"},
                         [](Piloto &j) {
                             j.partida().elegirVerbo(filaDelVerbo(j, "Usar"));
                             j.enfocarCosa(int(j.partida().cosas().size()) - 1);
                         },
                         Qt::Key_Tab,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &j, const Foto &antes, const Foto &despues, const Modal &) {
                             QCOMPARE(despues.foco, j.inventario());
                             QCOMPARE(j.inventario()->currentRow(), 0);  // the item chosen, ringed
                             QCOMPARE(despues.frase, QString("Usar "));  // nothing named
                             QCOMPARE(despues.elegido, antes.elegido);   // nor chosen
                             QCOMPARE(despues.encendidos, QStringList{"Usar"});
                         }});
            for (const auto &[nombre, t] : {std::pair{"Enter", Qt::Key_Return}, std::pair{"Space", Qt::Key_Space}})
                c.push_back({QStringLiteral("%1 during a conversation").arg(nombre),
                             4,
                             {},
                             charlaConNegro,
                             t,
                             Qt::NoModifier,
                             0,
                             Qt::Key_Return,
                             [](Piloto &j, const Foto &antes, const Foto &despues, const Modal &) {
                                 QCOMPARE(despues.paso, antes.paso + 1);
                                 QCOMPARE(despues.frase, antes.frase);
                                 QVERIFY(j.partida().nombres().empty());
                             }});
            c.push_back({"Escape with a sentence half built",
                         1,
                         {},
                         [](Piloto &j) {
                             j.partida().elegirVerbo(filaDelVerbo(j, "Usar"));
                             j.partida().elegirObjeto(0);
                         },
                         Qt::Key_Escape,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &j, const Foto &antes, const Foto &despues, const Modal &m) {
                             QCOMPARE(antes.frase, QString("Usar Placa con "));
                             QCOMPARE(despues.frase, QString());
                             QVERIFY(despues.encendidos.isEmpty());
                             QCOMPARE(despues.mensajes, antes.mensajes);
                             QVERIFY(!j.partida().frase().espera());
                             QCOMPARE(m.clase, QString());
                         }});
            c.push_back({"Escape during a conversation",
                         4,
                         {},
                         charlaConNegro,
                         Qt::Key_Escape,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &j, const Foto &, const Foto &despues, const Modal &m) {
                             const nucleo::Charla *negro = nucleo::charlaPara(mundo(), "Hablar con Negro");
                             QVERIFY(negro);
                             QVERIFY(!despues.charla);
                             QVERIFY(!j.botonContinuar()->visible() && j.botonMenu()->visible());
                             if (negro->marca)
                                 QVERIFY(despues.marcas.contains(QString::fromUtf8(negro->marca)));
                             QCOMPARE(m.clase, QString());
                         }});
            c.push_back({"Escape with nothing half built",
                         1,
                         {},
                         nullptr,
                         Qt::Key_Escape,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Return,
                         [](Piloto &j, const Foto &antes, const Foto &despues, const Modal &m) {
                             QCOMPARE(m.clase, QString("Primero"));
                             QVERIFY(m.conTecla);
                             QVERIFY(j.ventana()->isVisible());
                             Foto igual = despues;
                             igual.foco = antes.foco;
                             QVERIFY(igual == antes);
                         }});
            c.push_back({"Escape with the menu already open",
                         1,
                         {},
                         [](Piloto &j) { enfocarLaPrimera(j); },
                         Qt::Key_Escape,
                         Qt::NoModifier,
                         0,
                         Qt::Key_Escape,
                         [](Piloto &, const Foto &antes, const Foto &despues, const Modal &m) {
                             // The second Escape goes to the menu, which does
                             // what Jugar does: back to the game as it was.
                             QCOMPARE(m.clase, QString("Primero"));
                             QVERIFY(m.conTecla);
                             QVERIFY(antes == despues);
                         }});
            for (const auto &[nombre, preparacion] :
                 {std::pair<const char *, void (*)(Piloto &)>{"F1", nullptr},
                  std::pair<const char *, void (*)(Piloto &)>{"F1 during a conversation", charlaConNegro}})
                c.push_back({nombre,
                             4,
                             {},
                             preparacion,
                             Qt::Key_F1,
                             Qt::NoModifier,
                             0,
                             Qt::Key_Return,
                             [](Piloto &, const Foto &antes, const Foto &despues, const Modal &m) {
                                 QCOMPARE(m.clase, QString("QMessageBox"));
                                 QCOMPARE(m.texto, contenido::ayuda(mundo().verbos));
                                 QVERIFY(m.conTecla);
                                 for (const contenido::Tecla &t : contenido::tabla(mundo().verbos))
                                     QVERIFY2(m.texto.contains(t.nombre + ": " + t.hace), qPrintable(t.nombre));
                                 QVERIFY(antes == despues);
                             }});
            return c;
        }();
        return r;
    }
};

TELMURCIO_TEST_MAIN(Teclas)
#include "tst_teclas.moc"
