// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game won by following only the hints, through the real window and
// real keys: F3 until a hint tells the whole next action, that action done by
// keys as a player reads it, and again, until the end window. Every hint is
// shown alone in the message list, a line for each of its lines, and heard as
// an answer. What a first-time
// player needs besides: what F1 and F3 do, on show in the menu and in the
// game from the start over nothing else; the place's name a moment on each
// arrival, the places the hints name; an item given below the rows on show
// scrolled into view with the choice unchanged, and its name whole where the
// list cuts it.
#include "analisis/alcance.h"
#include "apoyo/apoyo.h"
#include "apoyo/plan.h"
#include "apoyo/teclado.h"
#include "core/interprete.h"

#include <QRegularExpression>
#include <optional>

using namespace prueba;

namespace {

// What a control overlaps of the other controls on show in its window; empty for none.
QStringList tapados(const QWidget *control) {
    QStringList r;
    for (const QWidget *otro : control->window()->findChildren<QWidget *>())
        if (otro != control && otro->parentWidget() == control->parentWidget() &&
            otro->isVisibleTo(control->window()) && otro->geometry().intersects(control->geometry()))
            r << otro->objectName();
    return r;
}

// What fills the %1 and %2 of a template in a text made from it; none when
// the text was not made from it.
std::optional<QStringList> huecos(const char *plantilla, const QString &texto) {
    QString patron = QRegularExpression::escape(QString::fromUtf8(plantilla));
    patron.replace(QLatin1String("\\%1"), QLatin1String("(.+)")).replace(QLatin1String("\\%2"), QLatin1String("(.+)"));
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::anchoredPattern(patron), QRegularExpression::DotMatchesEverythingOption)
            .match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    QStringList r = m.capturedTexts();
    r.removeFirst();
    return r;
}

// The action a hint tells whole, as a player reads it where the game stands:
// the arrow it says to take first, the door's sentence it says to say first,
// or the sentence, built from the verbs and what clicks name there. None for
// a hint that tells less.
std::optional<analisis::Accion> leer(const Piloto &j, const QString &texto) {
    const nucleo::Partida &partida = j.partida();
    const nucleo::Mundo &m = partida.mundo();
    const int aqui = pantalla(j);
    const nucleo::Pantalla *p = m.pantalla(aqui);
    for (const auto &[plantilla, lado, salida] : {std::tuple{m.pistas.derecha, nucleo::Lado::Derecha, &p->adelante},
                                                  std::tuple{m.pistas.izquierda, nucleo::Lado::Izquierda, &p->atras}})
        if (huecos(plantilla, texto) && salida->destino)
            return analisis::Accion{
                .tipo = analisis::Accion::Tipo::Flecha, .lado = lado, .desde = aqui, .hasta = salida->destino};
    std::optional<QStringList> frase = huecos(m.pistas.puerta, texto);
    if (!frase)
        frase = huecos(m.pistas.frase, texto);
    if (!frase)
        return std::nullopt;
    const bool muerto = j.muerto()->visible();
    std::vector<analisis::Nombrable> nombres = analisis::cosasClicables(m, aqui, muerto);
    if (muerto)
        nombres.push_back({QString::fromUtf8(m.muerto.nombre), true, false, analisis::Origen::Muerto});
    for (const QString &o : partida.estado().objetos.nombres())
        nombres.push_back({o, true, false, analisis::Origen::Objeto});
    for (const analisis::Construida &c : analisis::construirFrases(m.verbos, nombres, frase->front().toUpper())) {
        if (c.frase != frase->front())
            continue;
        // What the game will make of it, so that the conversation is clicked
        // through and the end window waited for.
        const nucleo::Orden *o = nucleo::ordenPara(m, c.frase, partida.estado());
        return analisis::Accion{.verbo = c.verbo,
                                .nombres = c.nombres,
                                .frase = c.frase,
                                .desde = aqui,
                                .hasta = o && o->pantalla ? o->pantalla : aqui,
                                .charla = o && o->charla,
                                .gana = o && o->gana,
                                .orden = o};
    }
    return std::nullopt;
}

}  // namespace

