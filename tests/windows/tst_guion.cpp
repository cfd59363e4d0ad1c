// SPDX-License-Identifier: GPL-3.0-or-later
// The command script as the player meets it, walked from the script's own
// tables: every key on its screen, said mid-walk, answers with its row's lines
// and does what its row does (the items held after it exactly, the story
// flags, the screen, the corpse, the walk, the end window); a row that waits
// for a flag does nothing of its own without it; an item held already is not
// given twice; a screen's rows do nothing on another screen.
#include "apoyo/apoyo.h"
#include "apoyo/texto.h"

#include "analisis/alcance.h"
#include "content/contenido.h"
#include "core/clave.h"
#include "core/interprete.h"
#include "core/sorteo.h"

#include <algorithm>

using namespace prueba;

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

const analisis::Alcance &alcance() {
    static const analisis::Alcance a(mundo());
    return a;
}

// Where a sentence catches him: mid-walk, far from the threshold.
constexpr float kAMedioPaseo = 5000;

// Whole sentences: a line missing at either end of an answer would show.
bool entera(const QStringList &lineas) {
    if (lineas.isEmpty() || lineas.front().isEmpty() || lineas.back().isEmpty())
        return false;
    const QChar a = lineas.front().front(), z = lineas.back().back();
    return (a.isUpper() || a.isDigit() || QStringLiteral("¿¡(.").contains(a)) && QStringLiteral(".?!:…)\"").contains(z);
}

// The game on screen n, as if the player had just walked there.
Piloto &enPantalla(Programa &p, int n) {
    Piloto &j = p.jugar();
    j.partida().situar(j.partida().situacion().en(n));
    return j;
}

QStringList marcasDe(const nucleo::Orden &o) { return o.si ? QStringList{QString::fromUtf8(o.si)} : QStringList{}; }

// The rows screen n tries, every screen's first.
std::vector<const nucleo::Orden *> filasDe(int n) {
    std::vector<const nucleo::Orden *> r;
    for (const nucleo::Orden &o : mundo().globales)
        r.push_back(&o);
    for (const nucleo::Orden &o : mundo().pantalla(n)->ordenes)
        r.push_back(&o);
    return r;
}

// The row that answers a sentence on screen n with those flags set, as the
// script's tables order them: the first of filasDe(n) with the sentence in
// capitals as a key, whose flag is set. nullptr when none.
const nucleo::Orden *ordenPara(int n, const QString &frase, const QStringList &marcas) {
    const QString clave = frase.toUpper();
    for (const nucleo::Orden *o : filasDe(n))
        if ((!o->si || marcas.contains(QString::fromUtf8(o->si))) &&
            std::any_of(o->claves.begin(), o->claves.end(),
                        [&](const char *k) { return clave == QString::fromUtf8(k); }))
            return o;
    return nullptr;
}

// What a row answers, from the tables: its lines, or the first step of the
// conversation it names.
QStringList lineasDe(const nucleo::Orden &o) {
    if (!o.charla)
        return texto(o.lineas);
    for (const nucleo::Charla &c : mundo().charlas)
        if (qstrcmp(c.nombre, o.charla) == 0 && !c.pasos.empty())
            return texto(c.pasos.front().lineas);
    return {"(no conversation)"};
}

// What answers a sentence no row knows, drawn from that seed: the lines of the
// first word match it holds (a tall tale where the match says so), else a refusal.
QStringList sinOrden(const QString &frase, uint32_t semilla) {
    Sorteo sorteo(semilla);
    const auto sacar = [&](const auto &tabla) { return tabla[size_t(sorteo.fila(int(tabla.size())))]; };
    for (const nucleo::Comodin &c : mundo().comodines)
        if (nucleo::Interprete::contienePalabras(QString::fromUtf8(c.patron), frase))
            return c.mentira ? texto(sacar(mundo().mentiras)) : texto(c.lineas);
    return {QString::fromUtf8(sacar(mundo().negativas))};
}

// A key as the player builds it by clicks on screen n: the verb's prefix and
// the names in their own spelling. A command of every screen may name a thing
// of one screen only: then as clicks build it there. Empty when no clicks build it.
QString frasePara(int n, const QString &clave) {
    QStringList frases = alcance().frases(n, clave);
    for (int m = 1; frases.isEmpty() && m <= int(mundo().pantallas.size()); ++m)
        frases = alcance().frases(m, clave);
    return frases.value(0);
}

