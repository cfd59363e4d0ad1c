// SPDX-License-Identifier: GPL-3.0-or-later
// Hints. On the real game, at the start, mid-plot, mid-way to a place two
// screens on and after each conversation of the solver's plan, the three
// steps say what the templates make of what is to be done next (the plan's
// first action that does more than travel) and of the way there; along the
// whole plan a hint asked again says more, a new item or story flag starts
// again at the first step and a screen seen on the way does not; a hint
// leaves the game and a sentence half built as they were; during a
// conversation it says that comes first, once a step. From every run of
// travel in the plan, the first level says the way to a place not seen yet,
// and the step aimed at holds wherever the detective walks until it is done.
// A small world of this
// test's own, with a dead end, is told in its own words.
#include "analisis/pista.h"
#include "analisis/revision.h"
#include "analisis/solucion.h"
#include "content/contenido.h"
#include "core/clave.h"
#include "core/mundo_de_ensayo.h"
#include "core/partida.h"
#include "core/partida_de_ensayo.h"
#include "jugada.h"

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace analisis;
using namespace nucleo;

namespace {

// A game of the rules, its window remembering what it was told.
struct PartidaConPistas : prueba::PartidaDeEnsayo {
    explicit PartidaConPistas(const Mundo &m) : PartidaDeEnsayo(m), pistas(m) {}
    Pistas pistas;
    Pista pedirPista() { return pistas.pedir(partida); }
    // The screens seen in this game, as the window was told of them.
    QSet<int> vistas() const { return {vista.lugares.begin(), vista.lugares.end()}; }
};

QString texto(const Accion &a) {
    if (a.tipo == Accion::Tipo::Frase)
        return a.frase;
    return QStringLiteral("%1 %2").arg(a.lado == Lado::Derecha ? "→" : "←").arg(a.hasta);
}

QString lugar(const Mundo &m, int n) { return QString::fromUtf8(m.pantalla(n)->lugar); }

// The plan's first action after which more than the screen has changed (an
// item, a story flag, the end), played from `desde`: what is to be done.
size_t aHacer(const Mundo &m, const Situacion &desde, const std::vector<Accion> &plan);

// The three hints where the plan from there is `plan`, as the world's
// templates say them: where what is to be done is done (there already: the
// last thing of the scene it names, or the items held when it names only
// items), the things it names, and its whole sentence, after the way to take
// next when it is done elsewhere.
QStringList esperadas(const Mundo &m, const std::vector<Accion> &plan, const Situacion &ahora,
                      const QSet<int> &vistas) {
    const TextosDePista &t = m.pistas;
    auto con = [](const char *plantilla) { return QString::fromUtf8(plantilla); };
    const size_t k = aHacer(m, ahora, plan);
    const Accion &siguiente = plan.front(), &frase = plan[k];
    QString donde = con(t.volver).arg(lugar(m, frase.desde));
    if (!vistas.contains(frase.desde) && siguiente.tipo == Accion::Tipo::Frase)
        donde = con(t.irPuerta).arg(lugar(m, frase.desde), siguiente.frase);
    else if (!vistas.contains(frase.desde))
        donde = con(siguiente.lado == Lado::Derecha ? t.irDerecha : t.irIzquierda).arg(lugar(m, frase.desde));
    if (frase.desde == ahora.pantalla) {
        donde = con(t.encima);
        for (const Nombrable &n : frase.nombres)
            if (n.origen != Origen::Objeto)
                donde = con(t.fijarse).arg(n.nombre);
    }
    const QString que = frase.nombres.size() == 1 ? con(t.una).arg(frase.nombres[0].nombre)
                                                  : con(t.dos).arg(frase.nombres[0].nombre, frase.nombres[1].nombre);
    QString todo = con(t.frase).arg(frase.frase);
    if (k > 0 && siguiente.tipo == Accion::Tipo::Frase)
        todo = con(t.puerta).arg(siguiente.frase, frase.frase);
    else if (k > 0)
        todo = con(siguiente.lado == Lado::Derecha ? t.derecha : t.izquierda).arg(frase.frase);
    return {donde, que, todo};
}

// Items held and story flags set: what counts as progress.
QSet<QString> logros(const Situacion &s) {
    QSet<QString> r;
    for (const QString &o : s.objetos)
        r << QStringLiteral("objeto ") + o.toUpper();
    for (const QString &m : s.marcas)
        r << QStringLiteral("marca ") + m;
    return r;
}

size_t aHacer(const Mundo &m, const Situacion &desde, const std::vector<Accion> &plan) {
    PartidaConPistas mesa(m);
    mesa.partida.situar(desde);
    for (size_t k = 0; k < plan.size(); ++k) {
        const QSet<QString> antes = logros(mesa.partida.situacion());
        prueba::hacer(mesa.partida, plan[k]);
        if (logros(mesa.partida.situacion()) != antes || mesa.vista.fines > 0)
            return k;
    }
    return plan.size() - 1;
}

// What a hint must leave as it was.
struct Intacto {
    QString situacion, frase, fraseALaVista;
    bool espera;
    QSet<int> encendidos;
    QStringList objetos;
    bool charla;
    int paso;
    bool operator==(const Intacto &) const = default;
};
Intacto foto(const PartidaConPistas &mesa) {
    const Partida &p = mesa.partida;
    return {p.situacion().clave(), p.frase().texto(),  mesa.vista.textoFrase,      p.frase().espera(),
            mesa.vista.encendidos, mesa.vista.objetos, p.conversacion().enCurso(), p.conversacion().paso()};
}

// The next thing of a sentence named as a click names it: an item in the
// inventory, the corpse's control, or a thing of the scene where a click names it.
void nombrar(Partida &p, const Nombrable &n) {
    switch (n.origen) {
    case Origen::Objeto: p.elegirObjeto(int(p.estado().objetos.nombres().indexOf(n.nombre))); return;
    case Origen::Muerto: p.pulsarMuerto(); return;
    case Origen::Cosa:
        for (const CosaEnEscena &c : p.cosas())
            if (c.nombre == n.nombre && !c.muerto) {
                p.pulsarEscena({c.x, c.y});
                return;
            }
        QFAIL(qPrintable(n.nombre));
    }
}

// The tests' small world, its hints in words of this test's own (the
// arrows' in two lines), and a dead end: the key given back before the cellar
// is open loses the case.
Mundo propio() {
    Mundo m = prueba::mundoDeEnsayo();
    m.pistas.irDerecha = "Ir a %1,\npor la derecha.";
    m.pistas.irIzquierda = "Ir a %1,\npor la izquierda.";
    m.pistas.irPuerta = "Ir a %1, por %2.";
    m.pistas.volver = "Volver a %1.";
    m.pistas.fijarse = "Ahí: %1.";
    m.pistas.dos = "Con %1 y %2.";
    m.pistas.frase = "Haz: %1.";
    m.pistas.derecha = "Derecha,\nluego %1.";
    m.pistas.izquierda = "Izquierda,\nluego %1.";
    m.pistas.charla = "Antes, la charla.";
    m.pistas.perdida = "Perdido.";
    m.pantallas[prueba::ensayo::kParque - 1].ordenes.push_back(
        {.claves = {"USAR LLAVE CON VECINO"}, .lineas = {"Se la queda."}, .quitar = "Llave", .sinSalida = true});
    return m;
}

// Done as a player does it: "→" and "←" the arrows, anything else a sentence.
void hacer(Partida &p, const QString &que) {
    const int antes = p.estado().pantalla;
    if (que == QStringLiteral("→") || que == QStringLiteral("←")) {
        p.cruzar(que == QStringLiteral("→") ? Lado::Derecha : Lado::Izquierda);
        QVERIFY(p.estado().pantalla != antes);
        return;
    }
    const Partes partes = partir(p.mundo().verbos, que);
    QVERIFY(partes.verbo >= 0);
    p.decir(partes.verbo, partes.nombres);
}

// The nice value of each thread of this process.
QList<int> prioridades() {
    QList<int> r;
    const QDir tareas(QStringLiteral("/proc/self/task"));
    for (const QString &t : tareas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tareas.filePath(t + QStringLiteral("/stat")));
        if (!f.open(QIODevice::ReadOnly))
            continue;  // ended since
        const QByteArray s = f.readAll();
        r << s.mid(s.lastIndexOf(')') + 2).split(' ').value(16).toInt();  // field 19
    }
    return r;
}

