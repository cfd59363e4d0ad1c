// SPDX-License-Identifier: GPL-3.0-or-later
// The conversation player: what each click asks of the game, in order.
#include "core/conversacion.h"

#include <QTest>

using namespace nucleo;

namespace {

// Writes down every request of the player as one word and its arguments.
class EscenarioFalso : public Escenario {
public:
    QStringList registro;
    void borrarMensajes() override { registro << "borrar"; }
    void color(Color c) override { registro << (c == Color::Blanco ? "blanco" : "rojo"); }
    void escribir(const std::vector<const char *> &lineas) override {
        QStringList l;
        for (const char *t : lineas)
            l << QString::fromUtf8(t);
        registro << "escribir " + l.join('|');
    }
    void ceder(bool cedidos) override { registro << (cedidos ? "ceder" : "devolver"); }
    void darObjeto(const char *nombre) override { registro << QStringLiteral("dar ") + nombre; }
    void marcar(const char *marca) override { registro << QStringLiteral("marcar ") + marca; }
};

// A talk of three steps that gives a key and leaves a mark; one of a single
// step that leaves none; one with no steps at all.
const std::vector<Charla> kCharlas = {
    {.nombre = "jefe",
     .pasos = {{Habla::Detective, {"d1", "d2"}},
               {.quien = Habla::Otro, .lineas = {"o1"}, .objeto = "Llave"},
               {Habla::Detective, {"d3", "d4", "d5", "d6"}}},
     .marca = "habladoJefe"},
    {.nombre = "cornudo", .pasos = {{Habla::Otro, {"o1"}}}},
    {.nombre = "nadie", .pasos = {}, .marca = "nadie"},
};

}  // namespace

// Step by step through each talk, and again.
class PruebaConversacion : public QObject {
    Q_OBJECT

private slots:
    // Per click (the first is the start), what the game is asked to do.
    void pasos_data() {
        QTest::addColumn<int>("charla");
        QTest::addColumn<QList<QStringList>>("clics");
        QTest::newRow("three steps, an item, a mark") << 0
                                                      << QList<QStringList>{
                                                             {"borrar", "ceder", "borrar", "blanco", "escribir d1|d2"},
                                                             {"borrar", "rojo", "escribir o1", "dar Llave"},
                                                             {"borrar", "blanco", "escribir d3|d4|d5|d6"},
                                                             {"borrar", "blanco", "devolver", "marcar habladoJefe"},
                                                         };
        QTest::newRow("one step, no mark") << 1
                                           << QList<QStringList>{
                                                  {"borrar", "ceder", "borrar", "rojo", "escribir o1"},
                                                  {"borrar", "blanco", "devolver"},
                                              };
        QTest::newRow("no steps: over at once")
            << 2 << QList<QStringList>{{"borrar", "ceder", "borrar", "blanco", "devolver", "marcar nadie"}};
    }
    void pasos() {
        QFETCH(int, charla);
        QFETCH(QList<QStringList>, clics);
        EscenarioFalso salida;
        Conversacion c(salida);
        QVERIFY(!c.enCurso());
        QCOMPARE(c.paso(), 1);
        for (int vez = 0; vez < 2; ++vez) {  // the same again from its first step
            for (int i = 0; i < clics.size(); ++i) {
                salida.registro.clear();
                if (i == 0)
                    c.empezar(kCharlas[size_t(charla)]);
                else
                    c.continuar();
                QCOMPARE(salida.registro, clics[i]);
                const bool ultimo = i + 1 == clics.size();
                QCOMPARE(c.enCurso(), !ultimo);
                QCOMPARE(c.paso(), ultimo ? 1 : i + 1);
                QCOMPARE(c.charla(), ultimo ? nullptr : &kCharlas[size_t(charla)]);
            }
            salida.registro.clear();
            c.continuar();  // between talks the button does nothing
            QVERIFY(salida.registro.isEmpty());
            QCOMPARE(c.paso(), 1);
        }
    }

    // A talk started after another ended begins at its own first step.
    void otraCharlaDespues() {
        EscenarioFalso salida;
        Conversacion c(salida);
        c.empezar(kCharlas[1]);
        c.continuar();
        salida.registro.clear();
        c.empezar(kCharlas[0]);
        QCOMPARE(c.paso(), 1);
        QCOMPARE(salida.registro.last(), QString("escribir d1|d2"));
    }
};

QTEST_APPLESS_MAIN(PruebaConversacion)
#include "tst_nucleo_conversacion.moc"
