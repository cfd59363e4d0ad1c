// SPDX-License-Identifier: GPL-3.0-or-later
// What a player who cannot see hears, key by key, through the game's
// announcements and the real accessible interfaces, as a screen reader keeps
// them: it reviews the windows once and knows every object by the name it met
// it with until an event renames it. A table of short plays: the focused
// thing's true name on screen after screen, the place once per arrival, the
// items by Tab and Enter, a conversation's lines with who says them, its end
// and a skip, the items given, the names Space shows, no way out, Escape
// with a sentence half built, and Escape in the menu. Besides: nothing hidden speaks during a walk, one object has
// the focus at a time, an item's own actions name it as a click does, and the
// end window's text is heard once.
#include "apoyo/apoyo.h"
#include "apoyo/escenas.h"
#include "apoyo/plan.h"
#include "apoyo/texto.h"
#include "content/contenido.h"
#include "core/interprete.h"
#include "core/senalar.h"

#include <QAccessible>
#include <QRegularExpression>
#include <algorithm>

using namespace prueba;

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// A screen reader that reviewed every window as it came: it knows each object
// by the name it met it with, until told of another, and each control's
// description as the last announcement on it left it. It hears each
// announcement ("control: text") and where the focus goes ("foco: name", and
// " -- description" where the control it comes to has one). Besides, it
// notes what a player must never hear: a thing of another screen, a thing
// renamed while it says it has the focus, one text twice for one key.
class Lector {
public:
    explicit Lector(Piloto &j) : j_(j) {
        // The focus moves as a key is handled; what it changed is told once
        // the key is over: the focus is heard first.
        j.oir([this](const prueba::Escuchado &a) {
            mirar();
            if (a.conElFoco)
                return;  // read with the focus, as the focused thing's or item's description
            oir(a.control->objectName() + ": " + a.texto, {a.texto});
            descripciones_[a.control] = a.texto;
        });
        j.oirOlvidos([this](QWidget *w) { descripciones_.remove(w); });
        oirEventosAccesibles(j.ventana(), [this](QAccessibleEvent *e) {
            QAccessibleInterface *i = e->accessibleInterface();
            if (i && e->type() == QAccessible::DescriptionChanged)
                descritas_[i] = i->text(QAccessible::Description);
            if (!i || e->type() != QAccessible::NameChanged)
                return;
            nombres_[i] = i->text(QAccessible::Name);
            if (i->role() == QAccessible::Graphic && i->state().focused)
                fallos << "a thing renamed with the focus: " + nombres_[i];
            enfocado();
        });
        repasar();
        foco_ = enfocado();
        for (QWidget *w : j.ventana()->findChildren<QWidget *>())
            if (!w->accessibleDescription().isEmpty())
                descripciones_[w] = w->accessibleDescription();
    }
    ~Lector() {
        oirEventosAccesibles(j_.ventana(), nullptr);
        j_.oir(nullptr);
        j_.oirOlvidos(nullptr);
    }
    Lector(const Lector &) = delete;
    Lector &operator=(const Lector &) = delete;

    // The windows on show, every object in them, as a reader reviews them.
    void repasar() {
        for (QWidget *v : QApplication::topLevelWidgets())
            if (v->isVisible())
                repasar(QAccessible::queryAccessibleInterface(v));
    }
    // Where the focus is now: heard, by the name known, when it moved.
    // The control the focus comes to is read with the description the reader
    // knows of it, and so is the thing or item it comes to.
    void mirar() {
        QWidget *w = QApplication::focusWidget();
        if (w != control_) {
            control_ = w;
            const QString d = descripciones_.value(w);
            if (!d.isEmpty())
                oir("foco: " + nombre(QAccessible::queryAccessibleInterface(w)) + " -- " + d, {d});
        }
        QAccessibleInterface *f = enfocado();
        if (f && f != foco_) {
            const QString n = nombre(f);
            const QString d = f->object() ? QString() : descripcion(f);
            oir("foco: " + n + (d.isEmpty() ? QString() : " -- " + d), {n, d});
            if (f->role() == QAccessible::Graphic)
                deLaPantalla(n);
        }
        foco_ = f;
    }
    // A key pressed: what follows is heard for it.
    void tecla() { dichoEnLaTecla_.clear(); }

