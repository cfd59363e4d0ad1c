// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter as a player meets it: word-match answers for sentences no
// command knows, refusals and tall tales drawn at random, conditions on the
// script's rows, and answers that fit the message list.
#include "interface/mandos.h"

#include "conversation/charlas.h"
#include "interpreter/respuestas.h"

#include <QScrollBar>
#include <QStyle>
#include <random>

using namespace prueba;

namespace {

// Turns a table's C strings into a QStringList, reading each as UTF-8, so it can be compared with
// the items the game shows in its lists.
QStringList texto(const std::vector<const char *> &lineas) {
    QStringList r;
    for (const char *l : lineas)
        r << QString::fromUtf8(l);
    return r;
}

// The game's draw of one row out of n, from the same seeded generator.
class Sorteo {
public:
    explicit Sorteo(uint32_t semilla) : gen_(semilla) {}
    // Scales a draw in [0, 1) by n and truncates, so the row is always 0 to n-1; a draw of 0.61
    // with n = 5 gives int(3.05) = 3.
    int fila(int n) { return int(std::uniform_real_distribution<double>(0.0, 1.0)(gen_) * n); }

private:
    // Seeded once and advanced by each call to fila, so a second call stands for the game's second
    // draw from the same seed.
    std::mt19937 gen_;
};

// A seed whose first draw out of n gives row `fila`.
uint32_t semillaPara(int fila, int n) {
    // The loop has no bound and stops at the first seed, counting from 1, whose first draw out of
    // n is the wanted row.
    for (uint32_t s = 1;; ++s)
        if (Sorteo(s).fila(n) == fila)
            return s;
}

// On the bar's doorstep, the tree chosen with a verb.
void alArbol(Juego &j, tk::Imagen *verbo) {
    clic(verbo);
    // With the verb chosen, this scene point on screen 1 names the tree, giving captions such as
    // "Coger Arbol".
    clicEnEscena(j, 1905, 1200);
}

// Returns the first row of that screen's script whose condition equals si and whose first key
// equals clave exactly, or nullptr when none does. The screen must index porPantalla, and each
// row's keys must be non-empty because front() is read.
const guion::Orden *orden(int pantalla, const char *clave, guion::Si si) {
    for (const guion::Orden &o : guion::porPantalla[size_t(pantalla)])
        if (o.condicion == si && QString::fromUtf8(o.claves.front()) == QLatin1String(clave))
            return &o;
    return nullptr;
}

}  // namespace

class Interprete : public QObject {
    Q_OBJECT

private slots:
    void contienePalabras_data() {
        QTest::addColumn<QString>("patron");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<bool>("contiene");
        QTest::newRow("talk") << "HABLAR CON" << "Hablar con Arbol" << true;
        QTest::newRow("lie: the letter A") << "MENTIR A" << "Mentir a Jefe" << true;
        QTest::newRow("pistol") << "USAR PISTOLA CON" << "Usar Pistola con Coche" << true;
        // The trailing blank in the pattern means a character must follow the last word, which the
        // row "its blank past the end" relies on.
        QTest::newRow("search") << "BUSCAR PRUEBAS EN " << "Buscar Pruebas en Letras" << true;
        QTest::newRow("belch") << "ERUCTAR EN LA CARA DE " << "Eructar en la Cara de Arbol" << true;
        QTest::newRow("look, any case") << "MIRAR" << "mIrAr Coche" << true;
        QTest::newRow("a word at the very end") << "HABLAR CON" << "Hablar con" << true;
        QTest::newRow("its blank past the end") << "BUSCAR PRUEBAS EN " << "Buscar Pruebas en" << false;
        QTest::newRow("pistol second") << "USAR PISTOLA CON" << "Usar Placa con Pistola" << false;
        QTest::newRow("words in any order") << "HABLAR CON" << "Usar Coche con Hablar Tres" << true;
        QTest::newRow("a word missing") << "MENTIR A" << "Mentir Coche" << false;
        QTest::newRow("no such words") << "HABLAR CON" << "Coger Arbol" << false;
        QTest::newRow("empty sentence") << "MIRAR" << "" << false;
    }
    void contienePalabras() {
        QFETCH(QString, patron);
        QFETCH(QString, frase);
        // QTEST compares the result with the "contiene" column of the current row.
        QTEST(Juego::ContienePalabras(patron, frase), "contiene");
    }