class JugarConPistas : public QObject {
    Q_OBJECT

private slots:
    // F3 at each step of the plan's first conversation: the step's lines stay
    // as they are, in their speaker's colour, and within the list's rows; a
    // screen reader hears the hint aside.
    void enUnaCharla() {
        Programa p;
        Piloto &j = p.jugar();
        const nucleo::Mundo &m = j.partida().mundo();
        const analisis::Solucion solucion(m);
        std::optional<analisis::Accion> charla;
        for (const analisis::Accion &a : solucion.plan()) {
            if (a.charla) {
                charla = a;
                break;
            }
            Reproductor(p, j, Reproductor::Manos::Raton).hacer(a);
        }
        QVERIFY(charla);
        decir(j, charla->frase);
        procesar();
        QStringList oido;
        j.oir([&](const Escuchado &e) { oido << e.texto; });
        int rojos = 0;
        while (j.partida().conversacion().enCurso()) {
            const QStringList lineas = j.mensajes()->items();
            const QColor color = j.mensajes()->foreColor();
            rojos += color == QColor(255, 0, 0);
            oido.clear();
            tecla(Qt::Key_F3);
            procesar();
            QCOMPARE(j.mensajes()->items(), lineas);
            QCOMPARE(j.mensajes()->foreColor(), color);
            QVERIFY(oido.contains(QString::fromUtf8(m.pistas.charla)));
            clic(j.botonContinuar());
            procesar();
        }
        QVERIFY(rojos > 0);  // the other speaker's steps among them
        j.oir(nullptr);
    }

