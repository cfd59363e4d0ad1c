// SPDX-License-Identifier: GPL-3.0-or-later
// Tens of thousands of random player events with a fixed seed; after each one
// the promises of the game must still hold. TELMURCIO_EVENTOS sets how many.
#include "apoyo/apoyo.h"
#include "interface/cosas.h"
#include "movement/caminar.h"

#include <QMessageBox>
#include <random>

using namespace prueba;

namespace {

// Drives the game with random player input from one seeded Mersenne Twister, so a seed replays the
// same run as long as the game reacts the same way. The two public counters are read by the test
// after the loop.
class Azaroso {
public:
    // The 2 ms timer keeps polling for a modal window and answers it from the event loop, apart
    // from evento.
    Azaroso(Partida &p, Juego &j, uint32_t semilla) : p_(p), j_(j), rng_(semilla) {
        // Modal windows opened by an event get their own random handling.
        vigia_.setInterval(2);
        QObject::connect(&vigia_, &QTimer::timeout, [this] { atenderModal(); });
        vigia_.start();
    }

    // Uniform in 0..hasta-1, so n(13) gives 0 to 12. hasta must be at least 1.
    int n(int hasta) { return std::uniform_int_distribution<int>(0, hasta - 1)(rng_); }

    QPoint puntoEn(QWidget *w) { return {n(w->width()), n(w->height())}; }

