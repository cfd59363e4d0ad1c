// SPDX-License-Identifier: GPL-3.0-or-later
// The command script as the player meets it: every key on its screen with its
// answer and effect, the rows that hang on a flag, and the winning command.
#include "apoyo/apoyo.h"
#include "interpreter/respuestas.h"

using namespace prueba;

namespace {

// Bits of the "banderas" column; ordenes turns each set bit into -1 in the game flag it stands for
// and each clear bit into 0, so a row can combine them.
enum Bandera { kPapel = 1, kJefe = 2, kCornudo = 4 };

// The game on screen n, as if the player had just walked there.
Juego &enPantalla(Partida &p, int n) {
    // Only the screen number and its background are set: unlike aLaPantalla in the interface
    // tests, the corpse and the detective stay as jugar() leaves them.
    Juego &j = p.jugar();
    j.pantalla = static_cast<int16_t>(n);
    j.Image1->setPicture(*j.Fondo(n));
    return j;
}

// The sentence complete, as the scene or the inventory leaves it.
void decir(Juego &j, const QString &frase) {
    // The caption and Faltan = 0 must be in place before EjecutarFrase, which runs whatever
    // caption stands as a finished command.
    j.acciones->setCaption(frase);
    j.Faltan = 0;
    j.EjecutarFrase();
}

// The refusal answers as a QStringList, so a test can check that a one-line answer is one of them
// without knowing which.
QStringList negativas() {
    QStringList r;
    for (const char *n : respuestas::negativas)
        r << QString::fromUtf8(n);
    return r;
}

}  // namespace

// Each slot builds its own Partida, so no inventory, flag or screen carries from one test or data
// row into the next.
class GuionDeOrdenes : public QObject {
    Q_OBJECT

private slots:
    // Each row: where, what is held and known, the sentence; then the number of
    // answer lines, the inventory, the screen and whether a conversation began.
    void ordenes_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QStringList>("tiene");
        QTest::addColumn<int>("banderas");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<QStringList>("objetos");
        QTest::addColumn<int>("llegada");
        QTest::addColumn<bool>("charla");

        const QStringList placa{"Placa"};
        // Defaults keep rows short: an empty despues means the starting Placa followed by the
        // items given, and llegada 0 means staying on screen n. For example, fila(1, "Mirar
        // Papel", 1, {"Papel"}) expects {"Placa", "Papel"} afterwards and arrival on screen 1.
        auto fila = [&](int n, const QString &frase, int lineas, QStringList tiene = {}, int banderas = 0,
                        QStringList despues = {}, int llegada = 0, bool charla = false) {
            if (despues.isEmpty())
                despues = placa + tiene;
            QTest::addRow("%d %s", n, qPrintable(frase))
                << n << tiene << banderas << frase << lineas << despues << (llegada ? llegada : n) << charla;
        };
        // Starting items for the mix rows; the mix swaps Super for Hiper and keeps Jim's blood,
        // which is what hiper lists.
        const QStringList sangreYSuper{"Sangre de Jim", "Super Calienta Burras"};
        const QStringList hiper = placa + QStringList{"Sangre de Jim", "Hiper Calienta Burras"};

        // Global commands, each tried on some screen.
        fila(1, "Mirar Papel", 1, {"Papel"});
        fila(2, "Mirar Calienta Burras", 1, {"Calienta Burras"});
        fila(3, "Mirar Papel y sangre", 2, {"Papel y sangre"});
        fila(9, "Buscar Pruebas en Papel y sangre", 2, {"Papel y sangre"});
        fila(5, "Mirar Placa", 1);
        fila(6, "Mirar Pistola", 1, {"Pistola"});
        fila(7, "Mirar Sangre de Jim", 1, {"Sangre de Jim"});
        fila(4, "Mirar Sangre", 1);
        fila(8, "Mirar Super Calienta Burras", 1, {"Super Calienta Burras"});
        fila(10, "Usar Calienta Burras con Sangre de Jim", 1, {"Calienta Burras", "Sangre de Jim"});
        fila(11, "Usar Sangre de Jim con Calienta Burras", 1, {"Sangre de Jim", "Calienta Burras"});
        // Both orders of the mix are tried, each on a different screen, and both must leave the
        // same inventory.
        fila(3, "Usar Super Calienta Burras con Sangre de Jim", 1, sangreYSuper, 0, hiper);
        fila(11, "Usar Sangre de Jim con Super Calienta Burras", 1, sangreYSuper, 0, hiper);
        fila(4, "Mirar Hiper Calienta Burras", 1, {"Hiper Calienta Burras"});

