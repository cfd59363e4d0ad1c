// SPDX-License-Identifier: GPL-3.0-or-later
// The plot found by playing: on the tests' small world, the shortest
// way to win, the next step from anywhere on it, dead ends, what no play
// reaches and the bound of the search; and the content's check saying each
// as one located sentence. The real game is solved too.
#include "analisis/grafico.h"
#include "analisis/plan.h"
#include "analisis/revision.h"
#include "analisis/solucion.h"
#include "content/contenido.h"
#include "core/dibujos_reales.h"
#include "core/mundo_de_ensayo.h"
#include "core/partida.h"
#include "core/partida_de_ensayo.h"
#include "jugada.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace analisis;
using namespace nucleo;
using namespace prueba::ensayo;
using prueba::mundoDeEnsayo;

// Changes the small world; returns what the check must say of it.
using Enmienda = std::function<QStringList(Mundo &)>;
Q_DECLARE_METATYPE(Enmienda)

namespace {

// The shortest way to win the small world.
const QStringList kPlan = {"→ 2",
                           "Hablar con Vecino",
                           "Usar Caseta",
                           "Coger Lupa",
                           "← 2",
                           "← 1",
                           "Usar Llave con Puerta",
                           "Usar Lupa con Botella",
                           "Usar Huellas con Muerto",
                           "← 1",
                           "→ 2",
                           "Usar Huellas con Vecino"};

// Giving the key away before the cellar is opened: a dead end.
const Orden kDaLaLlave{.claves = {"USAR LLAVE CON VECINO"}, .lineas = {"Se la queda."}, .quitar = "Llave"};
// A row that waits for the flag only it sets: no play reaches it.
const Orden kNuncaSentado{
    .claves = {"USAR LIBRETA CON BANCO"}, .si = "sentado", .lineas = {"Nunca."}, .marca = "sentado"};

QString texto(const Accion &a) {
    if (a.tipo == Accion::Tipo::Frase)
        return a.frase;
    return QStringLiteral("%1 %2").arg(a.lado == Lado::Derecha ? "→" : "←").arg(a.hasta);
}

QStringList textos(const std::vector<Accion> &acciones) {
    QStringList r;
    for (const Accion &a : acciones)
        r << texto(a);
    return r;
}

Orden *fila(Mundo &m, int n, const char *clave, const char *si = nullptr) {
    for (Orden &o : m.pantallas[size_t(n - 1)].ordenes)
        if (qstrcmp(o.claves.front(), clave) == 0 && qstrcmp(o.si, si) == 0)
            return &o;
    qFatal("no row \"%s\" on screen %d", clave, n);
}

// The chart's steps and what each needs, as "step -> step: need", each step
// by its sentence (the first line of its label), and each step's colour.
struct Grafico {
    QStringList aristas;
    QMap<QString, QString> colores;
};
Grafico leerGrafico(const QString &dot) {
    static const QRegularExpression nodo(QStringLiteral(R"re(^  (\w+) \[label="([^"\\]*)[^\]]*fillcolor="([^"]*)")re"));
    static const QRegularExpression arista(QStringLiteral(R"re(^  (\w+) -> (\w+) \[label="([^"]*)"\];$)re"));
    QMap<QString, QString> frases;
    Grafico g;
    for (const QString &linea : dot.split(u'\n')) {
        if (const auto n = nodo.match(linea); n.hasMatch()) {
            frases[n.captured(1)] = n.captured(2);
            g.colores[n.captured(2)] = n.captured(3);
        } else if (const auto a = arista.match(linea); a.hasMatch()) {
            g.aristas << QStringLiteral("%1 -> %2: %3")
                             .arg(frases.value(a.captured(1), a.captured(1)), frases.value(a.captured(2)),
                                  a.captured(3));
        }
    }
    return g;
}

// The chart's boxes, each as its lines.
QList<QStringList> cajas(const QString &dot) {
    static const QRegularExpression caja(QStringLiteral("^  [pfg]\\d+ \\[label=\"((?:[^\"\\\\]|\\\\.)*)\""),
                                         QRegularExpression::MultilineOption);
    QList<QStringList> r;
    for (const QRegularExpressionMatch &c : caja.globalMatch(dot))
        r << c.captured(1).split(QLatin1String("\\n"));
    return r;
}

// The first line of each box holding that line.
QStringList conLinea(const QString &dot, const QString &linea) {
    QStringList r;
    for (const QStringList &c : cajas(dot))
        if (c.contains(linea))
            r << c.front();
    return r;
}

}  // namespace

class PruebaSolucion : public QObject {
    Q_OBJECT

private slots:
    // The small world as it stands: nothing to say, and the plan.
    void sano() {
        const Mundo m = mundoDeEnsayo();
        QCOMPARE(revisar(m, prueba::dibujosDeEnsayo()), QStringList());
        const Solucion s(m);
        QVERIFY(s.completa() && s.ganable());
        QCOMPARE(textos(s.plan()), kPlan);
        QVERIFY(s.plan().back().gana);
        QVERIFY(s.callejones().empty());
        QVERIFY(s.plan()[size_t(kPlan.indexOf("Hablar con Vecino"))].charla);
    }

    // The plan as a writer reads it: a numbered line for each action, the
    // place it is done in and what is done, then the actions and situations.
    void planEscrito() {
        const Mundo m = mundoDeEnsayo();
        const Solucion s(m);
        const std::vector<Accion> plan = s.plan();
        const QStringList lineas = analisis::planEscrito(m, s).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), qsizetype(plan.size()) + 1);
        for (size_t k = 0; k < plan.size(); ++k) {
            const QString &l = lineas[qsizetype(k)];
            const QString lugar = QStringLiteral("%1 (pantalla %2)")
                                      .arg(QString::fromUtf8(m.pantalla(plan[k].desde)->lugar))
                                      .arg(plan[k].desde);
            QVERIFY2(l.startsWith(QStringLiteral("%1. %2: ").arg(k + 1).arg(lugar)), qPrintable(l));
            if (plan[k].tipo == Accion::Tipo::Frase)
                QVERIFY2(l.contains(plan[k].frase), qPrintable(l));
            else
                QVERIFY2(l.contains(plan[k].lado == Lado::Derecha ? "the right arrow" : "the left arrow"),
                         qPrintable(l));
        }
        QCOMPARE(lineas.back(),
                 QStringLiteral("%1 actions; %2 situations searched.").arg(plan.size()).arg(s.estados()));
    }

    // Played by the rules, step by step, the plan wins; at every step the
    // next action from where the game stands is the plan's next.
    void planJugado() {
        const Mundo m = mundoDeEnsayo();
        const Solucion s(m);
        prueba::PartidaDeEnsayo juego(m);
        Partida &p = juego.partida;
        const std::vector<Accion> plan = s.plan();
        for (size_t k = 0; k < plan.size(); ++k) {
            const std::optional<Accion> siguiente = s.siguiente(p.situacion());
            QVERIFY(siguiente);
            QCOMPARE(texto(*siguiente), texto(plan[k]));
            QCOMPARE(textos(s.planDesde(p.situacion())).size(), qsizetype(plan.size() - k));
            QCOMPARE(p.situacion().pantalla, plan[k].desde);
            prueba::hacer(p, plan[k]);
            QCOMPARE(p.situacion().pantalla, plan[k].hasta);
        }
        QCOMPARE(juego.vista.fines, 1);
        QVERIFY(!s.sinSalida(p.situacion()));
    }

    // From a situation off the plan, the search from there finds the way back.
    void desdeOtraSituacion() {
        const Mundo m = mundoDeEnsayo();
        const Situacion conLlave{kParque, {"Libreta", "Llave"}, {"charlado"}, false};
        const Solucion desdeAhi(m, conLlave);
        QCOMPARE(textos(desdeAhi.plan()), kPlan.mid(2));
        const Solucion desdeElInicio(m);
        QVERIFY(desdeElInicio.conocida(conLlave));
        QCOMPARE(textos(desdeElInicio.planDesde(conLlave)), kPlan.mid(2));
        const Situacion imposible{kCalle, {"Huellas", "Llave"}, {}, false};  // no notebook
        QVERIFY(!desdeElInicio.conocida(imposible));
        QVERIFY(!desdeElInicio.siguiente(imposible));
    }

    // The chart of the small world: each step that gains, sets, opens or
    // wins, from the steps it needs; a dead end and a row no play reaches
    // in colours of their own.
    void grafico() {
        Mundo m = mundoDeEnsayo();
        const Grafico g = leerGrafico(graficoDelCaso(m, Solucion(m)));
        QCOMPARE(g.aristas, (QStringList{
                                "Usar Caseta -> Coger Lupa: Dentro de la caseta",
                                "Hablar con Vecino -> Usar Llave con Puerta: Llave",
                                "Usar Llave con Puerta -> Coger Botella: Bodega",
                                "Coger Lupa -> Usar Lupa con Botella: Lupa",
                                "Coger Botella -> Usar Lupa con Botella: Botella",
                                "Usar Lupa con Botella -> Usar Huellas con Muerto: Huellas",
                                "Usar Llave con Puerta -> Usar Huellas con Muerto: Bodega",
                                "Usar Lupa con Botella -> Usar Huellas con Vecino: Huellas",
                                "Usar Huellas con Muerto -> Usar Huellas con Vecino: flag huellasComparadas",
                            }));
        QCOMPARE(g.colores.value("Usar Huellas con Vecino"), QString("#ffd24d"));

        m.pantallas[kParque - 1].ordenes.push_back(kDaLaLlave);
        m.pantallas[kParque - 1].ordenes.push_back(kNuncaSentado);
        const Grafico mal = leerGrafico(graficoDelCaso(m, Solucion(m)));
        QCOMPARE(mal.colores.value("Usar Llave con Vecino"), QString("#f28b82"));
        QCOMPARE(mal.colores.value("USAR LIBRETA CON BANCO"), QString("#d9d9d9"));
    }

    // The chart marks the shortest plan's steps, numbered in its order; two
    // rows that do the same there (the two orders of a sentence) share a box,
    // either will do; drawn against an earlier chart, the steps not in it are
    // new and its steps no longer here are gone.
    void graficoConPlanYCambios() {
        const Mundo m = mundoDeEnsayo();
        const QString antes = graficoDelCaso(m, Solucion(m));
        QMap<int, QString> pasos;
        for (const QStringList &c : cajas(antes))
            for (const QString &l : c)
                if (l.startsWith(QLatin1String("plan step ")))
                    pasos.insert(l.mid(10).toInt(), c.front());
        QStringList enElPlan;
        for (const QString &a : kPlan)
            if (!conLinea(antes, a).isEmpty())
                enElPlan << a;
        QCOMPARE(pasos.values(), enElPlan);
        QCOMPARE(pasos.keys().front(), 1);
        QCOMPARE(pasos.keys().back(), int(enElPlan.size()));

        Mundo gemelas = m;
        Orden otra = gemelas.globales[1];
        QCOMPARE(otra.claves.size(), size_t(2));
        gemelas.globales[1].claves = {otra.claves[0]};
        otra.claves = {otra.claves[1]};
        gemelas.globales.push_back(otra);
        const QList<QStringList> juntas = cajas(graficoDelCaso(gemelas, Solucion(gemelas)));
        const auto caja = std::find_if(juntas.begin(), juntas.end(), [](const QStringList &c) {
            return c.contains(QStringLiteral("Usar Lupa con Botella")) ||
                   c.contains(QStringLiteral("Usar Botella con Lupa"));
        });
        QVERIFY(caja != juntas.end());
        QVERIFY(caja->contains(QStringLiteral("or Usar Lupa con Botella")) ||
                caja->contains(QStringLiteral("or Usar Botella con Lupa")));
        QVERIFY(std::none_of(caja + 1, juntas.end(), [](const QStringList &c) {
            return c.front() == QStringLiteral("Usar Lupa con Botella") ||
                   c.front() == QStringLiteral("Usar Botella con Lupa");
        }));

        Mundo cambiado = m;
        cambiado.pantallas[kParque - 1].ordenes.push_back(kDaLaLlave);
        const QString despues = graficoDelCaso(cambiado, Solucion(cambiado));
        QCOMPARE(conLinea(graficoDelCaso(cambiado, Solucion(cambiado), antes), "NEW"),
                 QStringList{"Usar Llave con Vecino"});
        QCOMPARE(conLinea(graficoDelCaso(cambiado, Solucion(cambiado), antes), "GONE"), QStringList{});
        QCOMPARE(conLinea(graficoDelCaso(m, Solucion(m), despues), "NEW"), QStringList{});
        const QStringList idos = conLinea(graficoDelCaso(m, Solucion(m), despues), "GONE");
        QCOMPARE(idos, QStringList{"GONE"});
        QVERIFY(graficoDelCaso(m, Solucion(m), despues).contains(QLatin1String("GONE\\nUsar Llave con Vecino\\n")));
        QCOMPARE(conLinea(graficoDelCaso(m, Solucion(m), antes), "NEW") +
                     conLinea(graficoDelCaso(m, Solucion(m), antes), "GONE"),
                 QStringList{});
    }

    // A search that would go on past its bound stops and says so.
    void limite() {
        const Solucion corta(mundoDeEnsayo(), 3);
        QVERIFY(!corta.completa());
        QCOMPARE(corta.estados(), 6);  // the first three played, and what they reach
        QVERIFY(corta.callejones().empty());
        const Solucion entera(mundoDeEnsayo());
        QVERIFY(entera.completa());
    }

    // Each mistake, and exactly what the check says of it.
    void revisado_data() {
        QTest::addColumn<Enmienda>("enmienda");
        auto caso = [](const char *nombre, const Enmienda &c) { QTest::newRow(nombre) << c; };

        caso("two rows waiting on each other's flags", [](Mundo &m) {
            fila(m, kParque, "HABLAR CON VECINO")->si = "abierta";
            fila(m, kBodega, "COGER BOTELLA")->marca = "abierta";
            return QStringList{
                "partida: the case cannot be solved: play reaches 3 of 4 screens, the items Libreta, Lupa and the "
                "story flags (none)",
                "orden global 2 \"USAR LUPA CON BOTELLA\": no play reaches it",
                "orden global 3 \"MIRAR HUELLAS\": no play reaches it",
                "pantalla 1, orden 4 \"USAR LLAVE CON PUERTA\": no play reaches it",
                "pantalla 2, orden 3 \"HABLAR CON VECINO\": no play reaches it",
                "pantalla 2, orden 4 \"HABLAR CON VECINO\": no play reaches it",
                "pantalla 2, orden 5 \"USAR HUELLAS CON VECINO\": no play reaches it",
                "pantalla 2, orden 6 \"USAR HUELLAS CON VECINO\": no play reaches it",
                "pantalla 3, orden 1 \"MIRAR MUERTO\": no play reaches it",
                "pantalla 3, orden 2 \"MIRAR BOTELLA\": no play reaches it",
                "pantalla 3, orden 3 \"COGER BOTELLA\": no play reaches it",
                "pantalla 3, orden 4 \"USAR HUELLAS CON MUERTO\": no play reaches it",
                "charla 1 \"vecino\": no play reaches it",
                "objeto \"Huellas\": no play gets it",
                "objeto \"Botella\": no play gets it",
                "objeto \"Llave\": no play gets it",
            };
        });
        caso("dead end", [](Mundo &m) {
            m.pantallas[kParque - 1].ordenes.push_back(kDaLaLlave);
            return QStringList{
                "pantalla 2: \"Usar Llave con Vecino\" leads into a dead end: after it the case can no longer be "
                "solved (the shortest way in: the right arrow to screen 2, \"Hablar con Vecino\", \"Usar Llave con "
                "Vecino\")"};
        });
        caso("dead end meant so", [](Mundo &m) {
            Orden o = kDaLaLlave;
            o.sinSalida = true;
            m.pantallas[kParque - 1].ordenes.push_back(o);
            return QStringList{};
        });
        caso("row, conversation and item no play reaches", [](Mundo &m) {
            // The bench's talk waits for the flag the fish it gives would set.
            m.pantallas[kParque - 1].ordenes.push_back(
                {.claves = {"USAR LIBRETA CON BANCO"}, .si = "sentado", .charla = "banco"});
            m.pantallas[kParque - 1].ordenes.push_back(
                {.claves = {"USAR PEZ CON BANCO"}, .lineas = {"Huele."}, .marca = "sentado"});
            m.charlas.push_back({.nombre = "banco",
                                 .otro = "Banco",
                                 .pasos = {{.quien = Habla::Otro, .lineas = {"Cric."}, .objeto = "Pez"}}});
            return QStringList{
                "pantalla 2, orden 8 \"USAR LIBRETA CON BANCO\": no play reaches it",
                "pantalla 2, orden 9 \"USAR PEZ CON BANCO\": no play reaches it",
                "charla 3 \"banco\": no play reaches it",
                "objeto \"Pez\": no play gets it",
            };
        });
        caso("row no play reaches, meant so", [](Mundo &m) {
            Orden o = kNuncaSentado;
            o.inalcanzable = true;
            m.pantallas[kParque - 1].ordenes.push_back(o);
            return QStringList{};
        });
        caso("row behind an earlier one", [](Mundo &m) {
            m.pantallas[kCalle - 1].ordenes.push_back(
                {.claves = {"MIRAR FAROLA"}, .si = "charlado", .lineas = {"Sigue sin alumbrar."}});
            return QStringList{
                "pantalla 1, orden 5 \"MIRAR FAROLA\": never answers: orden 1 takes every such sentence first"};
        });
        caso("door into its own screen", [](Mundo &m) {
            fila(m, kCalle, "USAR PUERTA")->pantalla = kCalle;
            return QStringList{"pantalla 1, orden 3 \"USAR PUERTA\": enters screen 1 itself"};
        });
        caso("door arrival outside the walking bounds", [](Mundo &m) {
            fila(m, kParque, "USAR CASETA")->llegada = 100;
            return QStringList{
                "pantalla 2, orden 7 \"USAR CASETA\": arrives at Left 100, outside screen 4's walking bounds (from "
                "600 to 6000)"};
        });
        caso("empty answer line", [](Mundo &m) {
            fila(m, kCalle, "MIRAR FAROLA")->lineas = {"Una farola que no alumbra.", " "};
            return QStringList{"pantalla 1, orden 1 \"MIRAR FAROLA\": line 2 is empty"};
        });
        caso("empty conversation line", [](Mundo &m) {
            m.charlas[0].pasos[1].lineas = {"Nada de nada.", ""};
            return QStringList{"charla 1 \"vecino\", paso 2: line 2 is empty"};
        });
        caso("empty refusal", [](Mundo &m) {
            m.negativas.push_back("");
            return QStringList{"negativa 4: line 1 is empty"};
        });
    }
    void revisado() {
        QFETCH(Enmienda, enmienda);
        Mundo m = mundoDeEnsayo();
        const QStringList esperado = enmienda(m);
        QCOMPARE(revisar(m, prueba::dibujosDeEnsayo()), esperado);
    }

    // The real game: solved from its start with no dead end, every row
    // reached, well within the bound.
    void juegoReal() {
        QElapsedTimer reloj;
        reloj.start();
        const Solucion s(contenido::mundo());
        const qint64 ms = reloj.elapsed();
        QVERIFY(s.completa() && s.ganable());
        QVERIFY(s.callejones().empty());
        const std::vector<Accion> plan = s.plan();
        QVERIFY(!plan.empty() && plan.back().gana);
        qInfo("%d situations, a plan of %zu actions, %lld ms", s.estados(), plan.size(), ms);
        QCOMPARE(revisar(contenido::mundo(), prueba::dibujosReales()), QStringList());
    }
};

QTEST_APPLESS_MAIN(PruebaSolucion)
#include "tst_analisis_solucion.moc"
