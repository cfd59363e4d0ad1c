// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game won by following only the hints, through the real window and
// real keys: F3 until a hint tells the whole next action, that action done by
// keys as a player reads it, and again, until the end window. Every hint is
// shown alone in the message list and heard as an answer.
#include "apoyo/apoyo.h"
#include "apoyo/plan.h"
#include "apoyo/teclado.h"
#include "core/alcance.h"
#include "core/interprete.h"

#include <optional>

using namespace prueba;

namespace {

// What fills the %1 of a template in a text made from it; none when the text
// was not made from it.
std::optional<QString> hueco(const char *plantilla, const QString &texto) {
    const QString t = QString::fromUtf8(plantilla);
    const qsizetype k = t.indexOf(QLatin1String("%1"));
    const QString antes = t.left(k), despues = t.mid(k + 2);
    if (k < 0 || texto.size() <= t.size() - 2 || !texto.startsWith(antes) || !texto.endsWith(despues))
        return std::nullopt;
    return texto.mid(antes.size(), texto.size() - antes.size() - despues.size());
}

// The action a hint tells whole, as a player reads it where the game stands:
// the arrow that leads to the place it names, or the sentence, built from the
// verbs and what clicks name there. None for a hint that tells less.
std::optional<nucleo::Accion> leer(const Piloto &j, const QString &texto) {
    const nucleo::Partida &partida = j.partida();
    const nucleo::Mundo &m = partida.mundo();
    const int aqui = pantalla(j);
    const nucleo::Pantalla *p = m.pantalla(aqui);
    for (const auto &[plantilla, lado, salida] : {std::tuple{m.pistas.derecha, nucleo::Lado::Derecha, &p->adelante},
                                                  std::tuple{m.pistas.izquierda, nucleo::Lado::Izquierda, &p->atras}}) {
        const std::optional<QString> lugar = hueco(plantilla, texto);
        const nucleo::Pantalla *destino = m.pantalla(salida->destino);
        if (lugar && destino && *lugar == QString::fromUtf8(destino->lugar))
            return nucleo::Accion{
                .tipo = nucleo::Accion::Tipo::Flecha, .lado = lado, .desde = aqui, .hasta = salida->destino};
    }
    const std::optional<QString> frase = hueco(m.pistas.frase, texto);
    if (!frase)
        return std::nullopt;
    const bool muerto = j.muerto()->visible();
    std::vector<nucleo::Nombrable> nombres = nucleo::cosasClicables(m, aqui, muerto);
    if (muerto)
        nombres.push_back({QString::fromUtf8(m.muerto.nombre), true, false, nucleo::Origen::Muerto});
    for (const QString &o : partida.estado().objetos.nombres())
        nombres.push_back({o, true, false, nucleo::Origen::Objeto});
    for (const nucleo::Construida &c : nucleo::construir(m.verbos, nombres, frase->toUpper())) {
        if (c.frase != *frase)
            continue;
        // What the game will make of it, so that the conversation is clicked
        // through and the end window waited for.
        const nucleo::Orden *o = nucleo::ordenPara(m, c.frase, partida.estado());
        return nucleo::Accion{.verbo = c.verbo,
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

class Pistas : public QObject {
    Q_OBJECT

private slots:
    // From the menu to the end window by keys, doing only what the hints say.
    void soloConPistas() {
        Programa p;
        EventosDeRaton raton;
        Primero &menu = p.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        for (int k = 0; k < 16 && QApplication::focusWidget() != menu.botonJugar; ++k)
            tecla(Qt::Key_Tab);
        tecla(Qt::Key_Return);
        Piloto &j = p.juego();
        QVERIFY(QTest::qWaitForWindowActive(j.ventana()));
        procesar();
        QList<std::pair<QString, QString>> oido;
        j.anunciador().alAnunciar = [&](const Anunciador::Anuncio &a) {
            oido.push_back({a.control->objectName(), a.texto});
        };
        Reproductor yo(p, j, Reproductor::Manos::Teclado);
        int acciones = 0, pistas = 0;
        while (!p.terminada && acciones < 200) {
            std::optional<nucleo::Accion> siguiente;
            for (int vez = 0; vez < 3 && !siguiente; ++vez) {
                oido.clear();
                QVERIFY(tecla(Qt::Key_F3));
                procesar();
                ++pistas;
                const QStringList mensajes = j.mensajes()->items();
                QCOMPARE(mensajes.size(), 1);
                QCOMPARE(oido, (QList<std::pair<QString, QString>>{{"mensajes", mensajes.front()}}));
                siguiente = leer(j, mensajes.front());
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
};

TELMURCIO_TEST_MAIN(Pistas)
#include "tst_pistas.moc"
