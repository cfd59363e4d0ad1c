// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader hears what a player reads: every answer, every sentence and
// every line of a conversation, where the detective is and the end window's
// text; it finds the things of the screen on show and can press them, and
// the game's boxes read out.
#include "apoyo/apoyo.h"
#include "apoyo/jugador.h"
#include "apoyo/plan.h"
#include "content/contenido.h"
#include "content/teclas.h"
#include "content/textos.h"
#include "core/interprete.h"

#include <QAccessible>
#include <QMessageBox>
#include <utility>

using namespace prueba;

namespace {

using LoOido = QList<std::pair<QString, QString>>;  // control, text

QAccessibleInterface *accesible(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a && a->isValid() ? a : nullptr;
}

// Who says a conversation's step, as the content names him, with the colon
// that goes before his lines.
QString quienDice(const nucleo::Mundo &m, const nucleo::Charla &c, int paso) {
    const bool detective = c.pasos[size_t(paso - 1)].quien == nucleo::Habla::Detective;
    return QString::fromUtf8(detective ? m.detective : c.otro) + ": ";
}

// Records every announcement the game raises, and what a player saw after
// each click, as it should have been heard.
struct Oyente {
    explicit Oyente(Programa &p) : p_(p), j_(p.juego()), objetos_(j_.inventario()->items()) {
        j_.oir([this](const prueba::Escuchado &a) { oido.push_back({a.control->objectName(), a.texto}); });
    }
    // What changed on screen since the last look: the sentence, the place
    // entered with the things a screen reader finds there, the answer (who
    // says it, in a conversation), an item given, a conversation's end, and
    // the end window.
    void mirar() {
        if (j_.frase()->caption() != frase_) {
            frase_ = j_.frase()->caption();
            if (!frase_.isEmpty())
                esperado.push_back({"frase", frase_});
        }
        if (pantalla(j_) != pantalla_) {
            pantalla_ = pantalla(j_);
            const int cosas = accesible(j_.escena())->childCount();
            // With each thing a reader finds there, a way out as such.
            QStringList dichas;
            for (const nucleo::CosaEnEscena &c : j_.partida().cosas())
                dichas << c.nombre + (c.salida ? QStringLiteral(", salida") : QString());
            esperado.push_back({"escena", QStringLiteral("%1, %2 %3: %4")
                                              .arg(QString::fromUtf8(j_.partida().mundo().pantalla(pantalla_)->lugar))
                                              .arg(cosas)
                                              .arg(cosas == 1 ? "cosa" : "cosas", dichas.join("; "))});
        }
        const nucleo::Conversacion &charla = j_.partida().conversacion();
        if (j_.mensajes()->items() != mensajes_) {
            mensajes_ = j_.mensajes()->items();
            const QString quien =
                charla.enCurso() ? quienDice(j_.partida().mundo(), *charla.charla(), charla.paso()) : QString();
            if (!mensajes_.isEmpty())
                esperado.push_back({"mensajes", quien + mensajes_.join('\n')});
        }
        for (const QString &o : j_.inventario()->items())
            if (!objetos_.contains(o))
                esperado.push_back({"inventario", "Ahora tienes: " + o});
        objetos_ = j_.inventario()->items();
        if (std::exchange(enCharla_, charla.enCurso()) && !enCharla_)
            esperado.push_back({"mensajes", "Fin de la conversación"});
        if (p_.terminada && !fin_) {
            fin_ = true;
            esperado.push_back({"YasTa", p_.finDelJuego().texto()});
        }
    }
    LoOido oido, esperado;

private:
    Programa &p_;
    Piloto &j_;
    QString frase_;
    int pantalla_ = 0;
    QStringList mensajes_, objetos_;
    bool enCharla_ = false;
    bool fin_ = false;
};

}  // namespace