    // One random event of a player.
    void evento() {
        // There are thirteen outcomes. Cases 10 and 11 fall to the default, so 2 events in 13 only
        // let time pass.
        switch (n(13)) {
        case 0:
        case 1:
            // Clicks anywhere in the window, with the right button one time in six.
            clic(&j_, puntoEn(&j_), n(6) == 0 ? Qt::RightButton : Qt::LeftButton);
            break;
        case 2: {  // anywhere in the scene
            // The offset inside Image1 is shifted by its top-left corner, so the point lands in
            // window coordinates.
            clic(&j_, j_.Image1->geometry().topLeft() + puntoEn(j_.Image1));
            break;
        }
        case 3:
            cosa();
            break;
        case 4:
            mover(&j_, puntoEn(&j_));
            break;
        case 5:
            verbo();
            break;
        case 6:
            objeto();
            break;
        case 12:  // a whole sentence: a verb, an item, a thing
            verbo();
            objeto();
            cosa();
            break;
        case 7:
            // Clicks the right arrow (Image2) half the time, else the left one (Image4).
            clic(n(2) ? j_.Image2 : j_.Image4);
            break;
        case 8:
            // Clicks the continue panel three times in four, the menu button otherwise.
            clic(n(4) ? j_.Sconversacion : j_.ElMenu);
            break;
        case 9: {
            // The list is given focus first, since the arrow key goes to the focused widget.
            tk::Lista *l = n(2) ? j_.objetos : j_.resultado;
            l->setFocus();
            QTest::keyClick(l, n(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        }
        default:
            // Advances the test clock by 1 to 400 units, so walks and other timers can run.
            p_.reloj.avanzar(1 + n(400));
            break;
        }
    }

    int vueltasAlMenu = 0, ganadas = 0;

private:
    void verbo() {
        tk::Imagen *verbos[] = {j_.Mirar, j_.Hablar, j_.Usar, j_.Coger,
                                j_.BuscarPruebas, j_.Detener, j_.Mentir, j_.Erutar};
        clic(verbos[n(8)]);
    }

    void objeto() {
        // An empty inventory has nothing to click, and n(0) would have no range.
        if (j_.objetos->count() == 0)
            return;
        QListWidgetItem *item = j_.objetos->item(n(j_.objetos->count()));
        // Scrolling first puts the item's rect on view. The rect is in viewport coordinates and is
        // mapped to the window.
        j_.objetos->scrollToItem(item);
        clic(&j_, j_.objetos->viewport()->mapTo(&j_, j_.objetos->visualItemRect(item).center()));
    }

    // A thing of this screen, where the story moves on.
    void cosa() {
        // Only things on the current screen are picked. The box centre is clicked with its right
        // edge cut to 9075, so a box 8070..9435 is clicked at x 8572.5.
        std::vector<const senalar::Cosa *> aqui;
        for (const senalar::Cosa &c : senalar::cosas)
            if (c.pantalla == j_.pantalla)
                aqui.push_back(&c);
        const senalar::Cosa &c = *aqui[n(int(aqui.size()))];
        clicEnEscena(j_, (c.x1 + std::min(c.x2, 9075.0f)) / 2, (c.y1 + c.y2) / 2);
    }

    // Message boxes are left alone. The end screen (yasta) counts as a win and is closed with
    // Command1. The main menu gets zero to five random actions, stopping early if one closes it,
    // and is then left by Command1. Any other modal window is ignored.
    void atenderModal() {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || qobject_cast<QMessageBox *>(m))
            return;  // message boxes: the CierraCajas of the test
        if (m == &p_.app->yasta()) {
            ++ganadas;
            clic(p_.app->yasta().Command1);
            return;
        }
        Primero &menu = p_.menu();
        if (m != &menu)
            return;
        ++vueltasAlMenu;
        // A few things on the menu, then back to the game.
        for (int k = n(6); k > 0 && menu.isVisible(); --k) {
            switch (n(5)) {
            case 0: clic(menu.Command4); break;
            case 1: clic(menu.Command5); break;
            case 2: clic(menu.ProtaOff); break;
            case 3: clic(menu.ProtaOn); break;
            default: p_.reloj.avanzar(1 + n(200)); break;
            }
        }
        clic(menu.Command1);
    }

    Partida &p_;
    Juego &j_;
    std::mt19937 rng_;
    QTimer vigia_;
};

// What must hold after every event; empty when all is well.
QString roto(Juego &j) {
    // This is checked first, since the walk limits below are indexed by the screen number.
    if (j.pantalla < 1 || j.pantalla > 11)
        return QStringLiteral("screen %1").arg(j.pantalla);
    const caminar::Limites &lim = caminar::limites[j.pantalla];
    if (j.Image3->left() < lim.izquierda || j.Image3->left() > lim.derecha)
        return QStringLiteral("Left %1 on screen %2").arg(j.Image3->left()).arg(j.pantalla);
    // Names compare case-insensitively, so Papel and papel would count as one item held twice.
    QStringList vistos;
    for (const QString &o : j.objetos->items()) {
        if (vistos.contains(o, Qt::CaseInsensitive))
            return QStringLiteral("%1 held twice").arg(o);
        vistos << o;
    }
    if (j.Faltan < -1 || j.Faltan > 2)
        return QStringLiteral("Faltan %1").arg(j.Faltan);
    // At most one arrow walk runs at a time, and the loading panel may show only while one does.
    if (j.TimerBotonDelante->enabled() && j.TimerBotonDetras->enabled())
        return QStringLiteral("both arrow walks on");
    if (j.Cargando->visible() && !j.TimerBotonDelante->enabled() && !j.TimerBotonDetras->enabled())
        return QStringLiteral("loading panel left on screen");
    // The eight verbs and the menu button are hidden exactly while the conversation panel shows.
    const bool charla = j.Sconversacion->visible();
    for (QWidget *w : std::initializer_list<QWidget *>{j.Mirar, j.Hablar, j.Usar, j.Coger, j.BuscarPruebas,
                                                      j.Detener, j.Mentir, j.Erutar, j.ElMenu})
        if (w->isHidden() != charla)
            return QStringLiteral("%1 %2 %3 a conversation")
                .arg(w->objectName(), charla ? "shown during" : "hidden outside");
    if (charla && (j.Image2->visible() || j.Image4->visible()))
        return QStringLiteral("an arrow shown during a conversation");
    // Outside a conversation the line counter is back at 1 and the result text is white.
    if (!charla && j.Linea != 1)
        return QStringLiteral("Linea %1 outside a conversation").arg(j.Linea);
    if (!charla && j.resultado->foreColor() != QColor(255, 255, 255))
        return QStringLiteral("red text outside a conversation");
    return {};
}

}  // namespace

class AlAzar : public QObject {
    Q_OBJECT

private slots:
    void juegoAlAzar_data() {
        QTest::addColumn<uint>("semilla");
        QTest::addColumn<bool>("alFinal");  // start with the case nearly solved, so it can be won
        QTest::newRow("seed 1") << 1u << false;
        QTest::newRow("seed 2026") << 2026u << false;
        QTest::newRow("seed 7, nearly solved") << 7u << true;
    }
    void juegoAlAzar() {
        QFETCH(uint, semilla);
        // qEnvironmentVariableIntValue gives 0 for a value that is not a number, so such a setting
        // runs no events.
        const int eventos = qEnvironmentVariableIsSet("TELMURCIO_EVENTOS")
                                ? qEnvironmentVariableIntValue("TELMURCIO_EVENTOS")
                                : 30000;
        Partida p;
        Juego &j = p.jugar();
        QFETCH(bool, alFinal);
        // The five items and the three flags at -1 put the case one step from its end, so random
        // play can reach the win.
        if (alFinal) {
            for (const char *o : {"Pistola", "Papel", "Sangre de Jim", "Papel y sangre", "Hiper Calienta Burras"})
                j.AnadirObjeto(QString::fromUtf8(o));
            j.CogerAlgodon = j.HabladoJefe = j.HabladoCornudo = -1;
        }
        // Lives for the whole run; its textos count goes into the final report.
        CierraCajas cajas;
        Azaroso azar(p, j, semilla);
        int i = 0;
        // Stops early once the game is over. i keeps the number of events actually run.
        for (; i < eventos && !p.terminada; ++i) {
            azar.evento();
            const QString fallo = roto(j);
            QVERIFY2(fallo.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(i).arg(fallo)));
        }
        qInfo("%d events, %d wins, %d menu round trips, %d message boxes, items: %s",
              i, azar.ganadas, azar.vueltasAlMenu, int(cajas.textos.size()), qPrintable(j.objetos->items().join(", ")));
    }
};

// The offscreen platform warns at every menu round trip: no cap on warnings here.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    prueba::prepararAplicacion();
    AlAzar t;
    QStringList args = QCoreApplication::arguments();
    args << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return QTest::qExec(&t, args);
}
#include "tst_al_azar.moc"
