// SPDX-License-Identifier: GPL-3.0-or-later
// The backgrounds as play reaches them: only a few kept, and on every arrival
// by an arrow or a door, through a conversation and back from the menu, the
// scene painted with its screen's own background at once, the one the worker
// decoded ahead. Each case runs with the backgrounds kept to their bound and
// to a bound of one (every arrival then decodes its own); tst_fondos_200 runs
// them all again at 200 %.
#include "apoyo/andar.h"
#include "apoyo/fondos.h"
#include "apoyo/jugador.h"

#include "analisis/alcance.h"
#include "content/contenido.h"

using namespace prueba;

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

QString fondoDe(int n) { return QString::fromUtf8(mundo().pantalla(n)->fondo); }

// The rows of a case, once with the backgrounds kept to their bound and once to one.
void conCadaLimite(const QString &caso, const std::function<void(QTestData &)> &columnas) {
    for (int limite : {dibujos::Almacen::kLimite, 1})
        columnas(QTest::addRow("%s, %d kept", qPrintable(caso), limite) << limite);
}

// What is kept: the screen on show first, never more than the bound.
void comprobarGuardados(Piloto &j) {
    const QStringList &g = j.fondos().guardados();
    QVERIFY2(!g.isEmpty() && g.front() == fondoDe(pantalla(j)), qPrintable(g.join(", ")));
    QVERIFY2(g.size() <= j.fondos().limite(), qPrintable(g.join(", ")));
}

// The scene painted with screen n's background, the very picture kept for it.
void comprobarEscena(Piloto &j, int n) {
    QCOMPARE(pantalla(j), n);
    QCOMPARE(fondoEquivocado(j, n, true), QString());
    QCOMPARE(j.escena()->picture().cacheKey(), j.fondo(n).cacheKey());
    comprobarGuardados(j);
}

// A sentence as clicks: its verb's name and the names it gives, as written.
std::pair<QString, QStringList> partir(const QString &frase) {
    for (const nucleo::Verbo &v : mundo().verbos) {
        const QString prefijo = QString::fromUtf8(v.prefijo);
        if (frase.startsWith(prefijo, Qt::CaseInsensitive)) {
            const QString resto = frase.mid(prefijo.size());
            return {QString::fromUtf8(v.nombre),
                    v.cosas > 1 ? resto.split(" con ", Qt::KeepEmptyParts, Qt::CaseInsensitive) : QStringList{resto}};
        }
    }
    return {};
}

