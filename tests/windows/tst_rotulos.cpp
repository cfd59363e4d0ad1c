// SPDX-License-Identifier: GPL-3.0-or-later
// The names Space shows, as the game window lays out any list of them: one
// label each in the tag's look, made as needed and kept, inside the scene and
// apart; the tag waits hidden while they show and comes back as last placed.
#include "apoyo/apoyo.h"

using namespace prueba;

namespace {

QStringList visibles(const Piloto &j) {
    QStringList textos;
    for (const tk::Etiqueta *e : j.nombres())
        if (e->visible())
            textos << e->caption();
    return textos;
}

}  // namespace

class Rotulo : public QObject {
    Q_OBJECT

private slots:
    void unaEtiquetaPorNombre() {
        Programa p;
        Piloto &j = p.jugar();
        j.ponerNombres({{"Arbol", 2000, 1500}, {"Puerta", 6000, 1500}, {"Letras", 6000, 1530}});
        QCOMPARE(visibles(j), QStringList({"Arbol", "Puerta", "Letras"}));
        const QRect escena = j.escena()->geometry();
        const std::vector<tk::Etiqueta *> e = j.nombres();
        for (const tk::Etiqueta *r : e) {
            QCOMPARE(r->parentWidget(), j.ventana());
            QCOMPARE(r->font(), j.nombreCosa()->font());
            QCOMPARE(r->palette().color(QPalette::Window), j.nombreCosa()->palette().color(QPalette::Window));
            QVERIFY(r->autoFillBackground());
            QVERIFY(r->testAttribute(Qt::WA_TransparentForMouseEvents));
            QVERIFY2(escena.contains(r->geometry()), qPrintable(r->caption()));
        }
        QVERIFY(qAbs(QRectF(e[0]->geometry()).center().x() - 2000 / tk::kTwipsPorPixel) <= 1);
        QVERIFY(!e[1]->geometry().intersects(e[2]->geometry()));

        // Fewer names later: the labels made stay, the rest hidden.
        j.ponerNombres({{"Vater", 4000, 2000}});
        QCOMPARE(visibles(j), QStringList{"Vater"});
        QCOMPARE(j.nombres().size(), size_t(3));
        j.ponerNombres({});
        QCOMPARE(visibles(j), QStringList{});
    }

    // The tag waits hidden while names show, and comes back as the rules
    // last placed it, also when they placed it meanwhile.
    void laEtiquetaEspera() {
        Programa p;
        Piloto &j = p.jugar();
        const nucleo::Pantalla &aqui = *j.partida().mundo().pantalla(pantalla(j));
        QVERIFY(aqui.cosas.size() >= 2);
        auto apuntarA = [&j](const nucleo::Cosa &c) {
            j.partida().moverEnEscena({(c.caja.izquierda + c.caja.derecha) / 2, (c.caja.arriba + c.caja.abajo) / 2});
        };
        const nucleo::Cosa &primera = aqui.cosas[0], &otra = aqui.cosas[1];
        tk::Etiqueta *etiqueta = j.nombreCosa();
        apuntarA(primera);
        QVERIFY(etiqueta->visible());
        j.ponerNombres({{primera.nombre, 2000, 1500}});
        QVERIFY(!etiqueta->visible());
        apuntarA(otra);  // meanwhile
        QVERIFY(!etiqueta->visible());
        j.ponerNombres({});
        QVERIFY(etiqueta->visible());
        const nucleo::Muestra &m = j.partida().muestra();
        QCOMPARE(etiqueta->caption(), QString::fromUtf8(otra.nombre));
        QCOMPARE(float(etiqueta->leftTwips()), float(m.left));
        QCOMPARE(float(etiqueta->topTwips()), float(m.top));
        // Hidden before the names, hidden after.
        j.partida().moverEnEscena({0, 0});  // the corner of the sky
        QVERIFY(!etiqueta->visible());
        j.ponerNombres({{primera.nombre, 2000, 1500}});
        j.ponerNombres({});
        QVERIFY(!etiqueta->visible());
    }
};

TELMURCIO_TEST_MAIN(Rotulo)
#include "tst_rotulos.moc"
