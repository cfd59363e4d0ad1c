// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence: the verb's prefix, its things, the verb's link (" con ") between two
// and the thing that closes it whatever the verb.
#include "core/frase.h"

#include <QTest>

using nucleo::Frase;
using nucleo::Verbo;

namespace {

// The numbers 1 and 2 match how many things each verb takes in the rows below, and only the
// two-thing verbs carry the link " con ", which goes between their first thing and their second.
const Verbo kMirar{"Mirar", "Mirar ", 1, "verboMirar", "mirar3", "mirar2"};
const Verbo kUsar{"Usar", "Usar ", 2, "verboUsar", "usar3", "usar2", " con "};
const Verbo kDar{"Dar", "Dar ", 2, "verboDar", "dar3", "dar2", " con "};

// Finds one of the three verbs by its first field, as the data rows name it. It returns null for
// any other name, and formas dereferences the result, so every row must name one of these three.
const Verbo *verbo(const QString &nombre) {
    for (const Verbo *v : {&kMirar, &kUsar, &kDar})
        if (nombre == QLatin1String(v->nombre))
            return v;
    return nullptr;
}

}  // namespace

// Building sentences thing by thing.
class PruebaFrase : public QObject {
    Q_OBJECT

private slots:
    // Things as "name" or "name!" for one that closes.
    void formas_data() {
        QTest::addColumn<QString>("verbo");
        QTest::addColumn<QStringList>("cosas");
        QTest::addColumn<QString>("texto");
        // The count of things still missing: completa() must hold exactly when it is 0, and
        // espera() exactly when it is above 0, as formas checks.
        QTest::addColumn<int>("faltan");
        QTest::newRow("prefix alone") << "Mirar" << QStringList{} << "Mirar " << 1;
        QTest::newRow("one thing") << "Mirar" << QStringList{"Arbol"} << "Mirar Arbol" << 0;
        QTest::newRow("one-thing verb closed") << "Mirar" << QStringList{"Puerta!"} << "Mirar Puerta" << 0;
        QTest::newRow("first of two takes con") << "Usar" << QStringList{"Papel"} << "Usar Papel con " << 1;
        QTest::newRow("two things") << "Usar" << QStringList{"Papel", "Arbol"} << "Usar Papel con Arbol" << 0;
        // A closing thing ends a two-thing verb at once: no " con " is written and nothing more is
        // wanted.
        QTest::newRow("closing first thing") << "Usar" << QStringList{"Puerta!"} << "Usar Puerta" << 0;
        QTest::newRow("closing second thing")
            << "Usar" << QStringList{"Arbol", "Puerta!"} << "Usar Arbol con Puerta" << 0;
        QTest::newRow("another two-thing verb") << "Dar" << QStringList{"Papel", "Jefe"} << "Dar Papel con Jefe" << 0;
        // Once two things are in, a third is ignored and the count stays at 0.
        QTest::newRow("a third thing is not taken")
            << "Usar" << QStringList{"Papel", "Arbol", "Coche"} << "Usar Papel con Arbol" << 0;
        QTest::newRow("after closing nothing more") << "Usar" << QStringList{"Puerta!", "Arbol"} << "Usar Puerta" << 0;
        // An empty name still takes a place: "Usar " + "" + " con " leaves two blanks together,
        // and one thing is still missing.
        QTest::newRow("empty name fills a place") << "Usar" << QStringList{""} << "Usar  con " << 1;
        QTest::newRow("empty names complete") << "Usar" << QStringList{"", ""} << "Usar  con " << 0;
        // For a one-thing verb the empty name completes the sentence, and the text stays just the
        // prefix.
        QTest::newRow("empty name, one-thing verb") << "Mirar" << QStringList{""} << "Mirar " << 0;
    }
    void formas() {
        QFETCH(QString, verbo);
        QFETCH(QStringList, cosas);
        QFETCH(int, faltan);
        Frase f;
        f.empezar(*::verbo(verbo));
        // Taken by value so chop can strip the trailing '!' from this copy; the mark becomes the
        // closing flag passed to nombrar.
        for (QString c : cosas) {
            const bool cierra = c.endsWith('!');
            if (cierra)
                c.chop(1);
            f.nombrar(c, cierra);
        }
        // QTEST reads the "texto" column itself, which is why that column is never fetched.
        QTEST(f.texto(), "texto");
        QCOMPARE(f.faltan(), faltan);
        QCOMPARE(f.completa(), faltan == 0);
        QCOMPARE(f.espera(), faltan > 0);
    }

    // Without a verb nothing is waited for and naming changes nothing.
    void sinVerbo() {
        Frase f;
        QVERIFY(!f.espera());
        QVERIFY(!f.completa());
        QCOMPARE(f.verbo(), nullptr);
        // Even a closing thing is ignored without a verb; the text stays a null QString.
        f.nombrar("Arbol");
        f.nombrar("Puerta", true);
        QVERIFY(f.nombres().isEmpty());
        QCOMPARE(f.texto(), QString());
        QVERIFY(!f.completa());
    }

    // A new verb starts afresh: no names, no " con " left from before.
    void otroVerbo_data() {
        QTest::addColumn<QStringList>("antes");
        QTest::newRow("unfinished") << QStringList{"Papel"};
        QTest::newRow("finished") << QStringList{"Papel", "Arbol"};
    }
    void otroVerbo() {
        QFETCH(QStringList, antes);
        Frase f;
        f.empezar(kUsar);
        for (const QString &c : antes)
            f.nombrar(c);
        // Starting Mirar after Usar must drop the earlier name and the pending " con ", whether
        // that sentence was finished or not.
        f.empezar(kMirar);
        QCOMPARE(f.verbo(), &kMirar);
        QCOMPARE(f.texto(), QString("Mirar "));
        QVERIFY(f.nombres().isEmpty());
        QCOMPARE(f.faltan(), 1);
        f.nombrar("Coche");
        QCOMPARE(f.texto(), QString("Mirar Coche"));
        // Usar again, closed by its first thing: nothing from the earlier Usar sentence shows.
        f.empezar(kUsar);
        f.nombrar("Puerta", true);
        QCOMPARE(f.texto(), QString("Usar Puerta"));
    }
};

QTEST_APPLESS_MAIN(PruebaFrase)
#include "tst_nucleo_frase.moc"