// The items a key names on screen n: its names that are no thing there (nor
// the corpse, where it shows), in the spelling the game gives them.
QStringList objetosQueNombra(int n, const QString &clave) {
    const nucleo::Pantalla &aqui = *mundo().pantalla(n);
    QStringList r;
    for (const QString &nombre : nucleo::partir(mundo().verbos, clave).nombres) {
        bool cosa = alcance().muertoEn(n) && nombre == QString::fromUtf8(mundo().muerto.nombre).toUpper();
        for (const nucleo::Cosa &c : aqui.cosas)
            cosa = cosa || nombre == QString::fromUtf8(c.nombre).toUpper();
        for (const QString &o : alcance().objetos())
            if (!cosa && o.toUpper() == nombre)
                r << o;
    }
    return r;
}

// Holding those items, as the player must to name them.
void tener(Piloto &j, const QStringList &objetos) {
    for (const QString &o : objetos)
        if (!j.partida().estado().objetos.tiene(o))
            j.partida().guardarObjeto(o);
}

// Caught mid-walk, facing left, far from any door: one step of a walk to the
// left has just brought the detective to kAMedioPaseo.
void aMedioPaseo(Programa &p, Piloto &j) {
    nucleo::Partida &partida = j.partida();
    partida.colocarDetective(kAMedioPaseo + float(p.ajustes().paso()), partida.paseo().top());
    partida.pulsarEscena({1000, 4050});
    partida.tic(nucleo::Reloj::Paseo);
    partida.tic(nucleo::Reloj::FotogramasIzquierda);
}

// The sentence said mid-walk where the game stands, with the draws of that
// seed: the row the tables give it answers (or a word match or a refusal),
// and the game then is exactly what the row says. A row writes its lines,
// sets its flag, takes its item and gives its item, whose answer gives way to
// "Mejor no." when it is held already; a door leaves the detective standing
// just inside, the walk over, the corpse with him if it brings it; a
// conversation starts while the walk goes on; the win opens the end window
// over the game and its lines; anything else writes its lines and the walk
// goes on. Callers look at QTest::currentTestFailed() after it.
void decirYComprobar(Programa &p, Piloto &j, const QString &frase, uint32_t semilla) {
    const int aqui = pantalla(j);
    const QStringList antes = j.inventario()->items();
    const QSet<QString> marcasAntes = j.partida().estado().marcas;
    const bool muertoAntes = j.muerto()->visible();
    const nucleo::Orden *o = ordenPara(aqui, frase, marcasAntes.values());

    QStringList lineas = o ? lineasDe(*o) : sinOrden(frase, semilla), objetos = antes;
    QSet<QString> marcas = marcasAntes;
    if (o) {
        if (o->marca)
            marcas.insert(QString::fromUtf8(o->marca));
        if (o->quitar)
            for (qsizetype i = 0; i < objetos.size(); ++i)
                if (objetos[i].compare(QString::fromUtf8(o->quitar), Qt::CaseInsensitive) == 0) {
                    objetos.removeAt(i);
                    break;
                }
        if (o->dar) {
            if (objetos.contains(QString::fromUtf8(o->dar), Qt::CaseInsensitive))
                lineas = QStringList{"Mejor no."};
            else
                objetos << QString::fromUtf8(o->dar);
        }
    }

    aMedioPaseo(p, j);
    QCOMPARE(float(j.detective()->leftTwips()), kAMedioPaseo);
    QCOMPARE(j.detective()->picture().cacheKey(), j.fotograma(nucleo::Fotograma::ParadoIzquierda).cacheKey());
    QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled() && j.reloj(nucleo::Reloj::FotogramasIzquierda).enabled());
    j.mensajes()->setForeColor(QColor(255, 0, 0));
    j.partida().fijarAzar(semilla);

    bool finVisible = false, juegoVisible = false;
    int lineasAlFin = -1;
    const bool gana = o && o->gana;
    if (gana)
        dentroDelModal([&] {
            finVisible = p.finDelJuego().isVisible();
            juegoVisible = j.ventana()->isVisible();
            lineasAlFin = j.mensajes()->count();
            if (finVisible)
                clic(p.finDelJuego().botonFin);
        });
    decir(j, frase);
    procesar();  // a look for the end window that found none runs now
    QCOMPARE(j.frase()->caption(), frase);
    if (gana) {
        QVERIFY(finVisible);
        QVERIFY(juegoVisible);
        QCOMPARE(lineasAlFin, int(lineas.size()));
        QVERIFY(p.terminada);
        QVERIFY(!p.finDelJuego().isVisible());
        return;
    }
    QVERIFY(!p.finDelJuego().isVisible());
    QVERIFY(!p.terminada);

    QCOMPARE(j.mensajes()->items(), lineas);
    if (o && !lineas.isEmpty())
        QVERIFY(entera(lineas));
    if (o && o->blanco)
        QCOMPARE(j.mensajes()->foreColor(), QColor(255, 255, 255));
    QCOMPARE(j.inventario()->items(), objetos);
    QCOMPARE(j.partida().estado().marcas, marcas);

    const bool charla = o && o->charla;
    QCOMPARE(j.botonContinuar()->visible(), charla);
    for (tk::Imagen *v : j.verbos())
        QCOMPARE(v->isHidden(), charla);

    const bool entra = o && o->pantalla;
    const int llegada = entra ? o->pantalla : aqui;
    QCOMPARE(pantalla(j), llegada);
    QCOMPARE(j.escena()->picture().cacheKey(), j.fondo(llegada).cacheKey());
    QCOMPARE(j.muerto()->visible(), muertoAntes || (entra && o->conMuerto));
    if (entra) {
        // Inside, standing where the door's row says, the walk over.
        QCOMPARE(float(j.detective()->leftTwips()), float(o->llegada));
        QCOMPARE(j.detective()->picture().cacheKey(), j.fotograma(nucleo::Fotograma::ParadoDerecha).cacheKey());
        QVERIFY(!j.reloj(nucleo::Reloj::Paseo).enabled() && !j.reloj(nucleo::Reloj::FotogramasIzquierda).enabled() &&
                !j.reloj(nucleo::Reloj::FotogramasDerecha).enabled());
    } else {
        QCOMPARE(float(j.detective()->leftTwips()), kAMedioPaseo);
        QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled() && j.reloj(nucleo::Reloj::FotogramasIzquierda).enabled());
    }
    QCOMPARE(flechasFueraDeSitio(j), QString());  // the arrows of the screen he is on
}

}  // namespace

