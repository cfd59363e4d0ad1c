// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter on a world of its own: commands of every screen before the
// screen's, flags, word matches in order, tall tales and refusals drawn from
// a fixed seed, and the conversation a command starts.
#include "core/interprete.h"
#include "sorteo.h"

#include <QTest>

using namespace nucleo;
using namespace prueba;

namespace {

// Every way an answer can be found, each line telling where it came from.
const Mundo &mundo() {
    static const Mundo m{
        .pantallas =
            {
                {.fondo = "uno",
                 .limites = {600, 8500},
                 .ordenes =
                     {
                         {.claves = {"MIRAR PLACA"}, .lineas = {"placa en uno"}},
                         {.claves = {"USAR PAPEL CON SANGRE"}, .si = "papelCogido", .lineas = {"con papel"}},
                         {.claves = {"USAR PAPEL CON SANGRE"}, .lineas = {"sin papel"}},
                         {.claves = {"USAR LLAVE CON PUERTA", "USAR PUERTA CON LLAVE"}, .lineas = {"abierta"}},
                         {.claves = {"HABLAR CON JEFE"}, .charla = "jefe"},
                         {.claves = {"HABLAR CON NADIE"}, .charla = "nadie"},
                     }},
                {.fondo = "dos", .limites = {600, 8500}, .ordenes = {{.claves = {"MIRAR ARBOL"}, .lineas = {"arbol"}}}},
            },
        .globales = {{.claves = {"MIRAR PLACA"}, .lineas = {"placa global", "segunda"}},
                     {.claves = {"MIRAR SANGRE"}, .si = "visto", .lineas = {"sangre vista"}}},
        .verbos = {},
        .charlas = {{.nombre = "secretaria", .pasos = {{Habla::Otro, {"dígame"}}}},
                    {.nombre = "jefe", .pasos = {{Habla::Otro, {"buenas"}}}}},
        .comodines = {{.patron = "HABLAR CON", .lineas = {"hablar"}},
                      {.patron = "MENTIR A", .mentira = true},
                      {.patron = "BUSCAR PRUEBAS EN ", .lineas = {"buscar"}},
                      {.patron = "MIRAR", .lineas = {"mirar"}}},
        .mentiras = {{"uno a", "uno b"}, {"dos"}, {"tres a", "tres b", "tres c"}},
        .negativas = {"no 0", "no 1", "no 2", "no 3", "no 4"},
        .muerto = {"Muerto", 0, 0, 0},
        .inicio = {1, 0, 0, "", ""},
        .bordeDerecho = 8500,
        .bordeIzquierdo = 700,
    };
    return m;
}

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
        QTest::addColumn<bool>("deOrden");
        const QStringList nada;
        QTest::newRow("every screen's before this one's")
            << 1 << nada << "Mirar Placa" << QStringList{"placa global", "segunda"} << true;
        QTest::newRow("any case") << 2 << nada << "mirar PLACA" << QStringList{"placa global", "segunda"} << true;
        QTest::newRow("this screen's") << 2 << nada << "Mirar Arbol" << QStringList{"arbol"} << true;
        QTest::newRow("another screen's is not") << 1 << nada << "Mirar Arbol" << QStringList{"mirar"} << false;
        QTest::newRow("no screen: every screen's only")
            << 0 << nada << "Mirar Placa" << QStringList{"placa global", "segunda"} << true;
        QTest::newRow("flag set: its row")
            << 1 << QStringList{"papelCogido"} << "Usar Papel con Sangre" << QStringList{"con papel"} << true;
        QTest::newRow("flag missing: the next row")
            << 1 << nada << "Usar Papel con Sangre" << QStringList{"sin papel"} << true;
        QTest::newRow("another flag does not count")
            << 1 << QStringList{"visto"} << "Usar Papel con Sangre" << QStringList{"sin papel"} << true;
        QTest::newRow("flag on every screen's")
            << 2 << QStringList{"visto"} << "Mirar Sangre" << QStringList{"sangre vista"} << true;
        QTest::newRow("flag missing: a word match") << 2 << nada << "Mirar Sangre" << QStringList{"mirar"} << false;
        QTest::newRow("first spelling") << 1 << nada << "Usar Llave con Puerta" << QStringList{"abierta"} << true;
        QTest::newRow("second spelling") << 1 << nada << "Usar Puerta con Llave" << QStringList{"abierta"} << true;
        QTest::newRow("words: the first pattern held")
            << 1 << nada << "Hablar con Admirarte" << QStringList{"hablar"} << false;
        QTest::newRow("words: a later pattern")
            << 1 << nada << "Buscar Pruebas en Admirarte" << QStringList{"buscar"} << false;
        QTest::newRow("words: the trailing blank missing")
            << 1 << nada << "Mirar Buscar Pruebas en" << QStringList{"mirar"} << false;
    }
    void responder() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, marcas);
        QFETCH(QString, frase);
        QFETCH(bool, deOrden);
        Azar azar;
        azar.fijar(1);
        const Respuesta r = Interprete(mundo(), azar).responder(frase, en(pantalla, marcas));
        QTEST(texto(r.lineas), "lineas");
        QCOMPARE(r.orden != nullptr, deOrden);
        QCOMPARE(r.charla, nullptr);
    }

    // The answer points at the very row of the script that matched.
    void laFilaHallada() {
        Azar azar;
        const Interprete i(mundo(), azar);
        QCOMPARE(i.responder("Usar Papel con Sangre", en(1)).orden, &mundo().pantallas[0].ordenes[2]);
        QCOMPARE(i.responder("Usar Papel con Sangre", en(1, {"papelCogido"})).orden, &mundo().pantallas[0].ordenes[1]);
        QCOMPARE(i.responder("Mirar Placa", en(1)).orden, &mundo().globales[0]);
    }

    // Refusals and tall tales: the seed's draws, one after another, never re-seeded.
    void sorteos_data() {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("fila");
        for (int n = 0; n < 5; ++n)
            QTest::addRow("refusal %d", n) << "Coger Arbol" << 5 << n;
        for (int n = 0; n < 3; ++n)
            QTest::addRow("tall tale %d", n) << "Mentir a Jefe" << 3 << n;
    }
    void sorteos() {
        QFETCH(QString, frase);
        QFETCH(int, filas);
        QFETCH(int, fila);
        const uint32_t semilla = semillaPara(fila, filas);
        Sorteo sorteo(semilla);
        QCOMPARE(sorteo.fila(filas), fila);
        Azar azar;
        azar.fijar(semilla);
        const Interprete i(mundo(), azar);
        auto esperadas = [&](int f) {
            return filas == 5 ? QStringList{QString::fromUtf8(mundo().negativas[size_t(f)])}
                              : texto(mundo().mentiras[size_t(f)]);
        };
        const Respuesta r = i.responder(frase, en(1));
        QCOMPARE(r.orden, nullptr);
        QCOMPARE(texto(r.lineas), esperadas(fila));
        for (int vez = 0; vez < 4; ++vez)
            QCOMPARE(texto(i.responder(frase, en(1)).lineas), esperadas(sorteo.fila(filas)));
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
        QTest::newRow("named by its row") << "Hablar con Jefe" << 1 << 1 << 1;
        QTest::newRow("spelt otherwise") << "Hablar con jefe" << 1 << 1 << 1;
        QTest::newRow("a name none has") << "Hablar con Nadie" << 1 << -1 << -1;
        QTest::newRow("the row is another screen's") << "Hablar con Jefe" << 2 << -1 << 1;
    }
    void charla() {
        QFETCH(QString, frase);
        QFETCH(int, pantalla);
        QFETCH(int, charla);
        QFETCH(int, deFuera);
        auto fila = [](int k) { return k < 0 ? nullptr : &mundo().charlas[size_t(k)]; };
        Azar azar;
        const Respuesta r = Interprete(mundo(), azar).responder(frase, en(pantalla));
        QCOMPARE(r.charla, fila(charla));
        QCOMPARE(r.orden != nullptr, pantalla == 1);  // elsewhere a word match answers
        QCOMPARE(charlaPara(mundo(), frase), fila(deFuera));
    }

    // A conversation is found by its own name, exactly.
    void charlaLlamada_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("charla");
        QTest::newRow("first") << "secretaria" << 0;
        QTest::newRow("second") << "jefe" << 1;
        QTest::newRow("spelt otherwise") << "Jefe" << -1;
        QTest::newRow("none") << "nadie" << -1;
    }
    void charlaLlamada() {
        QFETCH(QString, nombre);
        QFETCH(int, charla);
        const QByteArray n = nombre.toUtf8();
        QCOMPARE(nucleo::charlaLlamada(mundo(), n.constData()),
                 charla < 0 ? nullptr : &mundo().charlas[size_t(charla)]);
        QCOMPARE(nucleo::charlaLlamada(mundo(), nullptr), nullptr);
    }
};

QTEST_APPLESS_MAIN(PruebaInterprete)
#include "tst_nucleo_interprete.moc"