        fila(1, "Mirar Letras", 1);
        fila(1, "Mirar Arbol", 2);
        fila(1, "Usar Puerta", 3);
        // Striking the door lands on screen 3; this is the only row after which ordenes expects
        // the corpse control to be visible.
        fila(1, "Golpear Puerta", 1, {}, 0, {}, 3);

        fila(2, "Mirar Coche", 2);
        fila(2, "Usar Pistola con Coche", 1, {"Pistola"});
        fila(2, "Golpear Coche", 1);
        fila(2, "Coger Coche", 1, {}, 0, {"Placa", "Pistola"});
        fila(2, "Usar Coche", 1);
        fila(2, "Buscar Pruebas en Coche", 1);

        fila(3, "Mirar Muerto", 2);
        fila(3, "Mirar Taza", 1);
        fila(3, "Buscar Pruebas en Taza", 1);
        fila(3, "Buscar Pruebas en Muerto", 4);
        // Either order of paper and corpse yields Jim's blood, and the paper is kept.
        fila(3, "Usar Muerto con Papel", 2, {"Papel"}, 0, {"Placa", "Papel", "Sangre de Jim"});
        fila(3, "Usar Papel con Muerto", 2, {"Papel"}, 0, {"Placa", "Papel", "Sangre de Jim"});

        // Paper first needs the paper flag (kPapel sets CogerAlgodon); the blood named first works
        // with no flag.
        fila(4, "Usar Papel con Sangre", 2, {"Papel"}, kPapel, {"Placa", "Papel", "Papel y sangre"});
        fila(4, "Usar Sangre con Papel", 2, {"Papel"}, 0, {"Placa", "Papel", "Papel y sangre"});
        fila(4, "Coger Sangre", 1);
        fila(4, "Buscar Pruebas en Sangre", 2);
        fila(4, "Hablar con Negro", 2, {}, 0, {}, 0, true);
        fila(4, "Usar Hiper Calienta Burras con Negro", 1, {"Hiper Calienta Burras"});
        fila(4, "Mirar Negro", 1);
        fila(4, "Buscar Pruebas en Negro", 2);

        fila(5, "Mirar Cartel", 1);
        fila(5, "Coger Papel", 1, {}, 0, {"Placa", "Papel"});
        fila(5, "Mirar Ciudad", 2);
        // A sentence that only moves to another screen writes no answer line.
        fila(5, "Usar Camino", 0, {}, 0, {}, 10);
        fila(5, "Mirar Camino", 1);

        fila(6, "Mirar D. Miguel", 2);
        fila(6, "Hablar con D. Miguel", 1, {}, 0, {}, 0, true);
        fila(6, "Usar Puerta", 0, {}, 0, {}, 7);

        fila(7, "Mirar Notas 1", 4);
        fila(7, "Mirar Notas 2", 7);
        fila(7, "Usar Oficina/Aseo", 0, {}, 0, {}, 8);
        fila(7, "Usar Oficina", 0, {}, 0, {}, 9);

        // Calienta Burras is replaced by Super in place, and the Papel also held is left
        // untouched.
        fila(8, "Usar Calienta Burras con Vater", 1, {"Calienta Burras", "Papel"}, 0,
             {"Placa", "Papel", "Super Calienta Burras"});
        fila(8, "Mirar Vater", 2);
        fila(8, "Usar Vater", 2);
        fila(8, "Mirar Cajones", 3);
        fila(8, "Mirar Espejo", 4);

        // Showing the evidence starts the boss's conversation; soloLaPruebaHablaConElJefe covers
        // the other sentences that must not.
        fila(9, "Usar Papel y sangre con Jefe", 4, {"Papel y sangre"}, 0, {}, 0, true);
        fila(9, "Hablar con Jefe", 1);
        fila(9, "Mirar Cuadro", 2);
        fila(9, "Mirar Jefe", 2);

