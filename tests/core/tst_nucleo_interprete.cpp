// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter on the tests' small world: commands of every screen before the
// screen's, flags, word matches in order, tall tales and refusals drawn from
// a fixed seed, and the conversation a command starts.
#include "core/interprete.h"
#include "mundo_de_ensayo.h"
#include "sorteo.h"

#include <QTest>

using namespace nucleo;
using namespace prueba;

namespace {

// The tests' small world with an answer of every kind besides its own: the
// notebook looked at in the street (every screen's row says it first), a row
// of every screen that waits for a flag, a word match with a trailing blank
// before "MIRAR", and a row in the park naming a conversation none has.
Mundo conTodas() {
    // pantallas is indexed from 0 while screen numbers start at 1, hence the "- 1" on each screen
    // constant.
    Mundo m = mundoDeEnsayo();
    // Appended after the street's own rows; "Mirar Libreta" in the street must still get every
    // screen's answer, because those rows are tried first.
    m.pantallas[ensayo::kCalle - 1].ordenes.push_back(
        {.claves = {"MIRAR LIBRETA"}, .lineas = {"La libreta, en la calle."}});
    // This every-screen row holds only while "charlado" is set; without it the sentence falls to
    // the word matches.
    m.globales.push_back({.claves = {"MIRAR CIELO"}, .si = "charlado", .lineas = {"Se ha despejado."}});
    // Inserted just before the last word match, which needs the list to hold at least one already.
    // The pattern keeps its trailing blank, which a sentence must also have.
    m.comodines.insert(m.comodines.end() - 1, {.patron = "BUSCAR PRUEBAS EN ", .lineas = {"Aquí no hay pruebas."}});
    // "nadie" is a name that no entry of charlas has, as charlaLlamada confirms.
    m.pantallas[ensayo::kParque - 1].ordenes.push_back({.claves = {"HABLAR CON NADIE"}, .charla = "nadie"});
    return m;
}
const Mundo &mundo() {
    // Built once on first use and kept for the run, so the row addresses that answers point at can
    // be compared across calls.
    static const Mundo m = conTodas();
    return m;
}

// A state on the given screen (0 for none) with each listed flag set.
Estado en(int pantalla, const QStringList &marcas = {}) {
    Estado e;
    e.pantalla = pantalla;
    for (const QString &m : marcas)
        e.marcas.insert(m);
    return e;
}

}  // namespace

// Sentences in, answers out.
class PruebaInterprete : public QObject {
    Q_OBJECT

private slots:
    // The rows expect each pattern word to appear in the sentence in any case and any order, even
    // inside another word. Every word but the last must be followed by its blank, and the last
    // only by whatever trailing blank the pattern has. An empty pattern always holds; an empty
    // sentence never does.
    void contienePalabras_data() {
        QTest::addColumn<QString>("patron");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<bool>("contiene");
        QTest::newRow("talk") << "HABLAR CON"
                              << "Hablar con Arbol" << true;
        QTest::newRow("lie: the letter A") << "MENTIR A"
                                           << "Mentir a Jefe" << true;
        QTest::newRow("a trailing blank is looked for") << "BUSCAR PRUEBAS EN "
                                                        << "Buscar Pruebas en Letras" << true;
        QTest::newRow("pistol") << "USAR PISTOLA CON"
                                << "Usar Pistola con Coche" << true;
        QTest::newRow("pistol second") << "USAR PISTOLA CON"
                                       << "Usar Placa con Pistola" << false;
        QTest::newRow("belch") << "ERUCTAR EN LA CARA DE "
                               << "Eructar en la Cara de Arbol" << true;
        QTest::newRow("look, any case") << "mirar"
                                        << "mIrAr Coche" << true;
        QTest::newRow("last word needs no blank") << "HABLAR CON"
                                                  << "Hablar con" << true;
        QTest::newRow("last word inside another") << "HABLAR CON"
                                                  << "Hablar conmigo" << true;
        QTest::newRow("its blank past the end") << "BUSCAR PRUEBAS EN "
                                                << "Buscar Pruebas en" << false;
        QTest::newRow("a word keeps its blank") << "HABLAR CON"
                                                << "HablarCon Jefe" << false;
        QTest::newRow("words in any order") << "HABLAR CON"
                                            << "Usar Coche con Hablar Tres" << true;
        QTest::newRow("word inside a word") << "MIRAR"
                                            << "Usar Admirarte" << true;
        QTest::newRow("a word missing") << "MENTIR A"
                                        << "Mentir Coche" << false;
        QTest::newRow("no such words") << "HABLAR CON"
                                       << "Coger Arbol" << false;
        QTest::newRow("empty sentence") << "MIRAR"
                                        << "" << false;
        QTest::newRow("empty pattern") << ""
                                       << "Mirar" << true;
    }
    void contienePalabras() {
        QFETCH(QString, patron);
        QFETCH(QString, frase);
        QTEST(Interprete::contienePalabras(patron, frase), "contiene");
    }

