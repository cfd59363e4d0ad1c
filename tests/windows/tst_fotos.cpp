// SPDX-License-Identifier: GPL-3.0-or-later
// What a player sees at key moments, pixel for pixel as the pictures kept in
// tests/windows/fotos/ (100/ at 100 %, 200/ at QT_SCALE_FACTOR=2): the menu,
// every screen on arrival, the names Space shows, a conversation step of each
// speaker, a hint, the F1 box and the end window. A change meant to alter one
// writes them anew (TELMURCIO_FOTOS_NUEVAS=1, then commit them with the
// reason); a picture that differs is left in the build's fotos-distintas/.
#include "analisis/solucion.h"
#include "apoyo/apoyo.h"
#include "apoyo/plan.h"
#include "content/contenido.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <functional>

using namespace prueba;

class TestFotos : public QObject {
    Q_OBJECT

    // Pictures are kept per scale; the window says which it is painted at.
    static QString escala(QWidget *w) { return QString::number(qRound(w->devicePixelRatioF() * 100)); }

    // The picture of w against the one kept under that name.
    static void comparar(QWidget *w, const QString &nombre) {
        QVERIFY2(w, qPrintable(nombre));
        const QImage ahora = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QString relativa = escala(w) + u'/' + nombre + QStringLiteral(".png");
        const QString guardada = QStringLiteral(TELMURCIO_RAIZ "/tests/windows/fotos/") + relativa;
        if (qEnvironmentVariableIsSet("TELMURCIO_FOTOS_NUEVAS")) {
            QDir().mkpath(QFileInfo(guardada).path());
            QVERIFY(ahora.save(guardada));
            return;
        }
        const QImage antes = QImage(guardada).convertToFormat(QImage::Format_ARGB32);
        if (antes == ahora)
            return;
        const QString distinta = QDir::current().filePath(QStringLiteral("fotos-distintas/") + relativa);
        QDir().mkpath(QFileInfo(distinta).path());
        ahora.save(distinta);
        int pixeles = 0;
        if (antes.size() == ahora.size())
            for (int y = 0; y < ahora.height(); ++y)
                for (int x = 0; x < ahora.width(); ++x)
                    pixeles += antes.pixel(x, y) != ahora.pixel(x, y);
        QFAIL(qPrintable(QStringLiteral("%1 differs from %2 (%3 pixels; kept %4x%5, now %6x%7): %8")
                             .arg(relativa, guardada)
                             .arg(pixeles)
                             .arg(antes.width())
                             .arg(antes.height())
                             .arg(ahora.width())
                             .arg(ahora.height())
                             .arg(distinta)));
    }

private slots:
    void menu() {
        Programa p;
        comparar(p.menu().ventana(), QStringLiteral("menu"));
    }

    // Each screen as it shows on arrival with the start's items, the corpse
    // where a door brings it.
    void pantallas_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<bool>("muerto");
        const nucleo::Mundo &mundo = contenido::mundo();
        QSet<int> conMuerto;
        for (const nucleo::Pantalla &p : mundo.pantallas)
            for (const nucleo::Orden &o : p.ordenes)
                if (o.conMuerto)
                    conMuerto << o.pantalla;
        for (int n = 1; n <= int(mundo.pantallas.size()); ++n)
            QTest::addRow("%d", n) << n << conMuerto.contains(n);
    }
    void pantallas() {
        QFETCH(int, pantalla);
        QFETCH(bool, muerto);
        Programa p;
        Piloto &j = p.jugar();
        nucleo::Situacion s = j.partida().situacion();
        s.pantalla = pantalla;
        s.muerto = muerto;
        j.partida().situar(s);
        procesar();
        comparar(j.ventana(), QStringLiteral("pantalla%1").arg(pantalla));
    }

    // The start, Space held, a hint asked, the F1 box.
    void alEmpezar() {
        Programa p;
        Piloto &j = p.jugar();
        procesar();
        comparar(j.ventana(), QStringLiteral("inicio"));
        pulsarTecla(Qt::Key_Space);
        procesar();
        comparar(j.ventana(), QStringLiteral("espacio"));
        soltarTecla(Qt::Key_Space);
        p.tiempo.avanzar(100);
        procesar();
        tecla(Qt::Key_F3);
        procesar();
        comparar(j.ventana(), QStringLiteral("pista"));
        bool vista = false;
        dentroDelModal([&] {
            procesar();
            QWidget *caja = QApplication::activeModalWidget();
            comparar(caja, QStringLiteral("f1"));
            vista = true;
            if (caja)
                caja->close();
        });
        tecla(Qt::Key_F1);
        QVERIFY(vista);
    }

    // The first conversation of the solver's plan, its first two steps: one
    // speaker each.
    void conversacion() {
        Programa p;
        Piloto &j = p.jugar();
        const analisis::Solucion solucion(j.partida().mundo());
        std::optional<analisis::Accion> charla;
        int nodo = 0;
        while (!charla && solucion.distancia(nodo) > 0) {
            const analisis::Solucion::Transicion *siguiente = nullptr;
            for (const analisis::Solucion::Transicion &paso : solucion.pasos(nodo))
                if (paso.destino >= 0 && solucion.distancia(paso.destino) == solucion.distancia(nodo) - 1) {
                    siguiente = &paso;
                    break;
                }
            QVERIFY(siguiente);
            if (siguiente->accion.charla)
                charla = siguiente->accion;
            else
                nodo = siguiente->destino;
        }
        QVERIFY(charla);
        // The items held there, added to the start's as play gives them.
        const nucleo::Situacion alli = solucion.situacion(nodo);
        for (const QString &o : alli.objetos)
            if (!j.partida().estado().objetos.nombres().contains(o))
                j.partida().guardarObjeto(o);
        j.partida().situar(alli);
        decir(j, charla->frase);
        procesar();
        comparar(j.ventana(), QStringLiteral("charla1"));
        clic(j.botonContinuar());
        procesar();
        comparar(j.ventana(), QStringLiteral("charla2"));
    }

    void fin() {
        Programa p;
        Piloto &j = p.jugar();
        bool visto = false;
        dentroDelModal([&] {
            procesar();
            comparar(p.finDelJuego().ventana(), QStringLiteral("fin"));
            visto = true;
            clic(p.finDelJuego().botonFin);
        });
        const AntesDelFin fin = antesDelFin(analisis::Solucion(j.partida().mundo()));
        j.partida().situar(fin.situacion);
        decir(j, fin.accion.frase);
        QVERIFY(visto);
    }
};

TELMURCIO_TEST_MAIN(TestFotos)
#include "tst_fotos.moc"
