// SPDX-License-Identifier: GPL-3.0-or-later
// The four conversations: step by step with the continue button, the speaker's
// colour, the controls that give way and come back, and what each one leaves.
// What each step says comes from the conversations' own table.
#include "apoyo/apoyo.h"
#include "apoyo/texto.h"

#include "analisis/alcance.h"
#include "content/contenido.h"
#include "core/clave.h"
#include "core/interprete.h"

#include <QScrollBar>
#include <algorithm>

using namespace prueba;
using nucleo::Habla;

namespace {

const QColor kBlanco(255, 255, 255);
const QColor kRojo(255, 0, 0);

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// The conversation a sentence starts, as the game's table has it.
const nucleo::Charla *charla(const QString &frase) { return nucleo::charlaPara(mundo(), frase); }

// Where a conversation is started: the screen whose command row starts it,
// the sentence clicks build there for the row's key, and what that sentence
// names that is no thing of that screen (items to hold).
struct Arranque {
    int pantalla = 0;
    QString frase;
    QStringList tiene;
};
Arranque arranque(const nucleo::Charla &c) {
    const analisis::Alcance alcance(mundo());
    for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
        for (const nucleo::Orden &o : mundo().pantalla(n)->ordenes) {
            if (!o.charla || qstrcmp(o.charla, c.nombre) != 0)
                continue;
            const QStringList frases = alcance.frases(n, QString::fromUtf8(o.claves.front()));
            if (frases.isEmpty())
                continue;
            Arranque a{n, frases.front(), {}};
            const std::vector<nucleo::Cosa> &cosas = mundo().pantalla(n)->cosas;
            for (const QString &nombre : nucleo::partir(mundo().verbos, a.frase).nombres)
                if (std::none_of(cosas.begin(), cosas.end(),
                                 [&](const nucleo::Cosa &k) { return nombre == QString::fromUtf8(k.nombre); }))
                    a.tiene << nombre;
            return a;
        }
    return {};
}

// The items a conversation's steps give.
QStringList regalos(const nucleo::Charla &c) {
    QStringList r;
    for (const nucleo::Paso &p : c.pasos)
        if (p.objeto)
            r << QString::fromUtf8(p.objeto);
    return r;
}

// The story flags set so far.
QStringList marcas(const Piloto &j) {
    QStringList r(j.partida().estado().marcas.begin(), j.partida().estado().marcas.end());
    r.sort();
    return r;
}

// Whole sentences: a line missing at either end of a step would show.
bool entera(const QStringList &lineas) {
    if (lineas.isEmpty() || lineas.front().isEmpty() || lineas.back().isEmpty())
        return false;
    const QChar a = lineas.front().front(), z = lineas.back().back();
    return (a.isUpper() || a.isDigit() || QStringLiteral("¿¡(.").contains(a)) && QStringLiteral(".?!:…)\"").contains(z);
}

QColor colorDe(Habla quien) { return quien == Habla::Detective ? kBlanco : kRojo; }

// The game on screen n, holding those items.
Piloto &enPantalla(Programa &p, int n, const QStringList &tiene = {}) {
    Piloto &j = p.jugar();
    j.partida().situar(j.partida().situacion().en(n));
    for (const QString &o : tiene)
        j.partida().guardarObjeto(o);
    return j;
}

QList<QWidget *> controlesDeJuego(Piloto &j) {
    const std::vector<tk::Imagen *> verbos = j.verbos();
    QList<QWidget *> r(verbos.begin(), verbos.end());
    r << j.botonMenu();
    return r;
}

}  // namespace

// The four conversations, step by step.
class Conversaciones : public QObject {
    Q_OBJECT

private slots:
    // Every conversation of the game, on the screen that starts it.
    void pasos_data() {
        QTest::addColumn<int>("charla");
        for (size_t i = 0; i < mundo().charlas.size(); ++i)
            QTest::newRow(mundo().charlas[i].nombre) << int(i);
    }

    // Each step shows exactly its lines, in whole sentences, all in view and in
    // its speaker's colour; the detective opens and the two take turns; an item
    // comes after its step's lines, and what the talk gives comes with its last step.
    void pasos() {
        QFETCH(int, charla);
        const nucleo::Charla *c = &mundo().charlas[size_t(charla)];
        const Arranque inicio = arranque(*c);
        const QString frase = inicio.frase;
        QVERIFY2(inicio.pantalla, "no command row starts it");
        QVERIFY(!c->pasos.empty());
        Programa p;
        Piloto &j = enPantalla(p, inicio.pantalla, inicio.tiene);
        const QStringList antes = j.inventario()->items();
        QStringList tenidos = antes;

        decir(j, frase);  // the first step comes with the command itself
        for (size_t i = 0; i < c->pasos.size(); ++i) {
            const nucleo::Paso &paso = c->pasos[i];
            const QByteArray donde = QByteArray("step ") + QByteArray::number(qulonglong(i + 1));
            if (i > 0)
                clic(j.botonContinuar());
            procesar();
            QCOMPARE(j.partida().conversacion().paso(), int(i + 1));
            QCOMPARE(j.mensajes()->items(), texto(paso.lineas));
            QVERIFY2(entera(j.mensajes()->items()), donde);
            QVERIFY2(!j.mensajes()->verticalScrollBar()->isVisible(), donde);
            QCOMPARE(j.mensajes()->foreColor(), colorDe(paso.quien));
            QVERIFY2(paso.quien == (i % 2 == 0 ? Habla::Detective : Habla::Otro), donde);
            for (QWidget *w : controlesDeJuego(j))
                QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
            QCOMPARE(flechasFueraDeSitio(j), QString());
            QVERIFY(j.botonContinuar()->visible());
            QCOMPARE(j.frase()->caption(), frase);
            if (paso.objeto)
                tenidos << QString::fromUtf8(paso.objeto);
            QCOMPARE(j.inventario()->items(), tenidos);
            if (i + 1 < c->pasos.size())
                QCOMPARE(j.inventario()->items(), antes);
        }
        QCOMPARE(tenidos, antes + regalos(*c));

        clic(j.botonContinuar());  // the last step: nothing said, everything back
        QCOMPARE(j.mensajes()->count(), 0);
        QCOMPARE(j.mensajes()->foreColor(), kBlanco);
        QCOMPARE(j.partida().conversacion().paso(), 1);
        for (QWidget *w : controlesDeJuego(j))
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(flechasFueraDeSitio(j), QString());  // no arrow that leads nowhere comes back
        QVERIFY(!j.botonContinuar()->visible());
        QCOMPARE(j.frase()->caption(), frase);
        QCOMPARE(marcas(j), c->marca ? QStringList{QString::fromUtf8(c->marca)} : QStringList{});
        QCOMPARE(j.inventario()->items(), antes + regalos(*c));
        QCOMPARE(prueba::pantalla(j), inicio.pantalla);
    }