    // Where each sentence's answer comes from, flags and screen given.
    void responder_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QStringList>("marcas");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("lineas");
        // Whether the answer came from a command row rather than a word match or a draw.
        QTest::addColumn<bool>("deOrden");
        const QStringList nada, libreta{"Mi libreta de detective."}, mirar{"Nada de particular."},
            deQuien{"¿De quién serán? Antes las comparo con las del muerto."};
        const int calle = ensayo::kCalle, parque = ensayo::kParque;
        QTest::newRow("every screen's before this one's") << calle << nada << "Mirar Libreta" << libreta << true;
        QTest::newRow("any case") << parque << nada << "mirar LIBRETA" << libreta << true;
        QTest::newRow("this screen's") << calle << nada << "Mirar Farola" << QStringList{"Una farola que no alumbra."}
                                       << true;
        QTest::newRow("another screen's is not") << parque << nada << "Mirar Farola" << mirar << false;
        // Screen 0 is no screen: only every screen's rows can answer.
        QTest::newRow("no screen: every screen's only") << 0 << nada << "Mirar Libreta" << libreta << true;
        // The flagged row answers with no lines at all, yet it still counts as a command row.
        QTest::newRow("flag set: its row")
            << parque << QStringList{"huellasComparadas"} << "Usar Huellas con Vecino" << QStringList{} << true;
        QTest::newRow("flag missing: the next row") << parque << nada << "Usar Huellas con Vecino" << deQuien << true;
        QTest::newRow("another flag does not count")
            << parque << QStringList{"charlado"} << "Usar Huellas con Vecino" << deQuien << true;
        QTest::newRow("flag on every screen's")
            << calle << QStringList{"charlado"} << "Mirar Cielo" << QStringList{"Se ha despejado."} << true;
        // Without the flag the every-screen row is skipped, and the "MIRAR" word match gives the
        // plain answer.
        QTest::newRow("flag missing: a word match") << calle << nada << "Mirar Cielo" << mirar << false;
        const QStringList lupa{"Con la lupa saco las huellas de la botella."};
        // One row lists both spellings among its keys, so either order of the two things finds it.
        QTest::newRow("first spelling") << calle << nada << "Usar Lupa con Botella" << lupa << true;
        QTest::newRow("second spelling") << calle << nada << "Usar Botella con Lupa" << lupa << true;
        // The sentence also holds MIRAR inside "Admirarte", but the first pattern in the list that
        // holds answers.
        QTest::newRow("words: the first pattern held")
            << calle << nada << "Hablar con Admirarte" << QStringList{"No me contesta."} << false;
        // Both the added pattern and MIRAR hold here; the added one sits earlier in the list, so
        // it answers.
        QTest::newRow("words: a later pattern")
            << calle << nada << "Buscar Pruebas en Admirarte" << QStringList{"Aquí no hay pruebas."} << false;
        // "EN" is not followed by a blank here, so only MIRAR holds.
        QTest::newRow("words: the trailing blank missing")
            << calle << nada << "Mirar Buscar Pruebas en" << mirar << false;
    }
    void responder() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, marcas);
        QFETCH(QString, frase);
        QFETCH(bool, deOrden);
        Azar azar;
        // A fixed seed, so any draw these sentences might make is the same on every run.
        azar.fijar(1);
        const Respuesta r = Interprete(mundo(), azar).responder(frase, en(pantalla, marcas));
        QTEST(texto(r.lineas), "lineas");
        QCOMPARE(r.orden != nullptr, deOrden);
        // None of these sentences starts a conversation.
        QCOMPARE(r.charla, nullptr);
    }

    // The answer points at the very row of the script that matched.
    void laFilaHallada() {
        Azar azar;
        const Interprete i(mundo(), azar);
        const std::vector<Orden> &parque = mundo().pantallas[ensayo::kParque - 1].ordenes;
        // The answer's pointer must be the address of the row inside the screen's own vector: row
        // 5 without the flag, row 4 with it.
        QCOMPARE(i.responder("Usar Huellas con Vecino", en(ensayo::kParque)).orden, &parque[5]);
        QCOMPARE(i.responder("Usar Huellas con Vecino", en(ensayo::kParque, {"huellasComparadas"})).orden, &parque[4]);
        QCOMPARE(i.responder("Mirar Libreta", en(ensayo::kCalle)).orden, &mundo().globales[0]);
    }

    // Refusals and tall tales: the seed's draws, one after another, never re-seeded.
    void sorteos_data() {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("fila");
        // One data row for each refusal and each tall tale, so a seed reaches every entry.
        const int negativas = int(mundo().negativas.size()), mentiras = int(mundo().mentiras.size());
        for (int n = 0; n < negativas; ++n)
            QTest::addRow("refusal %d", n) << "Coger Farola" << negativas << n;
        for (int n = 0; n < mentiras; ++n)
            QTest::addRow("tall tale %d", n) << "Mentir a Vecino" << mentiras << n;
    }
    void sorteos() {
        QFETCH(QString, frase);
        QFETCH(int, filas);
        QFETCH(int, fila);
        // A seed whose first draw over filas rows gives fila, as the next line checks.
        const uint32_t semilla = semillaPara(fila, filas);
        Sorteo sorteo(semilla);
        QCOMPARE(sorteo.fila(filas), fila);
        Azar azar;
        // The interpreter's Azar gets the same seed, so its draws must follow the Sorteo's one for
        // one.
        azar.fijar(semilla);
        const Interprete i(mundo(), azar);
        // "Coger" sentences get a single-line refusal; the others get a tall tale, whose lines go
        // through texto.
        auto esperadas = [&](int f) {
            return frase.startsWith(QLatin1String("Coger"))
                       ? QStringList{QString::fromUtf8(mundo().negativas[size_t(f)])}
                       : texto(mundo().mentiras[size_t(f)]);
        };
        const Respuesta r = i.responder(frase, en(ensayo::kCalle));
        QCOMPARE(r.orden, nullptr);
        QCOMPARE(texto(r.lineas), esperadas(fila));
        // Four more answers follow the seed's next draws in step. They would fall out of step if
        // the interpreter re-seeded or skipped a draw.
        for (int vez = 0; vez < 4; ++vez)
            QCOMPARE(texto(i.responder(frase, en(ensayo::kCalle)).lineas), esperadas(sorteo.fila(filas)));
    }

    // A command row starts the conversation it names, however the sentence
    // is spelt; a row naming none that exists, or a sentence no row of the
    // screen takes, starts none. From outside, a sentence tells its
    // conversation by the rows that take it, on any screen.
    void charla_data() {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<int>("charla");   // row of the table, -1 for none
        QTest::addColumn<int>("deFuera");  // the same, told from outside
        const int parque = ensayo::kParque, calle = ensayo::kCalle;
        QTest::newRow("named by its row") << "Hablar con Vecino" << parque << 0 << 0;
        QTest::newRow("spelt otherwise") << "Hablar con vecino" << parque << 0 << 0;
        QTest::newRow("a name none has") << "Hablar con Nadie" << parque << -1 << -1;
        QTest::newRow("the row is another screen's") << "Hablar con Vecino" << calle << -1 << 0;
    }
    void charla() {
        QFETCH(QString, frase);
        QFETCH(int, pantalla);
        QFETCH(int, charla);
        QFETCH(int, deFuera);
        // Turns a table row into its address in mundo().charlas; -1 gives null.
        auto fila = [](int k) { return k < 0 ? nullptr : &mundo().charlas[size_t(k)]; };
        Azar azar;
        const Respuesta r = Interprete(mundo(), azar).responder(frase, en(pantalla));
        QCOMPARE(r.charla, fila(charla));
        QCOMPARE(r.orden != nullptr, pantalla == ensayo::kParque);  // elsewhere a word match answers
        // charlaPara looks at no screen, so the park's row is found for "Hablar con Vecino" even
        // with the street shown.
        QCOMPARE(charlaPara(mundo(), frase), fila(deFuera));
    }

    // A conversation is found by its own name, exactly.
    void charlaLlamada_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("charla");
        QTest::newRow("first") << "vecino" << 0;
        QTest::newRow("second") << "jardinero" << 1;
        // The name must match exactly, case included.
        QTest::newRow("spelt otherwise") << "Vecino" << -1;
        QTest::newRow("none") << "nadie" << -1;
    }
    void charlaLlamada() {
        QFETCH(QString, nombre);
        QFETCH(int, charla);
        const QByteArray n = nombre.toUtf8();
        QCOMPARE(nucleo::charlaLlamada(mundo(), n.constData()),
                 charla < 0 ? nullptr : &mundo().charlas[size_t(charla)]);
        // A null name finds nothing.
        QCOMPARE(nucleo::charlaLlamada(mundo(), nullptr), nullptr);
    }
};

QTEST_APPLESS_MAIN(PruebaInterprete)
#include "tst_nucleo_interprete.moc"