// The same step: the same sentence on the same screen.
bool mismo(const Accion &a, const Accion &b) { return a.tipo == b.tipo && a.desde == b.desde && a.frase == b.frase; }

// The solver's situation where a game stands.
int nodo(const Solucion &s, const Situacion &x) {
    for (int n = 0; n < s.estados(); ++n)
        if (s.situacion(n).clave() == x.clave())
            return n;
    return -1;
}

// Every situation travel alone reaches from node `desde`, nearest first,
// with the shortest way there.
std::vector<std::pair<int, std::vector<Accion>>> porViajes(const Solucion &s, int desde) {
    std::vector<std::pair<int, std::vector<Accion>>> r{{desde, {}}};
    QSet<int> vistos{desde};
    for (size_t i = 0; i < r.size(); ++i)
        for (const Solucion::Transicion &t : s.pasos(r[i].first))
            if (esViaje(t.accion) && !vistos.contains(t.destino)) {
                vistos << t.destino;
                std::vector<Accion> camino = r[i].second;
                camino.push_back(t.accion);
                r.push_back({t.destino, camino});
            }
    return r;
}

// A first level that names a place elsewhere names one seen already, or one
// not seen yet with the way to take first from here: the hint's next action,
// an arrow or a door of this screen.
void primerNivel(const Mundo &m, const Pista &p, const Situacion &ahora, const QSet<int> &vistas) {
    QCOMPARE(p.nivel, 1);
    QVERIFY(p.meta && p.accion);
    const int alli = p.meta->desde;
    if (alli == ahora.pantalla)
        return;
    const TextosDePista &t = m.pistas;
    auto con = [](const char *plantilla) { return QString::fromUtf8(plantilla); };
    if (vistas.contains(alli)) {
        QCOMPARE(p.texto, con(t.volver).arg(lugar(m, alli)));
        return;
    }
    const Accion &via = *p.accion;
    QVERIFY(esViaje(via));
    QCOMPARE(via.desde, ahora.pantalla);
    if (via.tipo == Accion::Tipo::Frase)
        QCOMPARE(p.texto, con(t.irPuerta).arg(lugar(m, alli), via.frase));
    else
        QCOMPARE(p.texto, con(via.lado == Lado::Derecha ? t.irDerecha : t.irIzquierda).arg(lugar(m, alli)));
}

}  // namespace

