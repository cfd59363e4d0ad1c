// SPDX-License-Identifier: GPL-3.0-or-later
// What can be clicked: the names of a screen's things at their places, and
// when the game shows them (Space held, no conversation, the screen on show).
#include "content/contenido.h"
#include "core/partida.h"
#include "core/senalar.h"
#include "mundo_de_ensayo.h"
#include "partida_de_ensayo.h"

#include <QTest>

using namespace nucleo;
using namespace prueba;

namespace {

// The tests' small world with a sign in the street running past the
// picture's right edge, a bird on it out of the pointer's reach, and a door
// that wins the game.
Mundo conLetrero() {
    Mundo m = mundoDeEnsayo();
    Pantalla &calle = m.pantallas[ensayo::kCalle - 1];
    calle.cosas.push_back({"Letrero", {8000, 9500, 100, 500}});
    calle.cosas.push_back({"Pajaro", {9100, 9300, 100, 500}});
    for (Orden &o : calle.ordenes)
        if (qstrcmp(o.claves.front(), "USAR PUERTA") == 0)
            o = {.claves = {"USAR PUERTA"}, .gana = true};
    return m;
}
const Mundo &mundo() {
    static const Mundo m = conLetrero();
    return m;
}

// The verbs by their row.
enum : int { kHablar = 1, kUsar = 2 };

// The street's names: each at its box's centre within the scene, in window
// twips (the scene stands at 120, 120); the bird is left out.
const std::vector<Nombre> kCalle = {
    {"Farola", 1320, 1770}, {"Cartel", 3470, 870}, {"Puerta", 6720, 2620}, {"Letrero", 8657.5f, 420}};
const std::vector<Nombre> kParque = {{"Banco", 2520, 2770}, {"Vecino", 5020, 2170}, {"Caseta", 8120, 1870}};
const Nombre kMuerto{"Muerto", 4920, 3070};

std::vector<Nombre> mas(std::vector<Nombre> v, const Nombre &n) {
    v.push_back(n);
    return v;
}

}  // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template <>
char *toString(const std::vector<Nombre> &v) {
    QStringList r;
    for (const Nombre &n : v)
        r << QStringLiteral("%1 (%2, %3)").arg(n.texto).arg(float(n.x)).arg(float(n.y));
    return qstrdup(qPrintable(r.join(QStringLiteral("; "))));
}
}  // namespace QTest
QT_END_NAMESPACE

// The names of what can be clicked.
class PruebaNombres : public QObject {
    Q_OBJECT

private slots:
    void lista() {
        QCOMPARE(nombresEn(mundo().pantalla(1), nullptr), kCalle);
        QCOMPARE(nombresEn(mundo().pantalla(2), &mundo().muerto), mas(kParque, kMuerto));
        QCOMPARE(nombresEn(nullptr, nullptr), std::vector<Nombre>{});
    }

    // In the real game, every thing of every screen, and the corpse, has its
    // name where pointing names that very thing.
    void enElContenido() {
        const Mundo &m = contenido::mundo();
        for (const Pantalla &p : m.pantallas) {
            const std::vector<Nombre> nombres = nombresEn(&p, &m.muerto);
            QCOMPARE(nombres.size(), p.cosas.size() + 1);
            for (size_t i = 0; i < p.cosas.size(); ++i) {
                const Nombre &n = nombres[i];
                QCOMPARE(n.texto, QString::fromUtf8(p.cosas[i].nombre));
                const PuntoVentana fin = aVentana({kEscenaAncho, kEscenaAlto});
                QVERIFY2(n.x > kEscenaLeft && n.x < fin.x, p.fondo);
                QVERIFY2(n.y > kEscenaTop && n.y < fin.y, p.fondo);
                const PuntoEscena enEscena = aEscena({n.x, n.y});
                QCOMPARE(cosaEn(&p, enEscena.x, enEscena.y).nombre, n.texto);
            }
            const Nombre &muerto = nombres.back();
            const Caja &k = m.muerto.caja;
            QCOMPARE(muerto.texto, QString::fromUtf8(m.muerto.nombre));
            QVERIFY(k.izquierda < k.derecha && k.arriba < k.abajo);
            const PuntoVentana centro = aVentana({(k.izquierda + k.derecha) / 2, (k.arriba + k.abajo) / 2});
            QCOMPARE(float(muerto.x), float(centro.x));
            QCOMPARE(float(muerto.y), float(centro.y));
        }
    }