    QStringList oido;
    QStringList fallos;    // what must never be heard
    int masEnfocados = 0;  // the most objects that said at once they had the focus

private:
    // Heard, as those texts; none twice for one key. A thing said with its
    // place is one of the screen on show.
    void oir(const QString &linea, const QStringList &textos) {
        oido << linea;
        for (const QString &t : textos) {
            if (t.isEmpty())
                continue;
            if (dichoEnLaTecla_.contains(t))
                fallos << "heard twice for one key: " + t;
            dichoEnLaTecla_ << t;
            static const QRegularExpression conSitio(QStringLiteral("^(.+), \\d+ de \\d+$"));
            const QRegularExpressionMatch m = conSitio.match(t);
            if (m.hasMatch() && !m.captured(1).endsWith(QLatin1String(", en el inventario")))
                deLaPantalla(m.captured(1));
        }
    }
    void deLaPantalla(const QString &cosa) {
        for (const nucleo::CosaEnEscena &c : j_.partida().cosas())
            if (c.nombre == cosa)
                return;
        fallos << QStringLiteral("a thing not on screen %1: %2").arg(pantalla(j_)).arg(cosa);
    }
    void repasar(QAccessibleInterface *i) {
        if (!i)
            return;
        nombre(i);
        if (!i->object())
            descripcion(i);
        for (int k = 0; k < i->childCount(); ++k)
            repasar(i->child(k));
    }
    QString nombre(QAccessibleInterface *i) {
        auto it = nombres_.find(i);
        if (it == nombres_.end())
            it = nombres_.insert(i, i->text(QAccessible::Name));
        return *it;
    }
    QString descripcion(QAccessibleInterface *i) {
        auto it = descritas_.find(i);
        if (it == descritas_.end())
            it = descritas_.insert(i, i->text(QAccessible::Description));
        return *it;
    }
    void buscar(QAccessibleInterface *i, QList<QAccessibleInterface *> &con) {
        if (!i)
            return;
        if (i->state().focused)
            con << i;
        for (int k = 0; k < i->childCount(); ++k)
            buscar(i->child(k), con);
    }
    QAccessibleInterface *enfocado() {
        QList<QAccessibleInterface *> con;
        for (QWidget *v : QApplication::topLevelWidgets())
            if (v->isVisible())
                buscar(QAccessible::queryAccessibleInterface(v), con);
        masEnfocados = std::max(masEnfocados, int(con.size()));
        return con.value(0);
    }

    Piloto &j_;
    QHash<QAccessibleInterface *, QString> nombres_;
    QAccessibleInterface *foco_ = nullptr;
    QWidget *control_ = QApplication::focusWidget();
    QHash<QWidget *, QString> descripciones_;           // as the last announcement on each left it
    QHash<QAccessibleInterface *, QString> descritas_;  // things' and items' descriptions, as told
    QStringList dichoEnLaTecla_;
};

// --- What should be heard, from the game's own tables ---