class PruebaPista : public QObject {
    Q_OBJECT

    const Mundo &mundo_ = contenido::mundo();
    std::unique_ptr<Solucion> solucion_;
    std::vector<Accion> plan_;
    std::vector<bool> viaje_;  // each action of the plan only travels: no item, flag or end comes of it

    // The plan's first `hechas` actions done by the rules.
    void jugarHasta(PartidaConPistas &mesa, size_t hechas) {
        for (size_t k = 0; k < hechas; ++k)
            prueba::hacer(mesa.partida, plan_[k]);
    }

private slots:
    void initTestCase() {
        solucion_ = std::make_unique<Solucion>(mundo_);
        QVERIFY(solucion_->ganable());
        plan_ = solucion_->plan();
        PartidaConPistas mesa(mundo_);
        for (const Accion &a : plan_) {
            const QSet<QString> antes = logros(mesa.partida.situacion());
            prueba::hacer(mesa.partida, a);
            viaje_.push_back(logros(mesa.partida.situacion()) == antes && mesa.vista.fines == 0);
        }
    }

    // The real game at the start, mid-plot, mid-way to a place two screens
    // on, after each of the plan's conversations and before its last action:
    // the hint asked four times says where, what, the whole next action, and
    // that again. Each is written alone, as an answer, and comes with the
    // plan's next action.
    void juegoReal_data() {
        QTest::addColumn<int>("hechas");  // the plan's actions done
        QTest::newRow("the start") << 0;
        QTest::newRow("mid-plot") << int(plan_.size() / 2);
        size_t enCamino = 1;
        while (enCamino + 1 < plan_.size() && !(viaje_[enCamino - 1] && viaje_[enCamino] && viaje_[enCamino + 1]))
            ++enCamino;
        QVERIFY(enCamino + 1 < plan_.size());
        QTest::newRow("mid-way, two screens to go") << int(enCamino);
        for (size_t k = 0; k < plan_.size(); ++k)
            if (plan_[k].charla)
                QTest::addRow("after \"%s\"", qPrintable(plan_[k].frase)) << int(k + 1);
        QTest::newRow("the winning sentence next") << int(plan_.size() - 1);
    }
    void juegoReal() {
        QFETCH(int, hechas);
        PartidaConPistas mesa(mundo_);
        jugarHasta(mesa, size_t(hechas));
        const std::vector<Accion> resto = solucion_->planDesde(mesa.partida.situacion());
        QCOMPARE(resto.size(), plan_.size() - size_t(hechas));
        const QStringList textos = esperadas(mundo_, resto, mesa.partida.situacion(), mesa.vistas());
        for (int vez = 1; vez <= 4; ++vez) {
            const Pista p = mesa.pedirPista();
            const int nivel = std::min(vez, 3);
            QCOMPARE(p.nivel, nivel);
            QCOMPARE(p.texto, textos[nivel - 1]);
            QCOMPARE(mesa.vista.lineas, p.texto.split(u'\n'));
            QVERIFY(p.accion);
            QCOMPARE(texto(*p.accion), texto(resto.front()));
        }
    }

