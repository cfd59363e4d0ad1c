// SPDX-License-Identifier: GPL-3.0-or-later
// What a key of the game window means, as the rules decide it: where the
// focus is, with a sentence half built, during a conversation.
#include "core/partida.h"
#include "mundo_de_ensayo.h"
#include "partida_de_ensayo.h"

#include <QTest>

using namespace nucleo;
using namespace prueba;
using D = EnFoco::Donde;

namespace {

// How the game stands when the key comes.
enum Trance { kLibre, kFraseAMedias, kCharla };

}  // namespace

// Partida::queHace turns a key request and the focus into an order, or into none at all when it
// does not take the key.
class PruebaTeclas : public QObject {
    Q_OBJECT

private slots:
    // On the first screen, whose only way out is to the right.
    void queHace_data() {
        // The enums travel as int so the data table needs no extra metatype registrations. They
        // are cast back in queHace.
        QTest::addColumn<int>("momento");
        QTest::addColumn<int>("pedido");  // Mandato
        QTest::addColumn<int>("lado");    // Lado, for the arrows
        QTest::addColumn<int>("donde");   // EnFoco::Donde
        QTest::addColumn<bool>("tomada");
        QTest::addColumn<int>("hace");  // Mandato, where taken
        // In the test world, right is the first screen's way out and left has none.
        const int izq = int(Lado::Izquierda), der = int(Lado::Derecha);
        const auto fila = [](const char *nombre, Trance m, Mandato pedido, int lado, D donde, bool tomada,
                             Mandato hace) {
            QTest::newRow(nombre) << int(m) << int(pedido) << lado << int(donde) << tomada << int(hace);
        };
        // Enter follows the focus: a thing on the scene, or an item in the inventory.
        fila("Enter on a thing", kLibre, Mandato::Pulsar, der, D::Escena, true, Mandato::PulsarCosa);
        fila("Enter on an item", kLibre, Mandato::Pulsar, der, D::Objeto, true, Mandato::PulsarObjeto);
        // Outside a conversation, the answer list does not take Enter at all. This is different
        // from taking it and doing Nada.
        fila("Enter in the answers", kLibre, Mandato::Pulsar, der, D::Mensajes, false, Mandato::Nada);
        // During a conversation, Enter in the answers moves the talk on.
        fila("Enter in a conversation", kCharla, Mandato::Pulsar, der, D::Mensajes, true, Mandato::Continuar);
        fila("Space held", kLibre, Mandato::VerNombres, der, D::Escena, true, Mandato::VerNombres);
        // During a conversation, pressing Space moves the talk on instead of showing names.
        // Letting Space go still arrives as its own order.
        fila("Space in a conversation", kCharla, Mandato::VerNombres, der, D::Objeto, true, Mandato::Continuar);
        fila("Space let go in a conversation", kCharla, Mandato::DejarDeVerNombres, der, D::Objeto, true,
             Mandato::DejarDeVerNombres);
        fila("an arrow on show", kLibre, Mandato::Flecha, der, D::Objeto, true, Mandato::Flecha);
        // An arrow toward a side with no exit is still taken, as SinSalida, and keeps its side.
        fila("no arrow that way", kLibre, Mandato::Flecha, izq, D::Escena, true, Mandato::SinSalida);
        fila("an arrow in the answers", kLibre, Mandato::Flecha, der, D::Mensajes, false, Mandato::Nada);
        // During a conversation, arrows and verbs are taken but do nothing.
        fila("an arrow in a conversation", kCharla, Mandato::Flecha, izq, D::Escena, true, Mandato::Nada);
        fila("a verb", kLibre, Mandato::Verbo, der, D::Objeto, true, Mandato::Verbo);
        fila("a verb in a conversation", kCharla, Mandato::Verbo, der, D::Objeto, true, Mandato::Nada);
        // Escape does something different in each state: it opens the menu, undoes a half-built
        // sentence, or ends the talk.
        fila("Escape", kLibre, Mandato::Dejar, der, D::Objeto, true, Mandato::Menu);
        fila("Escape, a sentence half built", kFraseAMedias, Mandato::Dejar, der, D::Escena, true,
             Mandato::DeshacerFrase);
        fila("Escape in a conversation", kCharla, Mandato::Dejar, der, D::Objeto, true, Mandato::TerminarConversacion);
        // The help and hint keys still work during a conversation.
        fila("F1 in a conversation", kCharla, Mandato::Teclas, der, D::Objeto, true, Mandato::Teclas);
        fila("F3 in a conversation", kCharla, Mandato::Pista, der, D::Objeto, true, Mandato::Pista);
    }
    void queHace() {
        QFETCH(int, momento);
        QFETCH(int, pedido);
        QFETCH(int, lado);
        QFETCH(int, donde);
        QFETCH(bool, tomada);
        QFETCH(int, hace);
        PartidaDeEnsayo j(mundoDeEnsayo());
        Partida &p = j.partida;
        if (momento == kFraseAMedias)
            p.elegirVerbo(0);
        if (momento == kCharla) {
            // The test moves to the park and says the sentence with "Vecino", which starts a
            // conversation; this is checked before any key is tried.
            p.situar(p.situacion().en(ensayo::kParque));
            p.decir(1, {"Vecino"});
            QVERIFY(p.conversacion().enCurso());
        }
        QCOMPARE(p.frase().espera(), momento == kFraseAMedias);
        // Every request carries verb row 3 and the row's side, and the focus is on index 0, so the
        // checks below can see which of these go along.
        const std::optional<Encargo> e = p.queHace({Mandato(pedido), 3, Lado(lado)}, {D(donde), 0});
        QCOMPARE(e.has_value(), tomada);
        if (!tomada)
            return;
        QCOMPARE(int(e->mandato), hace);
        // The argument goes along: the verb's row, the arrow's side, the thing with the focus.
        if (e->mandato == Mandato::Verbo)
            QCOMPARE(e->fila, 3);
        if (e->mandato == Mandato::Flecha || e->mandato == Mandato::SinSalida)
            QCOMPARE(int(e->lado), lado);
        if (e->mandato == Mandato::PulsarCosa)
            QCOMPARE(e->fila, 0);
    }

    // Enter on the scene with no thing there, or past the last, presses nothing.
    void sinCosa() {
        PartidaDeEnsayo j(mundoDeEnsayo());
        const int n = int(j.partida.cosas().size());
        // Index -1 and index n lie one before the first thing and one past the last. Both are
        // taken but press nothing, rather than being refused.
        for (int k : {-1, n}) {
            const std::optional<Encargo> e = j.partida.queHace({Mandato::Pulsar}, {D::Escena, k});
            QVERIFY(e);
            QCOMPARE(int(e->mandato), int(Mandato::Nada));
        }
    }
};

// No QApplication is created, since the rules are tested without a window.
QTEST_APPLESS_MAIN(PruebaTeclas)
#include "tst_nucleo_teclas.moc"