QString lugar(int n) { return QString::fromUtf8(mundo().pantalla(n)->lugar); }
std::vector<nucleo::CosaEnEscena> cosas(int n) { return nucleo::cosasEnEscena(mundo().pantalla(n), nullptr); }
int cosaLlamada(int n, const QString &nombre) {
    const auto todas = cosas(n);
    for (size_t k = 0; k < todas.size(); ++k)
        if (todas[k].nombre == nombre)
            return int(k);
    return -1;
}
// Entering screen n: the place alone, and with each thing as Tab reaches them, a way out as such.
QString lugarSolo(int n) {
    const int c = int(cosas(n).size());
    return QStringLiteral("escena: %1, %2 %3").arg(lugar(n)).arg(c).arg(c == 1 ? "cosa" : "cosas");
}
QString llegada(int n) {
    QStringList dichas;
    for (const nucleo::CosaEnEscena &cosa : cosas(n))
        dichas << cosa.nombre + (cosa.salida ? QStringLiteral(", salida") : QString());
    return lugarSolo(n) + QStringLiteral(": ") + dichas.join(QStringLiteral("; "));
}
// The focus on thing k of screen n: its name, and its place read with it.
QStringList enfocar(int n, int k) {
    const QString nombre = cosas(n)[size_t(k)].nombre;
    return {QStringLiteral("foco: %1 -- %1, %2 de %3").arg(nombre).arg(k + 1).arg(cosas(n).size())};
}
QStringList enfocarObjeto(const QStringList &objetos, int fila) {
    return {QStringLiteral("foco: %1 -- %1, en el inventario, %2 de %3")
                .arg(objetos[fila])
                .arg(fila + 1)
                .arg(objetos.size())};
}
const nucleo::Charla &charla(const QString &texto) { return *nucleo::charlaPara(mundo(), texto); }
// Step `paso` of a conversation, with who says it.
QString pasoOido(const nucleo::Charla &c, int paso) {
    const nucleo::Paso &p = c.pasos[size_t(paso - 1)];
    const char *quien = p.quien == nucleo::Habla::Detective ? mundo().detective : c.otro;
    return "mensajes: " + QString::fromUtf8(quien) + ": " + texto(p.lineas).join('\n');
}
// The screen's first command of that key: its lines.
QString respuesta(int n, const char *clave) {
    for (const nucleo::Orden &o : mundo().pantalla(n)->ordenes)
        if (std::find_if(o.claves.begin(), o.claves.end(), [&](const char *k) { return qstrcmp(k, clave) == 0; }) !=
            o.claves.end())
            return "mensajes: " + texto(o.lineas).join('\n');
    return QStringLiteral("no command %1").arg(clave);
}
int destino(int n, bool derecha) {
    const nucleo::Pantalla *p = mundo().pantalla(n);
    return (derecha ? p->adelante : p->atras).destino;
}
const nucleo::Verbo &verbo(const char *nombre) {
    const std::vector<nucleo::Verbo> &v = mundo().verbos;
    return *std::find_if(v.begin(), v.end(), [&](const nucleo::Verbo &x) { return qstrcmp(x.nombre, nombre) == 0; });
}
// The verb's key, and the sentence it starts as heard.
QString verboTecla(const char *nombre) { return QString::number(&verbo(nombre) - mundo().verbos.data() + 1); }
QString frase(const QString &texto) { return "frase: " + texto; }
QString fraseDeVerbo(const char *nombre) { return frase(QString::fromUtf8(verbo(nombre).prefijo)); }

// One short play: where it starts, what is held, the keys, what is heard.
struct Jugada {
    QString nombre;
    int pantalla;  // 0: the first screen, as a game starts
    QStringList objetos;
    // "Left", "Right" (and time till the next screen), "Tab", "Return",
    // "Escape", a digit, "Space" (held), "-Space" (let go); "menu:" + key: that
    // key in the menu the key before it opened.
    QStringList teclas;
    QStringList oido;
};