    // The whole plan, with the hint asked 0 to 3 times before each action:
    // asked again with no progress it says more, up to the whole action;
    // an item or a story flag new to the game starts again at the first step,
    // a screen seen on the way does not. The game and the sentence stay as
    // they were, and the plan wins.
    void alLargoDelPlan() {
        PartidaConPistas mesa(mundo_);
        QSet<QString> logrado;
        int nivel = 0, vueltasAlPrimero = 0, sinAvance = 0;
        for (size_t k = 0; k < plan_.size(); ++k) {
            const QSet<QString> ahora = logros(mesa.partida.situacion());
            if (!logrado.contains(ahora)) {
                vueltasAlPrimero += nivel > 0;
                nivel = 0;
            } else if (nivel > 0) {
                ++sinAvance;
            }
            logrado += ahora;
            const std::vector<Accion> resto = solucion_->planDesde(mesa.partida.situacion());
            QCOMPARE(texto(resto.front()), texto(plan_[k]));
            const QStringList textos = esperadas(mundo_, resto, mesa.partida.situacion(), mesa.vistas());
            for (size_t vez = 0; vez < k % 4; ++vez) {
                const Intacto antes = foto(mesa);
                const Pista p = mesa.pedirPista();
                nivel = std::min(nivel + 1, 3);
                QCOMPARE(p.nivel, nivel);
                QCOMPARE(p.texto, textos[nivel - 1]);
                QCOMPARE(foto(mesa), antes);
            }
            prueba::hacer(mesa.partida, plan_[k]);
        }
        QCOMPARE(mesa.vista.fines, 1);
        QVERIFY(vueltasAlPrimero > 0);  // both cases met on the way
        QVERIFY(sinAvance > 0);
    }