// The thing of screen n of that name, in any case; nullptr when it is none.
const nucleo::Cosa *cosa(int n, const QString &nombre) {
    for (const nucleo::Cosa &c : mundo().pantalla(n)->cosas)
        if (nombre.compare(QString::fromUtf8(c.nombre), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// On screen n with what a sentence asks for: its flag set, and every name it
// gives that is no thing of the screen held as an item.
void listoPara(Piloto &j, int n, const QString &frase, const QString &marca) {
    if (!marca.isEmpty())
        marcar(j, marca);
    for (const QString &nombre : partir(frase).second)
        if (!cosa(n, nombre))
            j.partida().guardarObjeto(nombre);
    irA(j, n);
}

// A sentence clicked as the player builds it: its verb, then each thing of
// the screen or item it names.
void clicEnFrase(Jugador &yo, Piloto &j, const QString &frase) {
    const auto [verbo, nombres] = partir(frase);
    QVERIFY2(!verbo.isEmpty(), qPrintable(frase));
    yo.verbo(verbo);
    for (const QString &nombre : nombres) {
        if (const nucleo::Cosa *c = cosa(pantalla(j), nombre))
            yo.cosa(QString::fromUtf8(c->nombre));
        else
            yo.objeto(nombre);
    }
}

}  // namespace

class Fondos : public QObject {
    Q_OBJECT

private slots:
    // Once the menu has painted, the worker decodes the screen play starts on
    // as the scene will show it, the screens it leads to and the game window's
    // pictures: play finds every one ready.
    void alJugar() {
        Programa p;
        dibujos::Almacen &almacen = p.dibujos();
        p.menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(p.menu().ventana()));
        procesar();
        const int inicio = mundo().inicio.pantalla;
        QCOMPARE(almacen.guardados().value(0), fondoDe(inicio));
        almacen.esperar();
        const int antes = almacen.decodificadosAqui();  // the icon and the menu's own, made before it painted
        clic(p.menu().botonJugar);
        Piloto &j = p.juego();
        QVERIFY(QTest::qWaitForWindowExposed(j.ventana()));
        procesar();
        comprobarEscena(j, inicio);
        QCOMPARE(almacen.decodificadosAqui(), antes);
    }

    // Every arrow and every door of the world, from a screen just put on show:
    // where it leads is kept ahead when the bound leaves room, and the scene
    // shows that screen's background the moment he arrives.
    void rutas_data() {
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("desde");
        QTest::addColumn<QString>("ruta");   // "<", ">" or a door's key
        QTest::addColumn<QString>("marca");  // the door's flag
        QTest::addColumn<int>("hacia");
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n) {
            const nucleo::Pantalla &p = *mundo().pantalla(n);
            auto fila = [&](const QString &ruta, const char *marca, int hacia) {
                conCadaLimite(QStringLiteral("%1 %2 %3").arg(n).arg(ruta).arg(hacia),
                              [&](QTestData &d) { d << n << ruta << QString::fromUtf8(marca) << hacia; });
            };
            if (p.adelante.destino)
                fila(">", nullptr, p.adelante.destino);
            if (p.atras.destino)
                fila("<", nullptr, p.atras.destino);
            for (const std::vector<nucleo::Orden> *ordenes : {&p.ordenes, &mundo().globales})
                for (const nucleo::Orden &o : *ordenes)
                    if (o.pantalla)
                        fila(QString::fromUtf8(o.claves.front()), o.si, o.pantalla);
        }
    }
    void rutas() {
        QFETCH(int, limite);
        QFETCH(int, desde);
        QFETCH(QString, ruta);
        QFETCH(QString, marca);
        QFETCH(int, hacia);
        Programa p;
        Piloto &j = jugarCon(p, 150);
        j.fondos().limitar(limite);
        listoPara(j, desde, ruta, marca);
        // Each arrow shown exactly where the screen has an exit that way.
        QCOMPARE(j.flechaDerecha()->visible(), mundo().pantalla(desde)->adelante.destino != 0);
        QCOMPARE(j.flechaIzquierda()->visible(), mundo().pantalla(desde)->atras.destino != 0);
        comprobarEscena(j, desde);
        const QStringList &guardados = j.fondos().guardados();
        QCOMPARE(guardados.contains(fondoDe(hacia)), limite > 1);
        procesar();  // the scene has painted: the worker goes
        j.fondos().esperar();
        const int decodificados = j.fondos().decodificadosAqui();
        Jugador yo(p, j);
        if (ruta == ">")
            yo.derecha(hacia);
        else if (ruta == "<")
            yo.izquierda(hacia);
        else
            clicEnFrase(yo, j, ruta);
        comprobarEscena(j, hacia);
        QCOMPARE(guardados.size(), std::min<int>(limite, 1 + int(dibujos::vecinas(mundo(), hacia).size())));
        // The arrival took the one the worker had ready; with one kept, it decoded its own.
        QCOMPARE(j.fondos().decodificadosAqui() - decodificados, limite > 1 ? 0 : 1);
    }

    // Nothing changes the scene while a conversation runs, nor on the way to
    // the menu and back.
    void charlasYMenu_data() {
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("frase");  // the one that starts it
        QTest::addColumn<QString>("marca");
        const analisis::Alcance alcance(mundo());
        for (const nucleo::Charla &c : mundo().charlas)
            for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
                for (const nucleo::Orden &o : mundo().pantalla(n)->ordenes)
                    if (o.charla && qstrcmp(o.charla, c.nombre) == 0) {
                        const QString frase = alcance.frases(n, QString::fromUtf8(o.claves.front())).value(0);
                        conCadaLimite(frase, [&](QTestData &d) { d << n << frase << QString::fromUtf8(o.si); });
                    }
    }
    void charlasYMenu() {
        QFETCH(int, limite);
        QFETCH(int, pantalla);
        QFETCH(QString, frase);
        QFETCH(QString, marca);
        Programa p;
        Piloto &j = p.jugar();
        j.fondos().limitar(limite);
        listoPara(j, pantalla, frase, marca);
        const qint64 fondo = j.escena()->picture().cacheKey();
        Jugador yo(p, j);
        yo.trasCadaPaso = [&] {
            QCOMPARE(j.escena()->picture().cacheKey(), fondo);
            comprobarEscena(j, pantalla);
        };
        clicEnFrase(yo, j, frase);
        QVERIFY(j.botonContinuar()->visible());
        yo.charla();
        QVERIFY(!j.botonContinuar()->visible());
        dentroDelModal([&] { clic(p.menu().botonJugar); });
        clic(j.botonMenu());
        procesar();
        QCOMPARE(j.escena()->picture().cacheKey(), fondo);
        comprobarEscena(j, pantalla);
    }

    // Put on show directly, as the tests' set-ups do: every screen in turn, each
    // with its own background, and the bound lowered and raised on the way.
    void cadaPantalla() {
        Programa p;
        Piloto &j = p.jugar();
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n) {
            j.fondos().limitar(n % 2 ? 1 : dibujos::Almacen::kLimite);
            comprobarGuardados(j);
            irA(j, n);
            comprobarEscena(j, n);
        }
        // One not kept is decoded when asked for, every time anew, and kept nowhere.
        const int lejos = 2;
        QVERIFY(!j.fondos().guardados().contains(fondoDe(lejos)));
        const int decodificados = j.fondos().decodificadosAqui();
        QVERIFY(j.fondo(lejos).cacheKey() != j.fondo(lejos).cacheKey());
        QCOMPARE(j.fondos().decodificadosAqui() - decodificados, 2);
        QCOMPARE(comoImagen(j.fondo(lejos)), fondoEsperado(j, lejos));
        QVERIFY(!j.fondos().guardados().contains(fondoDe(lejos)));
    }
};

TELMURCIO_TEST_MAIN(Fondos)
#include "tst_fondos.moc"