class Anuncios : public QObject {
    Q_OBJECT

private slots:
    // The whole case, the solver's plan played by clicks; after each click
    // what shows is what was heard, every conversation's lines among it.
    void todaLaTrama() {
        const analisis::Solucion solucion(contenido::mundo());
        Programa p;
        Piloto &j = p.juego();  // loaded: its opening message is on its way
        Oyente oyente(p);
        p.menu().show();
        clic(p.menu().botonJugar);
        QVERIFY(QTest::qWaitForWindowExposed(j.ventana()));
        procesar();
        oyente.mirar();
        QCOMPARE(oyente.oido, oyente.esperado);
        QCOMPARE(oyente.oido.size(), 2);  // where he is with the things there, and the opening message
        Reproductor yo(p, j, Reproductor::Manos::Raton);
        yo.trasCadaPaso = [&] {
            oyente.mirar();
            QCOMPARE(oyente.oido, oyente.esperado);
        };
        int conversaciones = 0;
        yo.trasCadaAccion = [&](const analisis::Accion &a) {
            if (!a.charla)
                return;
            const nucleo::Charla *c = nucleo::charlaPara(j.partida().mundo(), a.frase);
            QVERIFY(c);
            const QList<QStringList> pasos = guion(j.partida().mundo(), a.frase);
            for (int paso = 1; paso <= int(pasos.size()); ++paso)  // each step's lines, with who says them
                if (!pasos[paso - 1].isEmpty())
                    QVERIFY(oyente.oido.contains(
                        {"mensajes", quienDice(j.partida().mundo(), *c, paso) + pasos[paso - 1].join('\n')}));
            QVERIFY(oyente.oido.contains({"mensajes", "Fin de la conversación"}));
            ++conversaciones;
        };
        yo.jugar(solucion);
        QVERIFY(p.terminada);
        const std::vector<analisis::Accion> plan = solucion.plan();
        QVERIFY(conversaciones > 0);
        QCOMPARE(conversaciones,
                 std::count_if(plan.begin(), plan.end(), [](const analisis::Accion &a) { return a.charla; }));
        QCOMPARE(oyente.oido.value(oyente.oido.size() - 2), std::pair(QString("frase"), plan.back().frase));
        QCOMPARE(oyente.oido.last(), std::pair(QString("YasTa"), p.finDelJuego().texto()));
        QCOMPARE(oyente.oido, oyente.esperado);
    }

    // A reader that asks the controls after a command gets the sentence and the answer.
    void valoresTrasUnaOrden() {
        Programa p;
        Piloto &j = p.jugar();
        Jugador yo(p, j);
        const nucleo::Pantalla *pantallaInicial = j.partida().mundo().pantalla(pantalla(j));
        QVERIFY(pantallaInicial && !pantallaInicial->cosas.empty());
        const QString cosa = QString::fromUtf8(pantallaInicial->cosas.front().nombre);
        yo.verbo("Mirar");
        yo.cosa(cosa);
        procesar();
        QVERIFY(j.mensajes()->count() > 0);
        QAccessibleInterface *mensajes = accesible(j.mensajes());
        QAccessibleInterface *frase = accesible(j.frase());
        QVERIFY(mensajes && frase);
        QCOMPARE(mensajes->text(QAccessible::Name), QString("Mensajes"));
        QCOMPARE(mensajes->text(QAccessible::Description), j.mensajes()->items().join('\n'));
        QCOMPARE(frase->text(QAccessible::Name), QString("Frase"));
        QCOMPARE(frase->text(QAccessible::Description), "Mirar " + cosa);

        // A verb clears the answer: nothing stale is read.
        yo.verbo("Usar");
        procesar();
        QCOMPARE(mensajes->text(QAccessible::Description), QString());
        QCOMPARE(frase->text(QAccessible::Description), j.frase()->caption());
    }

    // The same answer twice is heard twice, and its lines once, together.
    void unaVezPorRespuesta() {
        Programa p;
        Piloto &j = p.jugar();
        procesar();
        Oyente oyente(p);
        for (int vez = 0; vez < 2; ++vez) {
            decir(j, "Mirar Placa");
            procesar();
        }
        QVERIFY(j.mensajes()->count() > 0);
        const std::pair<QString, QString> respuesta{"mensajes", j.mensajes()->items().join('\n')};
        QCOMPARE(oyente.oido, (LoOido{{"frase", "Mirar Placa"}, respuesta, respuesta}));
    }