const std::vector<Jugada> &jugadas() {
    static const std::vector<Jugada> r = [] {
        std::vector<Jugada> t;
        {
            // From the inventory, where the game opens, Left keeps the focus
            // there; Tab to the answers and to a thing; Right from a thing:
            // the inventory's item, then the place.
            const int a = destino(1, false), b = destino(a, true), c = destino(b, true);
            const QStringList placa = enfocarObjeto({"Placa"}, 0);
            QStringList oido = QStringList{llegada(a), "foco: *"} + enfocar(a, 0);
            oido << placa << llegada(b) << "foco: *" << enfocar(b, 0);
            oido << placa << llegada(c) << "foco: *" << enfocar(c, 0);
            t.push_back({"the focused thing's true name, three screens in a row",
                         0,
                         {},
                         {"Left", "Tab", "Tab", "Right", "Tab", "Tab", "Right", "Tab", "Tab"},
                         oido});
        }
        {
            // A verb, the answers, every thing, the inventory; then its items
            // one by one by Ctrl+Down; Enter on the last.
            const QStringList objetos{"Placa", "Pistola", "Papel"};
            QStringList teclas{verboTecla("Usar"), "Tab"}, oido{fraseDeVerbo("Usar"), "foco: *"};
            for (int k = 0; k < int(cosas(1).size()); ++k) {
                teclas << "Tab";
                oido << enfocar(1, k);
            }
            teclas << "Tab";
            oido << enfocarObjeto(objetos, 0);
            for (int i = 1; i < objetos.size(); ++i) {
                teclas << "Ctrl+Down";
                oido << enfocarObjeto(objetos, i);
            }
            teclas << "Return";
            oido << frase(QStringLiteral("Usar Papel con "));
            t.push_back({"the items by Ctrl+Down, neither chosen nor named, and Enter on one",
                         1,
                         {"Pistola", "Papel"},
                         teclas,
                         oido});
        }
        {
            // Down and Up choose an item and are heard as Tab is; Shift+Tab
            // from the inventory to the last thing, said once.
            const QStringList objetos{"Placa", "Pistola"};
            const int n = int(cosas(1).size());
            QStringList oido = enfocarObjeto(objetos, 1);
            oido << enfocarObjeto(objetos, 0) << enfocar(1, n - 1);
            t.push_back({"Down and Up in the inventory, then Shift+Tab to a thing",
                         1,
                         {"Pistola"},
                         {"Down", "Up", "Shift+Tab"},
                         oido});
        }
        {
            // Enter on a thing with no verb chosen: he walks there, and its name is heard.
            QStringList oido{"foco: *"};
            oido << enfocar(1, 0) << "escena: " + cosas(1).front().nombre;
            t.push_back({"Enter on a thing with no verb chosen", 1, {}, {"Tab", "Tab", "Return"}, oido});
        }
        {
            const QString hablar = QStringLiteral("Hablar con D. Miguel");
            const nucleo::Charla &miguel = charla(hablar);
            const int k = cosaLlamada(6, "D. Miguel");
            QStringList teclas{verboTecla("Hablar"), "Tab"}, oido{fraseDeVerbo("Hablar"), "foco: *"};
            for (int i = 0; i <= k; ++i)
                teclas << "Tab";
            for (int i = 0; i <= k; ++i)
                oido << enfocar(6, i);
            teclas << "Return";
            oido << frase(hablar) << pasoOido(miguel, 1);
            const QStringList inicio = teclas, oidoInicio = oido;
            for (int paso = 2; paso <= int(miguel.pasos.size()); ++paso) {
                teclas << "Return";
                oido << pasoOido(miguel, paso);
            }
            teclas << "Return";
            oido << "mensajes: Fin de la conversación";
            t.push_back({"a conversation, each line with who says it, and its end", 6, {}, teclas, oido});
            t.push_back({"a conversation cut short with Escape",
                         6,
                         {},
                         inicio + QStringList{"Escape"},
                         oidoInicio + QStringList{"mensajes: Fin de la conversación"}});
        }
        {
            const QString hablar = QStringLiteral("Hablar con Cornudo");
            const nucleo::Charla &cornudo = charla(hablar);
            const int k = cosaLlamada(11, "Cornudo");
            QStringList teclas{verboTecla("Hablar"), "Tab"}, oido{fraseDeVerbo("Hablar"), "foco: *"};
            for (int i = 0; i <= k; ++i) {
                teclas << "Tab";
                oido << enfocar(11, i);
            }
            teclas << "Return"
                   << "Escape";
            oido << frase(hablar) << pasoOido(cornudo, 1) << "inventario: Ahora tienes: Calienta Burras"
                 << "mensajes: Fin de la conversación";
            t.push_back({"an item a conversation gives, the conversation cut short", 11, {}, teclas, oido});
        }
        {
            const int k = cosaLlamada(2, "Coche");
            QStringList teclas{verboTecla("Coger"), "Tab"}, oido{fraseDeVerbo("Coger"), "foco: *"};
            for (int i = 0; i <= k; ++i) {
                teclas << "Tab";
                oido << enfocar(2, i);
            }
            teclas << "Return";
            oido << frase(QStringLiteral("Coger Coche")) << respuesta(2, "COGER COCHE")
                 << "inventario: Ahora tienes: Pistola";
            t.push_back({"an item a command gives", 2, {}, teclas, oido});
            // On to the inventory: the item, not the word of it given.
            for (int i = k + 1; i < int(cosas(2).size()); ++i) {
                teclas << "Tab";
                oido << enfocar(2, i);
            }
            teclas << "Tab";
            oido << enfocarObjeto({"Placa", "Pistola"}, 0);
            t.push_back({"an item a command gives, then Tab to the inventory", 2, {}, teclas, oido});
        }
        {
            std::vector<nucleo::Nombre> nombres = nucleo::nombresEn(mundo().pantalla(1), nullptr);
            std::stable_sort(nombres.begin(), nombres.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
            QStringList dichos;
            for (const nucleo::Nombre &n : nombres)
                dichos << n.texto;
            t.push_back({"Space held: the names it shows, left to right",
                         1,
                         {},
                         {"Space", "-Space"},
                         {"escena: " + dichos.join(", ")}});
        }
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
            if (destino(n, false) == 0) {
                t.push_back({QStringLiteral("Left with no arrow that way, on screen %1").arg(n),
                             n,
                             {},
                             {"Left"},
                             {"escena: No hay salida por ahí"}});
                break;
            }
        // Escape drops a sentence half built: the sentence line, now empty, says so.
        t.push_back({"Escape with a sentence half built",
                     1,
                     {},
                     {verboTecla("Usar"), "Escape"},
                     {fraseDeVerbo("Usar"), frase(QStringLiteral("Frase vacía"))}});
        {
            // Escape opens the menu, where the focus goes to one of its
            // controls; there it goes back, the focus where it was.
            QStringList oido = QStringList{"foco: *"} + enfocar(1, 0);
            oido << "foco: *" << enfocar(1, 0) << lugarSolo(1);
            t.push_back({"Escape in the menu over a game", 1, {}, {"Tab", "Tab", "Escape", "menu:Escape"}, oido});
        }
        return t;
    }();
    return r;
}

// A key as the platform hands it over, where the reader then hears it.
void pulsar(Programa &p, Piloto &j, Lector &l, const QString &t) {
    static const QHash<QString, int> nombres{
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right}, {"Tab", Qt::Key_Tab},   {"Return", Qt::Key_Return},
        {"Escape", Qt::Key_Escape}, {"Space", Qt::Key_Space}, {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}};
    l.tecla();
    if (t.startsWith("Ctrl+")) {
        tecla(nombres.value(t.mid(5)), Qt::ControlModifier);
    } else if (t.startsWith("Shift+")) {
        tecla(nombres.value(t.mid(6)), Qt::ShiftModifier);
    } else if (t.startsWith('-')) {
        soltarTecla(nombres.value(t.mid(1)));
    } else if (t == "Space") {
        pulsarTecla(Qt::Key_Space);
    } else if (t.size() == 1 && t[0].isDigit()) {
        tecla(Qt::Key_0 + t.toInt());
    } else {
        const int antes = pantalla(j);
        tecla(nombres.value(t));
        if (t == "Left" || t == "Right")  // time goes by until the next screen shows
            for (int tic = 0; tic < 400 && pantalla(j) == antes; ++tic)
                p.tiempo.avanzar(tk::Temporizador::kPeriodoRapido);
    }
    l.mirar();
    procesar();
    l.mirar();
}

}  // namespace