    // Each way of two screens or more in the plan, walked after three hints:
    // on every screen of the way the hint stays at the whole step, with the
    // next arrow or door; once the step is done, the next hint starts again.
    void porElCamino_data() {
        QTest::addColumn<int>("desde");   // the plan's actions done before the way
        QTest::addColumn<int>("viajes");  // how many of them travel
        for (size_t k = 0; k < plan_.size(); ++k) {
            size_t n = 0;
            while (k + n < plan_.size() && viaje_[k + n])
                ++n;
            if (n >= 2 && (k == 0 || !viaje_[k - 1]))
                QTest::addRow("%s, after %d travels", qPrintable(plan_[k + n].frase), int(n)) << int(k) << int(n);
        }
    }
    void porElCamino() {
        QFETCH(int, desde);
        QFETCH(int, viajes);
        PartidaConPistas mesa(mundo_);
        jugarHasta(mesa, size_t(desde));
        for (int nivel = 1; nivel <= 3; ++nivel)
            QCOMPARE(mesa.pedirPista().nivel, nivel);
        for (int k = desde; k <= desde + viajes; ++k) {
            const std::vector<Accion> resto = solucion_->planDesde(mesa.partida.situacion());
            const Pista p = mesa.pedirPista();
            QCOMPARE(p.nivel, 3);
            QCOMPARE(p.texto, esperadas(mundo_, resto, mesa.partida.situacion(), mesa.vistas())[2]);
            QCOMPARE(texto(*p.accion), texto(plan_[size_t(k)]));
            prueba::hacer(mesa.partida, plan_[size_t(k)]);
        }
        if (mesa.vista.fines == 0)
            QCOMPARE(mesa.pedirPista().nivel, 1);
    }

    // From where each run of travel in the plan begins, the first hint
    // aims at a step elsewhere and says the way there. The detective then
    // walks to every situation travel alone reaches from there, each by the
    // shortest way from the last, asking at every screen: the step aimed at
    // stays. Then he follows the hints' next actions: they lead to it, where
    // whatever it names is on the screen or held; once done, the hint aims
    // at another step from its first level.
    void rumboFijo_data() {
        QTest::addColumn<int>("hechas");
        for (size_t k = 0; k < plan_.size(); ++k)
            if (esViaje(plan_[k]) && (k == 0 || !esViaje(plan_[k - 1])))
                QTest::addRow("%d done, then %s", int(k), qPrintable(texto(plan_[k]))) << int(k);
    }
    void rumboFijo() {
        QFETCH(int, hechas);
        PartidaConPistas mesa(mundo_);
        jugarHasta(mesa, size_t(hechas));
        const Pista primera = mesa.pedirPista();
        primerNivel(mundo_, primera, mesa.partida.situacion(), mesa.vistas());
        const Accion meta = *primera.meta;
        QVERIFY(meta.desde != mesa.partida.situacion().pantalla);
        const auto destinos = porViajes(*solucion_, nodo(*solucion_, mesa.partida.situacion()));
        for (const auto &[destino, camino] : destinos) {
            const auto rutas = porViajes(*solucion_, nodo(*solucion_, mesa.partida.situacion()));
            const auto ruta =
                std::find_if(rutas.begin(), rutas.end(), [&](const auto &r) { return r.first == destino; });
            QVERIFY(ruta != rutas.end());
            for (const Accion &a : ruta->second) {
                prueba::hacer(mesa.partida, a);
                const Pista p = mesa.pedirPista();
                QVERIFY(p.meta);
                QVERIFY2(mismo(*p.meta, meta), qPrintable(p.meta->frase + " / " + meta.frase));
            }
        }
        for (int paso = 0;; ++paso) {
            QVERIFY(paso < 20);
            const Pista p = mesa.pedirPista();
            QVERIFY(p.meta && p.accion);
            QVERIFY2(mismo(*p.meta, meta), qPrintable(p.meta->frase + " / " + meta.frase));
            if (mismo(*p.accion, meta)) {
                QCOMPARE(mesa.partida.situacion().pantalla, meta.desde);
                const QStringList llevo = mesa.partida.estado().objetos.nombres();
                for (const Nombrable &n : meta.nombres)
                    QVERIFY2(n.origen == Origen::Objeto
                                 ? llevo.contains(n.nombre, Qt::CaseInsensitive)
                                 : std::ranges::any_of(mesa.partida.cosas(),
                                                       [&](const CosaEnEscena &c) { return c.nombre == n.nombre; }),
                             qPrintable(n.nombre));
                prueba::hacer(mesa.partida, *p.accion);
                break;
            }
            prueba::hacer(mesa.partida, *p.accion);
        }
        if (mesa.vista.fines > 0)
            return;
        const Pista despues = mesa.pedirPista();
        primerNivel(mundo_, despues, mesa.partida.situacion(), mesa.vistas());
        QVERIFY(!mismo(*despues.meta, meta));
    }