    void escena_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("conMuerto");
        const nucleo::Mundo &m = contenido::mundo();
        for (int n = 1; n <= int(m.pantallas.size()); ++n)
            QTest::addRow("pantalla %d", n) << n << false;
        for (const nucleo::Pantalla &p : m.pantallas)
            for (const nucleo::Orden &o : p.ordenes)
                if (o.pantalla && o.conMuerto)
                    QTest::addRow("pantalla %d con el muerto", o.pantalla) << o.pantalla << true;
    }
    // Each thing of the screen on show is a named child of the scene, inside
    // it, left to right; the scene is named for the place. Each child can take
    // the focus and be pressed: the press names it as a click at it would.
    void escena() {
        QFETCH(int, numero);
        QFETCH(bool, conMuerto);
        Programa p;
        Piloto &j = p.jugar();
        j.partida().situar(j.partida().situacion().en(numero));
        j.partida().mostrar(nucleo::Mando::Muerto, conMuerto);
        j.partida().verDetective(false);
        QStringList nombres;
        for (const nucleo::Cosa &c : j.partida().mundo().pantalla(numero)->cosas)
            nombres << QString::fromUtf8(c.nombre);
        if (conMuerto)
            nombres << QString::fromUtf8(j.partida().mundo().muerto.nombre);

        QAccessibleInterface *escena = accesible(j.escena());
        QVERIFY(escena);
        QCOMPARE(escena->text(QAccessible::Name), QString::fromUtf8(j.partida().mundo().pantalla(numero)->lugar));
        QCOMPARE(escena->childCount(), nombres.size());
        const QRect dentro = escena->rect();
        QVERIFY(!dentro.isEmpty());
        QStringList hijos;
        int antes = -1;
        for (int i = 0; i < nombres.size(); ++i) {
            QAccessibleInterface *cosa = escena->child(i);
            QVERIFY(cosa && cosa->isValid());
            const QString nombre = cosa->text(QAccessible::Name);
            hijos << nombre;
            QCOMPARE(nombre, j.partida().cosas()[size_t(i)].nombre);
            QCOMPARE(cosa->role(), QAccessible::Graphic);
            QCOMPARE(cosa->parent(), escena);
            QCOMPARE(escena->indexOfChild(cosa), i);
            QVERIFY2(!cosa->rect().isEmpty() && dentro.contains(cosa->rect()), qPrintable(nombre));
            QVERIFY2(cosa->rect().left() + cosa->rect().right() >= antes, qPrintable(nombre));  // left to right
            antes = cosa->rect().left() + cosa->rect().right();
            QVERIFY(cosa->state().focusable);
            QVERIFY(!cosa->state().focused);
        }
        QVERIFY(!escena->child(int(nombres.size())));
        hijos.sort();
        nombres.sort();
        QCOMPARE(hijos, nombres);

        // Pressed through the accessibility interface, each is named, as a
        // click at it names it.
        for (int i = 0; i < escena->childCount(); ++i) {
            QAccessibleInterface *cosa = escena->child(i);
            QAccessibleActionInterface *acciones = cosa->actionInterface();
            QVERIFY(acciones);
            QCOMPARE(acciones->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            clic(verbo(j, "Mirar"));
            acciones->doAction(QAccessibleActionInterface::pressAction());
            procesar();
            QCOMPARE(j.frase()->caption(), "Mirar " + cosa->text(QAccessible::Name));
            QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled());  // he walks there
            QCOMPARE(pantalla(j), numero);
        }

        // The thing with the keyboard focus says so.
        j.inventario()->setFocus();
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Tab);
        QCOMPARE(j.cosaEnFoco(), 0);
        QVERIFY(escena->child(0)->state().focused);
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(!escena->child(0)->state().focused);
    }

    // The pictures that take clicks are buttons with the press action, and
    // pressing them does what a click does.
    void botonesDeDibujo() {
        Programa p;
        Piloto &j = p.jugar();
        procesar();
        auto pulsar = [](QWidget *w, std::function<void()> dentro = nullptr) {
            QAccessibleInterface *a = accesible(w);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY(a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            if (dentro)
                dentroDelModal(dentro);  // what the press opens comes after the call
            procesar();
        };
        for (size_t i = 0; i < j.verbos().size(); ++i) {
            pulsar(j.verbos()[i]);
            QCOMPARE(j.frase()->caption(), QString::fromUtf8(j.partida().mundo().verbos[i].prefijo));
        }
        pulsar(j.flechaIzquierda());
        QVERIFY(j.reloj(nucleo::Reloj::FlechaIzquierda).enabled());
        p.tiempo.avanzar(30000);
        QCOMPARE(pantalla(j), j.partida().mundo().pantalla(1)->atras.destino);
        j.partida().situar(j.partida().situacion().en(6));
        decir(j, "Hablar con D. Miguel");
        QVERIFY(!accesible(j.verbos()[0])
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));  // hidden: nothing to press
        pulsar(j.botonContinuar());
        QCOMPARE(j.partida().conversacion().paso(), 2);
        bool menu = false;
        j.partida().terminarConversacion();
        pulsar(j.botonMenu(), [&] {
            menu = p.menu().isVisible();
            p.menu().jugar();
        });
        QVERIFY(menu);
        QCOMPARE(accesible(j.muerto())->role(), accesible(j.detective())->role());  // pictures, no buttons
        QVERIFY(accesible(j.detective())->role() != QAccessible::Button);
    }

    // The end window's text is said as it opens.
    void ventanaFinal() {
        Programa p;
        Piloto &j = p.jugar();
        procesar();
        QList<std::pair<QWidget *, QString>> oido;
        j.oir([&](const prueba::Escuchado &a) { oido.push_back({a.control, a.texto}); });
        bool dichoAbierta = false;
        dentroDelModal([&] {
            procesar();
            dichoAbierta =
                p.finDelJuego().isVisible() && oido.contains({p.finDelJuego().ventana(), p.finDelJuego().texto()});
            clic(p.finDelJuego().botonFin);
        });
        // One sentence from the end, where the solver's plan stands.
        const AntesDelFin fin = antesDelFin(analisis::Solucion(j.partida().mundo()));
        j.partida().situar(fin.situacion);
        decir(j, fin.accion.frase);
        QVERIFY(p.terminada);
        QVERIFY(dichoAbierta);
        QVERIFY(p.finDelJuego().texto().contains(p.finDelJuego().epilogo->caption()));
    }

    // The game's boxes read out: their title and their whole text.
    void cajas_data() {
        QTest::addColumn<bool>("ayuda");
        QTest::newRow("F1") << true;
        QTest::newRow("Historia") << false;
    }
    void cajas() {
        QFETCH(bool, ayuda);
        Programa p;
        Piloto &j = p.jugar();
        QString titulo, texto, valor, hijo;
        QAccessible::Role rol = QAccessible::NoRole;
        dentroDelModal([&] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caja)
                return;
            texto = caja->text();
            QAccessibleInterface *a = accesible(caja);
            if (a) {
                rol = a->role();
                titulo = a->text(QAccessible::Name);
                valor = a->text(QAccessible::Value);
                for (int i = 0; i < a->childCount(); ++i)
                    if (a->child(i)->text(QAccessible::Name) == texto)
                        hijo = texto;
            }
            caja->button(QMessageBox::Ok)->click();
        });
        if (ayuda) {
            j.mostrarTeclas();
        } else {
            p.menu().show();
            p.menu().contarHistoria();
        }
        QVERIFY(!texto.isEmpty());
        QCOMPARE(texto, ayuda ? contenido::ayuda(j.partida().mundo().verbos) : QString::fromUtf8(contenido::historia));
        QCOMPARE(rol, QAccessible::AlertMessage);
        QCOMPARE(titulo, ayuda ? QString(contenido::titulo) : QString("Histoia"));
        QCOMPARE(valor, texto);
        QCOMPARE(hijo, texto);
    }
};

TELMURCIO_TEST_MAIN(Anuncios)
#include "tst_anuncios.moc"
