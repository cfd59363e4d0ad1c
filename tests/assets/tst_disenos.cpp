// SPDX-License-Identifier: GPL-3.0-or-later
// The verb bar holds any number of verbs: each in its own place inside the
// bar, row by row, at the buttons' own width while they fit. Each window's
// texts in the content fit its layout.
#include "assets/disenos.h"
#include "content/letreros.h"

#include <QTest>
#include <cstring>

namespace {

const dibujos::DisenoDeVentana *const kVentanas[] = {&dibujos::primero, &dibujos::juego, &dibujos::yasta};

}  // namespace

// The bar's places for a growing number of buttons.
class Disenos : public QObject {
    Q_OBJECT

private slots:
    // A text for a control the layout does not have, or a control that shows
    // or says a text with none given, is a writer's mistake: a button's
    // caption, a label's row (with no caption where its window writes it), a
    // picture button's or a list's name for a screen reader.
    void textos_data() {
        QTest::addColumn<int>("ventana");
        for (int i = 0; i < 3; ++i)
            QTest::newRow(kVentanas[i]->nombre) << i;
    }
    void textos() {
        QFETCH(int, ventana);
        using enum dibujos::TipoDeControl;
        const dibujos::DisenoDeVentana &d = *kVentanas[ventana];
        const contenido::LetrerosDeVentana &t = contenido::letrerosDe(d.nombre);
        QVERIFY(t.titulo && *t.titulo);
        for (const contenido::Letrero &l : t.controles) {
            QVERIFY2(contenido::letreroDe(t, l.control) == &l, l.control);  // one row each
            const auto c = std::ranges::find_if(
                d.controles, [&l](const dibujos::DisenoDeControl &k) { return std::strcmp(k.nombre, l.control) == 0; });
            QVERIFY2(c != d.controles.end(), l.control);
            QVERIFY2(!l.texto || c->tipo == Boton || c->tipo == Etiqueta, l.control);
        }
        for (const dibujos::DisenoDeControl &c : d.controles) {
            const contenido::Letrero *l = contenido::letreroDe(t, c.nombre);
            const bool hay = l != nullptr;
            if (c.tipo == Boton)
                QVERIFY2(hay && l->texto, c.nombre);
            if (c.tipo == Etiqueta)
                QVERIFY2(hay, c.nombre);
            if (c.tipo == BotonDibujo || c.tipo == Lista)
                QVERIFY2(hay && l->accesible, c.nombre);
        }
        QCOMPARE(std::size(kVentanas), contenido::letreros.size());
    }

    void barra_data() {
        QTest::addColumn<int>("botones");
        for (int n : {1, 7, 8, 9, 10, 13})
            QTest::addRow("%d verbs", n) << n;
    }
    void barra() {
        QFETCH(int, botones);
        const dibujos::Barra &b = dibujos::barraVerbos;
        const std::vector<nucleo::CajaVentana> sitios = dibujos::repartir(b, botones);
        QCOMPARE(int(sitios.size()), botones);
        const nucleo::CajaVentana zona{b.left, b.left + b.ancho, b.top,
                                       b.top + float(b.filas) * b.boton.alto + float(b.filas - 1) * b.hueco.alto};
        const bool caben = botones <= b.filas * b.columnas;
        for (int i = 0; i < botones; ++i) {
            const nucleo::CajaVentana &r = sitios[size_t(i)];
            QVERIFY2(zona.contiene(r.izquierda, r.arriba) && zona.contiene(r.derecha, r.abajo),
                     qPrintable(QStringLiteral("place %1 outside the bar").arg(i)));
            QCOMPARE(r.alto(), b.boton.alto);
            if (caben)
                QCOMPARE(r.ancho(), b.boton.ancho);
            else
                QVERIFY(r.ancho() < b.boton.ancho && r.ancho() > b.boton.ancho / 2);
            for (int k = 0; k < i; ++k)
                QVERIFY(!sitios[size_t(k)].seCruzaCon(r));
            if (i > 0) {  // row by row
                const nucleo::CajaVentana &antes = sitios[size_t(i - 1)];
                QVERIFY(r.arriba > antes.arriba || (r.arriba == antes.arriba && r.izquierda > antes.derecha));
            }
        }
        QCOMPARE(sitios.front().izquierda, b.left);
        QCOMPARE(sitios.front().arriba, b.top);
    }
};

QTEST_APPLESS_MAIN(Disenos)
#include "tst_disenos.moc"