        fila(10, "Mirar Cartel", 1);
        fila(10, "Usar Puerta", 0, {}, 0, {}, 11);

        fila(11, "Mirar Juguetes", 2);
        fila(11, "Usar Juguetes", 2);
        fila(11, "Mirar Cornudo", 1);
        fila(11, "Hablar con Cornudo", 2, {}, 0, {}, 0, true);
        fila(11, "Hablar con Cornudo", 1, {}, kCornudo);
    }

    void ordenes() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, tiene);
        QFETCH(int, banderas);
        QFETCH(QString, frase);
        QFETCH(int, llegada);
        QFETCH(bool, charla);
        Partida p;
        Juego &j = enPantalla(p, pantalla);
        for (const QString &o : tiene)
            j.objetos->addItem(o);
        // Flags use -1 for true and 0 for false, the same values the assertions at 731 and later
        // compare against.
        j.CogerAlgodon = banderas & kPapel ? -1 : 0;
        j.HabladoJefe = banderas & kJefe ? -1 : 0;
        j.HabladoCornudo = banderas & kCornudo ? -1 : 0;
        // Caught mid-walk, facing left, far from any door.
        j.Image3->setPicture(*j.Prota3);
        j.Image3->setLeft(5000);
        j.Timer1->setEnabled(true);
        j.AndandoAtras->setEnabled(true);

        decir(j, frase);

        // With kCornudo the single line must be the refusal in white; otherwise every line must be
        // non-empty text other than "Mejor no.".
        QTEST(int(j.resultado->count()), "lineas");
        if (banderas & kCornudo) {
            QCOMPARE(j.resultado->items(), QStringList{"Mejor no."});
            QCOMPARE(j.resultado->foreColor(), QColor(255, 255, 255));
        } else {
            for (const QString &l : j.resultado->items())
                QVERIFY(!l.isEmpty() && l != "Mejor no.");
        }
        QTEST(j.objetos->items(), "objetos");
        QCOMPARE(int(j.pantalla), llegada);
        // Comparing cache keys shows the arrival's background picture was really put in place, not
        // only the screen number changed.
        QCOMPARE(j.Image1->picture().cacheKey(), j.Fondo(llegada)->picture().cacheKey());
        QCOMPARE(j.Sconversacion->visible(), charla);
        // During a conversation the verb bar's Mirar button is hidden, so its visibility is the
        // opposite of charla.
        QCOMPARE(j.Mirar->visible(), !charla);
        QCOMPARE(j.Muerto->visible(), frase == "Golpear Puerta");
        // The paper flag ends at -1 if it was preset or if the sentence was "Coger Papel"; no
        // other row changes it.
        QCOMPARE(j.CogerAlgodon, int16_t(banderas & kPapel || frase == "Coger Papel" ? -1 : 0));
        QCOMPARE(j.acciones->caption(), frase);
        // No row of this table opens the end window; only jefeAntesQueGanar reaches it.
        QVERIFY(!p.app->yasta().isVisible());
        // On arrival the detective stands at x = 600 facing right, all three walk timers are off,
        // the right arrow (Image2) is hidden and Image4 is shown.
        if (llegada != pantalla) {
            // Inside, standing at the threshold, the walk over, no way on to the right.
            QCOMPARE(j.Image3->left(), 600.0f);
            QCOMPARE(j.Image3->picture().cacheKey(), j.Prota1->picture().cacheKey());
            QVERIFY(!j.Timer1->enabled() && !j.AndandoAtras->enabled() && !j.TimerAndando->enabled());
            QVERIFY(!j.Image2->visible());
            QVERIFY(j.Image4->visible());
        } else {
            // Without a screen change the walk keeps going from x = 5000, and the right arrow is
            // hidden only while a conversation is open.
            QCOMPARE(j.Image3->left(), 5000.0f);
            QVERIFY(j.Timer1->enabled() && j.AndandoAtras->enabled());
            QCOMPARE(j.Image2->visible(), !charla);
        }
    }

    // Global commands answer alike on every screen; the Hiper mix works anywhere
    // and leaves Jim's blood in the pocket.
    void globalesEnTodaPantalla_data() {
        QTest::addColumn<int>("pantalla");
        // Screens 1 to 11, one data row each.
        for (int n = 1; n <= 11; ++n)
            QTest::addRow("screen %d", n) << n;
    }
    void globalesEnTodaPantalla() {
        QFETCH(int, pantalla);
        Partida p;
        Juego &j = enPantalla(p, pantalla);
        decir(j, "Mirar Placa");
        const QStringList placa = j.resultado->items();
        QCOMPARE(placa.size(), 1);
        j.objetos->addItem("Super Calienta Burras");
        j.objetos->addItem("Sangre de Jim");
        // Odd screens use one order of the mix and even screens the other, so both orders are run
        // across the table.
        decir(j, pantalla % 2 ? "Usar Super Calienta Burras con Sangre de Jim"
                              : "Usar Sangre de Jim con Super Calienta Burras");
        QCOMPARE(j.resultado->count(), 1);
        QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Sangre de Jim", "Hiper Calienta Burras"}));
        decir(j, "Mirar Placa");
        // After the mix the badge gets the very same answer, so the inventory change does not
        // alter a global command's reply.
        QCOMPARE(j.resultado->items(), placa);
        QCOMPARE(int(j.pantalla), pantalla);
    }

    // The same key means another thing, or nothing, on another screen.
    void mismaClaveOtraPantalla() {
        Partida p;
        Juego &j = enPantalla(p, 5);
        decir(j, "Mirar Cartel");
        const QStringList senal = j.resultado->items();
        // Only the screen number changes, not the background picture, yet the same sentence gives
        // a different one-line answer.
        j.pantalla = 10;
        decir(j, "Mirar Cartel");
        QCOMPARE(j.resultado->count(), 1);
        QVERIFY(j.resultado->items() != senal);
        j.pantalla = 1;
        // Same result as the screen-1 row in the ordenes table: three lines, and the screen stays
        // 1.
        decir(j, "Usar Puerta");
        QCOMPARE(j.resultado->count(), 3);
        QCOMPARE(int(j.pantalla), 1);
        // A key that belongs to screen 2, said on screen 1, gets one of the refusals.
        decir(j, "Golpear Coche");
        QCOMPARE(j.resultado->count(), 1);
        QVERIFY(negativas().contains(j.resultado->itemText(0)));
    }

    // Items already held: the answer gives way to "Mejor no." and nothing doubles.
    void darDosVeces_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("objetos");
        QTest::newRow("pistol") << 2 << "Coger Coche" << QStringList{"Placa", "Pistola"};
        QTest::newRow("paper") << 5 << "Coger Papel" << QStringList{"Placa", "Papel"};
    }
    void darDosVeces() {
        QFETCH(int, pantalla);
        QFETCH(QString, frase);
        Partida p;
        Juego &j = enPantalla(p, pantalla);
        decir(j, frase);
        // The first take gives a real answer; the second gives only "Mejor no." and the inventory
        // still holds one copy.
        QCOMPARE(j.resultado->count(), 1);
        QVERIFY(j.resultado->itemText(0) != "Mejor no.");
        decir(j, frase);
        QCOMPARE(j.resultado->items(), QStringList{"Mejor no."});
        QTEST(j.objetos->items(), "objetos");
        // Of the two rows only the paper sets the paper flag.
        QCOMPARE(j.CogerAlgodon, int16_t(pantalla == 5 ? -1 : 0));
    }

    // The sample from the ground needs the paper picked up on the road first,
    // unless the blood is named first.
    void papelAntesQueLaSangre() {
        Partida p;
        Juego &j = enPantalla(p, 4);
        j.objetos->addItem("Papel");
        // Without the flag the paper and blood give a refusal and no sample is added.
        decir(j, "Usar Papel con Sangre");
        QCOMPARE(j.resultado->count(), 1);
        QVERIFY(negativas().contains(j.resultado->itemText(0)));
        QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Papel"}));

        j.pantalla = 5;
        // Taking the paper again is refused but still sets CogerAlgodon, which is all the sample
        // needs.
        decir(j, "Coger Papel");
        QCOMPARE(j.resultado->items(), QStringList{"Mejor no."});
        QCOMPARE(j.CogerAlgodon, int16_t(-1));
        j.pantalla = 4;
        decir(j, "Usar Papel con Sangre");
        QCOMPARE(j.resultado->count(), 2);
        QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Papel", "Papel y sangre"}));
    }

    // The suspect only gets the scent after the boss has heard the evidence:
    // then the list empties and the end window opens over the game; "Fin" ends it.
    void jefeAntesQueGanar() {
        Partida p;
        Juego &j = enPantalla(p, 4);
        j.objetos->addItem("Hiper Calienta Burras");
        // Without HabladoJefe the winning sentence gives a single line, and neither the end window
        // nor p.terminada is set.
        decir(j, "Usar Hiper Calienta Burras con Negro");
        QCOMPARE(j.resultado->count(), 1);
        QVERIFY(!p.app->yasta().isVisible());
        QVERIFY(!p.terminada);

        j.HabladoJefe = -1;
        bool finVisible = false, juegoVisible = false;
        int lineas = -1;
        // The callback is armed before decir because decir blocks while the end window is modal;
        // inside, it records what is visible and how many answer lines remain, then clicks "Fin"
        // to close the window so decir can return.
        dentroDelModal([&] {
            finVisible = p.app->yasta().isVisible();
            juegoVisible = j.isVisible();
            lineas = j.resultado->count();
            clic(p.app->yasta().Command1);
        });
        decir(j, "Usar Hiper Calienta Burras con Negro");
        QVERIFY(finVisible);
        QVERIFY(juegoVisible);
        QCOMPARE(lineas, 0);
        // The game is marked finished only through the "Fin" click made inside the modal.
        QVERIFY(p.terminada);
        QVERIFY(!p.app->yasta().isVisible());
    }

    // The shopkeeper talks once; afterwards a short white refusal, and the shop
    // keeps its missing right arrow.
    void cornudoUnaVez() {
        Partida p;
        Juego &j = enPantalla(p, 11);
        // The right arrow is hidden first, as the shop shows it, so the test can check that
        // neither the talk nor the refusal brings it back.
        j.Image2->hide();
        decir(j, "Hablar con Cornudo");
        // Nine clicks on the conversation step it through to its end; the next lines check that
        // the flag is set and the conversation hidden.
        for (int i = 0; i < 9; ++i)
            j.Sconversacion_Click();
        QCOMPARE(j.HabladoCornudo, int16_t(-1));
        QVERIFY(!j.Sconversacion->visible());
        // The answers are made red first, so white after the refusal proves that the refusal
        // resets the colour.
        j.resultado->setForeColor(QColor(255, 0, 0));
        decir(j, "Hablar con Cornudo");
        QCOMPARE(j.resultado->items(), QStringList{"Mejor no."});
        QCOMPARE(j.resultado->foreColor(), QColor(255, 255, 255));
        QVERIFY(!j.Sconversacion->visible());
        QVERIFY(j.Mirar->visible());
        QVERIFY(!j.Image2->visible());
        // The talk itself gives Calienta Burras, once; the refusal adds nothing.
        QCOMPARE(j.objetos->items(), (QStringList{"Placa", "Calienta Burras"}));
    }

    // Only showing the evidence starts the boss's talk: not talking, and not the
    // boss named first.
    void soloLaPruebaHablaConElJefe_data() {
        QTest::addColumn<QString>("frase");
        QTest::newRow("talk") << "Hablar con Jefe";
        // The boss named before the evidence counts as a different sentence and must not start the
        // talk.
        QTest::newRow("boss first") << "Usar Jefe con Papel y sangre";
    }
    void soloLaPruebaHablaConElJefe() {
        QFETCH(QString, frase);
        Partida p;
        Juego &j = enPantalla(p, 9);
        j.objetos->addItem("Papel y sangre");
        decir(j, frase);
        // Each sentence gives one line, opens no conversation and leaves HabladoJefe at 0.
        QCOMPARE(j.resultado->count(), 1);
        QVERIFY(!j.Sconversacion->visible());
        QCOMPARE(j.HabladoJefe, int16_t(0));
    }
};

TELMURCIO_TEST_MAIN(GuionDeOrdenes)
#include "tst_guion.moc"