    // Asked twice, told once; let go, told once more; the tag is the
    // window's to hide, and follows the pointer meanwhile.
    void pedirYSoltar() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        QCOMPARE(v.listasDeNombres, 0);
        j.partida.mostrarNombres(true);
        QCOMPARE(v.nombresALaVista, kCalle);
        QCOMPARE(j.partida.nombres(), kCalle);
        j.partida.mostrarNombres(true);
        j.partida.moverEnEscena({1200, 1650});
        QCOMPARE(v.listasDeNombres, 1);
        QCOMPARE(v.etiqueta.texto, QString("Farola"));
        QVERIFY(v.etiqueta.visible);
        j.partida.mostrarNombres(false);
        QCOMPARE(v.nombresALaVista, std::vector<Nombre>{});
        QCOMPARE(j.partida.nombres(), std::vector<Nombre>{});
        j.partida.mostrarNombres(false);
        QCOMPARE(v.listasDeNombres, 2);
    }

    // Held, the names follow the screen on show: an arrow walk's arrival, a
    // screen put on show, the corpse shown and hidden.
    void siguenALaPantalla() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        j.partida.mostrarNombres(true);
        j.partida.flecha(Lado::Derecha);
        for (int i = 0; i < 200 && j.partida.estado().pantalla == 1; ++i)
            j.partida.tic(Reloj::FlechaDerecha);
        QCOMPARE(j.partida.estado().pantalla, 2);
        QCOMPARE(v.nombresALaVista, kParque);
        j.partida.mostrar(Mando::Muerto, true);
        QCOMPARE(v.nombresALaVista, mas(kParque, kMuerto));
        j.partida.situar(j.partida.situacion().en(1));
        QCOMPARE(v.nombresALaVista, mas(kCalle, kMuerto));
        j.partida.mostrar(Mando::Muerto, false);
        QCOMPARE(v.nombresALaVista, kCalle);
        QCOMPARE(v.listasDeNombres, 5);
    }

    // None while a conversation runs, whether asked before or during it;
    // still held at its end, they come.
    void charla() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        j.partida.situar(j.partida.situacion().en(ensayo::kParque));
        j.partida.mostrarNombres(true);
        j.partida.decir(kHablar, {"Vecino"});
        QVERIFY(j.partida.conversacion().enCurso());
        QCOMPARE(v.nombresALaVista, std::vector<Nombre>{});
        j.partida.mostrarNombres(false);
        j.partida.mostrarNombres(true);
        QCOMPARE(v.listasDeNombres, 2);
        for (size_t paso = 1; paso < mundo().charlas.front().pasos.size(); ++paso) {
            j.partida.continuar();
            QVERIFY(j.partida.conversacion().enCurso());
            QCOMPARE(v.nombresALaVista, std::vector<Nombre>{});
        }
        j.partida.continuar();
        QVERIFY(!j.partida.conversacion().enCurso());
        QCOMPARE(v.nombresALaVista, kParque);
    }

    // The end window takes the keyboard: the names go before it opens.
    void alGanar() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        j.partida.mostrarNombres(true);
        j.partida.elegirVerbo(kUsar);
        j.partida.pulsarEscena({6600, 2500});
        QCOMPARE(v.fines, 1);
        QCOMPARE(v.nombresALaVista, std::vector<Nombre>{});
        QCOMPARE(j.partida.nombres(), std::vector<Nombre>{});
    }
};

QTEST_APPLESS_MAIN(PruebaNombres)
#include "tst_nucleo_nombres.moc"