    // Sentences no command knows get the answer of the first pattern they
    // contain; the verb goes out and the sentence stays on show.
    void comodines_data() {
        QTest::addColumn<QString>("verbo");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("comodin");
        // Each step is either an "x y" scene point or the name of an item to click; comodin
        // indexes respuestas::comodines.
        QTest::newRow("talk") << "Hablar" << QStringList{"1905 1200"} << "Hablar con Arbol" << 0;
        QTest::newRow("pistol") << "Usar" << QStringList{"Pistola", "1905 1200"} << "Usar Pistola con Arbol" << 2;
        QTest::newRow("belch") << "Erutar" << QStringList{"1905 1200"} << "Eructar en la Cara de Arbol" << 3;
        QTest::newRow("search") << "BuscarPruebas" << QStringList{"6270 1005"} << "Buscar Pruebas en Letras" << 4;
        QTest::newRow("look") << "Mirar" << QStringList{"6360 2685"} << "Mirar Puerta" << 5;
    }
    void comodines() {
        QFETCH(QString, verbo);
        QFETCH(QStringList, pasos);
        QFETCH(int, comodin);
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, 1);
        // Only the pistol row picks this item, but adding it in every row keeps the setup the
        // same.
        j.AnadirObjeto("Pistola");
        clic(control(j, qPrintable(verbo)));
        for (const QString &paso : pasos) {
            const QStringList xy = paso.split(' ');
            // A step that splits into exactly two parts is read as coordinates, so an item name
            // with a single space would be taken for a point.
            if (xy.size() == 2)
                clicEnEscena(j, xy[0].toFloat(), xy[1].toFloat());
            else
                clicEnObjeto(j, paso);
        }
        QTEST(j.acciones->caption(), "frase");
        QCOMPARE(j.resultado->items(), texto(respuestas::comodines[size_t(comodin)].lineas));
        // After the answer, no verb is left lit.
        QCOMPARE(verbosEncendidos(j), QStringList{});
    }

    // Each refusal can come up, alone in the list, and the next one is drawn anew.
    void negativas_data() {
        QTest::addColumn<int>("fila");
        for (int n = 0; n < 5; ++n)
            QTest::addRow("%d", n) << n;
    }
    void negativas() {
        QFETCH(int, fila);
        // The seed is chosen so that the game's first draw lands on the row under test.
        const uint32_t semilla = semillaPara(fila, 5);
        Sorteo sorteo(semilla);
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, 1);
        // The game's generator gets the same seed before the first click, so its draws follow
        // sorteo's.
        j.azar.fijar(semilla);
        alArbol(j, j.Coger);
        QCOMPARE(j.acciones->caption(), QString("Coger Arbol"));
        // This call uses sorteo's first draw, so the call below predicts the game's second refusal
        // rather than repeating the first.
        QCOMPARE(sorteo.fila(5), fila);
        QCOMPARE(j.resultado->items(), QStringList{QString::fromUtf8(respuestas::negativas[size_t(fila)])});
        // The Detener control shows as "Golpear" in the sentence.
        alArbol(j, j.Detener);
        QCOMPARE(j.acciones->caption(), QString("Golpear Arbol"));
        QCOMPARE(j.resultado->items(), QStringList{QString::fromUtf8(respuestas::negativas[size_t(sorteo.fila(5))])});
    }

    void mentiras_data() {
        QTest::addColumn<int>("fila");
        for (int n = 0; n < 3; ++n)
            QTest::addRow("%d", n) << n;
    }
    void mentiras() {
        QFETCH(int, fila);
        const uint32_t semilla = semillaPara(fila, 3);
        Sorteo sorteo(semilla);
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, 1);
        j.azar.fijar(semilla);
        alArbol(j, j.Mentir);
        QCOMPARE(j.acciones->caption(), QString("Mentir a Arbol"));
        QCOMPARE(sorteo.fila(3), fila);
        // Each tall tale is a list of lines rather than a single string, hence texto.
        QCOMPARE(j.resultado->items(), texto(respuestas::mentiras[size_t(fila)]));
        alArbol(j, j.Mentir);
        QCOMPARE(j.resultado->items(), texto(respuestas::mentiras[size_t(sorteo.fila(3))]));
    }

    // A row with a condition answers only while its flag holds; otherwise
    // the sentence goes on down to a refusal.
    void condicion() {
        const guion::Orden *o = orden(4, "USAR PAPEL CON SANGRE", guion::Si::CogerAlgodon);
        QVERIFY(o);
        // The code treats any nonzero value as the flag holding, so 0 tests the refused path and
        // -1 the answered one.
        for (const int16_t papelCogido : {int16_t(0), int16_t(-1)}) {
            Partida p;
            Juego &j = p.jugar();
            aLaPantalla(j, 4);
            j.AnadirObjeto("Papel");
            j.CogerAlgodon = papelCogido;
            // A fixed seed makes the refusal predictable as Sorteo(7).fila(5).
            j.azar.fijar(7);
            clic(j.Usar);
            clicEnObjeto(j, "Papel");
            clicEnEscena(j, 3765, 2355);
            QCOMPARE(j.acciones->caption(), QString("Usar Papel con Sangre"));
            if (papelCogido) {
                QCOMPARE(j.resultado->items(), texto(o->lineas));
                // When the row answers, the combined item is added at the end of the inventory.
                QCOMPARE(j.objetos->items().last(), QString("Papel y sangre"));
            } else {
                QCOMPARE(j.resultado->items(),
                         QStringList{QString::fromUtf8(respuestas::negativas[size_t(Sorteo(7).fila(5))])});
                // When refused, the inventory is left as it was: the starting Placa and the added
                // Papel.
                QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Papel"}));
            }
        }
    }

    // Every line the game can write fits the message list's width in its
    // font, also with the scroll bar that long answers bring.
    void lineasCaben() {
        // "Mejor no." is in none of the tables below, so it is added by hand.
        QStringList lineas{"Mejor no."};
        auto anadir = [&](const std::vector<const char *> &v) { lineas << texto(v); };
        for (const guion::Orden &o : guion::globales)
            anadir(o.lineas);
        for (const auto &pantalla : guion::porPantalla)
            for (const guion::Orden &o : pantalla)
                anadir(o.lineas);
        for (const respuestas::Comodin &c : respuestas::comodines)
            anadir(c.lineas);
        for (const auto &m : respuestas::mentiras)
            anadir(m);
        for (const char *n : respuestas::negativas)
            lineas << QString::fromUtf8(n);
        for (const charlas::Guion *g : {&charlas::negro, &charlas::miguel, &charlas::jefe, &charlas::cornudo})
            for (const charlas::Paso &paso : g->pasos)
                anadir(paso.lineas);
        // More than 150 lines shows that the tables were actually walked; an empty gather would
        // pass the width check trivially.
        QVERIFY(lineas.size() > 150);

        Partida p;
        Juego &j = p.jugar();
        j.resultado->clear();
        // Eight items are enough to bring up the scroll bar, which narrows the viewport, so widths
        // are checked against the narrowest case.
        for (int i = 0; i < 8; ++i)
            j.resultado->addItem("línea");
        // Events must be processed before the scroll bar's visibility is updated.
        procesar();
        QVERIFY(j.resultado->verticalScrollBar()->isVisible());
        // The focus frame's horizontal margin plus one pixel is kept clear on each side.
        const int margen = j.resultado->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, j.resultado) + 1;
        // For example, a 300-pixel viewport with a margin of 3 leaves 294 pixels for text.
        const int ancho = j.resultado->viewport()->width() - 2 * margen;
        const QFontMetrics fm(j.resultado->font());
        QStringList anchas;
        for (const QString &l : lineas)
            if (fm.horizontalAdvance(l) > ancho)
                anchas << QStringLiteral("%1 px > %2: %3").arg(fm.horizontalAdvance(l)).arg(ancho).arg(l);
        QVERIFY2(anchas.isEmpty(), qPrintable(anchas.join('\n')));
    }
};

TELMURCIO_TEST_MAIN(Interprete)
#include "tst_interprete.moc"
