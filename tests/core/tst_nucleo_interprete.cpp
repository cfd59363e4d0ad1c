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
                         {.claves = {"HABLAR CON JEFE"}, .efecto = Efecto::Charla},
                         {.claves = {"HABLAR CON NADIE"}, .efecto = Efecto::Charla},
                     }},
                {.fondo = "dos", .limites = {600, 8500}, .ordenes = {{.claves = {"MIRAR ARBOL"}, .lineas = {"arbol"}}}},
            },
        .globales = {{.claves = {"MIRAR PLACA"}, .lineas = {"placa global", "segunda"}},
                     {.claves = {"MIRAR SANGRE"}, .si = "visto", .lineas = {"sangre vista"}}},
        .verbos = {},
        .charlas = {{.clave = "Hablar con jefe", .pasos = {{Habla::Otro, {"minúscula"}}}},
                    {.clave = "Hablar con Jefe", .pasos = {{Habla::Otro, {"buenas"}}}}},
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

    // A command row starts the conversation whose key is the sentence as built, case and all.
    void charla() {
        Azar azar;
        const Interprete i(mundo(), azar);
        const Respuesta r = i.responder("Hablar con Jefe", en(1));
        QVERIFY(r.orden);
        QCOMPARE(r.orden->efecto, Efecto::Charla);
        QCOMPARE(r.charla, &mundo().charlas[1]);
        QVERIFY(r.lineas.empty());
        QCOMPARE(i.charla("Hablar con jefe"), &mundo().charlas[0]);
        QCOMPARE(i.charla("Hablar con Jefe"), &mundo().charlas[1]);
        QCOMPARE(i.charla("Hablar con Nadie"), nullptr);
        const Respuesta sin = i.responder("Hablar con Nadie", en(1));  // a row whose talk is missing
        QVERIFY(sin.orden);
        QCOMPARE(sin.charla, nullptr);
        QCOMPARE(i.responder("Hablar con Jefe", en(2)).charla, nullptr);  // the row is screen 1's
    }
};

QTEST_APPLESS_MAIN(PruebaInterprete)
#include "tst_nucleo_interprete.moc"
