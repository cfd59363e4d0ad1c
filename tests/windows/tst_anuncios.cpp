// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader hears what a player reads: every answer, every sentence and
// every line of a conversation, and finds the things of the screen on show.
#include "apoyo/apoyo.h"
#include "apoyo/jugador.h"
#include "content/contenido.h"

#include <QAccessible>

using namespace prueba;

namespace {

using Oido = QList<std::pair<QString, QString>>;  // control, text

// Records every announcement the game raises, and what a player saw after
// each click, as it should have been heard.
struct Oyente {
    explicit Oyente(Juego &j) : j_(j) {
        j.anunciador().alAnunciar = [this](const Anunciador::Anuncio &a) {
            oido.push_back({a.control->objectName(), a.texto});
        };
    }
    // What changed on screen since the last look: the sentence, then the answer.
    void mirar() {
        if (j_.frase->caption() != frase_) {
            frase_ = j_.frase->caption();
            if (!frase_.isEmpty())
                esperado.push_back({"frase", frase_});
        }
        if (j_.mensajes->items() != mensajes_) {
            mensajes_ = j_.mensajes->items();
            if (!mensajes_.isEmpty())
                esperado.push_back({"mensajes", mensajes_.join('\n')});
        }
    }
    Oido oido, esperado;

private:
    Juego &j_;
    QString frase_;
    QStringList mensajes_;
};

QAccessibleInterface *accesible(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a && a->isValid() ? a : nullptr;
}

}  // namespace

class Anuncios : public QObject {
    Q_OBJECT

private slots:
    // The whole case, played by clicks; after each click what shows is what was heard.
    void todaLaTrama() {
        Programa p;
        Juego &j = p.juego();  // loaded: its opening message is on its way
        Oyente oyente(j);
        p.menu().show();
        clic(p.menu().botonJugar);
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        procesar();
        oyente.mirar();
        QCOMPARE(oyente.oido, oyente.esperado);
        QCOMPARE(oyente.oido.size(), 1);  // the opening message
        Jugador yo(p, j);
        yo.trasCadaPaso = [&] {
            oyente.mirar();
            QCOMPARE(oyente.oido, oyente.esperado);
        };
        int conversaciones = 0;
        auto charla = [&] {
            const QList<QStringList> guion = yo.guion();
            QVERIFY(guion.size() > 1);
            QCOMPARE(yo.charla(), guion);
            for (const QStringList &lineas : guion)
                if (!lineas.isEmpty())
                    QVERIFY(oyente.oido.contains({"mensajes", lineas.join('\n')}));
            ++conversaciones;
        };

        yo.izquierda(2);
        yo.verbo("Coger");
        yo.cosa("Coche");
        yo.derecha(1);
        yo.derecha(4);
        yo.derecha(5);
        yo.verbo("Coger");
        yo.cosa("Papel");
        yo.izquierda(4);
        yo.izquierda(1);
        yo.verbo("Golpear");
        yo.cosa("Puerta");
        yo.verbo("Usar");
        yo.objeto("Papel");
        yo.muerto();
        yo.izquierda(1);
        yo.derecha(4);
        yo.verbo("Usar");
        yo.objeto("Papel");
        yo.cosa("Sangre");
        yo.derecha(5);
        yo.derecha(6);
        yo.verbo("Usar");
        yo.cosa("Puerta");
        yo.verbo("Usar");
        yo.cosa("Oficina");
        yo.verbo("Usar");
        yo.objeto("Papel y sangre");
        yo.cosa("Jefe");
        charla();
        yo.izquierda(7);
        yo.izquierda(6);
        yo.izquierda(5);
        yo.verbo("Usar");
        yo.cosa("Camino");
        yo.verbo("Usar");
        yo.cosa("Puerta");
        yo.verbo("Hablar");
        yo.cosa("Cornudo");
        charla();
        yo.izquierda(10);
        yo.izquierda(5);
        yo.derecha(6);
        yo.verbo("Usar");
        yo.cosa("Puerta");
        yo.verbo("Usar");
        yo.cosa("Oficina/Aseo");
        yo.verbo("Usar");
        yo.objeto("Calienta Burras");
        yo.cosa("Vater");
        yo.verbo("Usar");
        yo.objeto("Super Calienta Burras");
        yo.objeto("Sangre de Jim");
        yo.izquierda(7);
        yo.izquierda(6);
        yo.izquierda(5);
        yo.izquierda(4);
        yo.verbo("Usar");
        yo.objeto("Hiper Calienta Burras");
        dentroDelModal([&] { clic(p.app->yasta().botonFin); });
        yo.cosa("Negro");
        QVERIFY(p.terminada);
        QCOMPARE(conversaciones, 2);
        QCOMPARE(oyente.oido.last(), std::pair(QString("frase"), QString("Usar Hiper Calienta Burras con Negro")));
        QCOMPARE(oyente.oido, oyente.esperado);
    }

