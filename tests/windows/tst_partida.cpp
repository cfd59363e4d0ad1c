// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played as a player plays it: the solver's shortest plan, from
// the main menu, by clicks on verbs, things, arrows, the inventory and the
// continue button, to "Fin". Things are clicked where the screen's own boxes
// put them, the detective standing in front of them or not, and each
// conversation says what its table holds. After every click the scene is
// painted with the screen's own background, with the backgrounds kept to
// their bound and to one.
#include "apoyo/apoyo.h"
#include "apoyo/fondos.h"
#include "apoyo/plan.h"
#include "content/contenido.h"

#include <memory>

using namespace prueba;

// The whole case, from the menu to the end.
class PartidaEntera : public QObject {
    Q_OBJECT

    std::unique_ptr<analisis::Solucion> solucion_;

private slots:
    void initTestCase() {
        solucion_ = std::make_unique<analisis::Solucion>(contenido::mundo());
        QVERIFY(solucion_->ganable());
    }

    void delBarHastaElFin_data() {
        QTest::addColumn<int>("limite");
        QTest::newRow("backgrounds kept to their bound") << dibujos::Almacen::kLimite;
        QTest::newRow("one background kept") << 1;
    }
    void delBarHastaElFin() {
        QFETCH(int, limite);
        Programa p;
        p.menu().show();
        clic(p.menu().botonJugar);
        Piloto &j = p.juego();
        QVERIFY(QTest::qWaitForWindowExposed(j.ventana()));
        procesar();
        j.fondos().limitar(limite);
        Reproductor yo(p, j, Reproductor::Manos::Raton);
        yo.trasCadaPaso = [&] {
            QCOMPARE(fondoEquivocado(j, pantalla(j), true), QString());
            QVERIFY(j.fondos().guardados().size() <= limite);
        };
        // Before the first door he walks up to it, and is then clicked on
        // with the detective standing in front of it.
        bool andado = false;
        yo.antesDeCadaAccion = [&](const analisis::Accion &a) {
            if (andado || !a.orden || !a.orden->pantalla || a.nombres.front().origen != analisis::Origen::Cosa)
                return;
            andado = true;
            Jugador pies(p, j);
            pies.trasCadaPaso = yo.trasCadaPaso;
            pies.andarHasta(a.nombres.front().nombre);
        };
        int conversaciones = 0;
        yo.trasCadaAccion = [&](const analisis::Accion &a) {
            if (!a.charla)
                return;
            const QList<QStringList> lineas = guion(j.partida().mundo(), a.frase);
            QVERIFY(lineas.size() > 1);
            QCOMPARE(yo.charla(), lineas);
            ++conversaciones;
        };
        bool finVisible = false, juegoDetras = false;
        int lineas = -1;
        yo.enElFin = [&] {
            finVisible = p.finDelJuego().isVisible();
            juegoDetras = j.ventana()->isVisible();
            lineas = j.mensajes()->count();
            clic(p.finDelJuego().botonFin);
        };
        yo.jugar(*solucion_);
        procesar();  // a look for the end window that found none runs now
        QVERIFY(andado);
        const std::vector<analisis::Accion> plan = solucion_->plan();
        QCOMPARE(conversaciones,
                 std::count_if(plan.begin(), plan.end(), [](const analisis::Accion &a) { return a.charla; }));
        QVERIFY(finVisible);
        QVERIFY(juegoDetras);
        QCOMPARE(lineas, 0);
        QVERIFY(p.terminada);
    }
};

TELMURCIO_TEST_MAIN(PartidaEntera)
#include "tst_partida.moc"