    // From the menu to the end window by keys, doing only what the hints say.
    void soloConPistas() {
        Programa p;
        EventosDeRaton raton;
        const Menu menu = p.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(menu.ventana()));
        for (int k = 0; k < 16 && QApplication::focusWidget() != menu.botonJugar; ++k)
            tecla(Qt::Key_Tab);
        tecla(Qt::Key_Return);
        Piloto &j = p.juego();
        QVERIFY(QTest::qWaitForWindowActive(j.ventana()));
        procesar();
        QList<std::pair<QString, QString>> oido;
        j.oir([&](const prueba::Escuchado &a) { oido.push_back({a.control->objectName(), a.texto}); });
        Reproductor yo(p, j, Reproductor::Manos::Teclado);
        int acciones = 0, pistas = 0;
        while (!p.terminada && acciones < 200) {
            std::optional<analisis::Accion> siguiente;
            for (int vez = 0; vez < 3 && !siguiente; ++vez) {
                oido.clear();
                QVERIFY(tecla(Qt::Key_F3));
                procesar();
                ++pistas;
                const QString mensajes = j.mensajes()->items().join(u'\n');
                QCOMPARE(oido, (QList<std::pair<QString, QString>>{{"mensajes", mensajes}}));
                siguiente = leer(j, mensajes);
            }
            QVERIFY2(siguiente, "three hints and no whole action");
            yo.hacer(*siguiente);
            if (QTest::currentTestFailed())
                return;
            ++acciones;
        }
        QVERIFY(p.terminada);
        QCOMPARE(raton.cuantos, 0);
        qInfo("won in %d actions, with %d hints", acciones, pistas);
    }

    // The menu and the game, as a player first sees them, tell what F1 and F3
    // do, over nothing else; a screen reader hears it with the game window's name.
    void ayudaALaVista() {
        Programa p;
        const Menu menu = p.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.ventana()));
        const Piloto &j = p.jugar();
        const std::pair<QWidget *, const tk::Etiqueta *> ayudas[] = {{menu.ventana(), menu.ayuda},
                                                                     {j.ventana(), j.ayuda()}};
        for (const auto &[ventana, ayuda] : ayudas) {
            QVERIFY(ayuda->isVisibleTo(ventana));
            QVERIFY(ayuda->caption().contains(QLatin1String("F1")) && ayuda->caption().contains(QLatin1String("F3")));
            QVERIFY(ventana->rect().contains(ayuda->geometry()));
            QCOMPARE(tapados(ayuda), QStringList());
        }
        QString dicho = j.ayuda()->caption();
        dicho.replace(u'\n', QStringLiteral(". ")) += u'.';
        QCOMPARE(QAccessible::queryAccessibleInterface(j.ventana())->text(QAccessible::Description), dicho);
    }

    // Along the whole plan, at every moment, however long he stays: the
    // place's name (the one the hints use) shows, over nothing else.
    void lugarAlLlegar() {
        Programa p;
        Piloto &j = p.jugar();
        tk::Etiqueta *lugar = j.lugar();
        const nucleo::Mundo &m = j.partida().mundo();
        const std::vector<analisis::Accion> plan = analisis::Solucion(m).plan();
        QSet<int> vistas;
        for (size_t k = 0; k + 1 < plan.size(); ++k) {
            vistas << pantalla(j);
            QVERIFY(lugar->isVisible());
            QCOMPARE(lugar->caption(), QString::fromUtf8(m.pantalla(pantalla(j))->lugar));
            QCOMPARE(tapados(lugar), QStringList());
            p.tiempo.avanzar(60000);
            QVERIFY(lugar->isVisible());
            Reproductor(p, j, Reproductor::Manos::Raton).hacer(plan[k]);
        }
        QVERIFY(vistas.size() > 5);
    }

    // Every item the plan gives, with every other item the content gives
    // held from the start: shown at once, below the rows on show too, with
    // the chosen item as it was; a name the list cuts shows whole where the
    // pointer rests and is heard whole.
    void objetoALaVista() {
        Programa p;
        Piloto &j = p.jugar();
        const nucleo::Mundo &m = j.partida().mundo();
        const analisis::Solucion solucion(m);
        QSet<QString> delPlan;
        for (const analisis::Accion &a : solucion.plan())
            if (a.orden && a.orden->dar)
                delPlan << QString::fromUtf8(a.orden->dar);
        for (const nucleo::Charla &c : m.charlas)
            for (const nucleo::Paso &paso : c.pasos)
                if (paso.objeto)
                    delPlan << QString::fromUtf8(paso.objeto);
        nucleo::Situacion s = j.partida().situacion();
        std::vector<const std::vector<nucleo::Orden> *> tablas{&m.globales};
        for (const nucleo::Pantalla &pantalla : m.pantallas)
            tablas.push_back(&pantalla.ordenes);
        for (const std::vector<nucleo::Orden> *ordenes : tablas)
            for (const nucleo::Orden &o : *ordenes)
                if (o.dar && !delPlan.contains(QString::fromUtf8(o.dar)) &&
                    !s.objetos.contains(QString::fromUtf8(o.dar)))
                    s.objetos << QString::fromUtf8(o.dar);
        j.partida().situar(s);
        tk::Lista *inventario = j.inventario();
        inventario->setCurrentRow(0);
        const QString elegido = inventario->itemText(0);
        int debajo = 0, cortados = 0;
        const std::vector<analisis::Accion> plan = solucion.planDesde(j.partida().situacion());
        QVERIFY(!plan.empty());
        for (size_t k = 0; k + 1 < plan.size(); ++k) {
            const QStringList antes = inventario->items();
            const analisis::Accion &a = plan[k];
            if (a.tipo == analisis::Accion::Tipo::Flecha) {
                j.partida().cruzar(a.lado);
            } else {
                QStringList nombres;
                for (const analisis::Nombrable &n : a.nombres)
                    nombres << n.nombre;
                j.partida().decir(a.verbo, nombres);
                while (j.partida().conversacion().enCurso())
                    j.partida().continuar();
            }
            procesar();
            QCOMPARE(inventario->itemText(inventario->listIndex()), elegido);
            if (inventario->count() == 0 || antes.contains(inventario->itemText(inventario->count() - 1)))
                continue;
            const QListWidgetItem *ultimo = inventario->item(inventario->count() - 1);
            const QRect fila = inventario->visualItemRect(ultimo);
            QVERIFY(fila.top() >= 0 && fila.bottom() <= inventario->viewport()->rect().bottom());
            debajo += inventario->visualItemRect(inventario->item(0)).top() < 0;
            // Cut: its row is wider than the list (the row takes its text's width).
            const QString nombre = ultimo->text();
            QCOMPARE(QAccessible::queryAccessibleInterface(inventario)
                         ->child(inventario->count() - 1)
                         ->text(QAccessible::Name),
                     nombre);
            if (fila.width() > inventario->viewport()->width()) {
                ++cortados;
                QCOMPARE(ultimo->toolTip(), nombre);
            }
        }
        QVERIFY(debajo > 0);
        QVERIFY(cortados > 0);
    }
};

TELMURCIO_TEST_MAIN(JugarConPistas)
#include "tst_pistas.moc"