    // A reader that asks the controls after a command gets the sentence and the answer.
    void valoresTrasUnaOrden() {
        Programa p;
        Juego &j = p.jugar();
        Jugador yo(p, j);
        const nucleo::Pantalla *pantallaInicial = j.partida().mundo().pantalla(pantalla(j));
        QVERIFY(pantallaInicial && !pantallaInicial->cosas.empty());
        const QString cosa = QString::fromUtf8(pantallaInicial->cosas.front().nombre);
        yo.verbo("Mirar");
        yo.cosa(cosa);
        procesar();
        QVERIFY(j.mensajes->count() > 0);
        QAccessibleInterface *mensajes = accesible(j.mensajes);
        QAccessibleInterface *frase = accesible(j.frase);
        QVERIFY(mensajes && frase);
        QCOMPARE(mensajes->text(QAccessible::Name), QString("Mensajes"));
        QCOMPARE(mensajes->text(QAccessible::Description), j.mensajes->items().join('\n'));
        QCOMPARE(frase->text(QAccessible::Name), QString("Frase"));
        QCOMPARE(frase->text(QAccessible::Description), "Mirar " + cosa);

        // A verb clears the answer: nothing stale is read.
        yo.verbo("Usar");
        procesar();
        QCOMPARE(mensajes->text(QAccessible::Description), QString());
        QCOMPARE(frase->text(QAccessible::Description), j.frase->caption());
    }

    // The same answer twice is heard twice, and its lines once, together.
    void unaVezPorRespuesta() {
        Programa p;
        Juego &j = p.jugar();
        procesar();
        Oyente oyente(j);
        for (int vez = 0; vez < 2; ++vez) {
            decir(j, "Mirar Placa");
            procesar();
        }
        QVERIFY(j.mensajes->count() > 0);
        const std::pair<QString, QString> respuesta{"mensajes", j.mensajes->items().join('\n')};
        QCOMPARE(oyente.oido, (Oido{{"frase", "Mirar Placa"}, respuesta, respuesta}));
    }

    void escena_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("conMuerto");
        const nucleo::Mundo &m = contenido::mundo();
        for (int n = 1; n <= int(m.pantallas.size()); ++n)
            QTest::addRow("pantalla %d", n) << n << false;
        for (const nucleo::Pantalla &p : m.pantallas)
            for (const nucleo::Orden &o : p.ordenes)
                if (o.efecto == nucleo::Efecto::Entrar && o.conMuerto)
                    QTest::addRow("pantalla %d con el muerto", o.pantalla) << o.pantalla << true;
    }
    // Each thing of the screen on show is a named child of the scene, inside it.
    void escena() {
        QFETCH(int, numero);
        QFETCH(bool, conMuerto);
        Programa p;
        Juego &j = p.jugar();
        j.partida().ponerPantalla(numero);
        j.partida().mostrar(nucleo::Mando::Muerto, conMuerto);
        QStringList nombres;
        for (const nucleo::Cosa &c : j.partida().mundo().pantalla(numero)->cosas)
            nombres << QString::fromUtf8(c.nombre);
        if (conMuerto)
            nombres << QString::fromUtf8(j.partida().mundo().muerto.nombre);

        QAccessibleInterface *escena = accesible(j.escena);
        QVERIFY(escena);
        QCOMPARE(escena->childCount(), nombres.size());
        const QRect dentro = escena->rect();
        QVERIFY(!dentro.isEmpty());
        for (int i = 0; i < nombres.size(); ++i) {
            QAccessibleInterface *cosa = escena->child(i);
            QVERIFY(cosa && cosa->isValid());
            QCOMPARE(cosa->text(QAccessible::Name), nombres[i]);
            QCOMPARE(cosa->role(), QAccessible::Graphic);
            QCOMPARE(cosa->parent(), escena);
            QCOMPARE(escena->indexOfChild(cosa), i);
            QVERIFY2(!cosa->rect().isEmpty() && dentro.contains(cosa->rect()), qPrintable(nombres[i]));
        }
        QVERIFY(!escena->child(int(nombres.size())));
    }
};

TELMURCIO_TEST_MAIN(Anuncios)
#include "tst_anuncios.moc"
