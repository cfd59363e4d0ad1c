// SPDX-License-Identifier: GPL-3.0-or-later
// The real game's tables hold together: the content's own check finds
// nothing, and every thing is named where the tests point at it.
#include "analisis/revision.h"
#include "content/contenido.h"
#include "content/teclas.h"
#include "core/dibujos_reales.h"
#include "core/senalar.h"

#include <QTest>
#include <algorithm>

using namespace analisis;
using namespace nucleo;

namespace {

const Mundo &m() { return contenido::mundo(); }

}  // namespace

// Consistency of the real world's tables, walked as they are.
class Contenido : public QObject {
    Q_OBJECT

private slots:
    // Every problem the check finds, one line each.
    void sinProblemas() {
        const QSet<QString> dibujos = prueba::dibujosReales();
        QVERIFY(!dibujos.isEmpty());
        QVERIFY(!m().pantallas.empty() && !m().verbos.empty() && !m().charlas.empty());
        const QStringList problemas = revisar(m(), dibujos);
        QVERIFY2(problemas.isEmpty(), qPrintable(QLatin1Char('\n') + problemas.join(QLatin1Char('\n'))));
    }

    // Every thing is named, and closes the sentence as its row says, by
    // pointing at the middle of the part of its box the scene shows: there
    // the tests' players click it.
    void cosas_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("i");
        for (int n = 1; n <= int(m().pantallas.size()); ++n)
            for (int i = 0; i < int(m().pantalla(n)->cosas.size()); ++i)
                QTest::addRow("%d: %s", n, m().pantalla(n)->cosas[size_t(i)].nombre) << n << i;
    }
    void cosas() {
        QFETCH(int, n);
        QFETCH(int, i);
        const Pantalla *p = m().pantalla(n);
        const Cosa &c = p->cosas[size_t(i)];
        const Hallazgo h = cosaEn(p, (c.caja.izquierda + c.caja.derecha) / 2, (c.caja.arriba + c.caja.abajo) / 2);
        QCOMPARE(h.nombre, QString::fromUtf8(c.nombre));
        QCOMPARE(h.cierra, c.cierra);
        // The keyboard and a screen reader reach it there too.
        const std::vector<CosaEnEscena> alcanzables = cosasEnEscena(p, nullptr);
        const auto e = std::find_if(alcanzables.begin(), alcanzables.end(),
                                    [&](const CosaEnEscena &x) { return x.nombre == h.nombre; });
        QVERIFY(e != alcanzables.end());
        QCOMPARE(e->x, (c.caja.izquierda + c.caja.derecha) / 2);
        QCOMPARE(e->y, (c.caja.arriba + c.caja.abajo) / 2);
    }

    // Every verb has a key of its own to choose it.
    void verbosConTecla() {
        QVERIFY2(m().verbos.size() <= size_t(contenido::kTeclasDeVerbo), "a verb with no key of its own");
    }
};

QTEST_APPLESS_MAIN(Contenido)
#include "tst_contenido.moc"
