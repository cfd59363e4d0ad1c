// SPDX-License-Identifier: GPL-3.0-or-later
// What can be clicked: the names of a screen's things at their places, and
// when the game shows them (Space held, no conversation, the screen on show).
#include "content/contenido.h"
#include "core/partida.h"
#include "core/senalar.h"
#include "partida_de_ensayo.h"

#include <QTest>

using namespace nucleo;
using namespace prueba;

namespace {

// Two screens: a yard with a shed, a sign running past the picture's right
// edge, a bird out of the pointer's reach and a neighbour to talk to; a
// gate that wins the game; a street with a lamp.
const Mundo &patio() {
    static const Mundo m{
        .pantallas =
            {
                {
                    .fondo = "patio",
                    .limites = {300, 5000},
                    .adelante = {.destino = 2, .llegada = 1000},
                    .cosas = {{"Caseta", {1000, 2000, 1000, 2000}},
                              {"Letrero", {8000, 9500, 100, 500}},
                              {"Pajaro", {9100, 9300, 100, 500}},
                              {.nombre = "Vecina", .caja = {3000, 3600, 800, 2400}, .cierra = true},
                              {.nombre = "Verja", .caja = {5000, 5400, 1000, 4500}, .cierra = true}},
                    .ordenes = {{.claves = {"TOCAR VECINA"}, .charla = "vecina"},
                                {.claves = {"TOCAR VERJA"}, .gana = true}},
                },
                {
                    .fondo = "calle",
                    .limites = {400, 6000},
                    .cosas = {{"Farola", {2000, 2200, 0, 3000}}},
                },
            },
        .globales = {},
        .verbos = {{"Tocar", "Tocar ", 2, "verboTocar", "tocar3", "tocar2"}},
        .charlas = {{.nombre = "vecina", .pasos = {{Habla::Otro, {"Hola."}}, {Habla::Detective, {"Adiós."}}}}},
        .comodines = {},
        .mentiras = {},
        .negativas = {"No."},
        .muerto = {.nombre = "Gato", .parada = 0, .muestraX = 0, .muestraY = 0, .caja = {6000, 7000, 3000, 3500}},
        .inicio = {.pantalla = 1, .left = 2000, .top = 1500, .mensaje = "Hola.", .objeto = "Linterna"},
        .bordeDerecho = 4500,
        .bordeIzquierdo = 500,
    };
    return m;
}

// The yard's names: each at its box's centre within the scene, in window
// twips (the scene stands at 120, 120); the bird is left out.
const std::vector<Nombre> kPatio = {
    {"Caseta", 1620, 1620}, {"Letrero", 8657.5f, 420}, {"Vecina", 3420, 1720}, {"Verja", 5320, 2697.5f}};
const std::vector<Nombre> kCalle = {{"Farola", 2220, 1620}};
const Nombre kGato{"Gato", 6620, 3370};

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
        QCOMPARE(nombresEn(patio().pantalla(1), nullptr), kPatio);
        QCOMPARE(nombresEn(patio().pantalla(2), &patio().muerto), mas(kCalle, kGato));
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
        PartidaDeEnsayo j(patio());
        const VistaFalsa &v = j.vista;
        QCOMPARE(v.listasDeNombres, 0);
        j.partida.mostrarNombres(true);
        QCOMPARE(v.nombresALaVista, kPatio);
        QCOMPARE(j.partida.nombres(), kPatio);
        j.partida.mostrarNombres(true);
        j.partida.moverEnEscena(1500, 1500);
        QCOMPARE(v.listasDeNombres, 1);
        QCOMPARE(v.etiqueta.texto, QString("Caseta"));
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
        PartidaDeEnsayo j(patio());
        const VistaFalsa &v = j.vista;
        j.partida.mostrarNombres(true);
        j.partida.flecha(Lado::Derecha);
        for (int i = 0; i < 100 && j.partida.estado().pantalla == 1; ++i)
            j.partida.tic(Reloj::FlechaDerecha);
        QCOMPARE(j.partida.estado().pantalla, 2);
        QCOMPARE(v.nombresALaVista, kCalle);
        j.partida.mostrar(Mando::Muerto, true);
        QCOMPARE(v.nombresALaVista, mas(kCalle, kGato));
        j.partida.situar(j.partida.situacion().en(1));
        QCOMPARE(v.nombresALaVista, mas(kPatio, kGato));
        j.partida.mostrar(Mando::Muerto, false);
        QCOMPARE(v.nombresALaVista, kPatio);
        QCOMPARE(v.listasDeNombres, 5);
    }

    // None while a conversation runs, whether asked before or during it;
    // still held at its end, they come.
    void charla() {
        PartidaDeEnsayo j(patio());
        const VistaFalsa &v = j.vista;
        j.partida.mostrarNombres(true);
        j.partida.decir(0, {"Vecina"});
        QVERIFY(j.partida.conversacion().enCurso());
        QCOMPARE(v.nombresALaVista, std::vector<Nombre>{});
        j.partida.mostrarNombres(false);
        j.partida.mostrarNombres(true);
        QCOMPARE(v.listasDeNombres, 2);
        j.partida.continuar();
        QVERIFY(j.partida.conversacion().enCurso());
        QCOMPARE(v.nombresALaVista, std::vector<Nombre>{});
        j.partida.continuar();
        QVERIFY(!j.partida.conversacion().enCurso());
        QCOMPARE(v.nombresALaVista, kPatio);
    }

    // The end window takes the keyboard: the names go before it opens.
    void alGanar() {
        PartidaDeEnsayo j(patio());
        const VistaFalsa &v = j.vista;
        j.partida.mostrarNombres(true);
        j.partida.elegirVerbo(0);
        j.partida.pulsarEscena(5200, 2000);
        QCOMPARE(v.fines, 1);
        QCOMPARE(v.nombresALaVista, std::vector<Nombre>{});
        QCOMPARE(j.partida.nombres(), std::vector<Nombre>{});
    }
};

QTEST_APPLESS_MAIN(PruebaNombres)
#include "tst_nucleo_nombres.moc"