    // The search begun ahead runs at the asker's priority, not below it (at
    // the lowest, a busy machine starves it and the first hint waits), and
    // gives the same hints as the one made when first asked; a game ended
    // while it runs stops it.
    void adelantada() {
        PartidaConPistas antes(mundo_), ahora(mundo_);
        const int hilos = int(prioridades().size()), propia = getpriority(PRIO_PROCESS, 0);
        antes.pistas.preparar();
        bool enMarcha = true;
        for (int vez = 0; vez < 100000 && enMarcha; ++vez) {
            const QList<int> cada = prioridades();
            enMarcha = cada.size() > hilos;
            for (const int p : cada)
                QCOMPARE(p, propia);
        }
        for (int vez = 0; vez < 3; ++vez)
            QCOMPARE(antes.pedirPista().texto, ahora.pedirPista().texto);
        Pistas(mundo_).preparar();
    }

    // A world whose play reaches more situations than the search ahead
    // explores is named by the content's check: its first hint would wait
    // for a whole search. The small world grows by story flags set in any
    // order, each by a sentence of its own (said again, it answers otherwise),
    // until it gets there.
    void masQueAdelante() {
        Mundo m = prueba::mundoDeEnsayo();
        static const char *const frases[][2] = {
            {"HABLAR CON FAROLA", "f1"}, {"COGER FAROLA", "f2"}, {"MENTIR A FAROLA", "f3"},
            {"HABLAR CON CARTEL", "f4"}, {"COGER CARTEL", "f5"}, {"MENTIR A CARTEL", "f6"},
            {"HABLAR CON PUERTA", "f7"}, {"COGER PUERTA", "f8"}, {"MENTIR A PUERTA", "f9"},
            {"HABLAR CON BANCO", "f10"}, {"COGER BANCO", "f11"}, {"MENTIR A BANCO", "f12"},
        };
        auto nombrado = [&] {
            const QStringList problemas = revisar(m, prueba::dibujosDeEnsayo());
            return std::ranges::any_of(problemas, [](const QString &p) {
                return p.startsWith(QLatin1String("partida: ")) && p.contains(QLatin1String("Pistas::kAdelante"));
            });
        };
        QVERIFY(!nombrado());
        for (const auto &[frase, marca] : frases) {
            const int n = QByteArray(frase).contains("BANCO") ? prueba::ensayo::kParque : prueba::ensayo::kCalle;
            std::vector<Orden> &ordenes = m.pantallas[size_t(n - 1)].ordenes;
            ordenes.insert(ordenes.begin(), Orden{.claves = {frase}, .lineas = {"Algo cambia."}, .marca = marca});
            ordenes.insert(ordenes.begin(), Orden{.claves = {frase}, .si = marca, .lineas = {"Ya está."}});
            const Solucion s(m);
            QVERIFY(s.completa());
            if (s.estados() > Pistas::kAdelante) {
                QVERIFY(nombrado());
                return;
            }
        }
        QFAIL("the world never outgrew the search ahead");
    }