class Oido : public QObject {
    Q_OBJECT

private slots:
    void jugada_data() {
        QTest::addColumn<int>("fila");
        for (size_t i = 0; i < jugadas().size(); ++i)
            QTest::newRow(jugadas()[i].nombre.toUtf8().constData()) << int(i);
    }
    void jugada() {
        QFETCH(int, fila);
        const Jugada &jugada = jugadas()[size_t(fila)];
        Programa p;
        Piloto &j = p.jugar();
        if (jugada.pantalla)
            aLaPantalla(j, jugada.pantalla);
        for (const QString &o : jugada.objetos)
            j.partida().guardarObjeto(o);
        j.partida().verDetective(false);
        procesar();
        Lector yo(j);
        QString descripcionDelMenu;
        bool menuConTeclado = false;
        for (int i = 0; i < jugada.teclas.size(); ++i) {
            const QString &t = jugada.teclas[i];
            if (t.startsWith("menu:"))
                continue;
            if (i + 1 < jugada.teclas.size() && jugada.teclas[i + 1].startsWith("menu:"))
                dentroDelModal([&, siguiente = jugada.teclas[i + 1].mid(5)] {
                    menuConTeclado =
                        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == p.menu().windowHandle(); });
                    yo.repasar();
                    yo.mirar();
                    descripcionDelMenu =
                        QAccessible::queryAccessibleInterface(p.menu().ventana())->text(QAccessible::Description);
                    if (QApplication::activeModalWidget() == p.menu().ventana())
                        pulsar(p, j, yo, siguiente);
                    if (p.menu().isVisible())
                        p.menu().hide();  // never left waiting
                });
            pulsar(p, j, yo, t);
            if (j.ventana()->isVisible() && QGuiApplication::focusWindow() != j.ventana()->windowHandle()) {
                QVERIFY(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == j.ventana()->windowHandle(); }));
                yo.mirar();
            }
        }
        // "…*" stands for anything that starts so.
        QStringList oido = yo.oido;
        for (int i = 0; i < std::min(oido.size(), jugada.oido.size()); ++i)
            if (jugada.oido[i].endsWith('*') && oido[i].startsWith(jugada.oido[i].chopped(1)))
                oido[i] = jugada.oido[i];
        QCOMPARE(oido, jugada.oido);
        QVERIFY2(yo.fallos.isEmpty(), qPrintable(yo.fallos.join("; ")));
        QCOMPARE(yo.masEnfocados, 1);  // one object with the focus at a time
        if (jugada.teclas.contains("menu:Escape")) {
            // Over a game the menu says it is the menu, and that Jugar (or Escape) goes back.
            QVERIFY(menuConTeclado);
            QVERIFY(descripcionDelMenu.contains("Jugar"));
            QVERIFY(descripcionDelMenu.contains("Escape"));
            QVERIFY(!p.menu().isVisible() && j.ventana()->isVisible());
        }
    }

    // The whole case by keys, the solver's plan, heard as a screen reader
    // hears it: no line names a thing of another screen, nothing is heard
    // twice for one key, no thing is renamed while it says it has the focus,
    // and no more than one object has the focus at a time.
    void todaLaTramaOida() {
        const analisis::Solucion solucion(mundo());
        Programa p;
        Piloto &j = p.jugar();
        procesar();
        Lector yo(j);
        Reproductor jugador(p, j, Reproductor::Manos::Teclado);
        jugador.trasCadaPaso = [&] {
            yo.mirar();
            yo.tecla();  // what the next key makes heard is its own
        };
        jugador.jugar(solucion);
        QVERIFY(p.terminada);
        QVERIFY2(yo.fallos.isEmpty(), qPrintable(yo.fallos.join("; ")));
        QCOMPARE(yo.masEnfocados, 1);
        QVERIFY(yo.oido.size() > 100);
    }

    // Right from a thing with the focus: the focus leaves it for the
    // inventory before anything takes a name of the next screen, the place's
    // name on show among them, so a reader that asks who has the focus as it
    // hears a new name has heard the thing lose it.
    void elFocoSaleAntesDeNombrar() {
        Programa p;
        Piloto &j = p.jugar();
        const int siguiente = destino(1, true);
        QVERIFY(siguiente > 0);
        j.partida().verDetective(false);
        procesar();
        j.enfocarCosa(0);
        QCOMPARE(QApplication::focusWidget(), j.escena());
        QStringList renombrados, renombradosAlSalir{"-"};
        QString lugarAlSalir = QStringLiteral("-");
        oirEventosAccesibles(j.ventana(), [&](QAccessibleEvent *e) {
            if (e->type() == QAccessible::NameChanged && e->accessibleInterface())
                renombrados << e->accessibleInterface()->text(QAccessible::Name);
        });
        const QMetaObject::Connection salida =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget *antes, QWidget *) {
                if (antes != j.escena())
                    return;
                lugarAlSalir = j.lugar()->caption();
                renombradosAlSalir = renombrados;
            });
        tecla(Qt::Key_Right);
        for (int tic = 0; tic < 400 && pantalla(j) != siguiente; ++tic)
            p.tiempo.avanzar(tk::Temporizador::kPeriodoRapido);
        procesar();
        disconnect(salida);
        oirEventosAccesibles(j.ventana(), nullptr);
        QCOMPARE(pantalla(j), siguiente);
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QCOMPARE(renombradosAlSalir, QStringList{});
        QVERIFY(lugarAlSalir != lugar(siguiente));
        QCOMPARE(j.lugar()->caption(), lugar(siguiente));  // on show once the focus is off the thing
        QVERIFY(!renombrados.isEmpty());
    }

    // A walk by the arrow keys across screens: no control says anything while
    // hidden (its accessible name never changes, nor does the game raise an
    // event on it), and the position read-out is one of them.
    void nadaOcultoHabla() {
        Programa p;
        Piloto &j = p.jugar();
        QStringList oidoOculto;
        oirEventosAccesibles(j.ventana(), [&](QAccessibleEvent *e) {
            auto *w = qobject_cast<QWidget *>(e->object());
            if (w && !w->isVisible())
                oidoOculto << w->objectName();
        });
        j.oir([&](const prueba::Escuchado &a) {
            if (!a.control->isVisible())
                oidoOculto << a.control->objectName();
        });
        QHash<QWidget *, QString> nombres;
        auto nombre = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        int mirados = 0;
        auto mirar = [&] {
            for (QWidget *w : j.ventana()->findChildren<QWidget *>()) {
                if (w->isVisible()) {
                    nombres.remove(w);
                    continue;
                }
                const QString ahora = nombre(w);
                if (nombres.contains(w))
                    QVERIFY2(nombres[w] == ahora, qPrintable(QStringLiteral("%1: \"%2\" became \"%3\" while hidden")
                                                                 .arg(w->objectName(), nombres[w], ahora)));
                nombres[w] = ahora;
                ++mirados;
            }
        };
        QVERIFY(!j.lecturaLeft()->visible());
        const QString lectura = j.lecturaLeft()->caption();
        mirar();
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (int t : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
                tecla(t);
                for (int tic = 0; tic < 400 && (j.reloj(nucleo::Reloj::FlechaDerecha).enabled() ||
                                                j.reloj(nucleo::Reloj::FlechaIzquierda).enabled());
                     ++tic) {
                    p.tiempo.avanzar(tk::Temporizador::kPeriodoRapido);
                    mirar();
                    if (QTest::currentTestFailed())
                        return;
                }
                procesar();
            }
        QVERIFY(j.lecturaLeft()->caption() != lectura);  // it was written all along
        QVERIFY(mirados > 1000);
        QCOMPARE(oidoOculto, QStringList{});
        oirEventosAccesibles(j.ventana(), nullptr);
    }

    // An item's own actions through the accessibility interface: each names
    // it as a click on it does, and chooses it.
    void accionDeUnObjeto_data() {
        QTest::addColumn<QString>("accion");
        QTest::newRow("Press") << QAccessibleActionInterface::pressAction();
        QTest::newRow("Toggle") << QAccessibleActionInterface::toggleAction();
    }
    void accionDeUnObjeto() {
        QFETCH(QString, accion);
        Programa p;
        Piloto &j = p.jugar();
        j.partida().guardarObjeto(QStringLiteral("Pistola"));
        procesar();
        QAccessibleInterface *lista = QAccessible::queryAccessibleInterface(j.inventario());
        QCOMPARE(lista->childCount(), 2);
        QAccessibleInterface *pistola = lista->child(1);
        QCOMPARE(pistola->text(QAccessible::Name), QString("Pistola"));
        QCOMPARE(pistola->role(), QAccessible::ListItem);
        QVERIFY(pistola->actionInterface()->actionNames().contains(accion));
        QVERIFY(!pistola->state().selected);
        tecla(Qt::Key_1 + filaDelVerbo(j, "Usar"));
        pistola->actionInterface()->doAction(accion);
        procesar();
        QCOMPARE(j.frase()->caption(), QString("Usar Pistola con "));
        QCOMPARE(j.inventario()->listIndex(), 1);
        QVERIFY(pistola->state().selected);
        // With nothing waiting it is only chosen, as a click would.
        lista->child(0)->actionInterface()->doAction(accion);
        procesar();
        QCOMPARE(j.inventario()->listIndex(), 0);
        QCOMPARE(j.frase()->caption(), QString("Usar Pistola con Placa"));
    }

    // A list's items are renamed aloud when they come to hold other texts.
    void filasRenombradas() {
        Programa p;
        Piloto &j = p.jugar();
        QAccessibleInterface *mensajes = QAccessible::queryAccessibleInterface(j.mensajes());
        QAccessibleInterface *primera = mensajes->child(0);
        QVERIFY(primera);
        QStringList renombradas;
        oirEventosAccesibles(j.ventana(), [&](QAccessibleEvent *e) {
            if (e->type() == QAccessible::NameChanged && e->accessibleInterface())
                renombradas << e->accessibleInterface()->text(QAccessible::Name);
        });
        decir(j, "Mirar Placa");
        procesar();
        oirEventosAccesibles(j.ventana(), nullptr);
        QCOMPARE(primera->text(QAccessible::Name), j.mensajes()->itemText(0));
        QVERIFY(renombradas.contains(j.mensajes()->itemText(0)));
    }

    // The end window's text is heard once: with the window as it opens, whose
    // description it is; no announcement of it is raised besides.
    void finalUnaVez() {
        Programa p;
        Piloto &j = p.jugar();
        procesar();
        QStringList oido;
        j.oir([&](const prueba::Escuchado &a) { oido << a.texto; });
        QString descripcion, propia;
        dentroDelModal([&] {
            procesar();
            const FinDelJuego fin = p.finDelJuego();
            descripcion = QAccessible::queryAccessibleInterface(fin.ventana())->text(QAccessible::Description);
            propia = fin.ventana()->accessibleDescription();
            clic(fin.botonFin);
        });
        // One sentence from the end, where the solver's plan stands.
        const AntesDelFin fin = antesDelFin(analisis::Solucion(j.partida().mundo()));
        j.partida().situar(fin.situacion);
        decir(j, fin.accion.frase);
        QVERIFY(p.terminada);
        const QString texto = p.finDelJuego().texto();
        QCOMPARE(oido.count(texto), 1);
        QCOMPARE(descripcion, texto);
        QCOMPARE(propia, QString());  // set nowhere: no event of its own
    }
};

TELMURCIO_TEST_MAIN(Oido)
#include "tst_oido.moc"
