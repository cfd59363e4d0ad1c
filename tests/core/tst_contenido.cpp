// SPDX-License-Identifier: GPL-3.0-or-later
// The real game's tables hold together: screens, exits, commands,
// conversations, flags, verbs and things that can be pointed at.
#include "content/contenido.h"
#include "content/teclas.h"
#include "core/senalar.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace nucleo;

namespace {

constexpr float kAnchoEscena = 9075;  // the scene picture's width: boxes past it are hit only inside it

const Mundo &m() { return contenido::mundo(); }

// Every command row of the world, those of every screen first.
std::vector<const Orden *> ordenes() {
    std::vector<const Orden *> r;
    for (const Orden &o : m().globales)
        r.push_back(&o);
    for (const Pantalla &p : m().pantallas)
        for (const Orden &o : p.ordenes)
            r.push_back(&o);
    return r;
}

QString de(const char *t) { return QString::fromUtf8(t); }

}  // namespace

// Consistency of the real world's tables, walked as they are.
class Contenido : public QObject {
    Q_OBJECT

private slots:
    void pantallas_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= int(m().pantallas.size()); ++n)
            QTest::addRow("screen %d", n) << n;
    }
    // Named background, sane bounds, exits that lead somewhere and land
    // inside the next screen's bounds.
    void pantallas() {
        QFETCH(int, n);
        const Pantalla &p = *m().pantalla(n);
        QVERIFY(p.fondo && *p.fondo);
        QVERIFY(p.limites.izquierda < p.limites.derecha);
        for (const Salida *s : {&p.adelante, &p.atras}) {
            if (s->destino == 0) {
                QVERIFY(s->cambios.empty());
                continue;
            }
            QVERIFY2(s->destino != n, "an exit back onto itself");
            const Pantalla *destino = m().pantalla(s->destino);
            QVERIFY2(destino, qPrintable(QString("exit to %1").arg(s->destino)));
            QVERIFY(s->llegada >= destino->limites.izquierda && s->llegada <= destino->limites.derecha);
        }
    }

    // Every thing is named by pointing at the middle of its visible box.
    void cosas_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("i");
        for (int n = 1; n <= int(m().pantallas.size()); ++n)
            for (int i = 0; i < int(m().pantalla(n)->cosas.size()); ++i)
                QTest::addRow("%d: %s", n, m().pantalla(n)->cosas[size_t(i)].nombre) << n << i;
    }
    void cosas() {
        QFETCH(int, n);
        QFETCH(int, i);
        const Pantalla *p = m().pantalla(n);
        const Cosa &c = p->cosas[size_t(i)];
        QVERIFY(c.caja.x1 < c.caja.x2 && c.caja.y1 < c.caja.y2);
        QVERIFY(c.caja.x1 < kAnchoEscena);
        const Hallazgo h = cosaEn(p, (c.caja.x1 + std::min(c.caja.x2, kAnchoEscena)) / 2, (c.caja.y1 + c.caja.y2) / 2);
        QCOMPARE(h.nombre, de(c.nombre));
        QCOMPARE(h.cierra, c.cierra);
        // The keyboard and a screen reader reach it there too.
        const std::vector<CosaEnEscena> alcanzables = cosasEnEscena(p, nullptr);
        const auto e = std::find_if(alcanzables.begin(), alcanzables.end(),
                                    [&](const CosaEnEscena &x) { return x.nombre == h.nombre; });
        QVERIFY(e != alcanzables.end());
        QCOMPARE(e->x, (c.caja.x1 + std::min(c.caja.x2, kAnchoEscena)) / 2);
        QCOMPARE(e->y, (c.caja.y1 + c.caja.y2) / 2);
    }

    // Each screen has a place name of its own, said to a player who cannot see it.
    void lugares() {
        QSet<QString> vistos;
        for (const Pantalla &p : m().pantallas) {
            QVERIFY2(p.lugar && *p.lugar, p.fondo);
            QVERIFY2(!vistos.contains(de(p.lugar)), p.lugar);
            vistos.insert(de(p.lugar));
        }
    }

    // Keys are compared with the sentence in upper case: any other spelling never matches.
    void ordenes() {
        int filas = 0;
        for (const Orden *o : ::ordenes()) {
            ++filas;
            QVERIFY(!o->claves.empty() && o->claves.size() <= 2);
            for (const char *c : o->claves)
                QVERIFY2(de(c) == de(c).toUpper() && !de(c).isEmpty(), c);
            if (o->efecto == Efecto::Entrar)
                QVERIFY2(m().pantalla(o->pantalla), o->claves.front());
            else
                QVERIFY2(o->pantalla == 0 && !o->conMuerto, o->claves.front());
        }
        QVERIFY(filas > 0);
    }

    // Each conversation row finds exactly one conversation, and each
    // conversation is started by some row.
    void charlas() {
        QSet<QString> empezadas;
        for (const Orden *o : ::ordenes()) {
            if (o->efecto != Efecto::Charla)
                continue;
            QVERIFY2(o->lineas.empty(), o->claves.front());
            for (const char *c : o->claves) {
                const auto n = std::count_if(m().charlas.begin(), m().charlas.end(),
                                             [&](const Charla &ch) { return de(ch.clave).toUpper() == de(c); });
                QVERIFY2(n == 1, c);
                empezadas.insert(de(c));
            }
        }
        QVERIFY(!m().charlas.empty());
        for (const Charla &ch : m().charlas) {
            QVERIFY2(empezadas.contains(de(ch.clave).toUpper()), ch.clave);
            QVERIFY(!ch.pasos.empty());
            for (const Paso &p : ch.pasos)
                QVERIFY2(!p.lineas.empty() && p.lineas.size() <= 4, ch.clave);
        }
    }

    // A flag a row waits for is set by some row or conversation.
    void marcas() {
        QSet<QString> puestas, pedidas;
        for (const Orden *o : ::ordenes()) {
            if (o->marca)
                puestas.insert(de(o->marca));
            if (o->si)
                pedidas.insert(de(o->si));
        }
        for (const Charla &ch : m().charlas)
            if (ch.marca)
                puestas.insert(de(ch.marca));
        QVERIFY(!pedidas.isEmpty());
        for (const QString &s : pedidas)
            QVERIFY2(puestas.contains(s), qPrintable(s));
    }

    void verbos() {
        QVERIFY(!m().verbos.empty());
        for (const Verbo &v : m().verbos) {
            const QString palabra = de(v.nombre).section(' ', 0, 0);
            QVERIFY2(!palabra.isEmpty() && de(v.prefijo).startsWith(palabra + ' '), v.nombre);
            QVERIFY2(v.cosas == 1 || v.cosas == 2, v.nombre);
        }
        QVERIFY2(m().verbos.size() <= size_t(teclas::kTeclasDeVerbo), "a verb with no key of its own");
    }

    // Draws need rows to draw from; the game starts somewhere real.
    void sorteosEInicio() {
        QVERIFY(!m().negativas.empty());
        for (const Comodin &c : m().comodines)
            QVERIFY2(c.mentira ? !m().mentiras.empty() : !c.lineas.empty(), c.patron);
        for (const auto &mentira : m().mentiras)
            QVERIFY(!mentira.empty());
        const Pantalla *inicio = m().pantalla(m().inicio.pantalla);
        QVERIFY(inicio);
        QVERIFY(m().inicio.left >= inicio->limites.izquierda && m().inicio.left <= inicio->limites.derecha);
        QVERIFY(m().inicio.objeto && *m().inicio.objeto);
        QVERIFY(m().bordeIzquierdo < m().bordeDerecho);
    }
};

QTEST_APPLESS_MAIN(Contenido)
#include "tst_contenido.moc"