// Every command of the script on its screen.
class GuionDeOrdenes : public QObject {
    Q_OBJECT

private slots:
    // Every key of every row that can answer on its screen (the commands of
    // every screen on each of them), with the flag it waits for set and the
    // items it names held: that row answers, in whole sentences, and does
    // what it does.
    void cadaClave_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("marcas");
        int filas = 0;
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
            for (const nucleo::Orden *o : filasDe(n))
                for (const char *c : o->claves) {
                    const QString clave = QString::fromUtf8(c);
                    if (ordenPara(n, clave, marcasDe(*o)) != o)
                        continue;  // an earlier row answers it
                    QTest::addRow("%d %s%s", n, c, o->si ? qPrintable(QStringLiteral(" if ") + o->si) : "")
                        << n << clave << marcasDe(*o);
                    ++filas;
                }
        QVERIFY(filas > int(mundo().pantallas.size() * mundo().globales.size()));
    }
    void cadaClave() {
        QFETCH(int, pantalla);
        QFETCH(QString, clave);
        QFETCH(QStringList, marcas);
        QVERIFY(ordenPara(pantalla, clave, marcas));
        const QString frase = frasePara(pantalla, clave);
        QCOMPARE(frase.toUpper(), clave);
        Programa p;
        Piloto &j = enPantalla(p, pantalla);
        for (const QString &m : marcas)
            marcar(j, m);
        tener(j, objetosQueNombra(pantalla, clave));
        decirYComprobar(p, j, frase, 1);
    }

    // A row that waits for a story flag, its sentence said before the flag is
    // set: the next row that knows the sentence answers, or a word match or a
    // refusal, and nothing of the waiting row happens.
    void sinLaMarca_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("clave");
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
            for (const nucleo::Orden *o : filasDe(n))
                for (const char *c : o->claves)
                    if (o->si && ordenPara(n, QString::fromUtf8(c), marcasDe(*o)) == o)
                        QTest::addRow("%d %s before %s", n, c, o->si) << n << QString::fromUtf8(c);
    }
    void sinLaMarca() {
        QFETCH(int, pantalla);
        QFETCH(QString, clave);
        Programa p;
        Piloto &j = enPantalla(p, pantalla);
        tener(j, objetosQueNombra(pantalla, clave));
        decirYComprobar(p, j, frasePara(pantalla, clave), 1);
    }

    // Every row that gives an item, said twice (the items it names held again
    // before the second time): the second time "Mejor no." answers, the
    // inventory stays as the first time left it, and nothing is held twice.
    // Commands of every screen are said on the screen the game starts on.
    void darDosVeces_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("marcas");
        auto filas = [](int n, const std::vector<nucleo::Orden> &ordenes) {
            for (const nucleo::Orden &o : ordenes)
                for (const char *c : o.claves)
                    if (o.dar && ordenPara(n, QString::fromUtf8(c), marcasDe(o)) == &o)
                        QTest::addRow("%d %s", n, c) << n << QString::fromUtf8(c) << marcasDe(o);
        };
        filas(mundo().inicio.pantalla, mundo().globales);
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
            filas(n, mundo().pantalla(n)->ordenes);
    }
    void darDosVeces() {
        QFETCH(int, pantalla);
        QFETCH(QString, clave);
        QFETCH(QStringList, marcas);
        const nucleo::Orden *orden = ordenPara(pantalla, clave, marcas);
        QVERIFY(orden && orden->dar);
        const QString frase = frasePara(pantalla, clave);
        const QStringList nombrados = objetosQueNombra(pantalla, clave);
        Programa p;
        Piloto &j = enPantalla(p, pantalla);
        for (const QString &m : marcas)
            marcar(j, m);
        tener(j, nombrados);
        decirYComprobar(p, j, frase, 1);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(j.mensajes()->items(), texto(orden->lineas));
        const QStringList tenidos = j.inventario()->items();
        QVERIFY(tenidos.contains(QString::fromUtf8(orden->dar)));

        tener(j, nombrados);  // what the row took, to say it again
        decirYComprobar(p, j, frase, 2);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(j.mensajes()->items(), QStringList{"Mejor no."});
        QCOMPARE(j.inventario()->items(), tenidos);
    }

    // A screen's keys said on the next screen, where no row knows them: a word
    // match or a refusal answers each, and the game stays as it was (no door,
    // no conversation, no item, no flag).
    void enOtraPantalla_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<int>("otra");
        const int n = int(mundo().pantallas.size());
        for (int i = 1; i <= n; ++i)
            if (!mundo().pantalla(i)->ordenes.empty())
                QTest::addRow("screen %d on %d", i, i % n + 1) << i << i % n + 1;
    }
    void enOtraPantalla() {
        QFETCH(int, pantalla);
        QFETCH(int, otra);
        Programa p;
        Piloto &j = enPantalla(p, otra);
        uint32_t dichas = 0;
        for (const nucleo::Orden &o : mundo().pantalla(pantalla)->ordenes)
            for (const char *c : o.claves) {
                const QString clave = QString::fromUtf8(c);
                const std::vector<const nucleo::Orden *> alli = filasDe(otra);
                if (std::any_of(alli.begin(), alli.end(), [&](const nucleo::Orden *x) {
                        return std::any_of(x->claves.begin(), x->claves.end(),
                                           [&](const char *k) { return clave == QString::fromUtf8(k); });
                    }))
                    continue;  // the other screen knows it too: its own row answers there
                tener(j, objetosQueNombra(pantalla, clave));
                const QString frase = frasePara(pantalla, clave);
                decirYComprobar(p, j, frase, ++dichas);
                if (QTest::currentTestFailed())
                    return;
                QVERIFY2(!ordenPara(otra, frase, {}), qPrintable(frase));
                QCOMPARE(prueba::pantalla(j), otra);
            }
        QVERIFY(dichas > 0);
    }
};

TELMURCIO_TEST_MAIN(GuionDeOrdenes)
#include "tst_guion.moc"
