// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter as a player meets it: word-match answers for sentences no
// command knows, refusals and tall tales drawn at random, conditions on the
// script's rows, and answers that fit the message list.
#include "apoyo/escenas.h"

#include "content/contenido.h"
#include "core/interprete.h"
#include "core/sorteo.h"

#include <QScrollBar>
#include <QStyle>
#include <cstring>

using namespace prueba;

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// On the bar's doorstep, the tree chosen with a verb.
void alArbol(Piloto &j, const QString &verbo) {
    clic(prueba::verbo(j, verbo));
    clicEnEscena(j, 1905, 1200);
}

// The row of screen n whose first key is `clave` and that hangs on flag `si`.
const nucleo::Orden *orden(int pantalla, const char *clave, const char *si) {
    for (const nucleo::Orden &o : mundo().pantallas[size_t(pantalla - 1)].ordenes)
        if (o.si && std::strcmp(o.si, si) == 0 && QString::fromUtf8(o.claves.front()) == QLatin1String(clave))
            return &o;
    return nullptr;
}

}  // namespace

// How sentences are answered: commands, word matches, refusals.
class RespuestasALaVista : public QObject {
    Q_OBJECT

private slots:
    // Sentences no command knows get the answer of the first pattern they
    // contain; the verb goes out and the sentence stays on show.
    void comodines_data() {
        QTest::addColumn<QString>("verbo");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("comodin");
        QTest::newRow("talk") << "Hablar" << QStringList{"1905 1200"} << "Hablar con Arbol" << 0;
        QTest::newRow("pistol") << "Usar" << QStringList{"Pistola", "1905 1200"} << "Usar Pistola con Arbol" << 2;
        QTest::newRow("belch") << "Eructar" << QStringList{"1905 1200"} << "Eructar en la Cara de Arbol" << 3;
        QTest::newRow("search") << "Buscar pruebas" << QStringList{"6270 1005"} << "Buscar Pruebas en Letras" << 4;
        QTest::newRow("look") << "Mirar" << QStringList{"6360 2685"} << "Mirar Puerta" << 5;
    }
    void comodines() {
        QFETCH(QString, verbo);
        QFETCH(QStringList, pasos);
        QFETCH(int, comodin);
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, 1);
        j.partida().darObjeto("Pistola");
        clic(prueba::verbo(j, verbo));
        for (const QString &paso : pasos) {
            const QStringList xy = paso.split(' ');
            if (xy.size() == 2)
                clicEnEscena(j, xy[0].toFloat(), xy[1].toFloat());
            else
                clicEnObjeto(j, paso);
        }
        QTEST(j.frase()->caption(), "frase");
        QCOMPARE(j.mensajes()->items(), texto(mundo().comodines[size_t(comodin)].lineas));
        QCOMPARE(verbosEncendidos(j), QStringList{});
    }

    // Each refusal and each tall tale can come up, alone in the list, and the
    // next one is drawn anew from the same table.
    void alAzar_data() {
        QTest::addColumn<QString>("verbo");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("otroVerbo");
        QTest::addColumn<QString>("otraFrase");
        QTest::addColumn<QList<QStringList>>("respuestas");
        QTest::addColumn<int>("fila");
        QList<QStringList> negativas, mentiras;
        for (const char *negativa : mundo().negativas)
            negativas << QStringList{QString::fromUtf8(negativa)};
        for (const auto &mentira : mundo().mentiras)
            mentiras << texto(mentira);
        for (int n = 0; n < negativas.size(); ++n)
            QTest::addRow("refusal %d", n) << "Coger"
                                           << "Coger Arbol"
                                           << "Golpear"
                                           << "Golpear Arbol" << negativas << n;
        for (int n = 0; n < mentiras.size(); ++n)
            QTest::addRow("tall tale %d", n) << "Mentir"
                                             << "Mentir a Arbol"
                                             << "Mentir"
                                             << "Mentir a Arbol" << mentiras << n;
    }
    void alAzar() {
        QFETCH(QString, verbo);
        QFETCH(QString, otroVerbo);
        QFETCH(QList<QStringList>, respuestas);
        QFETCH(int, fila);
        const int filas = int(respuestas.size());
        const uint32_t semilla = semillaPara(fila, filas);
        Sorteo sorteo(semilla);
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, 1);
        j.partida().fijarAzar(semilla);
        alArbol(j, verbo);
        QTEST(j.frase()->caption(), "frase");
        QCOMPARE(sorteo.fila(filas), fila);
        QCOMPARE(j.mensajes()->items(), respuestas[fila]);
        alArbol(j, otroVerbo);
        QTEST(j.frase()->caption(), "otraFrase");
        QCOMPARE(j.mensajes()->items(), respuestas[sorteo.fila(filas)]);
    }

    // A row with a condition answers only while its flag holds; otherwise
    // the sentence goes on down to a refusal.
    void condicion() {
        const nucleo::Orden *o = orden(4, "USAR PAPEL CON SANGRE", "papelCogido");
        QVERIFY(o);
        for (const bool papelCogido : {false, true}) {
            Programa p;
            Piloto &j = p.jugar();
            aLaPantalla(j, 4);
            j.partida().darObjeto("Papel");
            if (papelCogido)
                marcar(j, QStringLiteral("papelCogido"));
            j.partida().fijarAzar(7);
            clic(verbo(j, "Usar"));
            clicEnObjeto(j, "Papel");
            clicEnEscena(j, 3765, 2355);
            QCOMPARE(j.frase()->caption(), QString("Usar Papel con Sangre"));
            if (papelCogido) {
                QCOMPARE(j.mensajes()->items(), texto(o->lineas));
                QCOMPARE(j.inventario()->items().last(), QString("Papel y sangre"));
            } else {
                QCOMPARE(j.mensajes()->items(),
                         QStringList{QString::fromUtf8(mundo().negativas[size_t(Sorteo(7).fila(5))])});
                QCOMPARE(j.inventario()->items(), (QStringList{"Placa", "Papel"}));
            }
        }
    }

    // Every line the game can write fits the message list's width in its
    // font, also with the scroll bar that long answers bring.
    void lineasCaben() {
        const nucleo::Mundo &m = mundo();
        QStringList lineas{"Mejor no.", QString::fromUtf8(m.inicio.mensaje)};
        auto anadir = [&](const std::vector<const char *> &v) { lineas << texto(v); };
        for (const nucleo::Orden &o : m.globales)
            anadir(o.lineas);
        for (const nucleo::Pantalla &pantalla : m.pantallas)
            for (const nucleo::Orden &o : pantalla.ordenes)
                anadir(o.lineas);
        for (const nucleo::Comodin &c : m.comodines)
            anadir(c.lineas);
        for (const auto &mentira : m.mentiras)
            anadir(mentira);
        anadir(m.negativas);
        for (const nucleo::Charla &c : m.charlas)
            for (const nucleo::Paso &paso : c.pasos)
                anadir(paso.lineas);
        QVERIFY(lineas.size() > 150);

        Programa p;
        Piloto &j = p.jugar();
        j.mensajes()->clear();
        for (int i = 0; i < 8; ++i)
            j.mensajes()->addItem("línea");
        procesar();
        QVERIFY(j.mensajes()->verticalScrollBar()->isVisible());
        const int margen = j.mensajes()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, j.mensajes()) + 1;
        const int ancho = j.mensajes()->viewport()->width() - 2 * margen;
        const QFontMetrics fm(j.mensajes()->font());
        QStringList anchas;
        for (const QString &l : lineas)
            if (fm.horizontalAdvance(l) > ancho)
                anchas << QStringLiteral("%1 px > %2: %3").arg(fm.horizontalAdvance(l)).arg(ancho).arg(l);
        QVERIFY2(anchas.isEmpty(), qPrintable(anchas.join('\n')));
    }
};

TELMURCIO_TEST_MAIN(RespuestasALaVista)
#include "tst_interprete.moc"