    // The plan's first sentence of two things, with the first one named: the
    // hint leaves it half built, the verb lit; the second click completes it.
    void conFraseAMedias() {
        const auto k =
            size_t(std::find_if(plan_.begin(), plan_.end(), [](const Accion &a) { return a.nombres.size() == 2; }) -
                   plan_.begin());
        QVERIFY(k < plan_.size());
        const Accion &a = plan_[k];
        PartidaConPistas mesa(mundo_);
        jugarHasta(mesa, k);
        mesa.partida.elegirVerbo(a.verbo);
        nombrar(mesa.partida, a.nombres[0]);
        QVERIFY(mesa.partida.frase().espera());
        const Intacto antes = foto(mesa);
        const QStringList textos =
            esperadas(mundo_, solucion_->planDesde(mesa.partida.situacion()), mesa.partida.situacion(), mesa.vistas());
        for (int nivel = 1; nivel <= 3; ++nivel) {
            const Pista p = mesa.pedirPista();
            QCOMPARE(p.texto, textos[nivel - 1]);
            QCOMPARE(mesa.vista.lineas, p.texto.split(u'\n'));
            QCOMPARE(foto(mesa), antes);
        }
        nombrar(mesa.partida, a.nombres[1]);
        QCOMPARE(mesa.partida.frase().texto(), a.frase);
        QCOMPARE(solucion_->planDesde(mesa.partida.situacion()).size(), plan_.size() - k - 1);
    }

    // During each conversation of the plan: the hint says it must end first,
    // once a step, aside: the step's lines stay as they are, in the speaker's
    // colour; the conversation and the game go on as before.
    void enConversacion_data() {
        QTest::addColumn<int>("k");  // the action that starts it
        for (size_t k = 0; k < plan_.size(); ++k)
            if (plan_[k].charla)
                QTest::addRow("%s", qPrintable(plan_[k].frase)) << int(k);
    }
    void enConversacion() {
        QFETCH(int, k);
        PartidaConPistas mesa(mundo_);
        jugarHasta(mesa, size_t(k));
        prueba::hacer(mesa.partida, plan_[size_t(k)], false);
        const QString aviso = QString::fromUtf8(mundo_.pistas.charla);
        int pasos = 0;
        for (; mesa.partida.conversacion().enCurso() && pasos < 50; ++pasos) {
            const QStringList lineas = mesa.vista.lineas;
            const nucleo::Color color = mesa.vista.colorLineas;
            const Intacto antes = foto(mesa);
            const int apartes = mesa.partida.momento().apartes;
            for (int vez = 0; vez < 2; ++vez) {
                const Pista p = mesa.pedirPista();
                QCOMPARE(p.texto, aviso);
                QCOMPARE(p.nivel, 0);
                QVERIFY(!p.accion);
                QCOMPARE(mesa.vista.lineas, lineas);
                QCOMPARE(mesa.vista.colorLineas, color);
                QCOMPARE(mesa.partida.momento().aparte, aviso);
                QCOMPARE(mesa.partida.momento().apartes, apartes + 1);  // said once a step
                QCOMPARE(foto(mesa), antes);
            }
            mesa.partida.continuar();
        }
        QVERIFY(pasos > 1);
        QCOMPARE(solucion_->planDesde(mesa.partida.situacion()).size(), plan_.size() - size_t(k) - 1);
    }

