// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan.h"

#include "apoyo/texto.h"
#include "core/interprete.h"
#include "core/senalar.h"

#include <QListWidgetItem>
#include <cstdlib>

namespace prueba {

using analisis::Accion;
using analisis::Nombrable;
using analisis::Origen;

Reproductor::Reproductor(Programa &p, Piloto &j, Manos manos)
    : p_(p), j_(j), manos_(manos), raton_(p, j), teclado_(p, j) {
    // Always set, so that every click and key has its effects delivered.
    raton_.trasCadaPaso = [this] {
        if (trasCadaPaso)
            trasCadaPaso();
    };
    teclado_.trasCadaTecla = raton_.trasCadaPaso;
}

void Reproductor::jugar(const analisis::Solucion &solucion) {
    const std::vector<Accion> plan = solucion.planDesde(j_.partida().situacion());
    QVERIFY2(!plan.empty(), "no plan from where the game stands");
    for (size_t k = 0; k < plan.size(); ++k) {
        hacer(plan[k]);
        if (QTest::currentTestFailed())
            return;
        if (!plan[k].gana)
            QCOMPARE(solucion.planDesde(j_.partida().situacion()).size(), plan.size() - k - 1);
    }
}

AntesDelFin antesDelFin(const analisis::Solucion &solucion) {
    int nodo = 0;
    for (;;) {
        const int d = solucion.distancia(nodo);
        if (d < 1)
            qFatal("the case cannot be solved");
        for (const analisis::Solucion::Transicion &p : solucion.pasos(nodo)) {
            if (d == 1 && p.destino < 0)
                return {solucion.situacion(nodo), p.accion};
            if (d > 1 && p.destino >= 0 && solucion.distancia(p.destino) == d - 1) {
                nodo = p.destino;
                break;
            }
        }
    }
}

void Reproductor::hacer(const Accion &a) {
    if (antesDeCadaAccion)
        antesDeCadaAccion(a);
    if (QTest::currentTestFailed())
        return;
    if (a.tipo == Accion::Tipo::Flecha)
        flecha(a);
    else
        frase(a);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(j_.inventario()->items(), j_.partida().estado().objetos.nombres());
    if (trasCadaAccion)
        trasCadaAccion(a);
}

// The arrow, then time goes by until the next screen shows.
void Reproductor::flecha(const Accion &a) {
    const bool derecha = a.lado == nucleo::Lado::Derecha;
    if (manos_ == Manos::Raton) {
        raton_.flecha(derecha ? j_.flechaDerecha() : j_.flechaIzquierda(), a.hasta);
        return;
    }
    if (QApplication::focusWidget() == j_.mensajes())
        teclado_.pulsar(Qt::Key_Tab, Qt::ShiftModifier);  // the answers keep Left and Right
    teclado_.flecha(derecha ? Qt::Key_Right : Qt::Key_Left, a.hasta);
    paso();
}

void Reproductor::frase(const Accion &a) {
    QVERIFY(a.verbo >= 0 && a.verbo < int(j_.verbos().size()));
    const int cosas = j_.partida().mundo().verbos[size_t(a.verbo)].cosas;
    const int n = int(a.nombres.size());
    finVisto_ = false;
    if (manos_ == Manos::Raton) {
        clic(j_.verbos()[size_t(a.verbo)]);
        paso();
        for (int i = 0; i < n && !QTest::currentTestFailed(); ++i) {
            // A name before the last leaves the sentence open; the last closes
            // it by itself when the verb wants more.
            std::optional<bool> cierra = false;
            if (i == n - 1)
                cierra = n < cosas ? std::optional(true) : std::nullopt;
            nombrarConRaton(a.nombres[size_t(i)], cierra, a.gana && i == n - 1);
        }
    } else {
        teclado_.pulsar(Qt::Key_1 + a.verbo);
        for (int i = 0; i < n && !QTest::currentTestFailed(); ++i)
            nombrarConTeclas(a.nombres[size_t(i)], a.gana && i == n - 1);
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(textoDeFrase(j_), a.frase);
    QCOMPARE(j_.frase()->caption(), a.frase);
    if (a.gana) {
        QVERIFY2(finVisto_, "the end window did not open");
        return;
    }
    QCOMPARE(j_.partida().conversacion().enCurso(), a.charla);
    charla_.clear();
    if (a.charla)
        charla_ = manos_ == Manos::Raton ? raton_.charla() : teclado_.charla(teclaDeCharla);
    QVERIFY(!j_.partida().conversacion().enCurso());
    QCOMPARE(pantalla(j_), a.hasta);
}

void Reproductor::nombrarConRaton(const Nombrable &n, std::optional<bool> cierra, bool ultimo) {
    switch (n.origen) {
    case Origen::Objeto: {
        QListWidgetItem *item = j_.inventario()->findItems(n.nombre, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(n.nombre));
        j_.inventario()->scrollToItem(item);
        const QPoint punto =
            j_.inventario()->viewport()->mapTo(j_.ventana(), j_.inventario()->visualItemRect(item).center());
        esperarAlFin(ultimo);
        clic(j_.ventana(), punto);
        break;
    }
    case Origen::Muerto:
        QVERIFY(j_.muerto()->visible());
        esperarAlFin(ultimo);
        clic(j_.muerto());
        break;
    case Origen::Cosa: {
        const QPoint punto = puntoDe(n.nombre, cierra);
        if (QTest::currentTestFailed())
            return;
        esperarAlFin(ultimo);
        clic(j_.ventana(), punto);
        break;
    }
    }
    paso();
}

// Tab or Shift+Tab to the thing, or to the inventory and then Ctrl+Up or
// Ctrl+Down to the item, the shorter way round, then Enter.
void Reproductor::nombrarConTeclas(const Nombrable &n, bool ultimo) {
    const bool objeto = n.origen == Origen::Objeto;
    int destino = -1;
    if (objeto)
        destino = int(j_.inventario()->items().indexOf(n.nombre));
    else
        for (int k = 0; k < int(j_.partida().cosas().size()) && destino < 0; ++k) {
            const nucleo::CosaEnEscena &c = j_.partida().cosas()[size_t(k)];
            if (c.nombre == n.nombre && c.muerto == (n.origen == Origen::Muerto))
                destino = k;
        }
    QVERIFY2(destino >= 0, qPrintable(n.nombre));
    const int vuelta = int(j_.partida().cosas().size()) + 2;
    const int hasta = objeto ? 0 : 2 + destino;
    const int desde = parada();
    if (QTest::currentTestFailed())
        return;
    // Stops from `desde` to `hasta` one way; the scene with no thing stands
    // between the answers and the first thing.
    auto pasos = [&](bool adelante) {
        int p = desde, k = 0;
        for (; p != hasta && k <= vuelta; ++k)
            p = p < 0 ? (adelante ? 2 % vuelta : 1) : (p + (adelante ? 1 : vuelta - 1)) % vuelta;
        return k;
    };
    const bool adelante = pasos(true) <= pasos(false);
    for (int k = pasos(adelante); k > 0 && !QTest::currentTestFailed(); --k)
        teclado_.pulsar(Qt::Key_Tab, adelante ? Qt::NoModifier : Qt::ShiftModifier);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QApplication::focusWidget(), objeto ? static_cast<QWidget *>(j_.inventario()) : j_.escena());
    for (int k = 0; objeto && k < j_.inventario()->count() && j_.inventario()->currentRow() != destino; ++k)
        teclado_.pulsar(j_.inventario()->currentRow() < destino ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(objeto ? j_.inventario()->currentRow() : j_.cosaEnFoco(), destino);
    esperarAlFin(ultimo);
    if (ultimo && teclaQueGana)
        teclaQueGana();
    else
        teclado_.pulsar(Qt::Key_Return);
}

// Tab goes round from the inventory to the answers, then the screen's things
// left to right, and back to the inventory; Shift+Tab the other way. Where the
// focus stands on that round: the inventory 0, the answers 1, the things from
// 2; -1 for the scene with no thing (where the corpse come or gone leaves it).
int Reproductor::parada() const {
    const QWidget *foco = QApplication::focusWidget();
    if (foco == j_.escena())
        return j_.cosaEnFoco() < 0 ? -1 : 2 + j_.cosaEnFoco();
    if (foco == j_.inventario())
        return 0;
    if (foco == j_.mensajes())
        return 1;
    QTest::qFail(qPrintable(QStringLiteral("the focus is on %1, off Tab's round")
                                .arg(foco ? foco->objectName() : QStringLiteral("nothing"))),
                 __FILE__, __LINE__);
    return 0;
}

QPoint Reproductor::puntoDe(const QString &nombre, std::optional<bool> cierra) {
    const nucleo::Mundo &m = j_.partida().mundo();
    const nucleo::Pantalla *p = m.pantalla(pantalla(j_));
    if (!p) {
        QTest::qFail("no screen", __FILE__, __LINE__);
        return {};
    }
    // The middle of its box first, then where the game puts its name, then
    // any distinct place of the scene.
    std::vector<nucleo::Sitio> sitios;
    for (const nucleo::Cosa &c : p->cosas)
        if (nombre == QString::fromUtf8(c.nombre))
            sitios.push_back({(c.caja.izquierda + c.caja.derecha) / 2, (c.caja.arriba + c.caja.abajo) / 2});
    for (const nucleo::CosaEnEscena &c : j_.partida().cosas())
        if (c.nombre == nombre && !c.muerto)
            sitios.push_back({c.x, c.y});
    const std::vector<nucleo::Sitio> otros = nucleo::sitiosDistintos(*p, j_.muerto()->visible() ? &m.muerto : nullptr);
    sitios.insert(sitios.end(), otros.begin(), otros.end());
    for (const nucleo::Sitio &s : sitios) {
        const QPoint pixel = pixeles(s.x, s.y);
        const QPoint enVentana = j_.escena()->mapTo(j_.ventana(), pixel);
        if (j_.ventana()->childAt(enVentana) != j_.escena())
            continue;  // another control over the scene takes the click there
        const nucleo::Hallazgo h =
            nucleo::cosaEn(p, float(pixel.x()) * tk::kTwipsPorPixel, float(pixel.y()) * tk::kTwipsPorPixel);
        if (h.nombre == nombre && (!cierra || h.cierra == *cierra))
            return enVentana;
    }
    QTest::qFail(qPrintable(QStringLiteral("no click names %1 on screen %2").arg(nombre).arg(pantalla(j_))), __FILE__,
                 __LINE__);
    return {};
}

// The press that wins opens the end window modally: what to do there waits
// for its loop.
void Reproductor::esperarAlFin(bool ultimo) {
    if (!ultimo)
        return;
    dentroDelModal([this] {
        const FinDelJuego fin = p_.finDelJuego();
        finVisto_ = fin.isVisible();
        if (enElFin)
            enElFin();
        else if (manos_ == Manos::Raton)
            clic(fin.botonFin);
        else if (QTest::qWaitFor([&fin] { return QGuiApplication::focusWindow() == fin.ventana()->windowHandle(); }))
            tecla(Qt::Key_Return);
        if (fin.isVisible())
            fin.hide();  // never left waiting
    });
}

void Reproductor::paso() {
    procesar();
    if (trasCadaPaso)
        trasCadaPaso();
}

QList<QStringList> guion(const nucleo::Mundo &mundo, const QString &frase) {
    QList<QStringList> r;
    const nucleo::Charla *c = nucleo::charlaPara(mundo, frase);
    if (!c)
        return r;
    for (const nucleo::Paso &paso : c->pasos)
        r << texto(paso.lineas);
    r << QStringList{};
    return r;
}

}  // namespace prueba