    // The conversations whose sentence starts them again once they are over
    // (the script gives the others another answer then) talk again from the
    // start each time, and leave their flag once more.
    void otraVez_data() {
        QTest::addColumn<int>("charla");
        for (size_t i = 0; i < mundo().charlas.size(); ++i) {
            const nucleo::Charla &c = mundo().charlas[i];
            nucleo::Azar azar;
            nucleo::Estado hablado;
            const Arranque inicio = arranque(c);
            hablado.pantalla = inicio.pantalla;
            if (c.marca)
                hablado.marcar(c.marca);
            if (nucleo::Interprete(mundo(), azar).responder(inicio.frase, hablado).charla == &c)
                QTest::newRow(c.nombre) << int(i);
        }
    }
    void otraVez() {
        QFETCH(int, charla);
        const nucleo::Charla *c = &mundo().charlas[size_t(charla)];
        const Arranque inicio = arranque(*c);
        Programa p;
        Piloto &j = enPantalla(p, inicio.pantalla, inicio.tiene);
        for (int vez = 0; vez < 2; ++vez) {
            nucleo::Situacion sinMarcas = j.partida().situacion();
            sinMarcas.marcas.clear();
            j.partida().situar(sinMarcas);
            decir(j, inicio.frase);
            QCOMPARE(j.mensajes()->items(), texto(c->pasos.front().lineas));
            QCOMPARE(j.partida().conversacion().paso(), 1);
            for (size_t paso = 0; paso < c->pasos.size(); ++paso)
                clic(j.botonContinuar());
            QVERIFY(!j.botonContinuar()->visible());
            QCOMPARE(flechasFueraDeSitio(j), QString());
            QCOMPARE(marcas(j), c->marca ? QStringList{QString::fromUtf8(c->marca)} : QStringList{});
        }
    }

    // While they talk, the scene and the inventory only walk and highlight:
    // the sentence holds and the talk goes on where it was.
    void laCharlaSigueTrasOtrosClics() {
        const nucleo::Charla *c = charla("Hablar con Negro");
        QVERIFY(c && c->pasos.size() >= 3);
        Programa p;
        Piloto &j = enPantalla(p, 4, {});
        decir(j, "Hablar con Negro");
        clic(j.botonContinuar());
        clicEnEscena(j, 6195, 1492);  // on the suspect himself
        QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled());
        const QRect placa = j.inventario()->visualItemRect(j.inventario()->item(0));
        clic(j.ventana(), j.inventario()->viewport()->mapTo(j.ventana(), placa.center()));
        QCOMPARE(j.inventario()->listIndex(), 0);
        QCOMPARE(j.frase()->caption(), QString("Hablar con Negro"));
        QCOMPARE(j.partida().conversacion().paso(), 2);
        clic(j.botonContinuar());
        QCOMPARE(j.partida().conversacion().paso(), 3);
        QCOMPARE(j.mensajes()->items(), texto(c->pasos[2].lineas));
        QCOMPARE(j.mensajes()->foreColor(), colorDe(c->pasos[2].quien));
    }

    // A hint asked while the other one speaks is said aside: his lines stay
    // on show, in his colour.
    void pistaAparte() {
        const nucleo::Charla *c = charla("Hablar con Negro");
        QVERIFY(c);
        const auto otro = std::find_if(c->pasos.begin(), c->pasos.end(),
                                       [](const nucleo::Paso &paso) { return paso.quien == Habla::Otro; });
        QVERIFY(otro != c->pasos.end());
        Programa p;
        Piloto &j = enPantalla(p, 4, {});
        decir(j, "Hablar con Negro");
        for (auto k = c->pasos.begin(); k != otro; ++k)
            clic(j.botonContinuar());
        QCOMPARE(j.mensajes()->foreColor(), kRojo);
        const QStringList antes = j.mensajes()->items();
        QVERIFY(tecla(Qt::Key_F3));
        QCOMPARE(j.mensajes()->items(), antes);
        QCOMPARE(j.mensajes()->foreColor(), kRojo);
        clic(j.botonContinuar());  // the next step in its speaker's colour again
        QCOMPARE(j.mensajes()->foreColor(), colorDe(std::next(otro)->quien));
    }
};

TELMURCIO_TEST_MAIN(Conversaciones)
#include "tst_conversacion.moc"