    // The small world in this test's own words: each situation and its three
    // hints; at the dead end, each time, that the case is lost. A conversation
    // a sentence starts is played to its end.
    void mundoPropio_data() {
        QTest::addColumn<QStringList>("hecho");
        QTest::addColumn<QStringList>("pistas");
        const QStringList llave{"→", "Hablar con Vecino"},
            lupa = llave + QStringList{"Usar Caseta", "Coger Lupa"},
            bodega = lupa + QStringList{"←", "←", "Usar Llave con Puerta"};
        const QString vecino = "Hablar con Vecino", botella = "Usar Lupa con Botella";
        QTest::newRow("the start") << QStringList{}
                                   << QStringList{"Ir a Parque,\npor la derecha.", "Con Vecino.",
                                                  "Derecha,\nluego " + vecino + "."};
        QTest::newRow("back in the street, off the plan")
            << QStringList{"→", "←"}
            << QStringList{"Volver a Parque.", "Con Vecino.", "Derecha,\nluego " + vecino + "."};
        QTest::newRow("the key") << llave
                                 << QStringList{"Ir a Dentro de la caseta, por Usar Caseta.", "Con Lupa.",
                                                "Por Usar Caseta, luego Coger Lupa."};
        QTest::newRow("the magnifier") << lupa
                                       << QStringList{"Ir a Bodega,\npor la izquierda.", "Con Lupa y Botella.",
                                                      "Izquierda,\nluego " + botella + "."};
        QTest::newRow("in the cellar") << bodega
                                       << QStringList{"Ahí: Botella.", "Con Lupa y Botella.", "Haz: " + botella + "."};
        QTest::newRow("the bottle taken out")
            << bodega + QStringList{"Coger Botella", "←"}
            << QStringList{"Lo que llevo.", "Con Lupa y Botella.", "Haz: " + botella + "."};
        QTest::newRow("the prints") << bodega + QStringList{botella}
                                    << QStringList{"Ahí: Muerto.", "Con Huellas y Muerto.",
                                                   "Haz: Usar Huellas con Muerto."};
        QTest::newRow("the key given back")
            << llave + QStringList{"Usar Llave con Vecino"} << QStringList{"Perdido.", "Perdido.", "Perdido."};
    }
    void mundoPropio() {
        QFETCH(QStringList, hecho);
        QFETCH(QStringList, pistas);
        const Mundo m = propio();
        PartidaConPistas mesa(m);
        for (const QString &que : hecho) {
            hacer(mesa.partida, que);
            mesa.partida.terminarConversacion();
        }
        const bool perdida = pistas.front() == QLatin1String(m.pistas.perdida);
        QCOMPARE(Solucion(m).sinSalida(mesa.partida.situacion()), perdida);
        for (int nivel = 1; nivel <= 3; ++nivel) {
            const Pista p = mesa.pedirPista();
            QCOMPARE(p.texto, pistas[nivel - 1]);
            QCOMPARE(p.nivel, perdida ? 0 : nivel);
            QCOMPARE(bool(p.accion), !perdida);
            QCOMPARE(mesa.vista.lineas, p.texto.split(u'\n'));
        }
    }

    // A conversation held again: the hint is said again, also at the step
    // where it was last said the time before.
    void charlaOtraVez() {
        const Mundo m = propio();
        PartidaConPistas mesa(m);
        hacer(mesa.partida, "→");
        hacer(mesa.partida, "Usar Caseta");
        const int ultimo = int(m.charlas[1].pasos.size());
        for (int vez = 0; vez < 2; ++vez) {
            hacer(mesa.partida, "Hablar con Jardinero");
            for (int paso = 0; paso < 5 && mesa.partida.conversacion().paso() < ultimo; ++paso)
                mesa.partida.continuar();
            QVERIFY(mesa.partida.conversacion().enCurso());
            const QStringList lineas = mesa.vista.lineas;
            const int apartes = mesa.partida.momento().apartes;
            mesa.pedirPista();
            QCOMPARE(mesa.vista.lineas, lineas);
            QCOMPARE(mesa.partida.momento().apartes, apartes + 1);
            QCOMPARE(mesa.partida.momento().aparte, QString("Antes, la charla."));
            mesa.partida.continuar();
            QVERIFY(!mesa.partida.conversacion().enCurso());
        }
    }
};

QTEST_APPLESS_MAIN(PruebaPista)
#include "tst_analisis_pista.moc"
